// Write-back of a settings backup into the other HID families: per family,
// the requests in order, what the headset's key store holds afterwards and
// the byte layout of what was sent.
#include <gmock/gmock.h>

#include <map>

#include "link/hid_catalogue.h"
#include "link/link_log.h"
#include "recognition/recognition_fixture.h"
#include "recognition/recognition_hid_writeback_families.h"
#include "sim/hid_families_other.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Words = std::vector<uint16_t>;
using Trace = std::vector<std::string>;

// Builds the backup that the table rows compare against. The values differ from field to field, so
// a word sent under the wrong key or at the wrong place shows up in the comparison. The firmware
// version is the one input that varies, because some families choose their word count or their
// keys by it.
std::shared_ptr<KUVOBluetoothDeviceData> backupOf(int major, int minor) {
    auto b = std::make_shared<KUVOBluetoothDeviceData>();
    b->setDeviceVersionMajor_Minor(major, minor);
    b->setIntercomVOX(1);
    b->setEdr(1);
    b->setSidetone(1);
    // Word i holds 0x2000 + i, so its value gives away its index; words 2 and 4 are overwritten
    // just below. wordList() builds the same sequence independently, so a change here has to be
    // made there too.
    for (int i = 0; i < 10; ++i) b->setBasicSetting82At_with(i, 0x2000 + i);
    // Word 2 and camera word 2 hold codes every family's fields take (an
    // Airoha language, an ESS sensitivity, a microphone gain), so that no
    // field is kept and nothing is read before a write.
    b->setBasicSetting82At_with(2, 0x0007);
    b->setBasicSetting82At_with(4, 0x0123);
    // Gives the camera words 0x70, 0x71, 0x62, 0x73. The 0x5510 rows expect the first two under
    // key 0x07 and, for a 2.0 backup, the last two under key 0x1C.
    for (int i = 0; i < 4; ++i) b->setBasicSetting46QCamera_with(i, i == 2 ? 0x62 : 0x70 + i);
    // This 3 is what the rows expect under key 0x03 and what the "Set PDate[0] = 3" debug line
    // prints; the 7 below is expected under key 0x14, or 0x12 for 0x6022.
    b->setBasicSettingVK1SmartVolumeControl_with(0, 3);
    b->setBasicSetting46VVOXSensitivity_with(0, 7);
    b->setFmRadioMagicCode(0x1234);  // never sent: the block carries its family's tag
    b->setFmRadioCurrentFrequency(10150);
    b->setFmRadioCurrentPreset(4);
    // Presets run 8800, 8900 and so on up to 9700. fmBlock() recomputes them with the same
    // formula, along with the frequency, preset number, RDS flag and region set here.
    for (int i = 0; i < 10; ++i) b->setFmRadioPresetsAt_with(i, 8800 + 100 * i);
    b->setFmRadioRDS(1);
    b->setFmRadioRegion(3);
    // The three dial entries cover an ordinary number, an empty one and one of 25 digits, which is
    // longer than the 20 digits the test expects to arrive.
    b->setSpeedDialAt_with(0, std::string("555123"));
    b->setSpeedDialAt_with(1, std::string());
    b->setSpeedDialAt_with(2, std::string(25, '9'));
    return b;
}

// The first n settings words of backupOf(), as a headset should hold them: wordList(4) is 0x2000,
// 0x2001, 0x0007, 0x2003, and wordList(5) adds 0x0123.
Words wordList(size_t n) {
    Words w;
    for (size_t i = 0; i < n; ++i) w.push_back(i == 4 ? 0x0123 : i == 2 ? 0x0007 : static_cast<uint16_t>(0x2000 + i));
    return w;
}
// The expected radio block: tag, frequency, current preset, the preset list, then RDS and region.
// Ten presets make 15 words. With six the list stops at 9300 and the block has 11 words, RDS and
// region following directly without padding.
Words fmBlock(uint16_t tag, int presets = 10) {
    Words block{tag, 10150, 4};
    for (int i = 0; i < presets; ++i) block.push_back(static_cast<uint16_t>(8800 + 100 * i));
    block.push_back(1);
    block.push_back(3);
    return block;
}

// Stand-ins in the tables for the backup's packed switch words.
constexpr uint16_t kSW1 = 0xF001, kSW2 = 0xF002;

// Which radio block a row expects. The tag values and SixPresets are looked up under key 0x15 and
// Qcc under key 0x44, while None and Tag66E9Slot1 require both keys to be absent.
enum class Fm { None, Tag66E9, Tag56E9, SixPresets, Qcc, Tag66E9Slot1 };
// How a row expects the three dial numbers. Plain and AtLeastOne use keys 0x5A to 0x5C and differ
// in what an empty number leaves behind: no words, or a single zero word. Qcc uses keys 0x37 to
// 0x39 and leaves no words for an empty number.
enum class Dials { None, Plain, AtLeastOne, Qcc };

