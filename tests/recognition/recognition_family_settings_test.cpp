// The settings stage of the QCC and mesh-key families against a simulated
// headset: which keys each branch reads, in order, and what lands in the
// record from good, refused, silent and short replies.
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>

#include "recognition/hid_address.h"
#include "recognition/recognition_fixture.h"
#include "recognition/recognition_hid_families.h"
#include "recognition/recognition_hid_families_settings.h"
#include "recognition/switch_values.h"
#include "sim/hid_families_other.h"
#include "sim/tail_filled_headset.h"

namespace {

using ::testing::ElementsAreArray;
using vl::test::expectSwitches;
using Trace = std::vector<std::string>;
using Words = std::vector<uint16_t>;
using On = std::vector<const char*>;

// The switches that read 1 after a refused or silent read of the switch word, and after a reply
// that holds no word 0. The command-0x10 table derives its own failure sets from a copy of this
// list by erasing fmStationGuide, so that name has to stay in it: an erase at end() would be
// undefined.
const On kStandardFailed{"handsfreeVOX", "plc",        "bitpoolRate",   "microphoneBoost",
                         "audioBoost",   "hdIntercom", "fmStationGuide"};
// Word 0xFFFF: every mapped bit, none of the unmapped properties.
const On kAllMapped{"intercomVOX", "handsfreeVOX",    "edr",      "voicePrompt",         "plc",
                    "bitpoolRate", "microphoneBoost", "sidetone", "hushwellControl",     "audioBoost",
                    "hdIntercom",  "fmStationGuide",  "hdVoice",  "audioSourcePriority", "audioVelunde"};

// The record before the stage: every word it may write holds a marker.
constexpr uint16_t kMarker82 = 0x7700;
// Used for the VOX words, and by the command-0x10 test for the smart volume words. No row expects
// the stage to write 9 there, so a 9 afterwards means the word was left alone; a new row should
// keep away from it.
constexpr int kMarkerVox = 9;
// Rows that do write the background volume expect 9, 4 or 3, so 7 stands for an untouched field.
constexpr int kMarkerBackground = 7;

// The version put into the record before the stage runs, since some branches choose their keys or
// words by it. A row that gives {} runs as 2.0.0, while {1, 4, 2} is major 1, minor 4, secondary
// 2.
struct Firmware {
    int major = 2, minor = 0, secondary = 0;
};

// One row of the QCC and mesh-key table. Rows are filled by position, so a new field belongs at
// the end with a default; anywhere else it shifts the values of the existing rows.
struct QccCase {
    const char* label;
    uint16_t code;
    Firmware firmware;
    // An entry with an empty word list differs from an absent key. For 0x6038 an absent key 0x17
    // gives the VOX words 2 and 0, while an empty one leaves both markers in place.
    std::map<uint8_t, Words> keys;  // keys absent here are refused
    // The exact sequence expected, as "command:key" in hex. A missing, extra or reordered read
    // fails the row.
    Trace requests;
    On on = {};                                             // switch properties that are 1; all others 0
    // Words not listed are still compared, against their marker, so an unexpected write to any of
    // the ten fails the row.
    std::map<int, int> words82 = {};                        // expected 82T words; the others keep their marker
    std::optional<std::pair<int, int>> vox = std::nullopt;  // nullopt: the marker words kept
    int background = kMarkerBackground;
    std::optional<vl::sim::HidFault> fault = std::nullopt;  // on the first request
    bool tail = false;                                      // the reports carry 0xAB past each reply
};

// Numbers a run of values from word 0 upward: words({5, 3, 0xEC00}) gives {0: 5, 1: 3, 2: 0xEC00},
// and words 3 to 9 are then expected to keep their markers. Rows with gaps, such as {1, 5}, {2,
// 6}, {4, 8}, write the map out instead.
std::map<int, int> words(std::initializer_list<int> from0) {
    std::map<int, int> m;
    int i = 0;
    for (int w : from0) m[i++] = w;
    return m;
}

// Rows come in groups by branch. A refused key 0x36 gives word 1 as 0x0020, but a reply without
// words gives 0 with the same switches. The VOX key 0x17 is read only after a good key 0x36,
// whereas the background key 0x3F is read even after a refused one. Its value is word 7: 9 is
// stored as 9, 12 as 4, and a four-word reply changes nothing. For 0x3560 key 0x1E starts at
// 1.4.3; for 0x3570 both 0x1F and 0x1E do.
std::vector<QccCase> qccCases() {
    // The usual key 0x36 reply. Word 0 turns on handsfreeVOX alone, and the other words all differ
    // so that a misplaced one shows. On 0x5630 words 1, 2 and 4 become 5, 6 and 8, and the 7 in
    // word 3 must not reach the record.
    const Words q{0x0001, 0x0005, 0x0006, 0x0007, 0x0008};
    // clang-format off
    return {
        {"QccAllBits", 0x3052, {}, {{0x36, {0xFFFF, 0x1234, 0x5678}}}, {"03:36"}, kAllMapped, {{1, 0x1234}}},
        {"QccFailed", 0x5594, {}, {}, {"03:36"}, kStandardFailed, {{1, 0x0020}}},
        // A count of 1: word 1 reads as the reply's cleared bytes.
        {"QccShortReply", 0x6910, {}, {{0x36, {0x0002}}}, {"03:36"}, {"intercomVOX"}, {{1, 0}}},
        {"QccSilent", 0x3340, {}, {{0x36, q}}, {"03:36"}, kStandardFailed, {{1, 0x0020}}, {}, kMarkerBackground,
         vl::sim::HidFault::NoReply},
        {"5552Word2", 0x5553, {}, {{0x36, q}}, {"03:36"}, {"handsfreeVOX"}, {{1, 5}, {2, 6}}},
        {"5552FailedKeepsWord2", 0x5552, {}, {}, {"03:36"}, kStandardFailed, {{1, 0x0020}}},
        {"5630Words124", 0x5630, {}, {{0x36, q}}, {"03:36"}, {"handsfreeVOX"}, {{1, 5}, {2, 6}, {4, 8}}},
        {"5632Failed", 0x5632, {}, {}, {"03:36"}, kStandardFailed, {{1, 0x0020}}},
        {"6038Vox", 0x6038, {}, {{0x36, q}, {0x17, {4, 1, 0x99}}}, {"03:36", "03:17"}, {"handsfreeVOX"}, {{1, 5}},
         std::pair{4, 1}},
        {"6038VoxFailed", 0x6038, {}, {{0x36, q}}, {"03:36", "03:17"}, {"handsfreeVOX"}, {{1, 5}}, std::pair{2, 0}},
        {"6038VoxEmpty", 0x6038, {}, {{0x36, q}, {0x17, {}}}, {"03:36", "03:17"}, {"handsfreeVOX"}, {{1, 5}}},
        {"6039FailedNoVoxRead", 0x6039, {}, {{0x17, {4, 1}}}, {"03:36"}, kStandardFailed, {{1, 0x0020}}},
        {"6481Background9", 0x6481, {}, {{0x36, q}, {0x3F, {0, 0, 0, 0, 0, 0, 0, 9}}}, {"03:36", "03:3F"},
         {"handsfreeVOX"}, {{1, 5}}, {}, 9},
        {"6481Background12", 0x6481, {}, {{0x36, q}, {0x3F, {0, 0, 0, 0, 0, 0, 0, 12}}}, {"03:36", "03:3F"},
         {"handsfreeVOX"}, {{1, 5}}, {}, 4},
        {"6620FailedStillReadsBackground", 0x6620, {}, {{0x3F, {1, 1, 1, 1, 1, 1, 1, 3}}}, {"03:36", "03:3F"},
         kStandardFailed, {{1, 0x0020}}, {}, 3},
        {"6461BackgroundRefused", 0x6461, {}, {{0x36, q}}, {"03:36", "03:3F"}, {"handsfreeVOX"}, {{1, 5}}},
        {"WordList6500", 0x6500, {}, {{0x36, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}}, {"03:36"}, {},
         words({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})},
        {"WordList3150Failed", 0x3150, {}, {}, {"03:36"}, {}, {{0, 0x1C21}, {1, 0x0583}}},
        {"WordList3161Empty", 0x3161, {}, {{0x36, {}}}, {"03:36"}, {}, {}},
        {"4D06Words", 0x4D86, {}, {{0x36, {0xFFFF, 0x0042}}}, {"03:36"}, {}, {{0, 0xFFFF}, {1, 0x0042}}},
        {"4D16Failed", 0x4D16, {}, {}, {"03:36"}, {}, {{0, 0x1421}, {1, 0x0200}}},
        {"3500Mesh", 0x3540, {}, {{0x20, {3, 9}}, {0x04, {0x0001}}}, {"03:20", "03:04"}, {"handsfreeVOX"}, {{0, 3}}},
        {"3500Failed", 0x3500, {}, {}, {"03:20", "03:04"}, kStandardFailed, {{0, 1}}},
        {"3560At142", 0x3560, {1, 4, 2}, {{0x20, {2}}, {0x1F, {6}}, {0x1E, {7}}, {0x04, {0x0002}}},
         {"03:20", "03:1F", "03:04"}, {"intercomVOX"}, {{0, 2}, {1, 6}}},
        {"3560At143", 0x3560, {1, 4, 3}, {{0x20, {2}}, {0x1F, {6}}, {0x1E, {7}}, {0x04, {0x0002}}},
         {"03:20", "03:1F", "03:1E", "03:04"}, {"intercomVOX"}, {{0, 2}, {1, 6}, {2, 7}}},
        {"3560VolumeFailed", 0x3560, {1, 5, 0}, {{0x20, {2}}, {0x1E, {7}}}, {"03:20", "03:1F", "03:1E", "03:04"},
         kStandardFailed, {{0, 2}, {1, 10}, {2, 7}}},
        {"3570At142", 0x3570, {1, 4, 2}, {{0x20, {2}}, {0x1F, {6}}, {0x1E, {7}}}, {"03:20", "03:04"}, kStandardFailed,
         {{0, 2}}},
        {"3570At143Failed", 0x3570, {1, 4, 3}, {}, {"03:20", "03:1F", "03:1E", "03:04"}, kStandardFailed,
         {{0, 1}, {1, 10}, {2, 10}}},
        // Past the reply's count the report is not the headset's words.
        {"QccShortReplyTail", 0x6910, {}, {{0x36, {0x0002}}}, {"03:36"}, {"intercomVOX"}, {{1, 0}}, {},
         kMarkerBackground, std::nullopt, true},
        {"QccNoWordTail", 0x3052, {}, {{0x36, {}}}, {"03:36"}, kStandardFailed, {{1, 0}}, {}, kMarkerBackground,
         std::nullopt, true},
        {"5630ShortTail", 0x5630, {}, {{0x36, {0x0001, 0x0005}}}, {"03:36"}, {"handsfreeVOX"}, {{1, 5}, {2, 0}, {4, 0}},
         {}, kMarkerBackground, std::nullopt, true},
        {"6481BackgroundShortTail", 0x6481, {}, {{0x36, q}, {0x3F, {0, 0, 0, 9}}}, {"03:36", "03:3F"},
         {"handsfreeVOX"}, {{1, 5}}, {}, kMarkerBackground, std::nullopt, true},
        {"3500NoWordsTail", 0x3540, {}, {{0x20, {}}, {0x04, {}}}, {"03:20", "03:04"}, kStandardFailed, {{0, 1}}, {},
         kMarkerBackground, std::nullopt, true},
    };
    // clang-format on
}

// Shared base of the settings tests. Each test puts one simulated headset on the hub, opens it,
// runs the stage directly on a record it prepared, and then compares the headset's request log and
// the record.
class SettingsStageTest : public RecognitionTest {
protected:
    // The open codes are set through a free function and not held by the fixture, so without this
    // reset the next test in the process would start with this test's list.
    void TearDown() override {
        RecognitionTest::TearDown();
        vl::resetHidOpenCodes();
    }
    // Plugs a bare headset of `code` holding `keys`, opens it on slot 0 and
    // forgets the open's own requests.
    template <class Device = vl::sim::HidSimDevice>
    std::shared_ptr<vl::sim::HidSimDevice> openWith(uint16_t code, const std::map<uint8_t, Words>& keys) {
        holdLink();
        // The code list holds just this product, so the open looks for this headset and no other.
        const uint16_t codes[] = {code};
        vl::setHidOpenCodes(codes, 1);
        // Device picks the behaviour, for example a headset that fills the report past its reply.
        // The pointer is kept as the base type, which is enough for the request log and fault
        // injection.
        std::shared_ptr<vl::sim::HidSimDevice> d = hub.emplace<Device>(code);
        for (const auto& [key, w] : keys) d->setKeyWords(key, w);
        int found = 0;
        char text[kBtHidTextSize];
        // A failed open is recorded but does not stop the helper, because ASSERT_EQ can be used
        // only in a function returning void and this one returns the headset.
        EXPECT_EQ(bt_hid_open(&found, text, sizeof text), 0);
        // The tables compare the whole request log, so requests sent by the open would otherwise
        // appear in front of the stage's own.
        d->clearRequests();
        return d;
    }
    // "03:kk" per key read (key in byte 2), and byte 3 of each.
    static Trace keyReads(const vl::sim::HidSimDevice& d, std::vector<int>* byte3 = nullptr) {
        // Turns the log into text that can be compared with a row: command 0x03 with key 0x3F
        // becomes "03:3F". A request too short to hold a key shows as key 00. It does not suit the
        // 62-byte reports, which carry the key in byte 3; their test formats its own trace.
        Trace out;
        for (const auto& r : d.writes()) {
            char item[16];
            std::snprintf(item, sizeof item, "%02X:%02X", r.command, r.bytes.size() > 2 ? r.bytes[2] : 0);
            out.emplace_back(item);
            // A request without a byte 3 is noted as -1, which can match neither of the expected
            // values 0 and 8.
            if (byte3) byte3->push_back(r.bytes.size() > 3 ? r.bytes[3] : -1);
        }
        return out;
    }
};

class QccMeshSettingsTest : public SettingsStageTest, public ::testing::WithParamInterface<QccCase> {};

TEST_P(QccMeshSettingsTest, ReadsAndRecordFields) {
    const QccCase& c = GetParam();
    // The tail variant runs the same branch with 0xAB after the reply. Words read beyond the
    // reply's count would then come out as 0xABAB instead of zero, so the row catches a branch
    // that ignores the count.
    auto d = c.tail ? openWith<vl::sim::TailFilledHeadset>(c.code, c.keys) : openWith(c.code, c.keys);
    // Injected after the open, so that the fault meets the stage's first key read and is not used
    // up by the open.
    if (c.fault) d->injectFault(*c.fault);

    KUVOBluetoothDeviceData r;
    // The stage takes the firmware version from the record, not from the headset, so it has to be
    // in place before the call.
    r.setDeviceVersionMajor_Minor(c.firmware.major, c.firmware.minor);
    r.setDeviceSecondaryVersion(c.firmware.secondary);
    // Each word gets its own marker, 0x7700 to 0x7709, so both an unwanted write and a value
    // landing in the wrong word can be seen.
    for (int i = 0; i < 10; ++i) r.setBasicSetting82At_with(i, kMarker82 + i);
    r.setBasicSetting46VVOXSensitivity_with(0, kMarkerVox);
    r.setBasicSetting46VVOXSensitivity_with(1, kMarkerVox);
    r.setBackgroundVolume(kMarkerBackground);
    r.setAutoOnOff(1);  // the stage sets every switch, this one to 0
    // No row of this table lists this switch as on, so the preset 1 must be gone afterwards, also
    // for products whose branch reads no switches.
    r.setTROLKFMRadio(1);

    vl::HidKeyRequests io;
    // True means that the code has a branch here, not that the reads went well: refused and silent
    // rows return true as well. If it were false the checks below would have nothing to look at.
    ASSERT_TRUE(vl::readHidFamilySettings(io, c.code, r));
    std::vector<int> byte3;
    EXPECT_THAT(keyReads(*d, &byte3), ElementsAreArray(c.requests));
    for (size_t i = 0; i < byte3.size(); ++i)  // only the background-volume read carries a byte 3
        EXPECT_EQ(byte3[i], c.requests[i] == "03:3F" ? 8 : 0) << i;
    expectSwitches(r, c.on);
    for (int i = 0; i < 10; ++i) {
        const auto it = c.words82.find(i);
        EXPECT_EQ(r.basicSetting82T(i), it != c.words82.end() ? it->second : kMarker82 + i) << "82T word " << i;
    }
    // A row without VOX words is still checked: both must hold the marker 9, which proves that the
    // branch did not write them.
    const auto vox = c.vox.value_or(std::pair{kMarkerVox, kMarkerVox});
    EXPECT_EQ(r.basicSetting46VVOXSensitivityAt(0), vox.first);
    EXPECT_EQ(r.basicSetting46VVOXSensitivityAt(1), vox.second);
    EXPECT_EQ(r.backgroundVolume(), c.background);
}

// The label becomes part of the test name, so within one table it must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Branches, QccMeshSettingsTest, ::testing::ValuesIn(qccCases()),
                         [](const auto& info) { return std::string(info.param.label); });

