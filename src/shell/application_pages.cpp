// The application's own eight pages, created once per run.
#include "recognition/ui/device_recognition_page.h"
#include "settings/ui/device_settings_page.h"
#include "settings/ui/fm_radio_settings_page.h"
#include "settings/ui/speed_dial_settings_page.h"
#include "shell/app_controller.h"
#include "shell/device_selection_page.h"
#include "shell/manager_update_page.h"
#include "update/pages/ui/update_page.h"

namespace vl {

// Creates a new object for each of the eight page slots and returns the pointers in a PageSet.
// Both firmware slots use the same class, told apart by the mode given to its constructor. No
// parent is passed here; the controller later adds the pages to its window.
PageSet makeApplicationPages() {
    PageSet p;
    p.managerUpdate = new ManagerUpdateViewController;
    p.deviceSelection = new DeviceSelectionViewController;
    p.deviceRecognition = new DeviceRecognitionViewController;
    p.firmwareUpdate = new UpdateViewController(kModeFirmwareUpdate);
    p.firmwareRestore = new UpdateViewController(kModeFirmwareRestore);
    p.deviceSettings = new DeviceSettingsViewController;
    p.deviceSettingsSecond = new DeviceSettingsSecondViewController;
    p.deviceSettingsSpeedDial = new DeviceSettingsSpeedDialViewController;
    return p;
}

}  // namespace vl