// One row of the tables. The major and minor fields describe the firmware the backup was taken
// from, while current describes the headset being written to; the two are kept apart because some
// branches decide by one and some by the other.
struct FamilyCase {
    uint16_t code;
    int major, minor;               // the backup's firmware
    Trace requests;                 // "cc:kk", in order
    std::map<uint8_t, Words> keys;  // settings keys and the words they hold afterwards
    Fm fm;
    Dials dials;
    // Rows that leave this out run against a headset reporting 2.3, the same default as in
    // writeBack().
    vl::sim::HidFirmware current{2, 3};  // what the headset reported in this run
};

class FamilyWriteBackTest : public RecognitionTest {
protected:
    void TearDown() override {
        RecognitionTest::TearDown();
        // The open codes are set outside the fixture object, so without this reset the code list
        // of one test would still be in force in the next.
        vl::resetHidOpenCodes();
    }
    // Limits opening to the given code, plugs in a simulated headset of that code and opens it.
    // The checks are EXPECTs because an ASSERT cannot be used in a function that returns a value,
    // so a failed open is reported and the test goes on.
    std::shared_ptr<vl::sim::HidSimDevice> open(uint16_t code,
                                                vl::sim::HidShape shape = vl::sim::HidShape::Report1023) {
        holdLink();
        const uint16_t codes[] = {code};
        vl::setHidOpenCodes(codes, 1);
        auto d = hub.emplace<vl::sim::HidSimDevice>(code, shape);
        int found = 0;
        char text[kBtHidTextSize];
        EXPECT_EQ(bt_hid_open(&found, text, sizeof text), 0);
        EXPECT_EQ(found, code);
        return d;
    }
    // Runs one write-back with a record that carries just the headset's current firmware, separate
    // from the backup. The result tells whether the code belongs to a family that writes
    // something; it stays true when writes are refused, as the tests with failing writes rely on.
    bool writeBack(int code, const KUVOBluetoothDeviceData& backup, vl::sim::HidFirmware current = {2, 3}) {
        holdLink();
        KUVOBluetoothDeviceData record;
        record.setDeviceVersionMajor_Minor(current.major, current.minor);
        record.setDeviceSecondaryVersionType(current.secondaryType);
        record.setDeviceSecondaryVersion(current.secondary);
        // Starting from a fresh object keeps failures of an earlier call out of this one's notes,
        // which matters in tests that write to several headsets in turn.
        io = vl::HidKeyRequests{};
        return vl::writeBackHidFamily(io, code, backup, record);
    }
    vl::HidKeyRequests io;  // the last write-back's requests, with the writes that failed
};

// Every write request of the 1023/67 shape: report id 1, command 0x04, key,
// count, the words most significant byte first, nothing after them; a
// follow-up 0x11 repeats key, count and words least significant byte first.
void checkLayout(const std::vector<vl::sim::HidSimRequest>& writes) {
    for (size_t i = 0; i < writes.size(); ++i) {
        const auto& b = writes[i].bytes;
        // The size is checked with ASSERT because the code below indexes into the report. A
        // failure leaves checkLayout() alone; the calling test continues.
        ASSERT_EQ(b.size(), kBtHidCommandReportSize);
        EXPECT_EQ(b[0], 1);
        const size_t n = b[3];
        // Words start at byte 4 and take two bytes each, so with a count of 2 they fill bytes 4 to
        // 7 and the rest must be zero from byte 8 on.
        for (size_t k = 4 + 2 * n; k < b.size(); ++k) ASSERT_EQ(b[k], 0) << "request " << i << " byte " << k;
        if (writes[i].command != 0x11) continue;
        // A follow-up is compared with the request just before it, so it cannot be the first one;
        // the ASSERT also keeps the index i - 1 from wrapping around.
        ASSERT_GT(i, 0u);
        const auto& w = writes[i - 1].bytes;
        EXPECT_EQ(writes[i - 1].command, 0x04);
        EXPECT_EQ(b[2], w[2]);
        EXPECT_EQ(b[3], w[3]);
        for (size_t k = 0; k < n; ++k) {
            // The write carries 0x2001 as 20 01 and its follow-up carries 01 20, so the low byte
            // at 4 + 2k is matched with the write's byte 5 + 2k, and the high byte the other way
            // round.
            EXPECT_EQ(b[4 + 2 * k], w[5 + 2 * k]) << "word " << k;
            EXPECT_EQ(b[5 + 2 * k], w[4 + 2 * k]) << "word " << k;
        }
    }
}

// GoogleTest finds this by argument lookup and prints the product code for a failing row instead
// of dumping the struct's bytes.
void PrintTo(const FamilyCase& c, std::ostream* os) { *os << "product " << std::hex << c.code; }

class FamilyWriteBackTableTest : public FamilyWriteBackTest, public ::testing::WithParamInterface<FamilyCase> {};

