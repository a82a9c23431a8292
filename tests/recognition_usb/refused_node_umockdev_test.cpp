// The recognition worker on the production backends (hidapi-hidraw,
// libusb-1.0, libusb-0.1) against emulated device nodes that refuse this
// user, as the maker's nodes do without the udev rule: the run ends with the
// line that names the rule, in every language. Runs under umockdev-wrapper.
#include <gtest/gtest.h>
#include <umockdev.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app_fakes/recording_app_services.h"
#include "config/install_names.h"
#include "config/vendor.h"
#include "link/hid_link.h"
#include "link/libusb1_backend.h"
#include "link/usb_link.h"
#include "link_hid/hidraw_testbed.h"
#include "link_usb/refused_node.h"
#include "link_usb/umockdev_usb.h"
#include "recognition/recognition_texts.h"
#include "recognition/recognition_worker.h"
#include "sim/csr_headset.h"
#include "sim/virtual_clock.h"

namespace {

class RefusedNodeRecognition : public ::testing::Test {
protected:
    void SetUp() override {
        const char* preload = std::getenv("LD_PRELOAD");
        ASSERT_TRUE(preload && std::strstr(preload, "libumockdev-preload")) << "run through umockdev-wrapper";
        app.state().mode = vl::kModeDeviceRecognition;
    }
    void TearDown() override {
        {
            vl::LinkSession session;
            bt_hid_close();
            bt_usb_close();
            bt_usb_compat_close();
        }
        // libusb-1.0 keeps the device list of the testbed it started in: the
        // next case starts it again in its own.
        vl::libusb1Exit();
    }

    // libusb-1.0 starts its udev monitor once, as any user may.
    static void startLibusb() {
        std::vector<std::shared_ptr<vl::Usb1Device>> list;
        vl::productionUsb1Backend().deviceList(list);
    }

    // A CSR headset behind the usbfs node /dev/bus/usb/001/002.
    static std::shared_ptr<vl::sim::CsrHeadset> plugCsr(UmockdevUsb& usb) {
        auto headset = std::make_shared<vl::sim::CsrHeadset>(0x4D10);
        if (usb.ready()) usb.add(2, headset->descriptor(), headset->configs(), headset);
        return headset;
    }

    int recognize(bool firstRun) {
        vl::RecognitionRequest request;
        request.isFirst = firstRun;
        vl::threadMethodRecognize(app, run, request);
        return run.result();
    }

    void expectTheRuleIsNamed() {
        EXPECT_TRUE(run.doWarnThreadRecognize);
        EXPECT_FALSE(run.recordComplete);
        EXPECT_EQ(run.strStatusThreadRecognize[0],
                  std::string("No permission to open the headset: install the udev rule ") + vl::kUdevRuleFileName);
        for (int n = 0; n < vl::kLanguageCount; ++n) {
            EXPECT_EQ(run.strStatusThreadRecognize[static_cast<size_t>(n)], vl::RecognitionTexts::noPermissionToOpen(n))
                << n;
            EXPECT_NE(run.strStatusThreadRecognize[static_cast<size_t>(n)].find(vl::kUdevRuleFileName),
                      std::string::npos)
                << n;
        }
    }

    vl::sim::ScopedVirtualClock clock;  // the worker's retries pass at once
    vl::test::RecordingAppServices app;
    vl::RecognitionRun run;
};

class RefusedHidraw : public RefusedNodeRecognition, public ::testing::WithParamInterface<bool> {};

TEST_P(RefusedHidraw, TheHidHeadsetsNodeRefusesTheUser) {
    UMockdevTestbed* testbed = umockdev_testbed_new();
    const std::string tree = hidrawTree(vl::kMakerVendorId, 0x5623, kHeadsetReportDescriptor);
    GError* error = nullptr;
    ASSERT_TRUE(umockdev_testbed_add_from_string(testbed, tree.c_str(), &error)) << (error ? error->message : "");
    UMockdevIoctlBase* handler = umockdev_ioctl_base_new();
    ASSERT_TRUE(umockdev_testbed_attach_ioctl(testbed, "/dev/hidraw0", handler, &error))
        << (error ? error->message : "");
    startLibusb();
    {
        RefusedNode refused(umockdev_testbed_get_root_dir(testbed), "/dev/hidraw0");
        EXPECT_EQ(recognize(GetParam()), vl::kRecognitionFailed);
    }
    expectTheRuleIsNamed();
    EXPECT_EQ(run.hidOpenAttempts, 3);
    g_object_unref(handler);
    g_object_unref(testbed);
}

INSTANTIATE_TEST_SUITE_P(Runs, RefusedHidraw, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "firstRun" : "laterRun"); });

class RefusedUsbfs : public RefusedNodeRecognition, public ::testing::WithParamInterface<bool> {};

TEST_P(RefusedUsbfs, TheCsrHeadsetsNodeRefusesTheUser) {
    UmockdevUsb usb;
    auto headset = plugCsr(usb);
    ASSERT_TRUE(usb.ready()) << usb.why();
    startLibusb();
    {
        RefusedNode refused(usb.rootDir(), "/dev/bus/usb/001/002");
        EXPECT_EQ(recognize(GetParam()), vl::kRecognitionFailed);
    }
    expectTheRuleIsNamed();
    EXPECT_TRUE(headset->packets().empty()) << "nothing reached the headset";
}

INSTANTIATE_TEST_SUITE_P(Runs, RefusedUsbfs, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "firstRun" : "laterRun"); });

// The same headset without the refusal is opened and asked for its keys: the
// line above is the refusal's alone.
TEST_F(RefusedNodeRecognition, AnOpenNodeIsOpened) {
    UmockdevUsb usb;
    auto headset = plugCsr(usb);
    ASSERT_TRUE(usb.ready()) << usb.why();
    recognize(false);
    EXPECT_FALSE(headset->packets().empty());
    EXPECT_EQ(run.strStatusThreadRecognize[0].find(vl::kUdevRuleFileName), std::string::npos)
        << run.strStatusThreadRecognize[0];
}

}  // namespace
