/*
 * Replaces the application's pages with ones that write down what the controller asks of them, so
 * tests can check routing without real page work. FakePages::factory() gives the controller a
 * function that builds the pages; FakePages keeps plain pointers to them and owns the log they
 * share. Tests steer the fakes through public fields such as unsaved or actValid, act on the
 * controller, then read the log. The FakePages object must stay in place and outlive the pages,
 * since each one holds the address of its log.
 */
#pragma once
// Recording stand-ins for the eight pages: each call of the page protocol is
// appended to one shared log as "<mode>:<operation>".
#include <memory>
#include <string>
#include <vector>

#include "shell/app_controller.h"

namespace vl::test {

using CallLog = std::vector<std::string>;

// Sits between a real page class and its fake, so the protocol calls common to the pages are
// recorded in one place and each fake adds only its own.
template <typename Base>
class Recorder : public Base {
public:
    // The log comes first and is only borrowed; the remaining arguments go on to the real page's
    // constructor.
    template <typename... Args>
    explicit Recorder(CallLog* log, Args... args) : Base(args...), log_(log) {}
    void initializeObject() override { note("initializeObject"); }
    void setControls() override { note("setControls"); }
    void setShortcuts() override { note("setShortcuts"); }

protected:
    // The prefix is the page's own mode, so "save" on page 7 becomes "7:save" and the same
    // operation on two pages stays distinguishable.
    void note(const std::string& what) { log_->push_back(std::to_string(this->pageMode()) + ":" + what); }
    CallLog* log_;
};

class FakeManagerUpdatePage : public Recorder<DetailViewController> {
public:
    explicit FakeManagerUpdatePage(CallLog* log) : Recorder(log, kModeManagerUpdate) {}
    void nextAction() override { note("next"); }
    void backAction() override { note("back"); }
};

class FakeSelectionPage : public Recorder<DeviceSelectionPage> {
public:
    using Recorder::Recorder;
    void initializeObjectOnStartUp(bool startUp) override { note(startUp ? "enterOnStartUp" : "enter"); }
    void targetDeviceSet() override { note("targetDeviceSet"); }
};

class FakeRecognitionPage : public Recorder<DeviceRecognitionPage> {
public:
    using Recorder::Recorder;
    // The entry tells whether a record came along, and runs counts the calls, since no real
    // recognition happens.
    void doRecognize(std::shared_ptr<const KUVOBluetoothDeviceData> record) override {
        note(record ? "doRecognize(record)" : "doRecognize");
        ++runs;
    }
    uint64_t recognitionRunsStarted() const override { return runs; }
    // Goes on to the real recognize(), which calls doRecognize() without a record, so one call
    // leaves two entries.
    void recognize() override {
        note("recognize");
        DeviceRecognitionPage::recognize();
    }
    void targetDevice() override { note("targetDevice"); }
    uint64_t runs = 0;
};

// Used for both update and restore; only the mode given to the constructor, 5 or 6, tells their
// entries apart.
class FakeFirmwarePage : public Recorder<FirmwarePage> {
public:
    FakeFirmwarePage(CallLog* log, int mode) : Recorder(log, mode) {}
    void initializeObjectWithDefaultStatus(bool status) override { note(status ? "enter(1)" : "enter(0)"); }
    bool restorePossible() const override { return possible; }
    void moveToNext() override { note("moveToNext"); }
    void moveToBack() override { note("moveToBack"); }
    void endTarnelUpdate() override { note("endTarnelUpdate"); }
    TabModel tabModel() const override { return tabs; }
    void setTabIndexSelected(int index) override { tabs.tabIndexSelected = index; }
    bool possible = false;
    TabModel tabs;
};

class FakeSettingsPage : public Recorder<SettingsPage> {
public:
    FakeSettingsPage(CallLog* log, int mode) : Recorder(log, mode) {}
    // The target is part of the entry, so "7:checkNeedToSave(8)" also proves that modeToGo was set
    // before the check. A result of 1 holds the switch.
    int checkNeedToSave() override {
        note("checkNeedToSave(" + std::to_string(modeToGo()) + ")");
        return unsaved ? 1 : 0;
    }
    bool checkACT() override {
        note("checkACT");
        return actValid;
    }
    void save() override { note("save"); }
    // Unlike the other moves, which are only logged, this one runs the real code, so a held switch
    // is really completed.
    void moveToModeToGo() override {
        note("moveToModeToGo");
        SettingsPage::moveToModeToGo();
    }
    void moveToDeviceSelection() override { note("moveToDeviceSelection"); }
    void moveToFirmwareUpdate() override { note("moveToFirmwareUpdate"); }
    void closeAllSettingsSheet() override { note("closeAllSettingsSheet"); }
    void moveToSettingToSetting() override { note("moveToSettingToSetting"); }
    // The defaults let a page be left freely; a test changes one of them to hold the switch.
    bool unsaved = false;
    bool actValid = true;
};

// The pointers stay null until the controller has called the factory function. FakePages does not
// delete the pages.
struct FakePages {
    CallLog log;
    FakeManagerUpdatePage* managerUpdate = nullptr;
    FakeSelectionPage* selection = nullptr;
    FakeRecognitionPage* recognition = nullptr;
    FakeFirmwarePage* update = nullptr;
    FakeFirmwarePage* restore = nullptr;
    FakeSettingsPage* settings[3] = {nullptr, nullptr, nullptr};  // modes 7, 8, 9

    // The returned function captures this. Each call builds a new set and points the members at
    // it.
    PageFactory factory() {
        return [this] {
            PageSet p;
            p.managerUpdate = managerUpdate = new FakeManagerUpdatePage(&log);
            p.deviceSelection = selection = new FakeSelectionPage(&log);
            p.deviceRecognition = recognition = new FakeRecognitionPage(&log);
            p.firmwareUpdate = update = new FakeFirmwarePage(&log, kModeFirmwareUpdate);
            p.firmwareRestore = restore = new FakeFirmwarePage(&log, kModeFirmwareRestore);
            p.deviceSettings = settings[0] = new FakeSettingsPage(&log, kModeDeviceSettings);
            p.deviceSettingsSecond = settings[1] = new FakeSettingsPage(&log, kModeDeviceSettingsSecond);
            p.deviceSettingsSpeedDial = settings[2] = new FakeSettingsPage(&log, kModeDeviceSettingsSpeedDial);
            return p;
        };
    }
    // Valid for modes 7 to 9 only: mode 9 gives index 2, and nothing checks the range.
    FakeSettingsPage* settingsPage(int mode) { return settings[mode - kModeDeviceSettings]; }
    // Log entries of one operation kind, e.g. all "initializeObject" calls.
    bool logged(const std::string& entry) const {
        // The whole entry must match, mode and arguments included: "7:checkNeedToSave" does not
        // find "7:checkNeedToSave(8)".
        for (const auto& e : log)
            if (e == entry) return true;
        return false;
    }
};

}  // namespace vl::test
