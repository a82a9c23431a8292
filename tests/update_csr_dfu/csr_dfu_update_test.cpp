// The CSR-era USB DFU update run whole: what the headset's loader holds
// afterwards, the persistent-store keys cleared before the download, the
// percentages and status lines the page reads, and the faults that must stop
// the run before anything is written or end it, bounded, as a failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <optional>
#include <thread>

#include "core/texts/controller_texts.h"
#include "core/texts/product_catalogue.h"
#include "csr_dfu_fixture.h"
#include "link/clock.h"
#include "link/link_log.h"
#include "record/record_archive.h"
#include "update/engine/procedure_csr_dfu.h"

namespace vl::test {
namespace {

// ------------------------------------------------------------------ the whole update

TEST_F(CsrDfuUpdate, WholeUpdateLeavesTheFileInTheLoaderAndTheHeadsetBackWithItsNewVersion) {
    prepare(0x4D10, 4, 3);
    run(dfuFile(5000));

    expectEndedWithoutBox();
    EXPECT_EQ(shared.updateProcessed.load(), 100);
    EXPECT_EQ(shared.updateRestoreError.load(), kUpdateFailed) << "a finished run at 100 is the success";
    EXPECT_EQ(headset->installedImage(), sent());
    EXPECT_FALSE(headset->inManagementMode());
    std::vector<uint16_t> numbers(static_cast<std::size_t>(blocksOfFile()));
    for (std::size_t i = 0; i < numbers.size(); ++i) numbers[i] = uint16_t(i);
    EXPECT_EQ(headset->dfu().blockNumbers(), numbers);

    // The returned headset's version is in the record for the page.
    const auto record = app.dataCopy();
    EXPECT_EQ(record.deviceVersionMajor(), 4);
    EXPECT_EQ(record.deviceVersionMinor(), 5);

    // Percentages during the download: from the base 5 up to the end of the
    // download 16, never back; the timer's stage starts where the bar stood.
    ASSERT_EQ(int(percents.size()), blocksOfFile());
    EXPECT_EQ(percents.front(), 5);
    for (std::size_t i = 1; i < percents.size(); ++i) EXPECT_GE(percents[i], percents[i - 1]) << "block " << i;
    EXPECT_LE(percents.back(), 16);
    EXPECT_GE(shared.updateTimerProcessed.load(), 16);
    EXPECT_EQ(shared.updateTimerPercentToProcess.load(), 99 - shared.updateTimerProcessed.load());

    // Boxes: the detach instruction, then the wait for the headset's return.
    const auto boxes = app.boxCalls();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].purpose, kPurposeInstruction);
    EXPECT_EQ(boxes[0].message, TavkTexts::getMessageBoxFirstButton(0x4D10, 0).value_or(""));
    EXPECT_EQ(boxes[0].size, 0);
    EXPECT_EQ(boxes[1].message,
              TavkTexts::getMessageBoxSecondButton(0x4D10, 0, productDisplayName(0x4D10).value_or("")).value_or(""));
    EXPECT_TRUE(boxes[0].okCaption.empty() && boxes[0].cancelCaption.empty());

    // A settings backup before anything was sent, and the processing line at the end.
    EXPECT_TRUE(std::filesystem::exists(settingsBackupFilePath(std::string(*productInternalName(0x4D10)))));
    EXPECT_EQ(line(),
              std::string(TavkTexts::tavk_status_processing_usb_in(kModeFirmwareUpdate, 0x4D10, 0).value_or("")));
    // Firmware 4.3 keeps its version key: only the two VOX keys are cleared.
    EXPECT_EQ(headset->writes(), (std::vector<CsrHeadset::PsWrite>{{0x0298, {0}}, {0x0299, {0}}}));
}

// The suffix and its CRC written by dfu-util's dfu-suffix, not by our builder.
TEST_F(CsrDfuUpdate, FileSuffixedByDfuSuffixIsSentWithoutItsSuffix) {
    prepare(0x4D10);
    const std::string text = nameText(0x4D10, 0x4D10);
    const auto body = payload(4444, 3);
    std::vector<uint8_t> bytes;
    bytes.reserve(16 + text.size() + body.size());
    bytes.resize(16, 0x5A);
    for (char c : text) bytes.push_back(static_cast<uint8_t>(c));
    for (uint8_t b : body) bytes.push_back(b);
    const auto path = writeFile(bytes, "suffixed.dfu");
    const std::string command = "dfu-suffix -v 1234 -p 5678 -a '" + path.string() + "' >/dev/null 2>&1";
    // scripts/test installs dfu-util: a missing dfu-suffix is a failure, not a skip.
    ASSERT_EQ(std::system(command.c_str()), 0) << "dfu-suffix failed";
    std::ifstream in(path, std::ios::binary);
    file.assign(std::istreambuf_iterator<char>(in), {});
    ASSERT_EQ(file.size(), bytes.size() + 16);

    run(path);
    EXPECT_EQ(shared.updateProcessed.load(), 100) << line();
    EXPECT_EQ(headset->installedImage(), bytes);
}

