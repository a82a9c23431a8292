#include "settings/ui/fm_radio_settings_page.h"

DeviceSettingsSecondViewController::DeviceSettingsSecondViewController(QWidget* parent) : vl::SettingsPage(vl::kModeDeviceSettingsSecond, parent) { showPlaceholder(); }

void DeviceSettingsSecondViewController::initializeObject() {
    if (auto* app = appController()) {
        app->setShowShortcuts(false);
        app->reflectShortcuts();
    }
    showPlaceholder();
}

void DeviceSettingsSecondViewController::setControls() { showPlaceholder(); }
