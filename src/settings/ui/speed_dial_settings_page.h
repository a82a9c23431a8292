#pragma once
#include "app/ui/page_base/page_roles.h"

// The speed-dial settings page (mode 9). Its controls, change
// detection and save worker land with the settings pages' work; until then
// it shows its title and has nothing unsaved.
class DeviceSettingsSpeedDialViewController : public vl::SettingsPage {
    Q_OBJECT
public:
    explicit DeviceSettingsSpeedDialViewController(QWidget* parent = nullptr);

    void initializeObject() override;
    void setControls() override;
};
