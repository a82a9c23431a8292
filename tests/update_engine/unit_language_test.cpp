// The unit language write after a D-MESTA update and its name maps, against
// the simulated headset's key store.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "link/hid_catalogue.h"
#include "link/hid_link.h"
#include "sim/hid_sim.h"
#include "sim/tail_filled_headset.h"
#include "sim/virtual_clock.h"
#include "update/engine/procedure_unit_language.h"
#include "update_run_fixture.h"

namespace vl::test {
namespace {

TEST(UnitLanguageMaps, NamesAndTagsGiveTheirOwnCodes) {
    EXPECT_EQ(UnitLanguageCodeFromString("Japanese"), 9);
    EXPECT_EQ(UnitLanguageCodeFromString("Danish"), 0);
    EXPECT_EQ(UnitLanguageCodeFromString("french"), 0);  // exact comparison
    EXPECT_EQ(UnitLanguageCodeFromStringForDmesta("Danish"), 1);
    EXPECT_EQ(UnitLanguageCodeFromStringForDmesta("Czech"), 11);
    EXPECT_EQ(UnitLanguageCodeFromStringForDmesta("German"), 4);
    EXPECT_EQ(UnitLanguageCodeFromStringForDmesta(""), 0);
    EXPECT_EQ(GetLanguageCodeFromIMGFileNmae("jp"), 4);
    EXPECT_EQ(LanguageCodeFromString(4), 6);
    EXPECT_EQ(GetLanguageCodeFromIMGFileNmae("JP"), 0);
    EXPECT_EQ(LanguageCodeFromString(0), 0);
    EXPECT_EQ(LanguageCodeFromString(11), 0);
}

// The byte of the voice-prompt language command, from the image's file name.
TEST(UnitLanguageMaps, ImageNameGivesTheVoicePromptLanguageByte) {
    const struct {
        const char* path;
        int byte;
    } cases[] = {
        {"/home/u/vk50-v1.2-fr.img", 1},  // "-fr" in the last three characters
        {"p_de.img", 4},                  // "_de"
        {"dir/name_jp.img", 6},           // tag jp: index 4, code 6
        {"x_kr", 5},                      // no ".img" to remove
        {"_it.img", 3},                   // the whole rest is the three characters
        {"vkfr.img", 0},                  // no separator in "kfr"
        {"fr-.img", 0},                   // nothing after the separator
        {"a_fr-x.img", 0},                // only the last three characters count: "-x"
        {"ab.img", 0},                    // shorter than three: "ab", no separator
        {"v-FR.img", 0},                  // tags compare exactly
        {"dir_fr/plain.img", 0},          // only the name after the last "/"
        {"p-de.img.img", 0},              // only the first ".img" goes: "img"
        {"", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(voicePromptLanguageByteOfImage(c.path), c.byte) << c.path;
}

TEST(UnitLanguageWrite, SettingsBlockByWordCount) {
    struct Case {
        const char* name;
        std::vector<uint16_t> words;
        int code;
        bool ok;
        std::vector<uint16_t> after;  // the block the headset holds afterwards
        bool tail = false;            // the report carries 0xAB past the reply
        std::optional<uint8_t> claimedCount = std::nullopt;
    };
    const std::vector<Case> cases = {
        {"two words grow to four, marked valid", {0x1111, 0x2222}, 7, true, {0x1111, 0x2222, 0x0000, 0x0027}},
        {"two words grow by zero words, not by the report's tail",
         {0x1111, 0x2222},
         7,
         true,
         {0x1111, 0x2222, 0x0000, 0x0027},
         true},
        {"three words are refused", {1, 2, 3}, 7, false, {1, 2, 3}},
        {"one word is refused", {1}, 7, false, {1}},
        {"upper bits survive", {1, 2, 3, 0x55E0, 9}, 12, true, {1, 2, 3, 0x55EC, 9}},
        {"four words with a tail", {1, 2, 3, 0x55E0}, 12, true, {1, 2, 3, 0x55EC}, true},
        {"only five bits of the code", {1, 2, 3, 0x0000}, 0x3F, true, {1, 2, 3, 0x001F}},
        {"more words claimed than the report holds", {1, 2, 3, 4}, 7, false, {1, 2, 3, 4}, true, uint8_t(32)},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        vl::sim::ScopedVirtualClock clock;
        vl::sim::HidSimHub hub;
        auto device = hub.emplace<vl::sim::TailFilledHeadset>(0x5623);
        device->fill = tc.tail ? 0xAB : 0x00;
        device->claimedCount = tc.claimedCount;
        device->setKeyWords(4, tc.words);
        vl::LinkSession session;  // the step runs inside the worker's session
        int code = 0;
        char text[kBtHidTextSize];
        ASSERT_EQ(bt_hid_open(&code, text, sizeof text), 0);
        EXPECT_EQ(bt_set_unit_language_dmesta_with(0, tc.code), tc.ok);
        EXPECT_EQ(device->keyWords(4), tc.after);
        int writes = 0;
        for (const auto& r : device->writes()) {
            if (r.command != vl::hid::cmd::kKeyWrite) continue;
            ++writes;
            // Nothing past the block's words: key, count and 2 bytes a word from byte 2.
            const std::size_t end = 4 + 2 * std::size_t(r.bytes[3]);
            for (std::size_t i = end; i < r.bytes.size(); ++i) ASSERT_EQ(r.bytes[i], 0) << "byte " << i;
        }
        EXPECT_EQ(writes, tc.ok ? 1 : 0);
        bt_hid_close();
    }
}

// The 9T form: key 54, the language in reply byte 8 (the low byte of word
// 1), any word count, the block written back as read otherwise.
TEST(UnitLanguageWrite, NineTFormUsesKey54AndByte8) {
    const struct {
        std::vector<uint16_t> words;
        int code;
        std::vector<uint16_t> after;
    } cases[] = {
        {{0x1111, 0x22E3}, 5, {0x1111, 0x22E5}},
        {{1, 0x00FF, 3}, 0x12, {1, 0x00F2, 3}},  // three words are fine here
        {{7}, 3, {7}},                           // byte 8 lies past one word: the block is unchanged
    };
    for (const auto& tc : cases) {
        vl::sim::ScopedVirtualClock clock;
        vl::sim::HidSimHub hub;
        auto unit = hub.emplace<vl::sim::HidSimDevice>(0x5623);
        unit->setKeyWords(54, tc.words);
        unit->setKeyWords(4, {9, 9});
        vl::LinkSession session;  // the step runs inside the worker's session
        int code = 0;
        char text[kBtHidTextSize];
        ASSERT_EQ(bt_hid_open(&code, text, sizeof text), 0);
        EXPECT_TRUE(bt_set_unit_language_9t_with(0, tc.code));
        EXPECT_EQ(unit->keyWords(54), tc.after);
        EXPECT_EQ(unit->keyWords(4), (std::vector<uint16_t>{9, 9})) << "key 4 untouched";
        const auto writes = unit->writes();
        ASSERT_EQ(writes.size(), 2u);
        EXPECT_EQ(writes[0].bytes[2], 54);
        EXPECT_EQ(writes[1].command, vl::hid::cmd::kKeyWrite);
        EXPECT_EQ(writes[1].bytes[3], tc.words.size()) << "the count goes back as read";
        bt_hid_close();
    }
}

TEST(UnitLanguageWrite, SilentHeadsetWritesNothing) {
    vl::sim::ScopedVirtualClock clock;
    vl::sim::HidSimHub hub;
    auto unit = hub.emplace<vl::sim::HidSimDevice>(0x5623);
    unit->setKeyWords(4, {1, 2});
    vl::LinkSession session;  // the step runs inside the worker's session
    int code = 0;
    char text[kBtHidTextSize];
    ASSERT_EQ(bt_hid_open(&code, text, sizeof text), 0);
    unit->injectFault(vl::sim::HidFault::NoReply);
    EXPECT_FALSE(bt_set_unit_language_with(0, 3));
    EXPECT_EQ(unit->keyWords(4), (std::vector<uint16_t>{1, 2}));
    bt_hid_close();
}

// A D-MESTA unit gets the firmware language after its blocks, before the loader.
TEST(UnitLanguageWrite, DmestaUpdateWritesTheFirmwareLanguage) {
    UpdateRun r;
    r.prepare(0x3310);
    r.unit->setKeyWords(4, {0x0102, 0x0304});
    r.app.state().strLanguageFirmware.set("Danish");
    r.run(r.writeImage(0x3310, {SectionSpec(pattern(2000, 9), 0, 1)}));
    EXPECT_EQ(r.shared.updateRestoreError.load(), kUpdateSuccess);
    const auto words = r.unit->keyWords(4);
    ASSERT_EQ(words.size(), 4u);
    EXPECT_EQ(words[3] & 0xFF, 0x21);
    const auto c = r.commands();
    const auto write = std::find(c.begin(), c.end(), int(vl::hid::cmd::kKeyWrite));
    const auto loader = std::find(c.begin(), c.end(), int(vl::hid::cmd::kStartLoader));
    const auto verify = std::find(c.rbegin(), c.rend(), int(vl::hid::cmd::kVerify));
    ASSERT_NE(write, c.end());
    EXPECT_LT(write, loader);
    EXPECT_LT(c.rend() - verify - 1, write - c.begin());
}

}  // namespace
}  // namespace vl::test
