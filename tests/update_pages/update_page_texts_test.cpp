/*
 * Checks the wording behind the update page by calling its text functions with language numbers
 * inside and outside 1 to 12. One table pairs plain texts with their English and drives the tests
 * for fallback, distinct wording and placeholders. The other tests cover texts joined from parts,
 * the worker's text interface compared with the page's functions, and the translation of image
 * check messages. No page or window is made, and the tests share nothing but the constant table,
 * so they can run in any order.
 */
#include "update/pages/ui/update_page_texts.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string_view>
#include <tuple>

#include "core/texts/format_text.h"
#include "core/texts/product_catalogue.h"
#include "core/texts/text_table.h"
#include "update/pages/ui/update_page.h"

namespace vl {
namespace {

using Op = std::string_view (*)(int);
// One plain text: the function takes the language number, and the English is what it must return
// for a number outside 1 to 12. The name labels failures and is also the key by which a pair is
// excused from the test for distinct wording.
struct Simple {
    const char* name;
    Op op;
    const char* english;
};

// An entry added here is covered by all three table tests. Order and names matter: the excused
// pair below is looked up as "no_backup" then "without", so renaming either or swapping their
// order would bring that pair back into the comparison.
const Simple kSimple[] = {
    {"no_backup", &UpdatePageTexts::tavk_string_no_backup_firmware_in, "NO backup firmware"},
    {"checking", &UpdatePageTexts::tavk_string_checking_firmware_in, "Checking firmware"},
    {"checking_backup", &UpdatePageTexts::tavk_string_checking_backup_firmware_in, "Checking backup firmware"},
    {"access", &UpdatePageTexts::tavk_string_cannot_access_firmware_in, "Cannot access firmware"},
    {"allocate", &UpdatePageTexts::tavk_string_cannot_allocate_file_buffer_in, "Cannot allocate file buffer"},
    {"open_fw", &UpdatePageTexts::tavk_string_cannot_open_firmware_in, "Cannot open firmware"},
    {"load", &UpdatePageTexts::tavk_string_cannot_load_firmware_in, "Cannot load firmware"},
    {"corrupted", &UpdatePageTexts::tavk_string_firmware_corrupted_in, "Firmware corrupted"},
    {"finished", &UpdatePageTexts::tavk_string_finished_checking_firmware_in, "Finished checking firmware"},
    {"without", &UpdatePageTexts::tavk_string_without_backup_firmware_in, "without backup firmware"},
    {"make_backup", &UpdatePageTexts::tavk_string_about_to_make_backup_firmware_in, "about to make backup firmware"},
    {"get_device", &UpdatePageTexts::tavk_string_cannot_get_device_in, "Cannot get device"},
    {"open_device", &UpdatePageTexts::tavk_string_cannot_open_device_in, "Cannot open device"},
    {"claim", &UpdatePageTexts::tavk_string_cannot_claim_device_in, "Cannot claim device"},
    {"get_status", &UpdatePageTexts::tavk_string_cannot_get_status_in, "Cannot get status"},
    {"clear_status", &UpdatePageTexts::tavk_string_cannot_clear_status_in, "Cannot clear status"},
    {"abort", &UpdatePageTexts::tavk_string_cannot_abort_previous_action_in, "Cannot abort previous action"},
    {"detach", &UpdatePageTexts::tavk_string_cannot_detach_device_in, "Cannot detach device"},
    {"identify", &UpdatePageTexts::tavk_string_cannot_identify_device_in, "Cannot identify device"},
    {"use", &UpdatePageTexts::tavk_string_cannot_use_device_in, "Cannot use device"},
    {"aborting", &UpdatePageTexts::tavk_string_aborting_in, "aborting"},
    {"next_block", &UpdatePageTexts::tavk_string_cannot_update_next_block_in, "Cannot update next block"},
    {"final_block", &UpdatePageTexts::tavk_string_cannot_send_final_block_in, "Cannot send final block"},
    {"server", &UpdatePageTexts::tavk_string_cannot_connect_to_the_server_in, "Cannot connect to the server"},
    {"update", &UpdatePageTexts::tavk_string_update_in, "UPDATE"},
    {"restore", &UpdatePageTexts::tavk_string_restore_in, "RESTORE"},
    {"press_x", &UpdatePageTexts::tavk_string_press_x_button_in, "Press the [%@] button"},
    {"failed_latest", &UpdatePageTexts::tavk_string_failed_to_download_latest_firmware_in,
     "Failed to download latest firmware"},
    {"create", &UpdatePageTexts::tavk_string_cannot_create_file_in, "Cannot create file"},
    {"get_backup", &UpdatePageTexts::tavk_string_cannot_get_backup_firmware_in, "Cannot get backup firmware"},
    {"open_file", &UpdatePageTexts::tavk_string_cannot_open_file_in, "Cannot open file"},
    {"dl_latest", &UpdatePageTexts::tavk_string_about_to_download_latest_firmware_in,
     "about to download latest firmware"},
    {"dl_backup", &UpdatePageTexts::tavk_string_about_to_download_backup_firmware_in,
     "about to download backup firmware"},
    {"about_restore", &UpdatePageTexts::tavk_string_about_to_restore_in, "about to restore"},
    {"cannot_dl", &UpdatePageTexts::tavk_string_cannot_download_firmware_in, "Cannot download firmware"},
    {"cannot_dl_backup", &UpdatePageTexts::tavk_string_cannot_download_backup_firmware_in,
     "Cannot download backup firmware"},
    {"dl_cancelled", &UpdatePageTexts::tavk_string_download_cancelled_in, "Download cancelled"},
    {"dl_timed_out", &UpdatePageTexts::tavk_string_download_timed_out_in, "Download timed out"},
    {"not_image", &UpdatePageTexts::tavk_string_not_a_firmware_image_in, "Not a firmware image"},
    {"browse", &UpdatePageTexts::stringBrowse, "Browse..."},
    {"download", &UpdatePageTexts::stringDownload, "Download..."},
    {"latest", &UpdatePageTexts::stringLatestVersion, "Latest Version"},
    {"to_update", &UpdatePageTexts::stringFirmwareToUpdate, "Firmware To Update"},
    {"backup_info", &UpdatePageTexts::stringBackupFirmwareInformation, "Backup Firmware Information"},
    {"current", &UpdatePageTexts::stringNewUpdateFoundCurrentVersion, "Current version"},
    {"new", &UpdatePageTexts::stringNewUpdateFoundNewVersion, "New version"},
    {"power", &UpdatePageTexts::stringMessagePowerOnPowerOff,
     "[%@]\nPower off and power on %@ to apply new firmware.\n"},
    {"switch", &UpdatePageTexts::stringMessageSWitchOnSwitchOff,
     "After switching off %@ and switching on again, try once more."},
    {"restart", &UpdatePageTexts::stringMessageManagerRestart,
     "[%@]\n%@ will restart.\nChoose appropriate firmware.\n"},
    {"new_info", &UpdatePageTexts::stringNewUpdateFoundInformation,
     "New firmware is now available.\nWould you like to download it from the server and update onto it?"},
};

TEST(UpdatePageTexts, EnglishOutsideOneToTwelveAndATranslationForEachLanguage) {
    for (const auto& t : kSimple) {
        SCOPED_TRACE(t.name);
        // 0 and 13 are the numbers just outside the range, where a wrong bound would show; -1 and
        // 1000 lie further out.
        for (int outside : {0, -1, 13, 1000}) EXPECT_EQ(t.op(outside), t.english);
        // Views are compared by content, so equal spellings count once. Twelve languages with four
        // repeats still leave the 8 distinct texts required below.
        std::set<std::string_view> distinct;
        for (int lang = 1; lang <= 12; ++lang) {
            // Checked apart from the count, because a single missing translation would simply
            // enter the set as one more distinct value.
            EXPECT_FALSE(t.op(lang).empty()) << lang;
            distinct.insert(t.op(lang));
        }
        // Real translations: languages share a spelling now and then, never all of them.
        EXPECT_GE(distinct.size(), 8u);
        // French first, Polish last: the Polish entry is not the French one.
        EXPECT_NE(t.op(1), t.op(12));
    }
}

// Texts that differ in English tell the user different things (a file that
// cannot be loaded, a download that failed), so every language keeps them
// apart; only Chinese says "no backup firmware" and "without backup firmware"
// in the same words.
TEST(UpdatePageTexts, TextsThatDifferInEnglishDifferInEveryLanguage) {
    // Keyed by first name, second name and language, with the names in table order. The loop
    // always takes the second name from further down the table, so a reversed pair would never
    // match.
    const std::set<std::tuple<std::string_view, std::string_view, int>> sameWords = {
        {"no_backup", "without", kChinese}};
    // The inner loop starts one past the outer, so each pair is compared once and no text is
    // compared with itself.
    for (auto a = std::begin(kSimple); a != std::end(kSimple); ++a) {
        for (auto b = a + 1; b != std::end(kSimple); ++b) {
            // The string_view makes this a comparison of characters; two plain char pointers would
            // be compared by address. Entries with the same English may share their translations.
            if (std::string_view(a->english) == b->english) continue;
            for (int lang = 1; lang <= 12; ++lang) {
                if (sameWords.count({a->name, b->name, lang})) continue;
                EXPECT_NE(a->op(lang), b->op(lang)) << a->name << " and " << b->name << " in language " << lang;
            }
        }
    }
}

// The placeholders are filled in when the text is shown, so a translation that lost one would drop
// a value, and one with an extra would show it raw. A text without placeholders in English must
// have none elsewhere either.
TEST(UpdatePageTexts, PatternsKeepTheirPlaceholdersInEveryLanguage) {
    for (const auto& t : kSimple) {
        // Sorted because another language may need its placeholders in a different order. What
        // must agree is which ones occur and how often: the restart message has two %@ in English
        // and needs two in each language.
        auto sorted = [](std::string_view p) {
            auto v = placeholdersOf(p);
            std::sort(v.begin(), v.end());
            return v;
        };
        // Taken from the table and not from the function, so the comparison does not rest on the
        // English fallback working.
        const auto english = sorted(t.english);
        for (int lang = 1; lang <= 12; ++lang) EXPECT_EQ(sorted(t.op(lang)), english) << t.name << " " << lang;
    }
}

// The joined texts are built from entries of the table, so what can go wrong here is the joining:
// a part in another language, a missing space or an unfilled placeholder.
TEST(UpdatePageTexts, CompositesJoinTheirPartsInOneLanguage) {
    // UPDATE takes the place of %@ in "Press the [%@] button".
    EXPECT_EQ(UpdatePageTexts::tavk_string_press_update_button_in(0), "Press the [UPDATE] button");
    EXPECT_EQ(UpdatePageTexts::tavk_string_press_restore_button_in(0), "Press the [RESTORE] button");
    EXPECT_EQ(UpdatePageTexts::tavk_string_press_restore_button_after_selecting_in(0),
              "Press the [RESTORE] button after selecting voice prompt language");
    // The addition in brackets follows without a space, while the one on the next line begins a
    // new sentence after a full stop.
    EXPECT_EQ(UpdatePageTexts::tavk_string_cannot_detach_device_not_idle_in(0), "Cannot detach device(not idle)");
    EXPECT_EQ(UpdatePageTexts::tavk_string_cannot_detach_device_try_again_in(0), "Cannot detach device. Try again.");
    // Both the sentence and the button's name must be German; a mix would mean that the language
    // was not passed on to one of the parts.
    EXPECT_EQ(UpdatePageTexts::tavk_string_press_update_button_in(2),
              "Klicken Sie auf die Schaltfläche [AKTUALISIEREN]");
    for (int lang = 1; lang <= 12; ++lang) {
        const std::string press = UpdatePageTexts::tavk_string_press_restore_button_in(lang);
        // Searches for the button's name in the same language, which fails if the name was put in
        // from another one.
        EXPECT_NE(press.find(UpdatePageTexts::tavk_string_restore_in(lang)), std::string::npos) << lang;
        // The longer text must contain the whole shorter one, so the two instructions cannot drift
        // apart.
        EXPECT_NE(UpdatePageTexts::tavk_string_press_restore_button_after_selecting_in(lang).find(press),
                  std::string::npos)
            << lang;
        EXPECT_EQ(UpdatePageTexts::tavk_string_press_update_button_in(lang).find("%@"), std::string::npos);
    }
}

// The update worker's USB DFU lines take the page's texts: each language
// gets its own entry, never the English one the engine falls back to.
TEST(UpdatePageTexts, WorkerGetsTheDfuTextsInEveryLanguage) {
    using WorkerOp = std::string (UpdateWorkerTexts::*)(int) const;
    using PageOp = std::string (*)(int);
    // The macro gives both sides one row from a single name, so a text must be called the same in
    // both classes. Some page functions return a view and others a string; the lambda turns both
    // into a string and, having no captures, converts to the plain function pointer.
    const struct {
        const char* name;
        WorkerOp worker;
        PageOp page;
    } cases[] = {
#define VL_DFU_TEXT(op)                                                                        \
    {                                                                                          \
#op, &UpdateWorkerTexts::op, [](int l) { return std::string(UpdatePageTexts::op(l)); } \
    }
        VL_DFU_TEXT(tavk_string_cannot_get_device_in),
        VL_DFU_TEXT(tavk_string_cannot_open_device_in),
        VL_DFU_TEXT(tavk_string_cannot_claim_device_in),
        VL_DFU_TEXT(tavk_string_cannot_get_status_in),
        VL_DFU_TEXT(tavk_string_cannot_clear_status_in),
        VL_DFU_TEXT(tavk_string_cannot_abort_previous_action_in),
        VL_DFU_TEXT(tavk_string_cannot_detach_device_in),
        VL_DFU_TEXT(tavk_string_cannot_detach_device_not_idle_in),
        VL_DFU_TEXT(tavk_string_cannot_detach_device_try_again_in),
        VL_DFU_TEXT(tavk_string_cannot_identify_device_in),
        VL_DFU_TEXT(tavk_string_cannot_use_device_in),
        VL_DFU_TEXT(tavk_string_aborting_in),
        VL_DFU_TEXT(tavk_string_cannot_update_next_block_in),
        VL_DFU_TEXT(tavk_string_cannot_send_final_block_in),
        VL_DFU_TEXT(tavk_string_without_backup_firmware_in),
#undef VL_DFU_TEXT
    };
    const UpdatePageWorkerTexts pageTexts;
    const UpdateWorkerTexts engineTexts;
    // Calling through the base reference is how a worker reaches the texts. The member pointers
    // name base functions, so the page's wording comes out only where it is overridden.
    const UpdateWorkerTexts& worker = pageTexts;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int lang = 0; lang < kLanguageCount; ++lang) {
            EXPECT_EQ((worker.*c.worker)(lang), c.page(lang)) << lang;
            // Language 0 is English on both sides, so a difference can be asked for only above it.
            // A text not overridden would return the engine's English here and fail.
            if (lang > 0) {
                EXPECT_NE((worker.*c.worker)(lang), (engineTexts.*c.worker)(lang)) << lang;
            }
        }
        // In English the page's wording and the engine's own must be the same, so a change to one
        // has to be made in the other.
        EXPECT_EQ((worker.*c.worker)(0), (engineTexts.*c.worker)(0));
    }
}

