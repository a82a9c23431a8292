// Whole recognition runs of the HID product families beyond the seven the
// general open admits (the open set widened for each test): the mode probe,
// flags by command, name, version and speed-dial branches, and what a
// silent or short-answering headset of each family leaves.
#include <gmock/gmock.h>

#include "recognition/capability_probes.h"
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
using vl::sim::HidShape;
using vl::sim::OtherHidTraits;

// The traces below show what the fields drive: 0x3C is the name key, 0x37 the first of three
// speed-dial keys, then the answer to the mode probe, whether a mesh module exists, and the FM
// block key. In the 0x3052 row they come out as 03:3C, 03:37 to 03:39 and 03:44. Where the last
// field is left out, the FM read shows as 03:15.
const OtherHidTraits kQccEra{HidShape::Report1023, 0x3C, 0x37, 0, false, 0x44};
const OtherHidTraits kQccMesh{HidShape::Report1023, 0x3C, 0x5A, 0, true};
const OtherHidTraits kGeneral{HidShape::Report1023, 0x1D, 0x5A, 0, false};
// The 62-byte shape has its own keys: name 0x02, speed dials 0x05 to 0x07, FM block 0x08. The
// table rows reuse these traits, but their traces contain no 03:08, so their FM fields stay at 0.
const OtherHidTraits k62{HidShape::Report62, 0x02, 0x05, 0, false, 0x08};

// Runs share the base fixture's hub, app, clock and run. Each headset has to be admitted to the
// open set before a run can find it, which plug() takes care of.
class FamiliesTest : public RecognitionTest {
protected:
    // The open set is changed through a free function and outlives the test object. Without the
    // reset, the next test would start with only the last plugged code admitted.
    void TearDown() override {
        RecognitionTest::TearDown();
        vl::resetHidOpenCodes();
    }
    // Replaces the whole open set with this one code, so a second call shuts out the code of the
    // first. The default firmware 2.3 is what the tables expect as major 2, minor 3 wherever the
    // main version is really read.
    std::shared_ptr<vl::sim::HidOtherFamilyHeadset> plug(uint16_t code, const OtherHidTraits& traits,
                                                         vl::sim::HidFirmware firmware = {2, 3}) {
        const uint16_t codes[] = {code};
        vl::setHidOpenCodes(codes, 1);
        return vl::sim::addOtherHidHeadset(hub, code, traits, firmware);
    }
    // Requests as "cc" or "cc:kk": key reads of both shapes (key in byte 2 of
    // a 1023 report, byte 3 of a 62-byte one) and the 62-byte pack request.
    static Trace requests(const vl::sim::HidSimDevice& d) {
        Trace out;
        for (const auto& r : d.writes()) {
            char item[16];
            const bool is62 = d.shape == HidShape::Report62;
            const size_t at = is62 ? 3 : 2;
            // Command 3 has a key in both shapes. Command 1 of a 62-byte headset counts as keyed
            // only when byte 3 is nonzero, so the plain version request prints as "01" and the
            // pack request as "01:01". Command 0x10 is keyed only in the 1023 shape. The size
            // check stops a short write from being indexed past its end; it prints as the bare
            // command.
            const bool keyed = (r.command == 3 || (is62 && r.command == 1 && r.bytes.size() > 3 && r.bytes[3] != 0) ||
                                (!is62 && r.command == 0x10)) &&
                               r.bytes.size() > at;
            if (keyed)
                std::snprintf(item, sizeof item, "%02X:%02X", r.command, r.bytes[at]);
            else
                std::snprintf(item, sizeof item, "%02X", r.command);
            out.emplace_back(item);
        }
        return out;
    }
};

// One row of the trace table: the headset to build, every request its main unit must get, and the
// record and app state expected once the run has ended.
struct FamilyCase {
    const char* label;
    uint16_t code;
    OtherHidTraits traits;
    Trace main;
    std::optional<std::string> name;  // nullopt: the factory name read
    int major, minor, secondaryType;  // the record's main version afterwards
    // When false, the dials must equal those of the app's record from before the run, not empty
    // strings.
    bool speedDials;                  // the factory speed dials read
    int fmFlag;
    uint16_t fmTag;  // 0x66E9 the headset's block, 0x56E9 a failed read, 0 none read
};

// One key for each speed dial, in the order the dials are stored, so the third key fills
// speedDialAt(2).
const Trace kDials5A{"03:5A", "03:5B", "03:5C"};
const Trace kDials37{"03:37", "03:38", "03:39"};
const Trace kDials62{"03:05", "03:06", "03:07"};

