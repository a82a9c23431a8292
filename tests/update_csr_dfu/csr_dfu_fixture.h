/*
 * Puts a simulated device on the bus, fills the application state and record to match it, runs the
 * update worker in the calling thread, and offers checks on what the run left behind. A test calls
 * prepare or prepareTwoDeviceUnit first, then arms its faults, then builds the file and passes its
 * path to run. That order matters because dfuFile takes its default name from the state the
 * prepare step fills. Expected bytes, block counts and status lines are derived from the same file
 * and state.
 */
#pragma once
// A CSR-era update run against a simulated CSR headset behind a DFU tap on
// virtual time: the application fake, the page's shared fields, a private
// data folder, and the DFU file the page would name.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <thread>

#include "app_fakes/recording_app_services.h"
#include "config/data_paths.h"
#include "core/texts/controller_texts.h"
#include "core/texts/product_catalogue.h"
#include "image_checks/image_builder.h"
#include "link/clock.h"
#include "link/link_log.h"
#include "record/record_archive.h"
#include "sim/csr_families.h"
#include "sim/update_dfu_tap.h"
#include "sim/virtual_clock.h"
#include "update/engine/procedure_csr_dfu.h"
#include "update/engine/update_worker.h"

namespace vl::test {

using vl::sim::CsrHeadset;
using vl::sim::DfuStateMachine;

// The i * 13 part repeats every 256 bytes, so i >> 9 is added to make one 512-byte stretch differ
// from the next and a lost or swapped block show up. With seed 7, bytes 0 and 256 are both 7 and
// byte 512 is 8.
inline std::vector<uint8_t> payload(std::size_t n, uint8_t seed) {
    std::vector<uint8_t> out(n);
    for (std::size_t i = 0; i < n; ++i) out[i] = uint8_t(i * 13 + seed + (i >> 9));
    return out;
}

inline std::string nameText(int code, int inName) {
    return std::string(productInternalName(code).value_or("?")) + "#" + [&] {
        char b[8];
        std::snprintf(b, sizeof b, "%04X", unsigned(inName));
        return std::string(b);
    }();
}

class CsrDfuUpdate : public ::testing::Test {
protected:
    CsrDfuUpdate() {
        static int serial = 0;
        dir = std::filesystem::temp_directory_path() /
              ("vl_csr_dfu_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
        // Process ids come round again, so a folder left by an earlier process is removed before
        // use.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        setAppDataFolderOverride(dir / "data");
        bus.install();
    }
    ~CsrDfuUpdate() override {
        setAppDataFolderOverride({});
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // A headset `code` with firmware major.minor, recognised as such.
    void prepare(uint16_t code, int major = 4, int minor = 3, int mode = kModeFirmwareUpdate) {
        vl::sim::CsrHeadsetSpec spec;
        spec.usbCode = code;
        spec.major = major;
        spec.minor = minor;
        headset = vl::sim::makeCsrHeadset(spec);
        // After a successful run the 45 is read back into the record as major 4, minor 5.
        headset->setVersionAfterUpdate({45, 0});
        tap = std::make_shared<vl::sim::DfuTap>(bus, headset);
        tapId = vl::sim::DfuTap::plug(bus, tap);
        // A test that sets its own onBlock replaces this one, and percents then stays empty unless
        // the new callback fills it too.
        tap->onBlock = [this](int, uint16_t) { percents.push_back(shared.updateProcessed.load()); };
        app.state().deviceTarget = code;
        app.state().usbStatus = code;
        app.state().mode = mode;
        KUVOBluetoothDeviceData record;
        record.setDeviceRecognized(code);
        record.setDeviceVersionMajor(major);
        record.setDeviceVersionMinor(minor);
        app.setData(record);
    }

    // The two-device unit 0x5310 at `spec`'s version, recognised as such,
    // each device behind a DFU tap of its own.
    void prepareTwoDeviceUnit(const vl::sim::CsrHeadsetSpec& spec, std::shared_ptr<CsrHeadset> (&units)[2],
                              std::shared_ptr<vl::sim::DfuTap> (&taps)[2]) {
        // headset and tap stay null on this path, so checks that go through them, such as
        // expectNothingWritten, cannot be used; tests look at the two arrays instead.
        for (int u = 0; u < 2; ++u) {
            units[u] = vl::sim::makeCsrHeadset(spec);
            taps[u] = std::make_shared<vl::sim::DfuTap>(bus, units[u]);
            vl::sim::DfuTap::plug(bus, taps[u]);
        }
        app.state().deviceTarget = 0x5310;
        app.state().usbStatus = 0x5310;
        app.state().mode = kModeFirmwareUpdate;
        KUVOBluetoothDeviceData record;
        record.setDeviceRecognized(0x5310);
        record.setDeviceVersionMajor(spec.major);
        record.setDeviceVersionMinor(spec.minor);
        app.setData(record);
    }

    std::filesystem::path writeFile(const std::vector<uint8_t>& bytes, const std::string& name = "fw.dfu") {
        const auto path = dir / name;
        // The stream is a temporary, closed at the end of this statement, so the bytes are written
        // out before the path is used.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), long(bytes.size()));
        return path;
    }

    // A DFU file named for the headset; `file` keeps its bytes.
    std::filesystem::path dfuFile(std::size_t payloadBytes = 5000, std::string text = {}) {
        if (text.empty()) text = nameText(app.state().deviceTarget.load(), app.state().deviceTarget.load());
        file = buildDfuFile(text, payload(payloadBytes, 7));
        return writeFile(file);
    }

    void run(const std::filesystem::path& path, const UpdateWorkerTexts* texts = nullptr) {
        start = clock->nowMs();
        UpdateWorker worker(app, shared, path.string(), texts);
        worker.threadMethodUpdate();
        elapsedMs = clock->nowMs() - start;
    }

    // What the loader must hold: the file less its 16-byte suffix.
    std::vector<uint8_t> sent() const { return {file.begin(), file.end() - 16}; }
    // Rounds up to blocks of 1023 bytes: 1023 bytes give 2045 / 1023 = 1, and 1024 give 2046 /
    // 1023 = 2. The file must already hold at least its 16-byte suffix.
    int blocksOfFile() const { return int((sent().size() + 1022) / 1023); }

    // Builds the expected line for language 0, the slot line() reads. The tag brings its own
    // leading space, as in " [0 / 1]".
    std::string english(std::string_view reason, std::string_view t = {}) const {
        const auto failure =
            TavkTexts::tavk_status_failure_usb_in(app.state().mode.load(), app.state().usbStatus.load(), 0);
        return std::string(failure.value_or("")) + ". " + std::string(reason) + std::string(t);
    }
    std::string line() const { return shared.status()[0]; }

    void expectEndedWithoutBox() {
        EXPECT_TRUE(shared.updateFinished.load());
        EXPECT_FALSE(shared.openedMessageBox.load());
        EXPECT_EQ(app.messageBoxStatus(), 0) << "a box left open at the end";
    }
    void expectNothingWritten() {
        EXPECT_EQ(tap->blocksSeen(), 0);
        EXPECT_EQ(headset->dfu().requestCount(), 0);
        EXPECT_TRUE(headset->installedImage().empty());
        EXPECT_FALSE(headset->inManagementMode());
        EXPECT_TRUE(headset->writes().empty()) << "persistent-store keys changed";
    }

    // Members are destroyed in reverse order, so the bus, which holds a pointer to the clock, must
    // stay declared after it.
    vl::sim::ScopedVirtualClock clock;
    vl::sim::UsbSimBus bus{&*clock};
    RecordingAppServices app;
    UpdateWorkerShared shared;
    std::shared_ptr<CsrHeadset> headset;
    std::shared_ptr<vl::sim::DfuTap> tap;
    int tapId = 0;
    std::filesystem::path dir;
    std::vector<uint8_t> file;
    std::vector<int> percents;
    uint64_t start = 0, elapsedMs = 0;
};

}  // namespace vl::test