// Runs one row and looks at it from three sides: the order of the requests, their bytes, and what
// the simulated headset stored. A request can have the right key and still leave wrong words, so
// the trace alone would not be enough.
TEST_P(FamilyWriteBackTableTest, RequestsKeyStoreAndLayout) {
    const FamilyCase& c = GetParam();
    auto d = open(c.code);
    auto backup = backupOf(c.major, c.minor);
    ASSERT_TRUE(writeBack(c.code, *backup, c.current));
    Trace got;
    for (const auto& r : d->writes()) {
        char item[16];
        // Byte 2 is the key in this report shape. Reports too short to have one print 00 instead
        // of being read past their end.
        std::snprintf(item, sizeof item, "%02X:%02X", r.command, r.bytes.size() > 2 ? r.bytes[2] : 0);
        got.emplace_back(item);
    }
    EXPECT_THAT(got, ElementsAreArray(c.requests));
    checkLayout(d->writes());
    for (const auto& [key, words] : c.keys) {
        Words want = words;
        // The packed switch words are computed by the backup itself, so the table holds markers
        // that are replaced here in a copy. A marker value must therefore not occur as a plain
        // word in any row.
        for (auto& w : want) w = w == kSW1 ? backup->getSettings40() : w == kSW2 ? backup->getSettings40Second() : w;
        // The comparison includes the length, so a family that sends one word too many or too few
        // fails even when the shared words agree.
        EXPECT_THAT(d->keyWords(key), ElementsAreArray(want)) << "key " << int(key);
    }
    switch (c.fm) {
    case Fm::None:
    case Fm::Tag66E9Slot1:  // slot 1 is not open: nothing reached the main unit
        EXPECT_FALSE(d->hasKey(0x15));
        EXPECT_FALSE(d->hasKey(0x44));
        break;
    case Fm::Tag66E9: EXPECT_THAT(d->keyWords(0x15), ElementsAreArray(fmBlock(0x66E9))); break;
    case Fm::Tag56E9: EXPECT_THAT(d->keyWords(0x15), ElementsAreArray(fmBlock(0x56E9))); break;
    case Fm::SixPresets: EXPECT_THAT(d->keyWords(0x15), ElementsAreArray(fmBlock(0x56E9, 6))); break;
    case Fm::Qcc: EXPECT_THAT(d->keyWords(0x44), ElementsAreArray(fmBlock(0x66E9))); break;
    }
    if (c.dials != Dials::None) {
        // The three numbers sit under consecutive keys, so first, first + 1 and first + 2 are
        // 0x5A, 0x5B, 0x5C or 0x37, 0x38, 0x39. The empty number still has its request in the
        // trace; what differs is how many words it carries.
        const uint8_t first = c.dials == Dials::Qcc ? 0x37 : 0x5A;
        EXPECT_THAT(d->keyWords(first), ElementsAreArray(vl::sim::speedDialWords("555123")));
        // An empty number: one zero word where the family wants one, else none.
        if (c.dials == Dials::AtLeastOne)
            EXPECT_THAT(d->keyWords(static_cast<uint8_t>(first + 1)), ElementsAre(0));
        else
            EXPECT_TRUE(d->keyWords(static_cast<uint8_t>(first + 1)).empty());
        // The 25 nines of the backup must arrive cut to 20.
        EXPECT_THAT(d->keyWords(static_cast<uint8_t>(first + 2)),
                    ElementsAreArray(vl::sim::speedDialWords(std::string(20, '9'))));
    } else {
        EXPECT_FALSE(d->hasKey(0x5A));
        EXPECT_FALSE(d->hasKey(0x37));
    }
}

