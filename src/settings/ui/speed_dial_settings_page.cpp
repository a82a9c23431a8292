#include "settings/ui/speed_dial_settings_page.h"

DeviceSettingsSpeedDialViewController::DeviceSettingsSpeedDialViewController(QWidget* parent) : vl::SettingsPage(vl::kModeDeviceSettingsSpeedDial, parent) { showPlaceholder(); }

void DeviceSettingsSpeedDialViewController::initializeObject() {
    if (auto* app = appController()) {
        app->setShowShortcuts(false);
        app->reflectShortcuts();
    }
    showPlaceholder();
}

void DeviceSettingsSpeedDialViewController::setControls() { showPlaceholder(); }
