#pragma once
#include "app/ui/page_base/page_roles.h"

// The firmware update page (mode 5) and the restore page (mode 6): two
// instances of one class. Their catalogue, download and update timers land
// with the update pages' work; until then each shows its title.
class UpdateViewController : public vl::FirmwarePage {
    Q_OBJECT
public:
    explicit UpdateViewController(int mode, QWidget* parent = nullptr);

    void initializeObjectWithDefaultStatus(bool defaultStatus) override;
    void setControls() override;
};
