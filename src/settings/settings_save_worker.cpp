/*
 * Carries one save from the open link to a single result code. A product with a row in the family
 * table goes over HID: open, check the unit, send the planned writes, then the background volume
 * where the product has one. A product without a row goes through the persistent store. Both paths
 * stop at the first failing write, and the HID path does not roll back what it has already sent.
 */
#include "settings/settings_save_worker.h"

#include "link/bccmd.h"
#include "link/hid_link.h"
#include "link/usb_link.h"
#include "settings/save_link_steps.h"
#include "settings/settings_write_table.h"

namespace vl {
namespace {

using save::FirmwareQuad;

constexpr uint8_t kKeyBackgroundVolume = 0x3F;
constexpr int kBackgroundVolumeWords = 8;
// Milliseconds, passed only on the exchange channel; the plain 62-byte request passes no timeout.
constexpr int kTimeout62Ms = 500;

// `failure` has a meaning only when the result is false: the version cases set it before they
// compare, so it is also filled when the check passes. A failed ready query counts as a write
// failure, a version mismatch as an unrecognised unit.
bool checksPass(const SaveFamily& family, const KUVOBluetoothDeviceData& data, int& failure) {
    switch (family.check) {
    case SaveCheck::None: return true;
    case SaveCheck::ReadyQuery:
        if (save::hidReadyQuery()) return true;
        failure = kSettingsSaveWriteFailed;
        return false;
    case SaveCheck::VersionMain:
        failure = kSettingsSaveNotRecognized;
        return save::hidVersionMatches(0, save::mainQuad(data));
    case SaveCheck::VersionChip01:
        failure = kSettingsSaveNotRecognized;
        return save::hidVersionMatches(0, save::chip01Quad(data));
    case SaveCheck::VersionTwoModule:
        // Slot 1 is the second module; nothing opens it here, so its query
        // fails and counts as 1.0.0.0 (and the write to it fails).
        failure = kSettingsSaveNotRecognized;
        return save::hidVersionMatches(0, save::chip01Quad(data)) && save::hidVersionMatches(1, save::chip02Quad(data));
    }
    return false;
}

// The key-0x36 write reached the headset but key 0x3F did not: the
// application's record takes what was written and keeps its own volume, and
// the save fails, so the volume change stays on the page to be saved again.
int backgroundVolumeFailed(AppServices& app, const KUVOBluetoothDeviceData& written) {
    // The volume must be read before the copy, which overwrites the whole record, and put back
    // after it.
    app.updateData([&written](KUVOBluetoothDeviceData& record) {
        const int32_t kept = record.backgroundVolume();
        record.copyWithSource_version(written, false);
        record.setBackgroundVolume(kept);
    });
    return kSettingsSaveWriteFailed;
}

// Key 0x3F, after the key-0x36 write: read first, then words 0..6 zero and
// word 7 the volume.
int backgroundVolumeStep(AppServices& app, const KUVOBluetoothDeviceData& current) {
    const int volume = current.backgroundVolume();
    const uint16_t zero[kBackgroundVolumeWords] = {};
    bt_hid_status_report status{};
    // Only the return code counts; the reply in `status` is not examined. Any result but 1 ends
    // the step before the volume is sent.
    if (bt_hid_exchange(0, save::keyReport(0x03, kKeyBackgroundVolume, zero), status) != 1)
        return backgroundVolumeFailed(app, current);
    uint16_t words[kBackgroundVolumeWords] = {};
    words[7] = static_cast<uint16_t>(volume);
    if (!save::hidWriteKey(0, kKeyBackgroundVolume, words)) return backgroundVolumeFailed(app, current);
    // Only a volume the headset took goes into the application's record.
    app.updateData([volume](KUVOBluetoothDeviceData& record) { record.setBackgroundVolume(volume); });
    return kSettingsSaveOK;
}

// The words come from the working copy, while the application's record supplies the firmware
// version that decides which blocks are sent.
int writeFamily(AppServices& app, const SaveFamily& family, const SettingsSaveRequest& r) {
    const auto writes = settingsWritesFor(family, r.deviceTarget, r.dataCurrent, r.data);
    for (const SettingsWrite& w : writes) {
        bool ok = false;
        if (family.channel == SaveChannel::Hid1023) {
            ok = save::hidWriteKey(family.slot, w.key, w.words, w.commit);
        } else {
            auto report = save::report62Words(w.key, w.words);
            const bool exchange = family.channel == SaveChannel::Hid62Exchange;
            ok = save::hidWrite62(family.slot, report, exchange ? std::optional<int>(kTimeout62Ms) : std::nullopt);
        }
        if (!ok) return kSettingsSaveWriteFailed;
    }
    // Must stay after the loop: when the volume step fails, it copies the working copy into the
    // application's record, which is right only if all the writes above succeeded.
    if (inCodes(r.deviceTarget, family.backgroundVolume)) return backgroundVolumeStep(app, r.dataCurrent);
    return kSettingsSaveOK;
}

int saveOverHid(AppServices& app, const SaveFamily& family, const SettingsSaveRequest& r) {
    if (!save::hidOpenExpected(r.usbStatus, true)) return kSettingsSaveNotRecognized;
    int failure = kSettingsSaveOK;
    if (!checksPass(family, r.data, failure)) return failure;
    return writeFamily(app, family, r);
}

int saveOverPersistentStore(const SettingsSaveRequest& r) {
    const save::PersistentStoreCodes codes{kSettingsSaveCannotOpenUsb, kSettingsSaveManagementMode,
                                           kSettingsSaveNotRecognized};
    // Holds just the changed keys, so it may be empty; the callback then returns OK without
    // writing a key.
    const auto writes = persistentStoreWritesFor(r.deviceTarget, r.dataCurrent, r.data);
    // `refused` is tested first, so a value that could not be converted is not sent and its own
    // failure code is returned. Keys earlier in the list have been written by then.
    return save::persistentStoreSave(r.usbStatus, r.data, codes, [&](int) {
        for (const PsKeyWrite& w : writes)
            if (w.refused || bt_csr_ps_key_write(w.key, w.words.data(), static_cast<int>(w.words.size())) != 0)
                return w.failure;
        return static_cast<int>(kSettingsSaveOK);
    });
}

}  // namespace

// The HID link is closed on entry and again on the way out, whatever the result, so neither path
// starts or ends with it open.
int saveSettings(AppServices& app, const SettingsSaveRequest& request) {
    bt_hid_close();
    const SaveFamily* family = saveFamilyOf(request.deviceTarget);
    const int rc = family != nullptr ? saveOverHid(app, *family, request) : saveOverPersistentStore(request);
    bt_hid_close();
    return rc;
}

void threadMethodSave(AppServices& app, SaveRun& run, const SettingsSaveRequest& request) {
    // This start value is what a HID product reports when the link cannot be taken; a
    // persistent-store product gets the USB code instead.
    int rc = kSettingsSaveNotRecognized;
    {
        // The inner scope ends the session before the result is published, so a page that sees the
        // result finds the link already given back.
        auto session = save::takeLink();
        if (session)
            rc = saveSettings(app, request);
        else if (saveFamilyOf(request.deviceTarget) == nullptr)
            rc = kSettingsSaveCannotOpenUsb;
    }
    run.publish(rc);
}

}  // namespace vl
