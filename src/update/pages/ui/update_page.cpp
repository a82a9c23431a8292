#include "update/pages/ui/update_page.h"

UpdateViewController::UpdateViewController(int mode, QWidget* parent)
    : vl::FirmwarePage(mode == vl::kModeFirmwareUpdate ? vl::kModeFirmwareUpdate : vl::kModeFirmwareRestore,
                       parent) {
    showPlaceholder();
}

void UpdateViewController::initializeObjectWithDefaultStatus(bool) {
    if (auto* app = appController()) {
        app->setShowShortcuts(false);
        app->reflectShortcuts();
    }
    showPlaceholder();
}

void UpdateViewController::setControls() { showPlaceholder(); }
