#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "app_fakes/recording_app_services.h"
#include "link/hid_link.h"
#include "link/usb_link.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "settings/settings_save_worker.h"
#include "sim/csr_families.h"
#include "sim/hid_sim.h"
#include "sim/settings_headsets.h"
#include "sim/usb_sim.h"
#include "sim/virtual_clock.h"

// A save against simulated headsets on virtual time: a HID hub, a plain-USB
// bus and the recording application in place of the controller.
class SaveTest : public ::testing::Test {
public:
    struct Quad {
        int major = 1, minor = 0, type = 0, secondary = 0;
    };

protected:
    void SetUp() override {
        bus.install();
        vl::LinkSession session;
        bt_usb_close();
        bt_hid_close();
    }
    void TearDown() override {
        {
            vl::LinkSession session;
            bt_hid_close();
            bt_usb_close();
        }
        vl::resetHidOpenCodes();
    }

    // The plain-USB handles a save left open, looked at as the link's next
    // user would, holding the session.
    static int usbHandlesOpen() {
        vl::LinkSession session;
        return bt_usb_handle_count();
    }

    // A HID headset of `code` reporting firmware `fw`, made openable; the
    // request's records say it was recognised with that firmware (main and
    // chip 01; chip 02 as given). `Headset` may be a test's own kind of it.
    template <class Headset = vl::sim::SettingsHidHeadset>
    std::shared_ptr<Headset> plugHid(uint16_t code, Quad fw, vl::sim::HidShape shape = vl::sim::HidShape::Report1023,
                                     Quad chip02 = {2, 2, 0, 0}) {
        auto h = std::make_shared<Headset>(code, shape);
        h->version[0] = static_cast<uint8_t>(fw.major);
        h->version[1] = static_cast<uint8_t>(fw.minor);
        h->version[2] = static_cast<uint8_t>(fw.type);
        h->version[3] = static_cast<uint8_t>(fw.secondary);
        hub.add(h);
        const uint16_t codes[] = {code};
        vl::setHidOpenCodes(codes, 1);
        recordFor(code, fw, chip02);
        return h;
    }

    // A CSR headset on the plain-USB bus, recognised as it is.
    std::shared_ptr<vl::sim::CsrHeadset> plugCsr(const vl::sim::CsrHeadsetSpec& spec) {
        auto h = vl::sim::makeCsrHeadset(spec);
        vl::sim::CsrHeadset::plug(bus, h);
        recordFor(spec.usbCode, {spec.major, spec.minor, spec.secondaryType, spec.secondary}, {});
        request.data.setDeviceRecognized(spec.productKey.value_or(spec.usbCode));
        request.data.setEdr(spec.edrFeaturesClear ? 1 : 0);
        request.data.setIntercomVOX(spec.intercomVoxKey);
        request.data.setHandsfreeVOX(spec.handsfreeVoxKey);
        request.data.setRadioTransmitGain(spec.radioTransmitGain);
        request.data.setAudioChannelTimeout(spec.audioChannelTimeoutMs / 1000);
        request.dataCurrent = request.data;
        return h;
    }

    void recordFor(int code, Quad fw, Quad chip02) {
        request.deviceTarget = code;
        request.usbStatus = code;
        auto& d = request.data;
        d.setDeviceRecognized(code);
        d.setDeviceVersionMajor(fw.major);
        d.setDeviceVersionMinor(fw.minor);
        d.setDeviceSecondaryVersionType(fw.type);
        d.setDeviceSecondaryVersion(fw.secondary);
        d.setDeviceVersionMajor01(fw.major);
        d.setDeviceVersionMinor01(fw.minor);
        d.setDeviceSecondaryVersionType01(fw.type);
        d.setDeviceSecondaryVersion01(fw.secondary);
        d.setDeviceVersionMajor02(chip02.major);
        d.setDeviceVersionMinor02(chip02.minor);
        d.setDeviceSecondaryVersionType02(chip02.type);
        d.setDeviceSecondaryVersion02(chip02.secondary);
        request.dataCurrent = d;
    }

    // What reached a HID device: "CC" per command; for key reads, writes and
    // commits "CC:KK" and the word bytes as sent (1023-byte reports: the
    // count in byte 3, words from byte 4; 62-byte reports: the key in byte 3
    // and the payload up to its last non-zero byte).
    static std::vector<std::string> trace(const vl::sim::HidSimDevice& device) {
        std::vector<std::string> out;
        for (const auto& r : device.writes()) {
            char head[16];
            std::string item;
            const auto& b = r.bytes;
            if (device.shape == vl::sim::HidShape::Report62 && b.size() >= 4) {
                std::snprintf(head, sizeof head, "%02X:%02X", b[2], b[3]);
                item = head;
                size_t end = b.size();
                while (end > 4 && b[end - 1] == 0) --end;
                if (end > 4) item += " " + hex(b, 4, end);
            } else if ((r.command == 3 || r.command == 4 || r.command == 0x11) && b.size() > 4) {
                std::snprintf(head, sizeof head, "%02X:%02X", r.command, b[2]);
                item = head;
                const size_t end = std::min(b.size(), size_t{4} + 2 * b[3]);
                if (end > 4) item += " " + hex(b, 4, end);
            } else {
                std::snprintf(head, sizeof head, "%02X", r.command);
                item = head;
            }
            out.push_back(item);
        }
        return out;
    }

    static std::string hex(const std::vector<uint8_t>& b, size_t from, size_t to) {
        std::string s;
        char x[4];
        for (size_t i = from; i < to && i < b.size(); ++i) {
            std::snprintf(x, sizeof x, "%02x", b[i]);
            s += x;
        }
        return s;
    }

    // Runs the main settings worker to its end on this thread.
    int saveMain() {
        const uint64_t start = clock->nowMs();
        vl::threadMethodSave(app, run, request);
        elapsedMs = clock->nowMs() - start;
        return run.result();
    }

    vl::sim::ScopedVirtualClock clock;
    vl::sim::HidSimHub hub;
    vl::sim::UsbSimBus bus{&*clock};
    vl::test::RecordingAppServices app;
    vl::SaveRun run;
    vl::SettingsSaveRequest request;
    uint64_t elapsedMs = 0;
};
