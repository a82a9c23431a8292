// Runs that do not end with a recognised headset, and headsets that answer
// badly: what the run ends with, how long it takes, and what it leaves.
#include <gmock/gmock.h>

#include <thread>

#include "recognition/recognition_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// Three HID opens a second apart, then the USB road, which finds nothing either.
TEST_F(RecognitionTest, NoHeadsetFailsAfterThreeHidOpensASecondApart) {
    EXPECT_EQ(recognize(), vl::kRecognitionFailed);
    EXPECT_EQ(run.hidOpenAttempts, 3);
    EXPECT_GE(elapsedMs, 3000u);
    EXPECT_TRUE(run.doWarnThreadRecognize);
    EXPECT_FALSE(run.goFirmwareUpgradeThreadRecognize);
    EXPECT_FALSE(run.recordComplete);
    EXPECT_THAT(run.strStatusThreadRecognize[0], StartsWith("Cannot open USB ["));
    for (const auto& line : run.strStatusThreadRecognize) EXPECT_FALSE(line.empty());
}

TEST_F(RecognitionTest, HeadsetAppearingOnTheThirdOpenIsRecognised) {
    auto headset = vl::sim::addHidHeadset(hub, 0x5623);
    hub.unplug(*headset);
    hub.replug(headset, 1500);
    EXPECT_EQ(recognize(), vl::kRecognitionRecognized);
    EXPECT_EQ(run.hidOpenAttempts, 3);
    EXPECT_GE(elapsedMs, 2000u);
}

// A headset in firmware management mode enumerates with bit 15 set, which is
// not in the HID open set: it is left to the USB road.
TEST_F(RecognitionTest, FirmwareManagementModeIsNotOpenedOverHid) {
    auto headset = vl::sim::addHidHeadset(hub, 0x5623);
    hub.enterFirmwareManagementMode(headset, 0);
    clock->advance(1);
    EXPECT_EQ(recognize(), vl::kRecognitionFailed);
    EXPECT_THAT(headset->writes(), IsEmpty());
    EXPECT_EQ(run.hidOpenAttempts, 3);
    EXPECT_EQ(run.result(), vl::kRecognitionFailed);
}

// After an update or restore the caller expects its product; another one is
// reported and gets nothing written.
TEST_F(RecognitionTest, AnotherProductThanTheExpectedOneAfterARestore) {
    auto headset = vl::sim::addHidHeadset(hub, 0x5623);
    app.state().deviceTarget = 0x5622;
    auto backup = std::make_shared<KUVOBluetoothDeviceData>();
    backup->setDeviceRecognized(0x5622);
    EXPECT_EQ(recognize(vl::kModeFirmwareRestore, backup), vl::kRecognitionOtherProduct);
    EXPECT_THAT(headset->writes(), IsEmpty());
    EXPECT_EQ(app.state().deviceTarget.load(), 0x5622);  // the message names the expected one
    EXPECT_FALSE(run.recordComplete);
    EXPECT_EQ(hub.openHandles(), 0);
}

// From device selection the selection is not a constraint: the run starts
// with no target, so whatever HID headset is attached is recognised.
TEST_F(RecognitionTest, FromDeviceSelectionAnyHidHeadsetIsTaken) {
    vl::sim::addHidHeadset(hub, 0x5623);
    app.state().deviceTarget = 0x5622;
    EXPECT_EQ(recognize(0), vl::kRecognitionRecognized);
    EXPECT_EQ(app.state().deviceTarget.load(), 0x5623);
}

TEST_F(RecognitionTest, SilentHeadsetEndsAfterOneReadTimeOut) {
    auto headset = vl::sim::addHidHeadset(hub, 0x5623);
    headset->injectFault(vl::sim::HidFault::NoReply, -1);
    EXPECT_EQ(recognize(), vl::kRecognitionFailed);
    EXPECT_THAT(trace(*headset), ElementsAre("03:1D"));
    EXPECT_LE(elapsedMs, static_cast<uint64_t>(kBtHidReadTimeoutMs) + 100);
    EXPECT_TRUE(run.doWarnThreadRecognize);
    EXPECT_EQ(run.strStatusThreadRecognize[0], "The device stopped responding [3]");
    EXPECT_FALSE(run.recordComplete);
    EXPECT_EQ(hub.openHandles(), 0);
}

TEST_F(RecognitionTest, HeadsetBusyForeverEndsAfterTheBusyLimit) {
    auto headset = vl::sim::addHidHeadset(hub, 0x6400);
    headset->busyIntervalMs = 1000;
    headset->injectFault(vl::sim::HidFault::BusyForever, -1);
    EXPECT_EQ(recognize(), vl::kRecognitionFailed);
    EXPECT_EQ(trace(*headset).size(), 1u);
    EXPECT_LE(elapsedMs, static_cast<uint64_t>(kBtHidBusyLimitMs) + 2000);
}

// Unplugged at each point of the run: the run ends with the failure and its
// lines, well within one read time-out, and the link is closed.
class UnplugMidRunTest : public RecognitionTest, public ::testing::WithParamInterface<int> {};

