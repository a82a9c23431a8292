#pragma once
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "core/manager_update_worker.h"
#include "page_base/detail_view_controller.h"

class QLabel;
class QPushButton;
class QTimer;

// The manager update page (mode 2): asks whether to download the newer
// manager that the self-update check found. YES opens the download address in
// the desktop's browser and ends the process at once; NO goes on to device
// selection.
class ManagerUpdateViewController : public DetailViewController {
    Q_OBJECT
public:
    explicit ManagerUpdateViewController(QWidget* parent = nullptr);

    void initializeObject() override;
    void setControls() override;
    void setShortcuts() override;
    // YES and NO of the keyboard: Enter and Escape, routed as Next and Back.
    void nextAction() override { okUpdate(); }
    void backAction() override { cancelUpdate(); }

    // The question in the interface language, filled with the published version.
    QString stringInstruction() const;

    void okUpdate();
    void cancelUpdate();

    QLabel* tfInstruction() const { return tfInstruction_; }
    QPushButton* btnYes() const { return btnYes_; }
    QPushButton* btnNo() const { return btnNo_; }
    QPushButton* btnReleaseNotes() const { return btnReleaseNotes_; }

    // Test seams: what opens the address (default: the desktop's browser) and
    // what ends the process (default: at once, with status 0, skipping the
    // normal termination steps).
    void setOpenUrlHook(std::function<bool(const QString&)> hook) { openUrl_ = std::move(hook); }
    void setExitHook(std::function<void()> hook) { exit_ = std::move(hook); }

private:
    QLabel* tfInstruction_;
    QPushButton* btnYes_;
    QPushButton* btnNo_;
    QPushButton* btnReleaseNotes_;
    std::function<bool(const QString&)> openUrl_;
    std::function<void()> exit_;
};

namespace vl {

class AppControllerInterface;

// The device selection page's half of the self-update check: checkManagerUpdate
// starts the worker at most once per run, with the controller's processing flag
// set; the repeating 1-second timer waits for the worker, hands the published
// version to the controller's state, clears the flag and shows the manager
// update page when a newer version is offered.
class ManagerUpdateCheckRunner : public QObject {
    Q_OBJECT
public:
    // `afterCheck` refreshes the selection page once the check has ended.
    explicit ManagerUpdateCheckRunner(QObject* parent = nullptr);
    ~ManagerUpdateCheckRunner() override;

    // Returns false when the check already ran in this run (nothing started).
    bool checkManagerUpdate(AppControllerInterface* app, std::function<void()> afterCheck);
    void timerMethodCheckManagerUpdate();

    bool running() const;
    // Tests shorten the worker's time-outs.
    void setOptions(const ManagerUpdateCheck::Options& options) { options_ = options; }

private:
    AppControllerInterface* app_ = nullptr;
    std::function<void()> afterCheck_;
    std::unique_ptr<ManagerUpdateCheck> check_;
    QTimer* timer_;
    ManagerUpdateCheck::Options options_;
};

}  // namespace vl
