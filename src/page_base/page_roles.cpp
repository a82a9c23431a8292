/*
 * Turns the pages' Next, Back and leave actions into controller calls; without a controller they
 * do nothing.
 */
#include "page_base/page_roles.h"

namespace vl {

void DeviceRecognitionPage::targetDevice() {
    if (auto* app = appController()) app->setDeviceSelection();
}

void FirmwarePage::moveToNext() {
    auto* app = appController();
    if (!app) return;
    // The order matters: showFirstSettingsPage switches pages itself, so it must not run at or
    // above the management bit. Its false result leads to device selection.
    if (app->state().usbStatus.load() >= kFirmwareManagementBit || !app->showFirstSettingsPage())
        app->setDeviceSelection();
}

void FirmwarePage::moveToBack() {
    if (auto* app = appController()) app->setDeviceRecognitionWithStatus_info_from(true, nullptr, 0);
}

void SettingsPage::moveToModeToGo() {
    auto* app = appController();
    if (!app) return;
    // Values above 100 lose that offset: 107 leads to mode 7, and 7 stays 7.
    int target = modeToGo_ > 100 ? modeToGo_ - 100 : modeToGo_;
    app->setMode(target);
    app->setDetailViewController(target);
}

bool SettingsPage::actionRefused() {
    auto* app = appController();
    // A missing controller counts as a refusal, so callers may use it after false.
    if (!app || app->state().onProcessing.load()) return true;
    if (app->state().listTabsOpened.load()) app->closeListTabs();
    return false;
}

void SettingsPage::moveToDeviceSelection() {
    auto* app = appController();
    if (!app || app->state().onProcessing.load()) return;
    app->closeListTabs();
    app->setDeviceSelection();
}

void SettingsPage::moveToFirmwareUpdate() {
    auto* app = appController();
    if (!app || app->state().onProcessing.load()) return;
    app->closeListTabs();
    app->setFirmwareUpdateWithStatus(true);
}

}  // namespace vl
