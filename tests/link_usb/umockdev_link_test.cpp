// The production USB backends and dfu-util run for real against the simulated
// headsets, which sit behind emulated usbfs device nodes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>
#include <cstdio>
#include <fstream>
#include <string>

#include "dfu_client.h"
#include "link/bccmd.h"
#include "link/dfu.h"
#include "link/libusb1_backend.h"
#include "link/link_session.h"
#include "link/open_refusal.h"
#include "link/usb_link.h"
#include "refused_node.h"
#include "sim/csr_headset.h"
#include "sim/dfu_device.h"
#include "umockdev_usb.h"

namespace {

using vl::sim::CsrHeadset;
using vl::sim::DfuSimDevice;
using vl::sim::DfuStateMachine;

// Runs a shell command and returns its output, with stderr merged in so that a failed check can
// print the tool's message. status receives the raw wait status from pclose, not the exit code: 0
// is success, while an exit code of 1 reads as 256.
std::string run(const std::string& command, int* status = nullptr) {
    std::string out;
    FILE* p = popen((command + " 2>&1").c_str(), "r");
    if (!p) return out;
    char buf[512];
    while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    // pclose comes after reading to the end, so the command can write all its output before the
    // wait for its exit.
    int rc = pclose(p);
    if (status) *status = rc;
    return out;
}

// The salt makes images differ from their first byte on: with salt 3 byte 0 is 3, with salt 21 it
// is 21. A stale image in the loader thus cannot pass for a new one.
std::vector<uint8_t> testImage(size_t n, uint8_t salt) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>((i * 131 + salt + i / 7) & 0xFF);
    return v;
}

class UmockdevLink : public ::testing::Test {
protected:
    void SetUp() override {
        // Without umockdev's preload library the testbed is not ready, and the case stops here
        // with the reason.
        ASSERT_TRUE(usb.ready()) << usb.why();
        headset->setKeyText(0x0108, "HELMET");
        headset->setKey(0x02A3, {0x4D10});
        headset->setKey(0x02A4, {31, 0});
        usb.add(2, headset->descriptor(), headset->configs(), headset);
        // Short poll time-outs, 5 ms after a block and 20 ms for the manifestation, keep the
        // downloads quick.
        loader->dfu().setPollTimeouts(5, 20);
        usb.add(3, loaderDesc(), vl::sim::usbSimConfig({{0xFE, 1, 0}}), loader);
        // Checked a second time because add() reports its failures through ready() and why().
        ASSERT_TRUE(usb.ready()) << usb.why();
    }
    // Runs before the members are destroyed, so both links close their device while the emulated
    // nodes still exist. It closes both because a case may have opened either.
    void TearDown() override {
        bt_usb_close();
        bt_usb_compat_close();
    }
    static vl::UsbDeviceDesc loaderDesc() {
        vl::UsbDeviceDesc d;
        // The ids and the 0x0100 version must agree with the dfu-suffix and dfu-util arguments
        // used further down.
        d.vendorId = vl::kMakerVendorId;
        d.productId = 0xDF00;
        d.bcdDevice = 0x0100;
        return d;
    }

    vl::LinkSession session;  // the case uses the link as a worker does
    UmockdevUsb usb;
    // usb holds shared pointers to the same objects, so a test can change keys or reply modes here
    // and the emulated node shows the effect at once.
    std::shared_ptr<CsrHeadset> headset = std::make_shared<CsrHeadset>(0x4D10);
    std::shared_ptr<DfuSimDevice> loader = std::make_shared<DfuSimDevice>(vl::kMakerVendorId, 0xDF00);
};

TEST_F(UmockdevLink, Libusb1EnumeratesTheDescriptors) {
    std::vector<std::shared_ptr<vl::Usb1Device>> list;
    // A negative libusb error code fails this check too, not just a list that is too short.
    ASSERT_GE(vl::productionUsb1Backend().deviceList(list), 2);
    std::vector<uint16_t> products;
    for (auto& dev : list) {
        vl::UsbDeviceDesc d;
        ASSERT_EQ(dev->deviceDescriptor(d), 0);
        EXPECT_EQ(d.vendorId, vl::kMakerVendorId);
        products.push_back(d.productId);
    }
    // The products are searched for, not compared by position, since the listing order is not part
    // of the check.
    EXPECT_NE(std::find(products.begin(), products.end(), 0x4D10), products.end());
    EXPECT_NE(std::find(products.begin(), products.end(), 0xDF00), products.end());
}

