#pragma once
#include "page_base/page_roles.h"

class QPushButton;
class QProgressBar;
class QLabel;
namespace vl {
class ManagerUpdateCheckRunner;
}

// The device selection page (mode 3), the first page of a run: one home
// button with the partner's home image; pressing it, or Next, fixes the
// device target and moves on to recognition, which then waits for Next.
class DeviceSelectionViewController : public vl::DeviceSelectionPage {
    Q_OBJECT
public:
    // This edition's own unit, chosen when no target is stored.
    static constexpr int kDefaultTarget = 0x5623;

    explicit DeviceSelectionViewController(QWidget* parent = nullptr);

    void initializeObjectOnStartUp(bool startUp) override;
    void setControls() override;
    void setShortcuts() override;
    void targetDeviceSet() override;
    void btnHomeClick() { targetDeviceSet(); }
    // Product button codes, in the order of the (hidden) buttons.
    void targetDeviceSelected(int buttonIndex);

    int deviceTargetSelected() const { return deviceTargetSelected_; }
    QPushButton* btnNext() const { return btnNext_; }
    QPushButton* btnBack() const { return btnBack_; }
    QPushButton* btnHome() const { return btnHome_; }
    QProgressBar* piProcessing() const { return piProcessing_; }
    // Times the manager self-update check was started in this run.
    int managerUpdateChecksStarted() const { return managerUpdateChecks_; }

protected:
    // Starts the manager self-update check, at most once per run.
    virtual void checkManagerUpdate();

private:
    int deviceTargetSelected_ = 0;
    int managerUpdateChecks_ = 0;
    vl::ManagerUpdateCheckRunner* managerUpdateCheck_;
    QLabel* lblTitle_;
    QLabel* lblHint_;
    QPushButton* btnHome_;
    QPushButton* btnNext_;
    QPushButton* btnBack_;
    QProgressBar* piProcessing_;
};
