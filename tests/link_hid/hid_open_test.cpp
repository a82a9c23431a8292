/*
 * Opens simulated headsets in the ways the link offers and checks which device ends up in which
 * slot, what the caller gets back and what a failure leaves behind. An open lists the bus, picks
 * entries by vendor and product code, and fills slot 0, or both slots for a pair; exchanges then
 * go through the slot until bt_hid_close empties it. The later tests let devices vanish, restart
 * or return under another code, which a caller handles by closing, waiting on the virtual clock
 * and opening again. LinkSession keeps that whole sequence to one worker at a time.
 */
#include <cstring>
#include <thread>

#include "config/vendor.h"
#include "hid_test_fixture.h"
#include "link/open_refusal.h"
#include "link/usb_state.h"

using vl::sim::HidShape;
using vl::sim::HidSimDevice;

namespace {

constexpr char kUntouched[] = "untouched";

struct OpenResult {
    int result;
    int code;
    std::string text;
};

// code and text start with marks no successful open produces, so the tests can tell outputs that
// were left alone from outputs that were written: a failed open must leave -77 and the text as
// they are.
OpenResult openOnce() {
    int code = -77;
    char text[kBtHidTextSize];
    std::strcpy(text, kUntouched);
    const int r = bt_hid_open(&code, text, sizeof text);
    return {r, code, text};
}

class HidOpenCodeTest : public HidLinkTest, public ::testing::WithParamInterface<uint16_t> {};

TEST_P(HidOpenCodeTest, OpensTheCodeOnAnyUsagePage) {
    auto headset = hub.emplace<HidSimDevice>(GetParam());
    headset->interfaces = {{0x000C, 0x0001}};  // a consumer-control page: the code alone decides
    const OpenResult r = openOnce();
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.code, GetParam());
    EXPECT_EQ(r.text, "Device recognized successfully");
    EXPECT_EQ(r.text.size() + 1, 31u);
    EXPECT_NE(bt_link_state.hid_slots[0], nullptr);
    EXPECT_EQ(bt_link_state.hid_slots[1], nullptr);
    char line[32];
    std::snprintf(line, sizeof line, "devs =[%04X]\n", GetParam());
    EXPECT_TRUE(logged(line));
}

// Setting the top bit moves a code out of the accepted set, 0x5623 to 0xD623 for instance; the
// open then fails as on an empty bus and writes no output.
TEST_P(HidOpenCodeTest, TheSameCodeInFirmwareManagementModeIsNotOpened) {
    // Headsets in firmware management mode are reached over plain USB, not HID.
    hub.emplace<HidSimDevice>(static_cast<uint16_t>(GetParam() | 0x8000));
    const OpenResult r = openOnce();
    EXPECT_EQ(r.result, -2);
    EXPECT_EQ(r.code, -77);
    EXPECT_EQ(r.text, kUntouched);
    EXPECT_EQ(bt_link_state.hid_slots[0], nullptr);
}

INSTANTIATE_TEST_SUITE_P(SevenCodes, HidOpenCodeTest,
                         ::testing::Values(0x3170, 0x3217, 0x321D, 0x5622, 0x5623, 0x5624, 0x6400),
                         [](const auto& info) {
                             // Test names may hold only letters, digits and underscores; four hex
                             // digits and the null fit in the eight bytes.
                             char name[8];
                             std::snprintf(name, sizeof name, "%04X", info.param);
                             return std::string(name);
                         });

TEST_F(HidLinkTest, CodeOutsideTheSetIsNotOpenedUntilTheSetIsWidened) {
    hub.emplace<HidSimDevice>(0x4210);
    OpenResult r = openOnce();
    EXPECT_EQ(r.result, -2);
    EXPECT_EQ(r.text, kUntouched);

    const uint16_t widened[] = {0x4210};
    vl::setHidOpenCodes(widened, 1);
    r = openOnce();
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.code, 0x4210);
    bt_hid_close();

    vl::resetHidOpenCodes();
    EXPECT_EQ(openOnce().result, -2);
}