TEST_F(CsrDfuUpdate, FirmwareBelow32HasItsVersionKeyClearedToo) {
    prepare(0x4D10, 3, 1);
    run(dfuFile(1500));
    EXPECT_EQ(shared.updateProcessed.load(), 100);
    EXPECT_EQ(headset->writes(), (std::vector<CsrHeadset::PsWrite>{{0x02A4, {0, 0}}, {0x0298, {0}}, {0x0299, {0}}}));
}

TEST_F(CsrDfuUpdate, ProductWithoutKeyFixUpHasNoKeyWritten) {
    prepare(0x4D50, 3, 1);
    run(dfuFile(1500));
    EXPECT_EQ(shared.updateProcessed.load(), 100);
    EXPECT_EQ(headset->installedImage(), sent());
    EXPECT_TRUE(headset->writes().empty());
}

// Both loader behaviours, with poll time-outs long enough that a status
// request sent before they pass stalls the loader, and the ways a USB DFU 1.1
// loader goes through its manifestation after the empty block.
struct SyncCase {
    const char* name;
    bool strict;
    uint32_t downloadPollMs, manifestPollMs;
    DfuStateMachine::Manifestation manifestation;
    // What the loader answers after the empty block: all of it, or how it
    // starts when the manifestation never ends.
    std::vector<uint8_t> manifestReplies;
    std::string reason = {}, tag = {};  // the failure line; none: the update succeeds
    friend void PrintTo(const SyncCase& c, std::ostream* os) { *os << c.name; }
};
class CsrDfuSync : public CsrDfuUpdate, public ::testing::WithParamInterface<SyncCase> {};

TEST_P(CsrDfuSync, DownloadAndManifestationWaitOutEveryPollTimeOutBeforeTheReset) {
    const SyncCase& c = GetParam();
    prepare(0x4D10);
    headset->dfu().setStrictSync(c.strict);
    headset->dfu().setPollTimeouts(c.downloadPollMs, c.manifestPollMs);
    headset->dfu().setManifestation(c.manifestation);
    run(dfuFile(4100));
    expectEndedWithoutBox();
    EXPECT_EQ(int(headset->dfu().blockNumbers().size()), blocksOfFile());
    std::vector<uint8_t> replies = headset->dfu().manifestReplies();
    if (c.reason.empty()) {
        EXPECT_EQ(replies, c.manifestReplies);
        EXPECT_EQ(shared.updateProcessed.load(), 100) << line();
        EXPECT_EQ(headset->installedImage(), sent());
    } else {
        ASSERT_GE(replies.size(), c.manifestReplies.size());
        replies.resize(c.manifestReplies.size());
        EXPECT_EQ(replies, c.manifestReplies);
        EXPECT_NE(shared.updateProcessed.load(), 100);
        EXPECT_EQ(line(), english(c.reason, c.tag));
        EXPECT_TRUE(headset->installedImage().empty());
        EXPECT_LE(elapsedMs, 10u * 60 * 1000);
    }
}

constexpr uint8_t kSync = DfuStateMachine::dfuMANIFEST_SYNC, kManifest = DfuStateMachine::dfuMANIFEST,
                  kWaitReset = DfuStateMachine::dfuMANIFEST_WAIT_RESET, kIdle = DfuStateMachine::dfuIDLE;

INSTANTIATE_TEST_SUITE_P(
    Loaders, CsrDfuSync,
    // clang-format off
    ::testing::Values(
        SyncCase{"LenientPoll20", false, 20, 100, {}, {kManifest, kWaitReset}},
        SyncCase{"StrictPoll20", true, 20, 100, {}, {kManifest, kWaitReset}},
        SyncCase{"LenientPoll1500", false, 1500, 4000, {}, {kManifest, kWaitReset}},
        SyncCase{"StrictPoll1500", true, 1500, 4000, {}, {kManifest, kWaitReset}},
        // Answers dfuMANIFEST-SYNC first, then manifests for three poll time-outs.
        SyncCase{"SyncThenLongManifest", false, 20, 100, {3, false, true}, {kSync, kManifest, kManifest, kWaitReset}},
        // Manifestation tolerant: back to dfuMANIFEST-SYNC, then dfuIDLE.
        SyncCase{"TolerantBackToIdle", false, 20, 100, {1, true, false}, {kManifest, kIdle}},
        SyncCase{"TolerantAnsweringSync", true, 20, 1500, {2, true, true}, {kSync, kManifest, kSync, kIdle}},
        // Never done: the bounded wait ends the run as a failure.
        SyncCase{"ManifestsForEver", false, 20, 4000, {-1, false, true}, {kSync, kManifest, kManifest},
                 "Cannot send final block", " [0]"}),
    // clang-format on
    [](const ::testing::TestParamInfo<SyncCase>& info) { return std::string(info.param.name); });

