#pragma once
#include "app/ui/page_base/detail_view_controller.h"

// The manager update page (mode 2). The self-update check and its offer land
// with the manager update work; until then the page shows its title.
class ManagerUpdateViewController : public DetailViewController {
    Q_OBJECT
public:
    explicit ManagerUpdateViewController(QWidget* parent = nullptr);
    void initializeObject() override;
    void setControls() override;
};
