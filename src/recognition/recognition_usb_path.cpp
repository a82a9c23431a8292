// The USB road after a failed HID search: CSR headsets opened as plain USB
// devices and read through their persistent-store keys.
#include "recognition/recognition_usb_path.h"

#include <algorithm>
#include <array>

#include "core/product_rules.h"
#include "core/settings_tab_model.h"
#include "core/texts/format_text.h"
#include "link/hid_link.h"
#include "link/link_log.h"
#include "link/open_refusal.h"
#include "link/usb_link.h"
#include "products/camera_products.h"
#include "recognition/recognition_csr_rules.h"
#include "recognition/recognition_csr_texts.h"
#include "recognition/recognition_csr_unit.h"
#include "recognition/recognition_csr_write_back.h"
#include "recognition/recognition_texts.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "volumes/camera_volume.h"

namespace vl {
namespace {

constexpr int kOpenTries = 20;
constexpr int kProbeFoundNothing = 1;
constexpr int kCardMissingCode = 1000;
// The link's code for a second unit that does not match the first.
constexpr int kUnitMismatchCode = -5;

class UsbRecognition {
public:
    UsbRecognition(AppServices& app, RecognitionRun& run, const RecognitionRequest& request)
        : app_(app), run_(run), request_(request), record_(app.dataCopy()), usbStatus_(app.state().usbStatus.load()) {
        // Only a recognised unit brings a tab model; otherwise the one in place stays.
        run_.tabModel = app.state().tabModel.get();
        run_.isFirst = request.isFirst;
    }

    int run();

private:
    enum class Unit { Next, End };

    bool open();
    Unit recognizeUnit(int index, int count);
    void managementMode(int code);
    void storeFirst(int code, int count);
    bool matchesFirst(int code);
    int target() const { return app_.state().deviceTarget.load(); }
    void successLines();
    template <typename Line>
    void lines(Line line) {
        for (int n = 0; n < kLanguageCount; ++n) run_.strStatusThreadRecognize[static_cast<size_t>(n)] = line(n);
    }
    void codeLines(std::string_view (*text)(int), int code) {
        lines([&](int n) { return formatText("%@ [%d]", {text(n), decimalText(code)}); });
    }
    int failOpen(int code);
    Unit fail();
    Unit failWithoutUnit(int code);
    Unit failLost();
    Unit failRestore(uint16_t key);

    AppServices& app_;
    RecognitionRun& run_;
    const RecognitionRequest& request_;
    KUVOBluetoothDeviceData record_;
    int usbStatus_;
    int codes_[2] = {0, 0};
    char linkText_[kBtUsbTextSize] = {};
    int openCode_ = 0;

    // The unit being read.
    csr::UnitLink link_;
    int unitCode_ = 0;
    int product_ = 0;
    std::array<uint8_t, 256> address_{};
    std::string name_;
    int major_ = 0, minor_ = 0, secondaryType_ = 0, secondary_ = 0;
    csr::UnitSettings settings_;

