#pragma once
#include <gtest/gtest.h>

#include <cerrno>
#include <memory>
#include <string>
#include <vector>

#include "link/bccmd.h"
#include "link/link_session.h"
#include "link/usb_link.h"
#include "link/usb_state.h"
#include "sim/csr_headset.h"
#include "sim/usb_sim.h"
#include "sim/virtual_clock.h"

// A simulated bus installed as the process's USB, on virtual time, with the
// link's USB state closed before and after each case. The case uses the link
// as a worker does, holding the link session.
class UsbLinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        bus.install();
        bt_usb_close();
        bt_usb_compat_close();
    }
    void TearDown() override {
        bt_usb_close();
        bt_usb_compat_close();
    }

    std::shared_ptr<vl::sim::CsrHeadset> plugHeadset(uint16_t code, int* id = nullptr) {
        auto h = std::make_shared<vl::sim::CsrHeadset>(code);
        int i = vl::sim::CsrHeadset::plug(bus, h);
        if (id) *id = i;
        return h;
    }

    // Opens through libusb-1.0 and expects success.
    void openOk() {
        int codes[2] = {0, 0};
        char text[kBtUsbTextSize] = {};
        ASSERT_EQ(bt_usb_open(codes, text, sizeof text, BT_USB_OPEN_LIBUSB1), 0) << text;
    }

    vl::LinkSession session;
    vl::sim::ScopedVirtualClock clock;
    vl::sim::UsbSimBus bus{&*clock};
};