TEST_F(CsrDfuUpdate, AlternateNameIsAcceptedOnTheSecondTry) {
    prepare(0x4D40);
    run(dfuFile(1200, nameText(0x4D40, 0x4D30)));
    EXPECT_EQ(shared.updateProcessed.load(), 100) << line();
    EXPECT_EQ(headset->installedImage(), sent());
}

// The headset's return after the download is compared with the unit the run
// identified (0x4D40 here, written with the file named for its alternate
// 0x4D30): the product the file was made for is that unit with its new
// firmware; any other product is not, and the run ends as not recognised
// with the image written, never as a success, nothing sent to it.
struct ReturnCase {
    const char* name;
    uint16_t backAs;
    bool theUnit;
    friend void PrintTo(const ReturnCase& c, std::ostream* os) { *os << c.name; }
};
class CsrDfuReturn : public CsrDfuUpdate, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(CsrDfuReturn, HeadsetBackAfterTheDownloadIsComparedWithTheUnit) {
    const ReturnCase& c = GetParam();
    prepare(0x4D40);
    // From the first block on, the next rescan that finds no handle of the
    // headset open (the wait for its return) lists it as `backAs`.
    tap->onBlock = [&](int count, uint16_t) {
        if (count == 0) bus.listAsAfterOpens(tapId, bus.opens(tapId), c.backAs, vl::sim::csrManagementCode(c.backAs));
    };
    run(dfuFile(1200, nameText(0x4D40, 0x4D30)));
    expectEndedWithoutBox();
    EXPECT_EQ(headset->installedImage(), sent());
    EXPECT_TRUE(bus.listedAsOther(tapId));
    EXPECT_EQ(bus.openHandles(tapId), 0);
    if (c.theUnit) {
        EXPECT_EQ(shared.updateProcessed.load(), 100) << line();
        return;
    }
    EXPECT_EQ(shared.updateRestoreError.load(), kUpdateNotRecognized);
    EXPECT_EQ(line(), english(TavkTexts::tavk_string_not_recognized_device_in(0)));
    EXPECT_NE(shared.updateProcessed.load(), 100);
    EXPECT_EQ(bus.trafficAsOther(tapId), 0) << "sent to the other product";
}

INSTANTIATE_TEST_SUITE_P(Products, CsrDfuReturn,
                         ::testing::Values(ReturnCase{"TheProductOfItsFile", 0x4D30, true},
                                           ReturnCase{"AnotherProduct", 0x4D50, false}),
                         [](const ::testing::TestParamInfo<ReturnCase>& info) { return std::string(info.param.name); });

TEST(CsrDfuNames, NameTextsAndAlternates) {
    EXPECT_EQ(csrDfuNameText(0x4D10, 0x4D10), "TVQ10#4D10");
    EXPECT_EQ(csrDfuNameText(0x4D40, 0x4D30), "TVQ10#4D30");
    EXPECT_EQ(csrDfuNameText(0x7FFE, 0x7FFE), "");
    const std::pair<int, int> alternates[] = {{0x4D05, 0x4D35}, {0x4D55, 0x4D35}, {0x4D10, 0x4D30}, {0x4D40, 0x4D30},
                                              {0x4D45, 0x4D15}, {0x4D65, 0x4D15}, {0x4D50, 0x4D20}, {0x5010, 0x5061},
                                              {0x5060, 0x5061}, {0x5020, 0x5070}, {0x5030, 0x5080}, {0x5050, 0x5040},
                                              {0x4D30, 0},      {0x5310, 0}};
    for (const auto& [r, alt] : alternates) EXPECT_EQ(csrDfuAlternateCode(r), alt) << std::hex << r;
}

TEST_F(CsrDfuUpdate, TwoDeviceUnitFillsHalfTheSpanPerDevice) {
    vl::sim::CsrHeadsetSpec spec;
    spec.usbCode = 0x5310;
    std::shared_ptr<CsrHeadset> units[2];
    std::shared_ptr<vl::sim::DfuTap> taps[2];
    std::vector<int> seen[2];
    prepareTwoDeviceUnit(spec, units, taps);
    taps[0]->onBlock = [this, &seen](int, uint16_t) { seen[0].push_back(shared.updateProcessed.load()); };
    std::vector<int> stages;
    // Sample the stage field as the second unit's blocks arrive.
    taps[1]->onBlock = [&](int, uint16_t) {
        seen[1].push_back(shared.updateProcessed.load());
        stages.push_back(shared.addUpdateProcessed.load());
    };

    run(dfuFile(8000));
    expectEndedWithoutBox();
    EXPECT_EQ(shared.updateProcessed.load(), 100) << line();
    for (int u = 0; u < 2; ++u) EXPECT_EQ(units[u]->installedImage(), sent()) << "unit " << u;
    ASSERT_EQ(int(seen[0].size()), blocksOfFile());
    ASSERT_EQ(int(seen[1].size()), blocksOfFile());
    EXPECT_EQ(seen[0].front(), 8);
    EXPECT_LE(seen[0].back(), 16);
    EXPECT_GE(seen[1].front(), 16);
    EXPECT_LE(seen[1].back(), 24);
    EXPECT_EQ(stages.front(), 0);
    EXPECT_EQ(shared.addUpdateProcessed.load(), kStageFinishing);
    EXPECT_EQ(shared.updateTimerPercentToProcess.load(), 90 - shared.updateTimerProcessed.load());
}

