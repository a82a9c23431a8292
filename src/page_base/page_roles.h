#pragma once
#include <atomic>
#include <cstdint>
#include <memory>

#include "core/app_state.h"
#include "page_base/detail_view_controller.h"

class KUVOBluetoothDeviceData;

// What the controller relies on of each kind of page. The real pages derive
// from these; tests put recording fakes in their place.
namespace vl {

// Mode 3.
class DeviceSelectionPage : public DetailViewController {
    Q_OBJECT
public:
    explicit DeviceSelectionPage(QWidget* parent = nullptr) : DetailViewController(kModeDeviceSelection, parent) {}
    // Entry on every visit; `startUp` only for the first page of the run.
    virtual void initializeObjectOnStartUp(bool startUp) = 0;
    // Commits the selected target and moves on to recognition.
    virtual void targetDeviceSet() = 0;
    void nextAction() override { targetDeviceSet(); }
};

// Mode 4.
class DeviceRecognitionPage : public DetailViewController {
    Q_OBJECT
public:
    explicit DeviceRecognitionPage(QWidget* parent = nullptr) : DetailViewController(kModeDeviceRecognition, parent) {}
    int callerMode() const { return callerMode_; }
    void setCallerMode(int mode) { callerMode_ = mode; }
    // Starts a recognition run (with a record whose settings are written back,
    // after a restore); refused while one is going.
    virtual void doRecognize(std::shared_ptr<const KUVOBluetoothDeviceData> record) = 0;
    // Runs started on this page so far.
    virtual uint64_t recognitionRunsStarted() const = 0;
    // Next: a run with nothing to write back. Back: device selection.
    virtual void recognize() { doRecognize(nullptr); }
    virtual void targetDevice();
    void nextAction() override { recognize(); }
    void backAction() override { targetDevice(); }

private:
    int callerMode_ = 0;
};

// Modes 5 and 6: the firmware update and restore pages.
class FirmwarePage : public DetailViewController {
    Q_OBJECT
public:
    using DetailViewController::DetailViewController;
    // Entry on every visit; the flag says whether the default status is shown.
    virtual void initializeObjectWithDefaultStatus(bool defaultStatus) = 0;
    // The backed-up firmware can be restored (restore page).
    virtual bool restorePossible() const { return false; }
    // The restore page's own settings tab model.
    virtual TabModel tabModel() const { return tabModel_; }
    virtual void setTabIndexSelected(int index) { tabModel_.tabIndexSelected = index; }
    // A message box the page's worker waits for is open (the worker sets it
    // and polls it; the controller clears it when the user answers).
    bool openedMessageBox() const { return openedMessageBox_.load(std::memory_order_acquire); }
    void setOpenedMessageBox(bool open) { openedMessageBox_.store(open, std::memory_order_release); }
    // Completes a camera update the user confirmed.
    virtual void endTarnelUpdate() {}
    // Next: the first settings page, or device selection for units in firmware
    // management mode and products without settings. Back: recognition.
    virtual void moveToNext();
    virtual void moveToBack();
    // After a change of the interface language: the restore page's own texts,
    // and the catalogue read again so its language names follow.
    virtual void setControlsFirmwareRestore() {}
    virtual void readLatest() {}
    void nextAction() override { moveToNext(); }
    void backAction() override { moveToBack(); }

protected:
    TabModel tabModel_;

private:
    std::atomic<bool> openedMessageBox_{false};
};

// Modes 7, 8 and 9: the settings pages.
class SettingsPage : public DetailViewController {
    Q_OBJECT
public:
    using DetailViewController::DetailViewController;
    int modeToGo() const { return modeToGo_; }
    void setModeToGo(int mode) { modeToGo_ = mode; }
    // 1 after opening the save prompt when the page holds unsaved changes.
    virtual int checkNeedToSave() { return 0; }
    // Main settings page only: the audio channel time-out field is valid.
    virtual bool checkACT() { return true; }
    // Answers to the save prompt.
    virtual void save() {}
    virtual void moveToModeToGo();
    // Main settings page: the all-settings sheet is closed with unsaved changes.
    virtual void closeAllSettingsSheet() {}
    virtual void moveToSettingToSetting() {}
    // New Device and Back actions (ignored while processing).
    virtual void moveToDeviceSelection();
    virtual void moveToFirmwareUpdate();
    // After a change of the interface language (main settings page: its table).
    virtual void callTableviewReloadDataForOutsideClass() {}
    void nextAction() override { moveToDeviceSelection(); }
    void backAction() override { moveToFirmwareUpdate(); }

protected:
    // True (the action does nothing) while processing; otherwise the tab
    // list is closed and the action goes on.
    bool actionRefused();

private:
    int modeToGo_ = 0;
};

}  // namespace vl
