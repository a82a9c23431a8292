// The download-mode products run whole: a headset that presents itself over
// HID is switched by command 0x0E, waited for ten seconds with the page's
// circular indicator turning, and comes back on the USB as a CSR DFU device
// under the next product code, where the USB DFU procedure writes it. Also
// what the link's own open sets make of these products, and a headset that
// does not switch or comes back as another product.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include "app_fakes/recording_app_services.h"
#include "config/data_paths.h"
#include "core/texts/controller_texts.h"
#include "core/texts/product_catalogue.h"
#include "image_checks/image_builder.h"
#include "link/hid_catalogue.h"
#include "link/hid_link.h"
#include "link/usb_link.h"
#include "record/record_archive.h"
#include "sim/csr_families.h"
#include "sim/hid_sim.h"
#include "sim/scratch_folder.h"
#include "sim/update_download_mode.h"
#include "sim/virtual_clock.h"
#include "update/engine/update_worker.h"

namespace vl::test {
namespace {

using vl::sim::CsrHeadset;
using vl::sim::DownloadModeHidHeadset;

std::vector<uint8_t> payload(std::size_t n, uint8_t seed) {
    std::vector<uint8_t> out(n);
    for (std::size_t i = 0; i < n; ++i) out[i] = uint8_t(i * 17 + seed + (i >> 7));
    return out;
}

// What the page's timer would read at a moment of the run.
struct Moment {
    int percent;
    bool turning;
};

struct DownloadModeRun {
    DownloadModeRun() { bus.install(); }
    ~DownloadModeRun() {
        resetHidOpenCodes();
        resetUsbProbeCodes();
    }

    // The product `code` recognised over HID at 4.3; in its download mode it
    // is a CSR headset under `downloadCode` (default: the next code). The
    // link's open sets are widened to reach it unless `productionSets`.
    void prepare(uint16_t code, uint16_t downloadCode = 0, bool productionSets = false,
                 int mode = kModeFirmwareUpdate) {
        target = code;
        if (!productionSets) {
            const uint16_t hid[] = {code};
            setHidOpenCodes(hid, 1);
            const uint16_t probe[] = {0x6020, 0x6021, 0x6022, 0x6023, 0x6024, 0x6025};
            setUsbProbeCodes(probe, std::size(probe));
        }
        vl::sim::CsrHeadsetSpec spec;
        spec.usbCode = downloadCode ? downloadCode : uint16_t(code + 1);
        spec.productKey = code;
        csr = vl::sim::makeCsrHeadset(spec);
        csr->setVersionAfterUpdate({45, 0});
        tap = std::make_shared<vl::sim::DfuTap>(bus, csr);
        tap->onBlock = [this](int, uint16_t) { blockPercents.push_back(shared.updateProcessed.load()); };
        hidHeadset = hub.emplace<DownloadModeHidHeadset>(code, *clock, bus, tap);
        app.state().deviceTarget = code;
        app.state().usbStatus = code;
        app.state().mode = mode;
        KUVOBluetoothDeviceData record;
        record.setDeviceRecognized(code);
        record.setDeviceVersionMajor(4);
        record.setDeviceVersionMinor(3);
        app.setData(record);
    }