// A two-device unit comes back only in part: its second device stays in its
// loader after the download (its reboot never comes). The unit is not back,
// so the run ends as a failure, not at 100 %.
TEST_F(CsrDfuUpdate, TwoDeviceUnitWithOneDeviceLeftInItsLoaderEndsAsAFailure) {
    vl::sim::CsrHeadsetSpec spec;
    spec.usbCode = 0x5310;
    std::shared_ptr<CsrHeadset> units[2];
    std::shared_ptr<vl::sim::DfuTap> taps[2];
    prepareTwoDeviceUnit(spec, units, taps);
    taps[1]->onBlock = [&](int, uint16_t) { taps[1]->ignoreResets(-1); };

    run(dfuFile(3000));
    EXPECT_TRUE(shared.updateFinished.load());
    EXPECT_EQ(shared.updateRestoreError.load(), kUpdateFailed);
    EXPECT_NE(shared.updateProcessed.load(), 100);
    EXPECT_EQ(line(), english("Cannot identify device", " [0 / 2]"));
    EXPECT_EQ(units[0]->installedImage(), sent()) << "the first device came back with the image";
    EXPECT_TRUE(units[1]->inManagementMode()) << "the second device is still in its loader";
    EXPECT_LE(elapsedMs, 15u * 60 * 1000);
}

// Each device of the two-device unit answers for itself on its own handle: a
// unit whose other device runs another firmware, or is another product, is
// not the recognised one, and neither device gets anything.
TEST_F(CsrDfuUpdate, TwoDeviceUnitHasEachDeviceIdentifiedOnItsOwnHandle) {
    struct Case {
        const char* name;
        int odd;  // the device that differs
        int major;
        std::optional<uint16_t> productKey;
    };
    const Case cases[] = {
        {"second device at another version", 1, 5, std::nullopt},
        {"first device at another version", 0, 5, std::nullopt},
        {"second device another product", 1, 4, uint16_t(0x4D10)},
    };
    std::vector<int> plugged;
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        for (int id : plugged) bus.unplug(id);
        plugged.clear();
        std::shared_ptr<CsrHeadset> units[2];
        for (int u = 0; u < 2; ++u) {
            vl::sim::CsrHeadsetSpec spec;
            spec.usbCode = 0x5310;
            if (u == tc.odd) {
                spec.major = tc.major;
                spec.productKey = tc.productKey;
            }
            units[u] = vl::sim::makeCsrHeadset(spec);
            plugged.push_back(CsrHeadset::plug(bus, units[u]));
        }
        app.state().deviceTarget = 0x5310;
        app.state().usbStatus = 0x5310;
        app.state().mode = kModeFirmwareUpdate;
        KUVOBluetoothDeviceData record;
        record.setDeviceRecognized(0x5310);
        record.setDeviceVersionMajor(4);
        record.setDeviceVersionMinor(3);
        app.setData(record);
        run(dfuFile(3000, nameText(0x5310, 0x5310)));
        EXPECT_TRUE(shared.updateFinished.load());
        EXPECT_EQ(shared.updateRestoreError.load(), kUpdateNotRecognized);
        EXPECT_EQ(line(), english(TavkTexts::tavk_string_not_recognized_device_in(0)));
        for (int u = 0; u < 2; ++u) {
            EXPECT_EQ(units[u]->dfu().requestCount(), 0) << "unit " << u;
            EXPECT_TRUE(units[u]->writes().empty()) << "unit " << u;
            EXPECT_TRUE(units[u]->installedImage().empty()) << "unit " << u;
        }
        EXPECT_FALSE(std::filesystem::exists(settingsBackupFilePath(std::string(*productInternalName(0x5310)))));
    }
}

