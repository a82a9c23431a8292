// Plain-USB runs that do not end with a recognised headset, and headsets that
// answer badly: the result, the lines, how long it takes and what is left.
#include <gmock/gmock.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "usb_recognition_fixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr uint64_t kHidSearchMs = 3000;

TEST_F(UsbRecognitionTest, FirstRunWithoutAHeadsetFailsAfterTheProbe) {
    EXPECT_EQ(recognize(0, nullptr, true), vl::kRecognitionFailed);
    EXPECT_EQ(run.strStatusThreadRecognize[0], "Cannot open USB [1]");
    EXPECT_EQ(run.strStatusThreadRecognize[2], "USB kann nicht geöffnet werden [1]");
    EXPECT_TRUE(run.doWarnThreadRecognize);
    EXPECT_FALSE(run.recordComplete);
    EXPECT_TRUE(run.isFirst);
    // Three HID opens, then twenty probe tries a second apart.
    EXPECT_EQ(elapsedMs, kHidSearchMs + 20000);
}

TEST_F(UsbRecognitionTest, LaterRunWithoutAHeadsetSkipsTheProbe) {
    EXPECT_EQ(recognize(), vl::kRecognitionFailed);
    EXPECT_EQ(run.strStatusThreadRecognize[0], "Cannot open USB [-1]");
    EXPECT_TRUE(run.doWarnThreadRecognize);
    EXPECT_EQ(elapsedMs, kHidSearchMs);
}

// A headset the system will not let this user open, on either road: the line
// says so and names the udev rule, in every language; other failures keep the
// code line.
struct RefusedCase {
    const char* name;
    bool hidHeadset;  // the refused headset is a HID one (else a CSR one on plain USB)
    int openErrno;
    bool firstRun;
    bool refused;  // the line names the rule
};