// A word count past the report's end is refused by the link: the branch
// takes its failure words and reads nothing out of the report.
TEST_F(SettingsStageTest, OversizedWordCountTakesFailureWords) {
    // Three words are loaded although the branch's failure path writes two. Word 2 is thus a
    // witness: a 3 there would mean the reply had been used.
    auto d = openWith(0x4D06, {{0x36, {1, 2, 3}}});
    d->injectFault(vl::sim::HidFault::OversizedCount, -1);
    KUVOBluetoothDeviceData r;
    r.setBasicSetting82At_with(2, 0x7702);
    vl::HidKeyRequests io;
    ASSERT_TRUE(vl::readHidFamilySettings(io, 0x4D06, r));
    // These are the words a plain refusal gives in the 4D16Failed row, so a reply with an
    // impossible count ends in the same state as no reply.
    EXPECT_EQ(r.basicSetting82T(0), 0x1421);
    EXPECT_EQ(r.basicSetting82T(1), 0x0200);
    EXPECT_EQ(r.basicSetting82T(2), 0x7702);
}

// Checks the choice of branch by product code alone; no headset is opened. A code added to the QCC
// and mesh-key branch should be added to this list too.
TEST(HidFamilySettingsDispatch, QccCodesReadHereUnfilledFamiliesNot) {
    const int qcc[] = {0x3052, 0x3072, 0x3082, 0x3085, 0x321B, 0x3340, 0x3343, 0x3350, 0x3360, 0x3370, 0x3380,
                       0x3400, 0x3410, 0x3420, 0x3430, 0x3451, 0x3701, 0x4023, 0x4025, 0x5440, 0x5446, 0x5451,
                       0x5589, 0x5590, 0x5598, 0x6042, 0x6043, 0x6900, 0x6910, 0x5552, 0x5553, 0x5630, 0x5632,
                       0x6038, 0x6039, 0x6461, 0x6481, 0x6491, 0x6620, 0x3150, 0x3161, 0x6500, 0x6510, 0x4D06,
                       0x4D16, 0x4D76, 0x4D86, 0x3500, 0x3540, 0x3560, 0x3570};
    // A failure prints the code in decimal, so 0x3052 shows as 12370.
    for (int code : qcc) EXPECT_EQ(vl::hidSettingsBranchOf(code), vl::HidSettingsBranch::QccMeshKey) << code;
    vl::HidKeyRequests io;
    KUVOBluetoothDeviceData r;
    // The stage returns true even when its reads fail, so false here means that these codes have
    // no settings branch at all.
    for (int code : {0x3170, 0x3217, 0x321D, 0x5622, 0x6400})
        EXPECT_FALSE(vl::readHidFamilySettings(io, code, r)) << code;
}