TEST_F(CsrDfuUpdate, HeadsetAlreadyInItsLoaderIsDownloadedAtOnceWithoutDetachBackupOrBox) {
    prepare(0x4D10);
    // Put the headset into firmware management mode first, as an interrupted update leaves it.
    ASSERT_EQ(headset->dfu().request(0x21, 0, 5000, nullptr, 0), 0);
    headset->usbReset();
    clock->advance(2000);
    ASSERT_TRUE(headset->inManagementMode());
    const int management = vl::sim::csrManagementCode(0x4D10);
    app.state().usbStatus = management;
    run(dfuFile(3000));
    expectEndedWithoutBox();
    EXPECT_EQ(shared.updateProcessed.load(), 100) << line();
    EXPECT_EQ(headset->installedImage(), sent());
    EXPECT_FALSE(headset->inManagementMode());
    // Only the box of the return wait; no key was touched and no backup made.
    const auto boxes = app.boxCalls();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].message, TavkTexts::getMessageBoxFirstButton(0x4D10, 0).value_or(""));
    EXPECT_TRUE(headset->writes().empty());
    EXPECT_FALSE(std::filesystem::exists(settingsBackupFilePath(std::string(*productInternalName(0x4D10)))));
}

// The page's timer reads the shared fields from its own thread while the run goes on.
TEST_F(CsrDfuUpdate, PageTimerReadsTheFieldsWhileTheWorkerRuns) {
    prepare(0x4D10);
    const auto path = dfuFile(4000);
    std::thread worker = startUpdateWorker(app, shared, path.string(), nullptr, {});
    int last = 0;
    bool backwards = false;
    while (!shared.updateFinished.load(std::memory_order_acquire)) {
        const int p = shared.updateProcessed.load();
        backwards |= p < last;
        last = p;
        (void)shared.status();
        std::this_thread::yield();
    }
    worker.join();
    EXPECT_FALSE(backwards);
    EXPECT_EQ(shared.updateProcessed.load(), 100);
    EXPECT_EQ(headset->installedImage(), sent());
}

// ------------------------------------------------------------------ the wait for DFU mode

TEST_F(CsrDfuUpdate, HeadsetBackInItsApplicationStartsTheStageAgainWithTheBoxKeptOpen) {
    prepare(0x4D10);
    tap->ignoreResets(1);
    run(dfuFile(3000));
    expectEndedWithoutBox();
    EXPECT_EQ(shared.updateProcessed.load(), 100) << line();
    EXPECT_EQ(headset->installedImage(), sent());
    const auto boxes = app.boxCalls();
    ASSERT_EQ(boxes.size(), 2u) << "the detach box is opened once";
    EXPECT_EQ(boxes[0].message, TavkTexts::getMessageBoxFirstButton(0x4D10, 0).value_or(""));
}

TEST_F(CsrDfuUpdate, HeadsetThatNeverEntersItsLoaderEndsAfterBoundedRestarts) {
    prepare(0x4D10);
    tap->ignoreResets(-1);
    run(dfuFile(3000));
    expectEndedWithoutBox();
    EXPECT_EQ(line(), english("Cannot identify device", " [0 / 1]"));
    EXPECT_EQ(tap->blocksSeen(), 0);
    EXPECT_LE(elapsedMs, 5u * 60 * 1000);
}

TEST_F(CsrDfuUpdate, CameraHeadsetInItsApplicationDuringTheWaitAsksForARestartToRecover) {
    prepare(0x4D10);
    auto camera = std::make_shared<CsrHeadset>(0xB020);
    tap->onReset = [&] {
        if (!camera) return;
        CsrHeadset::plug(bus, camera);
        camera.reset();
    };
    run(dfuFile(3000));
    expectEndedWithoutBox();
    EXPECT_EQ(shared.updateRestoreError.load(), kUpdateRestartToRecover);
    EXPECT_EQ(tap->blocksSeen(), 0);
}

// The debug lines of a run that start with `head`, collected while the
// object lives; `onLine` sees each as it is logged.
struct LinkLines {
    LinkLines(std::string head, std::function<void(int count)> onLine) {
        setLinkLogSink([this, head = std::move(head), onLine = std::move(onLine)](const std::string& l) {
            if (l.rfind(head, 0) != 0) return;
            lines.push_back(l);
            onLine(int(lines.size()));
        });
    }
    ~LinkLines() { setLinkLogSink({}); }
    std::vector<std::string> lines;
};