TEST_F(HidLinkTest, AnotherVendorsDeviceIsPassedOver) {
    // The product code is one the open accepts, so the vendor alone rules this entry out.
    hub.addForeign(0x1234, 0x5623);
    OpenResult r = openOnce();
    EXPECT_EQ(r.result, -2);
    EXPECT_TRUE(logged("devs =[5623]\n"));  // the first entry, whatever its vendor

    auto headset = hub.emplace<HidSimDevice>(0x6400);
    r = openOnce();
    ASSERT_EQ(r.result, 0);
    EXPECT_EQ(r.code, 0x6400);
    bt_hid_status_report status{};
    EXPECT_EQ(bt_hid_exchange(0, makeCommand(0x01), status), 1);
    EXPECT_EQ(headset->writes().size(), 1u);  // the exchange went to the maker's headset
}

TEST_F(HidLinkTest, EmptyBusOrFailedListing) {
    EXPECT_EQ(openOnce().result, -2);
    // The devs line takes its code from the first entry, so an empty listing logs nothing.
    EXPECT_TRUE(lines.empty());
    hub.emplace<HidSimDevice>(0x5623);
    // A listing that fails looks the same to the caller as a bus without a headset: -2.
    hub.failEnumerate = true;
    EXPECT_EQ(openOnce().result, -2);
}

TEST_F(HidLinkTest, AnEntryThatCannotBeOpenedIsPassedForTheNext) {
    auto headset = hub.emplace<HidSimDevice>(0x5622);
    // The two interfaces are two entries on the bus. One failed open uses up the first, so the
    // write goes out on the path ending in :1; with two failures both entries are spent and slot 0
    // stays empty.
    headset->interfaces = {{0xFF00, 1}, {0x000C, 1}};
    headset->failOpens = 1;
    ASSERT_EQ(openOnce().result, 0);
    bt_hid_status_report status{};
    ASSERT_EQ(bt_hid_exchange(0, makeCommand(0x01), status), 1);
    EXPECT_EQ(headset->writes().at(0).path.substr(headset->writes().at(0).path.size() - 2), ":1");

    bt_hid_close();
    headset->failOpens = 2;
    EXPECT_EQ(openOnce().result, -2);
    EXPECT_EQ(bt_link_state.hid_slots[0], nullptr);
}

// A headset whose node the system refuses is reported as a permission
// refusal beside the open's own result; other failures leave no cause.
struct RefusalCase {
    const char* name;
    int failOpens;
    int openErrno;
    int result;
    bt_open_refusal refusal;
};

class HidOpenRefusal : public HidLinkTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(HidOpenRefusal, NotesWhyTheFoundHeadsetDidNotOpen) {
    const RefusalCase& c = GetParam();
    auto headset = hub.emplace<HidSimDevice>(0x5623);
    headset->failOpens = c.failOpens;
    headset->failOpenErrno = c.openErrno;
    // The note outlives the open that made it, so it is cleared first.
    bt_link_clear_open_refusal();
    EXPECT_EQ(openOnce().result, c.result);
    EXPECT_EQ(bt_link_open_refusal(), c.refusal);
    if (c.refusal == bt_open_refusal::permission) {
        EXPECT_EQ(bt_link_refused_node().rfind("sim-hid:", 0), 0u) << bt_link_refused_node();
        EXPECT_TRUE(logged("open of " + bt_link_refused_node() + " refused: permission denied\n"));
    } else {
        EXPECT_EQ(bt_link_refused_node(), "");
    }
    bt_link_clear_open_refusal();
    EXPECT_EQ(bt_link_open_refusal(), bt_open_refusal::none);
}