    std::filesystem::path dfuFile(std::size_t bytes = 4000) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "#%04X", unsigned(target));
        file = buildDfuFile(std::string(productInternalName(target).value_or("?")) + hex, payload(bytes, 3));
        const auto path = dir / "fw.dfu";
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()), long(file.size()));
        return path;
    }

    // Samples the shared fields at these offsets from the run's start.
    void sampleAt(std::initializer_list<uint64_t> offsetsMs) {
        for (uint64_t at : offsetsMs)
            clock->schedule(at, [this, at] {
                moments[at] = {shared.updateProcessed.load(), shared.processingCircular.load()};
            });
    }

    void run() {
        const auto path = dfuFile();
        start = clock->nowMs();
        UpdateWorker worker(app, shared, path.string());
        worker.threadMethodUpdate();
        elapsedMs = clock->nowMs() - start;
    }

    std::vector<uint8_t> sent() const { return {file.begin(), file.end() - 16}; }
    std::string english(std::string_view reason) const {
        const auto failure =
            TavkTexts::tavk_status_failure_usb_in(app.state().mode.load(), app.state().usbStatus.load(), 0);
        return std::string(failure.value_or("")) + ". " + std::string(reason);
    }
    std::string line() const { return shared.status()[0]; }
    int switchRequests() const {
        int n = 0;
        for (const auto& r : hidHeadset->writes()) n += r.command == hid::cmd::kEnterDownloadMode;
        return n;
    }
    void expectNothingWritten() {
        EXPECT_EQ(tap->blocksSeen(), 0);
        EXPECT_TRUE(csr->installedImage().empty());
        EXPECT_TRUE(csr->writes().empty()) << "persistent-store keys changed";
    }

    vl::sim::ScopedVirtualClock clock;
    vl::sim::UsbSimBus bus{&*clock};
    vl::sim::HidSimHub hub;
    RecordingAppServices app;
    UpdateWorkerShared shared;
    std::shared_ptr<CsrHeadset> csr;
    std::shared_ptr<vl::sim::DfuTap> tap;
    std::shared_ptr<DownloadModeHidHeadset> hidHeadset;
    ScratchFolder scratch{"vl_download_mode"};
    const std::filesystem::path& dir = scratch.path();
    std::vector<uint8_t> file;
    std::vector<int> blockPercents;
    std::map<uint64_t, Moment> moments;
    uint16_t target = 0;
    uint64_t start = 0, elapsedMs = 0;
};

struct DownloadModeProducts : ::testing::Test, DownloadModeRun {};

class DownloadModeProduct : public DownloadModeProducts, public ::testing::WithParamInterface<uint16_t> {};