// The worker's settings stage reaches the branch in a whole run.
TEST_F(SettingsStageTest, WholeRunReadsKey36) {
    const uint16_t codes[] = {0x5630};
    vl::setHidOpenCodes(codes, 1);
    auto h = vl::sim::addOtherHidHeadset(hub, 0x5630, {vl::sim::HidShape::Report1023, 0x3C, 0x5A, 0, true}, {2, 3});
    h->setKeyWords(0x36, {0x0001, 0x0005, 0x0006, 0x0007, 0x0008});
    ASSERT_EQ(recognize(), vl::kRecognitionRecognized);
    // The whole run logs requests of other stages too, so the test asks only that the key 0x36
    // read is among them, not for an exact sequence.
    EXPECT_THAT(keyReads(*h), ::testing::Contains("03:36"));
    EXPECT_EQ(run.record.handsfreeVOX(), 1);
    // Word 4 is the fifth word loaded above, which shows that the reply's words reached the run's
    // own record.
    EXPECT_EQ(run.record.basicSetting82T(4), 8);
    // The run must close what it opened, also after the settings stage has used the link.
    EXPECT_EQ(hub.openHandles(), 0);
}

// ------------------------------------------------------- word-list families

struct WordListCase {
    // One row of the word-list table. It has no VOX, background or fault fields but adds the
    // speaker type, which the stage returns through a separate pointer and not in the record.
    const char* label;
    uint16_t code;
    Firmware firmware;
    std::map<uint8_t, Words> keys;  // slot 0; keys absent here are refused
    Trace requests;
    std::map<int, int> words82;                     // the others keep their marker
    std::optional<int> speakerType = std::nullopt;  // nullopt: left unchanged
    // The default is not "unchecked": it expects every switch to be 0.
    On on = {};
};