// A returned device whose claim fails: another product starts the stage
// again, where a claim that still fails ends the run; 0x6440 opens the same
// devices again at once, and the third failed claim of the run ends it,
// naming the device.
struct ClaimCase {
    const char* name;
    uint16_t target;
    int failingClaims;  // claims of the returned device that fail; -1 every one
    int claimsCounted;
    std::string reason = {}, tag = {};  // the failure line; none: the update succeeds
    friend void PrintTo(const ClaimCase& c, std::ostream* os) { *os << c.name; }
};
class CsrDfuClaim : public CsrDfuUpdate, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(CsrDfuClaim, ReturnedDeviceThatCannotBeClaimedIsCountedAndEndsTheRunAtTheCount) {
    const ClaimCase& c = GetParam();
    prepare(c.target);
    bool armed = true;  // the fault comes with the reset into the loader
    tap->onReset = [&] {
        if (armed) bus.failClaim(tapId, 0, -16);
        armed = false;
    };
    LinkLines counted("update: claim of returned device", [&](int count) {
        if (count == c.failingClaims) bus.failClaim(tapId, 0, 0);
    });
    run(dfuFile(3000));
    expectEndedWithoutBox();
    std::vector<std::string> expected;
    for (int k = 0; k < c.claimsCounted; ++k)
        expected.push_back("update: claim of returned device 0 failed (" + std::to_string(k) + " before)");
    EXPECT_EQ(counted.lines, expected);
    if (c.reason.empty()) {
        EXPECT_EQ(shared.updateProcessed.load(), 100) << line();
        EXPECT_EQ(headset->installedImage(), sent());
    } else {
        EXPECT_EQ(line(), english(c.reason, c.tag));
        EXPECT_EQ(tap->blocksSeen(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Claims, CsrDfuClaim,
                         ::testing::Values(ClaimCase{"EveryClaim", 0x4D10, -1, 1, "Cannot claim device", " [0]"},
                                           ClaimCase{"OneClaim", 0x4D10, 1, 1},
                                           ClaimCase{"EveryClaimOf6440", 0x6440, -1, 3, "Cannot claim device",
                                                     " T2 [0]"},
                                           ClaimCase{"TwoClaimsOf6440", 0x6440, 2, 2}),
                         [](const ::testing::TestParamInfo<ClaimCase>& info) { return std::string(info.param.name); });

// A failed claim counts for its own run only: runs one after the other, each
// with one failed claim of the returned device, all end the same way (a
// count kept across runs would end the third with the count's own failure).
TEST_F(CsrDfuUpdate, ClaimFailuresOfAnEarlierRunDoNotCountInTheNext) {
    for (int runIndex = 0; runIndex < 3; ++runIndex) {
        SCOPED_TRACE(runIndex);
        if (runIndex > 0) bus.unplug(tapId);
        prepare(0x4D10);
        tap->onReset = [this, id = tapId] { bus.failClaim(id, 0, -16); };
        run(dfuFile(3000));
        expectEndedWithoutBox();
        EXPECT_EQ(line(), english("Cannot claim device", " [0]"));
        EXPECT_EQ(tap->blocksSeen(), 0);
    }
}

// The run's failure lines come from the page's texts in every language, not
// from built-in English ones.
TEST_F(CsrDfuUpdate, FailureLinesUseThePagesTextsInEveryLanguage) {
    struct MarkedTexts : UpdateWorkerTexts {
        std::string tavk_string_cannot_claim_device_in(int language) const override {
            return "claim#" + std::to_string(language);
        }
        std::string tavk_string_cannot_identify_device_in(int language) const override {
            return "identify#" + std::to_string(language);
        }
    } texts;
    prepare(0x4D10);
    tap->onReset = [this] { bus.failClaim(tapId, 0, -16); };
    run(dfuFile(3000), &texts);
    for (int i = 0; i < kLanguageCount; ++i) {
        SCOPED_TRACE(i);
        const auto failure = TavkTexts::tavk_status_failure_usb_in(kModeFirmwareUpdate, 0x4D10, i);
        EXPECT_EQ(shared.status()[std::size_t(i)],
                  std::string(failure.value_or("")) + ". claim#" + std::to_string(i) + " [0]");
    }
    bus.unplug(tapId);
    prepare(0x4D10);
    tap->ignoreResets(-1);
    run(dfuFile(3000), &texts);
    EXPECT_EQ(shared.status()[5],
              std::string(TavkTexts::tavk_status_failure_usb_in(kModeFirmwareUpdate, 0x4D10, 5).value_or("")) +
                  ". identify#5 [0 / 1]");
}

TEST_F(CsrDfuUpdate, LoaderInItsErrorStateIsClearedAndAbortedBeforeTheDownload) {
    prepare(0x4D10);
    ASSERT_EQ(headset->dfu().request(0x21, 0, 5000, nullptr, 0), 0);
    headset->usbReset();
    clock->advance(2000);
    uint8_t block[4] = {1, 2, 3, 4};
    headset->dfu().failNextBlock(DfuStateMachine::errWRITE);
    headset->dfu().request(0x21, 1, 0, block, 4);
    ASSERT_EQ(headset->dfu().state(), DfuStateMachine::dfuERROR);
    app.state().usbStatus = vl::sim::csrManagementCode(0x4D10);
    run(dfuFile(3000));
    EXPECT_EQ(shared.updateProcessed.load(), 100) << line();
    EXPECT_EQ(headset->installedImage(), sent());
}

// The camera product takes a container of its DFU and camera parts: a bare
// DFU file is refused before anything is written.
TEST_F(CsrDfuUpdate, CameraProductGivenABareDfuFileIsRefusedBeforeAnythingIsWritten) {
    prepare(0x3020);
    headset->setKey(0x02A4, {0x0000, 0x0403});  // its version key: 4.3 in the high word
    run(dfuFile(3000, nameText(0x3020, 0x3020)));
    expectEndedWithoutBox();
    EXPECT_EQ(shared.updateRestoreError.load(), kUpdateImageRejected);
    EXPECT_NE(shared.updateProcessed.load(), 100);
    expectNothingWritten();
}

// ------------------------------------------------------------------ refused before anything is written

TEST_F(CsrDfuUpdate, AnotherProductsFileIsRefusedAndNothingIsWritten) {
    prepare(0x4D10);
    run(dfuFile(2000, nameText(0x5020, 0x5020)));
    expectEndedWithoutBox();
    EXPECT_EQ(shared.updateRestoreError.load(), kUpdateImageRejected);
    EXPECT_EQ(shared.updateProcessed.load(), 1);
    EXPECT_EQ(line().rfind(english("Firmware not for"), 0), 0u) << line();
    expectNothingWritten();
}

TEST_F(CsrDfuUpdate, CorruptCrcIsRefusedAndNothingIsWritten) {
    prepare(0x4D10);
    dfuFile(2000);
    file[100] ^= 0x40;
    run(writeFile(file));
    EXPECT_EQ(shared.updateRestoreError.load(), kUpdateImageRejected);
    EXPECT_EQ(line(), english("Firmware corrupted"));
    expectNothingWritten();
}

TEST_F(CsrDfuUpdate, HeadsetWithAnotherVersionIsNotRecognisedAndNothingIsWritten) {
    prepare(0x4D10, 4, 3);
    app.updateData([](KUVOBluetoothDeviceData& d) { d.setDeviceVersionMinor(2); });
    run(dfuFile(2000));
    EXPECT_EQ(shared.updateRestoreError.load(), kUpdateNotRecognized);
    EXPECT_EQ(line(), english(TavkTexts::tavk_string_not_recognized_device_in(0)));
    expectNothingWritten();
}

TEST_F(CsrDfuUpdate, AnotherProductOnTheCableIsNotRecognisedAndNothingIsWritten) {
    prepare(0x4D50);
    app.state().deviceTarget = 0x4D10;
    app.state().usbStatus = 0x4D10;
    app.updateData([](KUVOBluetoothDeviceData& d) { d.setDeviceRecognized(0x4D10); });
    run(dfuFile(2000, nameText(0x4D10, 0x4D10)));
    EXPECT_EQ(shared.updateRestoreError.load(), kUpdateNotRecognized);
    expectNothingWritten();
}

TEST_F(CsrDfuUpdate, NoHeadsetEndsAfterTheProbesTriesAsNotRecognised) {
    prepare(0x4D10);
    bus.unplug(1);
    run(dfuFile(2000));
    EXPECT_TRUE(shared.updateFinished.load());
    EXPECT_EQ(shared.updateRestoreError.load(), kUpdateNotRecognized);
    EXPECT_LE(elapsedMs, 60'000u);
}

// ------------------------------------------------------------------ faults during the download

TEST_F(CsrDfuUpdate, LoaderErrorMidDownloadIsClearedAndTheFileSentAgainWhole) {
    prepare(0x4D10);
    tap->onBlock = [this](int count, uint16_t) {
        percents.push_back(shared.updateProcessed.load());
        if (count == 3) headset->dfu().failNextBlock(DfuStateMachine::errWRITE);
    };
    run(dfuFile(6000));
    EXPECT_EQ(shared.updateProcessed.load(), 100) << line();
    EXPECT_EQ(headset->installedImage(), sent()) << "the loader must not hold a file missing its first blocks";
    EXPECT_EQ(int(headset->dfu().blockNumbers().size()), blocksOfFile());
}

TEST_F(CsrDfuUpdate, LoaderRefusingEveryBlockEndsAfterTenRetries) {
    prepare(0x4D10);
    tap->failBlocksFrom(2);
    run(dfuFile(6000));
    expectEndedWithoutBox();
    EXPECT_NE(shared.updateProcessed.load(), 100);
    EXPECT_EQ(shared.updateRestoreError.load(), kUpdateFailed);
    EXPECT_TRUE(headset->installedImage().empty());
    const std::string l = line();
    EXPECT_TRUE(l == english("aborting", " (status 15 & state 10) [0]") ||
                l == english("Cannot update next block", " [0]"))
        << l;
    EXPECT_LE(tap->blocksSeen(), 2 + 11 + 2 * 11);
}

class CsrDfuVanish : public CsrDfuUpdate, public ::testing::WithParamInterface<int> {};

TEST_P(CsrDfuVanish, HeadsetVanishingAtBlockKEndsBoundedAsAFailure) {
    prepare(0x4D10);
    tap->vanishAtBlock(GetParam());
    run(dfuFile(6000));
    expectEndedWithoutBox();
    EXPECT_TRUE(tap->gone());
    EXPECT_NE(shared.updateProcessed.load(), 100);
    EXPECT_EQ(shared.updateRestoreError.load(), kUpdateFailed);
    EXPECT_TRUE(headset->installedImage().empty());
    EXPECT_EQ(line(), english("Cannot get status", " 5 [0]"));
    EXPECT_LE(elapsedMs, 5u * 60 * 1000);
}

INSTANTIATE_TEST_SUITE_P(Blocks, CsrDfuVanish, ::testing::Values(1, 3, 6));

TEST_F(CsrDfuUpdate, HeadsetNeverReturningEndsBoundedAsAFailure) {
    prepare(0x4D10);
    tap->vanishAtReboot();
    run(dfuFile(3000));
    expectEndedWithoutBox();
    EXPECT_TRUE(tap->gone());
    EXPECT_NE(shared.updateProcessed.load(), 100);
    EXPECT_EQ(shared.updateRestoreError.load(), kUpdateFailed);
    EXPECT_EQ(line(), english("Cannot identify device", " [0 / 1]"));
    EXPECT_LE(elapsedMs, 10u * 60 * 1000);
}

TEST_F(CsrDfuUpdate, DevicesNotComingBackInDfuModeEndAfterTheWaitWithTheUnplugBox) {
    prepare(0x4D10);
    // Another maker's vendor id on the loader: the headset's loader is not
    // the device that was detached, so nothing is collected.
    headset->setTiming(10ull * 60 * 1000 * 1000, 3000);
    run(dfuFile(3000));
    expectEndedWithoutBox();
    EXPECT_EQ(line(), english("Cannot identify device", " [0 / 1]"));
    const auto boxes = app.boxCalls();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].message, TavkTexts::getMessageBoxFailureFirstButton(0x4D10, 0).value_or(""));
    EXPECT_EQ(boxes[1].size, 1);
    EXPECT_EQ(tap->blocksSeen(), 0);
    EXPECT_LE(elapsedMs, 6u * 60 * 1000);
}

// ------------------------------------------------------------------ hostile loaders

// A loader in firmware management mode that is idle until its first block
// and from then on gives the same status reply to every request, taking
// every block.
class FixedReplyLoader final : public vl::sim::UsbFunction {
public:
    explicit FixedReplyLoader(std::array<uint8_t, 6> reply) : reply_(reply) {}
    int control(uint8_t type, uint8_t request, uint16_t, uint16_t, uint8_t* data, uint16_t length) override {
        if (type == 0xA1 && request == 3 && data && length >= 6) {
            static constexpr std::array<uint8_t, 6> kIdle{0, 0, 0, 0, 2, 0};
            std::memcpy(data, blocks.load() == 0 ? kIdle.data() : reply_.data(), 6);
            return 6;
        }
        if (type == 0x21 && request == 1) ++blocks;
        return type == 0x21 ? length : -EPIPE;
    }
    std::atomic<int> blocks{0};

private:
    std::array<uint8_t, 6> reply_;
};

struct HostileCase {
    const char* name;
    std::array<uint8_t, 6> reply;
    std::string reason, tag;
};

class CsrDfuHostile : public CsrDfuUpdate, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(CsrDfuHostile, LoaderRepliesNeverHangTheWorkerNorPassAsSuccess) {
    prepare(0x4D10);
    bus.unplug(1);
    UsbDeviceDesc desc;
    desc.vendorId = kMakerVendorId;
    desc.productId = uint16_t(vl::sim::csrManagementCode(0x4D10));
    desc.numConfigurations = 1;
    auto loader = std::make_shared<FixedReplyLoader>(GetParam().reply);
    bus.plug(desc, vl::sim::usbSimConfig({{0xFE, 1, 0}}), loader);
    app.state().usbStatus = desc.productId;
    run(dfuFile(3000));
    expectEndedWithoutBox();
    EXPECT_NE(shared.updateProcessed.load(), 100);
    EXPECT_EQ(line(), english(GetParam().reason, GetParam().tag));
    EXPECT_LE(elapsedMs, 2ull * 60 * 60 * 1000);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, CsrDfuHostile,
    ::testing::Values(
        // Busy for ever, asking for the longest poll time-out the field holds.
        HostileCase{"BusyForEver", {0, 0xFF, 0xFF, 0xFF, 4, 0}, "Cannot get status", " 5 [0]"},
        HostileCase{"ManifestForEver", {0, 0x10, 0x27, 0, 7, 0}, "Cannot get status", " 5 [0]"},
        HostileCase{"ErrorStatusForEver", {3, 0, 0, 0, 10, 0}, "aborting", " (status 3 & state 10) [0]"},
        // Drops every download after its first block.
        HostileCase{"DropsEveryDownload", {0, 0, 0, 0, 2, 0}, "aborting", " (status 0 & state 2) [0]"}),
    [](const ::testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vl::test