const Trace kDials{"04:5A", "04:5B", "04:5C"};
const Trace kQccDials{"04:37", "04:38", "04:39"};
// Takes the head by value and appends to that copy, so the shared dial lists stay unchanged and a
// row lists just the requests that come before the dials.
Trace cat(Trace head, const Trace& tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// Test names must be unique within a suite and consist of letters, digits and underscores. Both
// firmware versions go in because codes such as 0x3560 appear more than once, giving for example
// p3560_backup_v9_9_headset_v1_4_0_2.
std::string caseName(const ::testing::TestParamInfo<FamilyCase>& info) {
    char name[48];
    std::snprintf(name, sizeof name, "p%04X_backup_v%d_%d_headset_v%d_%d_%d_%d", info.param.code, info.param.major,
                  info.param.minor, info.param.current.major, info.param.current.minor,
                  info.param.current.secondaryType, info.param.current.secondary);
    return name;
}

// Families that send the backup's words as they stand. The length can depend on the backup's
// firmware: for 0x3110 it is 2 words at 2.0, 4 at 3.4 and 5 at 3.5. The 0x3540, 0x3560 and 0x3570
// rows spread words 0 to 2 over separate keys instead, one word per key.
INSTANTIATE_TEST_SUITE_P(
    WordLists, FamilyWriteBackTableTest,
    // clang-format off
    ::testing::Values(
        // The second unit's requests fail unsent when only slot 0 is open.
        FamilyCase{0x4310, 1, 0, kDials, {}, Fm::Tag66E9Slot1, Dials::Plain},
        FamilyCase{0x4210, 1, 1, kDials, {}, Fm::Tag66E9Slot1, Dials::Plain},
        FamilyCase{0x3110, 2, 0, cat({"04:04", "04:15"}, kDials), {{0x04, wordList(2)}}, Fm::Tag66E9, Dials::Plain},
        FamilyCase{0x3110, 3, 4, cat({"04:04", "04:15"}, kDials), {{0x04, wordList(4)}}, Fm::Tag66E9, Dials::Plain},
        FamilyCase{0x3110, 3, 5, cat({"04:04", "04:15"}, kDials), {{0x04, wordList(5)}}, Fm::Tag66E9, Dials::Plain},
        FamilyCase{0x3114, 2, 9, cat({"04:04", "04:15"}, kDials), {{0x04, wordList(3)}}, Fm::Tag66E9, Dials::Plain},
        FamilyCase{0x3112, 3, 0, cat({"04:04", "04:15"}, kDials), {{0x04, wordList(4)}}, Fm::Tag66E9, Dials::Plain},
        FamilyCase{0x3116, 1, 0, cat({"04:04", "04:15"}, kDials), {{0x04, wordList(4)}}, Fm::Tag66E9, Dials::Plain},
        FamilyCase{0x3802, 1, 0, cat({"04:04", "04:15"}, kDials), {{0x04, wordList(4)}}, Fm::Tag66E9, Dials::Plain},
        FamilyCase{0x3144, 1, 0, cat({"04:04", "04:15"}, kDials), {{0x04, wordList(4)}}, Fm::Tag66E9, Dials::Plain},
        FamilyCase{0x3124, 1, 1, cat({"04:04", "04:15"}, kDials), {{0x04, wordList(5)}}, Fm::Tag66E9, Dials::Plain},
        FamilyCase{0x3146, 1, 0, cat({"04:04", "04:15"}, kDials), {{0x04, wordList(4)}}, Fm::Tag66E9, Dials::Plain},
        FamilyCase{0x3154, 1, 0, cat({"04:04", "04:15"}, kDials), {{0x04, wordList(5)}}, Fm::Tag66E9, Dials::Plain},
        FamilyCase{0x3213, 1, 0, cat({"04:04", "04:15"}, kDials), {{0x04, wordList(5)}}, Fm::Tag66E9, Dials::Plain},
        FamilyCase{0x3240, 1, 1, cat({"04:04", "04:15"}, kDials), {{0x04, wordList(5)}}, Fm::Tag66E9, Dials::Plain},
        FamilyCase{0x3330, 1, 0, cat({"04:04", "04:15"}, kDials), {{0x04, wordList(4)}}, Fm::Tag66E9, Dials::Plain},
        FamilyCase{0x3142, 1, 0, {"04:04", "04:15"}, {{0x04, wordList(4)}}, Fm::Tag66E9, Dials::None},
        FamilyCase{0x321C, 1, 0, cat({"04:15"}, kDials), {}, Fm::Tag66E9, Dials::Plain},
        FamilyCase{0x3540, 1, 0, {"04:20"}, {{0x20, {0x2000}}}, Fm::None, Dials::None},
        // Keys 0x1F / 0x1E follow the firmware the headset just reported, not the backup's.
        FamilyCase{0x3560, 9, 9, {"04:20", "04:1F"}, {{0x20, {0x2000}}, {0x1F, {0x2001}}}, Fm::None, Dials::None,
                   {1, 4, 0, 2}},
        FamilyCase{0x3560, 1, 0, {"04:20", "04:1F", "04:1E"}, {{0x20, {0x2000}}, {0x1F, {0x2001}}, {0x1E, {0x0007}}},
                   Fm::None, Dials::None, {1, 4, 0, 3}},
        FamilyCase{0x3570, 9, 9, {"04:20"}, {{0x20, {0x2000}}}, Fm::None, Dials::None, {1, 4, 0, 2}},
        FamilyCase{0x3570, 1, 0, {"04:20", "04:1F", "04:1E"}, {{0x20, {0x2000}}, {0x1F, {0x2001}}, {0x1E, {0x0007}}},
                   Fm::None, Dials::None, {1, 5, 0, 0}}),
    // clang-format on
    caseName);

// Families whose first word is the packed switch word. In these rows the second is either the
// second packed word, which goes with AtLeastOne dials, or the backup's plain word 1, 0x2001. The
// two 0x5510 rows differ in the backup's firmware: 2.0 adds the request for key 0x1C, 1.9 does
// not.
INSTANTIATE_TEST_SUITE_P(
    SwitchWords, FamilyWriteBackTableTest,
    // clang-format off
    ::testing::Values(
        FamilyCase{0x3030, 1, 0, cat({"04:04", "04:15"}, kDials), {{0x04, {kSW1, kSW2}}}, Fm::Tag66E9, Dials::AtLeastOne},
        FamilyCase{0x6210, 1, 0, cat({"04:04", "04:15"}, kDials), {{0x04, {kSW1, kSW2}}}, Fm::Tag66E9, Dials::AtLeastOne},
        FamilyCase{0x5526, 1, 0, cat({"04:04", "04:14", "04:15"}, kDials), {{0x04, {kSW1, kSW2}}, {0x14, {7}}},
                   Fm::Tag66E9, Dials::AtLeastOne},
        FamilyCase{0x5510, 1, 9, cat({"04:04", "04:07", "04:15"}, kDials), {{0x04, {kSW1, kSW2}}, {0x07, {0x70, 0x71}}},
                   Fm::Tag66E9, Dials::AtLeastOne},
        FamilyCase{0x5510, 2, 0, cat({"04:04", "04:07", "04:1C", "04:15"}, kDials),
                   {{0x04, {kSW1, kSW2}}, {0x07, {0x70, 0x71}}, {0x1C, {0x62, 0x73}}}, Fm::Tag66E9, Dials::AtLeastOne},
        FamilyCase{0x5538, 1, 0, cat({"04:04", "04:15"}, kDials), {{0x04, {kSW1, 0x2001}}}, Fm::Tag66E9, Dials::Plain},
        FamilyCase{0x5424, 1, 0, cat({"04:04", "04:14", "04:03", "04:15"}, kDials),
                   {{0x04, {kSW1, 0x2001}}, {0x14, {7}}, {0x03, {3}}}, Fm::Tag66E9, Dials::Plain},
        FamilyCase{0x3080, 1, 0, {"04:04", "04:15"}, {{0x04, {kSW1, 0x2001}}}, Fm::Tag66E9, Dials::None},
        FamilyCase{0x3300, 1, 0, cat({"04:04"}, kDials), {{0x04, {kSW1, 0x2001}}}, Fm::None, Dials::Plain},
        FamilyCase{0x6335, 1, 0, {"04:04"}, {{0x04, {kSW1, 0x2001}}}, Fm::None, Dials::None}),
    // clang-format on
    caseName);

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    FollowUps, FamilyWriteBackTableTest,
    ::testing::Values(
        FamilyCase{0x5410, 1, 0, cat({"04:04", "11:04", "04:14", "11:14", "04:03", "11:03"}, kDials),
                   {{0x04, {kSW1, 0}}, {0x14, {7}}, {0x03, {3}}}, Fm::None, Dials::AtLeastOne},
        FamilyCase{0x5412, 1, 0, cat({"04:04", "11:04", "04:14", "11:14", "04:03", "11:03", "04:15", "11:15"}, kDials),
                   {{0x04, {kSW1, 0}}, {0x14, {7}}, {0x03, {3}}}, Fm::Tag56E9, Dials::AtLeastOne},
        FamilyCase{0x5416, 1, 0, cat({"04:04", "11:04", "04:14", "11:14", "04:03", "11:03", "04:15", "11:15"}, kDials),
                   {{0x04, {kSW1, 0}}, {0x14, {7}}, {0x03, {3}}}, Fm::Tag56E9, Dials::AtLeastOne},
        FamilyCase{0x6012, 1, 0, cat({"04:04", "11:04", "04:14", "11:14", "04:15", "11:15"}, kDials),
                   {{0x04, {kSW1, 0, 0x0007, 0}}, {0x14, {7}}}, Fm::SixPresets, Dials::AtLeastOne},
        FamilyCase{0x6022, 1, 0, cat({"04:04", "11:04", "04:12", "11:12"}, kDials),
                   {{0x04, {kSW1, 0, 0, 0}}, {0x12, {7}}}, Fm::None, Dials::AtLeastOne}),
    caseName);