std::vector<WordListCase> wordListCases() {
    // The failure words of several codes in this group. Near relatives differ in a word or two, as
    // 0x3140 does with 0x1821 in word 0, so their rows spell the words out.
    const std::map<int, int> failed1C21{{0, 0x1C21}, {1, 0x0583}};
    // clang-format off
    return {
        // Slot 1 (the second unit) is never opened: no request, failure words.
        {"TwoModule4310", 0x4310, {}, {{0x04, {1, 2}}}, {}, words({5, 3, 0xED21, 2, 0, 0, 0, 0, 0, 0})},
        {"TwoModule2030", 0x2030, {}, {}, {}, words({5, 3, 0xED21, 2, 0, 0, 0, 0, 0, 0})},
        {"4210At10", 0x4210, {1, 0}, {}, {}, words({5, 3, 0xEC00})},
        {"4210At11", 0x4210, {1, 1}, {}, {}, words({5, 3, 0xEC00, 3})},
        {"4210At14", 0x4210, {1, 4}, {}, {}, words({5, 3, 0xED80, 3, 0, 0, 0, 0, 0, 0})},
        {"4210At15", 0x4210, {1, 5}, {}, {}, words({5, 3, 0xEDA0, 3, 0, 0, 0, 0, 0, 0})},
        {"4210At16", 0x4210, {1, 6}, {}, {}, words({5, 3, 0xED20, 2, 0, 0, 0, 0, 0, 0})},
        {"4210At23", 0x4210, {2, 3}, {}, {}, words({5, 3, 0xED20, 2, 0, 0, 0, 0, 0, 0})},
        {"3110Words", 0x3330, {}, {{0x04, {0x1111, 0x2222, 0x3333}}}, {"03:04"}, words({0x1111, 0x2222, 0x3333})},
        {"3110Failed", 0x3110, {}, {}, {"03:04"}, failed1C21},
        {"3110Empty", 0x3124, {}, {{0x04, {}}}, {"03:04"}, {}},
        {"3110TwelveWords", 0x3156, {}, {{0x04, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}}, {"03:04"},
         words({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})},
        {"3112Failed", 0x3114, {}, {}, {"03:04"}, words({0x1C21, 0x0583, 0x0066})},
        {"3116Failed", 0x3116, {}, {}, {"03:04"}, words({0x1C21, 0x0583, 0, 0x0020})},
        {"3118Failed", 0x3802, {}, {}, {"03:04"}, words({0x1C21, 0x0583, 0xFFFF, 0x0020})},
        {"3140Failed", 0x3140, {}, {}, {"03:04"}, words({0x1821, 0x0583})},
        {"Speaker3215", 0x3215, {}, {{0x04, {1, 2, 3, 4, 0x000A}}}, {"03:04"}, words({1, 2, 3, 4, 0x000A}), 10},
        {"SpeakerEmptyStillSets", 0x3900, {}, {{0x04, {}}}, {"03:04"}, {}, (kMarker82 + 4) & 0xF},
        {"SpeakerFailedUnchanged", 0x3232, {}, {}, {"03:04"}, failed1C21},
        {"3143TrolkBoth", 0x3143, {}, {{0x09, {0x0003}}}, {"03:04", "03:09"}, words({0x1D21, 0x0183}), std::nullopt,
         {"TROLKFMRadio", "TROLKSmartphoneConnet"}},
        {"3142TrolkLowByte", 0x3142, {}, {{0x04, {7}}, {0x09, {0x0300}}}, {"03:04", "03:09"}, {{0, 7}}},
        {"3142TrolkFailed", 0x3142, {}, {{0x04, {7}}}, {"03:04", "03:09"}, {{0, 7}}},
        {"3142TrolkFm", 0x3142, {}, {{0x04, {7}}, {0x09, {0x0001}}}, {"03:04", "03:09"}, {{0, 7}}, std::nullopt,
         {"TROLKFMRadio"}},
    };
    // clang-format on
}