// The open gives -2 for EACCES, EPERM and EBUSY alike; only the noted refusal tells a permission
// problem from a busy device.
INSTANTIATE_TEST_SUITE_P(Table, HidOpenRefusal,
                         ::testing::Values(RefusalCase{"accessDenied", 1, EACCES, -2, bt_open_refusal::permission},
                                           RefusalCase{"notPermitted", 1, EPERM, -2, bt_open_refusal::permission},
                                           RefusalCase{"busy", 1, EBUSY, -2, bt_open_refusal::none},
                                           RefusalCase{"opens", 0, EACCES, 0, bt_open_refusal::none}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HidLinkTest, ARefusalStaysNotedUntilCleared) {
    auto headset = hub.emplace<HidSimDevice>(0x5623);
    // Used up by the first open, so the second one gets through.
    headset->failOpens = 1;
    bt_link_clear_open_refusal();
    EXPECT_EQ(openOnce().result, -2);
    bt_hid_close();
    // The next open succeeds; the worker still learns why an earlier one failed.
    EXPECT_EQ(openOnce().result, 0);
    EXPECT_EQ(bt_link_open_refusal(), bt_open_refusal::permission);
    bt_link_clear_open_refusal();
}

TEST_F(HidLinkTest, ReopeningWithoutCloseClosesTheEarlierDevice) {
    hub.emplace<HidSimDevice>(0x3170);
    ASSERT_EQ(openOnce().result, 0);
    ASSERT_EQ(openOnce().result, 0);
    EXPECT_EQ(hub.openHandles(), 1);
    // A failed reopen leaves slot 0 empty rather than holding the stale device.
    hub.failEnumerate = true;
    EXPECT_EQ(openOnce().result, -2);
    EXPECT_EQ(hub.openHandles(), 0);
    EXPECT_EQ(bt_link_state.hid_slots[0], nullptr);
}

TEST_F(HidLinkTest, CloseEmptiesBothSlotsEndsTheLibraryAndIsHarmlessTwice) {
    hub.emplace<HidSimDevice>(0x5345);
    hub.emplace<HidSimDevice>(0x5346);
    int codes[2] = {};
    char text[kBtHidTextSize];
    ASSERT_EQ(bt_hid_open_pair(codes, text, sizeof text, 2), 0);
    EXPECT_EQ(hub.openHandles(), 2);
    bt_hid_close();
    EXPECT_EQ(hub.openHandles(), 0);
    EXPECT_EQ(bt_link_state.hid_slots[0], nullptr);
    EXPECT_EQ(bt_link_state.hid_slots[1], nullptr);
    bt_hid_close();
    // The second close finds both slots empty but still ends the library, so the count of exits is
    // 2.
    EXPECT_EQ(hub.exits(), 2);
}

TEST_F(HidLinkTest, ExchangeOnSlotOneAfterTheGeneralOpenSendsNothing) {
    auto headset = hub.emplace<HidSimDevice>(0x5623);
    ASSERT_EQ(openOnce().result, 0);
    bt_hid_status_report status{};
    EXPECT_EQ(bt_hid_exchange(1, makeCommand(0x01), status), 0);
    EXPECT_EQ(bt_hid_exchange(2, makeCommand(0x01), status), 0);
    EXPECT_EQ(bt_hid_exchange(-1, makeCommand(0x01), status), 0);
    EXPECT_TRUE(headset->requests().empty());
}

// ---------------------------------------------------------------- pair open

struct PairCase {
    int unitType;
    std::vector<uint16_t> present;
    int result;
    // Handles still open after the call. With one half present the result is -1 and that half
    // stays open, so the caller has to close even after a failure.
    int filledSlots;
};

class HidPairOpenTest : public HidLinkTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(HidPairOpenTest, FillsSlotsAndReportsHowMany) {
    const PairCase& c = GetParam();
    for (uint16_t code : c.present) hub.emplace<HidSimDevice>(code);
    int codes[2] = {-1, -1};
    char text[kBtHidTextSize];
    std::strcpy(text, kUntouched);
    EXPECT_EQ(bt_hid_open_pair(codes, text, sizeof text, c.unitType), c.result);
    EXPECT_EQ(hub.openHandles(), c.filledSlots);
    if (c.result == 0) {
        // The order is fixed by code, not by the bus: 0x5345 comes first even when 0x5346 is
        // listed first.
        EXPECT_EQ(codes[0], 0x5345);
        EXPECT_EQ(codes[1], 0x5346);
        EXPECT_STREQ(text, "Device recognized successfully");
    } else {
        EXPECT_EQ(codes[0], -1);
        EXPECT_STREQ(text, kUntouched);
    }
}

// Unit types 2 and 3 look for the pair; type 1 gives -2 although both halves are there.
INSTANTIATE_TEST_SUITE_P(Cases, HidPairOpenTest,
                         ::testing::Values(PairCase{2, {0x5345, 0x5346}, 0, 2}, PairCase{3, {0x5346, 0x5345}, 0, 2},
                                           PairCase{1, {0x5345, 0x5346}, -2, 0}, PairCase{2, {0x5345}, -1, 1},
                                           PairCase{2, {0x5623}, -2, 0}, PairCase{2, {}, -2, 0}));

// ---------------------------------------------------------------- mesh opens

TEST_F(HidLinkTest, AirohaMeshOpensOnlyItsVendorPageWhileQccMeshTakesTheFirstEntry) {
    auto module = hub.emplace<HidSimDevice>(0x3220, HidShape::Report62);
    // Entry 0 has the wrong page and entry 1 the right page with usage 2, so the airoha open has
    // to pass both and take entry 2. The qcc open takes entry 0 whatever its page.
    module->interfaces = {{0x000C, 1}, {0xFF00, 2}, {0xFF00, 1}};
    int code = 0;
    char text[kBtHidTextSize];
    bt_hid_command_report_62 cmd = makeCommand62(0x01);
    bt_hid_reply_62 reply{};

    ASSERT_EQ(bt_hid_open_airoha_mesh_3220(&code, text, sizeof text), 0);
    EXPECT_EQ(code, 0x3220);
    EXPECT_TRUE(logged("airoha mesh pid[3220]\n"));
    ASSERT_EQ(bt_hid_request_62(0, cmd, reply), 1);
    // The last character of the written path is the entry's index, which shows the interface that
    // was opened.
    EXPECT_EQ(module->writes().back().path.back(), '2');

    bt_hid_close();
    ASSERT_EQ(bt_hid_open_qcc_mesh(&code, text, sizeof text), 0);
    EXPECT_TRUE(logged("qcc mesh pid[3220]\n"));
    ASSERT_EQ(bt_hid_request_62(0, cmd, reply), 1);
    EXPECT_EQ(module->writes().back().path.back(), '0');

    bt_hid_close();
    // The device's 0x3220 matches neither open; the last one still logs the entry it passed over.
    EXPECT_EQ(bt_hid_open_airoha_mesh_33f0(&code, text, sizeof text), -2);
    EXPECT_EQ(bt_hid_open_mesh_3120(&code, text, sizeof text), -2);
    EXPECT_TRUE(logged("62wmesh pid[3220]\n"));
}

// A family on the per-command hook: command 0x50 puts the main unit into
// mesh update mode, and the mesh module enumerates as its own device.
struct MeshMainUnit : HidSimDevice {
    using HidSimDevice::HidSimDevice;
    std::shared_ptr<HidSimDevice> module = std::make_shared<HidSimDevice>(0x3120);
    void handleCommand(const vl::sim::HidSimRequest& request, vl::sim::HidSimReply& reply) override {
        // bytes[0] is the report id and bytes[1] the command, so bytes[2] is the first argument.
        if (request.command == 0x50 && request.bytes.at(2) == 0) {
            // A module that is already on the bus is not added twice when the command is repeated.
            if (!module->hub()) hub()->add(module);
            reply.ok();
            return;
        }
        HidSimDevice::handleCommand(request, reply);
    }
};

TEST_F(HidLinkTest, MeshModuleEnumeratesAfterTheMainUnitsCommand) {
    auto unit = hub.emplace<MeshMainUnit>(0x3170);
    unit->module->version[0] = 5;
    int code = 0;
    char text[kBtHidTextSize];
    EXPECT_EQ(bt_hid_open_mesh_3120(&code, text, sizeof text), -2);
    ASSERT_EQ(bt_hid_open(&code, text, sizeof text), 0);
    bt_hid_status_report status{};
    ASSERT_EQ(bt_hid_exchange(0, makeCommand(0x50, {0}), status), 1);
    // The mesh open uses slot 0 as well, so the main unit's handle is given up first.
    bt_hid_close();

    ASSERT_EQ(bt_hid_open_mesh_3120(&code, text, sizeof text), 0);
    EXPECT_EQ(code, 0x3120);
    EXPECT_STREQ(text, "Device recognized successfully");
    EXPECT_TRUE(logged("62wmesh pid[3170]\n"));  // every entry of the maker is listed
    ASSERT_EQ(bt_hid_exchange(0, makeCommand(0x01), status), 1);
    EXPECT_EQ(status[3], 5);
    EXPECT_EQ(unit->module->writes().size(), 1u);
}

// The loader command answers, then the headset restarts: the caller closes,
// waits and reopens.
struct RestartingHeadset : HidSimDevice {
    using HidSimDevice::HidSimDevice;
    void handleCommand(const vl::sim::HidSimRequest& request, vl::sim::HidSimReply& reply) override {
        if (request.command != 0x08) return HidSimDevice::handleCommand(request, reply);
        reply.ok();
        // Queued behind the reply, so the exchange still gets its answer before the device leaves
        // the bus; it returns under the same code after 4000 ms.
        reply.thenRun([this] { hub()->reenumerate(shared_from_this(), productId(), 4000); });
    }
};

TEST_F(HidLinkTest, HeadsetRestartsAfterAnsweringTheLoaderCommand) {
    auto headset = hub.emplace<RestartingHeadset>(0x6400);
    int code = 0;
    char text[kBtHidTextSize];
    ASSERT_EQ(bt_hid_open(&code, text, sizeof text), 0);
    bt_hid_status_report status{};
    EXPECT_EQ(bt_hid_exchange(0, makeCommand(0x08, {0}), status), 1);
    EXPECT_FALSE(headset->plugged());
    EXPECT_EQ(bt_hid_exchange(0, makeCommand(0x01), status), 0);
    bt_hid_close();
    int attempts = 0;
    // Opens at 0, 1000, 2000 and 3000 ms fail, and the one at 4000 ms finds the headset, hence
    // four failed attempts.
    while (bt_hid_open(&code, text, sizeof text) != 0) {
        ++attempts;
        bt_hid_close();
        vl::clock().sleepMs(1000);
    }
    EXPECT_EQ(attempts, 4);
    EXPECT_EQ(bt_hid_exchange(0, makeCommand(0x01), status), 1);
}

// Two workers never interleave on the link: each holds the session for its
// whole use, from its first open to its last close.
TEST_F(HidLinkTest, WorkersTakeTurnsOnTheLink) {
    // The fixture holds the session; if it kept it, both workers would wait forever and join would
    // not return.
    session.reset();  // the two workers take it in turn
    auto headset = hub.emplace<HidSimDevice>(0x5623);
    auto worker = [] {
        for (int round = 0; round < 20; ++round) {
            // Declared before the open and destroyed after the close at the end of the round, so
            // the other worker can only come in between rounds.
            vl::LinkSession session;
            int code = 0;
            char text[kBtHidTextSize];
            ASSERT_EQ(bt_hid_open(&code, text, sizeof text), 0);
            bt_hid_status_report status{};
            EXPECT_EQ(bt_hid_exchange(0, makeCommand(0x01), status), 1);
            EXPECT_EQ(status[1], 0x01);
            bt_hid_close();
        }
    };
    std::thread a(worker), b(worker);
    a.join();
    b.join();
    EXPECT_EQ(headset->writes().size(), 40u);
    EXPECT_EQ(hub.openHandles(), 0);
}

// ---------------------------------------------------------------- re-enumeration

TEST_F(HidLinkTest, ThreeAttemptsASecondApartFindAHeadsetThatComesBack) {
    auto headset = hub.emplace<HidSimDevice>(0x5624);
    hub.unplug(*headset);
    hub.replug(headset, 1500);
    const uint64_t start = now();
    int attempts = 0;
    int code = 0;
    char text[kBtHidTextSize];
    int r = -2;
    // Attempts fall at 0, 1000 and 2000 ms and the headset is back at 1500, so the third one
    // succeeds. There is no sleep after a success, which keeps the elapsed time at 2000.
    while (attempts < 3 && r != 0) {
        ++attempts;
        r = bt_hid_open(&code, text, sizeof text);
        if (r != 0) {
            bt_hid_close();
            vl::clock().sleepMs(1000);
        }
    }
    EXPECT_EQ(r, 0);
    EXPECT_EQ(attempts, 3);
    EXPECT_EQ(now() - start, 2000u);
    EXPECT_EQ(hub.enumerations(), 3);
}

TEST_F(HidLinkTest, HandlesOfAnUnpluggedHeadsetFailAndAReopenFindsItAgain) {
    auto headset = plugAndOpen(0x5623);
    bt_hid_status_report status{};
    ASSERT_EQ(bt_hid_exchange(0, makeCommand(0x01), status), 1);

    hub.enterFirmwareManagementMode(headset, 3000);
    EXPECT_EQ(bt_hid_exchange(0, makeCommand(0x01), status), 0);
    bt_hid_close();
    EXPECT_EQ(openOnce().result, -2);  // gone
    // The virtual clock has to pass the 3000 ms before the headset is back, now as 0xD623, which
    // is 0x5623 with the top bit set.
    vl::clock().sleepMs(3000);
    EXPECT_TRUE(headset->plugged());
    EXPECT_EQ(headset->productId(), 0xD623);
    EXPECT_EQ(openOnce().result, -2);  // back, in firmware management mode: not an HID open

    hub.reenumerate(headset, 0x5623, 500);
    vl::clock().sleepMs(500);
    const OpenResult r = openOnce();
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.code, 0x5623);
    EXPECT_EQ(bt_hid_exchange(0, makeCommand(0x01), status), 1);
}