// clang-format on
INSTANTIATE_TEST_SUITE_P(
    Qcc, FamilyWriteBackTableTest,
    ::testing::Values(
        FamilyCase{0x3052, 1, 0, cat({"04:36", "04:44"}, kQccDials), {{0x36, {kSW1, 0x2001}}}, Fm::Qcc, Dials::Qcc},
        FamilyCase{0x5598, 1, 0, cat({"04:36", "04:44"}, kQccDials), {{0x36, {kSW1, 0x2001}}}, Fm::Qcc, Dials::Qcc},
        FamilyCase{0x6510, 1, 0, cat({"04:36", "04:44"}, kQccDials), {{0x36, {0x2000, 0x2001}}}, Fm::Qcc, Dials::Qcc},
        FamilyCase{0x4D76, 1, 0, cat({"04:36"}, kQccDials), {{0x36, {0x2000, 0x2001}}}, Fm::None, Dials::Qcc},
        FamilyCase{
            0x5553, 1, 0, cat({"04:36", "04:44"}, kQccDials), {{0x36, {kSW1, 0x2001, 0x0007}}}, Fm::Qcc, Dials::Qcc},
        FamilyCase{0x5630, 1, 0, {"04:36"}, {{0x36, {kSW1, 0x2001, 0x0007, 0x2003, 0x0123}}}, Fm::None, Dials::None},
        FamilyCase{0x6620, 1, 0, kQccDials, {}, Fm::None, Dials::Qcc}),
    caseName);