class WordListTableTest : public SettingsStageTest, public ::testing::WithParamInterface<WordListCase> {};

TEST_P(WordListTableTest, ReadsAndRecordFields) {
    const WordListCase& c = GetParam();
    auto d = openWith(c.code, c.keys);

    KUVOBluetoothDeviceData r;
    r.setDeviceVersionMajor_Minor(c.firmware.major, c.firmware.minor);
    for (int i = 0; i < 10; ++i) r.setBasicSetting82At_with(i, kMarker82 + i);
    // Three switches start at 1 so that rows with an empty list prove the stage clears them, even
    // where no switch word is read.
    r.setAutoOnOff(1);
    r.setTROLKFMRadio(1);
    r.setHandsfreeVOX(1);

    vl::HidKeyRequests io;
    // Starts without a value, so a branch that has no speaker type, or whose read was refused, can
    // be told from one that returned 0.
    std::optional<int> speaker;
    ASSERT_TRUE(vl::readHidFamilySettings(io, c.code, r, &speaker));
    EXPECT_THAT(keyReads(*d), ElementsAreArray(c.requests));
    // A refusal is an answer. It selects the failure words but must not mark the link as lost, or
    // 0x3142 would skip its key 0x09 read after a refused key 0x04.
    EXPECT_FALSE(io.lost());
    for (int i = 0; i < 10; ++i) {
        const auto it = c.words82.find(i);
        EXPECT_EQ(r.basicSetting82T(i), it != c.words82.end() ? it->second : kMarker82 + i) << "82T word " << i;
    }
    EXPECT_EQ(speaker, c.speakerType);
    expectSwitches(r, c.on);
}

INSTANTIATE_TEST_SUITE_P(Branches, WordListTableTest, ::testing::ValuesIn(wordListCases()),
                         [](const auto& info) { return std::string(info.param.label); });

// A silent headset: the key 0x04 read times out once and 0x3142's key 0x09
// read is not sent after it.
TEST_F(SettingsStageTest, SilentHeadsetTakesFailureWordsAndSendsNoMore) {
    // Both keys hold usable data, so the failure words below can come only from the silence.
    auto d = openWith(0x3142, {{0x04, {7}}, {0x09, {0x0003}}});
    d->injectFault(vl::sim::HidFault::NoReply, -1);
    KUVOBluetoothDeviceData r;
    vl::HidKeyRequests io;
    ASSERT_TRUE(vl::readHidFamilySettings(io, 0x3142, r));
    EXPECT_THAT(keyReads(*d), ElementsAreArray(Trace{"03:04"}));
    // This state separates silence from refusal: once a read has timed out the link counts as
    // lost, and the key 0x09 read is dropped so that the user does not wait for a second timeout.
    EXPECT_TRUE(io.lost());
    // The same two words as in the 3143TrolkBoth row, where key 0x04 is refused instead of
    // unanswered.
    EXPECT_EQ(r.basicSetting82T(0), 0x1D21);
    EXPECT_EQ(r.basicSetting82T(1), 0x0183);
    EXPECT_EQ(r.TROLKFMRadio(), 0);
}

// The whole run hands the speaker type to the controller.
TEST_F(SettingsStageTest, WholeRunSetsSpeakerType) {
    const uint16_t codes[] = {0x3215};
    vl::setHidOpenCodes(codes, 1);
    auto h = vl::sim::addOtherHidHeadset(hub, 0x3215, {vl::sim::HidShape::Report1023, 0x1D, 0x5A, 0, false}, {2, 3});
    h->setKeyWords(0x04, {1, 2, 3, 4, 0x0006});
    // Cleared first, so that the 6 found below must come from this run.
    app.state().device74SpeakerType = 0;
    ASSERT_EQ(recognize(), vl::kRecognitionRecognized);
    EXPECT_THAT(keyReads(*h), ::testing::Contains("03:04"));
    EXPECT_EQ(run.record.basicSetting82T(4), 6);
    // Word 4 is 0x0006 and its low four bits are 6, so the record and the controller's state agree
    // here; with higher bits set they would differ.
    EXPECT_EQ(app.state().device74SpeakerType.load(), 6);
}

// ------------------------------------------ command-0x10 families and 0x5424

// A headset that refuses every command 0x10.
class Refuses10 : public vl::sim::HidSimDevice {
public:
    using HidSimDevice::HidSimDevice;
    // Answers command 0x10 with a status instead of staying silent, so the link is not lost and
    // the key reads that follow still go out. The 5412Refuses10 row relies on this: its three
    // refused requests change nothing in the values read afterwards.
    void handleCommand(const vl::sim::HidSimRequest& request, vl::sim::HidSimReply& reply) override {
        if (request.command == 0x10)
            reply.status(2);
        else
            HidSimDevice::handleCommand(request, reply);
    }
};

using Pair = std::optional<std::pair<int, int>>;  // nullopt: the marker words kept

// One row for the products that send command 0x10 before their key reads, and for 0x5424 and
// 0x5428, which do not. If both refuse10 and tail were set, refuse10 would win.
struct Command10Case {
    const char* label;
    uint16_t code;
    std::map<uint8_t, Words> keys;  // keys absent here are refused
    Trace requests;
    On on;
    std::map<int, int> words82;
    Pair vox = std::nullopt, smart = std::nullopt;
    bool refuse10 = false;
    bool tail = false;  // the reports carry 0xAB past each reply
};

