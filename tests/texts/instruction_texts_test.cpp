/*
 * Checks the longer texts of TavkTexts: the button instructions per product code, the menu
 * captions, the prompts and the device conversion steps. A few languages are compared word for
 * word; the loops over kLanguages then check that each text contains the control or page name that
 * the matching lookup gives for the same index. That way a name and the sentences using it cannot
 * drift apart in one language. Instructions come back as optionals, where no value means that the
 * product has no such step. Names and addresses passed in must appear unchanged, even when they
 * look like placeholders.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "core/texts/controller_texts.h"

namespace {

using vl::TavkTexts;
using ControlName = std::string_view (*)(int);

// The languages 0 to 12 with one index beyond each end, so the loops also cover the fall back to
// English.
const int kLanguages[] = {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

// Compares byte for byte, so case, accents and blanks have to match. `text` may be a temporary,
// which lives until the calling expression ends.
bool contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

TEST(Instructions, FirstStepNamesTheControl) {
    EXPECT_EQ(TavkTexts::getMessageBoxFirstButton(0x4D10, 0),
              "Press and hold the Phone Button until this message disappears.");
    const auto french = TavkTexts::getMessageBoxFirstButton(0x4D10, 1);
    // Has to be an ASSERT: the next line dereferences the optional, and an EXPECT would carry on
    // without a value.
    ASSERT_TRUE(french);
    EXPECT_TRUE(contains(*french, "le Bouton Téléphone")) << *french;
    EXPECT_EQ(TavkTexts::getMessageBoxFirstButton(0x4D10, 4),
              "このメッセージが消えるまでフォンボタンを押し続けてください。");
}

// Per product: the controls named by the first step, its repeat and the second step.
struct ProductCase {
    int code;
    // A null pointer states that the product has no text for this step, and the test then requires
    // an empty optional.
    ControlName first;
    ControlName repeat;
    // Each control listed must occur in the text, but their order is not checked. An empty list
    // means there is no second step.
    std::vector<ControlName> second;
};

class InstructionControls : public testing::TestWithParam<ProductCase> {};

// Takes one product through the languages and its three steps. For 0x3300 the first step must name
// the minus button, while the repeat and the second step must be absent for each index.
TEST_P(InstructionControls, NameTheProductsControls) {
    const ProductCase& c = GetParam();
    for (int n : kLanguages) {
        const auto first = TavkTexts::getMessageBoxFirstButton(c.code, n);
        // Compares presence in both directions, so an instruction that appears where the row has
        // null fails just like a missing one.
        ASSERT_EQ(first.has_value(), c.first != nullptr) << n;
        if (first) {
            // Calls the lookup with the same index as the instruction, so the expected name is the
            // translated one: 0x4D10 with n = 1 looks for "le Bouton Téléphone".
            EXPECT_TRUE(contains(*first, c.first(n))) << *first;
        }
        const auto repeat = TavkTexts::getMessageBoxFailureFirstButton(c.code, n);
        ASSERT_EQ(repeat.has_value(), c.repeat != nullptr) << n;
        if (repeat) {
            EXPECT_TRUE(contains(*repeat, c.repeat(n))) << *repeat;
        }
        const auto second = TavkTexts::getMessageBoxSecondButton(c.code, n, "NAME");
        ASSERT_EQ(second.has_value(), !c.second.empty()) << n;
        if (second) {
            for (ControlName control : c.second) {
                EXPECT_TRUE(contains(*second, control(n))) << *second;
            }
            // "NAME" holds no percent sign, so one found here can only come from the pattern, such
            // as a placeholder left unfilled.
            EXPECT_EQ(second->find('%'), std::string::npos) << *second;
        }
    }
}

using T = TavkTexts;
// Rows hold lookup functions instead of words, so one row serves all the languages. The last rows
// pin that lookup is by the whole code: 0x4D10 | 0x8000 is 0xCD10 and must find nothing, although
// 0x4D10 has all three steps.
INSTANTIATE_TEST_SUITE_P(
    Products, InstructionControls,
    testing::Values(ProductCase{0x2010,
                                &T::tavk_string_minus_button_in,
                                &T::tavk_string_minus_button_in,
                                {&T::tavk_string_plus_button_in, &T::tavk_string_minus_button_in}},
                    ProductCase{0x5623,
                                &T::tavk_string_minus_button_in,
                                &T::tavk_string_minus_button_in,
                                {&T::tavk_string_plus_button_in, &T::tavk_string_minus_button_in}},
                    // A first-step instruction only.
                    ProductCase{0x3300, &T::tavk_string_minus_button_in, nullptr, {}},
                    // [-] first, the centre button in the repeat and the second step.
                    ProductCase{0x5520,
                                &T::tavk_string_minus_button_in,
                                &T::tavk_string_center_button_in,
                                {&T::tavk_string_center_button_in, &T::tavk_string_plus_button_in}},
                    ProductCase{0x6112,
                                &T::tavk_string_minus_button_in,
                                &T::tavk_string_center_button_in,
                                {&T::tavk_string_center_button_in, &T::tavk_string_plus_button_in}},
                    ProductCase{0x6114,
                                &T::tavk_string_minus_button_in,
                                &T::tavk_string_center_button_in,
                                {&T::tavk_string_center_button_in, &T::tavk_string_plus_button_in}},
                    ProductCase{0x2020,
                                &T::tavk_string_center_button_in,
                                &T::tavk_string_center_button_in,
                                {&T::tavk_string_center_button_in, &T::tavk_string_plus_button_in}},
                    ProductCase{0x4D10,
                                &T::tavk_string_phone_button_in,
                                &T::tavk_string_phone_button_in,
                                {&T::tavk_string_jog_dial_in, &T::tavk_string_phone_button_in}},
                    // No repeat instruction.
                    ProductCase{0x4D06,
                                &T::tavk_string_phone_button_in,
                                nullptr,
                                {&T::tavk_string_jog_dial_in, &T::tavk_string_phone_button_in}},
                    ProductCase{0x4D86,
                                &T::tavk_string_phone_button_in,
                                nullptr,
                                {&T::tavk_string_jog_dial_in, &T::tavk_string_phone_button_in}},
                    ProductCase{0x4040,
                                &T::tavk_string_left_button_in,
                                &T::tavk_string_left_button_in,
                                {&T::tavk_string_left_button_in, &T::tavk_string_right_button_in}},
                    ProductCase{0x5210,
                                &T::tavk_string_pairing_button_in,
                                &T::tavk_string_pairing_button_in,
                                {&T::tavk_string_ptt_button_in, &T::tavk_string_pairing_button_in}},
                    // Unknown products and firmware management codes have no instructions.
                    ProductCase{0x0000, nullptr, nullptr, {}}, ProductCase{0x4D10 | 0x8000, nullptr, nullptr, {}},
                    ProductCase{-1, nullptr, nullptr, {}}, ProductCase{INT_MAX, nullptr, nullptr, {}}));

TEST(Instructions, ReplugProducts) {
    // These codes are kept out of the table above because their first step and its repeat name no
    // control that could be looked up.
    for (int code : {0x3010, 0x3020, 0x4120, 0x5310}) {
        EXPECT_EQ(TavkTexts::getMessageBoxFirstButton(code, 0),
                  "Unplug the USB cable from the USB port and plug it back in.");
        EXPECT_EQ(TavkTexts::getMessageBoxFailureFirstButton(code, 0),
                  "Unplug the USB cable from the USB port and plug it back in.");
        for (int n : kLanguages) {
            // Only presence is checked here; the wording is compared for English alone.
            EXPECT_TRUE(TavkTexts::getMessageBoxFirstButton(code, n)) << code;
        }
    }
    // 0x4120 is re-plugged in the first steps but holds two buttons in the second.
    EXPECT_EQ(TavkTexts::getMessageBoxSecondButton(0x4120, 0, "ignored"),
              "Press and hold the Center Button and [+] Button until this message disappears.");
    // The second step of this product carries the name passed in, unlike 0x4120 and 0x3020, whose
    // expected texts do not contain "ignored".
    EXPECT_EQ(TavkTexts::getMessageBoxSecondButton(0x5310, 0, "TARNEL S"),
              "Switch off TARNEL S and switch it back on.");
    // The product name is text, never a pattern.
    EXPECT_EQ(TavkTexts::getMessageBoxSecondButton(0x3010, 0, "50%@ %d"), "Switch off 50%@ %d and switch it back on.");
    EXPECT_EQ(TavkTexts::getMessageBoxSecondButton(0x3020, 0, "ignored"),
              "1. Disconnect the USB cable from the TARNEL.\n"
              "2. Wait until the TARNEL completes update and powers off.\n"
              "3. Connect USB cable to the TARNEL and then power on it.\n"
              "4. Press [OK] button.");
    for (int n : kLanguages) {
        const auto switchOff = TavkTexts::getMessageBoxSecondButton(0x5310, n, "TARNEL S");
        // Stops the test before the dereference below if a language has no text.
        ASSERT_TRUE(switchOff);
        EXPECT_TRUE(contains(*switchOff, "TARNEL S")) << *switchOff;
    }
}

TEST(MenuTexts, CaptionsAndShortcutWords) {
    // The caption names what choosing the item will do, so true gives "Hide" and false gives
    // "Show".
    EXPECT_EQ(TavkTexts::stringMenuItemKeyboradShortcuts(true, 0), "Hide Keyboard Shortcut");
    EXPECT_EQ(TavkTexts::stringMenuItemKeyboradShortcuts(false, 0), "Show Keyboard Shortcut");
    EXPECT_EQ(TavkTexts::stringMenuItemKeyboradShortcuts(true, 1), "Masquer Raccourcis clav.");
    EXPECT_EQ(TavkTexts::stringMenuItemKeyboradShortcuts(false, 4), "キーボードショートカットを表示");
    EXPECT_EQ(TavkTexts::stringMenuItemAbout(0), "About VOSTRELIN Bluetooth Device Manager");
    // Index 13 here and -1 on the next check lie outside the languages and must give the English
    // caption.
    EXPECT_EQ(TavkTexts::stringMenuItemHideThis(13), "Hide VOSTRELIN Bluetooth Device Manager");
    EXPECT_EQ(TavkTexts::stringMenuItemQuit(-1), "Quit VOSTRELIN Bluetooth Device Manager");
    // Compares two lookups instead of a literal, so the menu item has to follow the caption of the
    // language button even when that wording changes.
    EXPECT_EQ(TavkTexts::stringMenuItemManagerLanguage(3), TavkTexts::tavk_string_language_manager_in(3));
    for (int n : kLanguages) {
        EXPECT_TRUE(contains(TavkTexts::stringMenuItemQuit(n), "VOSTRELIN Bluetooth Device Manager"));
    }
}

TEST(PromptTexts, SaveNamesTheSettingsPage) {
    EXPECT_EQ(TavkTexts::stringPromptSave(0), "Would you like to save DEVICE SETTING changes?");
    for (int n : kLanguages) {
        // The page name inside the question is looked up as mode 7 in the same language, so
        // renaming the page in one place only would fail here. For index 0 that name is the
        // "DEVICE SETTING" of the check above.
        EXPECT_TRUE(contains(TavkTexts::stringPromptSave(n), TavkTexts::tavk_string_mode_in(7, n))) << n;
    }
}

TEST(PromptTexts, BackupFailureMessage) {
    EXPECT_EQ(TavkTexts::getMessageBoxFileCreationFailed(0, "www.maker.example"),
              "Creating a backup file for FIRMWARE RESTORE has failed. For FIRMWARE RESTORE, download the "
              "previous firmware file from www.maker.example, and update the file manually using the Device "
              "Manager's FIRMWARE UPDATE. To continue, click the [OK] button below.");
    // A '%' in the site address stays as it is.
    EXPECT_TRUE(contains(TavkTexts::getMessageBoxFileCreationFailed(0, "x.example/%@%1$@"), "x.example/%@%1$@,"));
    // Checks the parts that the message takes from other lookups: the page names of modes 6 and 5,
    // the word for firmware and the caption of the OK button. The sentence around them is free to
    // differ per language.
    for (int n : kLanguages) {
        const std::string text = TavkTexts::getMessageBoxFileCreationFailed(n, "www.maker.example");
        EXPECT_TRUE(contains(text, "www.maker.example")) << n;
        EXPECT_TRUE(contains(text, TavkTexts::tavk_string_mode_in(6, n))) << n;
        EXPECT_TRUE(contains(text, TavkTexts::tavk_string_mode_in(5, n))) << n;
        EXPECT_TRUE(contains(text, TavkTexts::tavk_string_firmware_in(n))) << n;
        // The caption is wrapped in the brackets the message uses, so Korean needs "[확인]" and
        // English "[OK]". The explicit std::string is there because a string literal and a
        // string_view cannot be joined with +.
        EXPECT_TRUE(contains(text, "[" + std::string(TavkTexts::tavk_string_ok_in(n)) + "]")) << n;
        // The address used in this loop has no percent sign, so any found is left over from the
        // pattern.
        EXPECT_EQ(text.find('%'), std::string::npos) << text;
    }
    // Leaves out the address to use its default argument. Only a non-empty result is required, so
    // the default can change without touching this test.
    EXPECT_FALSE(TavkTexts::getMessageBoxFileCreationFailed(0).empty());
}

TEST(DeviceConversionTexts, NumberedStepsAndCoverage) {
    EXPECT_EQ(TavkTexts::stringDeviceConversion1UnplugUSBCableFromMac(0), "1. Unplug the USB cable from the computer.");
    EXPECT_EQ(TavkTexts::stringDeviceConversion1UnplugUSBCableFromMac(4),
              "1. コンピューターからUSBケーブルを抜きます。");
    EXPECT_EQ(TavkTexts::stringDeviceConversion2PlugUSBCableToMacAgain(0),
              "2. Plug the USB cable into the computer again.");
    // Czech (11) is expected to give the English sentence here, so a translation added later has
    // to change this line too.
    EXPECT_EQ(TavkTexts::stringDeviceConversion2PlugUSBCableToMacAgain(11),
              "2. Plug the USB cable into the computer again.");
    EXPECT_EQ(TavkTexts::stringDeviceConversionConnectAndTurnOn(11), "Connect and turn on");
    EXPECT_EQ(TavkTexts::stringDeviceConversionConnectAndTurnOn(12), "Connect and turn on");
    // Finnish (10) is the counterpart of the two checks above: it must have a wording of its own,
    // while 11 and 12 share the English one.
    EXPECT_NE(TavkTexts::stringDeviceConversionConnectAndTurnOn(10), "Connect and turn on");
    EXPECT_EQ(TavkTexts::stringDeviceConversionUnPlugAndPlugUSBCableToMac(11),
              "Unplug the USB cable from the USB port and plug it back in.");
    // The conversion step and the first step of 0x3010 must be the same sentence. The dereference
    // needs a value, which ReplugProducts checks for this code in each language.
    EXPECT_EQ(TavkTexts::stringDeviceConversionUnPlugAndPlugUSBCableToMac(3),
              *TavkTexts::getMessageBoxFirstButton(0x3010, 3));
    // Pins only that the flag changes the message, not how either version reads.
    EXPECT_NE(TavkTexts::stringDeviceConversionInvalidPasswordWithhaveAlternativeInputDevices(true, 0),
              TavkTexts::stringDeviceConversionInvalidPasswordWithhaveAlternativeInputDevices(false, 0));
    EXPECT_EQ(TavkTexts::stringDeviceConversionFailedBluetoothOff(0, "help@maker.example"),
              "Error code: 89. Please contact (help@maker.example) with the error code.");
    // The address has to arrive between the parentheses with its "%@" intact, which shows that
    // inserted text is not read as a pattern again.
    EXPECT_TRUE(contains(TavkTexts::stringDeviceConversionFailedBluetoothOff(12, "a%@b"), "(a%@b)"));
}

}  // namespace
