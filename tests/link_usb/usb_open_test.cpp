// Opening CSR headsets as plain USB devices: the product table, libusb-1.0
// opens, the two-device unit and the libusb-0.1 probe.
#include <set>

#include "link/open_refusal.h"

#include "usb_fixture.h"

namespace {

using vl::sim::CsrHeadset;

// The text is held as a std::string copy, so it stays valid after the buffer that the open call
// filled has gone. The codes start at zero, so a code slot that an open leaves alone reads 0.
struct OpenResult {
    int result;
    int codes[2];
    std::string text;
};

// With tries left at 0 the plain open runs once; a positive count goes to the retrying entry
// point, which may let virtual time pass between attempts. Neither path closes anything, so a test
// that opens twice must close in between.
OpenResult openMode(int mode, int tries = 0) {
    OpenResult r{0, {0, 0}, {}};
    char text[kBtUsbTextSize] = {};
    r.result = tries > 0 ? bt_usb_open_retry(r.codes, text, tries, mode) : bt_usb_open(r.codes, text, mode);
    r.text = text;
    return r;
}

// Pins the table by position as well as content: entries 0 to 60 are the normal codes, 61 to 118
// repeat the first 58 of them with bit 15 set, and 119 to 121 are listed apart. Reordering the
// table fails here even if its set of codes stays the same.
TEST(UsbProductTable, NormalCodesThenManagementCodes) {
    const uint16_t normal[61] = {0x4D10, 0x4D30, 0x4D40, 0x4D20, 0x4D50, 0x6000, 0x4D21, 0x4040, 0x2020, 0x6110, 0x6111,
                                 0x6120, 0x6121, 0x4D05, 0x4D35, 0x4D55, 0x4D15, 0x4D45, 0x4D65, 0x6420, 0x6470, 0x6460,
                                 0x6480, 0x6490, 0x6440, 0x6450, 0x6430, 0x4D85, 0x4020, 0x4021, 0x2310, 0x2010, 0x2011,
                                 0x2110, 0x2120, 0x2210, 0x4030, 0x4010, 0x5010, 0x5060, 0x5061, 0x5011, 0x5020, 0x5070,
                                 0x5030, 0x5080, 0x4D75, 0x5040, 0x5050, 0x4110, 0x4113, 0x4111, 0x4112, 0x5210, 0x5310,
                                 0x3010, 0x3020, 0x4120, 0x6021, 0x6023, 0x6025};
    std::set<uint16_t> seen;
    for (size_t i = 0; i < bt_usb_product_table.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(bt_usb_product_table[i].vendor_id, vl::kMakerVendorId);
        seen.insert(bt_usb_product_table[i].product_id);
    }
    // 61 + 58 + 3 = 122 distinct products. The set drops repeats, so a code entered twice in place
    // of another shows up as a smaller count.
    EXPECT_EQ(seen.size(), 122u);
    for (size_t i = 0; i < 61; ++i) EXPECT_EQ(bt_usb_product_table[i].product_id, normal[i]) << i;
    for (size_t i = 0; i < 58; ++i) EXPECT_EQ(bt_usb_product_table[61 + i].product_id, normal[i] | 0x8000) << i;
    EXPECT_EQ(bt_usb_product_table[61].product_id, 0xCD10);
    // The last three management codes don't follow the bit 15 rule: normal code 0x6021 with that
    // bit set would be 0xE021, but the table has 0xE020. That is why the loop above stops at 58
    // and these are checked one by one.
    EXPECT_EQ(bt_usb_product_table[119].product_id, 0xE020);
    EXPECT_EQ(bt_usb_product_table[120].product_id, 0xE022);
    EXPECT_EQ(bt_usb_product_table[121].product_id, 0xE024);
}

// Every table entry opens by itself, with the text of its mode.
TEST_F(UsbLinkTest, EveryTableCodeOpens) {
    for (const auto& e : bt_usb_product_table) {
        // Clearing bit 15 catches 0x5310 and 0xD310 alike. Either one plugged alone would end in
        // -2, because this mode wants the second device too.
        if ((e.product_id & 0x7FFF) == 0x5310) continue;  // the two-device unit, below
        SCOPED_TRACE(e.product_id);
        // A fresh bus for each entry keeps the headset under test the sole device listed, so the
        // open can't succeed through a neighbour.
        vl::sim::UsbSimBus one(&*clock);
        one.install();
        auto h = std::make_shared<CsrHeadset>(e.product_id);
        int id = CsrHeadset::plug(one, h);
        OpenResult r = openMode(BT_USB_OPEN_LIBUSB1);
        EXPECT_EQ(r.result, 0);
        EXPECT_EQ(r.codes[0], e.product_id);
        EXPECT_EQ(r.text, e.product_id >= 0x8000 ? "Firmware management mode" : "Device recognized successfully");
        EXPECT_EQ(bt_usb_handle_count(), 1);
        EXPECT_EQ(one.claimedInterfaces(id), std::vector<int>{0});
        // Closing has to happen inside the pass, while the bus that holds the handle still exists;
        // the checks after it then show that both the claim and the handle were given back.
        bt_usb_close();
        EXPECT_EQ(one.openHandles(id), 0);
        EXPECT_TRUE(one.claimedInterfaces(id).empty());
    }
    // The last per-entry bus went out of scope with the loop, so the fixture's own bus becomes the
    // process's USB again before TearDown closes through it.
    bus.install();
}

// One row of the libusb-1.0 open table. The rows expect 0 for success, -1 for no usable device, -2
// for a missing second device, -3 and -4 for a failed claim on the first or second, and -5 for a
// second device that doesn't match.
struct OpenCase {
    const char* name;
    std::vector<std::pair<uint16_t, uint16_t>> devices;  // vendor, product in list order
    int failClaimDevice;                                 // index whose interface 0 claim fails, or -1
    int result;
    const char* text;
    int handles;
    // Expected product codes, at most two. Just the entries given are compared, so an empty list
    // leaves the reported codes unchecked.
    std::vector<int> codes;
};

class UsbOpen : public UsbLinkTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(UsbOpen, ResultAndText) {
    const OpenCase& c = GetParam();
    std::vector<int> ids;
    for (auto [vendor, product] : c.devices) {
        // The pairs hold vendor then product, but the constructor takes the product first.
        auto h = std::make_shared<CsrHeadset>(product, vendor);
        ids.push_back(CsrHeadset::plug(bus, h));
    }
    // The index refers to the plug order, which is why the ids are collected above; the fault must
    // be set before the open that is to meet it.
    if (c.failClaimDevice >= 0) bus.failClaim(ids[static_cast<size_t>(c.failClaimDevice)], 0, -EBUSY);
    OpenResult r = openMode(BT_USB_OPEN_LIBUSB1);
    EXPECT_EQ(r.result, c.result);
    EXPECT_EQ(r.text, c.text);
    EXPECT_EQ(bt_usb_handle_count(), c.handles);
    for (size_t i = 0; i < c.codes.size(); ++i) EXPECT_EQ(r.codes[i], c.codes[i]);
    int open = 0;
    for (int id : ids) open += bus.openHandles(id);
    EXPECT_EQ(open, c.handles);  // a failed open leaves nothing open
}

constexpr uint16_t kVid = vl::kMakerVendorId;

// A plain headset opens alone even with another behind it, while 0x5310 requires a partner. 0x5310
// with 0xD310 counts as a pair and takes the management text; 0x5310 with 0x4D10 gives -5, yet
// both codes are still reported. The injected -EBUSY appears as libusb-1.0's own error, -6, not as
// an errno.
INSTANTIATE_TEST_SUITE_P(
    Table, UsbOpen,
    ::testing::Values(
        OpenCase{"nothing", {}, -1, -1, "Device not available", 0, {}},
        OpenCase{"otherVendor", {{0x1234, 0x4D10}}, -1, -1, "Device not available", 0, {}},
        OpenCase{"notInTable", {{kVid, 0x3170}}, -1, -1, "Device not available", 0, {}},
        OpenCase{"firstOfTwoHeadsets",
                 {{kVid, 0x4D10}, {kVid, 0x5010}},
                 -1,
                 0,
                 "Device recognized successfully",
                 1,
                 {0x4D10}},
        OpenCase{"managementMode", {{kVid, 0xCD10}}, -1, 0, "Firmware management mode", 1, {0xCD10}},
        OpenCase{
            "unitBoth", {{kVid, 0x5310}, {kVid, 0x5310}}, -1, 0, "Device recognized successfully", 2, {0x5310, 0x5310}},
        OpenCase{"unitSecondInManagement",
                 {{kVid, 0x5310}, {kVid, 0xD310}},
                 -1,
                 0,
                 "Firmware management mode",
                 2,
                 {0x5310, 0xD310}},
        OpenCase{"unitOnlyOne", {{kVid, 0x5310}}, -1, -2, "Device 2 not available", 0, {}},
        OpenCase{"unitOnlyOneManaged", {{kVid, 0xD310}}, -1, -2, "Device 2 not available", 0, {}},
        OpenCase{"unitWithStranger",
                 {{kVid, 0x5310}, {kVid, 0x4D10}},
                 -1,
                 -5,
                 "USB interface 2 Not Match USB interface 1",
                 0,
                 {0x5310, 0x4D10}},
        OpenCase{"claimFails", {{kVid, 0x4D10}}, 0, -3, "Cannot claim interface: Resource busy (-6)", 0, {}},
        OpenCase{"claimOfSecondFails",
                 {{kVid, 0x5310}, {kVid, 0x5310}},
                 1,
                 -4,
                 "Cannot claim interface 2: Resource busy (-6)",
                 0,
                 {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Handle 0 is current after an open, so the first read reaches LEFT without any selection. The
// expected return for RIGHT is 6 although the word has five letters, so don't treat the count as
// the text's length.
TEST_F(UsbLinkTest, UnitTrafficGoesToTheSelectedDevice) {
    auto unit = vl::sim::plugCsrUnit(bus);
    unit.first->setKeyText(0x0108, "LEFT");
    unit.second->setKeyText(0x0108, "RIGHT");
    openOk();
    ASSERT_EQ(bt_usb_handle_count(), 2);
    uint8_t name[64] = {};
    EXPECT_EQ(bt_csr_read_device_name(name, sizeof name), 4);
    EXPECT_EQ(name[0], 'L');
    EXPECT_EQ(bt_usb_select_handle(1), 1);
    EXPECT_EQ(bt_csr_read_device_name(name, sizeof name), 6);
    EXPECT_EQ(name[0], 'R');
    EXPECT_EQ(bt_usb_select_handle(2), 0);  // changes nothing
    // Index 2 is one past the two open handles: the refused selection must leave RIGHT current
    // rather than fall back to the first.
    EXPECT_EQ(vl::usbLinkState().usb_current, 1);
    EXPECT_EQ(bt_usb_select_handle(-1), 0);
    bt_usb_close();
    // Closing also resets the selection. Otherwise a later open of a single headset would start
    // with index 1, which it doesn't have.
    EXPECT_EQ(vl::usbLinkState().usb_current, 0);
    EXPECT_EQ(bus.openHandles(unit.firstId) + bus.openHandles(unit.secondId), 0);
}

// The second headset could be opened, but it isn't tried once the first refuses. The caller sees
// the same -1 and text as on an empty bus.
TEST_F(UsbLinkTest, FailedOpenOfAListedDeviceEndsTheWalk) {
    int id = 0;
    plugHeadset(0x4D10, &id);
    plugHeadset(0x5010);
    bus.failOpens(id, 1);
    OpenResult r = openMode(BT_USB_OPEN_LIBUSB1);
    EXPECT_EQ(r.result, -1);
    EXPECT_EQ(r.text, "Device not available");
}

// Which failures of the two opens tell the worker that the system refused the
// node (the udev rule is missing) and which leave no cause.
struct UsbRefusalCase {
    const char* name;
    int mode;
    bool failOpen;   // the node refuses the open
    int claimError;  // error of every claim (0: none)
    int result;
    bt_open_refusal refusal;
};

// Each row runs one failure through one of the two open paths and compares the recorded cause,
// which the result code alone doesn't give.
class UsbOpenRefusal : public UsbLinkTest, public ::testing::WithParamInterface<UsbRefusalCase> {};

TEST_P(UsbOpenRefusal, NotesWhyTheFoundHeadsetDidNotOpen) {
    const UsbRefusalCase& c = GetParam();
    int id = 0;
    plugHeadset(0x4D10, &id);
    if (c.failOpen) bus.failOpens(id, 1);
    // A claimError of 0 ends the loop at once. Otherwise interfaces 0 to 11 all refuse, because
    // the probe moves on to another interface after a busy one and could still succeed there.
    for (int iface = 0; c.claimError && iface < 12; ++iface) bus.failClaim(id, iface, c.claimError);
    // The refusal note isn't part of the fixture's setup or teardown, so it is cleared here to
    // drop what an earlier case left, and again at the end for the next one.
    bt_link_clear_open_refusal();
    EXPECT_EQ(openMode(c.mode).result, c.result);
    EXPECT_EQ(bt_link_open_refusal(), c.refusal);
    EXPECT_EQ(bt_link_refused_node(), c.refusal == bt_open_refusal::permission ? "USB device 0x4D10" : "");
    bt_link_clear_open_refusal();
}

// Two pairs matter: both probe claim rows return 3, and only the errno separates permission from
// no cause; libusb1AccessDenied returns the same -1 as an absent device, so the note is what tells
// them apart.
INSTANTIATE_TEST_SUITE_P(
    Table, UsbOpenRefusal,
    ::testing::Values(
        UsbRefusalCase{"libusb1AccessDenied", BT_USB_OPEN_LIBUSB1, true, 0, -1, bt_open_refusal::permission},
        UsbRefusalCase{"libusb1Opens", BT_USB_OPEN_LIBUSB1, false, 0, 0, bt_open_refusal::none},
        UsbRefusalCase{"probeAccessDenied", BT_USB_OPEN_COMPAT_PROBE, true, 0, 2, bt_open_refusal::permission},
        // A node opened read-only refuses every claim.
        UsbRefusalCase{"probeClaimNotPermitted", BT_USB_OPEN_COMPAT_PROBE, false, -EPERM, 3,
                       bt_open_refusal::permission},
        UsbRefusalCase{"probeClaimBusy", BT_USB_OPEN_COMPAT_PROBE, false, -EBUSY, 3, bt_open_refusal::none}),
    [](const auto& info) { return std::string(info.param.name); });

// The bus is empty, so all five tries would fail if they were made. An unmoved virtual clock shows
// that this mode doesn't pause, whereas the probe would spend 5000 ms on the same request.
TEST_F(UsbLinkTest, ModeZeroRetryRunsOnce) {
    const uint64_t before = clock->nowMs();
    OpenResult r = openMode(BT_USB_OPEN_LIBUSB1, 5);
    EXPECT_EQ(r.result, -1);
    EXPECT_EQ(clock->nowMs(), before);
}

// ------------------------------------------------------------ libusb-0.1 probe

TEST_F(UsbLinkTest, ProbeOpensTheFirstDeviceOfItsList) {
    // A hub of the maker and a product the probe does not know come first.
    vl::UsbDeviceDesc hub;
    // The hub carries 0x4D10, a product the probe accepts, so its hub class is what must rule it
    // out. 0x6000 is in the product table but not among the probe's products, which leaves 0xCD30,
    // the last one plugged, as the device to open.
    hub.deviceClass = vl::kUsbClassHub;
    hub.vendorId = kVid;
    hub.productId = 0x4D10;
    auto hubFn = std::make_shared<CsrHeadset>(0x4D10);
    bus.plug(hub, vl::sim::usbSimConfig({{9, 0, 0}}), hubFn);
    plugHeadset(0x6000);
    int id = 0;
    plugHeadset(0xCD30, &id);
    OpenResult r = openMode(BT_USB_OPEN_COMPAT_PROBE);
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.codes[0], 0xCD30);
    EXPECT_EQ(r.text, "Firmware management mode");
    EXPECT_EQ(bus.claimedInterfaces(id), std::vector<int>{0});
    bt_usb_compat_close();
    EXPECT_TRUE(bus.claimedInterfaces(id).empty());
    EXPECT_EQ(bus.openHandles(id), 0);
}

// The probe accepts 40 products, in either mode, and nothing else of the table.
TEST_F(UsbLinkTest, ProbeAcceptsItsFortyProducts) {
    const std::set<uint16_t> accepted = {
        0x3010, 0x3020, 0x4010, 0x4020, 0x4021, 0x4030, 0x4040, 0x4110, 0x4113, 0x4120, 0x4D05, 0x4D10, 0x4D15, 0x4D20,
        0x4D21, 0x4D30, 0x4D35, 0x4D40, 0x4D45, 0x4D50, 0x4D55, 0x4D65, 0x4D75, 0x4D85, 0x5010, 0x5020, 0x5030, 0x5040,
        0x5050, 0x5060, 0x5061, 0x5070, 0x5080, 0x5210, 0x5310, 0x6420, 0x6430, 0x6440, 0x6450, 0x6470};
    int opened = 0;
    for (const auto& e : bt_usb_product_table) {
        SCOPED_TRACE(e.product_id);
        vl::sim::UsbSimBus one(&*clock);
        one.install();
        CsrHeadset::plug(one, std::make_shared<CsrHeadset>(e.product_id));
        OpenResult r = openMode(BT_USB_OPEN_COMPAT_PROBE);
        // The set holds normal codes, so bit 15 is cleared before the lookup. 0x5310 is in it:
        // unlike the libusb-1.0 open, the probe takes one device of the two-device unit by itself.
        const bool expected = accepted.count(e.product_id & 0x7FFF) > 0;
        EXPECT_EQ(r.result, expected ? 0 : 1);
        // The probe gives the management text for normal codes as well, so here the text says
        // nothing about the device's mode; the product code does.
        EXPECT_EQ(r.text, expected ? "Firmware management mode" : "Device not available");
        if (expected) {
            EXPECT_EQ(r.codes[0], e.product_id);
        }
        opened += r.result == 0;
        bt_usb_compat_close();
    }
    // 40 products, each found in the table once as a normal code and once with bit 15 set.
    EXPECT_EQ(opened, 80);
    bus.install();
}

// One row of the probe's claim walk: the faults to inject, then the outcome. Result 2 means that
// the open failed, 3 that no interface could be claimed.
struct ProbeCase {
    const char* name;
    std::vector<std::pair<int, int>> claimErrors;  // interface, negative errno
    bool failOpen;
    int result;
    const char* text;
    int claimedInterface;  // -1 none
};

class UsbProbe : public UsbLinkTest, public ::testing::WithParamInterface<ProbeCase> {};

TEST_P(UsbProbe, ClaimWalk) {
    const ProbeCase& c = GetParam();
    // A device with twelve interfaces, so every interface the probe tries exists.
    vl::UsbDeviceDesc d;
    d.vendorId = kVid;
    d.productId = 0x4D10;
    // The configuration is built by hand to get interfaces 0 to 11. With fewer, a claim could fail
    // because the interface doesn't exist rather than through the injected error.
    const int id = bus.plug(d, vl::sim::usbSimConfig(std::vector<vl::sim::UsbSimInterface>(12, {0xFF, 0, 0})),
                            std::make_shared<CsrHeadset>(0x4D10));
    for (auto [iface, err] : c.claimErrors) bus.failClaim(id, iface, err);
    if (c.failOpen) bus.failOpens(id, 1);
    OpenResult r = openMode(BT_USB_OPEN_COMPAT_PROBE);
    EXPECT_EQ(r.result, c.result);
    EXPECT_EQ(r.text, c.text);
    // On success exactly one interface may be held, so those tried earlier must not linger. On
    // failure the handle itself must be closed, not merely left without a claim.
    if (c.claimedInterface >= 0)
        EXPECT_EQ(bus.claimedInterfaces(id), std::vector<int>{c.claimedInterface});
    else
        EXPECT_EQ(bus.openHandles(id), 0);
}

// The bound is inclusive: busyUpTo(10) yields eleven entries, 0 to 10, and leaves interface 11
// free.
std::vector<std::pair<int, int>> busyUpTo(int last) {
    std::vector<std::pair<int, int>> v;
    for (int i = 0; i <= last; ++i) v.emplace_back(i, -EBUSY);
    return v;
}

// A busy interface sends the probe to the next number, up to 11. In backToZeroOnce, 0 is busy and
// 1 gives -ENOENT, so the probe returns to 0, finds it busy again and stops: the text shows -16
// from interface 0, and interfaces 2 to 11 stay untried although they are free.
INSTANTIATE_TEST_SUITE_P(
    Table, UsbProbe,
    ::testing::Values(ProbeCase{"interfaceZero", {}, false, 0, "Firmware management mode", 0},
                      ProbeCase{"secondInterface", {{0, -EBUSY}}, false, 0, "Firmware management mode", 1},
                      ProbeCase{"eleventhInterface", busyUpTo(10), false, 0, "Firmware management mode", 11},
                      ProbeCase{"givesUpAfterEleven", busyUpTo(11), false, 3,
                                "Cannot claim interface: Device or resource busy (-16)", -1},
                      ProbeCase{"backToZeroOnce",
                                {{0, -EBUSY}, {1, -ENOENT}},
                                false,
                                3,
                                "Cannot claim interface: Device or resource busy (-16)",
                                -1},
                      ProbeCase{"openFails", {}, true, 2, "Cannot open device: Permission denied (-13)", -1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UsbLinkTest, ProbeWithoutADevice) {
    OpenResult r = openMode(BT_USB_OPEN_COMPAT_PROBE);
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.text, "Device not available");
}

// The expected sleep is virtual time, so it shows how many pauses were made without the test
// really waiting.
struct RetryCase {
    const char* name;
    bool device;  // present but never openable
    int tries, result;
    uint64_t sleptMs;
};

class UsbProbeRetry : public UsbLinkTest, public ::testing::WithParamInterface<RetryCase> {};

// Result 1 costs one try, results 2 and 3 two; a second's pause after each.
TEST_P(UsbProbeRetry, CountsTries) {
    const RetryCase& c = GetParam();
    if (c.device) {
        int id = 0;
        plugHeadset(0x4D10, &id);
        // 100 refusals are far more than the tries can use up, so the device stays unopenable
        // throughout.
        bus.failOpens(id, 100);
    }
    const uint64_t before = clock->nowMs();
    OpenResult r = openMode(BT_USB_OPEN_COMPAT_PROBE, c.tries);
    EXPECT_EQ(r.result, c.result);
    EXPECT_EQ(clock->nowMs() - before, c.sleptMs);
}

// absent: five tries at a cost of one each give five pauses, 5000 ms. unopenable: the count goes
// 5, 3, 1, -1, so three pauses, 3000 ms. oneTry shows that the pause also follows the last failed
// attempt.
INSTANTIATE_TEST_SUITE_P(Table, UsbProbeRetry,
                         ::testing::Values(RetryCase{"absent", false, 5, 1, 5000},
                                           RetryCase{"unopenable", true, 5, 2, 3000},
                                           RetryCase{"oneTry", false, 1, 1, 1000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UsbLinkTest, ProbeRetryStopsWhenTheDeviceAppears) {
    // The headset is plugged from within the retry's own pauses, as they move the virtual clock
    // past 1500. The attempts at 0 and 1000 ms find nothing and the one at 2000 ms opens it, well
    // inside the ten tries.
    clock->schedule(1500, [&] { plugHeadset(0xD010); });
    OpenResult r = openMode(BT_USB_OPEN_COMPAT_PROBE, 10);
    EXPECT_EQ(r.result, 0);
    EXPECT_EQ(r.codes[0], 0xD010);
}

// The simulated bus's "back as another product": after the opens asked for,
// the first rescan that finds no handle of the device open lists it as the
// other product (its loader under the other's loader code); traffic that
// reaches it from then on is counted, what came before is not.
TEST_F(UsbLinkTest, SimulatedHeadsetListedAsAnotherProductAfterItsOpens) {
    int id = 0;
    auto headset = plugHeadset(0x4D10, &id);
    // One open is allowed under the real code; after that the listing shows 0x4D40, or 0xCD40
    // while the headset is in its loader.
    bus.listAsAfterOpens(id, 1, 0x4D40, 0xCD40);
    OpenResult r = openMode(BT_USB_OPEN_LIBUSB1);
    ASSERT_EQ(r.result, 0);
    EXPECT_EQ(r.codes[0], 0x4D10);
    EXPECT_EQ(bus.opens(id), 1);
    // A rescan while the handle is open: still the headset itself.
    vl::usb0Backend().findDevices();
    EXPECT_EQ(vl::usb0Backend().busses()[0].devices[0]->descriptor().productId, 0x4D10);
    EXPECT_FALSE(bus.listedAsOther(id));
    // Sends traffic while the headset is still listed as itself, so that the zero below proves
    // such traffic isn't counted.
    bt_csr_read_product_id();
    bt_usb_close();
    EXPECT_EQ(bus.trafficAsOther(id), 0);

    // The handle is closed now, so the rescan made by this open is the first that can switch the
    // listing, and the same headset is reported as 0x4D40.
    r = openMode(BT_USB_OPEN_LIBUSB1);
    ASSERT_EQ(r.result, 0);
    EXPECT_EQ(r.codes[0], 0x4D40);
    EXPECT_TRUE(bus.listedAsOther(id));
    bt_csr_read_product_id();
    bt_usb_close();
    EXPECT_GT(bus.trafficAsOther(id), 0);
    EXPECT_EQ(bus.descriptorOf(id).productId, 0x4D10) << "the device itself is unchanged";

    // In its loader it shows the other product's loader.
    ASSERT_EQ(headset->dfu().request(0x21, 0, 5000, nullptr, 0), 0);
    // The detach request above only arms the change; the bus reset within its 5000 ms window sends
    // the headset into its loader. The clock is then advanced so that it can come back before the
    // rescan reads its product code.
    headset->usbReset();
    clock->advance(2000);
    vl::usb0Backend().findDevices();
    EXPECT_EQ(vl::usb0Backend().busses()[0].devices[0]->descriptor().productId, 0xCD40);
}

}  // namespace