// A refused key 0x04 ends the reads of most families here. 0x5416 then still writes its VOX and
// smart volume defaults, 0x6012 keeps the VOX markers, and 0x5428 goes on to read the other two
// keys. The high bits of word 0 depend on the product: 0x6000 gives smartNaviSystem and autoOnOff
// on 0x6034, but 0xF000 gives smartNaviSystem alone on 0x6016.
std::vector<Command10Case> command10Cases() {
    On failed60 = kStandardFailed;
    // The list holds char pointers, so the search goes through string_view to compare text;
    // comparing with a plain literal would compare addresses.
    failed60.erase(std::find(failed60.begin(), failed60.end(), std::string_view("fmStationGuide")));
    // Copied after the erase, so this set lacks fmStationGuide as well and adds autoOnOff.
    On failed6028 = failed60;
    failed6028.push_back("autoOnOff");
    // The command 0x10 requests come first, in this order, and are sent whatever the later reads
    // return.
    const Trace ann5410{"10:04", "10:14", "10:03"};
    const Trace ann60{"10:04", "10:14"};
    // Takes the trace by value, so the shared prefix stays as it is: then(ann60, {"03:04"}) gives
    // 10:04, 10:14, 03:04.
    const auto then = [](Trace t, std::initializer_list<const char*> more) {
        t.insert(t.end(), more.begin(), more.end());
        return t;
    };
    // clang-format off
    return {
        {"5416Failed", 0x5416, {}, then(ann5410, {"03:04"}), kStandardFailed, {}, std::pair{3, 0}, std::pair{0, 0}},
        {"5410Read", 0x5410, {{0x04, {0xFFFF}}, {0x14, {5, 6, 7}}, {0x03, {1}}}, then(ann5410, {"03:04", "03:14", "03:03"}),
         kAllMapped, {}, std::pair{5, 6}, std::pair{1, kMarkerVox}},
        {"5420SecondKeysFail", 0x5420, {{0x04, {0x0002}}}, then(ann5410, {"03:04", "03:14", "03:03"}), {"intercomVOX"},
         {}, std::pair{3, 0}, std::pair{0, 0}},
        {"5412Refuses10", 0x5412, {{0x04, {0x0001}}, {0x14, {4}}, {0x03, {2, 3}}},
         then(ann5410, {"03:04", "03:14", "03:03"}), {"handsfreeVOX"}, {}, std::pair{4, kMarkerVox}, std::pair{2, 3},
         true},
        {"5428Failed", 0x5428, {}, {"03:04", "03:14", "03:03"}, kStandardFailed, {{1, 0x0020}}, std::pair{3, 0},
         std::pair{0, 0}},
        {"5424Read", 0x5424, {{0x04, {0x0001, 0x4444}}, {0x14, {8}}, {0x03, {2, 3, 4}}}, {"03:04", "03:14", "03:03"},
         {"handsfreeVOX"}, {{1, 0x4444}}, std::pair{8, kMarkerVox}, std::pair{2, 3}},
        {"6012Failed", 0x6012, {{0x14, {4}}}, then(ann60, {"03:04"}), failed60, {{2, 0x0068}, {3, 0}}},
        {"6010Read", 0x6010, {{0x04, {0x2001, 0, 0x1111, 0x2222}}, {0x14, {4}}}, then(ann60, {"03:04", "03:14"}),
         {"handsfreeVOX", "smartNaviSystem"}, {{2, 0x1111}, {3, 0x2222}}, std::pair{4, kMarkerVox}},
        {"6010VoxFailed", 0x6010, {{0x04, {0x0001}}}, then(ann60, {"03:04", "03:14"}), {"handsfreeVOX"},
         {{2, 0}, {3, 0}}, std::pair{2, 0}},
        {"6030Failed", 0x6030, {}, then(ann60, {"03:04"}), failed6028, {{2, 0x006B}, {3, 0}}},
        {"6034NaviAutoOn", 0x6034, {{0x04, {0x6000}}, {0x14, {}}}, then(ann60, {"03:04", "03:14"}),
         {"smartNaviSystem", "autoOnOff"}, {{2, 0}, {3, 0}}},
        {"6028Velunde", 0x6028, {{0x04, {0x9000, 0, 5, 6}}, {0x14, {}}}, then(ann60, {"03:04", "03:14"}),
         {"audioVelunde"}, {{2, 5}, {3, 6}}},
        {"6016HighNibble", 0x6016, {{0x04, {0xF000}}, {0x14, {}}}, then(ann60, {"03:04", "03:14"}),
         {"smartNaviSystem"}, {{2, 0}, {3, 0}}},
        {"6026Failed", 0x6026, {}, then(ann60, {"03:04"}), failed60, {{2, 0x006B}, {3, 0}}},
        {"6022VoxFailed", 0x6022, {{0x04, {0x0001}}}, {"10:04", "10:12", "03:04", "03:12"}, {"handsfreeVOX"}, {},
         std::pair{2, 0}},
        {"6020Vox", 0x6020, {{0x04, {0x0001}}, {0x12, {7, 8, 9}}}, {"10:04", "10:12", "03:04", "03:12"},
         {"handsfreeVOX"}, {}, std::pair{7, 8}},
        {"6024Failed", 0x6024, {{0x12, {7, 8}}}, {"10:04", "10:12", "03:04"}, failed60, {}},
        // Past the reply's count the report is not the headset's words; a reply
        // without word 0 gives the switches of a failed read.
        {"5410NoWordTail", 0x5410, {{0x04, {}}, {0x14, {5, 6}}, {0x03, {1}}},
         then(ann5410, {"03:04", "03:14", "03:03"}), kStandardFailed, {}, std::pair{5, 6}, std::pair{1, kMarkerVox},
         false, true},
        {"5424ShortTail", 0x5424, {{0x04, {0x0001}}, {0x14, {8}}, {0x03, {2, 3}}}, {"03:04", "03:14", "03:03"},
         {"handsfreeVOX"}, {{1, 0}}, std::pair{8, kMarkerVox}, std::pair{2, 3}, false, true},
        {"6010ShortTail", 0x6010, {{0x04, {0x2001}}, {0x14, {4}}}, then(ann60, {"03:04", "03:14"}),
         {"handsfreeVOX", "smartNaviSystem"}, {{2, 0}, {3, 0}}, std::pair{4, kMarkerVox}, std::nullopt, false, true},
        {"6028NoWordTail", 0x6028, {{0x04, {}}, {0x14, {}}}, then(ann60, {"03:04", "03:14"}), failed6028,
         {{2, 0}, {3, 0}}, std::nullopt, std::nullopt, false, true},
    };
    // clang-format on
}

class Command10TableTest : public SettingsStageTest, public ::testing::WithParamInterface<Command10Case> {};