// Keeps the order of the parts and of the items inside them, which matters because the traces are
// compared position by position.
Trace join(std::initializer_list<Trace> parts) {
    Trace out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

constexpr uint16_t kRead = 0x66E9, kFailed = 0x56E9, kNone = 0;

// In the probed families command 0x12 comes before all else, and a refused probe must leave it as
// the only request. In the QccMesh row, 0F and 10:00 stand between the version and the FM probe,
// where the module has been visited and the main unit opened again. The Command10 row asks for
// keys 5A to 5C twice, first by command 0x10 and then by command 3.
std::vector<FamilyCase> familyCases() {
    // clang-format off
    return {
        {"ProbeZeroFmCommandKey37", 0x3052, kQccEra, join({{"12", "1A", "03:3C", "01", "02", "03:36", "03:44"}, kDials37}),
         std::nullopt, 2, 3, 0, true, 3, kRead},
        {"ProbeNonzero", 0x4D06, {HidShape::Report1023, 0x3C, 0x37, 1, false},
         join({{"12", "03:3C", "01", "02", "03:36", "03:15"}, kDials37}), std::nullopt, 2, 3, 0, true, 3, kRead},
        {"QccMesh", 0x5630, kQccMesh, join({{"12", "03:3C", "01", "0F", "10:00", "02", "03:36", "03:15"}, kDials5A}),
         std::nullopt, 2, 3, 0, true, 3, kRead},
        {"SixtyTwo", 0x6A02, k62, join({{"03:02", "01", "01:01", "02", "03:03", "03:08"}, kDials62}), std::nullopt, 2, 3, 0, true,
         3, kRead},
        {"SixtyTwoTable", 0x6815, k62, join({{"03:02", "01", "01:01", "02", "03:03"}, kDials62}), std::nullopt, 2, 3, 0, true, 3,
         kNone},
        {"SixtyTwoTableNoSpeedDials", 0x6824, k62, {"03:02", "01", "01:01", "02", "03:03"}, std::nullopt, 2, 3, 0, false, 3,
         kNone},
        // Slot 1 is not open: the second unit's name, version and FM block
        // fail without a request, so the default name, and the main version
        // compares newer than 1.0 and becomes it.
        {"TwoModule", 0x4310, kGeneral, join({{"01", "02"}, kDials5A}), std::string("Stellance"), 1, 0, 0, true, 3,
         kFailed},
        {"FixedName", 0x5345, kGeneral, {"30", "01", "02"}, std::string("Grindel Remote"), 1, 0, 2, false, 3, kNone},
        {"Group3500", 0x3500, kGeneral, join({{"03:1D", "01", "02", "03:20", "03:04", "03:15"}, kDials5A}), std::nullopt, 2, 3, 0, true,
         3, kRead},
        {"Command10", 0x5410, kGeneral,
         join({{"03:1D", "01", "02", "10:04", "10:14", "10:03", "03:04", "10:5A", "10:5B", "10:5C"}, kDials5A}),
         std::nullopt, 2, 3, 0, true, 3, kNone},
    };
    // clang-format on
}

class FamilyTraceTest : public FamiliesTest, public ::testing::WithParamInterface<FamilyCase> {};

// Drives a full run for each family and checks the wire and the record together, so a branch that
// reads the right values by the wrong requests also fails.
TEST_P(FamilyTraceTest, RequestsInOrderAndRecordFilled) {
    const FamilyCase& c = GetParam();
    auto headset = plug(c.code, c.traits);
    // Copied before the run, because families without speed dials must hand these values through
    // unchanged.
    const KUVOBluetoothDeviceData before = app.dataCopy();

    ASSERT_EQ(recognize(), vl::kRecognitionRecognized);
    // The match is exact in order and length: one request too many, one missing or two swapped
    // fails the row.
    EXPECT_THAT(requests(*headset), ElementsAreArray(c.main));
    const KUVOBluetoothDeviceData& r = run.record;
    EXPECT_EQ(r.deviceRecognized(), c.code);
    EXPECT_EQ(r.deviceName(), c.name ? *c.name : vl::sim::otherHidFactoryName(c.code));
    EXPECT_EQ(r.deviceVersionMajor(), c.major);
    EXPECT_EQ(r.deviceVersionMinor(), c.minor);
    EXPECT_EQ(r.deviceSecondaryVersionType(), c.secondaryType);
    // Both arms of the choice need one type, so the factory string is wrapped as RecordText, the
    // type that can also hold no value at all.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(r.speedDialAt(i),
                  c.speedDials ? vl::RecordText(vl::sim::otherHidFactorySpeedDial(i)) : before.speedDialAt(i))
            << i;
    EXPECT_EQ(r.fmRadioMagicCode(), c.fmTag);
    // 9510 and region 2 come from the headset's own FM block. A failed read and a read never made
    // both leave 0 here; only the tag checked above tells them apart.
    EXPECT_EQ(r.fmRadioCurrentFrequency(), c.fmTag == kRead ? 9510 : 0);
    EXPECT_EQ(r.fmRadioRegion(), c.fmTag == kRead ? 2 : 0);
    EXPECT_EQ(app.state().fmRadioShowAndHide.load(), c.fmFlag);
    EXPECT_EQ(app.state().deviceTarget.load(), c.code);
    EXPECT_EQ(hub.openHandles(), 0);
}

INSTANTIATE_TEST_SUITE_P(Families, FamilyTraceTest, ::testing::ValuesIn(familyCases()),
                         [](const auto& info) { return std::string(info.param.label); });

// ------------------------------------------------------------ the mode probe

