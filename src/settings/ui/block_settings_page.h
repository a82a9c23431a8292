#pragma once
#include <functional>
#include <memory>
#include <thread>

#include "page_base/page_roles.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "settings/save_result_timer.h"
#include "settings/settings_save_worker.h"

class QHBoxLayout;
class QPushButton;
class QShortcut;
class QTimer;

namespace vl {

// What the FM radio and speed-dial pages share: the working and default
// records, the Back / New Device / Default / Cancel / Save row, the leave
// check, and the save run (worker thread on a copy of the records, repeating
// one-second timer on the main thread that carries out the result).
class BlockSettingsPage : public SettingsPage {
    Q_OBJECT
public:
    // The save worker: plain C++ run on a thread of its own with copies of the records.
    using SaveWorker = void (*)(SaveRun& run, const SettingsSaveRequest& request);

    BlockSettingsPage(int pageMode, SavePage kind, SaveWorker worker, QWidget* parent = nullptr);
    ~BlockSettingsPage() override;

    int checkNeedToSave() override;
    void save() override;
    void moveToModeToGo() override;

    virtual void setControlsWithData() = 0;
    virtual bool isSettingsChanged() const = 0;

    // Default and Cancel: the working copy takes the default record or the
    // application's record, then the page is refreshed.
    void changeToDefault();
    void changeToOriginal();

    const KUVOBluetoothDeviceData& dataCurrent() const { return dataCurrent_; }
    const KUVOBluetoothDeviceData& dataDefault() const { return dataDefault_; }
    // SaveResult of the last save, -1 while one runs.
    int rcThreadSave() const { return run_ ? run_->result() : rcThreadSave_; }

protected:
    // Entry steps: shortcuts off, working copy with versions, the product's
    // factory defaults keeping the working copy's voice-prompt switch, the
    // page's settings tab selected.
    void enterWithRecord();
    // The attached product's code, the one the save worker chooses its path by.
    int product() const;
    bool processing() const;
    bool shortcutsShown() const;
    void refresh() {
        setControlsWithData();
        setControls();
    }

    // The button row, its captions (hints or words) and its enabling.
    QHBoxLayout* makeButtonRow();
    void setButtonCaptions();
    void enableButtons();
    // A shortcut of the page that runs `action`, named for tests.
    QShortcut* addShortcut(const char* name, int keys, std::function<void()> action);

    KUVOBluetoothDeviceData dataCurrent_, dataDefault_;
    QPushButton *btnBack_ = nullptr, *btnNewDevice_ = nullptr, *btnDefault_ = nullptr, *btnCancel_ = nullptr,
                *btnSave_ = nullptr;

private:
    void timerMethodSave();
    void joinWorker();

    SavePage kind_;
    SaveWorker saveWorker_;
    int rcThreadSave_ = 0;
    std::shared_ptr<SaveRun> run_;
    std::thread worker_;
    QTimer* timerSave_ = nullptr;
};

}  // namespace vl
