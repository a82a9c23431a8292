// DFU class requests, the DFU device search and a download through the
// simulated headset's DFU state machine.
#include <numeric>

#include "dfu_client.h"
#include "link/dfu.h"
#include "sim/dfu_device.h"
#include "usb_fixture.h"

namespace {

using vl::sim::CsrHeadset;
using vl::sim::DfuSimDevice;
using vl::sim::DfuStateMachine;

// Records the control messages the requests send.
class RecordingHandle final : public vl::Usb0DeviceHandle {
public:
    // One recorded control transfer. Only the presence of a data pointer is kept, not the bytes,
    // so the buffer may go away after the call.
    struct Call {
        int type, request, value, index, size, timeout;
        bool withData;
    };
    int claimInterface(int) override { return 0; }
    int releaseInterface(int) override { return 0; }
    int reset() override { return 0; }
    // Reports the full size as transferred, so each request sees a complete transfer: getStatus
    // gets 6 back, and a request without data gets 0.
    int controlMsg(int requestType, int request, int value, int index, uint8_t* data, int size,
                   int timeoutMs) override {
        calls.push_back({requestType, request, value, index, size, timeoutMs, data != nullptr});
        return size;
    }
    int close() override { return 0; }
    std::vector<Call> calls;
};

// A row holds the request to send and the fields it must put on the wire. The send lambdas capture
// nothing, which lets them convert to a plain function pointer; each one passes interface 3.
struct RequestCase {
    const char* name;
    int (*send)(vl::Usb0DeviceHandle*, uint8_t*);
    int type, request, value, size;
};

class DfuRequest : public ::testing::TestWithParam<RequestCase> {};

// Sends one request through the recorder and compares each set-up field with the row, then repeats
// it with a null handle, which must give -5.
TEST_P(DfuRequest, ControlMessage) {
    const RequestCase& c = GetParam();
    RecordingHandle h;
    uint8_t buf[16] = {};
    // The size column serves twice: as the length asked for and as the return value, because the
    // recorder answers with the size it was given.
    EXPECT_EQ(c.send(&h, buf), c.size);
    // This has to be an ASSERT: with an empty list, calls[0] below would read past the vector.
    ASSERT_EQ(h.calls.size(), 1u);
    EXPECT_EQ(h.calls[0].type, c.type);
    EXPECT_EQ(h.calls[0].request, c.request);
    EXPECT_EQ(h.calls[0].value, c.value);
    EXPECT_EQ(h.calls[0].index, 3);  // the interface given
    EXPECT_EQ(h.calls[0].size, c.size);
    EXPECT_EQ(h.calls[0].timeout, 10000);
    // Without a handle nothing is sent.
    EXPECT_EQ(c.send(nullptr, buf), -5);
}

// Type 0x21 marks a class request to an interface from host to device, and 0xA1 the same with data
// coming back. The block numbers 17, 18 and 2 and the detach time-out 5000 must all arrive in the
// value field; they differ from interface 3, so a swap of value and index would show.
INSTANTIATE_TEST_SUITE_P(
    Table, DfuRequest,
    ::testing::Values(
        RequestCase{"detach", [](vl::Usb0DeviceHandle* h, uint8_t*) { return bt_dfu_detach(h, 3); }, 0x21, 0, 5000, 0},
        RequestCase{"download", [](vl::Usb0DeviceHandle* h, uint8_t* b) { return bt_dfu_download(h, 3, 17, b, 16); },
                    0x21, 1, 17, 16},
        RequestCase{"downloadEnd",
                    [](vl::Usb0DeviceHandle* h, uint8_t*) { return bt_dfu_download(h, 3, 18, nullptr, 0); }, 0x21, 1,
                    18, 0},
        RequestCase{"upload", [](vl::Usb0DeviceHandle* h, uint8_t* b) { return bt_dfu_upload(h, 3, 2, b, 8); }, 0xA1, 2,
                    2, 8},
        RequestCase{"getStatus", [](vl::Usb0DeviceHandle* h, uint8_t* b) { return bt_dfu_get_status(h, 3, b); }, 0xA1,
                    3, 0, 6},
        RequestCase{"clearStatus", [](vl::Usb0DeviceHandle* h, uint8_t*) { return bt_dfu_clear_status(h, 3); }, 0x21, 4,
                    0, 0},
        RequestCase{"getState", [](vl::Usb0DeviceHandle* h, uint8_t* b) { return bt_dfu_get_state(h, 3, b); }, 0xA1, 5,
                    0, 1},
        RequestCase{"abort", [](vl::Usb0DeviceHandle* h, uint8_t*) { return bt_dfu_abort(h, 3); }, 0x21, 6, 0, 0},
        RequestCase{"request7", [](vl::Usb0DeviceHandle* h, uint8_t*) { return bt_dfu_request_7(h, 3); }, 0x21, 7, 0,
                    0}),
    [](const auto& info) { return std::string(info.param.name); });

// The -5 must come before any transfer, which the empty call list proves: the recorder itself
// would have returned 6 or 1.
TEST(DfuRequestBuffer, ReadingRequestsWithoutABufferSendNothing) {
    RecordingHandle h;
    EXPECT_EQ(bt_dfu_get_status(&h, 0, nullptr), -5);
    EXPECT_EQ(bt_dfu_get_state(&h, 0, nullptr), -5);
    EXPECT_TRUE(h.calls.empty());
}

class DfuTest : public UsbLinkTest {
protected:
    // Plugs a plain DFU device and returns its bus id, which the bus queries take. Through out the
    // test shares the very object that is plugged, so it can look at the device's state machine
    // afterwards.
    int plugDfu(uint16_t vendor, uint16_t product, std::shared_ptr<DfuSimDevice>* out = nullptr) {
        auto d = std::make_shared<DfuSimDevice>(vendor, product);
        if (out) *out = d;
        return DfuSimDevice::plug(bus, d);
    }
    // Plugs a device with the maker's vendor id but freely chosen interfaces and class, for
    // searches that depend on the descriptors and not on the DFU behaviour behind them.
    int plugWith(uint16_t product, const std::vector<vl::sim::UsbSimInterface>& ifaces, uint8_t cls = 0) {
        vl::UsbDeviceDesc d;
        d.deviceClass = cls;
        d.vendorId = vl::kMakerVendorId;
        d.productId = product;
        return bus.plug(d, vl::sim::usbSimConfig(ifaces), std::make_shared<DfuSimDevice>(vl::kMakerVendorId, product));
    }
};

struct ModeCase {
    uint16_t product;
    int mode;
    bool kept;
};

class DfuModeFilter : public DfuTest, public ::testing::WithParamInterface<ModeCase> {};

// The array has room for two although one device is plugged, so a device listed twice would fail
// the count instead of being cut off.
TEST_P(DfuModeFilter, Keeps) {
    const ModeCase& c = GetParam();
    plugDfu(vl::kMakerVendorId, c.product);
    bt_dfu_device devs[2];
    EXPECT_EQ(bt_dfu_enumerate(c.mode, devs, 2), c.kept ? 1 : 0);
}

// The maker's two modes differ in bit 15 of the product id: 0x4D10 + 0x8000 = 0xCD10. Mode 1 keeps
// the first form and mode 2 the second; 3 and 0 are tried with a normal-mode device and keep it.
// Product 0x0000 counts as mode 2 although its bit 15 is clear.
INSTANTIATE_TEST_SUITE_P(Table, DfuModeFilter,
                         ::testing::Values(ModeCase{0x4D10, 1, true}, ModeCase{0x4D10, 2, false},
                                           ModeCase{0x4D10, 3, true}, ModeCase{0x4D10, 0, true},
                                           ModeCase{0xCD10, 1, false}, ModeCase{0xCD10, 2, true},
                                           ModeCase{0x0000, 2, true}, ModeCase{0x0000, 1, false}));

TEST_F(DfuTest, FindInterfaceWalksInOrder) {
    // Interface 1 has the right class and subclass but protocol 1, so it must be passed over.
    // Interfaces 2 and 3 both match, and the lower one has to win.
    plugWith(0x4D10, {{0xE0, 1, 1}, {0xFE, 1, 1}, {0xFE, 1, 0}, {0xFE, 1, 0}});
    vl::UsbDeviceDesc bare;
    bare.vendorId = vl::kMakerVendorId;
    bus.plug(bare, {}, std::make_shared<DfuSimDevice>(vl::kMakerVendorId, 0));
    // The scan comes first so that the bus list read next holds the two devices just plugged.
    vl::usb0Backend().findDevices();
    auto busses = vl::usb0Backend().busses();
    ASSERT_EQ(busses[0].devices.size(), 2u);
    EXPECT_EQ(bt_dfu_find_interface(*busses[0].devices[0]), 2);   // protocol 1 is not DFU 1.0
    EXPECT_EQ(bt_dfu_find_interface(*busses[0].devices[1]), -1);  // no configurations
}

TEST_F(DfuTest, SearchKeepsOnlyTheMakersNonHubDfuDevices) {
    std::shared_ptr<DfuSimDevice> strangerA, strangerB;
    const int a = plugDfu(0x1234, 0xDF11, &strangerA);  // another maker's loader
    const int b = plugDfu(0x1234, 0x0000, &strangerB);
    plugWith(0x4D10, {{0xFE, 1, 0}}, vl::kUsbClassHub);  // a hub is never kept
    plugWith(0xCD20, {{0xE0, 1, 1}});                    // no DFU interface
    int ours = 0;
    plugHeadset(0x4D10, &ours);
    // Room for eight while five devices are plugged: one that is kept by mistake raises the count
    // and cannot hide behind the limit.
    bt_dfu_device devs[8];
    ASSERT_EQ(bt_dfu_enumerate(BT_DFU_MODE_ANY, devs, 8), 1);
    EXPECT_EQ(devs[0]->descriptor().productId, 0x4D10);
    EXPECT_EQ(bt_dfu_enumerate(BT_DFU_MODE_MANAGEMENT, devs, 8), 0);

    // What the update worker does to every device the search offers: nothing
    // of it reaches the other maker's devices.
    bt_dfu_handle handles[8];
    const int n = bt_dfu_open(BT_DFU_MODE_ANY, handles, 8);
    EXPECT_EQ(n, 1);
    for (int i = 0; i < n; ++i) {
        bt_dfu_request_7(handles[i].get(), 0);
        handles[i]->releaseInterface(0);
        handles[i]->reset();
        handles[i]->close();
    }
    EXPECT_EQ(strangerA->dfu().requestCount() + strangerB->dfu().requestCount(), 0);
    EXPECT_EQ(bus.resets(a) + bus.resets(b), 0);
    EXPECT_EQ(bus.openHandles(a) + bus.openHandles(b), 0);
    // The headset's single reset shows that the loop above did run on a real device, which gives
    // the zero counts for the other devices their meaning.
    EXPECT_EQ(bus.resets(ours), 1);
}

// The limit n bounds both what is written and what is returned. Slots past it must stay as the
// caller left them, here empty, and n = 0 is a valid request that yields 0.
TEST_F(DfuTest, SearchAndOpenCopyAtMostN) {
    const int first = plugDfu(vl::kMakerVendorId, 0xCD10);
    const int second = plugWith(0xCD30, {{0xE0, 1, 1}, {0xFE, 1, 0}});
    bt_dfu_device devs[2];
    EXPECT_EQ(bt_dfu_enumerate(BT_DFU_MODE_ANY, devs, 1), 1);
    EXPECT_FALSE(devs[1]);
    EXPECT_EQ(bt_dfu_enumerate(BT_DFU_MODE_ANY, devs, 0), 0);
    {
        // The inner scope destroys these handles before the second open, so the claims checked
        // further down belong to that call's handles.
        bt_dfu_handle handles[2];
        EXPECT_EQ(bt_dfu_open(BT_DFU_MODE_MANAGEMENT, handles, 1), 1);
        EXPECT_FALSE(handles[1]);
    }
    bt_dfu_handle handles[2];
    bt_dfu_device opened[2];
    EXPECT_EQ(bt_dfu_open(BT_DFU_MODE_MANAGEMENT, handles, 2, opened), 2);
    EXPECT_EQ(bus.claimedInterfaces(first), std::vector<int>{0});
    EXPECT_EQ(bus.claimedInterfaces(second), std::vector<int>{1});  // its DFU interface
    // Each handle's device, in the same order, for the caller to tell what it opened.
    ASSERT_TRUE(opened[0] && opened[1]);
    EXPECT_EQ(opened[0]->descriptor().productId, 0xCD10);
    EXPECT_EQ(opened[1]->descriptor().productId, 0xCD30);
}

// The device that fails is plugged second, so the result must be one handle, its device in slot 0
// and an empty slot 1. The handle count of the failing device must be zero as well.
TEST_F(DfuTest, OpenNamesOnlyTheDevicesItOpened) {
    const int loader = plugDfu(vl::kMakerVendorId, 0xCD10);
    const int other = plugWith(0xCD30, {{0xE0, 1, 1}, {0xFE, 1, 0}});
    bus.failOpens(other, 1);
    bt_dfu_handle handles[2];
    bt_dfu_device opened[2];
    EXPECT_EQ(bt_dfu_open(BT_DFU_MODE_MANAGEMENT, handles, 2, opened), 1);
    ASSERT_TRUE(opened[0]);
    EXPECT_EQ(opened[0]->descriptor().productId, 0xCD10);
    EXPECT_FALSE(opened[1]) << "a device whose open failed is not named";
    EXPECT_EQ(bus.openHandles(loader), 1);
    EXPECT_EQ(bus.openHandles(other), 0);
}

// claimErrors pairs an interface number with the negative errno its claim returns. A claimed value
// of -1 means that no interface is held and the open is expected to yield no handle.
struct ClaimCase {
    const char* name;
    std::vector<std::pair<int, int>> claimErrors;
    int opened;
    int claimed;
};

class DfuOpenClaim : public DfuTest, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(DfuOpenClaim, WalksInterfaces) {
    const ClaimCase& c = GetParam();
    const int id = plugWith(0xCD10, {{0xE0, 1, 1}, {0xFE, 1, 0}});
    for (auto [iface, err] : c.claimErrors) bus.failClaim(id, iface, err);
    bt_dfu_handle handles[1];
    EXPECT_EQ(bt_dfu_open(BT_DFU_MODE_ANY, handles, 1), c.opened);
    // When every attempt fails, the device must be closed again as well; an open handle left
    // behind would show in the bus count.
    if (c.claimed >= 0)
        EXPECT_EQ(bus.claimedInterfaces(id), std::vector<int>{c.claimed});
    else
        EXPECT_EQ(bus.openHandles(id), 0);
}

// The rows separate two kinds of failure. -EBUSY on interface 0 moves the walk on to interface 1;
// if that fails with -ENOENT too, the open gives up. -ENOENT on interface 0 ends the attempt at
// once, although interface 1 could still be claimed.
INSTANTIATE_TEST_SUITE_P(Table, DfuOpenClaim,
                         ::testing::Values(ClaimCase{"zeroFirst", {}, 1, 0},
                                           ClaimCase{"busyZeroThenOne", {{0, -EBUSY}}, 1, 1},
                                           ClaimCase{"backToZeroOnce", {{0, -EBUSY}, {1, -ENOENT}}, 0, -1},
                                           ClaimCase{"missingZero", {{0, -ENOENT}}, 0, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The i / 251 term breaks the 256-byte period that i * 37 alone would have: byte 0 is 0 while byte
// 256 is 1. A block written at the wrong offset therefore shows up in a comparison.
std::vector<uint8_t> testImage(size_t n) {
    std::vector<uint8_t> image(n);
    for (size_t i = 0; i < n; ++i) image[i] = static_cast<uint8_t>((i * 37 + i / 251) & 0xFF);
    return image;
}

// Normal mode to firmware management mode: DETACH on the runtime interface, a
// USB reset, and the loader appears after the re-enumeration delay.
bt_dfu_handle enterManagementMode(vl::sim::VirtualClock& clock) {
    bt_dfu_device devs[1];
    // A null handle reports that a step failed; callers must assert on it before they use the
    // loader.
    if (bt_dfu_enumerate(BT_DFU_MODE_NORMAL, devs, 1) != 1) return nullptr;
    const int iface = bt_dfu_find_interface(*devs[0]);
    int err = 0;
    bt_dfu_handle h = devs[0]->open(err);
    if (!h || h->claimInterface(iface) != 0) return nullptr;
    uint8_t st[6] = {};
    EXPECT_EQ(bt_dfu_get_status(h.get(), iface, st), 6);
    EXPECT_EQ(st[4], DfuStateMachine::appIDLE);
    EXPECT_EQ(bt_dfu_detach(h.get(), iface), 0);
    // DETACH alone does not switch the device. It still answers on the same handle and merely
    // reports appDETACH; the USB reset below triggers the change.
    EXPECT_EQ(bt_dfu_get_status(h.get(), iface, st), 6);
    EXPECT_EQ(st[4], DfuStateMachine::appDETACH);
    // The interface is released while the handle still refers to the device, and the reset needs
    // the handle open, so close comes last.
    h->releaseInterface(iface);
    h->reset();
    h->close();
    EXPECT_EQ(bt_dfu_enumerate(BT_DFU_MODE_MANAGEMENT, devs, 1), 0);  // still re-enumerating
    clock.advance(1000);
    bt_dfu_handle loader[1];
    if (bt_dfu_open(BT_DFU_MODE_MANAGEMENT, loader, 1) != 1) return nullptr;
    // An array element is not moved implicitly by a return statement, so the transfer of ownership
    // has to be written out.
    return std::move(loader[0]);
}

TEST_F(DfuTest, DownloadDetachManifestAndReturnWithTheNewVersion) {
    int id = 0;
    auto h = plugHeadset(0x4D10, &id);
    h->setKey(0x02A4, {31, 0});
    h->setVersionAfterUpdate({34, 0});
    // 3 * 1023 + 100 = 3169 bytes make three full blocks and one of 100, hence the block numbers 0
    // to 3 below. The empty block that ends the download is not among the recorded numbers.
    const std::vector<uint8_t> image = testImage(3 * 1023 + 100);

    bt_dfu_handle loader = enterManagementMode(*clock);
    ASSERT_TRUE(loader);
    // The headset keeps its bus id through the mode change; only the product id gains bit 15, from
    // 0x4D10 to 0xCD10.
    EXPECT_EQ(bus.descriptorOf(id).productId, 0xCD10);
    EXPECT_TRUE(h->inManagementMode());

    ASSERT_EQ(dfuDownloadImage(loader.get(), 0, image, 1023), "");
    EXPECT_EQ(h->dfu().blockNumbers(), (std::vector<uint16_t>{0, 1, 2, 3}));
    EXPECT_EQ(h->dfu().image(), image);
    // In this state the loader holds the whole image and waits for a bus reset, so the reset below
    // is what starts the new firmware.
    EXPECT_EQ(h->dfu().state(), DfuStateMachine::dfuMANIFEST_WAIT_RESET);

    loader->releaseInterface(0);
    EXPECT_EQ(loader->reset(), 0);
    loader->close();
    clock->advance(3000);  // the reboot
    EXPECT_FALSE(h->inManagementMode());
    EXPECT_EQ(h->installedImage(), image);

    // The version is read over a newly opened link, so it comes from the restarted headset. Major
    // 3 and minor 4, for example, combine to the 34 set above.
    openOk();
    int major = 0, minor = 0, stype = 0, sec = 0;
    EXPECT_EQ(bt_csr_read_firmware_version(0x5010, &major, &minor, &stype, &sec), 0);
    EXPECT_EQ(major * 10 + minor, 34);
}

// Request 7 followed by a reset is the way out of the loader without a download: the headset
// returns to normal mode with no image installed. Compare the next case, where a reset after a
// partial download keeps it in the loader.
TEST_F(DfuTest, Request7AndResetLeaveTheLoader) {
    auto h = plugHeadset(0x5010);
    bt_dfu_handle loader = enterManagementMode(*clock);
    ASSERT_TRUE(loader);
    EXPECT_EQ(bt_dfu_request_7(loader.get(), 0), 0);
    EXPECT_TRUE(h->dfu().request7Received());
    loader->releaseInterface(0);
    loader->reset();
    loader->close();
    clock->advance(3000);
    EXPECT_FALSE(h->inManagementMode());
    EXPECT_TRUE(h->installedImage().empty());
    bt_dfu_device devs[1];
    EXPECT_EQ(bt_dfu_enumerate(BT_DFU_MODE_NORMAL, devs, 1), 1);
}

TEST_F(DfuTest, ResetDuringDownloadKeepsTheLoader) {
    int id = 0;
    auto h = plugHeadset(0x5010, &id);
    bt_dfu_handle loader = enterManagementMode(*clock);
    ASSERT_TRUE(loader);
    // Only the first 1000 of 2000 bytes are sent, and the empty block that would end the download
    // is left out, so the reset meets an unfinished image.
    const auto image = testImage(2000);
    ASSERT_EQ(bt_dfu_download(loader.get(), 0, 0, image.data(), 1000), 1000);
    loader->reset();
    loader->close();
    clock->advance(3000);
    EXPECT_TRUE(h->inManagementMode());  // the firmware is incomplete
    EXPECT_EQ(bus.descriptorOf(id).productId, 0xD010);
    EXPECT_TRUE(h->installedImage().empty());
}

// Starts each case with one idle loader that is already open: dev is the device's side, for
// setting faults and reading results, and h is the host's side, for sending requests.
class DfuStateFaults : public DfuTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, because plugDfu uses the bus it prepares.
        DfuTest::SetUp();
        plugDfu(vl::kMakerVendorId, 0xCD10, &dev);
        bt_dfu_handle hs[1];
        ASSERT_EQ(bt_dfu_open(BT_DFU_MODE_MANAGEMENT, hs, 1), 1);
        h = std::move(hs[0]);
    }
    // This is a real GETSTATUS and not a passive look: it can move the device to its next state,
    // so the number and place of the calls matter. It also refreshes lastStatus and lastPoll,
    // which are valid only after a call.
    uint8_t state() {
        uint8_t st[6] = {};
        EXPECT_EQ(bt_dfu_get_status(h.get(), 0, st), 6);
        lastStatus = st[0];
        // The poll time-out is a 24-bit little-endian number of milliseconds: the bytes 0x2C,
        // 0x01, 0x00 give 44 + 256 = 300.
        lastPoll = st[1] | st[2] << 8 | st[3] << 16;
        return st[4];
    }
    std::shared_ptr<DfuSimDevice> dev;
    bt_dfu_handle h;
    uint8_t lastStatus = 0;
    uint32_t lastPoll = 0;
};

TEST_F(DfuStateFaults, RequestBeforeThePollTimeOutStallsIntoError) {
    dev->dfu().setPollTimeouts(50, 200);
    uint8_t block[64] = {1, 2, 3};
    ASSERT_EQ(bt_dfu_download(h.get(), 0, 0, block, 64), 64);
    // The first GETSTATUS after the block reports the busy phase and its 50 ms; the time-out runs
    // on the virtual clock, so it passes only when the test advances it.
    EXPECT_EQ(state(), DfuStateMachine::dfuDNBUSY);
    EXPECT_EQ(lastPoll, 50u);
    EXPECT_LT(bt_dfu_download(h.get(), 0, 1, block, 64), 0);  // too early
    clock->advance(50);
    EXPECT_EQ(state(), DfuStateMachine::dfuERROR);
    EXPECT_EQ(lastStatus, DfuStateMachine::errSTALLEDPKT);
    // CLRSTATUS is the way from dfuERROR back to dfuIDLE, and it also resets the status code to 0.
    EXPECT_EQ(bt_dfu_clear_status(h.get(), 0), 0);
    EXPECT_EQ(state(), DfuStateMachine::dfuIDLE);
    EXPECT_EQ(lastStatus, 0);
}

// After a block's poll time-out the loader takes the next DNLOAD even without
// the GETSTATUS that DFU 1.0 asks for in between; strictly it stalls.
TEST_F(DfuStateFaults, DownloadAfterThePollTimeOutWithoutStatus) {
    // Both passes use the same loader, so each has to leave it idle for the next: the strict pass
    // through CLRSTATUS, the lenient one through a reset.
    for (bool strict : {false, true}) {
        SCOPED_TRACE(strict);
        ASSERT_EQ(state(), DfuStateMachine::dfuIDLE);
        dev->dfu().setStrictSync(strict);
        dev->dfu().setPollTimeouts(30, 100);
        uint8_t block[32] = {7};
        ASSERT_EQ(bt_dfu_download(h.get(), 0, 0, block, 32), 32);
        ASSERT_EQ(state(), DfuStateMachine::dfuDNBUSY);
        clock->advance(30);
        // The empty block goes out where a GETSTATUS would belong. The lenient loader takes it as
        // the end of the image and starts the manifestation.
        const int rc = bt_dfu_download(h.get(), 0, 1, nullptr, 0);
        if (strict) {
            EXPECT_LT(rc, 0);
            EXPECT_EQ(state(), DfuStateMachine::dfuERROR);
            EXPECT_EQ(bt_dfu_clear_status(h.get(), 0), 0);
        } else {
            EXPECT_EQ(rc, 0);
            EXPECT_EQ(state(), DfuStateMachine::dfuMANIFEST);
            clock->advance(100);
            EXPECT_EQ(state(), DfuStateMachine::dfuMANIFEST_WAIT_RESET);
            EXPECT_EQ(dev->dfu().image(), std::vector<uint8_t>(block, block + 32));
            h->reset();  // the loader is idle again
        }
    }
}

TEST_F(DfuStateFaults, ProgrammingErrorIsReported) {
    // The fault hits one block only, which lets the same loader accept a full download at the end
    // of this case.
    dev->dfu().failNextBlock(DfuStateMachine::errWRITE);
    uint8_t block[16] = {};
    EXPECT_LT(bt_dfu_download(h.get(), 0, 0, block, 16), 0);
    EXPECT_EQ(state(), DfuStateMachine::dfuERROR);
    EXPECT_EQ(lastStatus, DfuStateMachine::errWRITE);
    EXPECT_LT(bt_dfu_abort(h.get(), 0), 0);  // ABORT is not valid in dfuERROR
    EXPECT_EQ(bt_dfu_clear_status(h.get(), 0), 0);
    EXPECT_EQ(bt_dfu_abort(h.get(), 0), 0);
    // 100 bytes in blocks of 64 go out as 64 and 36 and then the empty block, which proves that
    // the loader has fully recovered from the error.
    EXPECT_EQ(dfuDownloadImage(h.get(), 0, testImage(100), 64), "");
    EXPECT_EQ(dev->dfu().image(), testImage(100));
}

TEST_F(DfuStateFaults, EmptyDownloadInIdleAndUpload) {
    // An empty block ends a download, so with none in progress it is refused, and the error has to
    // be cleared before the upload.
    EXPECT_LT(bt_dfu_download(h.get(), 0, 0, nullptr, 0), 0);
    EXPECT_EQ(bt_dfu_clear_status(h.get(), 0), 0);
    dev->dfu().setFirmware({9, 8, 7, 6, 5});
    uint8_t buf[4] = {};
    EXPECT_EQ(bt_dfu_upload(h.get(), 0, 0, buf, 4), 4);
    EXPECT_EQ(buf[0], 9);
    // Five bytes read four at a time: block 0 brings 9, 8, 7, 6 and block 1 only the 5. The short
    // block ends the upload, and the device is idle again.
    EXPECT_EQ(bt_dfu_upload(h.get(), 0, 1, buf, 4), 1);
    EXPECT_EQ(buf[0], 5);
    // Preset to a value that is not the expected state, so a request that writes nothing would be
    // noticed.
    uint8_t s = 0xFF;
    EXPECT_EQ(bt_dfu_get_state(h.get(), 0, &s), 1);
    EXPECT_EQ(s, DfuStateMachine::dfuIDLE);
}

TEST_F(DfuStateFaults, DeviceGoneBetweenRequests) {
    // The handle stays open while its device disappears. The next request must then fail with
    // -ENODEV, and a search must come back empty.
    bus.unplug(1);
    uint8_t st[6];
    EXPECT_EQ(bt_dfu_get_status(h.get(), 0, st), -ENODEV);
    bt_dfu_device devs[1];
    EXPECT_EQ(bt_dfu_enumerate(BT_DFU_MODE_ANY, devs, 1), 0);
}

}  // namespace