TEST_P(Command10TableTest, ReadsAndRecordFields) {
    const Command10Case& c = GetParam();
    auto d = c.refuse10 ? openWith<Refuses10>(c.code, c.keys)
             : c.tail   ? openWith<vl::sim::TailFilledHeadset>(c.code, c.keys)
                        : openWith(c.code, c.keys);
    KUVOBluetoothDeviceData r;
    for (int i = 0; i < 10; ++i) r.setBasicSetting82At_with(i, kMarker82 + i);
    for (int i = 0; i < 2; ++i) {
        r.setBasicSetting46VVOXSensitivity_with(i, kMarkerVox);
        // Both word pairs start at 9, so a one-word reply shows as a half-written pair: key 0x03
        // with {1} on 0x5410 leaves 1 and 9.
        r.setBasicSettingVK1SmartVolumeControl_with(i, kMarkerVox);
    }
    r.setAutoStartRecording(1);
    vl::HidKeyRequests io;
    ASSERT_TRUE(vl::readHidFamilySettings(io, c.code, r));
    EXPECT_THAT(keyReads(*d), ElementsAreArray(c.requests));
    // Holds for the headset that refuses command 0x10 too: refusals alone never count as a lost
    // link.
    EXPECT_FALSE(io.lost());
    expectSwitches(r, c.on);
    for (int i = 0; i < 10; ++i) {
        const auto it = c.words82.find(i);
        EXPECT_EQ(r.basicSetting82T(i), it != c.words82.end() ? it->second : kMarker82 + i) << "82T word " << i;
    }
    const auto vox = c.vox.value_or(std::pair{kMarkerVox, kMarkerVox});
    // As with the VOX pair, a row without smart volume words demands that both markers survive.
    const auto smart = c.smart.value_or(std::pair{kMarkerVox, kMarkerVox});
    EXPECT_EQ(r.basicSetting46VVOXSensitivityAt(0), vox.first);
    EXPECT_EQ(r.basicSetting46VVOXSensitivityAt(1), vox.second);
    EXPECT_EQ(r.basicSettingVK1SmartVolumeControlAt(0), smart.first);
    EXPECT_EQ(r.basicSettingVK1SmartVolumeControlAt(1), smart.second);
}

INSTANTIATE_TEST_SUITE_P(Branches, Command10TableTest, ::testing::ValuesIn(command10Cases()),
                         [](const auto& info) { return std::string(info.param.label); });

// ------------------------------------------------------ FM radio block of the other families

// The FM block is taken only from a reply that holds the block of its form
// (15 words, or 11 for the six-preset products); a shorter reply counts as a
// failed read, whatever the report carries past it.
TEST_F(SettingsStageTest, FmBlockOnlyFromAReplyHoldingTheWholeBlock) {
    // Word 0 is the magic code, 1 the current frequency, 2 the current preset, 3 to 12 the ten
    // presets, 13 RDS and 14 the region.
    const Words block15{0x66E9, 9510, 1, 8750, 8800, 8900, 9000, 9100, 9200, 9300, 9400, 9500, 9600, 1, 2};
    // With six presets in words 3 to 8, RDS and region move up to words 9 and 10. The magic code
    // here equals the one a failed read writes, so for this form the frequency and presets, not
    // the magic code, show whether the block was taken.
    const Words block11{0x56E9, 9510, 1, 8750, 8800, 8900, 9000, 9100, 9200, 1, 2};
    // Cuts a block to its first n words to make a short reply; n must not exceed the block's
    // length.
    const auto first = [](const Words& w, std::size_t n) { return Words(w.begin(), w.begin() + long(n)); };
    const struct {
        const char* label;
        uint16_t code;
        uint8_t key;
        Words words;
        bool taken;
        bool sixPresets;
    } cases[] = {
        {"QCC key 0x44 whole", 0x3052, 0x44, block15, true, false},
        {"QCC key 0x44 short", 0x3052, 0x44, first(block15, 3), false, false},
        {"command 0x10 whole", 0x5412, 0x15, block15, true, false},
        {"command 0x10 one word short", 0x5412, 0x15, first(block15, 14), false, false},
        {"six presets whole", 0x6014, 0x15, block11, true, true},
        {"six presets one word short", 0x6014, 0x15, first(block11, 10), false, true},
        {"background volume whole", 0x6481, 0x15, block15, true, false},
        {"background volume short", 0x6481, 0x15, first(block15, 5), false, false},
        {"no words", 0x3052, 0x44, {}, false, false},
    };
    for (const auto& c : cases) {
        // The rows share one test, so the label is what tells which of them failed.
        SCOPED_TRACE(c.label);
        // The filled tail matters for the short rows: a branch that read on past the count would
        // find 0xABAB there, not zeros that could pass for a cleared block.
        auto d = openWith<vl::sim::TailFilledHeadset>(c.code, {{c.key, c.words}});
        KUVOBluetoothDeviceData r;
        // Neither value is an expected result, so the failure rows prove that the stage writes
        // 0x56E9 and 0 itself and does not just leave the old block standing.
        r.setFmRadioMagicCode(0x1234);
        r.setFmRadioCurrentFrequency(1);
        vl::HidKeyRequests io;
        ASSERT_TRUE(vl::readHidFamilyFmBlock(io, c.code, r));
        EXPECT_EQ(r.fmRadioMagicCode(), c.taken ? c.words[0] : 0x56E9);
        EXPECT_EQ(r.fmRadioCurrentFrequency(), c.taken ? 9510 : 0);
        EXPECT_EQ(r.fmRadioCurrentPreset(), c.taken ? 1 : 0);
        EXPECT_EQ(r.fmRadioPresetsAt(0), c.taken ? 8750 : 0);
        // Preset 5 is word 8 in both layouts, hence one expected value, 9200, for the two forms.
        EXPECT_EQ(r.fmRadioPresetsAt(5), c.taken ? 9200 : 0);
        // Preset 9 exists only in the 15-word form, as word 12; after a six-preset block it must
        // read 0.
        EXPECT_EQ(r.fmRadioPresetsAt(9), c.taken && !c.sixPresets ? 9600 : 0);
        EXPECT_EQ(r.fmRadioRDS(), c.taken ? 1 : 0);
        EXPECT_EQ(r.fmRadioRegion(), c.taken ? 2 : 0);
        // The headset is closed and then taken off the hub, so that the next row opens its own
        // headset and not this one.
        bt_hid_close();
        hub.remove(*d);
    }
}

