#pragma once
#include "app/ui/page_base/page_roles.h"

// The FM radio settings page (mode 8). Its controls, change
// detection and save worker land with the settings pages' work; until then
// it shows its title and has nothing unsaved.
class DeviceSettingsSecondViewController : public vl::SettingsPage {
    Q_OBJECT
public:
    explicit DeviceSettingsSecondViewController(QWidget* parent = nullptr);

    void initializeObject() override;
    void setControls() override;
};
