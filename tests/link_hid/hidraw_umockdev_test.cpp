// The production backend (hidapi over hidraw) for real, against the simulated
// headset behind an emulated /dev/hidraw node. Runs under umockdev-wrapper,
// whose preload library routes sysfs, udev and the node's ioctl, read and
// write calls to the testbed built here.
//
// umockdev does not emulate poll(), so only blocking reads are used here
// (the 1023/67 exchanges, which read with a time-out, are covered at the
// backend seam); the 62-byte requests, which fetch input reports by ioctl,
// run whole through the link.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/hidraw.h>
#include <sys/ioctl.h>
#include <umockdev.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "config/vendor.h"
#include "hidraw_testbed.h"
#include "link/hid_backend.h"
#include "link/hid_link.h"
#include "link/open_refusal.h"
#include "link_usb/refused_node.h"
#include "sim/hid_sim.h"

namespace {

// Serves the node's calls from a simulated headset.
class HidrawBridge {
public:
    explicit HidrawBridge(std::shared_ptr<vl::sim::HidSimDevice> device) : hub_(false) {
        hub_.add(std::move(device));
        handler_ = umockdev_ioctl_base_new();
        g_signal_connect(handler_, "handle-ioctl", G_CALLBACK(&HidrawBridge::onIoctl), this);
        g_signal_connect(handler_, "handle-read", G_CALLBACK(&HidrawBridge::onRead), this);
        g_signal_connect(handler_, "handle-write", G_CALLBACK(&HidrawBridge::onWrite), this);
    }
    ~HidrawBridge() { g_object_unref(handler_); }
    UMockdevIoctlBase* handler() { return handler_; }

    std::vector<unsigned long> ioctls() {
        std::lock_guard lock(mutex_);
        return ioctls_;
    }
    // The headset leaves: the node stays open but answers as hidraw answers
    // for a removed device.
    void unplug(vl::sim::HidSimDevice& device) { hub_.unplug(device); }

private:
    vl::HidHandle* sim() {
        if (!handle_) handle_ = hub_.openPath("sim-hid:1:0");
        return handle_.get();
    }
    // hidraw fails a write or report request on a removed device with
    // ENODEV; a live device's refusal comes back as an I/O error.
    int errnoOf(int result) {
        if (result >= 0) return 0;
        return sim()->gone() ? ENODEV : EIO;
    }

    static gboolean onIoctl(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer self) {
        auto* bridge = static_cast<HidrawBridge*>(self);
        const unsigned long request = umockdev_ioctl_client_get_request(client);
        {
            std::lock_guard lock(bridge->mutex_);
            bridge->ioctls_.push_back(request);
        }
        UMockdevIoctlData* arg = umockdev_ioctl_client_get_arg(client);
        GError* error = nullptr;
        if (request == HIDIOCGRDESCSIZE) {
            UMockdevIoctlData* data = umockdev_ioctl_data_resolve(arg, 0, sizeof(int), &error);
            if (!data) return FALSE;
            const int size = static_cast<int>(kHeadsetReportDescriptor.size());
            std::memcpy(data->data, &size, sizeof size);
            umockdev_ioctl_client_complete(client, 0, 0);
            return TRUE;
        }
        if (request == HIDIOCGRDESC) {
            UMockdevIoctlData* data = umockdev_ioctl_data_resolve(arg, 0, sizeof(hidraw_report_descriptor), &error);
            if (!data) return FALSE;
            auto* desc = reinterpret_cast<hidraw_report_descriptor*>(data->data);
            desc->size = static_cast<uint32_t>(kHeadsetReportDescriptor.size());
            std::memcpy(desc->value, kHeadsetReportDescriptor.data(), kHeadsetReportDescriptor.size());
            umockdev_ioctl_client_complete(client, 0, 0);
            return TRUE;
        }
        // Input and feature reports: the buffer carries the report id first.
        const unsigned nr = _IOC_NR(request);
        const size_t len = _IOC_SIZE(request);
        if (_IOC_TYPE(request) == 'H' && (nr == 0x0A || nr == 0x07 || nr == 0x06) && len > 0) {
            UMockdevIoctlData* data = umockdev_ioctl_data_resolve(arg, 0, len, &error);
            if (!data) return FALSE;
            vl::HidHandle* sim = bridge->sim();
            const int r = nr == 0x0A   ? sim->getInputReport(data->data, len)
                          : nr == 0x07 ? sim->getFeatureReport(data->data, len)
                                       : sim->sendFeatureReport(data->data, len);
            umockdev_ioctl_client_complete(client, r, bridge->errnoOf(r));
            return TRUE;
        }
        umockdev_ioctl_client_complete(client, -1, ENOTTY);
        return TRUE;
    }