// ------------------------------------------------------ 62-byte families

struct SixtyTwoCase {
    // One row for the 62-byte reports. The payloads are raw bytes, and a read that fails here is
    // one that gets no answer, not a refused one.
    const char* label;
    uint16_t code;
    Firmware firmware;
    std::vector<uint8_t> key3, key9;  // payloads; empty: the read is never answered
    Trace requests;
    std::map<int, int> words82;
    On on = {};
};

std::vector<SixtyTwoCase> sixtyTwoCases() {
    // Words arrive low byte first: 0x34, 0x12 is 0x1234, then 0x5678 and 0x0001.
    const std::vector<uint8_t> words{0x34, 0x12, 0x78, 0x56, 0x01, 0x00};
    const std::map<int, int> read{{0, 0x1234}, {1, 0x5678}, {2, 0x0001}};
    // Silence writes words 0 and 1 only, so word 2 must still hold its marker 0x7702.
    const std::map<int, int> failed{{0, 3}, {1, 0x2200}};
    // clang-format off
    return {
        {"6A02Words", 0x6A02, {}, words, {}, {"03:03"}, read},
        {"6A02Silent", 0x6A1D, {}, {}, {}, {"03:03"}, failed},
        {"6810Words", 0x6810, {}, words, {}, {"03:03"}, read},
        {"6810Silent", 0x6810, {}, {}, {}, {"03:03"}, failed},
        {"6856Words", 0x6856, {}, words, {}, {"03:03"}, read},
        {"6A85At084", 0x6A85, {0, 8, 4}, words, {0x03}, {"03:03"}, read},
        {"6A85At085", 0x6A85, {0, 8, 5}, words, {0x02}, {"03:03", "03:09"}, read, {"TROLKSmartphoneConnet"}},
        {"6A85Both", 0x6A85, {1, 0, 0}, words, {0x03, 0x00}, {"03:03", "03:09"}, read,
         {"TROLKFMRadio", "TROLKSmartphoneConnet"}},
        {"6A85WordsSilentStillTrolk", 0x6A85, {0, 8, 5}, {}, {0x01}, {"03:03", "03:09"}, failed, {"TROLKFMRadio"}},
        {"6A85TrolkSilent", 0x6A85, {0, 9, 0}, words, {}, {"03:03", "03:09"}, read},
    };
    // clang-format on
}

// A 62-byte headset whose reads of listed keys are answered and of the
// others never (the host's wait runs out).
class Headset62 : public vl::sim::HidSimDevice {
public:
    explicit Headset62(uint16_t code) : HidSimDevice(code, vl::sim::HidShape::Report62) {}
    // Keys whose reads get a reply. A key left out here stays silent even if the device holds data
    // for it.
    std::vector<uint8_t> answered;
    void handleCommand(const vl::sim::HidSimRequest& request, vl::sim::HidSimReply& reply) override {
        // In a 62-byte request the key is byte 3. For a key not listed the method returns without
        // touching the reply; other commands and requests too short to hold a key go on to the
        // base class.
        if (request.command == 0x03 && request.bytes.size() > 3 &&
            std::find(answered.begin(), answered.end(), request.bytes[3]) == answered.end())
            return;
        HidSimDevice::handleCommand(request, reply);
    }
};

class SixtyTwoTableTest : public SettingsStageTest, public ::testing::WithParamInterface<SixtyTwoCase> {};

TEST_P(SixtyTwoTableTest, ReadsAndRecordFields) {
    const SixtyTwoCase& c = GetParam();
    const uint16_t codes[] = {c.code};
    vl::setHidOpenCodes(codes, 1);
    // Built here and not through openWith, which loads words and returns the base type; this test
    // needs raw payload bytes and the answered list.
    auto d = hub.emplace<Headset62>(c.code);
    // An empty payload leaves the key both unset and unlisted, which turns the row's read into a
    // silent one.
    if (!c.key3.empty()) {
        d->setKeyBytes62(0x03, c.key3);
        d->answered.push_back(0x03);
    }
    if (!c.key9.empty()) {
        d->setKeyBytes62(0x09, c.key9);
        d->answered.push_back(0x09);
    }
    holdLink();
    int found = 0;
    char text[kBtHidTextSize];
    ASSERT_EQ(bt_hid_open(&found, text, sizeof text), 0);
    d->clearRequests();

    KUVOBluetoothDeviceData r;
    r.setDeviceVersionMajor_Minor(c.firmware.major, c.firmware.minor);
    r.setDeviceSecondaryVersion(c.firmware.secondary);
    for (int i = 0; i < 10; ++i) r.setBasicSetting82At_with(i, kMarker82 + i);
    r.setTROLKFMRadio(1);
    r.setHandsfreeVOX(1);
    // Taken after the open, so that the time spent there does not count against the reads.
    const uint64_t start = clock->nowMs();
    vl::HidKeyRequests io;
    ASSERT_TRUE(vl::readHidFamilySettings(io, c.code, r));
    // Every unanswered read is bounded (on virtual time): the table set's by
    // the link's poll count, the others by their 500 ms.
    const uint64_t perRead = vl::isHid62TableSetCode(c.code) ? 10'100 : 600;
    // The allowance grows with the number of expected reads, answered or not: two reads may take
    // 1,200 ms, or 20,200 ms for a code in the table set.
    EXPECT_LE(clock->nowMs() - start, perRead * c.requests.size());
    Trace reads;
    for (const auto& q : d->writes()) {
        char item[16];
        // Takes byte 3, where keyReads takes byte 2, because the 62-byte request has its key one
        // place later.
        std::snprintf(item, sizeof item, "%02X:%02X", q.command, q.bytes.size() > 3 ? q.bytes[3] : 0);
        reads.emplace_back(item);
    }
    EXPECT_THAT(reads, ElementsAreArray(c.requests));
    for (int i = 0; i < 10; ++i) {
        const auto it = c.words82.find(i);
        EXPECT_EQ(r.basicSetting82T(i), it != c.words82.end() ? it->second : kMarker82 + i) << "82T word " << i;
    }
    // Rows without a switch list also confirm that the two switches preset to 1 above have been
    // cleared, even when the reads went unanswered.
    expectSwitches(r, c.on);
}

INSTANTIATE_TEST_SUITE_P(Branches, SixtyTwoTableTest, ::testing::ValuesIn(sixtyTwoCases()),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
