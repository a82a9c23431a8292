// The faults of the mesh headsets' updates, one row per fault and stage: each
// run ends bounded on the virtual clock with its status line and result, a
// power hold taken is released while the main unit is still there, no module
// gets anything written after the check that failed, no loader starts on a
// block that was not proven written, and the camera's card holds no part of
// a file under the name its camera loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>

#include "link/hid_catalogue.h"
#include "mesh_run_fixture.h"

namespace vl::test {
namespace {

namespace cmd = vl::hid::cmd;
namespace cmd62 = vl::hid::cmd62;
using vl::sim::HidFault;

constexpr uint16_t kMesh3120Code = 0x3110;  // the mesh module sequence, then the BT module sequence
constexpr uint16_t kIm501Code = 0x3170;
constexpr uint16_t kAirohaCode = 0x3217;
constexpr uint16_t kOtherProduct = 0x3112;

// A camera file an earlier run left under the final name.
const std::vector<uint8_t> kLeftoverCameraFile{'o', 'l', 'd'};

// Writes into a module's or the unit's flash, and the commands that follow
// from them.
bool writesFlash(const MeshEvent& e) {
    return e.command == cmd::kErase || e.command == cmd::kWriteChunk || e.command == cmd::kStartLoader ||
           e.command == cmd::kKeyWrite || e.command == cmd::kVoicePromptLanguage;
}

struct FaultCase {
    const char* name;
    uint16_t code;
    std::function<void(MeshRun&)> arm;
    std::function<std::string(const MeshRun&)> status;
    int result;
    // The check whose failure ended the run: nothing is written after its
    // last occurrence (-1: the run ended at a find, not at a command).
    MeshDevice failedOn;
    int failedCommand;
    // What else the row's fault leaves behind (null: nothing).
    std::function<void(const MeshRun&)> alsoCheck = {};
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class MeshFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(MeshFault, EndsBoundedWithItsStatusAndWritesNothingAfterTheFailedCheck) {
    const FaultCase& tc = GetParam();
    MeshRun r;
    r.prepare(tc.code, kModeFirmwareUpdate, kOtherProduct);
    tc.arm(r);
    r.run(r.writeImage(tc.code, typicalMeshImage(tc.code).records));

    EXPECT_TRUE(r.shared.updateFinished.load());
    EXPECT_EQ(r.shared.updateRestoreError.load(), tc.result);
    EXPECT_EQ(r.shared.status()[0], tc.status(r));
    EXPECT_NE(r.shared.updateProcessed.load(), 100);
    // Bounded: the longest are a module busy on every command (the link's
    // five-minute busy bound per exchange) and the reopen bound.
    EXPECT_LT(r.endMs - r.startMs, 30ull * 60 * 1000);
    EXPECT_EQ(r.hub.openHandles(), 0);

    // A power hold taken is released while the unit is on the cable.
    if (r.unit->plugged()) {
        EXPECT_FALSE(r.unit->powerHeld());
        if (r.unit->powerHolds() > 0) {
            EXPECT_GE(r.unit->powerReleases(), 1);
        }
    }

    EXPECT_EQ(r.unit->loaderOnUnverified(), 0);
    EXPECT_EQ(r.module().loaderOnUnverified(), 0);
    if (r.card) {
        const MeshImage image = typicalMeshImage(tc.code);
        if (const auto file = r.card->readFile(r.cameraFinalName())) {
            EXPECT_TRUE(*file == image.records[std::size_t(image.cameraIndex)].data || *file == kLeftoverCameraFile)
                << "a part or a wrong file under the camera's final name";
        }
    }
    if (tc.alsoCheck) tc.alsoCheck(r);
    if (tc.failedCommand >= 0) {
        // When the failing command reached its device (answered or not), by
        // that device's own request log.
        const auto& device = tc.failedOn == MeshDevice::MainUnit ? static_cast<vl::sim::HidSimDevice&>(*r.unit)
                                                                 : static_cast<vl::sim::HidSimDevice&>(r.module());
        const auto writes = device.writes();
        const auto failed =
            std::find_if(writes.rbegin(), writes.rend(), [&](const auto& q) { return q.command == tc.failedCommand; });
        ASSERT_NE(failed, writes.rend()) << "the failing command never came";
        for (const auto& e : r.events) {
            if (e.timeMs <= failed->timeMs) continue;
            EXPECT_FALSE(writesFlash(e)) << "command 0x" << std::hex << e.command << " after the failure";
        }
    }
}

auto tagged(std::string tag) {
    return [tag](const MeshRun& r) { return r.failure(tag); };
}
auto tryAgain(std::string tag) {
    return [tag](const MeshRun& r) { return r.failureTryAgain(tag); };
}
std::string notRecognized(const MeshRun& r) { return r.notRecognized(); }
auto camera(std::string reason, std::string tag) {
    return [reason, tag](const MeshRun& r) { return r.cameraFailure(reason, tag); };
}
std::string checkSdCard(const MeshRun& r) { return r.withReason("Check your SD Card"); }
constexpr const char* kCannotGetStatus = "Cannot get status";
constexpr const char* kCameraUpdateFail = "Camera firmware update failed";

// The main unit leaves the cable once it has answered the n-th command `c`.
void unplugMainAfter(MeshRun& r, int c, int occurrence) {
    auto seen = std::make_shared<int>(0);
    auto trace = r.unit->onCommand;
    r.unit->onCommand = [&r, c, occurrence, seen, trace](const vl::sim::HidSimRequest& q) {
        trace(q);
        if (q.command == c && (*seen)++ == occurrence) (*r.clock).schedule(100, [&r] { r.hub.unplug(*r.unit); });
    };
}

constexpr int M = int(MeshDevice::Module);
const MeshDevice kMain = MeshDevice::MainUnit;
const MeshDevice kModule = MeshDevice(M);

const FaultCase kFaults[] = {
    // ---- the mesh module sequence (0x3120 module)
    {"MeshModeUnanswered", kMesh3120Code, [](MeshRun& r) { r.unit->unplugAtCommand(cmd::kMeshUpdateMode); },
     tagged("[7]"), kUpdateFailed, kMain, cmd::kMeshUpdateMode},
    {"MeshModuleNeverAppears", kMesh3120Code, [](MeshRun& r) { r.unit->meshNeverAppears = true; }, tryAgain("[8]"),
     kUpdateFailed, kMain, cmd::kMeshUpdateMode},
    {"MeshModuleTooLate", kMesh3120Code, [](MeshRun& r) { r.unit->meshDelayMs = 40'000; }, tryAgain("[8]"),
     kUpdateFailed, kMain, cmd::kMeshUpdateMode},
    {"MeshModuleSilent", kMesh3120Code, [](MeshRun& r) { r.module().injectFault(HidFault::NoReply, -1); },
     tagged("[9]"), kUpdateFailed, kModule, cmd::kErase},
    {"MeshModuleBusy", kMesh3120Code, [](MeshRun& r) { r.module().injectFault(HidFault::BusyForever, -1); },
     tagged("[9]"), kUpdateFailed, kModule, cmd::kErase},
    {"MeshEraseUnplugged", kMesh3120Code, [](MeshRun& r) { r.module().unplugAtErase = 0; }, tagged("[9]"),
     kUpdateFailed, kModule, cmd::kErase},
    {"MeshChunkUnplugged", kMesh3120Code, [](MeshRun& r) { r.module().unplugAtCommand(cmd::kWriteChunk, 3); },
     tagged("[11][1]"), kUpdateFailed, kModule, cmd::kWriteChunk},
    {"MeshChunkNotTaken", kMesh3120Code,
     [](MeshRun& r) {
         auto trace = r.module().onCommand;
         r.module().onCommand = [&r, trace](const vl::sim::HidSimRequest& q) {
             trace(q);
             if (q.command == cmd::kMeshChunkCheck) r.module().injectFault(HidFault::FailWrite, 1);
         };
     },
     tagged("[10][1]"), kUpdateFailed, kModule, cmd::kWriteChunk},
    {"MeshChunkCrcAlwaysWrong", kMesh3120Code, [](MeshRun& r) { r.unit->mesh3120()->damageEveryChunk = true; },
     tagged("[12]"), kUpdateFailed, kModule, cmd::kMeshChunkCheck},
    {"MeshAllCrcWrongSixTimes", kMesh3120Code, [](MeshRun& r) { r.unit->mesh3120()->refuseBlockChecks = 6; },
     tagged("[12]"), kUpdateFailed, kModule, cmd::kMeshBlockCheck},
    {"MeshVerifyUnanswered", kMesh3120Code, [](MeshRun& r) { r.module().unplugAtCommand(cmd::kVerify); },
     tagged("[13]"), kUpdateFailed, kModule, cmd::kVerify},
    {"MainUnitGoneBeforeTheHold", kMesh3120Code, [](MeshRun& r) { unplugMainAfter(r, cmd::kMeshUpdateMode, 0); },
     tryAgain("[14]"), kUpdateFailed, kModule, cmd::kVerify},
    {"MeshModuleGoneAfterTheHold", kMesh3120Code,
     [](MeshRun& r) {
         auto trace = r.unit->onCommand;
         r.unit->onCommand = [&r, trace](const vl::sim::HidSimRequest& q) {
             trace(q);
             if (q.command == cmd::kPowerHold) r.hub.unplug(r.module());
         };
     },
     tryAgain("[15]"), kUpdateFailed, kMain, cmd::kPowerHold},
    {"MeshLoaderUnanswered", kMesh3120Code, [](MeshRun& r) { r.module().unplugAtCommand(cmd::kStartLoader); },
     tagged("[16]"), kUpdateFailed, kModule, cmd::kStartLoader},
    {"MainUnitGoneDuringTheMeshLoader", kMesh3120Code, [](MeshRun& r) { unplugMainAfter(r, cmd::kPowerHold, 0); },
     tryAgain("[17]"), kUpdateFailed, kModule, cmd::kStartLoader},
    {"SecondMeshModeUnanswered", kMesh3120Code, [](MeshRun& r) { r.unit->unplugAtCommand(cmd::kMeshUpdateMode, 1); },
     tagged("[18]"), kUpdateFailed, kMain, cmd::kMeshUpdateMode},
    {"MeshModuleNotBackAfterItsLoader", kMesh3120Code,
     [](MeshRun& r) {
         auto trace = r.unit->onCommand;
         r.unit->onCommand = [&r, trace](const vl::sim::HidSimRequest& q) {
             trace(q);
             if (q.command == cmd::kPowerRelease) r.unit->meshNeverAppears = true;
         };
     },
     tryAgain("[19]"), kUpdateFailed, kMain, cmd::kMeshUpdateMode},
    // ---- the BT module sequence
    {"MainUnitGoneBeforeItsBlocks", kMesh3120Code, [](MeshRun& r) { unplugMainAfter(r, cmd::kMeshUpdateMode, 1); },
     tryAgain("[17]"), kUpdateFailed, kMain, cmd::kMeshUpdateMode},
    {"BtEraseUnplugged", kMesh3120Code, [](MeshRun& r) { r.unit->unplugAtErase = 0; }, tagged("[1]"), kUpdateFailed,
     kMain, cmd::kErase},
    {"BtChunkNotTaken", kMesh3120Code,
     [](MeshRun& r) {
         auto trace = r.unit->onCommand;
         r.unit->onCommand = [&r, trace](const vl::sim::HidSimRequest& q) {
             trace(q);
             if (q.command == cmd::kErase) r.unit->injectFault(HidFault::FailWrite, 1);
         };
     },
     tagged("[2]"), kUpdateFailed, kMain, cmd::kWriteChunk},
    {"BtChunkUnplugged", kMesh3120Code, [](MeshRun& r) { r.unit->unplugAtCommand(cmd::kWriteChunk, 1); }, tagged("[3]"),
     kUpdateFailed, kMain, cmd::kWriteChunk},
    {"BtVerifyRefused", kMesh3120Code, [](MeshRun& r) { r.unit->verifyFailAt = 1; }, tagged("[4]"), kUpdateFailed,
     kMain, cmd::kVerify},
    {"BtLoaderUnanswered", kMesh3120Code, [](MeshRun& r) { r.unit->unplugAtCommand(cmd::kStartLoader); }, tagged("[5]"),
     kUpdateFailed, kMain, cmd::kStartLoader},
    {"BtNeverBack", kMesh3120Code, [](MeshRun& r) { r.unit->neverReturn = true; }, tagged("[6]"), kUpdateFailed, kMain,
     cmd::kStartLoader},
    {"BtBackAsAnotherProduct", kMesh3120Code, [](MeshRun& r) { r.unit->returnAs = kOtherProduct; }, notRecognized,
     kUpdateNotRecognized, kMain, cmd::kStartLoader},
    // ---- camera, mesh, iM501 and BT: the main unit's tags and the mount check
    {"Im501BtEraseUnplugged", kIm501Code, [](MeshRun& r) { r.unit->unplugAtErase = 1; }, tagged("[1][74]"),
     kUpdateFailed, kMain, cmd::kErase},
    {"Im501MainUnitGoneBeforeItsBlocks", kIm501Code, [](MeshRun& r) { unplugMainAfter(r, cmd::kMeshUpdateMode, 1); },
     tryAgain("[27]"), kUpdateFailed, kModule, cmd::kIm501Check},
    // Every iM501 attempt breaks off at a damaged chunk: six attempts, each
    // from a fresh erase, none after the last; the main unit's records go on,
    // and the run ends as a failure naming the iM501 step.
    {"Im501NeverPassesEndsAsAFailure", kIm501Code,
     [](MeshRun& r) {
         vl::sim::Mesh3120Module* m = r.unit->mesh3120().get();
         auto trace = m->onCommand;
         m->onCommand = [m, trace](const vl::sim::HidSimRequest& q) {
             trace(q);
             if (q.command == cmd::kErase && q.bytes[2] == 1) m->damageEveryChunk = true;
         };
     },
     tagged("[iM501]"), kUpdateFailed, kMain, -1,
     [](const MeshRun& r) {
         int im501Erases = 0, afterLastErase = 0;
         for (const auto& e : r.events) {
             if (e.device != MeshDevice::Module) continue;
             if (e.command == cmd::kErase && e.argument == 1) {
                 ++im501Erases;
                 afterLastErase = 0;
             } else if (e.command == cmd::kWriteChunk) {
                 ++afterLastErase;
             }
         }
         EXPECT_EQ(im501Erases, 6) << "one erase per attempt, none after the last";
         EXPECT_GT(afterLastErase, 0) << "the area was erased again after the last attempt";
         EXPECT_FALSE(r.unit->mesh3120()->im501Checked());
         EXPECT_EQ(r.unit->flash().count(1), 1u) << "the main unit's records were written";
         EXPECT_EQ(r.unit->loaderStarts(), 1);
     }},
    // The block passes its whole-block check, but the module's final check
    // says the voice processor's update is not good: the main unit's records
    // still go on, and the run ends as a failure naming the iM501 step.
    {"Im501FinalCheckNotGoodEndsAsAFailure", kIm501Code, [](MeshRun& r) { r.unit->mesh3120()->im501CheckFails = true; },
     tagged("[iM501]"), kUpdateFailed, kMain, -1,
     [](const MeshRun& r) {
         EXPECT_TRUE(r.unit->mesh3120()->im501Checked()) << "the block did not pass its whole-block check";
         EXPECT_EQ(r.unit->flash().count(1), 1u) << "the main unit's records were written";
         EXPECT_EQ(r.unit->loaderStarts(), 1);
     }},
    {"Im501BackAsAnotherProduct", kIm501Code, [](MeshRun& r) { r.unit->returnAs = kOtherProduct; }, notRecognized,
     kUpdateNotRecognized, kMain, cmd::kStartLoader},
    {"MountNeverSettles", 0x3154,
     [](MeshRun& r) {
         r.unit->mountReplies.assign(10, {1, 1});
     },
     tagged("[4]"), kUpdateFailed, kMain, cmd::kVoicePromptMount},
    // ---- the camera step of the camera products, before the mesh module sequence
    {"CameraCardNeverMounts", 0x3232, [](MeshRun& r) { r.card->fault = vl::sim::CardFault::NeverMounts; }, checkSdCard,
     kUpdateFailed, kMain, cmd::kCameraStatus},
    {"CameraCardMountsAfterTheLookups", 0x3240, [](MeshRun& r) { r.card->mountDelayMs = 40'000; }, checkSdCard,
     kUpdateFailed, kMain, cmd::kCameraStatus},
    {"CameraCardReadOnly", 0x3233, [](MeshRun& r) { r.card->fault = vl::sim::CardFault::ReadOnly; }, checkSdCard,
     kUpdateFailed, kMain, cmd::kCameraStatus},
    {"CameraCardFull", 0x3232,
     [](MeshRun& r) {
         r.card->fault = vl::sim::CardFault::Full;
         r.card->capacityBytes = 300;
     },
     camera(kCannotGetStatus, "[74][c][3]"), kUpdateFailed, kMain, cmd::kCameraStatus},
    {"CameraLeftoverFilesOfAnEarlierRun", 0x3240,
     [](MeshRun& r) {
         r.card->writeText(r.cameraTemporaryName(), "left by an earlier run");
         r.card->writeFile(r.cameraFinalName(), kLeftoverCameraFile);
     },
     camera(kCameraUpdateFail, "[74][c][4]"), kUpdateFailed, kMain, cmd::kCameraStatus},
    {"CameraCopyReadsBackCorrupted", 0x3232, [](MeshRun& r) { r.card->fault = vl::sim::CardFault::CorruptCopy; },
     camera(kCannotGetStatus, "[74][c][10]"), kUpdateFailed, kMain, cmd::kCameraStatus},
    {"CameraCardUnmountedMidCopy", 0x3233, [](MeshRun& r) { r.card->fault = vl::sim::CardFault::UnmountMidCopy; },
     camera(kCannotGetStatus, "[74][c][3]"), kUpdateFailed, kMain, cmd::kCameraStatus},
    {"CameraKeepsItsOldFirmware", 0x3232,
     [](MeshRun& r) {
         r.camera->acceptFirmware(r.cameraFinalName(), {1, 2, 3}, kImageRecordMajor, kImageRecordMinor);
     },
     camera(kCameraUpdateFail, "[74][c][14]"), kUpdateFailed, kMain, cmd::kCameraOn},
    // ---- Airoha mesh then BT (0x3220 module, 62-byte reports)
    {"AirohaMeshModeUnanswered", kAirohaCode, [](MeshRun& r) { r.unit->unplugAtCommand(cmd::kMeshUpdateMode); },
     tagged("[7]"), kUpdateFailed, kMain, cmd::kMeshUpdateMode},
    {"AirohaModuleNeverAppears", kAirohaCode, [](MeshRun& r) { r.unit->meshNeverAppears = true; }, tryAgain("[8]"),
     kUpdateFailed, kMain, cmd::kMeshUpdateMode},
    {"AirohaModuleSilent", kAirohaCode, [](MeshRun& r) { r.module().injectFault(HidFault::NoReply, -1); },
     tagged("[20][ai][7]"), kUpdateFailed, kModule, cmd62::kVersion},
    // The version query takes any complete answer; a busy one then refuses the erase.
    {"AirohaModuleBusy", kAirohaCode, [](MeshRun& r) { r.module().injectFault(HidFault::BusyForever, -1); },
     tagged("[0][ai][7]"), kUpdateFailed, kModule, cmd62::kErase},
    {"AirohaEraseUnplugged", kAirohaCode, [](MeshRun& r) { r.module().unplugAtErase = 0; }, tagged("[0][ai][7]"),
     kUpdateFailed, kModule, cmd62::kErase},
    {"AirohaChunkCrcWrong", kAirohaCode, [](MeshRun& r) { r.unit->airohaMesh()->wrongCrcAtChunk = 2; },
     tagged("[1][ai][7]_Write CRC Check Fail"), kUpdateFailed, kModule, cmd62::kWriteChunk},
    {"AirohaVerifyRefused", kAirohaCode, [](MeshRun& r) { r.unit->airohaMesh()->refuseVerifyAt = 0; },
     tagged("[1][ai][7]_Verify All Fail"), kUpdateFailed, kModule, cmd62::kVerifyBlock},
    {"AirohaLoaderUnanswered", kAirohaCode, [](MeshRun& r) { r.module().unplugAtCommand(cmd62::kStartLoader); },
     tagged("[4][ai][7]"), kUpdateFailed, kModule, cmd62::kStartLoader},
    {"AirohaModuleNeverBack", kAirohaCode, [](MeshRun& r) { r.module().neverReturn = true; }, tagged("[5][ai][7]"),
     kUpdateFailed, kModule, cmd62::kStartLoader},
    {"AirohaDfuResultUnanswered", kAirohaCode, [](MeshRun& r) { r.module().unplugAtCommand(cmd62::kDfuResult); },
     tagged("[6][ai][7]"), kUpdateFailed, kModule, cmd62::kDfuResult},
    {"AirohaMainUnitGone", kAirohaCode,
     [](MeshRun& r) {
         auto trace = r.module().onCommand;
         r.module().onCommand = [&r, trace](const vl::sim::HidSimRequest& q) {
             trace(q);
             if (q.command == cmd62::kStartLoader) r.hub.unplug(*r.unit);
         };
     },
     tryAgain("[27]"), kUpdateFailed, kModule, cmd62::kDfuResult},
    {"AirohaBtEraseUnplugged", kAirohaCode, [](MeshRun& r) { r.unit->unplugAtErase = 0; }, tagged("[1][74]"),
     kUpdateFailed, kMain, cmd::kErase},
    {"AirohaBtBackAsAnotherProduct", kAirohaCode, [](MeshRun& r) { r.unit->returnAs = kOtherProduct; }, notRecognized,
     kUpdateNotRecognized, kMain, cmd::kStartLoader},
};

INSTANTIATE_TEST_SUITE_P(Faults, MeshFault, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- before anything is written

struct OpeningCase {
    const char* name;
    uint16_t code;
    std::function<void(MeshRun&)> arm;
    int result;
    bool rejectedImage;  // the loader's message instead of the not-recognised text
};

void PrintTo(const OpeningCase& c, std::ostream* os) { *os << c.name; }

class MeshOpening : public ::testing::TestWithParam<OpeningCase> {};

TEST_P(MeshOpening, NothingReachesAFlash) {
    const OpeningCase& tc = GetParam();
    MeshRun r;
    r.prepare(tc.code, kModeFirmwareUpdate, kOtherProduct);
    auto image = typicalMeshImage(tc.code).records;
    auto path = r.writeImage(tc.code, image);
    tc.arm(r);
    if (tc.rejectedImage) path = r.writeImage(kOtherProduct, image, "other.img");
    r.run(path);
    EXPECT_TRUE(r.shared.updateFinished.load());
    EXPECT_EQ(r.shared.updateRestoreError.load(), tc.result);
    for (const auto& e : r.events) EXPECT_FALSE(writesFlash(e) || e.command == cmd::kMeshUpdateMode);
    EXPECT_FALSE(std::filesystem::exists(r.backupPath()));
    if (tc.rejectedImage)
        EXPECT_EQ(r.shared.status()[0], r.withReason("Firmware corrupted"));
    else
        EXPECT_EQ(r.shared.status()[0], r.notRecognized());
}

const OpeningCase kOpenings[] = {
    {"AnotherProductOnTheCable", kMesh3120Code, [](MeshRun& r) { r.app.state().usbStatus = kOtherProduct; },
     kUpdateNotRecognized, false},
    {"MainUnitAtAnotherVersion", kIm501Code, [](MeshRun& r) { r.unit->version[1] = 2; }, kUpdateNotRecognized, false},
    {"SilentMainUnitCountsAs1000", kAirohaCode, [](MeshRun& r) { r.unit->injectFault(HidFault::NoReply, 1); },
     kUpdateNotRecognized, false},
    {"ImageOfAnotherProduct", kAirohaCode, [](MeshRun&) {}, kUpdateImageRejected, true},
};

INSTANTIATE_TEST_SUITE_P(Openings, MeshOpening, ::testing::ValuesIn(kOpenings),
                         [](const auto& info) { return std::string(info.param.name); });

// An image without the records the procedure reads stops before the backup
// and before anything reaches the headset.
TEST(MeshImageRecords, TooFewRecordsStopBeforeAnythingIsSent) {
    const struct {
        uint16_t code;
        std::size_t keep;
    } cases[] = {{kAirohaCode, 2}, {kIm501Code, 3}, {kMesh3120Code, 2}, {0x3500, 1}, {0x3232, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.code);
        MeshRun r;
        r.prepare(c.code, kModeFirmwareUpdate);
        auto records = typicalMeshImage(c.code).records;
        records.erase(records.begin() + long(c.keep), records.end());
        r.run(r.writeImage(c.code, records));
        EXPECT_EQ(r.shared.updateRestoreError.load(), kUpdateImageRejected);
        for (const auto& e : r.events)
            EXPECT_FALSE(writesFlash(e) || e.command == cmd::kMeshUpdateMode || e.command == cmd::kCameraOn);
        EXPECT_FALSE(std::filesystem::exists(r.backupPath()));
        EXPECT_EQ(r.shared.status()[0], r.withReason("Firmware corrupted"));
    }
}

}  // namespace
}  // namespace vl::test