// Every code of the long sets reaches its branch: the first request names
// the branch's settings key (1023/67 shape) or is the 62-byte key 0x03 write.
TEST_F(FamilyWriteBackTest, EveryCodeOfTheLongSetsReachesItsBranch) {
    // Appends the codes from first to last, both included, to a copy of the list, which lets the
    // calls below be nested.
    auto range = [](std::vector<int> codes, int first, int last) {
        for (int c = first; c <= last; ++c) codes.push_back(c);
        return codes;
    };
    std::vector<int> qcc{0x3052, 0x3072, 0x3082, 0x3085, 0x321B, 0x3350, 0x3360, 0x3370, 0x3380,
                         0x3400, 0x3410, 0x3420, 0x3430, 0x3451, 0x3701, 0x4023, 0x4025, 0x5451,
                         0x5589, 0x6038, 0x6039, 0x6042, 0x6043, 0x6900, 0x6910};
    // 25 single codes plus ranges of 4, 7 and 9 make the 45 checked next. The size checks here and
    // below catch a mistyped range bound, which would otherwise quietly test fewer codes.
    qcc = range(range(range(qcc, 0x3340, 0x3343), 0x5440, 0x5446), 0x5590, 0x5598);
    ASSERT_EQ(qcc.size(), 45u);
    std::vector<int> set62{0x6835, 0x6A09, 0x6A0A, 0x6A18, 0x6A19, 0x6A1D, 0x6A82, 0x6A83, 0x6A85, 0x6A86};
    set62 = range(range(range(set62, 0x6A01, 0x6A07), 0x6A0C, 0x6A11), 0x6A13, 0x6A15);
    ASSERT_EQ(set62.size(), 26u);
    std::vector<int> table62{0x6808, 0x6828, 0x6829, 0x6831, 0x6834, 0x6856};
    for (auto [a, b] : {std::pair{0x6800, 0x6806},
                        {0x6810, 0x6812},
                        {0x6814, 0x6817},
                        {0x6821, 0x6825},
                        {0x6836, 0x683A},
                        {0x6840, 0x6843},
                        {0x6846, 0x6853}})
        table62 = range(table62, a, b);
    ASSERT_EQ(table62.size(), 48u);
    const std::vector<int> switch3030{0x3030, 0x3032, 0x3040, 0x3050, 0x3060, 0x3550, 0x5320, 0x5330, 0x5522,
                                      0x5524, 0x5530, 0x5532, 0x5536, 0x5550, 0x5560, 0x5562, 0x5576, 0x5610,
                                      0x5611, 0x5612, 0x5620, 0x5621, 0x5710, 0x5910, 0x5920, 0x6210};
    struct Set {
        // Refers to the lists above rather than copying them; they outlive the loop that uses
        // these entries.
        const std::vector<int>& codes;
        vl::sim::HidShape shape;
        size_t requests;
        uint8_t key;
    };
    // Five requests are a settings write, a radio block and three dial numbers. The 62-byte sets
    // send a single request.
    for (const Set& set :
         {Set{qcc, vl::sim::HidShape::Report1023, 5, 0x36}, Set{switch3030, vl::sim::HidShape::Report1023, 5, 0x04},
          Set{set62, vl::sim::HidShape::Report62, 1, 0x03}, Set{table62, vl::sim::HidShape::Report62, 1, 0x03}}) {
        for (int code : set.codes) {
            auto d = open(static_cast<uint16_t>(code), set.shape);
            ASSERT_TRUE(writeBack(code, *backupOf(1, 0))) << std::hex << code;
            const auto writes = d->writes();
            // Has to be an ASSERT, since the next lines read writes[0].
            ASSERT_EQ(writes.size(), set.requests) << std::hex << code;
            EXPECT_EQ(writes[0].command, 0x04) << std::hex << code;
            // The 62-byte report has one more byte ahead of its command, which moves the key from
            // byte 2 to byte 3.
            EXPECT_EQ(writes[0].bytes[set.shape == vl::sim::HidShape::Report62 ? 3 : 2], set.key) << std::hex << code;
            // Closing and unplugging leaves the hub free for the next code, so its open finds the
            // new headset and not this one.
            bt_hid_close();
            hub.unplug(*d);
        }
    }
}

