#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app_fakes/recording_app_services.h"
#include "link/hid_link.h"
#include "recognition/recognition_worker.h"
#include "sim/hid_families.h"
#include "sim/hid_sim.h"
#include "sim/usb_sim.h"
#include "sim/virtual_clock.h"

// A recognition run against simulated headsets on virtual time, with the
// recording application in place of the controller (on the recognition page).
class RecognitionTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.state().mode = vl::kModeDeviceRecognition;
        usb.install();  // an empty USB bus: the USB road after a failed HID search finds nothing
    }
    void TearDown() override {
        holdLink();
        bt_hid_close();
        session.reset();
    }

    // A case that runs one stage of the worker on the link itself holds the
    // link session for it, as the worker does (kept until the case ends or
    // runs the whole worker).
    void holdLink() {
        if (!session) session.emplace();
    }

    // Runs the worker to its end on this thread; the worker takes the link itself.
    int recognize(int callerMode = 0, std::shared_ptr<const KUVOBluetoothDeviceData> backup = nullptr) {
        session.reset();
        vl::RecognitionRequest request;
        request.callerMode = callerMode;
        request.backup = std::move(backup);
        startMs = clock->nowMs();
        vl::threadMethodRecognize(app, run, request);
        elapsedMs = clock->nowMs() - startMs;
        return run.result();
    }

    // What reached a device: "cc" per command, "cc:kk" for key reads and
    // writes (command 0x03 / 0x04, key byte 2), in order.
    static std::vector<std::string> trace(const vl::sim::HidSimDevice& device) {
        std::vector<std::string> out;
        for (const auto& r : device.writes()) {
            char item[16];
            const bool keyed = device.shape == vl::sim::HidShape::Report1023 && (r.command == 3 || r.command == 4) &&
                               r.bytes.size() > 2;
            if (keyed)
                std::snprintf(item, sizeof item, "%02X:%02X", r.command, r.bytes[2]);
            else
                std::snprintf(item, sizeof item, "%02X", r.command);
            out.emplace_back(item);
        }
        return out;
    }

    std::optional<vl::LinkSession> session;
    vl::sim::ScopedVirtualClock clock;
    vl::sim::HidSimHub hub;
    vl::sim::UsbSimBus usb{&*clock};
    vl::test::RecordingAppServices app;
    vl::RecognitionRun run;
    uint64_t startMs = 0;
    uint64_t elapsedMs = 0;
};