TEST_F(FamiliesTest, ProbeAnswerOutsideTheSetSendsTheRunToTheUsbPath) {
    struct Case {
        uint16_t code;
        uint8_t answer;
    };
    // The two codes get opposite answers because they belong to opposite sets. 0x5630 goes on with
    // answer 0 in the trace table, so here it gets 1; 0x4D16 gets 0.
    for (const Case& c : {Case{0x4D16, 0}, Case{0x5630, 1}}) {
        SCOPED_TRACE(c.code);
        // A result is kept in the run object, so each round needs a new one; otherwise the second
        // round could pass on the first one's failure.
        vl::RecognitionRun fresh;
        OtherHidTraits traits = kQccMesh;
        traits.modeAnswer = c.answer;
        auto headset = plug(c.code, traits);
        vl::RecognitionRequest request;
        vl::threadMethodRecognize(app, fresh, request);
        EXPECT_EQ(fresh.result(), vl::kRecognitionFailed);  // the empty USB bus finds nothing
        EXPECT_THAT(requests(*headset), ElementsAreArray(Trace{"12"}));
        // The failed probe must not leave the code behind as the target, even though the headset
        // was opened and had answered.
        EXPECT_EQ(app.state().deviceTarget.load(), 0);
        EXPECT_EQ(hub.openHandles(), 0);
        // Both rounds share one hub. The mesh module is a device of its own there, so it has to be
        // taken out separately or it would still be present in the next round.
        hub.remove(*headset);
        if (headset->meshModule()) hub.remove(*headset->meshModule());
    }
}

TEST_F(FamiliesTest, ProbeNonzeroAnswerOneGoesOn) {
    // The fourth trait is the probe answer, here 1. This is the counterpart to the refused answer
    // 0 above.
    auto headset = plug(0x4D06, {HidShape::Report1023, 0x3C, 0x37, 1, false});
    EXPECT_EQ(recognize(), vl::kRecognitionRecognized);
}

// ---------------------------------------------------------- flags by command

TEST_F(FamiliesTest, FmCommandOverridesTheFmProbe) {
    // 0x3110 also carries the 0x3120 mesh module; none appears here, so the
    // module search gives up and the main unit is opened again.
    auto headset = plug(0x3110, kGeneral);
    // With this answer the flag must end as hidden, although the probe by command 0x50 is sent in
    // the same run.
    headset->fmAnswer = 0;
    ASSERT_EQ(recognize(), vl::kRecognitionRecognized);
    EXPECT_EQ(app.state().fmRadioShowAndHide.load(), vl::kFmRadioHidden);
    const Trace got = requests(*headset);
    // Stops the test on an empty trace, since got[0] on an empty vector is undefined.
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got[0], "1A");
    // Only the presence of 0x50 is checked, not its place. Together with the hidden flag it shows
    // that the probe took place and did not win over command 0x1A.
    EXPECT_NE(std::find(got.begin(), got.end(), "50"), got.end());
}

TEST_F(FamiliesTest, Edition4210FlagsNeedSlotOne) {
    auto headset = plug(0x4210, kGeneral);
    // The motion command 0x1B does reach the headset, exactly once, and with answer 0 the flag
    // ends at 6. Command 0x1A is never seen, so the FM flag stays at shown.
    headset->motionAnswer = 0;
    ASSERT_EQ(recognize(), vl::kRecognitionRecognized);
    // Command 0x1A goes to slot 1, which the general open leaves empty.
    EXPECT_EQ(app.state().fmRadioShowAndHide.load(), vl::kFmRadioShown);
    EXPECT_EQ(app.state().motionSensorShowAndHide.load(), 6);
    const Trace got = requests(*headset);
    EXPECT_EQ(std::count(got.begin(), got.end(), "1A"), 0);
    EXPECT_EQ(std::count(got.begin(), got.end(), "1B"), 1);
}

// --------------------------------------------------------------- the names

TEST_F(FamiliesTest, Key3CNameDefaults) {
    {
        // The inner scope ends the first headset's part before a second one with the same code is
        // plugged in. Both the unit and its module are removed, so the second run can only meet
        // the new headset.
        auto h = plug(0x5632, kQccMesh);
        h->meshNeverAppears = true;
        h->setKeyWords(0x3C, {});  // a reply of no words: the catalogue name
        ASSERT_EQ(recognize(), vl::kRecognitionRecognized);
        EXPECT_EQ(run.record.deviceName(), std::string("46Y Neo"));
        hub.remove(*h);
        hub.remove(*h->meshModule());
    }
    // Key 0x3C absent: the read is refused, and 0x5632 has no default then.
    auto h = plug(0x5632, {HidShape::Report1023, 0x1D, 0x5A, 0, true});
    h->meshNeverAppears = true;
    // A new run keeps the name "46Y Neo" of the first half from being taken for a result of the
    // second.
    vl::RecognitionRun fresh;
    vl::threadMethodRecognize(app, fresh, {});
    ASSERT_EQ(fresh.result(), vl::kRecognitionRecognized);
    // No value is not the same as an empty string: the record holds no name at all.
    EXPECT_EQ(fresh.record.deviceName(), std::nullopt);
}

