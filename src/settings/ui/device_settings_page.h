#pragma once
#include "app/ui/page_base/page_roles.h"

// The main settings page (mode 7). Its controls, change
// detection and save worker land with the settings pages' work; until then
// it shows its title and has nothing unsaved.
class DeviceSettingsViewController : public vl::SettingsPage {
    Q_OBJECT
public:
    explicit DeviceSettingsViewController(QWidget* parent = nullptr);

    void initializeObject() override;
    void setControls() override;
};
