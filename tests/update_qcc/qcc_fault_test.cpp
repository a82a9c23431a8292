// The faults of the QCC headsets' updates, one row per fault and stage: each
// run ends bounded on the virtual clock with its status line and result,
// never in success, no device gets anything written after the command that
// failed, no loader starts on a section that was not verified, and a box the
// worker opened is down when the run is over.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <ostream>
#include <string>

#include "link/hid_catalogue.h"
#include "qcc_run_fixture.h"

namespace vl::test {
namespace {

namespace cmd = vl::hid::cmd;
namespace cmd62 = vl::hid::cmd62;
namespace cmd65 = vl::hid::cmd65;
using vl::sim::HidFault;

// Product codes, each chosen to send the worker down a particular road. The rows below are grouped
// by these roads, because the same fault carries different status tags on different ones.
constexpr uint16_t kStage90Code = 0x3342;
constexpr uint16_t kStage4Code = 0x6043;
constexpr uint16_t kTwoStepCode = 0x3340;
constexpr uint16_t kQccOnlyCode = 0x5443;
constexpr uint16_t kButtonRoadCode = 0x4D06;
constexpr uint16_t kQccMeshCode = 0x6510;
constexpr uint16_t kProcedureCCode = 0x5630;
constexpr uint16_t kProcedureDCode = 0x5552;
// The code a headset returns with when a row makes it come back as something else. It has to
// differ from the codes above, or the worker would rightly accept the device.
constexpr uint16_t kOtherProduct = 0x3112;

// Writes into a module's or the unit's flash, and the commands that follow
// from them.
bool writesFlash(const QccEvent& e) {
    // Start-loader and update-mode count as writes because they act on what was flashed or prepare
    // for flashing. Verify, result and state queries are not listed, so they may still appear
    // after a failure.
    return e.command == cmd::kErase || e.command == cmd::kWriteChunk || e.command == cmd::kWriteLastChunk ||
           e.command == cmd::kStartLoader || e.command == cmd::kQccUpdateMode;
}

// One fault and the end it must lead to. The test body is the same for all rows, so whatever
// differs between faults has to be expressed in these fields.
struct FaultCase {
    const char* name;
    uint16_t code;
    // Called after prepare() and before run(), when the simulated devices exist but the worker has
    // sent nothing yet. A std::function, since some rows use lambdas with captures.
    std::function<void(QccRun&)> arm;
    // A function rather than a string, because the expected text is built from the finished run.
    std::function<std::string(const QccRun&)> status;
    int result;
    // The command whose failure ended the run: nothing is written after its
    // last occurrence on that device (-1: the run ended at a wait).
    QccDevice failedOn;
    // Names the last command the device logged before the run gave up, which is not always the one
    // that failed. When a chunk cannot be sent, it never reaches the log, so the row names the
    // erase before it.
    int failedCommand;
    // Has a default so that rows can leave it out: the run must then close its handles. True would
    // expect exactly one still open.
    bool linkLeftOpen = false;
};

// GoogleTest finds this through argument-dependent lookup and prints the row's name. Without it a
// failure would show the struct as raw bytes.
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class QccFault : public ::testing::TestWithParam<FaultCase> {};

// Arms one fault, runs the whole update against the simulated headset, then checks the outcome in
// two parts: first how the run ended, then, for rows that name a command, what the devices
// received after it.
TEST_P(QccFault, EndsBoundedWithItsStatusAndWritesNothingAfterTheFailedCommand) {
    const FaultCase& tc = GetParam();
    QccRun r;
    // The braces give the firmware version, 1.1 first. The row about another firmware sets the
    // second number of the unit to 2 afterwards, so the unit no longer matches what was prepared.
    r.prepare(tc.code, kModeFirmwareUpdate, {1, 1, 0, 0}, kOtherProduct);
    // Has to follow prepare(), since the rows reach into the unit and the module and hook handlers
    // that must already be installed.
    tc.arm(r);
    // The image is built for the same product code, so a refused image cannot be the cause of the
    // failure.
    r.run(r.writeImage(tc.code, typicalQccImage(tc.code).records));

    EXPECT_TRUE(r.shared.updateFinished.load());
    EXPECT_EQ(r.shared.updateRestoreError.load(), tc.result);
    // Index 0 is the first language; the expected text is built for the same one.
    EXPECT_EQ(r.shared.status()[0], tc.status(r));
    // The update page treats a run as a success only with 100 and the success code together, so a
    // failed run must not leave 100 behind.
    EXPECT_NE(r.shared.updateProcessed.load(), 100);
    // Bounded: the longest are the ten-minute wait for the user's press and a
    // headset busy on every command (the link's five-minute busy bound).
    EXPECT_LT(r.endMs - r.startMs, 30ull * 60 * 1000);
    // Counted on the hub, so it covers handles to the main unit and to the module alike.
    EXPECT_EQ(r.hub.openHandles(), tc.linkLeftOpen ? 1 : 0);
    EXPECT_FALSE(r.shared.openedMessageBox.load());
    EXPECT_EQ(r.app.closeCalls(), int(r.app.boxCalls().size())) << "every box the run opened is down";

    // Must hold on both devices: a loader start on an unverified section could boot a half-written
    // image. Products without a mesh module have nothing to ask in the second check, hence the
    // condition.
    EXPECT_EQ(r.unit->loaderOnUnverified(), 0);
    if (r.unit->module()) {
        EXPECT_EQ(r.module().loaderOnUnverified(), 0);
    }
    // Rows with -1 stop here: they end while waiting for or checking the headset, so there is no
    // command to measure from.
    if (tc.failedCommand < 0) return;
    // When the failing command reached its device (answered or not), by that
    // device's own request log.
    const vl::sim::HidSimDevice& device =
        tc.failedOn == QccDevice::MainUnit ? static_cast<vl::sim::HidSimDevice&>(*r.unit) : r.module();
    // Taken from the device's own log and not from the run's events, so a command counts only if
    // it got there.
    const auto writes = device.writes();
    // Searched from the back, because commands such as erase or the button poll are sent
    // repeatedly. With the second erase failing, the first one must not be taken as the limit, or
    // the chunks written between them would be reported.
    const auto failed =
        std::find_if(writes.rbegin(), writes.rend(), [&](const auto& q) { return q.command == tc.failedCommand; });
    // Guards the dereference below, and also catches a row whose fault never took effect.
    ASSERT_NE(failed, writes.rend()) << "the failing command never came";
    // The events hold both devices' traffic, so a failure on the module also forbids later writes
    // to the main unit.
    for (const auto& e : r.events) {
        // Strictly later: the failed command is often a flash write itself and must not be counted
        // against the run.
        if (e.timeMs > failed->timeMs) {
            EXPECT_FALSE(writesFlash(e)) << "command 0x" << std::hex << e.command << " after the failure";
        }
    }
}

// The tag is captured by value, because the lambda is stored in the table and outlives this call.
auto tagged(std::string tag) {
    return [tag](const QccRun& r) { return r.failure(tag); };
}
// For the ends where the status also asks the user to try again: the button press that does not
// come, and the mesh module that fails to appear in the mesh plus Bluetooth procedures.
auto tryAgain(std::string tag) {
    return [tag](const QccRun& r) { return r.failureTryAgain(tag); };
}
// The tag is usually left out. Only the QCC mesh rows pass one, [M][6], for a main unit that is
// gone or changed after the module's block.
auto notRecognized(std::string tag = {}) {
    return [tag](const QccRun& r) { return r.notRecognized(tag); };
}

// The cast to the common base gives both branches one type, so the result is a reference to the
// device itself and not to a converted copy.
vl::sim::BlockWriterDevice& deviceOf(QccRun& r, QccDevice d) {
    return d == QccDevice::MainUnit ? static_cast<vl::sim::BlockWriterDevice&>(*r.unit) : r.module();
}

// Runs `action` once the device has seen its n-th (0-based) command `c`.
void onNth(QccRun& r, QccDevice d, int c, int n, std::function<void(QccRun&)> action) {
    // Shared, because std::function copies its callable: a counter held by value would be counted
    // separately in each copy.
    auto seen = std::make_shared<int>(0);
    auto& device = deviceOf(r, d);
    // The handler already installed is kept and called first, so the run's own recording goes on
    // and several hooks can be stacked. It must not be empty, as calling an empty std::function
    // throws.
    auto trace = device.onCommand;
    // The run is captured by reference, so the hook may be used only while that run exists. Here
    // both live inside one test body.
    device.onCommand = [&r, c, n, seen, trace, action](const vl::sim::HidSimRequest& q) {
        trace(q);
        // The counter moves only for matching commands, since && skips the right side otherwise,
        // and the old value is compared. With n = 1 the first match compares 0 and does nothing,
        // the second compares 1 and runs the action, and later ones go past it.
        if (q.command == c && (*seen)++ == n) action(r);
    };
}

// The next write to the device fails once it has seen command `c`.
auto failWriteAfter(QccDevice d, int c) {
    // The fault is armed only when the command arrives, so the traffic before it is normal. With
    // erase as the command, the write that fails is the chunk that follows, which is why those
    // rows expect the [1] tag but name the erase as the last command logged.
    return
        [d, c](QccRun& r) { onNth(r, d, c, 0, [d](QccRun& q) { deviceOf(q, d).injectFault(HidFault::FailWrite); }); };
}

// The main unit leaves the cable shortly after its n-th command `c`.
auto unplugMainAfter(int c, int n = 0) {
    // n counts from 0, as in onNth(): the button road row passes 1, so the unit leaves after the
    // second poll and the worker is already inside its wait.
    return [c, n](QccRun& r) {
        // The unplugging is put on the virtual clock, 100 ms ahead, instead of being done in the
        // handler. The device can finish with the current command before it disappears.
        onNth(r, QccDevice::MainUnit, c, n,
              [](QccRun& q) { (*q.clock).schedule(100, [&q] { q.hub.unplug(*q.unit); }); });
    };
}

// Short names to keep the rows below readable.
const QccDevice kMain = QccDevice::MainUnit;
const QccDevice kModule = QccDevice::Module;

// The tag tells the step and the road: a lost erase is [E] for sections, [B][0] for QCC only,
// [M][0] for the QCC mesh module and [0][ai][7] for the other mesh procedures. unplugAtErase
// counts from 0, so 1 hits the second erase; procedure C uses 1 to reach its Bluetooth erase.
// Values such as INT_MAX polls or a 24-hour reboot lie far beyond the test's 30-minute limit, so
// the run passes only if the worker stops waiting by itself.
const FaultCase kFaults[] = {
    // ---- Bluetooth and voice-prompt sections
    {"Sections_NotBackAfterTheFirstPause", kStage90Code,
     [](QccRun& r) { (*r.clock).schedule(500, [&r] { r.hub.unplug(*r.unit); }); }, tagged(""), kUpdateFailed, kMain,
     -1},
    {"Sections_EraseUnplugged", kStage90Code, [](QccRun& r) { r.unit->unplugAtErase = 0; }, tagged("[E]"),
     kUpdateFailed, kMain, cmd::kErase},
    {"Sections_SecondEraseUnplugged", kStage90Code, [](QccRun& r) { r.unit->unplugAtErase = 1; }, tagged("[E]"),
     kUpdateFailed, kMain, cmd::kErase},
    {"Sections_ChunkNotTaken", kStage90Code, failWriteAfter(kMain, cmd::kErase), tagged("[B][1]"), kUpdateFailed,
     kMain, cmd::kErase},
    {"Sections_ChunkUnplugged", kStage90Code, [](QccRun& r) { r.unit->unplugAtCommand(cmd::kWriteChunk, 1); },
     tagged("[B][2]"), kUpdateFailed, kMain, cmd::kWriteChunk},
    {"Sections_LastChunkUnplugged", kStage90Code, [](QccRun& r) { r.unit->unplugAtCommand(cmd::kWriteLastChunk); },
     tagged("[B][2]"), kUpdateFailed, kMain, cmd::kWriteLastChunk},
    {"Sections_VerifyFails", kStage90Code, [](QccRun& r) { r.unit->verifyFailAt = 1; }, tagged("[V]"),
     kUpdateFailed, kMain, cmd::kVerify},
    {"Sections_LoaderUnanswered", kStage90Code, [](QccRun& r) { r.unit->unplugAtCommand(cmd::kStartLoader); },
     tagged("[R]"), kUpdateFailed, kMain, cmd::kStartLoader},
    {"Sections_LoaderNeverReturns", kStage90Code, [](QccRun& r) { r.unit->neverReturn = true; }, tagged("[B][5]"),
     kUpdateFailed, kMain, cmd::kStartLoader},
    {"Sections_BackAsAnotherProduct", kStage90Code, [](QccRun& r) { r.unit->returnAs = kOtherProduct; },
     notRecognized(), kUpdateNotRecognized, kMain, cmd::kStartLoader},
    {"Sections_ResultUnanswered", kStage90Code, [](QccRun& r) { r.unit->unplugAtCommand(cmd::kUpdateResult); },
     tagged("[D]"), kUpdateFailed, kMain, cmd::kUpdateResult},
    {"Sections_SilentHeadset", kStage4Code, [](QccRun& r) { r.unit->injectFault(HidFault::NoReply, -1); },
     tagged("[E]"), kUpdateFailed, kMain, cmd::kErase},
    {"Sections_BusyHeadset", kTwoStepCode, [](QccRun& r) { r.unit->injectFault(HidFault::BusyForever, -1); },
     tagged("[E]"), kUpdateFailed, kMain, cmd::kErase},
    {"Sections_Stage4_VerifyFails", kStage4Code, [](QccRun& r) { r.unit->verifyFailAt = 0; }, tagged("[V]"),
     kUpdateFailed, kMain, cmd::kVerify},

    // ---- QCC only, plain road
    {"QccOnly_UpdateModeUnanswered", kQccOnlyCode, [](QccRun& r) { r.unit->unplugAtCommand(cmd::kQccUpdateMode); },
     tagged("[B][00]"), kUpdateFailed, kMain, cmd::kQccUpdateMode},
    {"QccOnly_NotBackFromUpdateMode", kQccOnlyCode, [](QccRun& r) { r.unit->updateModeRebootMs = 24ull * 3600 * 1000; },
     tagged("[B][9]"), kUpdateFailed, kMain, cmd::kQccUpdateMode},
    {"QccOnly_BackFromUpdateModeAsAnotherProduct", kQccOnlyCode,
     [](QccRun& r) {
         // returnAs belongs to the return after the loader, so the rows that use it name the
         // loader command. Here the change has to happen at the earlier return from update mode,
         // and the row swaps the product code itself, 100 ms after the command.
         onNth(r, kMain, cmd::kQccUpdateMode, 0, [](QccRun& q) {
             (*q.clock).schedule(100, [&q] { q.hub.reenumerate(q.unit, kOtherProduct, 1000); });
         });
     },
     notRecognized(), kUpdateNotRecognized, kMain, cmd::kQccUpdateMode},
    {"QccOnly_EraseUnplugged", kQccOnlyCode, [](QccRun& r) { r.unit->unplugAtErase = 0; }, tagged("[B][0]"),
     kUpdateFailed, kMain, cmd::kErase},
    {"QccOnly_ChunkNotTaken", kQccOnlyCode, failWriteAfter(kMain, cmd::kErase), tagged("[B][1]"), kUpdateFailed,
     kMain, cmd::kErase},
    {"QccOnly_ChunkUnplugged", kQccOnlyCode, [](QccRun& r) { r.unit->unplugAtCommand(cmd::kWriteChunk, 1); },
     tagged("[B][2]"), kUpdateFailed, kMain, cmd::kWriteChunk},
    {"QccOnly_VerifyFails", kQccOnlyCode, [](QccRun& r) { r.unit->verifyFailAt = 0; }, tagged("[B][3]"),
     kUpdateFailed, kMain, cmd::kVerify},
    {"QccOnly_LoaderUnanswered", kQccOnlyCode, [](QccRun& r) { r.unit->unplugAtCommand(cmd::kStartLoader); },
     tagged("[B][4]"), kUpdateFailed, kMain, cmd::kStartLoader},
    {"QccOnly_LoaderNeverReturns", kQccOnlyCode, [](QccRun& r) { r.unit->neverReturn = true; }, tagged("[B][5]"),
     kUpdateFailed, kMain, cmd::kStartLoader},
    {"QccOnly_BackAsAnotherProduct", kQccOnlyCode, [](QccRun& r) { r.unit->returnAs = kOtherProduct; },
     notRecognized(), kUpdateNotRecognized, kMain, cmd::kStartLoader},
    {"QccOnly_ResultUnanswered", kQccOnlyCode, [](QccRun& r) { r.unit->unplugAtCommand(cmd::kUpdateResult); },
     tagged("[B][6]"), kUpdateFailed, kMain, cmd::kUpdateResult},

    // ---- QCC only, button road
    {"ButtonRoad_PressNeverComes", kButtonRoadCode, [](QccRun& r) { r.unit->readyAfterPolls = INT_MAX; },
     tryAgain("[B][8]"), kUpdateFailed, kMain, cmd::kButtonState},
    {"ButtonRoad_UnpluggedWhileWaitingForThePress", kButtonRoadCode, unplugMainAfter(cmd::kButtonState, 1),
     tryAgain("[B][8]"), kUpdateFailed, kMain, cmd::kButtonState},
    {"ButtonRoad_UpdateModeUnanswered", kButtonRoadCode,
     [](QccRun& r) { r.unit->unplugAtCommand(cmd::kQccUpdateMode); }, tagged("[B][00]"), kUpdateFailed, kMain,
     cmd::kQccUpdateMode},
    {"ButtonRoad_LoaderNeverReturns", kButtonRoadCode, [](QccRun& r) { r.unit->neverReturn = true; },
     tagged("[B][5]"), kUpdateFailed, kMain, cmd::kStartLoader},
    {"ButtonRoad_CompletionNeverComes", kButtonRoadCode, [](QccRun& r) { r.unit->completionAfterPolls = INT_MAX; },
     tagged("[B][7]"), kUpdateFailed, kMain, cmd::kModeQuery},
    {"ButtonRoad_CompletionUnanswered", kButtonRoadCode,
     [](QccRun& r) { r.unit->unplugAtCommand(cmd::kModeQuery, 1); }, tagged("[B][7]"), kUpdateFailed, kMain,
     cmd::kModeQuery},

    // ---- QCC mesh
    {"QccMesh_StateUnanswered", kQccMeshCode, [](QccRun& r) { r.unit->unplugAtCommand(cmd::kModeQuery); },
     tagged("[01][qm]"), kUpdateFailed, kMain, cmd::kModeQuery},
    {"QccMesh_MeshBusy", kQccMeshCode, [](QccRun& r) { r.unit->meshState = 1; }, tagged("[02][qm]"), kUpdateFailed,
     kMain, cmd::kModeQuery},
    {"QccMesh_SwitchUnanswered", kQccMeshCode, [](QccRun& r) { r.unit->unplugAtCommand(cmd::kExposeMeshModule); },
     tagged("[1][74]"), kUpdateFailed, kMain, cmd::kExposeMeshModule},
    {"QccMesh_ModuleNeverAppears", kQccMeshCode, [](QccRun& r) { r.unit->meshNeverAppears = true; }, tagged("[4]"),
     kUpdateFailed, kMain, cmd::kExposeMeshModule},
    {"QccMesh_ModuleTooLate", kQccMeshCode, [](QccRun& r) { r.unit->meshDelayMs = 40'000; }, tagged("[4]"),
     kUpdateFailed, kMain, cmd::kExposeMeshModule},
    {"QccMesh_MeshEraseUnplugged", kQccMeshCode, [](QccRun& r) { r.module().unplugAtErase = 0; }, tagged("[M][0]"),
     kUpdateFailed, kModule, cmd65::kErase},
    {"QccMesh_MeshChunkNotTaken", kQccMeshCode, failWriteAfter(kModule, cmd65::kErase), tagged("[M][1]"),
     kUpdateFailed, kModule, cmd65::kErase},
    {"QccMesh_MeshChunkUnplugged", kQccMeshCode, [](QccRun& r) { r.module().unplugAtCommand(cmd65::kWriteChunk, 2); },
     tagged("[M][2]"), kUpdateFailed, kModule, cmd65::kWriteChunk},
    {"QccMesh_MeshVerifyUnanswered", kQccMeshCode, [](QccRun& r) { r.module().unplugAtCommand(cmd65::kVerify); },
     tagged("[M][3]"), kUpdateFailed, kModule, cmd65::kVerify},
    {"QccMesh_MeshLoaderUnanswered", kQccMeshCode,
     [](QccRun& r) { r.module().unplugAtCommand(cmd65::kStartLoader); }, tagged("[M][4]"), kUpdateFailed, kModule,
     cmd65::kStartLoader},
    {"QccMesh_ModuleNeverBack", kQccMeshCode, [](QccRun& r) { r.module().neverReturn = true; }, tagged("[M][5]"),
     kUpdateFailed, kModule, cmd65::kStartLoader},
    {"QccMesh_MainUnitGone", kQccMeshCode,
     [](QccRun& r) {
         // The main unit goes while the module is being given its loader command. No command fails
         // by this: the worker notices only when it turns back to the main unit, so the module's
         // loader start remains the last command to measure from.
         onNth(r, kModule, cmd65::kStartLoader, 0, [](QccRun& q) { q.hub.unplug(*q.unit); });
     },
     notRecognized("[M][6]"), kUpdateNotRecognized, kModule, cmd65::kStartLoader},
    {"QccMesh_MainUnitBackAsAnotherProduct", kQccMeshCode,
     [](QccRun& r) {
         // The same moment as in the row above, but the unit returns under another code. The
         // worker must report it exactly as it reports a missing one, with the same tag and
         // result.
         onNth(r, kModule, cmd65::kStartLoader, 0,
               [](QccRun& q) { q.hub.reenumerate(q.unit, kOtherProduct, 1000); });
     },
     notRecognized("[M][6]"), kUpdateNotRecognized, kModule, cmd65::kStartLoader},
    {"QccMesh_NormalModeUnanswered", kQccMeshCode,
     [](QccRun& r) { r.unit->unplugAtCommand(cmd::kMeshModuleNormal); }, tagged("[M][7]"), kUpdateFailed, kMain,
     cmd::kMeshModuleNormal},
    {"QccMesh_BtEraseUnplugged", kQccMeshCode, [](QccRun& r) { r.unit->unplugAtErase = 0; }, tagged("[B][0]"),
     kUpdateFailed, kMain, cmd::kErase},
    {"QccMesh_BtVerifyFails", kQccMeshCode, [](QccRun& r) { r.unit->verifyFailAt = 0; }, tagged("[B][3]"),
     kUpdateFailed, kMain, cmd::kVerify},
    {"QccMesh_BtLoaderNeverReturns", kQccMeshCode, [](QccRun& r) { r.unit->neverReturn = true; },
     tagged("[B][5]"), kUpdateFailed, kMain, cmd::kStartLoader},
    {"QccMesh_BtBackAsAnotherProduct", kQccMeshCode, [](QccRun& r) { r.unit->returnAs = kOtherProduct; },
     notRecognized(), kUpdateNotRecognized, kMain, cmd::kStartLoader},
    {"QccMesh_BtResultUnanswered", kQccMeshCode, [](QccRun& r) { r.unit->unplugAtCommand(cmd::kUpdateResult); },
     tagged("[B][6]"), kUpdateFailed, kMain, cmd::kUpdateResult},

    // ---- mesh plus Bluetooth, procedures C and D
    {"MeshPlusBt_AnotherFirmwareThanRecognised", kProcedureCCode, [](QccRun& r) { r.unit->version[1] = 2; },
     notRecognized(), kUpdateNotRecognized, kMain, -1},
    {"MeshPlusBt_StateUnanswered", kProcedureCCode, [](QccRun& r) { r.unit->unplugAtCommand(cmd::kModeQuery); },
     tagged("[01][qm]"), kUpdateFailed, kMain, cmd::kModeQuery},
    {"MeshPlusBt_MeshBusy", kProcedureDCode, [](QccRun& r) { r.unit->meshState = 1; }, tagged("[02][qm]"),
     kUpdateFailed, kMain, cmd::kModeQuery},
    {"MeshPlusBt_SwitchUnanswered", kProcedureCCode,
     [](QccRun& r) { r.unit->unplugAtCommand(cmd::kExposeMeshModule); }, tagged("[1][74]"), kUpdateFailed, kMain,
     cmd::kExposeMeshModule},
    {"MeshPlusBt_ModuleNeverAppears", kProcedureDCode, [](QccRun& r) { r.unit->meshNeverAppears = true; },
     tryAgain("[8]"), kUpdateFailed, kMain, cmd::kExposeMeshModule},
    {"MeshPlusBt_MeshEraseUnplugged", kProcedureCCode, [](QccRun& r) { r.module().unplugAtErase = 0; },
     tagged("[0][ai][7]"), kUpdateFailed, kModule, cmd62::kErase},
    {"MeshPlusBt_MeshChunkCrcWrong", kProcedureCCode, [](QccRun& r) { r.unit->airohaMesh()->wrongCrcAtChunk = 2; },
     tagged("[1][ai][7]_Write CRC Check Fail"), kUpdateFailed, kModule, cmd62::kWriteChunk},
    {"MeshPlusBt_MeshVerifyRefused", kProcedureDCode, [](QccRun& r) { r.unit->airohaMesh()->refuseVerifyAt = 0; },
     tagged("[1][ai][7]_Verify All Fail"), kUpdateFailed, kModule, cmd62::kVerifyBlock},
    {"MeshPlusBt_MeshLoaderUnanswered", kProcedureCCode,
     [](QccRun& r) { r.module().unplugAtCommand(cmd62::kStartLoader); }, tagged("[4][ai][7]"), kUpdateFailed,
     kModule, cmd62::kStartLoader},
    {"MeshPlusBt_MeshNeverBack", kProcedureDCode, [](QccRun& r) { r.module().neverReturn = true; },
     tagged("[5][ai][7]"), kUpdateFailed, kModule, cmd62::kStartLoader},
    {"MeshPlusBt_MeshResultUnanswered", kProcedureCCode,
     [](QccRun& r) { r.module().unplugAtCommand(cmd62::kDfuResult); }, tagged("[6][ai][7]"), kUpdateFailed, kModule,
     cmd62::kDfuResult},
    {"MeshPlusBt_HeadsetGoneAfterTheMeshBlock", kProcedureCCode,
     [](QccRun& r) { onNth(r, kModule, cmd62::kDfuResult, 0, [](QccRun& q) { q.hub.unplug(*q.unit); }); },
     notRecognized(), kUpdateNotRecognized, kModule, cmd62::kDfuResult},
    {"MeshPlusBt_C_BackAsAnotherProductAfterTheVoicePrompts", kProcedureCCode,
     [](QccRun& r) { r.unit->returnAs = kOtherProduct; }, notRecognized(), kUpdateNotRecognized, kMain,
     cmd::kStartLoader},
    {"MeshPlusBt_C_BtEraseUnplugged", kProcedureCCode, [](QccRun& r) { r.unit->unplugAtErase = 1; },
     tagged("[B][0]"), kUpdateFailed, kMain, cmd::kErase},
    {"MeshPlusBt_C_BtChunkUnplugged", kProcedureCCode, [](QccRun& r) { r.unit->unplugAtCommand(cmd::kWriteChunk); },
     tagged("[B][2]"), kUpdateFailed, kMain, cmd::kWriteChunk},
    {"MeshPlusBt_C_LoaderNeverReturns", kProcedureCCode, [](QccRun& r) { r.unit->neverReturn = true; },
     tagged("[B][5]"), kUpdateFailed, kMain, cmd::kStartLoader},
    {"MeshPlusBt_D_GoneBeforeTheBtSection", kProcedureDCode,
     [](QccRun& r) {
         // Between the second backup and the open before the section: no command comes in between.
         onNth(r, kModule, cmd62::kDfuResult, 0,
               [](QccRun& q) { q.app.onDataCopy = [&q] { q.hub.unplug(*q.unit); }; });
     },
     tagged("[B][9]"), kUpdateFailed, kModule, cmd62::kDfuResult},
    {"MeshPlusBt_D_BtVerifyFails", kProcedureDCode, [](QccRun& r) { r.unit->verifyFailAt = 0; }, tagged("[B][3]"),
     kUpdateFailed, kMain, cmd::kVerify},
    {"MeshPlusBt_D_BtBackAsAnotherProduct", kProcedureDCode, [](QccRun& r) { r.unit->returnAs = kOtherProduct; },
     notRecognized(), kUpdateNotRecognized, kMain, cmd::kStartLoader},
    {"MeshPlusBt_D_BtResultUnanswered", kProcedureDCode,
     [](QccRun& r) { r.unit->unplugAtCommand(cmd::kUpdateResult); }, tagged("[B][6]"), kUpdateFailed, kMain,
     cmd::kUpdateResult},
};

// The row's name becomes part of the test's name. GoogleTest requires such names to be unique and
// made of letters, digits and underscores, so a new row must keep to that.
INSTANTIATE_TEST_SUITE_P(Faults, QccFault, ::testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vl::test