TEST_P(UnplugMidRunTest, EndsWithTheFailure) {
    auto headset = vl::sim::addHidHeadset(hub, 0x5622, {1, 1});
    headset->latencyMs = 10;
    const int afterRequests = GetParam();
    clock->schedule(static_cast<uint64_t>(afterRequests) * 10 + 5, [&] { hub.unplug(*headset); });
    EXPECT_EQ(recognize(), vl::kRecognitionFailed);
    EXPECT_EQ(trace(*headset).size(), static_cast<size_t>(afterRequests + 1));
    EXPECT_THAT(run.strStatusThreadRecognize[0], StartsWith("The device stopped responding ["));
    EXPECT_LT(elapsedMs, 1000u);
    EXPECT_FALSE(run.recordComplete);
    EXPECT_EQ(hub.openHandles(), 0);
}

INSTANTIATE_TEST_SUITE_P(AtEachRequest, UnplugMidRunTest, ::testing::Range(0, 10));

// 0x3170 whose main unit does not come back after its mesh module was read.
TEST_F(RecognitionTest, MainUnitNotBackAfterTheMeshModule) {
    auto headset = vl::sim::addHidHeadset(hub, 0x3170);
    headset->meshDelayMs = 100;
    clock->schedule(1000, [&] { hub.unplug(*headset); });
    EXPECT_EQ(recognize(), vl::kRecognitionFailed);
    EXPECT_EQ(run.strStatusThreadRecognize[0], "Device not available [-2]");
    EXPECT_THAT(trace(*headset->meshModule()), ElementsAre("01"));
}

TEST_F(RecognitionTest, MeshModuleThatNeverAppearsKeepsChip02) {
    auto headset = vl::sim::addHidHeadset(hub, 0x3217);
    headset->meshNeverAppears = true;
    EXPECT_EQ(recognize(), vl::kRecognitionRecognized);
    EXPECT_EQ(run.record.deviceVersionMajor02(), 0);
    EXPECT_EQ(run.record.deviceVersionMajor01(), 1);
    EXPECT_GE(elapsedMs, 22000u);
    EXPECT_THAT(trace(*headset->meshModule()), IsEmpty());
}

// A mesh module that enumerates but does not answer its version request.
TEST_F(RecognitionTest, SilentMeshModuleGivesChip02Defaults) {
    for (uint16_t code : {uint16_t{0x3170}, uint16_t{0x3217}}) {
        SCOPED_TRACE(code);
        vl::sim::HidSimHub localHub;
        auto headset = vl::sim::addHidHeadset(localHub, code, {1, 3});
        headset->meshModule()->injectFault(vl::sim::HidFault::NoReply, -1);
        vl::RecognitionRun r;
        vl::threadMethodRecognize(app, r, {});
        ASSERT_EQ(r.result(), vl::kRecognitionRecognized);
        EXPECT_EQ(r.record.deviceVersionMajor02(), 1);
        EXPECT_EQ(r.record.deviceVersionMinor02(), 0);
        EXPECT_EQ(r.record.deviceSecondaryVersionType02(), 0);
        EXPECT_EQ(r.record.deviceSecondaryVersion02(), 0);
        EXPECT_EQ(r.record.deviceVersionMinor(), 3);  // the main unit is read on after the module
        EXPECT_EQ(r.record.deviceName(), vl::sim::hidFactoryName(code));
    }
}

// A headset that refuses every request (status 2): nothing fails the run,
// every step takes its defaults.
TEST_F(RecognitionTest, RefusedRequestsGiveTheDefaults) {
    struct Refusing : vl::sim::HidFamilyHeadset {
        using HidFamilyHeadset::HidFamilyHeadset;
        void handleCommand(const vl::sim::HidSimRequest&, vl::sim::HidSimReply& reply) override { reply.status(2); }
    };
    for (uint16_t code : {uint16_t{0x6400}, uint16_t{0x321D}}) {
        vl::sim::HidSimHub localHub;
        auto headset = localHub.emplace<Refusing>(code, vl::sim::HidFirmware{});
        vl::RecognitionRun r;
        vl::threadMethodRecognize(app, r, {});
        ASSERT_EQ(r.result(), vl::kRecognitionRecognized) << std::hex << code;
        const KUVOBluetoothDeviceData& d = r.record;
        EXPECT_EQ(d.deviceName(), code == 0x6400 ? std::string("VK1M") : std::string("VK2 Standard"));
        EXPECT_EQ(d.deviceVersionMajor(), 1);
        EXPECT_EQ(d.deviceVersionMinor(), 0);
        EXPECT_EQ(d.bdAddress(), std::string());
        EXPECT_EQ(d.fmRadioMagicCode(), 0x56E9);
        EXPECT_EQ(d.fmRadioPresetsAt(0), 0);
        EXPECT_EQ(d.speedDialAt(1), std::string());
        if (code == 0x6400) {
            EXPECT_EQ(d.handsfreeVOX(), 1);
            EXPECT_EQ(d.plc(), 1);
            EXPECT_EQ(d.bitpoolRate(), 1);
            EXPECT_EQ(d.microphoneBoost(), 1);
            EXPECT_EQ(d.audioBoost(), 1);
            EXPECT_EQ(d.hdIntercom(), 1);
            EXPECT_EQ(d.fmStationGuide(), 1);
            EXPECT_EQ(d.intercomVOX(), 0);
            EXPECT_EQ(d.basicSetting46VVOXSensitivityAt(0), 3);
        } else {
            EXPECT_EQ(d.basicSetting82T(0), 0x1C21);
            EXPECT_EQ(d.basicSetting82T(1), 0x0583);
        }
    }
}