    bool otherProduct_ = false;
};

int UsbRecognition::run() {
    bt_hid_close();
    if (!open()) return failOpen(openCode_);

    const int count = std::clamp(bt_usb_handle_count(), 0, 2);
    for (int i = 0; i < count; ++i)
        if (recognizeUnit(i, count) == Unit::End) break;
    // A unit read before the other one was that has left the bus since (the
    // first device of a two-unit headset) takes the run with it.
    for (int i = 0; i < count && run_.goFirmwareUpgradeThreadRecognize; ++i) {
        if (!usbHandleGone(i)) continue;
        unitCode_ = codes_[i];
        failLost();
    }
    bt_usb_close();

    if (run_.goFirmwareUpgradeThreadRecognize) return kRecognitionRecognized;
    if (run_.doWarnThreadRecognize) return kRecognitionFailed;
    if (otherProduct_) return kRecognitionOtherProduct;
    // An open that reported no unit at all: never leave the page waiting.
    codeLines(RecognitionTexts::deviceNotAvailable, 0);
    run_.doWarnThreadRecognize = true;
    return kRecognitionFailed;
}

// The first-run probe through libusb-0.1, then the open over the product table.
bool UsbRecognition::open() {
    bool probeFoundNothing = false;
    if (request_.isFirst) {
        codes_[0] = codes_[1] = 0;
        const int r = bt_usb_open_retry(codes_, linkText_, sizeof linkText_, kOpenTries, BT_USB_OPEN_COMPAT_PROBE);
        if (r == 0) {
            bt_usb_compat_close();
            run_.isFirst = false;
        } else if (r == kProbeFoundNothing) {
            // The probe knows only part of the product table: a headset it
            // does not list is still looked for over the table.
            probeFoundNothing = true;
        } else {
            openCode_ = r;
            return false;
        }
    }
    codes_[0] = codes_[1] = 0;
    const int r = bt_usb_open_retry(codes_, linkText_, sizeof linkText_, kOpenTries, BT_USB_OPEN_LIBUSB1);
    if (r == 0) return true;
    openCode_ = probeFoundNothing ? kProbeFoundNothing : r;
    return false;
}

UsbRecognition::Unit UsbRecognition::recognizeUnit(int i, int count) {
    bt_usb_select_handle(i);
    const int u = codes_[i];
    unitCode_ = u;
    if (u == 0) return Unit::Next;
    if (u >= kFirmwareManagementBit) {
        managementMode(u);
        return Unit::Next;
    }
    if (target() == 0) app_.state().deviceTarget = u;

    link_ = csr::UnitLink();
    major_ = minor_ = secondaryType_ = secondary_ = 0;
    product_ = link_.productId();
    if (link_.lost()) return failLost();
    linkLog("CSR unit %d: USB %04X product %04X\n", i, static_cast<unsigned>(u), static_cast<unsigned>(product_));
    // Nothing is written into a unit of another product than the selected
    // one: neither its power table nor another product's saved settings.
    if (i == 0 && !isDeviceTargetSameAs(target(), product_)) {
        linkLog("product %04X is not the selected %04X\n", static_cast<unsigned>(product_),
                static_cast<unsigned>(target()));
        otherProduct_ = true;
        return Unit::End;
    }
    // The camera product is read only with its card mounted, found by the
    // same lookup as the update's camera steps.
    if (target() == kTarnelProductCode && !getCameraDiskPath(target())) {
        codeLines(RecognitionTexts::checkSdCard, kCardMissingCode);
        return failWithoutUnit(0);
    }

    link_.bdAddress(address_);
    record_.setLastSixBDAddress(csr::lastSixBDAddress(address_.data()));
    csr::fixPowerTable(link_, target(), record_.lastSixBDAddress().value_or(std::string()));
    name_ = link_.deviceName();
    link_.firmwareVersion(product_, major_, minor_, secondaryType_, secondary_);
    if (link_.lost()) return failLost();

    if (request_.backup) {
        const RestoreDecoding decoding(target(), *request_.backup, app_.state().fmRadioShowAndHide.load());
        if (const std::optional<uint16_t> failed = csr::writeBack(link_, decoding)) return failRestore(*failed);
    }
    const std::string lastSix = record_.lastSixBDAddress().value_or(std::string());
    settings_ = csr::readSettings(link_, product_, major_, minor_, target(), {address_, lastSix});
    if (link_.lost()) return failLost();

    if (count == 2 && i == 1) {
        if (!matchesFirst(u)) {
            linkLog("second unit does not match the first\n");
            codeLines(RecognitionTexts::cannotOpenUsb, kUnitMismatchCode);
            return fail();
        }
        record_.setBdAddress(record_.bdAddress().value_or(std::string()) + " _ " +
                             csr::bracketedBDAddress(address_.data()));
        run_.record = record_;
        return Unit::Next;
    }
    storeFirst(u, count);
    successLines();
    run_.goFirmwareUpgradeThreadRecognize = true;
    return Unit::Next;
}

void UsbRecognition::storeFirst(int u, int count) {
    KUVOBluetoothDeviceData& r = record_;
    if (count == 1) {
        r.setManagerVersionMajor(1);
        r.setManagerVersionMinor(6);
    }
    r.setDeviceRecognized(product_);
    r.setBdAddress(csr::bracketedBDAddress(address_.data()));
    r.setDeviceName(name_);
    r.setDeviceVersionMajor_Minor(major_, minor_);
    r.setDeviceSecondaryVersionType(secondaryType_);
    r.setDeviceSecondaryVersion(secondary_);
    // A two-unit headset keeps the speed dials the record holds.
    csr::UnitSettings s = settings_;
    if (count != 1)
        for (int k = 0; k < 3; ++k) s.speedDials[static_cast<size_t>(k)] = r.speedDialAt(k).value_or(std::string());
    s.store(r);

    run_.recognized = true;
    usbStatus_ = u;
    run_.usbStatus = u;
    if (count == 1) {
        resetTabModel(run_.tabModel);
        fillTabModel(run_.tabModel, r.deviceRecognized(), r.deviceVersionMajor(), r.deviceVersionMinor(),
                     app_.state().fmRadioShowAndHide.load());
    }
    run_.record = r;
    run_.recordComplete = true;
}

// The second unit of a two-unit headset must be the first one's twin.
bool UsbRecognition::matchesFirst(int u) {
    const KUVOBluetoothDeviceData& r = record_;
    return u == codes_[0] && r.deviceRecognized() == product_ && r.deviceName() == name_ &&
           r.compareVersionUpToMinorWithMajor_Minor(major_, minor_) == 0 &&
           r.deviceSecondaryVersionType() == secondaryType_ && r.deviceSecondaryVersion() == secondary_;
}

// A unit in firmware management mode answers no keys: it is taken as its
// normal product at version 0.0 for the update page.
void UsbRecognition::managementMode(int u) {
    const int normal = u - kFirmwareManagementBit;
    app_.state().deviceTarget = normal;
    run_.recognized = true;
    successLines();
    usbStatus_ = u;
    run_.usbStatus = u;
    record_.setDeviceRecognized(normal);
    record_.setDeviceVersionMajor_Minor(0, 0);
    record_.setDeviceSecondaryVersionType(0);
    record_.setDeviceSecondaryVersion(0);
    run_.record = record_;
    run_.recordComplete = true;
    run_.doWarnThreadRecognize = true;
    run_.goFirmwareUpgradeThreadRecognize = true;
}

void UsbRecognition::successLines() {
    const int mode = app_.state().mode.load();
    lines([&](int n) { return RecognitionTexts::recognizedStatusLine(mode, usbStatus_, linkText_, n); });
}

int UsbRecognition::failOpen(int code) {
    bt_usb_close();
    // A headset the system refused to open (on either road): say what to install.
    if (bt_link_open_refusal() == bt_open_refusal::permission)
        lines([](int n) { return RecognitionTexts::noPermissionToOpen(n); });
    else
        codeLines(RecognitionTexts::cannotOpenUsb, code);
    run_.doWarnThreadRecognize = true;
    return kRecognitionFailed;
}

// The run ends with the lines already written; nothing of it is applied.
UsbRecognition::Unit UsbRecognition::fail() {
    run_.doWarnThreadRecognize = true;
    run_.goFirmwareUpgradeThreadRecognize = false;
    run_.recordComplete = false;
    return Unit::End;
}

UsbRecognition::Unit UsbRecognition::failWithoutUnit(int usbStatus) {
    app_.state().usbStatus = usbStatus;
    return fail();
}

UsbRecognition::Unit UsbRecognition::failLost() {
    codeLines(RecognitionTexts::deviceStoppedResponding, unitCode_);
    return fail();
}

UsbRecognition::Unit UsbRecognition::failRestore(uint16_t key) {
    linkLog("cannot restore key %04X\n", key);
    lines([&](int n) { return RecognitionTexts::tavk_string_cannot_restore_in(key, n); });
    return failWithoutUnit(0);
}

}  // namespace

int recognizeOverUsb(AppServices& app, RecognitionRun& run, const RecognitionRequest& request, int hidOpenCode) {
    linkLog("no HID headset (%d): searching plain USB\n", hidOpenCode);
    UsbRecognition recognition(app, run, request);
    return recognition.run();
}

}  // namespace vl
