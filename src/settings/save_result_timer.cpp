/*
 * Turns the number a save worker leaves behind into what the page and application must do next.
 * saveTimerStep is a pure decision: it waits while the number is negative, then fills a step with
 * status lines, message box and flags. applySaveTimerStep carries out the application's share of
 * that step, and does nothing for an unfinished one. The same number can mean different things on
 * different pages, so the page is passed along with it throughout.
 */
#include "settings/save_result_timer.h"

#include "core/texts/controller_texts.h"
#include "core/texts/format_text.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "settings/settings_save_texts.h"

namespace vl {
namespace {

constexpr int kKeyFmBlock = 0x029F;
constexpr int kKeySpeedDial1 = 0x2280;

// The reason joined to the failure text; nothing for a result without one.
std::optional<std::string> reason(SavePage page, int result, int language) {
    using T = TavkTexts;
    if (result == 1) return std::string(T::tavk_string_cannot_open_usb_in(language));
    if (result == 2) return std::string(T::tavk_string_firmware_management_mode_in(language));
    if (page == SavePage::DeviceSettings) {
        // The decimal numbers are the keys named beside the result codes: 664 is 0x0298, 665 is
        // 0x0299, 239 is 0x00EF, 684 is 0x02AC, 682 is 0x02AA and 654 is 0x028E.
        switch (result) {
        case 3: return SettingsSaveTexts::tavk_string_cannot_save_in(664, language);
        case 4: return SettingsSaveTexts::tavk_string_cannot_save_in(665, language);
        case 5: return SettingsSaveTexts::tavk_string_cannot_save_in(239, language);
        case 6: return SettingsSaveTexts::tavk_string_cannot_save_in(684, language);
        case 7: return SettingsSaveTexts::tavk_string_cannot_save_in(682, language);
        case 8: return SettingsSaveTexts::tavk_string_cannot_save_in(654, language);
        case 9: return std::string(T::tavk_string_not_recognized_device_in(language));
        default: return std::nullopt;
        }
    }
    // On the two block pages 3 is the failed write and 4 the unrecognised unit, so the main page's
    // meanings must be dealt with before this point.
    if (result == 3)
        return SettingsSaveTexts::tavk_string_cannot_save_in(page == SavePage::FmRadio ? kKeyFmBlock : kKeySpeedDial1,
                                                             language);
    if (result == 4) return std::string(T::tavk_string_not_recognized_device_in(language));
    return std::nullopt;
}

// Result 4 shows the page dependence: on the FM page it is another unit, on the main page a failed
// phone VOX write that must not discard the edits.
bool isOtherUnit(SavePage page, int result) {
    return result == 1 || result == 2 || result == (page == SavePage::DeviceSettings ? 9 : 4);
}

}  // namespace

// Builds a line for each interface language, so the stored status can follow a later change of
// language. A text that does not exist for this mode and unit becomes an empty string.
StatusLines saveStatusLines(SavePage page, int result, int mode, int usbStatus) {
    StatusLines lines{};
    for (int i = 0; i < kLanguageCount; ++i) {
        if (result == 0) {
            lines[static_cast<size_t>(i)] =
                std::string(TavkTexts::tavk_status_success_usb_in(mode, usbStatus, i).value_or(""));
            continue;
        }
        const std::string failure(TavkTexts::tavk_status_failure_usb_in(mode, usbStatus, i).value_or(""));
        const auto why = reason(page, result, i);
        // A result outside the table (never written by the workers) shows the failure text alone.
        lines[static_cast<size_t>(i)] = why ? formatText("%@. %@", {failure, *why}) : failure;
    }
    return lines;
}

SaveTimerStep saveTimerStep(SavePage page, int rc, int mode, int usbStatus, int language, int modeToGo) {
    SaveTimerStep step;
    if (rc < 0) return step;
    step.finished = true;
    step.result = rc;
    step.status = saveStatusLines(page, rc, mode, usbStatus);
    step.warning = rc != 0;
    // A failed write takes neither branch: the edits are neither reverted nor committed and no box
    // opens, leaving just the warning line.
    if (isOtherUnit(page, rc)) {
        step.revertWorkingCopy = true;
        step.openBox = true;
        step.boxMessage = std::string(TavkTexts::tavk_string_recognized_device_not_selected_in(language));
        step.boxOkCaption = std::string(TavkTexts::tavk_string_ok_in(language));
    } else if (rc == 0) {
        step.commitWorkingCopy = true;
        // A page to go to is passed on with 100 added, so 5 becomes 105, while 0 returns to the
        // present mode.
        step.recognitionFrom = modeToGo != 0 ? modeToGo + 100 : mode;
    }
    return step;
}

void applySaveTimerStep(AppServices& app, const SaveTimerStep& step, const KUVOBluetoothDeviceData& dataCurrent) {
    if (!step.finished) return;
    if (step.commitWorkingCopy)
        app.updateData([&](KUVOBluetoothDeviceData& record) { record.copyWithSource_version(dataCurrent, false); });
    if (step.openBox)
        app.openMessageBoxWithMessage_warning_buttonCancel_buttonOK_withSize_forWhat(
            step.boxMessage, true, "", step.boxOkCaption, step.boxSize, step.boxPurpose);
    app.setStatusLines_withWarning(step.status, step.warning);
    // Cleared for failures as well as success, and last, after the record and the status are up to
    // date.
    app.state().onProcessing = false;
}

}  // namespace vl
