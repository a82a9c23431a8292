#pragma once
#include <string>

#include "core/app_services.h"

class KUVOBluetoothDeviceData;

// What the one-second timer of a settings save does once the worker has
// published its result: plain C++, so the Qt pages only carry it out.
namespace vl {

enum class SavePage { DeviceSettings, FmRadio, SpeedDial };

// SaveResult of the main settings page.
enum SettingsSaveResult : int {
    kSettingsSaveRunning = -1,
    kSettingsSaveOK = 0,
    kSettingsSaveCannotOpenUsb = 1,
    kSettingsSaveManagementMode = 2,
    kSettingsSaveIntercomVox = 3,     // key 0x0298
    kSettingsSavePhoneVox = 4,        // key 0x0299
    kSettingsSaveEdr = 5,             // key 0x00EF
    kSettingsSaveTransmitGain = 6,    // key 0x02AC
    kSettingsSaveChannelTimeout = 7,  // key 0x02AA
    kSettingsSaveWriteFailed = 8,     // a HID settings write or key 0x028E
    kSettingsSaveNotRecognized = 9,
};

// SaveResult of the FM radio and speed-dial pages.
enum BlockSaveResult : int {
    kBlockSaveRunning = -1,
    kBlockSaveOK = 0,
    kBlockSaveCannotOpenUsb = 1,
    kBlockSaveManagementMode = 2,
    kBlockSaveWriteFailed = 3,
    kBlockSaveNotRecognized = 4,
};

struct SaveTimerStep {
    bool finished = false;  // false: the worker still runs, keep the timer
    int result = -1;
    StatusLines status{};  // the thirteen lines of the result
    bool warning = false;
    // Results that mean another unit (or none): the page discards the edits
    // (copy of the application's record, refresh) and the box points to
    // device selection.
    bool revertWorkingCopy = false;
    bool openBox = false;
    std::string boxMessage, boxOkCaption;
    int boxSize = 1;
    int boxPurpose = kPurposeGoDeviceSelection;
    // Success: the working copy becomes the application's record and
    // recognition runs again, returning to `recognitionFrom`.
    bool commitWorkingCopy = false;
    int recognitionFrom = 0;
};

// timerMethodSave: one firing. `rcThreadSave` is the worker's result (read
// with acquire); `mode`, `usbStatus` and `language` are the controller's;
// `modeToGo` the page to show after the save (0: stay).
SaveTimerStep saveTimerStep(SavePage page, int rcThreadSave, int mode, int usbStatus, int language, int modeToGo);

// The thirteen status lines of `result` for the page.
StatusLines saveStatusLines(SavePage page, int result, int mode, int usbStatus);

// Main thread, for a finished step: the application's part, in order: the
// record takes `dataCurrent` on success, the box opens, the status lines are
// stored and shown, the processing flag is cleared. Reverting the page's
// working copy, asking for recognition and the refreshes stay with the page.
void applySaveTimerStep(AppServices& app, const SaveTimerStep& step, const KUVOBluetoothDeviceData& dataCurrent);

}  // namespace vl