TEST_P(DownloadModeProduct, HeadsetIsSwitchedWaitedForAndWrittenAsItsDownloadModeDevice) {
    const uint16_t code = GetParam();
    prepare(code);
    sampleAt({500, 5'000, 8'000, 10'500});
    run();

    EXPECT_TRUE(shared.updateFinished.load());
    EXPECT_EQ(shared.updateProcessed.load(), 100) << line();
    EXPECT_EQ(shared.updateRestoreError.load(), kUpdateFailed) << "the DFU road's success is a finished run at 100";
    EXPECT_EQ(csr->installedImage(), sent());
    EXPECT_EQ(app.state().usbStatus.load(), code + 1);
    EXPECT_TRUE(app.boxCalls().empty()) << "these products are guided without boxes";
    EXPECT_EQ(hub.openHandles(), 0);
    EXPECT_TRUE(std::filesystem::exists(settingsBackupFilePath(std::string(*productInternalName(code)))));

    // One switch command: report id 1, 0x0E, every other byte 0.
    const auto writes = hidHeadset->writes();
    ASSERT_EQ(writes.size(), 1u);
    ASSERT_EQ(writes[0].bytes.size(), kBtHidCommandReportSize);
    EXPECT_EQ(writes[0].bytes[0], 1);
    EXPECT_EQ(writes[0].bytes[1], hid::cmd::kEnterDownloadMode);
    EXPECT_TRUE(std::all_of(writes[0].bytes.begin() + 2, writes[0].bytes.end(), [](uint8_t b) { return b == 0; }));

    // Ten seconds at 1, 2 and 3 with the indicator turning, then the DFU road.
    EXPECT_EQ(moments[500].percent, 1);
    EXPECT_EQ(moments[5'000].percent, 2);
    EXPECT_EQ(moments[8'000].percent, 3);
    for (uint64_t at : {500, 5'000, 8'000}) EXPECT_TRUE(moments[at].turning) << at;
    EXPECT_FALSE(moments[10'500].turning);
    EXPECT_FALSE(shared.processingCircular.load());
    ASSERT_FALSE(blockPercents.empty());
    EXPECT_EQ(blockPercents.front(), 5);
    EXPECT_LE(blockPercents.back(), 16);
}

INSTANTIATE_TEST_SUITE_P(Products, DownloadModeProduct, ::testing::Values(0x6020, 0x6022, 0x6024),
                         [](const ::testing::TestParamInfo<uint16_t>& info) {
                             char name[8];
                             std::snprintf(name, sizeof name, "%04X", unsigned(info.param));
                             return std::string(name);
                         });

TEST_F(DownloadModeProducts, UnansweredSwitchStillWaitsAndGoesOnToTheDfuRoad) {
    prepare(0x6022);
    hidHeadset->answersSwitch = false;
    sampleAt({8'000});
    run();
    EXPECT_EQ(switchRequests(), 1);
    EXPECT_EQ(moments[8'000].percent, 3);
    EXPECT_EQ(shared.updateProcessed.load(), 100) << line();
    EXPECT_EQ(csr->installedImage(), sent());
}

// Already in firmware management mode: no HID traffic, no ten seconds, the
// loader is written at once, without a backup.
TEST_F(DownloadModeProducts, HeadsetInFirmwareManagementModeGoesStraightToTheDfuRoad) {
    prepare(0x6024);
    vl::sim::DfuTap::plug(bus, tap);
    ASSERT_EQ(csr->dfu().request(0x21, 0, 5000, nullptr, 0), 0);
    csr->usbReset();
    clock->advance(2000);
    ASSERT_TRUE(csr->inManagementMode());
    app.state().usbStatus = 0xE024;
    sampleAt({500, 3'000});
    run();
    EXPECT_TRUE(hidHeadset->writes().empty());
    for (const auto& [at, m] : moments) EXPECT_FALSE(m.turning) << at;
    EXPECT_EQ(shared.updateProcessed.load(), 100) << line();
    EXPECT_EQ(csr->installedImage(), sent());
    EXPECT_EQ(app.state().usbStatus.load(), 0xE024);
    EXPECT_FALSE(std::filesystem::exists(settingsBackupFilePath(std::string(*productInternalName(0x6024)))));
}

// Runs that end before anything is written: what the product sets of the
// link admit, a headset that does not switch, one back as another product.
TEST(DownloadModeProductsCases, RefusedRunsWriteNothingAndEndBounded) {
    struct Case {
        const char* name;
        bool productionSets;
        uint16_t downloadCode;
        bool switches;
        int switchRequests;
        uint64_t atLeastMs, atMostMs;
    };
    const Case cases[] = {
        // The general open admits none of these products: the run ends at the open.
        {"the link's general open", true, 0, true, 0, 0, 1'000},
        // The HID side widened, the probe as it stands: it accepts no download-mode code.
        {"the probe's own set", false, 0, true, 1, 10'000 + 20'000, 10'000 + 25'000},
        {"headset that does not switch", false, 0, false, 1, 10'000 + 20'000, 10'000 + 25'000},
        {"back as another product", false, 0x6023, true, 1, 10'000, 10'000 + 25'000},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        DownloadModeRun r;
        r.prepare(0x6020, tc.downloadCode, tc.productionSets);
        if (std::string(tc.name) == "the probe's own set") resetUsbProbeCodes();
        r.hidHeadset->switches = tc.switches;
        r.run();
        EXPECT_TRUE(r.shared.updateFinished.load());
        EXPECT_EQ(r.shared.updateRestoreError.load(), kUpdateNotRecognized);
        EXPECT_EQ(r.line(), r.english(TavkTexts::tavk_string_not_recognized_device_in(0)));
        EXPECT_EQ(r.switchRequests(), tc.switchRequests);
        r.expectNothingWritten();
        EXPECT_GE(r.elapsedMs, tc.atLeastMs);
        EXPECT_LE(r.elapsedMs, tc.atMostMs);
        EXPECT_FALSE(r.shared.processingCircular.load());
        EXPECT_EQ(r.hub.openHandles(), 0);
    }
}

TEST_F(DownloadModeProducts, HeadsetVanishingDuringTheDownloadEndsBoundedAsAFailure) {
    prepare(0x6020);
    tap->vanishAtBlock(2);
    run();
    EXPECT_TRUE(shared.updateFinished.load());
    EXPECT_NE(shared.updateProcessed.load(), 100);
    EXPECT_EQ(shared.updateRestoreError.load(), kUpdateFailed);
    EXPECT_TRUE(csr->installedImage().empty());
    EXPECT_LE(elapsedMs, 5u * 60 * 1000);
}

}  // namespace
}  // namespace vl::test
