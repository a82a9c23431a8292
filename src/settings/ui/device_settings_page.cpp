#include "settings/ui/device_settings_page.h"

DeviceSettingsViewController::DeviceSettingsViewController(QWidget* parent) : vl::SettingsPage(vl::kModeDeviceSettings, parent) { showPlaceholder(); }

void DeviceSettingsViewController::initializeObject() {
    if (auto* app = appController()) {
        app->setShowShortcuts(false);
        app->reflectShortcuts();
    }
    showPlaceholder();
}

void DeviceSettingsViewController::setControls() { showPlaceholder(); }