    static gboolean onWrite(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer self) {
        auto* bridge = static_cast<HidrawBridge*>(self);
        UMockdevIoctlData* arg = umockdev_ioctl_client_get_arg(client);
        const int r = bridge->sim()->write(arg->data, static_cast<size_t>(arg->data_len));
        umockdev_ioctl_client_complete(client, r, bridge->errnoOf(r));
        return TRUE;
    }

    static gboolean onRead(UMockdevIoctlBase*, UMockdevIoctlClient* client, gpointer self) {
        auto* bridge = static_cast<HidrawBridge*>(self);
        UMockdevIoctlData* arg = umockdev_ioctl_client_get_arg(client);
        std::vector<uint8_t> buf(static_cast<size_t>(arg->data_len));
        const int r = bridge->sim()->read(buf.data(), buf.size(), 5000);
        if (r > 0) umockdev_ioctl_data_update(arg, 0, buf.data(), r);
        umockdev_ioctl_client_complete(client, r, r < 0 ? EIO : 0);
        return TRUE;
    }

    vl::sim::HidSimHub hub_;
    std::unique_ptr<vl::HidHandle> handle_;
    UMockdevIoctlBase* handler_;
    std::mutex mutex_;
    std::vector<unsigned long> ioctls_;
};

class HidrawUmockdevTest : public ::testing::Test {
protected:
    virtual vl::sim::HidShape shape() const { return vl::sim::HidShape::Report1023; }
    void SetUp() override {
        testbed_ = umockdev_testbed_new();
        ASSERT_TRUE(umockdev_in_mock_environment()) << "run through umockdev-wrapper";
        headset_ = std::make_shared<vl::sim::HidSimDevice>(0x5623, shape());
        headset_->latencyMs = 0;
        bridge_ = std::make_unique<HidrawBridge>(headset_);

        const std::string tree = hidrawTree(vl::kMakerVendorId, 0x5623, kHeadsetReportDescriptor);
        GError* addError = nullptr;
        ASSERT_TRUE(umockdev_testbed_add_from_string(testbed_, tree.c_str(), &addError))
            << (addError ? addError->message : "");
        GError* error = nullptr;
        ASSERT_TRUE(umockdev_testbed_attach_ioctl(testbed_, "/dev/hidraw0", bridge_->handler(), &error))
            << (error ? error->message : "");
    }

    void TearDown() override {
        bt_hid_close();
        if (testbed_) g_object_unref(testbed_);
    }

    vl::LinkSession session_;  // the case uses the link as a worker does
    UMockdevTestbed* testbed_ = nullptr;
    std::shared_ptr<vl::sim::HidSimDevice> headset_;
    std::unique_ptr<HidrawBridge> bridge_;
};

TEST_F(HidrawUmockdevTest, EnumeratesOneEntryPerUsagePage) {
    std::vector<vl::HidDeviceInfo> list;
    ASSERT_EQ(vl::hidapiBackend().enumerate(list), 0);
    ASSERT_EQ(list.size(), 2u);
    for (const auto& e : list) {
        EXPECT_EQ(e.path, "/dev/hidraw0");
        EXPECT_EQ(e.vendorId, vl::kMakerVendorId);
        EXPECT_EQ(e.productId, 0x5623);
    }
    EXPECT_EQ(list[0].usagePage, 0xFF00);
    EXPECT_EQ(list[0].usage, 1);
    EXPECT_EQ(list[1].usagePage, 0x000C);
    EXPECT_EQ(list[1].usage, 1);
}

TEST_F(HidrawUmockdevTest, OpensWritesAndReadsBlocking) {
    std::unique_ptr<vl::HidHandle> handle = vl::hidapiBackend().openPath("/dev/hidraw0");
    ASSERT_NE(handle, nullptr);
    bt_hid_command_report command{};
    command[0] = 1;
    command[1] = 0x02;
    ASSERT_EQ(handle->write(command.data(), command.size()), static_cast<int>(command.size()));
    bt_hid_status_report status{};
    ASSERT_EQ(handle->read(status.data(), status.size(), -1), static_cast<int>(status.size()));
    EXPECT_EQ(status[1], 0x02);
    EXPECT_EQ(status[2], 0);
    EXPECT_EQ(std::vector<uint8_t>(status.begin() + 3, status.begin() + 9),
              std::vector<uint8_t>(headset_->bdAddress, headset_->bdAddress + 6));
    const auto writes = headset_->writes();
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].bytes, std::vector<uint8_t>(command.begin(), command.end()));
    const auto ioctls = bridge_->ioctls();
    EXPECT_NE(std::find(ioctls.begin(), ioctls.end(), static_cast<unsigned long>(HIDIOCGRDESCSIZE)), ioctls.end());
}