// 1 and 12 are the first and last translations, so a table read one place off shows up at either
// end. 13 and -1 fall back to English.
TEST(UpdatePageTexts, VoicePromptCaptionIsIndexedByTheLanguageItself) {
    EXPECT_EQ(UpdatePageTexts::voicePromptCaption(0), "Voice Prompt");
    EXPECT_EQ(UpdatePageTexts::voicePromptCaption(1), "Messages vocaux");
    EXPECT_EQ(UpdatePageTexts::voicePromptCaption(12), "Komunikaty głosowe");
    EXPECT_EQ(UpdatePageTexts::voicePromptCaption(13), "Voice Prompt");
    EXPECT_EQ(UpdatePageTexts::voicePromptCaption(-1), "Voice Prompt");
}

TEST(UpdatePageTexts, ImageCheckMessagesMapToTheLanguageOfTheCall) {
    constexpr int kProduct = 0x4D10;
    // A product without a display name gives an empty string, which the assertion below reports
    // before the expected texts are built from it.
    const std::string name(productDisplayName(kProduct).value_or(""));
    ASSERT_FALSE(name.empty());
    struct Case {
        const char* message;
        // No value means that the message is not recognised and nothing is translated.
        std::optional<std::string> english;
    };
    // Most messages must match exactly: a trailing space or a small first letter gives no value.
    // "Firmware not for" is matched as a beginning, and what follows is replaced by the name of
    // the product passed in, so SOME OTHER disappears. One letter less, "Firmware not fo", is no
    // longer recognised.
    const Case cases[] = {
        {"Cannot access firmware", "Cannot access firmware"},
        {"Cannot allocate file buffer", "Cannot allocate file buffer"},
        {"Cannot open firmware", "Cannot open firmware"},
        {"Cannot load firmware", "Cannot load firmware"},
        {"Firmware corrupted", "Firmware corrupted"},
        {"Firmware not for SOME OTHER", "Firmware not for " + name},
        {"Firmware not for", "Firmware not for " + name},
        {"Firmware not fo", std::nullopt},
        {"Finished checking firmware", "Finished checking firmware"},
        {"Firmware corrupted ", std::nullopt},
        {"firmware corrupted", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UpdateViewController::tavk_string_message_for_in(c.message, kProduct, 0), c.english) << c.message;
        // 13 lies past the last language, so the same English is expected as for 0.
        EXPECT_EQ(UpdateViewController::tavk_string_message_for_in(c.message, kProduct, 13), c.english) << c.message;
    }
    // A null message is accepted and treated like an unknown one.
    EXPECT_EQ(UpdateViewController::tavk_string_message_for_in(nullptr, kProduct, 0), std::nullopt);
    EXPECT_EQ(UpdateViewController::tavk_string_message_for_in("Firmware corrupted", kProduct, 1),
              std::string("Micrologiciel corrompu"));
    // The X is dropped and the product's name put in its place, here inside the German sentence.
    const auto german = UpdateViewController::tavk_string_message_for_in("Firmware not for X", kProduct, 2);
    // Guards the dereference below, which would be undefined on an empty optional.
    ASSERT_TRUE(german);
    EXPECT_EQ(*german, "Firmware nicht für " + name);
    // The worker gets the same through its text interface.
    const UpdatePageWorkerTexts worker;
    // The interface passes on all three arguments: the language 8 selects the Russian text, though
    // the message itself comes in English.
    EXPECT_EQ(worker.tavk_string_message_for_in("Cannot load firmware", kProduct, 8),
              std::string("Не удалось прочитать прошивку"));
    EXPECT_EQ(worker.tavk_string_checking_backup_firmware_in(9), "正在检查备份固件");
}

}  // namespace
}  // namespace vl
