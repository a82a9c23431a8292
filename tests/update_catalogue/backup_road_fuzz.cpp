// Fuzz target: a settings backup file on the whole road the restore page takes
// with it on every refresh: the archive read, the checks against the product
// worked on and the attached headset, the version and date rows, the page's
// tab model from the record, the setting rows and the preview table of every
// tab and the page's layout. The product worked on, the attached one and the
// language follow from the bytes, so that most inputs pass the checks: the
// record's own product, its catalogue entry's first code or a fixed other one.
// An accepted backup then goes on through a restore's write-back into a
// simulated headset of the product worked on and a recognition that reads it
// back: every row that showed a value reads back that text, every row that
// said the headset keeps its own reads back what the headset held before.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "app_fakes/recording_app_services.h"
#include "core/restore_write_back.h"
#include "core/settings_tab_model.h"
#include "core/texts/product_catalogue.h"
#include "link/hid_link.h"
#include "link/usb_link.h"
#include "products/link_products.h"
#include "products/recognition_products.h"
#include "recognition/recognition_worker.h"
#include "record/record_archive.h"
#include "restore_round_trip/page_rows.h"
#include "restore_round_trip/seeded_headset.h"
#include "sim/csr_families.h"
#include "sim/hid_families.h"
#include "sim/hid_families_other.h"
#include "sim/virtual_clock.h"
#include "update/pages/backup_reading.h"
#include "update/pages/backup_rows.h"
#include "update/pages/restore_page_layout.h"
#include "update/pages/restore_preview_table.h"

namespace {

void check(bool ok) {
    if (!ok) std::abort();
}

// The shown texts are UTF-8 and one line each.
void checkText(const std::string& text) {
    check(text.find('\n') == std::string::npos && text.find('\r') == std::string::npos);
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t n = lead < 0x80   ? 1
                              : lead < 0xC0 ? 0
                              : lead < 0xE0 ? 2
                              : lead < 0xF0 ? 3
                              : lead < 0xF8 ? 4
                                            : 0;
        check(n != 0 && i + n <= text.size());
        for (std::size_t k = 1; k < n; ++k) check((static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80);
        i += n;
    }
}

void checkRows(const vl::BackupRowsDisplay& rows) {
    for (const auto& t : rows.captions)
        if (t) checkText(*t);
    for (const auto& t : rows.values)
        if (t) checkText(*t);
    if (rows.dateValue) checkText(*rows.dateValue);
}

// A headset of `target` at the backup's firmware on a simulated bus, as it
// left the factory; recognised once as it is and once after a restore of
// `backup`. Products the simulation does not recognise are left out.
class RestoredHeadset {
public:
    RestoredHeadset(int32_t target, const KUVOBluetoothDeviceData& backup)
        : target_(target), plan_(vl::restoreWriteBackPlan(target, backup, backup)) {
        major_ = backup.deviceVersionMajor();
        minor_ = backup.deviceVersionMinor();
        usb_.install();
        app_.state().mode = vl::kModeDeviceRecognition;
    }
    ~RestoredHeadset() {
        vl::LinkSession session;
        bt_hid_close();
        bt_usb_close();
        bt_usb_compat_close();
        vl::resetHidOpenCodes();
    }
    // The firmware fits the simulated headset's version bytes and keys.
    bool simulated() const { return !plan_.empty() && major_ >= 0 && major_ <= 9 && minor_ >= 0 && minor_ <= 9; }
    int fm() const { return app_.state().fmRadioShowAndHide.load(); }

    std::optional<KUVOBluetoothDeviceData> recognize(std::shared_ptr<const KUVOBluetoothDeviceData> backup) {
        plugFresh();
        app_.state().deviceTarget = target_;
        vl::RecognitionRequest request;
        request.callerMode = backup ? vl::kModeFirmwareRestore : 0;
        request.backup = std::move(backup);
        vl::RecognitionRun run;
        vl::threadMethodRecognize(app_, run, request);
        writeBackIncomplete_ = run.writeBackIncomplete;
        if (run.result() != vl::kRecognitionRecognized) return std::nullopt;
        return run.record;
    }
    // Every write of the last run was taken, or the ones that were not went
    // to a second unit no open reaches (and the page said they are kept).
    bool writeBackTaken() const {
        const bool secondUnit = std::any_of(plan_.begin(), plan_.end(), vl::restoreRequestReachesSecondUnit);
        return !writeBackIncomplete_ || secondUnit;
    }

private:
    void plugFresh() {
        if (hid_) hub_.remove(*hid_);
        hid_.reset();
        if (csrId_) usb_.unplug(*csrId_);
        csrId_.reset();
        using Form = vl::RestoreRequest::Form;
        const vl::sim::HidFirmware firmware{static_cast<uint8_t>(major_), static_cast<uint8_t>(minor_)};
        if (plan_.front().form == Form::PsKey) {
            vl::sim::CsrHeadsetSpec spec;
            spec.usbCode = static_cast<uint16_t>(target_);
            spec.major = major_;
            spec.minor = minor_;
            auto csr = vl::sim::makeCsrHeadset(spec);
            csrId_ = vl::sim::CsrHeadset::plug(usb_, csr);
        } else if (vl::isGeneralHidOpenProduct(target_)) {
            hid_ = vl::sim::addHidHeadset(hub_, static_cast<uint16_t>(target_), firmware);
        } else {
            vl::sim::OtherHidTraits traits;
            traits.nameKey = vl::isHidKey3CNameCode(target_) ? 0x3C : 0x1D;
            for (const vl::RestoreRequest& r : plan_) {
                if (r.form == Form::Key62 || r.form == Form::Key62Table)
                    traits = {vl::sim::HidShape::Report62, 0x02, 0x05, 0, false, 0x08};
                if (r.form == Form::SpeedDial && r.speedDial == 0) traits.speedDialKey = static_cast<uint8_t>(r.key);
                if (r.form == Form::Key && r.words.size() >= 13) traits.fmKey = static_cast<uint8_t>(r.key);
            }
            traits.qccMesh = vl::isHidQccMeshCode(target_);
            const uint16_t codes[] = {static_cast<uint16_t>(target_)};
            vl::setHidOpenCodes(codes, 1);
            auto h = vl::sim::addOtherHidHeadset(hub_, static_cast<uint16_t>(target_), traits, firmware);
            vl::test::holdEveryWrittenKey(*h, plan_);
            hid_ = h;
        }
    }