TEST_F(FamiliesTest, SixtyTwoByteNames) {
    struct Case {
        const char* label;
        uint16_t code;
        std::vector<uint8_t> payload;
        bool silent;
        vl::RecordText name;
    };
    // The text starts at byte 4 of the report, so 62 - 4 = 58 characters fill it to the end with
    // no room for a closing zero. The reader has to stop at the report's edge and still keep all
    // 58.
    const std::string full58(58, 'N');
    // The silent rows carry the payload 'x', which would show up as the name if the reply were
    // read after all. In the last row 0xC3 starts a two-byte UTF-8 character that never gets its
    // second byte, so the whole name is dropped and not just its tail.
    const Case cases[] = {
        {"table failed, no default", 0x6814, {'x'}, true, std::nullopt},
        {"table failed, default", 0x6815, {'x'}, true, std::string("Zentra Pro")},
        {"byte 4 zero", 0x6A02, {}, false, vl::hidCatalogueName(0x6A02)},
        {"58 bytes, no zero", 0x6A02, std::vector<uint8_t>(full58.begin(), full58.end()), false, full58},
        {"not UTF-8", 0x6A02, {'a', 0xC3}, false, vl::hidCatalogueName(0x6A02)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto h = plug(c.code, k62);
        h->setKeyBytes62(0x02, c.payload);
        // A count of 1 silences one request only. The name read is the first request of these
        // families, so it is the one that is lost, and the rest of the run gets answers.
        if (c.silent) h->injectFault(vl::sim::HidFault::NoReply, 1);
        vl::RecognitionRun fresh;
        vl::threadMethodRecognize(app, fresh, {});
        ASSERT_EQ(fresh.result(), vl::kRecognitionRecognized);
        EXPECT_EQ(fresh.record.deviceName(), c.name);
        hub.remove(*h);
    }
}

// ------------------------------------------------------------- the versions

TEST_F(FamiliesTest, SixtyTwoByteVersionTimingOutStillAsksForThePack) {
    auto h = plug(0x6A02, k62);
    // The single silent request is the plain version request, the first one this stage sends. The
    // fault is then used up, so the pack request is answered.
    h->injectFault(vl::sim::HidFault::NoReply, 1);
    vl::HidKeyRequests io;
    // The stage is called directly here and not through a run, so the test has to hold and open
    // the link itself first.
    holdLink();
    int found = 0;
    char text[kBtHidTextSize];
    ASSERT_EQ(bt_hid_open(&found, text, sizeof text), 0);
    KUVOBluetoothDeviceData r;
    const uint64_t start = clock->nowMs();
    // The return value says that this branch takes the code, not that the read succeeded: it is
    // true although the version request timed out.
    ASSERT_TRUE(vl::readHidFamilyVersion(io, 0x6A02, r));
    EXPECT_LE(clock->nowMs() - start, 1000u);
    // The version falls back to 1.0, not to the headset's 2.3, while the pack fields below hold
    // the values really read: type 4, version 5.6.
    EXPECT_EQ(r.deviceVersionMajor(), 1);
    EXPECT_EQ(r.deviceVersionMinor(), 0);
    EXPECT_EQ(r.deviceSecondaryVersionType(), 0);
    EXPECT_EQ(r.deviceSecondaryVersion(), 0);
    EXPECT_THAT(requests(*h), ElementsAreArray(Trace{"01", "01:01"}));
    EXPECT_EQ(r.devicelanguagePackType(), 4);
    EXPECT_EQ(r.devicelanguagePackTypeVerMajor(), 5);
    EXPECT_EQ(r.devicelanguagePackTypeVerMinor(), 6);
}

TEST_F(FamiliesTest, QccMeshModuleReadAsChip02) {
    auto h = plug(0x5630, kQccMesh);
    ASSERT_EQ(recognize(), vl::kRecognitionRecognized);
    const KUVOBluetoothDeviceData& r = run.record;
    // The main unit reports 2.3 and the module 3.2. With the digits reversed, a mix-up of the two
    // chips cannot pass unnoticed.
    EXPECT_EQ(r.deviceVersionMajor01(), 2);
    EXPECT_EQ(r.deviceVersionMinor01(), 3);
    EXPECT_EQ(r.deviceVersionMajor02(), 3);
    EXPECT_EQ(r.deviceVersionMinor02(), 2);
    EXPECT_EQ(r.deviceSecondaryVersionType02(), 1);
    EXPECT_EQ(r.deviceSecondaryVersion02(), 9);
    // The module is asked for its version and nothing else; all other reads go to the main unit.
    EXPECT_THAT(requests(*h->meshModule()), ElementsAreArray(Trace{"01"}));
    EXPECT_GE(elapsedMs, 2000u);
}

TEST_F(FamiliesTest, QccMeshModuleNeverOpening) {
    auto h = plug(0x5630, kQccMesh);
    h->meshNeverAppears = true;
    // A module that never opens must not reset chip 02. Its version has to stay as it was before
    // the run, so that state is copied here.
    KUVOBluetoothDeviceData before = app.dataCopy();
    ASSERT_EQ(recognize(), vl::kRecognitionRecognized);
    const KUVOBluetoothDeviceData& r = run.record;
    EXPECT_EQ(r.deviceVersionMajor02(), before.deviceVersionMajor02());
    EXPECT_EQ(r.deviceVersionMinor02(), before.deviceVersionMinor02());
    const Trace got = requests(*h);
    EXPECT_NE(std::find(got.begin(), got.end(), "10:00"), got.end());  // the main unit reopened and told
    // The speed dials are read after the module search, so the factory value shows that the run
    // carried on with the reopened main unit.
    EXPECT_EQ(run.record.speedDialAt(0), vl::sim::otherHidFactorySpeedDial(0));
    // Twenty attempts a second apart after the 2-second pause, all virtual.
    EXPECT_GE(elapsedMs, 22000u);
    EXPECT_LE(elapsedMs, 40000u);
}

TEST_F(FamiliesTest, QccMeshMainUnitNotComingBackFailsTheRun) {
    auto h = plug(0x5630, kQccMesh);
    h->leavesWithModule = true;
    EXPECT_EQ(recognize(), vl::kRecognitionFailed);
    EXPECT_TRUE(run.doWarnThreadRecognize);
    EXPECT_FALSE(run.recordComplete);
    // The module was found and read before the failure, so what ends the run is the main unit's
    // absence, not the module.
    EXPECT_THAT(requests(*h->meshModule()), ElementsAreArray(Trace{"01"}));
    EXPECT_EQ(hub.openHandles(), 0);
}

// ---------------------------------------------------------- the speed dials

TEST_F(FamiliesTest, SixtyTwoByteSpeedDials) {
    const std::string full58(58, '7');
    auto h = plug(0x6A02, k62);
    // Key 0x07 is the third of the keys 0x05 to 0x07, so the text has to arrive in dial 2. It
    // fills the report like the 58-byte name above.
    h->setKeyBytes62(0x07, std::vector<uint8_t>(full58.begin(), full58.end()));
    ASSERT_EQ(recognize(), vl::kRecognitionRecognized);
    EXPECT_EQ(run.record.speedDialAt(2), full58);
}

// 0x6845 keeps its speed dials behind the 1023/67 keys 0x5A-0x5C like the
// seven products: no family branch takes it.
TEST(HidFamilyBranches, Table6845SpeedDialsAreTheGeneralRead) {
    vl::HidKeyRequests io;
    KUVOBluetoothDeviceData r;
    // No headset is attached and no link is open: the branch has to turn the code down by its
    // number alone.
    EXPECT_FALSE(vl::readHidFamilySpeedDials(io, 0x6845, r));
    EXPECT_FALSE(vl::isHid62TableSpeedDialCode(0x6845));
    EXPECT_TRUE(vl::isHid62TableSetCode(0x6845));
}

// ---------------------------------------------------------------- code sets

TEST(HidFamilySets, Counts) {
    struct Set {
        const char* name;
        bool (*in)(int);
        int count;
    };
    const Set sets[] = {
        {"probe nonzero", vl::isHidProbeNonzeroCode, 4},
        {"probe zero", vl::isHidProbeZeroCode, 47},
        {"fm command", vl::isHidFmCommandCode, 63},
        {"key 0x3C", vl::isHidKey3CNameCode, 64},
        {"general default", vl::isHidGeneralDefaultNameCode, 127},
        {"cleared version", vl::isHidClearedVersionCode, 58},
        {"qcc mesh", vl::isHidQccMeshCode, 8},
        {"mesh 3120", vl::isHidMesh3120FamilyCode, 30},
        {"mesh 3220", vl::isHidMesh3220FamilyCode, 13},
        {"3500 group", vl::isHid3500GroupCode, 5},
        {"key 0x37", vl::isHidKey37SpeedDialCode, 62},
        {"no speed dial", vl::isHidNoSpeedDialCode, 8},
        {"62 table dials", vl::isHid62TableSpeedDialCode, 41},
        {"command 0x10", vl::isHidCommand10SpeedDialCode, 20},
    };
    for (const Set& s : sets) {
        int n = 0;
        // The predicate's bool adds 0 or 1, so n ends as the number of members.
        for (int code = 0; code <= 0xFFFF; ++code) n += s.in(code);
        EXPECT_EQ(n, s.count) << s.name;
    }
    // The name sets do not overlap.
    for (int code = 0; code <= 0xFFFF; ++code) {
        // Adds up the memberships of one code. With at most 1 for every code, the name branches
        // can be tested in any order without changing which of them takes a product.
        const int in = vl::isHidKey3CNameCode(code) + vl::isTwoModuleProduct(code) + (code == 0x5345) +
                       vl::isHid62SetCode(code) + vl::isHid62TableSetCode(code);
        EXPECT_LE(in, 1) << code;
    }
    for (int code : {0x3170, 0x3217, 0x321D, 0x5622, 0x5623, 0x5624, 0x6400})
        EXPECT_TRUE(vl::isHidGeneralDefaultNameCode(code)) << code;
    EXPECT_FALSE(vl::isHidGeneralDefaultNameCode(0x4D10));
}

}  // namespace

