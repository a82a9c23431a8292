// The recognition page's texts for the activation and recovery roads and its
// product lists: placeholders kept in every language, translations where the
// tables have them and English elsewhere, the recovery instruction by
// product, and the addresses taken from the site settings.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "config/site_settings.h"
#include "core/texts/controller_texts.h"
#include "core/texts/format_text.h"
#include "core/texts/product_catalogue.h"
#include "recognition/recognition_texts.h"

namespace {

namespace rt = vl::RecognitionTexts;
using vl::TavkTexts;

std::vector<vl::Placeholder> sortedPlaceholders(std::string_view pattern) {
    auto p = vl::placeholdersOf(pattern);
    std::sort(p.begin(), p.end());
    return p;
}

struct TextCase {
    const char* name;
    std::function<std::string(int)> text;
    int translatedUpTo;  // languages 1 .. this one are translated, the rest are English
};

std::function<std::string(int)> view(std::string_view (*op)(int)) {
    return [op](int n) { return std::string(op(n)); };
}

const std::vector<TextCase>& cases() {
    static const std::vector<TextCase> all{
        {"tavk_string_mac_will_restart_in", view(rt::tavk_string_mac_will_restart_in), 10},
        {"tavk_string_cannot_activate_device_in", view(rt::tavk_string_cannot_activate_device_in), 10},
        {"tavk_string_device_activated_in", view(rt::tavk_string_device_activated_in), 10},
        {"stringInstructionPressNextButtonAtWZR", [](int n) { return rt::stringInstructionPressNextButtonAtWZR(3, n); },
         12},
        {"stringInstructionNormalActivatedWZR", rt::stringInstructionNormalActivatedWZR, 12},
        {"stringMessageNotSupportKuvoManagerForYQ82T", rt::stringMessageNotSupportKuvoManagerForYQ82T, 12},
        {"stringMessageDeviceActivatedManagerRestart", view(rt::stringMessageDeviceActivatedManagerRestart), 10},
        {"stringMessageDeviceActivatedFollowInstruction", view(rt::stringMessageDeviceActivatedFollowInstruction), 9},
        {"stringMessageCannotOpenUSBActivate", rt::stringMessageCannotOpenUSBActivate, 10},
        {"stringMessageCannotOpenUSBRestart", view(rt::stringMessageCannotOpenUSBRestart), 10},
        {"stringKuvoProduct", rt::stringKuvoProduct, 12},
        {"stringOEMProduct", view(rt::stringOEMProduct), 9},
    };
    return all;
}

TEST(RecognitionPageTexts, TranslationsKeepThePlaceholdersAndFallBackToEnglish) {
    for (const TextCase& c : cases()) {
        SCOPED_TRACE(c.name);
        const std::string english = c.text(0);
        ASSERT_FALSE(english.empty());
        for (int n = 1; n <= 12; ++n) {
            const std::string t = c.text(n);
            EXPECT_EQ(sortedPlaceholders(t), sortedPlaceholders(english)) << "language " << n;
            if (n <= c.translatedUpTo)
                EXPECT_NE(t, english) << "language " << n << " is not translated";
            else
                EXPECT_EQ(t, english) << "language " << n;
        }
        for (int n : {-1, 13, 1000}) EXPECT_EQ(c.text(n), english);
    }
}

TEST(RecognitionPageTexts, PatternsLeaveTheirPlaceholdersForTheCaller) {
    const std::vector<vl::Placeholder> one{{1, '@'}};
    EXPECT_EQ(vl::placeholdersOf(rt::stringMessageDeviceActivatedManagerRestart(0)), one);
    EXPECT_EQ(vl::placeholdersOf(rt::stringMessageDeviceActivatedFollowInstruction(0)), one);
    EXPECT_EQ(vl::placeholdersOf(rt::stringMessageCannotOpenUSBRestart(0)), one);
    EXPECT_EQ(vl::placeholdersOf(rt::stringMessageCannotOpenUSBActivate(0)), one) << "the Next caption";
    EXPECT_EQ(vl::formatText(rt::stringMessageDeviceActivatedManagerRestart(0), {"Manager"}),
              "Device has successfully been activated upon recognition.\nManager will restart.\n");
}

// The two instructions whose first steps are translated for 1 to 10 end with
// the Next step, which is translated for every language: 11 and 12 read the
// English steps followed by their own Next step.
TEST(RecognitionPageTexts, StepsTranslatedForTenLanguagesEndWithTheirOwnNextStep) {
    struct Mixed {
        const char* name;
        std::function<std::string(int)> text;
        int nextStep;
    };
    const Mixed mixed[] = {
        // A product that is powered on: no control names in its second step.
        {"stringInstructionRestartToRecover", [](int n) { return rt::stringInstructionRestartToRecover(0x5310, n); },
         3},
        {"stringInstructionNormalActivation", rt::stringInstructionNormalActivation, 4},
    };
    for (const Mixed& m : mixed) {
        SCOPED_TRACE(m.name);
        const std::string englishNext = rt::stringInstructionPressNextButtonAt(m.nextStep, 0);
        const std::string english = m.text(0);
        ASSERT_TRUE(english.ends_with(englishNext));
        const std::string englishSteps = english.substr(0, english.size() - englishNext.size());
        for (int n = 1; n <= 12; ++n) {
            const std::string t = m.text(n);
            const std::string next = rt::stringInstructionPressNextButtonAt(m.nextStep, n);
            ASSERT_TRUE(t.ends_with(next)) << "language " << n;
            const std::string steps = t.substr(0, t.size() - next.size());
            if (n <= 10)
                EXPECT_NE(steps, englishSteps) << "language " << n;
            else
                EXPECT_EQ(steps, englishSteps) << "language " << n;
        }
    }
}

// The connection steps name the computer the headset is plugged into, in the
// word each language uses for it, never another system's machine.
TEST(RecognitionPageTexts, ConnectionStepsNameTheComputer) {
    const char* const computer[vl::kUiLanguageCount] = {
        "your computer",  "votre ordinateur", "Ihrem Computer", "al computer",  "コンピューター",
        "컴퓨터",         "al ordenador",     "uw computer",    "к компьютеру", "电脑",
        "tietokoneeseen", "k počítači",       "do komputera"};
    for (int n = 0; n < vl::kUiLanguageCount; ++n) {
        SCOPED_TRACE(n);
        for (const std::string& text :
             {rt::stringInstruction(n), rt::stringInstructionNormalActivatedWZR(n), rt::stringKuvoProduct(n)}) {
            EXPECT_NE(text.find(computer[n]), std::string::npos) << text;
            EXPECT_EQ(text.find("Mac"), std::string::npos) << text;
        }
        // The OEM list is translated up to Chinese; later languages read it in English.
        const std::string oem(rt::stringOEMProduct(n));
        EXPECT_NE(oem.find(computer[n <= vl::kChinese ? n : 0]), std::string::npos) << oem;
        EXPECT_EQ(oem.find("Mac"), std::string::npos) << oem;
    }
}

TEST(RecognitionPageTexts, RestartToRecoverForTheLRProductInEnglish) {
    const std::string name(*vl::productDisplayName(0x4040));
    EXPECT_EQ(rt::stringInstructionRestartToRecover(0x4040, vl::kEnglish),
              "1. Confirm the connection between the computer and " + name +
                  "\n    with the USB cable.\n\n"
                  "2. Press the [L] Button and [R] Button simultaneously.\n\n"
                  "3. Press the [NEXT >] button.");
}

// The control names follow the current language even where the sentence
// around them has no translation.
TEST(RecognitionPageTexts, RestartToRecoverNamesTheControlsInTheCurrentLanguage) {
    for (int n : {vl::kCzech, vl::kPolish}) {
        EXPECT_THAT(rt::stringInstructionRestartToRecover(0x4040, n),
                    ::testing::HasSubstr(vl::formatText(
                        "2. Press the %@ and %@ simultaneously.\n\n",
                        {TavkTexts::tavk_string_left_button_in(n), TavkTexts::tavk_string_right_button_in(n)})));
    }
}

TEST(RecognitionPageTexts, RestartToRecoverWithoutARecoveryStartIsNoDeviceSelected) {
    for (int target : {0x5622, 0, 0x4041, -1, 0x8000 | 0x4040}) {
        for (int n : {vl::kEnglish, vl::kFrench, vl::kPolish}) {
            EXPECT_EQ(rt::stringInstructionRestartToRecover(target, n), rt::stringNODeviceSelected(n))
                << std::hex << target << " language " << n;
        }
    }
    EXPECT_EQ(rt::stringInstructionRestartToRecover(0x5622, vl::kEnglish), "NO Device Selected");
}

// One product of each row: the second step names that row's controls in the
// current language, or powers the product on.
TEST(RecognitionPageTexts, RestartToRecoverSecondStepByProductRow) {
    struct Row {
        int code;
        std::string_view (*first)(int);
        std::string_view (*second)(int);
    };
    const Row rows[] = {
        {0x2010, TavkTexts::tavk_string_plus_button_in, TavkTexts::tavk_string_minus_button_in},
        {0x4030, TavkTexts::tavk_string_plus_button_in, TavkTexts::tavk_string_minus_button_in},
        {0x4113, TavkTexts::tavk_string_center_button_in, TavkTexts::tavk_string_plus_button_in},
        {0x6121, TavkTexts::tavk_string_center_button_in, TavkTexts::tavk_string_plus_button_in},
        {0x4D05, TavkTexts::tavk_string_jog_dial_in, TavkTexts::tavk_string_phone_button_in},
        {0x5080, TavkTexts::tavk_string_jog_dial_in, TavkTexts::tavk_string_phone_button_in},
        {0x4040, TavkTexts::tavk_string_left_button_in, TavkTexts::tavk_string_right_button_in},
        {0x5210, TavkTexts::tavk_string_ptt_button_in, TavkTexts::tavk_string_pairing_button_in},
        {0x3010, nullptr, nullptr},
        {0x5310, nullptr, nullptr},
    };
    for (const Row& row : rows) {
        for (int n : {vl::kEnglish, vl::kGerman, vl::kJapanese}) {
            SCOPED_TRACE(::testing::Message() << std::hex << row.code << " language " << std::dec << n);
            const std::string name(vl::productDisplayName(row.code).value_or(""));
            const std::string text = rt::stringInstructionRestartToRecover(row.code, n);
            EXPECT_NE(text, rt::stringNODeviceSelected(n));
            if (!name.empty()) {
                EXPECT_THAT(text, ::testing::HasSubstr(name));
            }
            if (row.first) {
                EXPECT_THAT(text, ::testing::HasSubstr(std::string(row.first(n))));
                EXPECT_THAT(text, ::testing::HasSubstr(std::string(row.second(n))));
            }
            if (n == vl::kEnglish) {
                const std::string step2 = row.first ? vl::formatText("2. Press the %@ and %@ simultaneously.\n\n",
                                                                     {row.first(0), row.second(0)})
                                                    : vl::formatText("2. Power on %@.\n\n", {name});
                EXPECT_THAT(text, ::testing::HasSubstr(step2));
            }
        }
    }
}

TEST(RecognitionPageTexts, NormalActivationNamesTheBrandAndEndsWithStepFour) {
    EXPECT_EQ(rt::stringInstructionNormalActivation(vl::kEnglish),
              "1. Disconnect all Bluetooth devices from the computer.\n\n"
              "2. Power off your VOSTRELIN product and connect it with PC \n    by the USB cable.\n\n"
              "3. Power on your VOSTRELIN product.\n\n\n\n"
              "4. Press the [NEXT >] button.");
    for (int n = 1; n <= 12; ++n) {
        const std::string t = rt::stringInstructionNormalActivation(n);
        const size_t first = t.find("VOSTRELIN");
        ASSERT_NE(first, std::string::npos) << n;
        EXPECT_NE(t.find("VOSTRELIN", first + 1), std::string::npos) << "both steps name the brand, language " << n;
        EXPECT_EQ(t.find("%@"), std::string::npos) << n;
    }
}

TEST(RecognitionPageTexts, NormalActivatedWZRRepeatsTheNextStepAfterEachGroup) {
    const std::string step = "  3) Press the [NEXT >] button.\n\n";
    EXPECT_EQ(rt::stringInstructionPressNextButtonAtWZR(3, vl::kEnglish), step);
    const std::string text = rt::stringInstructionNormalActivatedWZR(vl::kEnglish);
    EXPECT_EQ(
        text,
        "1. 82N\n  1) Power off your product and connect it to your computer using the supplied microUSB cable.\n"
        "  2) Leave it powered off.\n" +
            step +
            "2. 46N\n  1) Power on your product and connect it to your computer using the supplied microUSB cable.\n"
            "  2) It turns off automatically.\n" +
            step +
            "3. 74N/83N/47N/BENTRIX\n  1) Power off your product and connect it to your computer using the supplied USB cable.\n"
            "  2) It turns off automatically.\n" +
            step);
    const std::string polishStep = rt::stringInstructionPressNextButtonAtWZR(3, vl::kPolish);
    const std::string polish = rt::stringInstructionNormalActivatedWZR(vl::kPolish);
    size_t count = 0;
    for (size_t at = polish.find(polishStep); at != std::string::npos; at = polish.find(polishStep, at + 1)) ++count;
    EXPECT_EQ(count, 3u);
    EXPECT_THAT(polishStep, ::testing::HasSubstr(std::string(TavkTexts::tavk_string_next_in(vl::kPolish))));
}

TEST(RecognitionPageTexts, StandardProductListEndsWithTheNextStep) {
    for (int n = 0; n <= 12; ++n)
        EXPECT_TRUE(rt::stringKuvoProduct(n).ends_with(rt::stringInstructionPressNextButtonAt(3, n))) << n;
}

// The addresses come from the site settings; an address is placed into a
// pattern as text, so a '%' in it cannot become a placeholder.
class RecognitionPageAddresses : public ::testing::Test {
protected:
    void TearDown() override { vl::setSiteSettings(saved); }
    vl::SiteSettings saved = vl::siteSettings();
};

TEST_F(RecognitionPageAddresses, MessagesNameTheConfiguredAddresses) {
    vl::SiteSettings s = saved;
    s.oemYorvaneQuilletUrl = "https://oem.example.test/yq/";
    s.supportMailAddress = "desk@example.test";
    vl::setSiteSettings(s);
    for (int n : {vl::kEnglish, vl::kKorean, vl::kPolish}) {
        EXPECT_THAT(rt::stringMessageNotSupportKuvoManagerForYQ82T(n),
                    ::testing::HasSubstr("https://oem.example.test/yq/"));
        EXPECT_THAT(rt::stringMessageCannotOpenUSBActivate(n), ::testing::HasSubstr("desk@example.test"));
    }
    EXPECT_EQ(
        rt::stringMessageNotSupportKuvoManagerForYQ82T(vl::kEnglish),
        "Warning! \nKuvo recommends using the [Kettrel Audio Device Manager] from [Yorvane-Quillet] to update the "
        "firmware or configure this recognized device. Please visit https://oem.example.test/yq/ to download the "
        "[Kettrel Audio Device Manager] for your computer.");
    EXPECT_THAT(vl::formatText(rt::stringMessageCannotOpenUSBActivate(vl::kEnglish), {"NEXT"}),
                ::testing::StartsWith("Press the [NEXT >] button again.\n\n"));
    EXPECT_THAT(
        vl::formatText(rt::stringMessageCannotOpenUSBActivate(vl::kEnglish), {"NEXT"}),
        ::testing::EndsWith(
            "Technical Support (desk@example.test) with the diagnostic log which is created by "
            "selecting the [Menu Bar > VOSTRELIN Bluetooth Device Manager > Diagnostic Log] menu and specifying the "
            "log file name."));
}

TEST_F(RecognitionPageAddresses, APercentInTheSupportAddressStaysText) {
    vl::SiteSettings s = saved;
    s.supportMailAddress = "desk%@example.test";
    vl::setSiteSettings(s);
    const std::string filled = vl::formatText(rt::stringMessageCannotOpenUSBActivate(vl::kFrench), {"SUIVANT"});
    EXPECT_THAT(filled, ::testing::HasSubstr("(desk%@example.test)"));
    EXPECT_THAT(filled, ::testing::HasSubstr("[SUIVANT >]"));
    EXPECT_EQ(vl::placeholdersOf(rt::stringMessageCannotOpenUSBActivate(vl::kFrench)).size(), 1u);
}

}  // namespace