TEST_F(HidLinkTest, ResultTextIsCutToTheCallersBuffer) {
    hub.emplace<HidSimDevice>(0x5623);
    int code = 0;
    char text[8];
    std::memset(text, 'x', sizeof text);
    ASSERT_EQ(bt_hid_open(&code, text, sizeof text), 0);
    // Seven characters and the null fill the eight bytes; the cut does not turn the result into a
    // failure.
    EXPECT_STREQ(text, "Device ");
}

// A hub installs itself as the backend while it exists and puts hidapi back when destroyed, so the
// inner scope matters. Written without HidLinkTest because that fixture's own hub would already be
// in place.
TEST(HidBackendSelection, DefaultsToHidapiAndReturnsToItAfterATest) {
    EXPECT_EQ(&vl::hidBackend(), &vl::hidapiBackend());
    {
        vl::sim::HidSimHub hub;
        EXPECT_EQ(&vl::hidBackend(), &hub);
    }
    EXPECT_EQ(&vl::hidBackend(), &vl::hidapiBackend());
}

TEST(HidLinkSession, OneWorkerAtATime) {
    vl::LinkSession first;
    EXPECT_TRUE(first.held());
    std::thread other([] {
        // try_to_lock gives up at once instead of waiting, so the thread ends and join returns
        // while first is still held.
        vl::LinkSession second(std::try_to_lock);
        EXPECT_FALSE(second.held());
    });
    other.join();
}

}  // namespace

namespace {

// Each case runs in its own process, so this sees the state as the program starts.
TEST(HidLinkState, StartsEmptyAndReachesTheUsbFields) {
    EXPECT_EQ(bt_link_state.hid_slots[0], nullptr);
    EXPECT_EQ(bt_link_state.hid_slots[1], nullptr);
    vl::UsbLinkState& usb = bt_link_state.usb();
    // Compares addresses: usb() must hand out the one shared state, not a copy of it.
    EXPECT_EQ(&usb, &vl::usbLinkState());
    EXPECT_EQ(usb.usb_handle_count, 0);
    EXPECT_EQ(usb.usb_current, 0);
    EXPECT_EQ(usb.usb_handles[0], nullptr);
    EXPECT_EQ(usb.usb_handles[1], nullptr);
    EXPECT_EQ(usb.compat_handle, nullptr);
    EXPECT_EQ(usb.bccmd_seq, 0);
    EXPECT_EQ(usb.transfer_done, 0);
}

}  // namespace