// Counts from the headset are bounded by the report and by the record.
TEST_F(RecognitionTest, CountsAreBoundedByReportAndRecord) {
    auto headset = vl::sim::addHidHeadset(hub, 0x3170);
    headset->setKeyText(0x1D, std::string(40, 'N'));  // 41 words: the report carries 31
    std::vector<uint16_t> twelve(12);
    for (size_t i = 0; i < twelve.size(); ++i) twelve[i] = static_cast<uint16_t>(0x100 + i);
    headset->setKeyWords(0x04, twelve);
    headset->setKeyWords(0x5A, vl::sim::speedDialWords(std::string(25, '7')));
    EXPECT_EQ(recognize(), vl::kRecognitionRecognized);
    EXPECT_EQ(run.record.deviceName(), std::string(30, 'N'));
    EXPECT_EQ(run.record.basicSetting82T(9), 0x109);
    EXPECT_EQ(run.record.speedDialAt(0), std::string(20, '7'));
}

// A key reply that claims more words than its report carries is rejected by
// the link; the step takes its default.
TEST_F(RecognitionTest, OversizedWordCountIsRejected) {
    auto headset = vl::sim::addHidHeadset(hub, 0x5623);
    headset->injectFault(vl::sim::HidFault::OversizedCount, 1);  // the name read
    EXPECT_EQ(recognize(), vl::kRecognitionRecognized);
    EXPECT_EQ(run.record.deviceName(), std::string("VK46Y"));
}

TEST_F(RecognitionTest, NameEdgeCases) {
    struct Case {
        std::vector<uint16_t> words;
        std::string name;
    };
    const Case cases[] = {
        {{}, "VK46Y"},                  // count 0: the default
        {{0}, ""},                      // count 1: empty, not the default
        {{0, 'A', 'b', 0, 'c'}, "Ab"},  // ends at a zero byte
        {{0, 0xC3, 0xA9}, "\xC3\xA9"},  // UTF-8
        {{0, 0xFF, 'x'}, "VK46Y"},      // not UTF-8: the default
    };
    for (const Case& c : cases) {
        vl::sim::HidSimHub localHub;
        auto headset = vl::sim::addHidHeadset(localHub, 0x5623);
        headset->setKeyWords(0x1D, c.words);
        vl::RecognitionRun r;
        vl::threadMethodRecognize(app, r, {});
        ASSERT_EQ(r.result(), vl::kRecognitionRecognized);
        EXPECT_EQ(r.record.deviceName(), c.name);
    }
}

TEST_F(RecognitionTest, ShortFmBlockIsNotTaken) {
    auto headset = vl::sim::addHidHeadset(hub, 0x5623);
    headset->setKeyWords(0x15, {0x66E9, 9510, 2});
    headset->setKeyWords(0x5B, {});  // a speed dial of no words
    EXPECT_EQ(recognize(), vl::kRecognitionRecognized);
    EXPECT_EQ(run.record.fmRadioMagicCode(), 0x56E9);
    EXPECT_EQ(run.record.fmRadioCurrentFrequency(), 0);
    EXPECT_EQ(run.record.speedDialAt(1), std::string());
    EXPECT_EQ(run.record.speedDialAt(2), std::string("112"));
}

TEST_F(RecognitionTest, RegionOutsideTheTableIsStoredAsZero) {
    auto headset = vl::sim::addHidHeadset(hub, 0x6400);
    auto block = vl::sim::hidFactoryFmBlock();
    block[14] = 9;
    headset->setKeyWords(0x15, block);
    EXPECT_EQ(recognize(), vl::kRecognitionRecognized);
    EXPECT_EQ(run.record.fmRadioRegion(), 0);
}

// The page's side: a worker thread publishes, the main thread polls.
TEST_F(RecognitionTest, ResultIsPublishedLastAcrossThreads) {
    vl::sim::addHidHeadset(hub, 0x5624, {1, 1});
    std::thread worker([&] { vl::threadMethodRecognize(app, run, {}); });
    while (run.result() == vl::kRecognitionRunning) std::this_thread::yield();
    // Everything the worker wrote before the result is visible now.
    EXPECT_EQ(run.record.deviceName(), std::string("VK1S Rider"));
    EXPECT_FALSE(run.strStatusThreadRecognize[5].empty());
    vl::applyRecognitionRun(app, run);
    worker.join();
    EXPECT_TRUE(app.state().recognized.load());
}

}  // namespace
