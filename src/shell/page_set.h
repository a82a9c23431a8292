#pragma once
#include <array>
#include <functional>

#include "page_base/page_roles.h"

namespace vl {
// The eight pages by mode; the controller takes them over for the whole run.
struct PageSet {
    DetailViewController* managerUpdate = nullptr;
    DeviceSelectionPage* deviceSelection = nullptr;
    DeviceRecognitionPage* deviceRecognition = nullptr;
    FirmwarePage* firmwareUpdate = nullptr;
    FirmwarePage* firmwareRestore = nullptr;
    SettingsPage* deviceSettings = nullptr;
    SettingsPage* deviceSettingsSecond = nullptr;
    SettingsPage* deviceSettingsSpeedDial = nullptr;

    // The pages in mode order, from the manager update page (mode 2) on.
    std::array<DetailViewController*, 8> byMode() const {
        return {managerUpdate,   deviceSelection, deviceRecognition,    firmwareUpdate,
                firmwareRestore, deviceSettings,  deviceSettingsSecond, deviceSettingsSpeedDial};
    }
};
using PageFactory = std::function<PageSet()>;
// The application's own pages.
PageSet makeApplicationPages();
}  // namespace vl
