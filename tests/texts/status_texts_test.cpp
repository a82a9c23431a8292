/*
 * Checks the texts that go with a page's mode: its name, its processing, success, failure and
 * ready texts, and the phrase for continuing a firmware job. Modes 2 to 9 have status texts, and
 * the status calls return an empty optional where there is none. Success texts come back as
 * patterns with placeholders, while the ready text is already filled from the mode name and, for
 * modes 5 and 6, a backup warning that depends on the USB state. A language outside 1 to 12 gives
 * English.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "core/texts/controller_texts.h"

namespace {

using vl::TavkTexts;

// Covers the whole range 0 to 12 plus values on both sides of it, so each loop over it also
// exercises the English fall-back.
const int kLanguages[] = {INT_MIN, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 100};

TEST(StatusTexts, ModeNames) {
    EXPECT_EQ(TavkTexts::tavk_string_mode_in(1, 0), "MODE NOT AVAILABLE");
    // An unknown mode gives this English text even when the language is 4; the name is not
    // translated.
    EXPECT_EQ(TavkTexts::tavk_string_mode_in(10, 4), "MODE NOT AVAILABLE");
    EXPECT_EQ(TavkTexts::tavk_string_mode_in(INT_MIN, 4), "MODE NOT AVAILABLE");
    EXPECT_EQ(TavkTexts::tavk_string_mode_in(INT_MAX, 4), "MODE NOT AVAILABLE");
    // Modes 7, 8 and 9 share one name, so the name alone does not tell them apart.
    for (int m : {7, 8, 9}) {
        EXPECT_EQ(TavkTexts::tavk_string_mode_in(m, 0), "DEVICE SETTING");
        EXPECT_EQ(TavkTexts::tavk_string_mode_in(m, 8), "НАСТРОЙКИ");
    }
    EXPECT_EQ(TavkTexts::tavk_string_mode_in(2, 10), "HALLINTAOHJELMAN PÄIVITYS");
    EXPECT_EQ(TavkTexts::tavk_string_mode_in(6, 2), "F/W-ZURÜCKSETZUNG");
    EXPECT_EQ(TavkTexts::tavk_string_mode_in(4, 13), "DEVICE RECOGNITION");
}

TEST(StatusTexts, ModesOutsideTheRangeHaveNoStatusTexts) {
    for (int m : {INT_MIN, -1, 0, 1, 10, 11, INT_MAX}) {
        for (int n : kLanguages) {
            // The result is an optional, so these lines require that no text exists at all, which
            // differs from an empty text.
            EXPECT_FALSE(TavkTexts::tavk_status_processing_usb_in(m, 0, n)) << m;
            EXPECT_FALSE(TavkTexts::tavk_status_success_usb_in(m, 0, n)) << m;
            EXPECT_FALSE(TavkTexts::tavk_status_failure_usb_in(m, 0, n)) << m;
            EXPECT_FALSE(TavkTexts::tavk_status_default_usb_in(m, 0, n)) << m;
        }
    }
}

TEST(StatusTexts, DeviceSelectionHasNoFailureText) {
    for (int n : kLanguages) {
        EXPECT_FALSE(TavkTexts::tavk_status_failure_usb_in(3, 0, n)) << n;
        EXPECT_TRUE(TavkTexts::tavk_status_processing_usb_in(3, 0, n)) << n;
    }
    EXPECT_EQ(TavkTexts::tavk_status_failure_usb_in(2, 0, 0), "Failed to update manager");
    EXPECT_EQ(TavkTexts::tavk_status_failure_usb_in(9, 0x5623, 0), "Failed to save device setting");
    // The placeholders are still in the returned text, so the caller has to fill both before
    // showing it.
    EXPECT_EQ(TavkTexts::tavk_status_success_usb_in(4, 0, 0), "%@. %@");
    EXPECT_EQ(TavkTexts::tavk_status_success_usb_in(3, 0, 0), "%@ selected. %@");
    EXPECT_EQ(TavkTexts::tavk_status_processing_usb_in(5, 0, 0), "On updating firmware.");
}

// One row of the ready-text table. The usb field is a signed int, which is what lets a row pass
// -1.
struct ReadyCase {
    int mode;
    int usb;
    int language;
    const char* expected;
};

class ReadyTexts : public testing::TestWithParam<ReadyCase> {};

TEST_P(ReadyTexts, Built) {
    const ReadyCase& c = GetParam();
    EXPECT_EQ(TavkTexts::tavk_status_default_usb_in(c.mode, c.usb, c.language), c.expected);
}

// The warning needs both a mode of 5 or 6 and a USB state of at least 0x8000. For example, 0x5623
// | 0x8000 is 0xD623, which is over the limit and adds the warning in mode 5, while 0x8000 in
// modes 3 and 9 changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Modes, ReadyTexts,
    testing::Values(
        ReadyCase{5, 0x5623, 0, "Ready for FIRMWARE UPDATE"},
        ReadyCase{5, 0x5623 | 0x8000, 0, "Ready for FIRMWARE UPDATE. Cannot make backup firmware"},
        ReadyCase{3, 0, 0, "Press NEXT to proceed."}, ReadyCase{3, 0, 1, "Appuyez sur SUIVANT pour continuer."},
        ReadyCase{3, 0x8000, 13, "Press NEXT to proceed."}, ReadyCase{4, 0, 0, "Ready for DEVICE RECOGNITION"},
        ReadyCase{2, 0, 10, "Valmis toimintaan HALLINTAOHJELMAN PÄIVITYS."},
        ReadyCase{4, 0, 11, "Připraveno na ROZPOZNÁNÍ ZAŘÍZENÍ."},
        ReadyCase{7, 0, 10, "Valmis toimintaan LAITEASETUKSET"}, ReadyCase{5, 0, 12, "Gotowe na AKTUALIZACJA"},
        ReadyCase{6, 0x5623, 2, "Bereit für F/W-ZURÜCKSETZUNG"},
        // A negative USB state is below 0x8000: no warning.
        ReadyCase{6, -1, 0, "Ready for FIRMWARE RESTORE"}, ReadyCase{9, 0x8000, 0, "Ready for DEVICE SETTING"}));

TEST(StatusTexts, BackupWarningIsFilledFirstThenTheModeName) {
    const std::string warning4(TavkTexts::tavk_string_cannot_make_backup_firmware_in(4));
    EXPECT_EQ(TavkTexts::tavk_status_default_usb_in(6, 0x8000, 4), "ファームウェア復旧の準備完了. " + warning4);
    const std::string warning10(TavkTexts::tavk_string_cannot_make_backup_firmware_in(10));
    // The comparison is exact, so the leading space and the mode name standing before the verb are
    // part of the expected Finnish text. The state 0xFFFF is a positive int here, unlike -1 above,
    // and so brings the warning.
    EXPECT_EQ(TavkTexts::tavk_status_default_usb_in(5, 0xFFFF, 10), " PÄIVITYS Valmis toimintaan. " + warning10);
    const std::string warning9(TavkTexts::tavk_string_cannot_make_backup_firmware_in(9));
    // The Chinese text ends its sentence with a full-width stop, and the warning follows without a
    // space.
    EXPECT_EQ(TavkTexts::tavk_status_default_usb_in(5, 0x8000, 9), "固件更新 已准备就绪。" + warning9);
}

// Every ready text is complete: it names its page and has no placeholder left.
TEST(StatusTexts, EveryReadyTextIsFilled) {
    for (int m = 2; m <= 9; ++m) {
        // Two states lie below 0x8000 and two at or above it, so each mode is built on both sides
        // of the warning limit.
        for (int usb : {0, 0x5623, 0x8000, 0xD623}) {
            for (int n : kLanguages) {
                const auto text = TavkTexts::tavk_status_default_usb_in(m, usb, n);
                // Stops the test on an empty optional, because the lines below dereference it.
                ASSERT_TRUE(text) << m << " " << n;
                // Looking for the bare sign catches a placeholder of whatever form, which also
                // means that no ready text may contain a literal percent sign.
                EXPECT_EQ(text->find('%'), std::string::npos) << *text;
                // Mode 3 asks the user to press the NEXT button, so its text names that button
                // instead of the mode.
                const std::string_view named =
                    m == 3 ? TavkTexts::tavk_string_next_in(n) : TavkTexts::tavk_string_mode_in(m, n);
                EXPECT_NE(text->find(named), std::string::npos) << *text;
                if ((m == 5 || m == 6) && usb >= 0x8000) {
                    EXPECT_NE(text->find(TavkTexts::tavk_string_cannot_make_backup_firmware_in(n)), std::string::npos)
                        << *text;
                }
            }
        }
    }
}

TEST(StatusTexts, ContinuePhrase) {
    using T = TavkTexts;
    EXPECT_EQ(T::tavk_string_continue_the_firmware_update_or_restore_in(5, 0), "continue the firmware update");
    EXPECT_EQ(T::tavk_string_continue_the_firmware_update_or_restore_in(6, 0), "continue the firmware restore");
    // Mode 0 gives the restore phrase, so a caller cannot use this phrase to detect an invalid
    // mode.
    EXPECT_EQ(T::tavk_string_continue_the_firmware_update_or_restore_in(0, 0), "continue the firmware restore");
    EXPECT_EQ(T::tavk_string_continue_the_firmware_update_or_restore_in(5, 2), "Firmware-Update fortsetzen");
    EXPECT_EQ(T::tavk_string_continue_the_firmware_update_or_restore_in(6, 2), "Firmware Zurücks. fortsetzen");
    EXPECT_EQ(T::tavk_string_continue_the_firmware_update_or_restore_in(5, 4), "ファームウェア更新を続けます");
    EXPECT_EQ(T::tavk_string_continue_the_firmware_update_or_restore_in(5, -3), "continue the firmware update");
}

}  // namespace