// The debug lines some branches write around their requests.
TEST_F(FamilyWriteBackTest, DebugLines) {
    std::vector<std::string> lines;
    // The sink keeps a reference to the local vector, so it has to be removed before the test
    // returns.
    vl::setLinkLogSink([&lines](const std::string& line) { lines.push_back(line); });
    auto backup = backupOf(1, 0);
    backup->setBasicSetting82At_with(0, 0x1234);
    char qcc[32];
    // The second number is the backup's word 1. The first is printed without padding, so a packed
    // word below 0x1000 gives fewer than four digits.
    std::snprintf(qcc, sizeof qcc, "ASDP %X 2001\n", backup->getSettings40());
    char saveF2[64];
    const uint16_t sw1 = backup->getSettings40();
    // As the words stand in the report after the swap: each one's bytes exchanged.
    std::snprintf(saveF2, sizeof saveF2, "SAVEF2 %4.4X 0120 0700 0320 2301\n",
                  static_cast<unsigned>(((sw1 & 0xFF) << 8) | (sw1 >> 8)));
    const struct {
        uint16_t code;
        vl::sim::HidShape shape;
        std::string line;
    } cases[] = {
        {0x6A05, vl::sim::HidShape::Report62, "Set HEX 58T [1234], 1=[2001], 2=[0007]\n"},
        {0x6800, vl::sim::HidShape::Report62, "Set HEX airoha [1234], 1=[2001], 2=[0007]\n"},
        {0x3052, vl::sim::HidShape::Report1023, qcc},
        {0x5424, vl::sim::HidShape::Report1023, "Set PDate[0] = 3\n"},
        {0x5410, vl::sim::HidShape::Report1023, "Set PDate[0] = 3\n"},
        {0x5630, vl::sim::HidShape::Report1023, saveF2},
    };
    for (const auto& c : cases) {
        auto d = open(c.code, c.shape);
        // Drops what opening the headset logged, so the expected line has to come from the
        // write-back. Other lines may still surround it.
        lines.clear();
        writeBack(c.code, *backup);
        EXPECT_THAT(lines, ::testing::Contains(c.line)) << std::hex << c.code;
        bt_hid_close();
        hub.unplug(*d);
    }
    // The checks in the loop are EXPECTs, so this line is reached even after a mismatch and no
    // later log call writes into the destroyed vector.
    vl::setLinkLogSink({});
}

// Codes of no family (and 0x321D, whose write-back is empty) get nothing, and
// the caller is told so.
TEST_F(FamilyWriteBackTest, CodesOfNoFamilySendNothing) {
    for (uint16_t code : {0x3156, 0x5345, 0x6845, 0x321D}) {
        auto d = open(code);
        EXPECT_FALSE(writeBack(code, *backupOf(2, 0))) << std::hex << code;
        EXPECT_TRUE(d->writes().empty()) << std::hex << code;
        bt_hid_close();
        hub.unplug(*d);
    }
}

// A refused write (status other than 0) is still followed by its follow-up
// and by the rest of the branch.
TEST_F(FamilyWriteBackTest, RefusedWritesKeepTheBranchGoing) {
    // Answers writes and follow-ups with status 3 without passing them to the base class, so
    // nothing is stored. Other commands keep their normal behaviour, which lets the headset be
    // opened as usual.
    struct RefusesWrites : vl::sim::HidSimDevice {
        using HidSimDevice::HidSimDevice;
        void handleCommand(const vl::sim::HidSimRequest& request, vl::sim::HidSimReply& reply) override {
            if (request.command == 0x04 || request.command == 0x11) {
                reply.status(3);
                return;
            }
            HidSimDevice::handleCommand(request, reply);
        }
    };
    const uint16_t codes[] = {0x5412};
    vl::setHidOpenCodes(codes, 1);
    // open() would plug in a plain HidSimDevice, so its steps are repeated here with the refusing
    // type.
    auto d = hub.emplace<RefusesWrites>(0x5412);
    holdLink();
    int found = 0;
    char text[kBtHidTextSize];
    ASSERT_EQ(bt_hid_open(&found, text, sizeof text), 0);
    ASSERT_TRUE(writeBack(0x5412, *backupOf(1, 0)));
    // Four settings and radio writes with a follow-up each make 8, and the three dial numbers
    // without follow-ups bring it to 11. Stopping at the first refusal would leave 1.
    EXPECT_EQ(d->writes().size(), 11u);
    EXPECT_FALSE(d->hasKey(0x04));
    // Every refusal is noted for the status line and the debug log, by key.
    EXPECT_EQ(io.failedWriteCount(), 11);
    EXPECT_THAT(io.failedWrites(), ::testing::IsSupersetOf({std::string("key 0x04"), std::string("key 0x15"),
                                                            std::string("command 0x11 after key 0x04")}));
}

// What was written and answered with status 0 leaves nothing noted; a write
// to the empty second slot of a two-module unit is noted with its slot.
TEST_F(FamilyWriteBackTest, FailedWritesAreNotedByKeyAndSlot) {
    auto d = open(0x5412);
    ASSERT_TRUE(writeBack(0x5412, *backupOf(1, 0)));
    EXPECT_FALSE(io.anyWriteFailed());
    bt_hid_close();
    hub.unplug(*d);

    auto two = open(0x4310);
    ASSERT_TRUE(writeBack(0x4310, *backupOf(1, 0)));
    // The exact list also shows that the three dial numbers, which go to the open slot, were
    // accepted. The write-back still returns true although two of its writes failed.
    EXPECT_THAT(io.failedWrites(), ElementsAre("key 0x04 slot 1", "key 0x15 slot 1"));
    bt_hid_close();
    hub.unplug(*two);

    auto sixtyTwo = open(0x6A05, vl::sim::HidShape::Report62);
    // The headset stays open but does not answer, so this note comes from a missing reply rather
    // than from a refusal or an empty slot.
    sixtyTwo->injectFault(vl::sim::HidFault::NoReply, -1);
    writeBack(0x6A05, *backupOf(1, 0));
    EXPECT_THAT(io.failedWrites(), ElementsAre("62-byte key 0x03"));
}

