// What the main settings save sends to each product family, byte for byte,
// and what the simulated headset's key store holds afterwards.
#include <map>
#include <regex>

#include "save_fixture.h"
#include "settings/settings_write_table.h"

namespace {

using vl::sim::HidShape;

// A working copy whose words are all different, so a trace shows which one
// went where.
void fillWorkingCopy(KUVOBluetoothDeviceData& c) {
    // Word i becomes 0x7A00 + i, so {W2} expands to 7a02 and [W2] to 027a. The two bytes of each
    // word differ, which makes a swapped byte order show up as well as a swapped word.
    for (int i = 0; i < 10; ++i) c.setBasicSetting82At_with(i, 0x7A00 + i);
    // expand() does not read this value, the volume control value on the next line or the
    // background volume back from the record. It repeats them as the literals V = 4, SV = 2 and B
    // = 9, so a change here needs the same change there.
    c.setBasicSetting46VVOXSensitivity_with(0, 0x0004);
    c.setBasicSettingVK1SmartVolumeControl_with(0, 0x0002);
    for (int i = 0; i < 4; ++i) c.setBasicSetting46QCamera_with(i, 0x0C10 + i);
    c.setBackgroundVolume(9);
    c.setTROLKFMRadio(1);
    c.setTROLKSmartphoneConnet(1);
    c.setAudioBoost(1);
    c.setSidetone(1);
}

// "{X}" is value X most significant byte first (as the 1023-byte reports
// carry words), "[X]" least significant byte first (commits, 62-byte reports).
std::string expand(const std::string& pattern, const KUVOBluetoothDeviceData& c) {
    // S, SS and T come from the record's own getters, so the patterns check which packed word is
    // sent and where, not how its bits are put together.
    std::map<std::string, uint16_t> v;
    for (int i = 0; i < 10; ++i) v["W" + std::to_string(i)] = static_cast<uint16_t>(c.basicSetting82T(i));
    for (int i = 0; i < 4; ++i) v["CW" + std::to_string(i)] = static_cast<uint16_t>(c.basicSetting46QCameraAt(i));
    v["S"] = c.getSettings40();
    v["SS"] = c.getSettings40Second();
    v["T"] = c.getSettingsTROLK();
    v["V"] = 4;
    v["SV"] = 2;
    v["B"] = 9;
    v["0"] = 0;
    v["X"] = 3;  // FM radio switch 1 + smartphone switch 2
    std::string out;
    // Just one of the two groups matches for each token: group 1 for braces, group 2 for square
    // brackets. The loop reads the byte order from that.
    const std::regex token(R"(\{(\w+)\}|\[(\w+)\])");
    auto it = std::sregex_iterator(pattern.begin(), pattern.end(), token);
    size_t last = 0;
    for (; it != std::sregex_iterator(); ++it) {
        const auto& m = *it;
        // Copies the literal text between the previous token and this one, such as "04:36 ",
        // unchanged.
        out += pattern.substr(last, static_cast<size_t>(m.position()) - last);
        const bool be = m[1].matched;
        // at() throws on a name that is not in the table, so a misspelt token fails the test
        // instead of expanding to a zero word.
        const uint16_t value = v.at(be ? m[1].str() : m[2].str());
        // Four hex digits and the terminating zero take five of the eight bytes.
        char x[8];
        if (be)
            std::snprintf(x, sizeof x, "%02x%02x", value >> 8, value & 0xFF);
        else
            std::snprintf(x, sizeof x, "%02x%02x", value & 0xFF, value >> 8);
        out += x;
        last = static_cast<size_t>(m.position() + m.length());
    }
    // Adds what follows the last token. A pattern without tokens, such as "01", comes back as it
    // was.
    return out + pattern.substr(last);
}

// One product at one firmware version. The last number of the version can matter: 0x3560 sends two
// keys at {1, 4, 0, 2} and a third, 0x1E, at {1, 4, 0, 3}.
struct TraceCase {
    const char* name;
    uint16_t code;
    SaveTest::Quad fw;
    HidShape shape;
    // The complete trace in sending order, checks and queries included, because it is compared as
    // a whole.
    std::vector<std::string> sent;  // patterns for expand()
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TraceCase. Without it a failing case is shown as a dump of the struct's bytes.
void PrintTo(const TraceCase& c, std::ostream* os) { *os << c.name; }

// Version check "01", ready query "12".
const TraceCase kTraceCases[] = {
    {"x3560_1_4_2", 0x3560, {1, 4, 0, 2}, HidShape::Report1023, {"01", "04:20 {W0}", "04:1F {W1}"}},
    {"x3560_1_4_3", 0x3560, {1, 4, 0, 3}, HidShape::Report1023, {"01", "04:20 {W0}", "04:1F {W1}", "04:1E {W2}"}},
    {"x3570_1_4_2", 0x3570, {1, 4, 0, 2}, HidShape::Report1023, {"01", "04:20 {W0}"}},
    {"x3570_1_4_3", 0x3570, {1, 4, 0, 3}, HidShape::Report1023, {"01", "04:20 {W0}", "04:1F {W1}", "04:1E {W2}"}},
    {"x3540", 0x3540, {2, 0}, HidShape::Report1023, {"01", "04:20 {W0}"}},
    // The 62-byte trace stops at the last non-zero byte: value 3 is "03 00".
    {"x6A85_62_exchange", 0x6A85, {1, 0}, HidShape::Report62, {"04:09 03"}},
    {"x6800_62_request", 0x6800, {1, 0}, HidShape::Report62, {"04:03 [W0][W1][W2]"}},
    {"x6A1D_62_request", 0x6A1D, {1, 0}, HidShape::Report62, {"04:03 [W0][W1][W2]"}},
    {"x3150_no_checks", 0x3150, {1, 0}, HidShape::Report1023, {"04:36 {W0}{W1}"}},
    {"x6510_ready", 0x6510, {1, 0}, HidShape::Report1023, {"12", "04:36 {W0}{W1}"}},
    {"x5632", 0x5632, {1, 0}, HidShape::Report1023, {"12", "04:36 {S}{W1}{W2}{W3}{W4}"}},
    {"x5553", 0x5553, {1, 0}, HidShape::Report1023, {"12", "04:36 {S}{W1}{W2}"}},
    {"x6039_commit", 0x6039, {1, 0}, HidShape::Report1023, {"12", "04:36 {S}{SS}", "04:17 {V}", "11:17 [V]"}},
    {"x3400", 0x3400, {1, 0}, HidShape::Report1023, {"12", "04:36 {S}{W1}"}},
    {"x6461_background_volume",
     0x6461,
     {1, 0},
     HidShape::Report1023,
     {"12", "04:36 {S}{W1}", "03:3F {0}{0}{0}{0}{0}{0}{0}{0}", "04:3F {0}{0}{0}{0}{0}{0}{0}{B}"}},
    {"x321D_main", 0x321D, {1, 2}, HidShape::Report1023, {"01", "04:04 {W0}{W1}{W2}{W3}"}},
    {"x3110_3_4", 0x3110, {3, 4}, HidShape::Report1023, {"01", "04:04 {W0}{W1}{W2}{W3}"}},
    {"x3110_3_5", 0x3110, {3, 5}, HidShape::Report1023, {"01", "04:04 {W0}{W1}{W2}{W3}{W4}"}},
    {"x3110_2_0", 0x3110, {2, 0}, HidShape::Report1023, {"01", "04:04 {W0}{W1}"}},
    {"x3124_1_0", 0x3124, {1, 0}, HidShape::Report1023, {"01", "04:04 {W0}{W1}{W2}{W3}"}},
    {"x3170_1_2", 0x3170, {1, 2}, HidShape::Report1023, {"01", "04:04 {W0}{W1}{W2}{W3}{W4}"}},
    {"x3142_trolk", 0x3142, {1, 0}, HidShape::Report1023, {"01", "04:09 {T}", "04:04 {W0}{W1}{W2}{W3}"}},
    {"x6010",
     0x6010,
     {1, 0},
     HidShape::Report1023,
     {"01", "04:04 {S}{0}{W2}{0}", "11:04 [S][0][W2][0]", "04:14 {V}", "11:14 [V]"}},
    {"x6022",
     0x6022,
     {1, 0},
     HidShape::Report1023,
     {"01", "04:04 {S}{0}{0}{0}", "11:04 [S][0][0][0]", "04:12 {V}", "11:12 [V]"}},
    {"x5410",
     0x5410,
     {1, 0},
     HidShape::Report1023,
     {"01", "04:04 {S}{0}", "11:04 [S][0]", "04:14 {V}", "11:14 [V]", "04:03 {SV}", "11:03 [SV]"}},
    {"x5424", 0x5424, {1, 0}, HidShape::Report1023, {"01", "04:04 {S}{W1}", "04:14 {V}", "04:03 {SV}"}},
    {"x6335", 0x6335, {1, 0}, HidShape::Report1023, {"01", "04:04 {S}{W1}"}},
    {"x5510_1_9", 0x5510, {1, 9}, HidShape::Report1023, {"01", "04:04 {S}{SS}", "04:07 {CW0}{CW1}"}},
    {"x5510_2_0",
     0x5510,
     {2, 0},
     HidShape::Report1023,
     {"01", "04:04 {S}{SS}", "04:07 {CW0}{CW1}", "04:1C {CW2}{CW3}"}},
    {"x5623_1_0", 0x5623, {1, 0}, HidShape::Report1023, {"01", "04:04 {S}{SS}"}},
    {"x5623_1_1", 0x5623, {1, 1}, HidShape::Report1023, {"01", "04:04 {S}{SS}", "04:14 {V}"}},
    {"x5624_1_1", 0x5624, {1, 1}, HidShape::Report1023, {"01", "04:04 {S}{SS}", "04:03 {SV}", "04:14 {V}"}},
    {"x6400", 0x6400, {1, 0}, HidShape::Report1023, {"01", "04:04 {S}{SS}", "04:14 {V}"}},
};

// SaveTest is already a fixture that the TEST_F cases use, so only the parameter interface is
// added. TestWithParam would bring in a second testing::Test base.
class SettingsWriteTrace : public SaveTest, public ::testing::WithParamInterface<TraceCase> {};

// Runs one row from end to end: plug in the headset, fill the working copy, save, then compare the
// reports with the row's patterns and the key store with the write table.
TEST_P(SettingsWriteTrace, SendsTheFamilyBlocksAndTheHeadsetKeepsThem) {
    const TraceCase& c = GetParam();
    auto headset = plugHid(c.code, c.fw, c.shape);
    // Starts the block from eight known zeros, so the check near the end can tell that the save
    // set the last word to 9 and kept the other seven.
    if (c.code == 0x6461) headset->setKeyWords(0x3F, std::vector<uint16_t>(8, 0));
    // Only the working copy is filled. request.data stays as the fixture left it, and both records
    // go into settingsWritesFor() below.
    fillWorkingCopy(request.dataCurrent);

    // Stops here on a failed save, since the trace and store checks below would only repeat that
    // failure.
    ASSERT_EQ(saveMain(), vl::kSettingsSaveOK);

    std::vector<std::string> expected;
    for (const auto& p : c.sent) expected.push_back(expand(p, request.dataCurrent));
    // Compares whole lists, so a missing, extra or reordered report fails as surely as a wrong
    // byte.
    EXPECT_EQ(trace(*headset), expected);
    // Every report is the full size of its shape; nothing after the words.
    for (const auto& r : headset->writes()) {
        EXPECT_EQ(r.bytes.size(), c.shape == HidShape::Report62 ? kBtHidReport62Size : kBtHidCommandReportSize);
        EXPECT_EQ(r.bytes[0], kBtHidReportId);
        // Only the 62-byte shape has the fixed length byte at index 1. In the 1023-byte shape the
        // command number stands there, as the byte-for-byte test below shows.
        if (c.shape == HidShape::Report62) {
            EXPECT_EQ(r.bytes[1], kBtHid62LengthByte);
        }
    }
    // The headset's store holds the last value written of each key.
    const auto& cur = request.dataCurrent;
    // The expected words come from the write table itself, so this loop proves that the store
    // agrees with the table, while the patterns above pin the table to literal values. The family
    // pointer is dereferenced unchecked: each code in kTraceCases must belong to a family.
    for (const auto& w : vl::settingsWritesFor(*vl::saveFamilyOf(c.code), c.code, cur, request.data)) {
        if (c.shape == HidShape::Report62) {
            const auto bytes = headset->keyBytes62(w.key);
            // The store may return more bytes than were asked for, but fewer would make the
            // indexing below run past the end.
            ASSERT_GE(bytes.size(), 2 * w.words.size());
            // Joins two bytes with the low one first: 0x7A01 is stored as 01 7A and read back as
            // 0x01 | 0x7A << 8.
            for (size_t i = 0; i < w.words.size(); ++i)
                EXPECT_EQ(bytes[2 * i] | bytes[2 * i + 1] << 8, w.words[i]) << "key " << int(w.key);
        } else if (c.code != 0x6461 || w.key != 0x3F) {
            // Key 0x3F of 0x6461 is left out here and checked as a full block of eight words
            // below.
            EXPECT_EQ(headset->keyWords(w.key), w.words) << "key " << int(w.key);
        }
    }
    if (c.code == 0x6461) {
        EXPECT_EQ(headset->keyWords(0x3F), (std::vector<uint16_t>{0, 0, 0, 0, 0, 0, 0, 9}));
        // The save must also carry the new volume into the application's own copy of the data, not
        // just into the headset.
        EXPECT_EQ(app.dataCopy().backgroundVolume(), 9);
    }
    EXPECT_EQ(hub.openHandles(), 0) << "the worker closes the link";
}

// The row's name becomes part of the test name, so names must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Families, SettingsWriteTrace, ::testing::ValuesIn(kTraceCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The whole 1023-byte report of a multi-word write, and the commit after it.
TEST_F(SaveTest, KeyWriteAndCommitReportsByteForByte) {
    auto headset = plugHid(0x6010, {1, 0});
    auto& c = request.dataCurrent;
    c.setBasicSetting82At_with(2, 0x1234);
    c.setBasicSetting46VVOXSensitivity_with(0, 3);
    ASSERT_EQ(saveMain(), vl::kSettingsSaveOK);
    const auto writes = headset->writes();
    // The same five reports as in row x6010: version check, write and commit of key 0x04, write
    // and commit of key 0x14. Indexes 1 and 2 are therefore the first write and its commit.
    ASSERT_EQ(writes.size(), 5u);
    const uint16_t s = c.getSettings40();
    std::vector<uint8_t> write(kBtHidCommandReportSize, 0);
    // Report ID, command 0x04, key 0x04, then a 4 followed by four words with the high byte first:
    // the settings word, 0, 0x1234, 0. The rest of the buffer is zero, so the comparison covers
    // the padding up to the report's end too.
    const uint8_t head[] = {1, 0x04, 0x04, 4, uint8_t(s >> 8), uint8_t(s & 0xFF), 0, 0, 0x12, 0x34, 0, 0};
    std::copy(std::begin(head), std::end(head), write.begin());
    EXPECT_EQ(writes[1].bytes, write);
    std::vector<uint8_t> commit(kBtHidCommandReportSize, 0);
    // The same key and words under command 0x11, but with the low byte first: 0x1234 is 12 34 in
    // the write and 34 12 here.
    const uint8_t commitHead[] = {1, 0x11, 0x04, 4, uint8_t(s & 0xFF), uint8_t(s >> 8), 0, 0, 0x34, 0x12, 0, 0};
    std::copy(std::begin(commitHead), std::end(commitHead), commit.begin());
    EXPECT_EQ(writes[2].bytes, commit);
}

// Word counts the simulator cannot show: the two-module products write to
// their second module, which the link does not open.
TEST(SettingsWriteTable, TwoModuleWordCountsByFirmware) {
    struct Row {
        uint16_t code;
        int major, minor;
        size_t words;
    };
    // For 0x4210 the count grows from 3 to 4 to 10 as the minor version goes from 0 to 2, while
    // 0x4310 sends ten words at 1.0 already.
    const Row rows[] = {{0x4210, 1, 0, 3}, {0x4210, 1, 1, 4}, {0x4210, 1, 2, 10}, {0x4310, 1, 0, 10}};
    for (const Row& r : rows) {
        // The version goes into data and the values into cur, the same split as between
        // request.data and request.dataCurrent in a save.
        KUVOBluetoothDeviceData data, cur;
        data.setDeviceVersionMajor(r.major);
        data.setDeviceVersionMinor(r.minor);
        for (int i = 0; i < 10; ++i) cur.setBasicSetting82At_with(i, 0x100 + i);
        const auto* family = vl::saveFamilyOf(r.code);
        ASSERT_NE(family, nullptr);
        EXPECT_EQ(family->slot, 1);
        const auto writes = vl::settingsWritesFor(*family, r.code, cur, data);
        ASSERT_EQ(writes.size(), 1u);
        EXPECT_EQ(writes[0].key, 0x04);
        EXPECT_EQ(writes[0].words.size(), r.words) << std::hex << r.code << " " << r.major << "." << r.minor;
        // The list must start at word 0, so a right count taken from a shifted range still fails.
        EXPECT_EQ(writes[0].words[0], 0x100);
    }
}

TEST(SettingsWriteTable, FirstFamilyWinsAndUnlistedCodesTakeThePersistentStore) {
    EXPECT_STREQ(vl::saveFamilyOf(0x321D)->name, "word list, main version");  // not the chip-01 group
    EXPECT_STREQ(vl::saveFamilyOf(0x3217)->name, "word list, chip 01");
    EXPECT_STREQ(vl::saveFamilyOf(0x6400)->name, "switch words");
    EXPECT_STREQ(vl::saveFamilyOf(0x6A85)->name, "TROLK 62-byte");
    EXPECT_STREQ(vl::saveFamilyOf(0x683A)->name, "62-byte settings");
    // A null family is the sign to use the persistent store: whatTheSaveSends() branches on it in
    // the same way. The list includes both ends of the 16-bit range.
    for (int code : {0x4D10, 0x5210, 0x6A08, 0x6807, 0x3119, 0x0000, 0xFFFF})
        EXPECT_EQ(vl::saveFamilyOf(code), nullptr) << std::hex << code;
}

// ---------------------------------------------------------------- persistent store

struct PsCase {
    const char* name;
    uint16_t code;
    int major, minor;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*edit)(KUVOBluetoothDeviceData&);
    std::vector<vl::sim::CsrHeadset::PsWrite> written;
};
void PrintTo(const PsCase& c, std::ostream* os) { *os << c.name; }

// Each row lists the full set of writes in order. An edit that sends nothing has to be visible as
// an absent entry.
const PsCase kPsCases[] = {
    {"unchanged_writes_nothing", 0x4D10, 4, 3, [](KUVOBluetoothDeviceData&) {}, {}},
    {"edr_switched_on",
     0x5210,
     1,
     0,
     [](KUVOBluetoothDeviceData& c) { c.setEdr(0); },
     {{0x00EF, {0xFEFF, 0xFE8F, 0xFF98, 0x8359}}}},
    {"phone_vox_below_4_0", 0x4D10, 3, 9, [](KUVOBluetoothDeviceData& c) { c.setHandsfreeVOX(1); }, {{0x0299, {1}}}},
    {"intercom_vox_below_4_0", 0x5040, 3, 9, [](KUVOBluetoothDeviceData& c) { c.setIntercomVOX(0); }, {{0x0298, {0}}}},
    {"channel_timeout_45s",
     0x5210,
     1,
     0,
     [](KUVOBluetoothDeviceData& c) { c.setAudioChannelTimeout(45); },
     {{0x02AA, {45000}}}},
    {"transmit_gain_and_timeout",
     0x5210,
     1,
     0,
     [](KUVOBluetoothDeviceData& c) {
         c.setRadioTransmitGain(12);
         // The key holds the timeout multiplied by 1000: 3 becomes 3000, and 45 in the row above
         // becomes 45000. A word ends at 65535, so 65 is the largest whole value that fits.
         c.setAudioChannelTimeout(3);
     },
     {{0x02AC, {12}}, {0x02AA, {3000}}}},
    {"other_product_only_edr",
     0x3010,
     1,
     0,
     [](KUVOBluetoothDeviceData& c) {
         c.setEdr(0);
         // The gain and VOX edits are there to prove that this product sends nothing for them.
         // Only the EDR block is expected.
         c.setRadioTransmitGain(12);
         c.setHandsfreeVOX(1);
     },
     {{0x00EF, {0xFEFF, 0xFE8F, 0xFF98, 0x8359}}}},
    // Intercom VOX (bit 1) stays on; EDR (bit 2) goes off.
    {"edr_and_settings_word_from_4_0",
     0x4D30,
     4,
     3,
     [](KUVOBluetoothDeviceData& c) { c.setEdr(0); },
     {{0x00EF, {0xFEFF, 0xFE8F, 0xFF98, 0x8359}}, {0x028E, {0x0002, 0}}}},
    {"settings_word_product",
     0x6460,
     1,
     0,
     [](KUVOBluetoothDeviceData& c) { c.setSidetone(1); },
     {{0x028E, {0x0106, 0}}}},
};

class PersistentStoreTrace : public SaveTest, public ::testing::WithParamInterface<PsCase> {};

TEST_P(PersistentStoreTrace, WritesOnlyWhatDiffers) {
    const PsCase& c = GetParam();
    vl::sim::CsrHeadsetSpec spec;
    spec.usbCode = c.code;
    // The version decides the key: 0x4D10 at 3.9 writes phone VOX to 0x0299, while at 4.0 the last
    // test expects it in 0x028E.
    spec.major = c.major;
    spec.minor = c.minor;
    auto csr = plugCsr(spec);
    // The edit comes after plugging in and before the save, so it is the only difference that the
    // row introduces.
    c.edit(request.dataCurrent);
    const auto& expected = c.written;

    ASSERT_EQ(saveMain(), vl::kSettingsSaveOK);
    // For the unchanged row the expected list is empty: the save has to report success without a
    // single write.
    EXPECT_EQ(csr->writes(), expected);
    for (const auto& w : expected) EXPECT_EQ(csr->key(w.key), w.words);
    EXPECT_EQ(usbHandlesOpen(), 0) << "the handles are closed";
}

INSTANTIATE_TEST_SUITE_P(Products, PersistentStoreTrace, ::testing::ValuesIn(kPsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The EDR blocks as the headset stores them, byte by byte (little-endian words).
TEST_F(SaveTest, EdrBlockBytes) {
    vl::sim::CsrHeadsetSpec spec;
    // The opposite direction to the table rows, which keep this flag at its default and call
    // setEdr(0). The two middle words of the block differ: 0xF88F and 0x1E18 here, 0xFE8F and
    // 0xFF98 there.
    spec.edrFeaturesClear = false;
    auto csr = plugCsr(spec);
    request.dataCurrent.setEdr(1);
    ASSERT_EQ(saveMain(), vl::kSettingsSaveOK);
    const auto words = csr->key(0x00EF).value();
    std::vector<uint8_t> bytes;
    for (uint16_t w : words) {
        bytes.push_back(uint8_t(w & 0xFF));
        bytes.push_back(uint8_t(w >> 8));
    }
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0xff, 0xfe, 0x8f, 0xf8, 0x18, 0x1e, 0x59, 0x83}));
}

// From firmware 4.0 a VOX change reaches 0x4D10 through its settings word.
TEST_F(SaveTest, PhoneVoxFromFirmware4GoesThroughTheSettingsWord) {
    // usbCode keeps its default, which this test relies on being 0x4D10.
    vl::sim::CsrHeadsetSpec spec;
    spec.major = 4;
    spec.minor = 0;
    auto csr = plugCsr(spec);
    request.dataCurrent.setHandsfreeVOX(1);
    // Makes sure that the edit changes the packed word. If both words were equal, the write
    // expected below would have no cause.
    ASSERT_NE(request.dataCurrent.getSettings40(), request.data.getSettings40());
    ASSERT_EQ(saveMain(), vl::kSettingsSaveOK);
    // Exactly one write, so the older key 0x0299 must not be written alongside the settings word.
    ASSERT_EQ(csr->writes().size(), 1u);
    EXPECT_EQ(csr->writes()[0].key, 0x028E);
    EXPECT_EQ(csr->key(0x028E), (std::vector<uint16_t>{request.dataCurrent.getSettings40(), 0}));
}

}  // namespace