TEST_F(HidrawUmockdevTest, LinkOpensTheHeadsetThroughHidapi) {
    ASSERT_EQ(&vl::hidBackend(), &vl::hidapiBackend());
    int code = 0;
    char text[kBtHidTextSize] = {};
    ASSERT_EQ(bt_hid_open(&code, text, sizeof text), 0);
    EXPECT_EQ(code, 0x5623);
    EXPECT_STREQ(text, "Device recognized successfully");
}

// A handle tells that its headset has left the bus from hidraw's ENODEV, not
// from a live headset refusing a report.
TEST_F(HidrawUmockdevTest, AHandleIsGoneOnlyOnceItsHeadsetIsRemoved) {
    std::unique_ptr<vl::HidHandle> writing = vl::hidapiBackend().openPath("/dev/hidraw0");
    std::unique_ptr<vl::HidHandle> polling = vl::hidapiBackend().openPath("/dev/hidraw0");
    ASSERT_NE(writing, nullptr);
    ASSERT_NE(polling, nullptr);
    bt_hid_command_report command{};
    command[0] = 1;
    command[1] = 0x02;
    headset_->injectFault(vl::sim::HidFault::FailWrite);
    EXPECT_LT(writing->write(command.data(), command.size()), 0);
    EXPECT_FALSE(writing->gone());

    bridge_->unplug(*headset_);
    EXPECT_LT(writing->write(command.data(), command.size()), 0);
    EXPECT_TRUE(writing->gone());
    bt_hid_input_chunk chunk{};
    chunk[0] = kBtHidInputChunkReportId;
    EXPECT_LT(polling->getInputReport(chunk.data(), chunk.size()), 0);
    EXPECT_TRUE(polling->gone());
}

// A node the system refuses (no udev rule): hidraw answers the open with
// EACCES, which the link keeps as the cause beside the open's usual result.
TEST_F(HidrawUmockdevTest, ARefusedNodeIsNotedAsAPermissionRefusal) {
    bt_link_clear_open_refusal();
    int code = 0;
    char text[kBtHidTextSize] = {};
    {
        RefusedNode refused(umockdev_testbed_get_root_dir(testbed_), "/dev/hidraw0");
        const int fd = ::open("/dev/hidraw0", O_RDWR);
        ASSERT_LT(fd, 0) << "the node must refuse this thread";
        ASSERT_EQ(errno, EACCES);
        EXPECT_EQ(bt_hid_open(&code, text, sizeof text), -2);
        EXPECT_EQ(vl::hidapiBackend().lastOpenError(), EACCES);
    }
    EXPECT_EQ(bt_link_open_refusal(), bt_open_refusal::permission);
    EXPECT_EQ(bt_link_refused_node(), "/dev/hidraw0");
    EXPECT_TRUE(headset_->writes().empty());
    bt_link_clear_open_refusal();
}

// The 62-byte family's requests need no poll(): a write, then GET_REPORT
// ioctls for the chunks. So here the link runs whole exchanges on hidapi.
class Hidraw62UmockdevTest : public HidrawUmockdevTest {
protected:
    vl::sim::HidShape shape() const override { return vl::sim::HidShape::Report62; }
};

TEST_F(Hidraw62UmockdevTest, LinkRequestsThroughInputReports) {
    headset_->chunkSize = 20;
    headset_->setKeyBytes62(2, {'R', 'I', 'D', 'E', 'R'});
    int code = 0;
    char text[kBtHidTextSize] = {};
    ASSERT_EQ(bt_hid_open(&code, text, sizeof text), 0);

    bt_hid_command_report_62 command{};
    command[0] = 1;
    command[2] = 0x03;
    command[3] = 2;
    bt_hid_reply_62 reply{};
    ASSERT_EQ(bt_hid_request_62(0, command, reply), 1);
    EXPECT_EQ(reply[0], 2);
    EXPECT_EQ(reply[1], 60);
    EXPECT_EQ(reply[2], 0x03);
    EXPECT_EQ(reply[3], 0);
    EXPECT_EQ(std::memcmp(reply.data() + 4, "RIDER", 5), 0);
    const auto writes = headset_->writes();
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].bytes.size(), kBtHidReport62Size);
    EXPECT_EQ(writes[0].bytes[1], 0x3C);
    EXPECT_EQ(headset_->inputReportPolls(), 3u);  // three chunks of 20 bytes

    uint8_t feature[8] = {5, 1, 2, 3, 4, 5, 6, 7};
    ASSERT_NE(bt_link_state.hid_slots[0], nullptr);
    EXPECT_EQ(bt_link_state.hid_slots[0]->sendFeatureReport(feature, sizeof feature), 8);
    uint8_t back[8] = {5};
    EXPECT_EQ(bt_link_state.hid_slots[0]->getFeatureReport(back, sizeof back), 8);
    EXPECT_EQ(std::memcmp(back, feature, sizeof feature), 0);
}

}  // namespace