TEST_F(UmockdevLink, Libusb1OpenClaimAndKeyTraffic) {
    int codes[2] = {0, 0};
    char text[kBtUsbTextSize] = {};
    ASSERT_EQ(bt_usb_open(codes, text, sizeof text, BT_USB_OPEN_LIBUSB1), 0) << text;
    EXPECT_STREQ(text, "Device recognized successfully");
    EXPECT_EQ(codes[0], 0x4D10);
    uint8_t name[64] = {};
    int count = 0;
    ASSERT_EQ(bt_csr_ps_key_read(0x0108, name, sizeof name, &count), 0);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(name), static_cast<size_t>(count)), "HELMET");
    EXPECT_EQ(bt_csr_read_product_id(), 0x4D10);
    const uint16_t words[2] = {0x0042, 0x0001};
    EXPECT_EQ(bt_csr_ps_key_write(0x028E, words, 2), 0);
    // One entry shows that the write arrived once and that the reads before it wrote nothing.
    ASSERT_EQ(headset->writes().size(), 1u);
    EXPECT_EQ(headset->writes()[0], (CsrHeadset::PsWrite{0x028E, {0x0042, 0x0001}}));
    // A reply that never comes fails through the real library as well.
    headset->setReplyMode(CsrHeadset::Reply::None);
    // Cleared first, so that the EIO checked below can only come from this read.
    errno = 0;
    EXPECT_EQ(bt_csr_ps_key_read(0x0108, name, sizeof name, &count), -1);
    EXPECT_EQ(errno, EIO);
}

// A usbfs node the system refuses: libusb-1.0 answers LIBUSB_ERROR_ACCESS and
// the link keeps the cause; libusb-0.1, which must open a node to list it,
// does not see the headset at all.
TEST_F(UmockdevLink, ARefusedNodeIsNotedAsAPermissionRefusal) {
    bt_link_clear_open_refusal();
    int codes[2] = {0, 0};
    char text[kBtUsbTextSize] = {};
    std::vector<std::shared_ptr<vl::Usb1Device>> started;
    // Listing once starts libusb-1.0 while the thread still has its own identity, as RefusedNode
    // asks for. The device references are dropped again before the guard begins.
    ASSERT_GE(vl::productionUsb1Backend().deviceList(started), 2);
    started.clear();
    {
        RefusedNode refused(usb.rootDir(), "/dev/bus/usb/001/002");
        // A plain open proves first that the guard works; otherwise a failure below could have
        // some other cause.
        const int fd = ::open("/dev/bus/usb/001/002", O_RDWR);
        ASSERT_LT(fd, 0) << "the node must refuse this thread";
        ASSERT_EQ(errno, EACCES);
        EXPECT_EQ(bt_usb_open(codes, text, sizeof text, BT_USB_OPEN_LIBUSB1), -1);
        EXPECT_STREQ(text, "Device not available");
        EXPECT_EQ(bt_link_open_refusal(), bt_open_refusal::permission);
        EXPECT_EQ(bt_link_refused_node(), "USB device 0x4D10");
        bt_link_clear_open_refusal();
        EXPECT_NE(bt_usb_open(codes, text, sizeof text, BT_USB_OPEN_COMPAT_PROBE), 0);
    }
    // The refusal must come from the node itself: not a single packet may have reached the
    // headset.
    EXPECT_TRUE(headset->packets().empty());
    bt_link_clear_open_refusal();
}

TEST_F(UmockdevLink, Libusb0ProbeAndDfuRequests) {
    int codes[2] = {0, 0};
    char text[kBtUsbTextSize] = {};
    ASSERT_EQ(bt_usb_open(codes, text, sizeof text, BT_USB_OPEN_COMPAT_PROBE), 0) << text;
    EXPECT_EQ(codes[0], 0x4D10);
    // The probe gives the headset up before the DFU search opens the same device again.
    bt_usb_compat_close();

    bt_dfu_device devs[4];
    ASSERT_EQ(bt_dfu_enumerate(BT_DFU_MODE_NORMAL, devs, 4), 1);
    EXPECT_EQ(devs[0]->descriptor().productId, 0x4D10);
    const int iface = bt_dfu_find_interface(*devs[0]);
    EXPECT_EQ(iface, CsrHeadset::kDfuRuntimeInterface);
    int err = 0;
    bt_dfu_handle h = devs[0]->open(err);
    ASSERT_TRUE(h) << err;
    ASSERT_EQ(h->claimInterface(iface), 0);
    uint8_t st[6] = {};
    ASSERT_EQ(bt_dfu_get_status(h.get(), iface, st), 6);
    EXPECT_EQ(st[4], DfuStateMachine::appIDLE);
    EXPECT_EQ(bt_dfu_detach(h.get(), iface), 0);
    // No reset follows the DETACH, so the headset still answers on this handle and only its state
    // has changed.
    ASSERT_EQ(bt_dfu_get_status(h.get(), iface, st), 6);
    EXPECT_EQ(st[4], DfuStateMachine::appDETACH);
    h->releaseInterface(iface);
    h->close();
}