class RefusedOpen : public UsbRecognitionTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedOpen, TheLineTellsWhatToInstall) {
    const RefusedCase& c = GetParam();
    if (c.hidHeadset) {
        auto headset = hub.emplace<vl::sim::HidSimDevice>(0x5623);
        headset->failOpens = 1000;
        headset->failOpenErrno = c.openErrno;
    } else {
        int id = 0;
        plug({.usbCode = 0x4D10}, &id);
        bus.failOpens(id, 1000);
    }
    EXPECT_EQ(recognize(0, nullptr, c.firstRun), vl::kRecognitionFailed);
    EXPECT_TRUE(run.doWarnThreadRecognize);
    EXPECT_FALSE(run.recordComplete);
    for (int n = 0; n < vl::kLanguageCount; ++n) {
        SCOPED_TRACE(n);
        const std::string& line = run.strStatusThreadRecognize[static_cast<size_t>(n)];
        EXPECT_EQ(line.find("60-vostrelin-headset.rules") != std::string::npos, c.refused) << line;
    }
    if (!c.refused) {
        EXPECT_EQ(run.strStatusThreadRecognize[0].rfind("Cannot open USB [", 0), 0u);
    } else {
        EXPECT_EQ(run.strStatusThreadRecognize[0],
                  "No permission to open the headset: install the udev rule 60-vostrelin-headset.rules");
        EXPECT_EQ(run.strStatusThreadRecognize[2],
                  "Keine Berechtigung für das Headset: Installieren Sie die udev-Regel 60-vostrelin-headset.rules");
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RefusedOpen,
                         ::testing::Values(RefusedCase{"hidNodeRefused", true, EACCES, false, true},
                                           RefusedCase{"hidNodeRefusedFirstRun", true, EACCES, true, true},
                                           RefusedCase{"hidNodeBusy", true, EBUSY, false, false},
                                           RefusedCase{"usbNodeRefused", false, EACCES, false, true},
                                           RefusedCase{"usbNodeRefusedFirstRun", false, EACCES, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UsbRecognitionTest, ARefusalOfAnEarlierRunIsForgotten) {
    auto headset = hub.emplace<vl::sim::HidSimDevice>(0x5623);
    headset->failOpens = 1000;
    EXPECT_EQ(recognize(), vl::kRecognitionFailed);
    ASSERT_NE(run.strStatusThreadRecognize[0].find("udev rule"), std::string::npos);
    hub.remove(*headset);
    run.resultThreadRecognize = vl::kRecognitionRunning;
    EXPECT_EQ(recognize(), vl::kRecognitionFailed);
    EXPECT_EQ(run.strStatusThreadRecognize[0], "Cannot open USB [-1]");
}

TEST_F(UsbRecognitionTest, FirstRunProbeOpensAndClosesThenTheTableOpen) {
    int id = 0;
    plug({.usbCode = 0x4D10}, &id);
    EXPECT_EQ(recognize(0, nullptr, true), vl::kRecognitionRecognized);
    EXPECT_FALSE(run.isFirst);
    EXPECT_THAT(bus.claimedInterfaces(id), IsEmpty());
    EXPECT_EQ(bus.openHandles(id), 0);
}

// The probe lists only part of the table; a product it does not list is
// still found by the table open.
TEST_F(UsbRecognitionTest, FirstRunWithAProductTheProbeDoesNotList) {
    plug({.usbCode = 0x6110, .major = 1, .minor = 0});
    EXPECT_EQ(recognize(0, nullptr, true), vl::kRecognitionRecognized);
    EXPECT_EQ(run.record.deviceRecognized(), 0x6110);
    EXPECT_TRUE(run.isFirst);  // the probe did not succeed: the next run probes again
}

TEST_F(UsbRecognitionTest, RestartToRecoverIsClearedAtTheStart) {
    app.state().restartToRecover = true;
    app.state().modeRestartToRecover = 5;
    plug({.usbCode = 0x4D10});
    EXPECT_EQ(recognize(), vl::kRecognitionRecognized);
    EXPECT_FALSE(app.state().restartToRecover.load());
    EXPECT_EQ(app.state().modeRestartToRecover.load(), 0);
}

// ---- firmware management mode and other products ---------------------------

TEST_F(UsbRecognitionTest, ManagementModeOfTheSelectedProduct) {
    auto headset = std::make_shared<vl::sim::CsrHeadset>(0xCD10);
    vl::sim::CsrHeadset::plug(bus, headset);
    app.state().deviceTarget = 0x4D10;
    app.state().usbStatus = 0x4D10;
    KUVOBluetoothDeviceData before;
    before.setDeviceVersionMajor_Minor(4, 3);
    before.setDeviceName(std::string("kept"));
    app.setData(before);

    EXPECT_EQ(recognize(vl::kModeFirmwareUpdate), vl::kRecognitionRecognized);
    EXPECT_THAT(headset->packets(), IsEmpty());  // the loader has no keys to ask
    EXPECT_TRUE(run.doWarnThreadRecognize);
    EXPECT_TRUE(run.goFirmwareUpgradeThreadRecognize);
    EXPECT_EQ(app.state().deviceTarget.load(), 0x4D10);
    EXPECT_EQ(run.usbStatus, 0xCD10);
    EXPECT_TRUE(run.recognized);
    ASSERT_TRUE(run.recordComplete);
    EXPECT_EQ(run.record.deviceRecognized(), 0x4D10);
    EXPECT_EQ(run.record.deviceVersionMajor(), 0);
    EXPECT_EQ(run.record.deviceVersionMinor(), 0);
    EXPECT_EQ(run.record.deviceName(), "kept");
    EXPECT_EQ(run.strStatusThreadRecognize[0].rfind("Firmware management mode. ", 0), 0u)
        << run.strStatusThreadRecognize[0];
}

TEST_F(UsbRecognitionTest, ManagementModeReplacesTheSelectedTarget) {
    vl::sim::CsrHeadset::plug(bus, std::make_shared<vl::sim::CsrHeadset>(0xD040));
    app.state().deviceTarget = 0x4D10;
    EXPECT_EQ(recognize(vl::kModeFirmwareUpdate), vl::kRecognitionRecognized);
    EXPECT_EQ(app.state().deviceTarget.load(), 0x5040);
    EXPECT_EQ(run.record.deviceRecognized(), 0x5040);
}

TEST_F(UsbRecognitionTest, AnotherProductThanTheSelectedOneGetsNothingWritten) {
    // Address above the selected product's threshold, and a backup to restore:
    // neither the power table nor the settings may reach another product.
    auto headset = plug({.usbCode = 0x5010, .address = 0x0002'5BFF'FFFF});
    app.state().deviceTarget = 0x4D10;
    auto backup = std::make_shared<KUVOBluetoothDeviceData>();
    backup->setDeviceRecognized(0x4D10);
    backup->setDeviceVersionMajor_Minor(4, 3);
    EXPECT_EQ(recognize(vl::kModeFirmwareRestore, backup), vl::kRecognitionOtherProduct);
    EXPECT_THAT(headset->writes(), IsEmpty());
    EXPECT_THAT(vl::sim::csrTrace(*headset), ElementsAre("R:02A3"));
    EXPECT_FALSE(run.recordComplete);
    EXPECT_FALSE(run.doWarnThreadRecognize);
    EXPECT_EQ(app.state().deviceTarget.load(), 0x4D10);
    EXPECT_EQ(usbHandlesOpen(), 0);
}

TEST_F(UsbRecognitionTest, AnEquivalentProductCountsAsTheSelectedOne) {
    // From the device selection page any product is taken.
    plug({.usbCode = 0x5010});
    EXPECT_EQ(recognize(0), vl::kRecognitionRecognized);
    EXPECT_EQ(app.state().deviceTarget.load(), 0x5010);
}

// ---- camera card -------------------------------------------------------------

class CameraCard : public UsbRecognitionTest {
protected:
    void TearDown() override {
        UsbRecognitionTest::TearDown();
        vl::setMountedVolumeLister({});
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    void mountCard(bool withMarker, bool writable = true) {
        root_ = std::filesystem::temp_directory_path() / ("vl_recusb_card_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_);
        if (withMarker) std::ofstream(root_ / "tarnel.bin") << "x";
        const std::string path = root_.string();
        vl::setMountedVolumeLister([path, writable] {
            return std::vector<vl::MountedVolume>{{path, true, writable, true}};
        });
    }
    std::filesystem::path root_;
};

TEST_F(CameraCard, WithoutItsCardTheRunFails) {
    mountCard(false);
    app.state().usbStatus = 0x3020;
    auto headset = plug({.usbCode = 0x3020});
    EXPECT_EQ(recognize(), vl::kRecognitionFailed);
    EXPECT_EQ(run.strStatusThreadRecognize[0], "Check your SD Card [1000]");
    EXPECT_EQ(app.state().usbStatus.load(), 0);
    EXPECT_TRUE(run.doWarnThreadRecognize);
    EXPECT_FALSE(run.recordComplete);
    EXPECT_THAT(vl::sim::csrTrace(*headset), ElementsAre("R:02A3"));
}

// The same lookup as the update's camera steps: a card that cannot be
// written is no card for the camera product.
TEST_F(CameraCard, ReadOnlyCardCountsAsMissing) {
    mountCard(true, false);
    plug({.usbCode = 0x3020});
    EXPECT_EQ(recognize(), vl::kRecognitionFailed);
    EXPECT_EQ(run.strStatusThreadRecognize[0], "Check your SD Card [1000]");
    EXPECT_TRUE(run.doWarnThreadRecognize);
}

TEST_F(CameraCard, WithItsCardTheCameraIsRead) {
    mountCard(true);
    plug({.usbCode = 0x3020});
    EXPECT_EQ(recognize(), vl::kRecognitionRecognized);
    EXPECT_EQ(run.record.deviceRecognized(), 0x3020);
}

// ---- headsets that stop answering ---------------------------------------------

TEST_F(UsbRecognitionTest, SilentHeadsetFailsAtItsFirstRequest) {
    auto headset = plug({.usbCode = 0x4D10});
    headset->setReplyMode(vl::sim::CsrHeadset::Reply::None);
    EXPECT_EQ(recognize(), vl::kRecognitionFailed);
    EXPECT_EQ(run.strStatusThreadRecognize[0], "The device stopped responding [19728]");
    EXPECT_TRUE(run.doWarnThreadRecognize);
    EXPECT_FALSE(run.recordComplete);
    // The product read asks the name when the product key gives nothing.
    EXPECT_THAT(vl::sim::csrTrace(*headset), ElementsAre("R:02A3", "R:0108"));
    EXPECT_LT(elapsedMs, kHidSearchMs + 1000);
}

TEST_F(UsbRecognitionTest, CutRepliesEndTheRunLikeSilence) {
    auto headset = plug({.usbCode = 0x4D10});
    headset->setReplyMode(vl::sim::CsrHeadset::Reply::Short, 12);
    EXPECT_EQ(recognize(), vl::kRecognitionFailed);
    EXPECT_THAT(vl::sim::csrTrace(*headset), ElementsAre("R:02A3", "R:0108"));
}

// The headset drops off the bus at each request of a whole run in turn: every
// run ends failed, nothing of it is applied, and the link is closed.
TEST_F(UsbRecognitionTest, HeadsetVanishingAtEachRequest) {
    const vl::sim::CsrHeadsetSpec spec{.usbCode = 0x4D85, .major = 1, .minor = 0};
    // Requests of a whole run, counted on an undisturbed one.
    size_t requests = 0;
    {
        auto headset = vl::sim::makeCsrHeadset(spec);
        vl::sim::UsbSimBus one(&*clock);
        one.install();
        vl::sim::CsrHeadset::plug(one, headset);
        vl::RecognitionRun whole;
        vl::RecognitionRequest request;
        request.isFirst = false;
        vl::threadMethodRecognize(app, whole, request);
        ASSERT_EQ(whole.result(), vl::kRecognitionRecognized);
        requests = headset->packets().size();
    }
    ASSERT_GT(requests, 10u);
    for (size_t k = 1; k <= requests + 1; ++k) {
        SCOPED_TRACE(k);
        vl::sim::UsbSimBus one(&*clock);
        one.install();
        auto fn = std::make_shared<vl::sim::VanishingCsr>(one, vl::sim::makeCsrHeadset(spec), static_cast<int>(k));
        const int id = vl::sim::VanishingCsr::plug(one, fn);
        vl::RecognitionRun r;
        vl::RecognitionRequest request;
        request.isFirst = false;
        const uint64_t start = clock->nowMs();
        vl::threadMethodRecognize(app, r, request);
        EXPECT_LT(clock->nowMs() - start, kHidSearchMs + 2000);
        EXPECT_FALSE(one.present(id) && k <= requests);
        if (k <= requests) {
            EXPECT_EQ(r.result(), vl::kRecognitionFailed);
            EXPECT_EQ(r.strStatusThreadRecognize[0], "The device stopped responding [19845]");
            EXPECT_FALSE(r.recordComplete);
        } else {
            EXPECT_EQ(r.result(), vl::kRecognitionRecognized);
        }
        EXPECT_EQ(usbHandlesOpen(), 0);
    }
    bus.install();
}

// The first device of a two-unit headset leaves the bus while the second one
// is read: the headset is gone, however well the second unit answers.
TEST_F(UsbRecognitionTest, TwoUnitHeadsetWhoseFirstDeviceLeavesDuringTheSecondsRead) {
    struct Tap final : vl::sim::UsbFunction {
        std::shared_ptr<vl::sim::CsrHeadset> headset;
        std::function<void()> atRequest;
        int left = 0;
        int control(uint8_t type, uint8_t request, uint16_t value, uint16_t index, uint8_t* data,
                    uint16_t length) override {
            if (type == 0x20 && request == 0 && --left == 0) atRequest();
            return headset->control(type, request, value, index, data, length);
        }
        int interruptIn(uint8_t endpoint, uint8_t* buffer, int length) override {
            return headset->interruptIn(endpoint, buffer, length);
        }
    };
    const vl::sim::CsrHeadsetSpec first{.usbCode = 0x5310, .major = 1, .minor = 0, .address = 0x0002'5B11'1111};
    const vl::sim::CsrHeadsetSpec second{.usbCode = 0x5310, .major = 1, .minor = 0, .address = 0x0002'5B22'2222};
    for (int k = 1; k <= 8; ++k) {  // the second unit's eight requests
        SCOPED_TRACE(k);
        vl::sim::UsbSimBus one(&*clock);
        one.install();
        const int firstId = vl::sim::CsrHeadset::plug(one, vl::sim::makeCsrHeadset(first));
        auto tap = std::make_shared<Tap>();
        tap->headset = vl::sim::makeCsrHeadset(second);
        tap->left = k;
        tap->atRequest = [&one, firstId] { one.unplug(firstId); };
        one.plug(tap->headset->descriptor(), tap->headset->configs(), tap);
        vl::RecognitionRun r;
        vl::RecognitionRequest request;
        request.isFirst = false;
        vl::threadMethodRecognize(app, r, request);
        EXPECT_EQ(r.result(), vl::kRecognitionFailed);
        EXPECT_EQ(r.strStatusThreadRecognize[0], "The device stopped responding [21264]");
        EXPECT_FALSE(r.recordComplete);
        EXPECT_EQ(tap->headset->packets().size(), 8u);
        EXPECT_EQ(usbHandlesOpen(), 0);
    }
    bus.install();
}

// ---- bounded counts ------------------------------------------------------------

TEST_F(UsbRecognitionTest, OversizedKeysAreNotRead) {
    auto headset = plug({.usbCode = 0x4D85, .major = 1, .minor = 0});
    headset->claimKeySize(0x0108, 5000);  // a name longer than any buffer
    headset->claimKeySize(0x029F, 3);     // an FM block of the wrong length
    std::vector<uint16_t> longDial(100, '7');
    headset->setKey(0x2280, longDial);
    EXPECT_EQ(recognize(), vl::kRecognitionRecognized);
    EXPECT_EQ(run.record.deviceName(), "TVQ10");
    EXPECT_EQ(run.record.fmRadioMagicCode(), 0x56E9);
    EXPECT_EQ(run.record.fmRadioCurrentFrequency(), 0);
    EXPECT_EQ(run.record.speedDialAt(0), std::string(20, '7'));
}

TEST_F(UsbRecognitionTest, NameThatIsNotUtf8) {
    auto headset = plug({.usbCode = 0x4D85, .major = 1, .minor = 0});
    headset->setKeyText(0x0108, std::string("\xC3(ab", 4));
    EXPECT_EQ(recognize(), vl::kRecognitionRecognized);
    EXPECT_EQ(run.record.deviceName(), "TVQ10");
}

// The page's view: the worker on its own thread, the result polled; once it
// is out everything else of the run is complete and the link is closed.
TEST_F(UsbRecognitionTest, WorkerThreadPublishesTheResultLast) {
    plug({.usbCode = 0x4D85, .major = 1, .minor = 0});
    vl::RecognitionRequest request;
    request.isFirst = false;
    std::thread worker([&] { vl::threadMethodRecognize(app, run, request); });
    while (run.result() == vl::kRecognitionRunning) std::this_thread::yield();
    EXPECT_EQ(run.result(), vl::kRecognitionRecognized);
    EXPECT_EQ(run.record.deviceRecognized(), 0x4D85);
    EXPECT_FALSE(run.strStatusThreadRecognize[12].empty());
    vl::applyRecognitionRun(app, run);
    worker.join();
    EXPECT_EQ(app.dataCopy().fmRadioMagicCode(), 0x56E9);
    EXPECT_EQ(usbHandlesOpen(), 0);
}

}  // namespace