// The 62-byte families: key 0x03 with words 0-2, least significant byte first.
TEST_F(FamilyWriteBackTest, SixtyTwoByteSettingsWrite) {
    // Takes codes from both 62-byte sets of the test above, three from each, since their branches
    // log differently but must send the same bytes.
    for (uint16_t code : {0x6A05, 0x6835, 0x6A86, 0x6800, 0x6853, 0x6856}) {
        auto d = open(code, vl::sim::HidShape::Report62);
        auto backup = backupOf(1, 0);
        backup->setBasicSetting82At_with(0, 0x1234);
        ASSERT_TRUE(writeBack(code, *backup)) << std::hex << code;
        const auto writes = d->writes();
        ASSERT_EQ(writes.size(), 1u) << std::hex << code;
        const auto& b = writes[0].bytes;
        ASSERT_EQ(b.size(), kBtHidReport62Size);
        // Four header bytes come first, then the words 0x1234, 0x2001 and 0x0007 as 34 12, 01 20,
        // 07 00. The odd value in word 0 makes an exchanged byte order easy to see.
        EXPECT_THAT(std::vector<uint8_t>(b.begin(), b.begin() + 10),
                    ElementsAre(1, 0x3C, 0x04, 0x03, 0x34, 0x12, 0x01, 0x20, 0x07, 0x00));
        for (size_t k = 10; k < b.size(); ++k) ASSERT_EQ(b[k], 0) << "byte " << k;
        const auto stored = d->keyBytes62(0x03);
        // The stored entry may be longer than the three words, so its length is checked before the
        // first six bytes are cut out.
        ASSERT_GE(stored.size(), 6u);
        EXPECT_THAT(std::vector<uint8_t>(stored.begin(), stored.begin() + 6),
                    ElementsAre(0x34, 0x12, 0x01, 0x20, 0x07, 0x00));
        bt_hid_close();
        hub.unplug(*d);
    }
}

// A silent 62-byte headset ends the write after its bounded wait.
TEST_F(FamilyWriteBackTest, SilentSixtyTwoByteHeadsetEndsBounded) {
    // One code from each of the two 62-byte sets, as both branches have to give up on their own.
    for (uint16_t code : {0x6A05, 0x6810}) {
        auto d = open(code, vl::sim::HidShape::Report62);
        d->injectFault(vl::sim::HidFault::NoReply, -1);
        const uint64_t start = clock->nowMs();
        writeBack(code, *backupOf(1, 0));
        const uint64_t waited = clock->nowMs() - start;
        // The lower bound shows that the write really waited for a reply, and the upper one that
        // it stopped waiting. Times come from the fixture's clock, read just before and just after
        // the call.
        EXPECT_GE(waited, 9000u) << std::hex << code;
        EXPECT_LE(waited, 12000u) << std::hex << code;
        bt_hid_close();
        hub.unplug(*d);
    }
}

// The worker's write-back stage reaches the families: the branch's writes
// come right after the versions, and the address read right after them.
TEST_F(FamilyWriteBackTest, WorkerWritesTheBackupBeforeTheAddress) {
    // The worker opens the headset itself here, so the code list is set directly and open() is not
    // used.
    const uint16_t codes[] = {0x3213};
    vl::setHidOpenCodes(codes, 1);
    auto h = vl::sim::addOtherHidHeadset(hub, 0x3213, {}, {2, 3});
    app.state().deviceTarget = 0x3213;
    // Runs the whole recognition in restore mode with the backup handed in, instead of calling the
    // write-back function as the other tests do.
    recognize(vl::kModeFirmwareRestore, backupOf(1, 0));
    const Trace t = trace(*h);
    const auto first = std::find(t.begin(), t.end(), "04:04");
    ASSERT_NE(first, t.end());
    // Six entries from the first settings write on: the five requests the table lists for 0x3213,
    // then the address read, which the trace shows as a bare command without a key. Anything
    // slipped in between would shift the list and fail.
    EXPECT_THAT(Trace(first, first + 6), ElementsAre("04:04", "04:15", "04:5A", "04:5B", "04:5C", "02"));
    EXPECT_THAT(h->keyWords(0x04), ElementsAreArray(wordList(5)));
    EXPECT_EQ(h->keyWords(0x04)[4], 0x0123);
}

}  // namespace