TEST_F(UmockdevLink, Libusb0DownloadIntoTheLoader) {
    bt_dfu_handle handles[2];
    // Two slots but one result: the headset with product 0x4D10 is in normal mode, so only the
    // loader qualifies.
    ASSERT_EQ(bt_dfu_open(BT_DFU_MODE_MANAGEMENT, handles, 2), 1);
    // 4000 bytes in blocks of 1023 are three full blocks and one of 931, which gives the block
    // numbers 0 to 3.
    const auto image = testImage(4000, 3);
    ASSERT_EQ(dfuDownloadImage(handles[0].get(), 0, image, 1023), "");
    EXPECT_EQ(loader->dfu().image(), image);
    EXPECT_EQ(loader->dfu().blockNumbers(), (std::vector<uint16_t>{0, 1, 2, 3}));
    handles[0]->releaseInterface(0);
    EXPECT_EQ(handles[0]->reset(), 0);
    handles[0]->close();
}

// dfu-util, an independent DFU host, lists the simulated devices and downloads
// a file made by dfu-suffix; the loader must hold exactly the file's payload.
// Then our own requests write a second image into the same loader.
TEST_F(UmockdevLink, DfuUtilThenOurRequests) {
    int status = 0;
    const std::string listing = run("dfu-util -l", &status);
    EXPECT_NE(listing.find("f1e7:df00"), std::string::npos) << listing;
    EXPECT_NE(listing.find("f1e7:4d10"), std::string::npos) << listing;

    const auto payload = testImage(2500, 9);
    // mkstemp replaces the X characters in place, so this must be a writable array and not a
    // pointer to a literal.
    char path[] = "/tmp/vl-dfu-XXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(write(fd, payload.data(), payload.size()), static_cast<ssize_t>(payload.size()));
    close(fd);
    // dfu-suffix appends its suffix to the file itself. dfu-util removes it again, so the loader's
    // image is compared with the payload alone.
    const std::string suffix = run(std::string("dfu-suffix -v f1e7 -p df00 -d 0x0100 -a ") + path, &status);
    ASSERT_EQ(status, 0) << suffix;
    const std::string download = run(std::string("dfu-util -d f1e7:df00 -a 0 -D ") + path, &status);
    // Removed before the status check, so the file is gone however the checks below turn out.
    unlink(path);
    EXPECT_EQ(status, 0) << download;
    EXPECT_EQ(loader->dfu().image(), payload) << download;

    bt_dfu_handle handles[1];
    ASSERT_EQ(bt_dfu_open(BT_DFU_MODE_MANAGEMENT, handles, 1), 1);
    uint8_t st[6] = {};
    ASSERT_EQ(bt_dfu_get_status(handles[0].get(), 0, st), 6);
    // dfu-util resets a device that is not manifestation tolerant; the loader is idle again.
    EXPECT_EQ(st[4], DfuStateMachine::dfuIDLE);
    // A different length and salt from the first image, so leftovers of dfu-util's download would
    // fail the comparison.
    const auto ours = testImage(3000, 21);
    ASSERT_EQ(dfuDownloadImage(handles[0].get(), 0, ours, 1023), "");
    EXPECT_EQ(loader->dfu().image(), ours);
    handles[0]->releaseInterface(0);
    handles[0]->close();
}

// Where Linux has bound a driver to the interface, both backends detach it
// before claiming (the claim would fail with EBUSY otherwise).
TEST_F(UmockdevLink, KernelDriverIsDetachedBeforeTheClaim) {
    usb.bindDriver(2, 0);
    int codes[2] = {0, 0};
    char text[kBtUsbTextSize] = {};
    ASSERT_EQ(bt_usb_open(codes, text, sizeof text, BT_USB_OPEN_LIBUSB1), 0) << text;
    EXPECT_EQ(usb.driverDisconnects(2), 1);
    bt_usb_close();

    // The first open removed the binding, so it is made again for the second backend. The count
    // adds up over the device's life, hence 2 at the end.
    usb.bindDriver(2, 0);
    ASSERT_EQ(bt_usb_open(codes, text, sizeof text, BT_USB_OPEN_COMPAT_PROBE), 0) << text;
    EXPECT_EQ(usb.driverDisconnects(2), 2);
}

}  // namespace
