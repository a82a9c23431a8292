// Whole recognition runs of CSR headsets over plain USB: which keys each
// product family reads and writes, in order, and what the record holds after.
#include <gmock/gmock.h>

#include "core/settings_tab_model.h"
#include "recognition/recognition_csr_rules.h"
#include "usb_recognition_fixture.h"

namespace {

using ::testing::ElementsAreArray;
using Trace = std::vector<std::string>;
using vl::csr::Switches;

// Appends the parts in the order given. That order is part of the expectation, because the result
// is compared element by element with the keys the headset saw.
Trace join(std::initializer_list<Trace> parts) {
    Trace out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// The four reads at the start of each expected trace here. Key 0x0001 holds the address, and
// 0x0108 is the name read that address fix-ups must come before. A two-unit headset gets just
// these four on each unit.
const Trace kIdentity{"R:02A3", "R:0001", "R:0108", "R:02A4"};
// 0x4D10, 0x4D30 and 0x4D40 also look at their older version key.
const Trace kIdentityOldVersionKey{"R:02A3", "R:0001", "R:0108", "R:02A4", "R:0293"};
// One read per speed dial. A family whose trace lacks these three keys must leave the dials in the
// record empty, which is what the speedDials flag of a case states.
const Trace kSpeedDials{"R:2280", "R:2281", "R:2282"};

// Gathers the ten switches of a record into one value, so that a single comparison covers them
// all. A switch added to Switches has to be copied here too, or the comparison will not see what
// the record holds for it.
Switches switchesOf(const KUVOBluetoothDeviceData& r) {
    Switches s;
    s.handsfreeVOX = r.handsfreeVOX();
    s.intercomVOX = r.intercomVOX();
    s.edr = r.edr();
    s.voicePrompt = r.voicePrompt();
    s.plc = r.plc();
    s.bitpoolRate = r.bitpoolRate();
    s.microphoneBoost = r.microphoneBoost();
    s.sidetone = r.sidetone();
    s.hushwellControl = r.hushwellControl();
    s.autoGainControl = r.autoGainControl();
    return s;
}

// The switches in the record's order: hVOX iVOX EDR prompt PLC bitpool mic sidetone hushwell AGC.
Switches sw(std::initializer_list<int> v) {
    // Values are handed out by position and a short list is padded with zeros: sw({0, 1, 1}) sets
    // intercom VOX and EDR and leaves the other eight at 0. The order of the pointers below
    // therefore gives every list in the case table its meaning.
    auto it = v.begin();
    Switches s;
    for (int* f : {&s.handsfreeVOX, &s.intercomVOX, &s.edr, &s.voicePrompt, &s.plc, &s.bitpoolRate, &s.microphoneBoost,
                   &s.sidetone, &s.hushwellControl, &s.autoGainControl})
        *f = it != v.end() ? *it++ : 0;
    return s;
}

// One headset and what a run must make of it. The trace is the complete list of keys touched,
// writes included, and switches a family does not support are expected as 0. Gain and timeout stay
// 0 unless the family reads their keys.
struct TraceCase {
    const char* name;
    uint16_t code;
    int major, minor;
    std::optional<uint16_t> settingsWord;  // key 0x028E; the family default otherwise
    Trace trace;
    Switches switches;
    bool speedDials;  // the headset's dials reach the record
    bool fmBlock;     // the headset's FM block reaches the record
    int gain = 0, timeout = 0;
};

// The headset's settings word 0x0759 has bits 0, 3, 4, 6, 8, 9 and 10 set.
std::vector<TraceCase> traceCases() {
    // clang-format off
    return {
        {"vk4D10v43", 0x4D10, 4, 3, {}, join({kIdentityOldVersionKey, {"R:028E"}, kSpeedDials}),
         sw({1, 0, 0, 1, 1, 0, 1}), true, false},
        {"vk5040v39OldVoxKeys", 0x5040, 3, 9, {}, join({kIdentity, {"R:0298", "R:0299", "R:00EF", "R:029F"}}),
         sw({0, 1, 1}), false, true},
        {"vk5040v42", 0x5040, 4, 2, {}, join({kIdentity, {"R:028E", "R:029F"}}), sw({1, 0, 0, 1, 1, 0, 1}), false,
         true},
        {"vk5040v43", 0x5040, 4, 3, {}, join({kIdentity, {"R:028E", "R:029F"}, kSpeedDials}),
         sw({1, 0, 0, 1, 1, 0, 1}), true, true},
        {"vk5061v52", 0x5061, 5, 2, {}, join({kIdentity, {"R:028E"}, kSpeedDials}), sw({1, 0, 0, 1, 1, 0, 1, 1}),
         true, false},
        {"vk2020v10", 0x2020, 1, 0, {}, join({kIdentity, {"R:028E"}, kSpeedDials}), sw({1, 0, 0, 1, 1, 0, 1, 1}),
         true, false},
        {"vk2020v11Hushwell", 0x2020, 1, 1, {}, join({kIdentity, {"R:028E"}, kSpeedDials}),
         sw({1, 0, 0, 1, 1, 0, 1, 1, 1}), true, false},
        {"vk4040", 0x4040, 1, 0, {}, join({kIdentity, {"R:028E"}}), sw({1, 0, 0, 1, 1, 0, 1, 1, 1}), false, false},
        {"vk4D21SidetoneOnly", 0x4D21, 1, 0, {}, join({kIdentity, {"R:028E"}, kSpeedDials}),
         sw({0, 0, 0, 0, 0, 0, 0, 1}), true, false},
        {"vk4D75", 0x4D75, 1, 0, 0x0003, join({kIdentity, {"R:028E"}, kSpeedDials}), sw({1, 1}), true, false},
        {"vk6000NoIntercomVox", 0x6000, 1, 0, 0x0003, join({kIdentity, {"R:028E"}, kSpeedDials}), sw({1, 0}), true,
         false},
        {"vk6120Word0001", 0x6120, 1, 0, 0x0001, join({kIdentity, {"R:028E"}, kSpeedDials}), sw({}), true, false},
        {"vk6110", 0x6110, 1, 0, {}, join({kIdentity, {"R:028E"}, kSpeedDials}), sw({0, 0, 0, 1, 1, 0, 1, 1, 1}),
         true, false},
        {"vk4112", 0x4112, 1, 0, {}, join({kIdentity, {"R:028E"}, kSpeedDials}), sw({1, 0, 0, 1, 1, 0, 1}), true,
         false},
        {"vk4120AutoGain", 0x4120, 1, 0, {}, join({kIdentity, {"R:028E"}, kSpeedDials}),
         sw({1, 0, 0, 1, 1, 0, 1, 1, 1, 1}), true, false},
        {"vk6440", 0x6440, 1, 0, {}, join({kIdentity, {"R:028E"}, kSpeedDials}), sw({1, 0, 0, 1}), true, false},
        {"vk6430", 0x6430, 1, 0, {}, join({kIdentity, {"R:028E"}, kSpeedDials}), sw({1}), true, false},
        {"vk4D35v20SecondPowerTable", 0x4D35, 2, 0, {},
         join({kIdentity, {"R:028E", "R:0001", "W:0031"}, kSpeedDials}), sw({1, 0, 0, 1, 1, 0, 0, 1}), true, false},
        {"vk4D15v12", 0x4D15, 1, 2, {}, join({kIdentity, {"R:028E", "R:029F"}}), sw({1, 0, 0, 1, 1, 0}), false,
         true},
        {"vk4D85", 0x4D85, 1, 0, {}, join({kIdentity, {"R:028E", "R:029F"}, kSpeedDials}),
         sw({1, 0, 0, 1, 1, 0, 0, 1}), true, true},
        {"vk2010", 0x2010, 1, 0, {}, join({kIdentity, {"R:028E"}}), sw({1, 0, 0, 1, 1, 0}), false, false},
        {"vk4021", 0x4021, 1, 1, {}, join({kIdentity, {"R:028E"}}), sw({1}), false, false},
        {"vk5210GainAndTimeout", 0x5210, 1, 0, {}, join({kIdentity, {"R:02AC", "R:02AA"}}), sw({}), false, false, 15,
         30},
        {"vk3010NothingRead", 0x3010, 1, 0, {}, kIdentity, sw({}), false, false},
    };
    // clang-format on
}

class UsbTrace : public UsbRecognitionTest, public ::testing::WithParamInterface<TraceCase> {};

// Each case plugs in one headset and makes a later run without a backup, so no saved settings are
// written back. A write in the trace, such as W:0031 for 0x4D35 version 2.0, comes from the power
// tables alone.
TEST_P(UsbTrace, KeysSentAndRecordAfter) {
    const TraceCase& c = GetParam();
    vl::sim::CsrHeadsetSpec spec;
    spec.usbCode = c.code;
    spec.major = c.major;
    spec.minor = c.minor;
    // The secondary version is set to 1 and 4, values other than 0, so that the checks on the
    // record below can tell a value that was read from a field left untouched.
    spec.secondaryType = 1;
    spec.secondary = 4;
    // Assigned only when the case names a word. Otherwise the default already in the spec must
    // stay, since an empty optional in the spec means an unreadable key rather than a default.
    if (c.settingsWord) spec.settingsWord = *c.settingsWord;
    auto headset = plug(spec);

    ASSERT_EQ(recognize(), vl::kRecognitionRecognized) << run.strStatusThreadRecognize[0];
    // The match is exact in length and order, so an extra read, a missing one or two swapped keys
    // all fail the case.
    EXPECT_THAT(vl::sim::csrTrace(*headset), ElementsAreArray(c.trace));
    EXPECT_TRUE(run.goFirmwareUpgradeThreadRecognize);
    EXPECT_FALSE(run.doWarnThreadRecognize);
    EXPECT_EQ(run.strStatusThreadRecognize[0], "Device recognized successfully. Ready for FIRMWARE UPDATE");

    const KUVOBluetoothDeviceData& r = run.record;
    ASSERT_TRUE(run.recordComplete);
    EXPECT_EQ(r.deviceRecognized(), c.code);
    EXPECT_EQ(r.managerVersionMajor(), 1);
    EXPECT_EQ(r.managerVersionMinor(), 6);
    EXPECT_EQ(r.deviceName(), "VK-CSR");
    // The twelve hex digits of the address are split in two, with the last six in brackets. Those
    // six also stand alone in lastSixBDAddress.
    EXPECT_EQ(r.bdAddress(), "00025B[123456]");
    EXPECT_EQ(r.lastSixBDAddress(), "123456");
    EXPECT_EQ(r.deviceVersionMajor(), c.major);
    EXPECT_EQ(r.deviceVersionMinor(), c.minor);
    EXPECT_EQ(r.deviceSecondaryVersionType(), 1);
    EXPECT_EQ(r.deviceSecondaryVersion(), 4);
    EXPECT_EQ(switchesOf(r), c.switches);
    // The simulated headset holds the same dials for every family, so an empty string here shows
    // that the family's dials were not read. The third dial is empty in either case.
    EXPECT_EQ(r.speedDialAt(0), c.speedDials ? "0123456789" : "");
    EXPECT_EQ(r.speedDialAt(1), c.speedDials ? "112" : "");
    EXPECT_EQ(r.speedDialAt(2), "");
    // The FM block has 15 words: magic code, frequency, current preset, ten presets, RDS and
    // region. The presets start at word 3, so preset 9 is word 12, and the region is word 14.
    const auto fm = vl::sim::standardFmBlock();
    EXPECT_EQ(r.fmRadioMagicCode(), c.fmBlock ? fm[0] : 0);
    EXPECT_EQ(r.fmRadioCurrentFrequency(), c.fmBlock ? fm[1] : 0);
    EXPECT_EQ(r.fmRadioPresetsAt(9), c.fmBlock ? fm[12] : 0);
    EXPECT_EQ(r.fmRadioRegion(), c.fmBlock ? fm[14] : 0);
    EXPECT_EQ(r.radioTransmitGain(), c.gain);
    EXPECT_EQ(r.audioChannelTimeout(), c.timeout);

    EXPECT_TRUE(run.recognized);
    EXPECT_EQ(run.usbStatus, c.code);
    // The expected tabs are built here with the same product, version and FM flag that the run
    // had. Their contents are not spelled out; the check is that the run filled its model from the
    // values it recognised.
    vl::SettingsTabModel tabs;
    vl::resetTabModel(tabs);
    vl::fillTabModel(tabs, c.code, c.major, c.minor, app.state().fmRadioShowAndHide.load());
    EXPECT_EQ(run.tabModel.tabCount, tabs.tabCount);
    EXPECT_EQ(run.tabModel.tabs[0], tabs.tabs[0]);
    EXPECT_EQ(app.state().deviceTarget.load(), c.code);
    // The link is closed before the result is out.
    EXPECT_EQ(usbHandlesOpen(), 0);
}

// The case name becomes part of the test name, so it has to be unique within the table and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Families, UsbTrace, ::testing::ValuesIn(traceCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Applying the run hands the record and completion fields to the application.
TEST_F(UsbRecognitionTest, AppliedRunReachesTheApplication) {
    // The run leaves its outcome in the run object. The checks below look at the application's own
    // copy of the data and its state, after the run has been applied to them.
    plug({.usbCode = 0x4D85, .major = 1, .minor = 0});
    ASSERT_EQ(recognize(), vl::kRecognitionRecognized);
    vl::applyRecognitionRun(app, run);
    EXPECT_EQ(app.dataCopy().deviceRecognized(), 0x4D85);
    EXPECT_EQ(app.state().usbStatus.load(), 0x4D85);
    EXPECT_TRUE(app.state().recognized.load());
    EXPECT_EQ(app.state().tabModel.get(), run.tabModel);
}

// ---- address and power tables --------------------------------------------

struct PowerCase {
    // A headset address and the keys a run must write because of it, in order. An empty list means
    // that the run writes nothing at all.
    const char* name;
    uint16_t code;
    uint64_t address;
    std::vector<uint16_t> keysWritten;
};

// Shares the fixture with the trace tests but has its own parameter type, so that the address can
// vary while the version stays at 4.3.
class UsbPowerTable : public UsbRecognitionTest, public ::testing::WithParamInterface<PowerCase> {};

// Collects every write of the run, whatever caused it, and then checks where the writes stand
// among the reads. No backup is given, so power table keys are the only ones expected.
TEST_P(UsbPowerTable, WrittenBeforeAnythingElseIsRead) {
    const PowerCase& c = GetParam();
    auto headset = plug({.usbCode = c.code, .major = 4, .minor = 3, .address = c.address});
    ASSERT_EQ(recognize(), vl::kRecognitionRecognized);
    std::vector<uint16_t> written;
    for (const auto& w : headset->writes()) written.push_back(w.key);
    EXPECT_EQ(written, c.keysWritten);
    // Fix-ups come right after the address read, before the name.
    const Trace trace = vl::sim::csrTrace(*headset);
    // Guards the indexing below: two reads, the writes, and at least the name read after them.
    // With seven keys written the trace needs ten entries or more.
    ASSERT_GE(trace.size(), 2 + c.keysWritten.size() + 1);
    EXPECT_EQ(trace[1], "R:0001");
    // Only the tables that start with 0x0017 are tied to this place. The second table of 0x4D35
    // writes just 0x0031, and does so after the settings word has been read, so its position is
    // not checked here.
    if (!c.keysWritten.empty() && c.keysWritten.front() == 0x0017) {
        EXPECT_EQ(trace[2], "W:0017");
        // With three keys written the name read is at index 5, with seven at index 9. Anything
        // slipped in between the last write and the name read would move it.
        EXPECT_EQ(trace[2 + c.keysWritten.size()], "R:0108");
    }
}

// The short table. All three of its keys are also in the longer list below, so the two groups
// differ in how many keys are written as well as in their order numbers.
const std::vector<uint16_t> kGroupA{0x0017, 0x0021, 0x0031};
const std::vector<uint16_t> kGroupBCDE{0x0017, 0x0021, 0x002D, 0x0031, 0x01F6, 0x0209, 0x0242};

// The limit itself is still outside the table: for 0x4D10 an address ending in 2C9BD1 writes
// nothing, while 2C9BD2 writes seven keys. For 0x4D35 both sides write something, the long table
// above its limit and the single key 0x0031 below it.
INSTANTIATE_TEST_SUITE_P(Thresholds, UsbPowerTable,
                         ::testing::Values(PowerCase{"vk4D10AtThreshold", 0x4D10, 0x0002'5B2C'9BD1, {}},
                                           PowerCase{"vk4D10AboveThreshold", 0x4D10, 0x0002'5B2C'9BD2, kGroupBCDE},
                                           PowerCase{"vk4D85Above", 0x4D85, 0x0002'5B2E'0400, kGroupBCDE},
                                           PowerCase{"vk5040AboveOnlyThreeKeys", 0x5040, 0x0002'5B2D'E43F, kGroupA},
                                           PowerCase{"vk5010HasNoTable", 0x5010, 0x0002'5BFF'FFFF, {}},
                                           PowerCase{"vk6120Above", 0x6120, 0x0002'5B35'8E09, kGroupBCDE},
                                           PowerCase{"vk4D35AboveGetsGroupB", 0x4D35, 0x0002'5B2D'D49F, kGroupBCDE},
                                           PowerCase{"vk4D35BelowGetsSecondTable", 0x4D35, 0x0002'5B00'0001, {0x0031}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Uses the lowest address that gets the table for 0x4D10. Index 3 is the fourth key of the long
// list, 0x0031, and its 30 words are sampled at both ends and at word 4.
TEST_F(UsbRecognitionTest, PowerTableWordsAreSentExactly) {
    auto headset = plug({.usbCode = 0x4D10, .major = 4, .minor = 3, .address = 0x0002'5B2C'9BD2});
    ASSERT_EQ(recognize(), vl::kRecognitionRecognized);
    const auto w = headset->writes();
    ASSERT_EQ(w.size(), 7u);
    EXPECT_EQ(w[3].key, 0x0031);
    ASSERT_EQ(w[3].words.size(), 30u);
    EXPECT_EQ(w[3].words.front(), 0x1600);
    EXPECT_EQ(w[3].words[4], 0xFC00);
    EXPECT_EQ(w[3].words.back(), 0x1000);
    // Here the headset's store is read instead of the list of writes, so the value has to have
    // been kept as well as sent.
    EXPECT_EQ(headset->key(0x0242), std::vector<uint16_t>{0x0000});
    EXPECT_EQ(headset->key(0x01F6), std::vector<uint16_t>{0x0027});
}

// The low address keeps 0x4D55 out of the first table. Both tables put 30 words ending in 0x1000
// into key 0x0031, so it is the first word, 0x2A00 here against 0x1600 there, that tells them
// apart.
TEST_F(UsbRecognitionTest, SecondPowerTableWords) {
    auto headset = plug({.usbCode = 0x4D55, .major = 2, .minor = 0, .address = 0x0002'5B00'0001});
    ASSERT_EQ(recognize(), vl::kRecognitionRecognized);
    const auto table = headset->key(0x0031);
    // The key may be absent, in which case there is no table to look into, so the test must stop
    // here before it is dereferenced.
    ASSERT_TRUE(table);
    ASSERT_EQ(table->size(), 30u);
    EXPECT_EQ(table->front(), 0x2A00);
    EXPECT_EQ(table->at(1), 0x0050);
    EXPECT_EQ(table->back(), 0x1000);
}

// ---- identity fallbacks --------------------------------------------------

TEST_F(UsbRecognitionTest, UnreadableProductAndNameKeys) {
    // No product key and no name: taken as 0x4D10 named "TVQ10".
    auto headset = plug({.usbCode = 0x4D10, .productKeyAbsent = true, .name = std::nullopt});
    // Two identity reads fail in this run and it must still succeed, on the fallback values
    // checked below.
    ASSERT_EQ(recognize(), vl::kRecognitionRecognized);
    EXPECT_EQ(run.record.deviceRecognized(), 0x4D10);
    EXPECT_EQ(run.record.deviceName(), "TVQ10");
}

// A failed address read does not end the run. It goes on with an address of all zeros, and the
// power table is then chosen for that address like any other.
TEST_F(UsbRecognitionTest, UnreadableAddressGivesZeros) {
    auto headset = plug({.usbCode = 0x4D35, .major = 2, .minor = 0});
    headset->eraseKey(0x0001);
    ASSERT_EQ(recognize(), vl::kRecognitionRecognized);
    EXPECT_EQ(run.record.bdAddress(), "000000[000000]");
    EXPECT_EQ(run.record.lastSixBDAddress(), "000000");
    // Below every threshold: only the second table of 0x4D35.
    ASSERT_EQ(headset->writes().size(), 1u);
    EXPECT_EQ(headset->writes()[0].key, 0x0031);
}

// The block read has a frequency of 9000 but an unknown magic code. The whole block is replaced,
// not just its first word, so the frequency becomes 0 both in the headset and in the record.
TEST_F(UsbRecognitionTest, FmBlockWithoutMagicIsReplaced) {
    std::array<uint16_t, 15> block{};
    block[0] = 0x1234;
    block[1] = 9000;
    auto headset = plug({.usbCode = 0x4D85, .major = 1, .minor = 0, .fmBlock = block});
    ASSERT_EQ(recognize(), vl::kRecognitionRecognized);
    std::vector<uint16_t> repaired(15, 0);
    repaired[0] = 0x56E9;
    EXPECT_EQ(headset->key(0x029F), repaired);
    EXPECT_EQ(run.record.fmRadioMagicCode(), 0x56E9);
    EXPECT_EQ(run.record.fmRadioCurrentFrequency(), 0);
}

// An absent settings word does not fail the run either. For 0x4D21 sidetone is then recorded as 1
// and the other nine switches as 0.
TEST_F(UsbRecognitionTest, SettingsWordUnreadableGivesFailureValues) {
    auto headset = plug({.usbCode = 0x4D21, .major = 1, .minor = 0, .settingsWord = std::nullopt});
    ASSERT_EQ(recognize(), vl::kRecognitionRecognized);
    EXPECT_EQ(switchesOf(run.record), sw({0, 0, 0, 0, 0, 0, 0, 1}));
}

// A gain of 16 is recorded as 15 and a timeout of 2500 ms as 5. The gain rule is not a plain cap
// at 15, since the write-back tests expect 17 to be read back as 17. The timeout is kept in
// seconds.
TEST_F(UsbRecognitionTest, GainAndTimeoutOutOfRange) {
    plug({.usbCode = 0x5210, .major = 1, .minor = 0, .radioTransmitGain = 16, .audioChannelTimeoutMs = 2500});
    ASSERT_EQ(recognize(), vl::kRecognitionRecognized);
    EXPECT_EQ(run.record.radioTransmitGain(), 15);
    EXPECT_EQ(run.record.audioChannelTimeout(), 5);
}

// ---- the two-unit headset --------------------------------------------------

TEST_F(UsbRecognitionTest, TwoUnitHeadsetJoinsBothAddresses) {
    // The two addresses differ so that their order in the joined string can be checked: the unit
    // plugged in first comes first.
    auto first = plug({.usbCode = 0x5310, .major = 1, .minor = 0, .address = 0x0002'5B11'1111});
    auto second = plug({.usbCode = 0x5310, .major = 1, .minor = 0, .address = 0x0002'5B22'2222});
    // The application starts with a dial that neither unit holds. Without it an empty dial after
    // the run could mean either kept or cleared.
    KUVOBluetoothDeviceData before;
    before.setSpeedDialAt_with(0, std::string("555"));
    app.setData(before);
    ASSERT_EQ(recognize(), vl::kRecognitionRecognized) << run.strStatusThreadRecognize[0];
    EXPECT_THAT(vl::sim::csrTrace(*first), ElementsAreArray(kIdentity));
    EXPECT_THAT(vl::sim::csrTrace(*second), ElementsAreArray(kIdentity));
    EXPECT_EQ(run.record.bdAddress(), "00025B[111111] _ 00025B[222222]");
    EXPECT_EQ(run.record.deviceRecognized(), 0x5310);
    // The first unit's store keeps the manager version and speed dials as they were.
    EXPECT_EQ(run.record.managerVersionMajor(), 0);
    EXPECT_EQ(run.record.speedDialAt(0), "555");
    EXPECT_EQ(run.usbStatus, 0x5310);
}

// The units differ only in their minor version, 0 against 1, and that is enough to fail the run.
// The record then stays incomplete although both units could be read.
TEST_F(UsbRecognitionTest, TwoUnitHeadsetWhoseUnitsDisagreeFails) {
    plug({.usbCode = 0x5310, .major = 1, .minor = 0});
    plug({.usbCode = 0x5310, .major = 1, .minor = 1});
    EXPECT_EQ(recognize(), vl::kRecognitionFailed);
    EXPECT_TRUE(run.doWarnThreadRecognize);
    EXPECT_FALSE(run.goFirmwareUpgradeThreadRecognize);
    EXPECT_FALSE(run.recordComplete);
    EXPECT_EQ(run.strStatusThreadRecognize[0], "Cannot open USB [-5]");
}

}  // namespace

namespace {

// The second unit of a two-unit headset in firmware management mode: the
// first is read and stored, the second hands the run to the update page.
TEST_F(UsbRecognitionTest, TwoUnitHeadsetWithItsSecondUnitInManagementMode) {
    // The second unit's code 0xD310 is 0x5310 with the top bit set. The run still counts as
    // recognised but raises the warning, and the unit in management mode must not be sent a single
    // packet.
    auto first = plug({.usbCode = 0x5310, .major = 1, .minor = 0, .address = 0x0002'5B11'1111});
    auto second = std::make_shared<vl::sim::CsrHeadset>(0xD310);
    vl::sim::CsrHeadset::plug(bus, second);
    ASSERT_EQ(recognize(), vl::kRecognitionRecognized) << run.strStatusThreadRecognize[0];
    EXPECT_TRUE(run.doWarnThreadRecognize);
    EXPECT_TRUE(second->packets().empty());
    // The results come from different units here: the status is the code of the second, while the
    // record holds the product and the single address of the first. The version of the first unit,
    // 1.0, does not reach the record, whose major version stays 0.
    EXPECT_EQ(run.usbStatus, 0xD310);
    EXPECT_EQ(run.record.deviceRecognized(), 0x5310);
    EXPECT_EQ(run.record.deviceVersionMajor(), 0);
    EXPECT_EQ(run.record.bdAddress(), "00025B[111111]");
    // Lines of the second unit, built with the first unit's status.
    EXPECT_EQ(run.strStatusThreadRecognize[0].rfind("Firmware management mode. ", 0), 0u);
}

}  // namespace