// ------------------------------------------------------------------ faults

namespace {

// One row of the fault table. The fault holds for the whole run, and maxMs is compared with the
// simulated clock, so long limits cost no real waiting.
struct FaultCase {
    const char* label;
    uint16_t code;
    OtherHidTraits traits;
    vl::sim::HidFault fault;  // on every command
    int result;
    uint64_t maxMs;       // virtual time the whole run may take
    int busyReplies = 0;  // busy replies, a second apart, before every answer
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FaultCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.label; }

// A run of a headset that keeps answering busy, or answering as if to
// another command, ends within one busy limit.
constexpr uint64_t kOneBusyLimit = kBtHidBusyLimitMs + 5'000;

std::vector<FaultCase> faultCases() {
    using vl::sim::HidFault;
    // Hides the FM tag of the same name from the trace table (0x56E9). In this function kFailed is
    // the result of a run.
    constexpr int kFailed = vl::kRecognitionFailed;
    return {
        // A silent 1023/67 headset: the probe fails and the USB road (an
        // empty bus) decides; without a probe the first read's time-out ends
        // the run as a headset that stopped answering.
        {"SilentProbed", 0x3052, kQccEra, HidFault::NoReply, kFailed, 90'000},
        {"SilentGeneral", 0x3500, kGeneral, HidFault::NoReply, kFailed, 70'000},
        {"SilentTwoModule", 0x4310, kGeneral, HidFault::NoReply, kFailed, 70'000},
        {"SilentFixedName", 0x5345, kGeneral, HidFault::NoReply, kFailed, 70'000},
        {"SilentCommand10", 0x5410, kGeneral, HidFault::NoReply, kFailed, 70'000},
        // The 62-byte reads are bounded one by one (the table set's requests
        // by the link's poll count), and a run in which none of them was
        // answered fails.
        {"Silent62", 0x6A02, k62, HidFault::NoReply, kFailed, 20'000},
        {"Silent62Table", 0x6815, k62, HidFault::NoReply, kFailed, 90'000},
        {"Short62", 0x6A02, k62, HidFault::ShortReply, kFailed, 20'000},
        {"Short62Table", 0x6815, k62, HidFault::ShortReply, kFailed, 90'000},
        {"ShortProbed", 0x3052, kQccEra, HidFault::ShortReply, kFailed, 70'000},
        {"ShortGeneral", 0x3500, kGeneral, HidFault::ShortReply, kFailed, 70'000},
        // Busy on every command: one busy limit for the whole run, on both roads.
        {"BusyForever", 0x5623, kGeneral, HidFault::BusyForever, kFailed, kOneBusyLimit},
        {"BusyForever62", 0x6A02, k62, HidFault::BusyForever, kFailed, kOneBusyLimit},
        {"BusyForever62Table", 0x6815, k62, HidFault::BusyForever, kFailed, kOneBusyLimit},
        // Busy for 100 s before every answer: each request is within the
        // limit, the run is not.
        {"BusyBeforeEveryAnswer", 0x5623, kGeneral, HidFault::None, kFailed, kOneBusyLimit, 100},
        // Every report echoes another command: nothing the headset sent was read.
        {"WrongEcho", 0x5623, kGeneral, HidFault::WrongEcho, kFailed, kOneBusyLimit},
        {"WrongEcho62", 0x6A02, k62, HidFault::WrongEcho, kFailed, kOneBusyLimit},
        {"WrongEcho62Table", 0x6815, k62, HidFault::WrongEcho, kFailed, kOneBusyLimit},
        // A headset that answers and refuses every read is recognised with
        // the failure values.
        {"Refused62", 0x6A02, k62, HidFault::Refused, vl::kRecognitionRecognized, 20'000},
    };
}

class FamilyFaultTest : public FamiliesTest, public ::testing::WithParamInterface<FaultCase> {};

// Each row must end inside its time limit with the link closed. After that a failed run is checked
// for leaving the app alone, and a recognised one for its failure values.
TEST_P(FamilyFaultTest, EndsBoundedWithFailureValues) {
    const FaultCase& c = GetParam();
    auto headset = plug(c.code, c.traits);
    headset->injectFault(c.fault, -1);
    headset->busyRepliesPerCommand = c.busyReplies;
    // Sets the spacing only for rows that ask for busy replies. 100 replies at 1000 ms make 100 s
    // before each answer, so the requests together pass the run's limit though none does alone.
    if (c.busyReplies > 0) headset->busyIntervalMs = 1000;
    const KUVOBluetoothDeviceData before = app.dataCopy();
    EXPECT_EQ(recognize(), c.result);
    EXPECT_LE(elapsedMs, c.maxMs);
    EXPECT_EQ(hub.openHandles(), 0);
    if (c.result != vl::kRecognitionRecognized) {
        EXPECT_TRUE(run.doWarnThreadRecognize);
        EXPECT_FALSE(run.recordComplete);
        // Applying a failed run is allowed and must change nothing: the app's record afterwards
        // equals the copy taken before the run.
        vl::applyRecognitionRun(app, run);
        EXPECT_TRUE(app.dataCopy() == before);
        return;
    }
    const KUVOBluetoothDeviceData& r = run.record;
    // Reached only by rows that expect a recognised headset. The name comes from the catalogue,
    // the version is 1.0, and address and dials are empty strings.
    EXPECT_EQ(r.deviceName(), vl::hidCatalogueName(c.code));
    EXPECT_EQ(r.deviceVersionMajor(), 1);
    EXPECT_EQ(r.deviceVersionMinor(), 0);
    EXPECT_EQ(r.bdAddress(), std::string());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(r.speedDialAt(i), std::string()) << i;
}

INSTANTIATE_TEST_SUITE_P(Families, FamilyFaultTest, ::testing::ValuesIn(faultCases()),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace

// One silent speed-dial request of a 62-byte headset empties that dial only.
TEST_F(FamiliesTest, SixtyTwoByteSpeedDialTimingOut) {
    auto h = plug(0x6A02, k62);
    // Key 0x06 belongs to dial 1, the middle one, so the dials before and after it show that the
    // time-out neither stops the stage nor shifts the later values.
    h->silentKey62 = 0x06;
    ASSERT_EQ(recognize(), vl::kRecognitionRecognized);
    EXPECT_EQ(run.record.speedDialAt(0), vl::sim::otherHidFactorySpeedDial(0));
    EXPECT_EQ(run.record.speedDialAt(1), std::string());
    EXPECT_EQ(run.record.speedDialAt(2), vl::sim::otherHidFactorySpeedDial(2));
    EXPECT_EQ(h->silentKey62, -1);  // the request reached the headset
}

// ------------------------------------------- settings of the switch-word branches

namespace {

// One row for a single settings stage: the words the headset holds under keys 0x04, 0x07 and 0x1C,
// the reads expected, and the switches that must be on afterwards.
struct SwitchWordCase {
    const char* label;
    uint16_t code;
    vl::sim::HidFirmware firmware;
    std::vector<uint16_t> key04;  // empty: the key is absent, its read refused
    std::vector<uint16_t> key07, key1C;
    Trace requests;
    std::vector<std::pair<const char*, int>> on;  // switch properties that are 1; all others 0
    // The reports carry 0xAB past each reply; the count the reply announces.
    bool tail = false;
    // Used only together with tail. Without a value the headset announces its own word count; with
    // 0 it announces no words although data follows.
    std::optional<uint8_t> claimedCount = std::nullopt;
};

using On = std::vector<std::pair<const char*, int>>;
// What 0x5526 and 0x5520 take when key 0x04 is refused. It is not shared by all branches: 0x3030
// leaves audioBoost off, and 0x5560 turns on fmStationGuide alone.
const On kStandardFailed{{"handsfreeVOX", 1}, {"plc", 1},        {"bitpoolRate", 1},   {"microphoneBoost", 1},
                         {"audioBoost", 1},   {"hdIntercom", 1}, {"fmStationGuide", 1}};

// In the 0x5576 rows word 0 gives handsfreeVOX and word 1 autoStartRecording. With the tail, a
// read past the single announced word would yield 0xABAB, whose lowest bit is set, and recording
// would wrongly turn on. A reply of no words gives 0x3030 the same switches as a refused read.
std::vector<SwitchWordCase> switchWordCases() {
    // clang-format off
    return {
        {"5536AllBits", 0x5536, {}, {0xFFFF}, {}, {}, {"03:04"},
         {{"voicePrompt", 1}, {"bitpoolRate", 1}, {"hushwellControl", 1}, {"audioBoost", 1}, {"fmStationGuide", 1}}},
        {"5560Failed", 0x5560, {}, {}, {}, {}, {"03:04"}, {{"fmStationGuide", 1}}},
        {"5526FailedSkipsVox", 0x5526, {}, {}, {}, {}, {"03:04"}, kStandardFailed},
        {"5520FailedStillReadsVox", 0x5520, {}, {}, {}, {}, {"03:04", "03:14"}, kStandardFailed},
        {"5576Recording", 0x5576, {}, {0x0001, 0x0001}, {}, {}, {"03:04"}, {{"handsfreeVOX", 1}, {"autoStartRecording", 1}}},
        {"3030Failed", 0x3030, {}, {}, {}, {}, {"03:04"},
         {{"handsfreeVOX", 1}, {"plc", 1}, {"bitpoolRate", 1}, {"microphoneBoost", 1}, {"hdIntercom", 1},
          {"fmStationGuide", 1}}},
        {"5550Word", 0x5550, {}, {0x0103}, {}, {}, {"03:04"}, {}},
        {"5510Below2", 0x5510, {1, 9}, {0x0008}, {0x0101, 0x0202}, {0x0303, 0x0404}, {"03:04", "03:07"},
         {{"voicePrompt", 1}}},
        {"5510From2", 0x5510, {2, 0}, {0x0008}, {}, {0x0303, 0x0404}, {"03:04", "03:07", "03:1C"}, {{"voicePrompt", 1}}},
        {"NoRead5345", 0x5345, {}, {0x0008}, {}, {}, {}, {}},
        {"General4D10", 0x4D10, {}, {0x4001}, {}, {}, {"03:04"}, {{"handsfreeVOX", 1}, {"audioSourcePriority", 1}}},
        // Past the reply's count the report is not the headset's words.
        {"5576ShortTail", 0x5576, {}, {0x0001}, {}, {}, {"03:04"}, {{"handsfreeVOX", 1}}, true},
        {"3030NoWordTail", 0x3030, {}, {0xFFFF}, {}, {}, {"03:04"},
         {{"handsfreeVOX", 1}, {"plc", 1}, {"bitpoolRate", 1}, {"microphoneBoost", 1}, {"hdIntercom", 1},
          {"fmStationGuide", 1}},
         true, uint8_t(0)},
        {"5536NoWordTail", 0x5536, {}, {0xFFFF}, {}, {}, {"03:04"}, {{"bitpoolRate", 1}, {"fmStationGuide", 1}}, true,
         uint8_t(0)},
    };
    // clang-format on
}

class SwitchWordTest : public FamiliesTest, public ::testing::WithParamInterface<SwitchWordCase> {};

// Runs the settings stage alone on a bare simulated device. The record is filled with marker
// values first, so a value the stage writes can be told from one it leaves.
TEST_P(SwitchWordTest, ReadsAndSwitchValues) {
    const SwitchWordCase& c = GetParam();
    const uint16_t codes[] = {c.code};
    vl::setHidOpenCodes(codes, 1);
    std::shared_ptr<vl::sim::HidSimDevice> d;
    if (c.tail) {
        auto tailed = hub.emplace<vl::sim::TailFilledHeadset>(c.code);
        tailed->claimedCount = c.claimedCount;
        d = tailed;
    } else {
        d = hub.emplace<vl::sim::HidSimDevice>(c.code);
    }
    // An empty list leaves the key undefined, which makes the headset refuse the read. That is how
    // the rows named Failed come about.
    if (!c.key04.empty()) d->setKeyWords(0x04, c.key04);
    if (!c.key07.empty()) d->setKeyWords(0x07, c.key07);
    if (!c.key1C.empty()) d->setKeyWords(0x1C, c.key1C);
    holdLink();
    int found = 0;
    char text[kBtHidTextSize];
    ASSERT_EQ(bt_hid_open(&found, text, sizeof text), 0);
    KUVOBluetoothDeviceData r;
    // Has to be set before the stage runs, because 0x5510 picks its keys by firmware: 1.9 reads
    // 0x04 and 0x07, while 2.0 reads 0x1C as well.
    r.setDeviceVersionMajor_Minor(c.firmware.major, c.firmware.minor);
    // Markers 0x70 to 0x73, one for each slot, so an untouched slot can be recognised by its own
    // number.
    for (int i = 0; i < 4; ++i) r.setBasicSetting46QCamera_with(i, 0x70 + i);
    r.setBasicSetting46VVOXSensitivity_with(0, 9);
    r.setAutoOnOff(1);  // every property is set by the stage, this one to 0
    vl::HidKeyRequests io;
    // True means the branch belongs to this stage, even for 0x5345, which sends no request and
    // ends with every switch off.
    ASSERT_TRUE(vl::readHidSwitchWordSettings(io, c.code, r));
    EXPECT_THAT(requests(*d), ElementsAreArray(c.requests));
    expectSwitches(r, c.on);
    // Slot 0 was set to 9 above, so 3 proves that the default was written. 0x5526 gets it without
    // asking for key 0x14, and 0x5520 after a refused read.
    if (c.code == 0x5526 || c.code == 0x5520) {
        EXPECT_EQ(r.basicSetting46VVOXSensitivityAt(0), 3);
        EXPECT_EQ(r.basicSetting46VVOXSensitivityAt(1), 0);
    }
    // Below firmware 2 the two words of key 0x07 fill slots 0 and 1, and slots 2 and 3 keep the
    // markers 0x72 and 0x73 although the headset holds key 0x1C. From 2 on, the refused key 0x07
    // gives 0x07C0 and 0, and key 0x1C fills slots 2 and 3.
    if (c.code == 0x5510) {
        const bool from2 = c.firmware.major >= 2;
        EXPECT_EQ(r.basicSetting46QCameraAt(0), from2 ? 0x07C0 : 0x0101);
        EXPECT_EQ(r.basicSetting46QCameraAt(1), from2 ? 0 : 0x0202);
        EXPECT_EQ(r.basicSetting46QCameraAt(2), from2 ? 0x0303 : 0x72);
        EXPECT_EQ(r.basicSetting46QCameraAt(3), from2 ? 0x0404 : 0x73);
    }
}

INSTANTIATE_TEST_SUITE_P(Branches, SwitchWordTest, ::testing::ValuesIn(switchWordCases()),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace

TEST_F(FamiliesTest, Word1OfThe3070And5570BranchesOnFailure) {
    holdLink();
    // Neither headset defines any key, so both reads are refused. The same failure has to give
    // 0x0020 for 0x3070 and 0 for 0x5570.
    for (const auto& [code, word1] : {std::pair<uint16_t, int>{0x3070, 0x0020}, {0x5570, 0}}) {
        const uint16_t codes[] = {code};
        vl::setHidOpenCodes(codes, 1);
        auto d = hub.emplace<vl::sim::HidSimDevice>(code);
        int found = 0;
        char text[kBtHidTextSize];
        ASSERT_EQ(bt_hid_open(&found, text, sizeof text), 0);
        KUVOBluetoothDeviceData r;
        // The marker makes the expected 0 meaningful: it has to be written by the stage and cannot
        // be left over from a new record.
        r.setBasicSetting82At_with(1, 0x7777);
        vl::HidKeyRequests io;
        ASSERT_TRUE(vl::readHidSwitchWordSettings(io, code, r));
        EXPECT_EQ(r.basicSetting82T(1), word1) << code;
        // Closed and unplugged at the end of each round, so the next open finds only the second
        // headset.
        bt_hid_close();
        hub.remove(*d);
    }
}

// Codes whose settings are read elsewhere must be turned down before any request, which is why
// this works without a headset or an open link. The last three checks ask the dispatch function
// itself, among them 0x6845, which belongs to the 62-byte table set and still takes the
// switch-word branch.
TEST(HidFamilySettingsDispatch, OtherBranchesAreNotReadHere) {
    vl::HidKeyRequests io;
    KUVOBluetoothDeviceData r;
    for (int code : {0x3170, 0x3110, 0x4310, 0x3052, 0x3500, 0x5410, 0x5424, 0x6A02, 0x6800})
        EXPECT_FALSE(vl::readHidSwitchWordSettings(io, code, r)) << code;
    EXPECT_EQ(vl::hidSettingsBranchOf(0x6845), vl::HidSettingsBranch::SwitchWord);
    EXPECT_EQ(vl::hidSettingsBranchOf(0x5530), vl::HidSettingsBranch::SwitchWord);
    EXPECT_EQ(vl::hidSettingsBranchOf(0x3550), vl::HidSettingsBranch::SwitchWord);
}
