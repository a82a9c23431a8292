#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app_fakes/recording_app_services.h"
#include "link/hid_link.h"
#include "link/usb_link.h"
#include "recognition/recognition_worker.h"
#include "sim/csr_families.h"
#include "sim/hid_sim.h"
#include "sim/usb_sim.h"
#include "sim/virtual_clock.h"
#include "volumes/mounted_volumes.h"

// A recognition run with no HID headset and simulated CSR headsets on the
// plain-USB bus, on virtual time, with the recording application in place of
// the controller (on the recognition page). Runs are later runs (no
// first-run probe) unless a case asks for the first.
class UsbRecognitionTest : public ::testing::Test {
protected:
    void SetUp() override {
        app.state().mode = vl::kModeDeviceRecognition;
        bus.install();
        vl::LinkSession session;
        bt_usb_close();
        bt_usb_compat_close();
    }
    void TearDown() override {
        {
            vl::LinkSession session;
            bt_usb_close();
            bt_usb_compat_close();
            bt_hid_close();
        }
        vl::setMountedVolumeLister({});
    }

    // The plain-USB handles a run left open, looked at as the link's next
    // user would, holding the session.
    static int usbHandlesOpen() {
        vl::LinkSession session;
        return bt_usb_handle_count();
    }

    int recognize(int callerMode = 0, std::shared_ptr<const KUVOBluetoothDeviceData> backup = nullptr,
                  bool isFirst = false) {
        vl::RecognitionRequest request;
        request.callerMode = callerMode;
        request.isFirst = isFirst;
        request.backup = std::move(backup);
        const uint64_t start = clock->nowMs();
        vl::threadMethodRecognize(app, run, request);
        elapsedMs = clock->nowMs() - start;
        return run.result();
    }

    std::shared_ptr<vl::sim::CsrHeadset> plug(const vl::sim::CsrHeadsetSpec& spec, int* id = nullptr) {
        auto h = vl::sim::makeCsrHeadset(spec);
        const int i = vl::sim::CsrHeadset::plug(bus, h);
        if (id) *id = i;
        return h;
    }

    vl::sim::ScopedVirtualClock clock;
    vl::sim::HidSimHub hub;
    vl::sim::UsbSimBus bus{&*clock};
    vl::test::RecordingAppServices app;
    vl::RecognitionRun run;
    uint64_t elapsedMs = 0;
};
