// The link's session belongs to the thread that took it. In the checked
// builds every link function that touches the link state aborts, naming
// itself, when the calling thread does not hold the session; elsewhere the
// check is compiled away and the calls run as they always did.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "link/bccmd.h"
#include "link/dfu.h"
#include "link/hid_link.h"
#include "link/open_refusal.h"
#include "link/usb_link.h"
#include "sim/hid_sim.h"
#include "sim/usb_sim.h"
#include "sim/virtual_clock.h"

namespace {

// One call into each part of the link, on empty simulated buses.
struct PlantedCall {
    const char* function;  // the name the abort gives
    void (*call)();
};

const PlantedCall kPlantedCalls[] = {
    {"bt_hid_open",
     [] {
         int code = 0;
         char text[kBtHidTextSize];
         (void)bt_hid_open(&code, text, sizeof text);
     }},
    {"bt_hid_close", [] { bt_hid_close(); }},
    {"bt_hid_exchange",
     [] {
         bt_hid_status_report status{};
         (void)bt_hid_exchange(0, bt_hid_command_report{}, status);
     }},
    {"bt_hid_exchange_62",
     [] {
         bt_hid_command_report_62 command{};
         bt_hid_reply_62 reply{};
         (void)bt_hid_exchange_62(0, command, reply, 100);
     }},
    {"bt_hid_exchange_65",
     [] {
         bt_hid_status_report_65 status{};
         (void)bt_hid_exchange_65(0, bt_hid_command_report_65{}, status);
     }},
    {"hidSlotOpen", [] { (void)vl::hidSlotOpen(0); }},
    {"bt_link_clear_open_refusal", [] { bt_link_clear_open_refusal(); }},
    {"bt_usb_open",
     [] {
         int codes[2] = {0, 0};
         char text[kBtUsbTextSize];
         (void)bt_usb_open(codes, text, sizeof text, BT_USB_OPEN_LIBUSB1);
     }},
    {"bt_usb_close", [] { bt_usb_close(); }},
    // The outer call is named, not the BCCMD transaction it goes through.
    {"bt_csr_read_product_id", [] { (void)bt_csr_read_product_id(); }},
    {"bt_dfu_enumerate",
     [] {
         bt_dfu_device found[1];
         (void)bt_dfu_enumerate(BT_DFU_MODE_ANY, found, 1);
     }},
};

class LinkSessionCheck : public ::testing::Test {
protected:
    // The cases start threads; the death tests re-run the binary rather than fork it.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

    vl::sim::ScopedVirtualClock clock;
    vl::sim::HidSimHub hub;
    vl::sim::UsbSimBus bus{&*clock};
    void installUsb() { bus.install(); }
};

TEST_F(LinkSessionCheck, OnlyTheThreadThatTookTheSessionHoldsIt) {
    EXPECT_FALSE(vl::linkSessionHeldHere());
    {
        vl::LinkSession session;
        EXPECT_TRUE(vl::linkSessionHeldHere());
        bool heldThere = true;
        std::thread([&] { heldThere = vl::linkSessionHeldHere(); }).join();
        EXPECT_FALSE(heldThere);
    }
    EXPECT_FALSE(vl::linkSessionHeldHere());
}

TEST_F(LinkSessionCheck, InsideTheSessionEveryCallRuns) {
    installUsb();
    vl::LinkSession session;
    for (const PlantedCall& planted : kPlantedCalls) planted.call();
    int code = 0;
    char text[kBtHidTextSize];
    EXPECT_EQ(bt_hid_open(&code, text, sizeof text), -2);  // nothing plugged in
    EXPECT_FALSE(vl::hidSlotOpen(0));
}

#ifdef VL_LINK_SESSION_CHECK

TEST_F(LinkSessionCheck, ACallOutsideTheSessionAbortsNamingTheFunction) {
    installUsb();
    for (const PlantedCall& planted : kPlantedCalls) {
        SCOPED_TRACE(planted.function);
        EXPECT_DEATH(planted.call(),
                     std::string(planted.function) + ": called on a thread that does not hold the link session");
    }
}

// Another thread takes the session and keeps it while this one closes the link.
void closeWhileAnotherThreadHoldsTheSession() {
    std::atomic<bool> taken{false};
    std::atomic<bool> done{false};
    std::thread holder([&] {
        vl::LinkSession session;
        taken = true;
        while (!done) std::this_thread::yield();
    });
    while (!taken) std::this_thread::yield();
    bt_hid_close();
    done = true;
    holder.join();
}

TEST_F(LinkSessionCheck, ASessionTakenOnAnotherThreadDoesNotCount) {
    EXPECT_DEATH(closeWhileAnotherThreadHoldsTheSession(),
                 "bt_hid_close: called on a thread that does not hold the link session");
}

TEST_F(LinkSessionCheck, OnlyTheThreadThatTookTheSessionMayEndIt) {
    EXPECT_DEATH(
        {
            auto* session = new vl::LinkSession;
            std::thread([session] { delete session; }).join();
        },
        "~LinkSession: called on a thread that does not hold the link session");
}

#else

// Without the check (Release, the program) a call outside the session runs as before.
TEST_F(LinkSessionCheck, WithoutTheCheckACallOutsideTheSessionRuns) {
    installUsb();
    for (const PlantedCall& planted : kPlantedCalls) planted.call();
    int code = 0;
    char text[kBtHidTextSize];
    EXPECT_EQ(bt_hid_open(&code, text, sizeof text), -2);
}

#endif

}  // namespace
