// Fuzz target: a settings backup file on the whole road the restore page takes
// with it on every refresh: the archive read, the checks against the product
// worked on and the attached headset, the version and date rows, the page's
// tab model from the record, the setting rows and the preview table of every
// tab and the page's layout. The product worked on, the attached one and the
// language follow from the bytes, so that most inputs pass the checks: the
// record's own product, its catalogue entry's first code or a fixed other one.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "core/settings_tab_model.h"
#include "core/texts/product_catalogue.h"
#include "record/record_archive.h"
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
        const std::size_t n = lead < 0x80 ? 1 : lead < 0xC0 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF8 ? 4 : 0;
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
    return 0;
}