    int32_t target_;
    std::vector<vl::RestoreRequest> plan_;
    int major_ = 0, minor_ = 0;
    vl::sim::ScopedVirtualClock clock_;
    vl::sim::HidSimHub hub_;
    vl::sim::UsbSimBus usb_{&*clock_};
    vl::test::RecordingAppServices app_;
    std::shared_ptr<vl::sim::HidSimDevice> hid_;
    std::optional<int> csrId_;
    bool writeBackIncomplete_ = false;
};

// What the page showed for `backup` is what the headset holds after its restore.
void checkWriteBack(int32_t target, const KUVOBluetoothDeviceData& backup) {
    RestoredHeadset headset(target, backup);
    if (!headset.simulated()) return;
    const std::optional<KUVOBluetoothDeviceData> before = headset.recognize(nullptr);
    if (!before) return;
    const int fm = headset.fm();
    const std::vector<vl::test::PageRow> rows = vl::test::pageRows(target, backup, fm);
    const std::optional<KUVOBluetoothDeviceData> after =
        headset.recognize(std::make_shared<const KUVOBluetoothDeviceData>(backup));
    if (!after || !headset.writeBackTaken()) return;
    for (const vl::test::PageRow& row : rows) check(vl::test::rowHolds(row, *before, *after));
}

int32_t targetFor(int32_t recorded, unsigned choice) {
    const vl::ProductEntry* entry = vl::findProduct(recorded);
    switch (choice % 3) {
    case 0: return recorded;
    case 1: return entry ? entry->codes[0] : recorded;
    default: return 0x4D10;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    unsigned mix = static_cast<unsigned>(size);
    for (uint8_t b : bytes) mix = mix * 31u + b;
    const int language = static_cast<int>(mix % 13u);
    vl::BackupRead read = vl::unarchiveRecordFromData(bytes);
    const int32_t target = targetFor(read.ok() ? read.record.deviceRecognized() : 0, mix / 13u);
    const int32_t attached = (mix / 39u) % 2 ? target : 0x4D55;
    const vl::SettingsBackupInfo info = vl::checkSettingsBackup(std::move(read), target, attached, language);
    if (info.ok()) {
        check(info.record.has_value() && vl::isBackupOfProduct(target, info.record->deviceRecognized()));
        checkText(info.versionText);
        checkText(info.dateText);
    }

    // The page's tabs come from whatever record the reading kept.
    const KUVOBluetoothDeviceData backup = info.record ? *info.record : KUVOBluetoothDeviceData{};
    const int fm = (mix / 78u) % 2 ? 3 : 4;
    vl::SettingsTabModel tabs;
    vl::resetTabModel(tabs);
    vl::fillTabModel(tabs, backup.deviceRecognized(), backup.deviceVersionMajor(), backup.deviceVersionMinor(), fm);
    check(tabs.tabCount >= 0 && tabs.tabCount <= 3);

    const vl::RestorePreviewInputs table{target, language, fm, info.record ? &*info.record : nullptr};
    const int rowCount = vl::restorePreviewRowCount(table);
    const auto cells = vl::restorePreviewRows(table);
    check(static_cast<int>(cells.size()) == rowCount);
    for (const auto& cell : cells) {
        if (!cell) continue;
        checkText(cell->settingNameText);
        checkText(cell->settingValueText);
    }
    for (int tab = vl::kTabNone; tab <= vl::kTabFmRadio; ++tab) {
        if (info.ok()) checkRows(vl::backupRowsDisplay(target, tab, *info.record, language));
        vl::RestoreLayoutInputs in;
        in.restorePossible = info.ok();
        in.deviceTarget = target;
        in.selectedTab = tab;
        in.backup = info.record ? &*info.record : nullptr;
        in.language = language;
        in.versionText = info.versionText;
        in.dateText = info.dateText;
        const vl::RestoreLayout layout = vl::restorePageLayout(in);
        check(layout.layoutIndex == 0 || layout.layoutIndex == 1);
        if (!info.ok()) check(!layout.tableShown && !layout.dateRowShown);
    }
    if (info.ok()) checkWriteBack(target, *info.record);
    return 0;
}
