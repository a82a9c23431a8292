/*
 * Answers the pages' calls from memory and logs them, so a test can run a page and then read what
 * it asked for. Status text takes two paths: the store holds a line per language, while a history
 * keeps each shown text with its warning flag. Message boxes are likewise logged and also opened
 * in a ledger, which supplies the ticket and later the answer. Page switches end as short strings
 * in call order; no page is opened.
 */
#pragma once
// A recording application controller for the update and restore pages: keeps
// the status lines, message boxes and page switches the pages ask for.
// Main thread, except what AppServices allows from workers.
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "core/message_box_ledger.h"
#include "core/status_store.h"
#include "page_base/app_controller_interface.h"
#include "record/KUVOBluetoothDeviceData.h"

namespace vl::test {

class FakeController : public AppControllerInterface {
public:
    // Filled by position when a box opens, so the order of these fields must match the braces
    // there.
    struct Box {
        std::string message;
        bool warning = false;
        int size = 0;
        int purpose = 0;
    };
    struct Status {
        std::string text;
        bool warning = false;
    };
    // The shared pointer keeps the handed-over record alive for as long as the entry exists.
    struct Recognition {
        bool status = false;
        std::shared_ptr<const KUVOBluetoothDeviceData> info;
        int callerMode = 0;
    };

    void setStatus_withWarning(const std::string& text, bool warning) override {
        std::lock_guard lock(mutex_);
        statuses.push_back({text, warning});
    }
    // Changes the store alone: the history gets no entry, so lastStatus() still returns the
    // previous text.
    void setStrStatus_In(const std::string& text, int language) override { store_.set(text, language); }
    std::string getStrStatus() const override { return store_.get(state().languageManager.load()); }
    // Stores every language first, then logs the line of the current one: with languageManager at
    // 2, the history receives the text for language 2. The mutex must not be held here, because
    // setStatus_withWarning locks it and it is not recursive.
    void setStatusLines_withWarning(const StatusLines& lines, bool warning) override {
        store_.setAll(lines);
        setStatus_withWarning(getStrStatus(), warning);
    }
    // The two button captions are dropped. The returned ticket is what messageBoxAnswer() expects.
    uint64_t openMessageBoxWithMessage_warning_buttonCancel_buttonOK_withSize_forWhat(const std::string& message,
                                                                                      bool warning, const std::string&,
                                                                                      const std::string&, int size,
                                                                                      int purpose) override {
        std::lock_guard lock(mutex_);
        boxes.push_back({message, warning, size, purpose});
        return ledger_.open(purpose);
    }
    // Ends the box in the ledger with the answer Closed; its entry in the log stays.
    int closeMessageBox() override { return ledger_.close(MessageBoxAnswer::Closed).first; }
    int messageBoxStatus() const override { return ledger_.status(); }
    MessageBoxAnswer messageBoxAnswer(uint64_t ticket) const override { return ledger_.answer(ticket); }
    KUVOBluetoothDeviceData dataCopy() const override {
        std::lock_guard lock(mutex_);
        return data_;
    }
    void setData(const KUVOBluetoothDeviceData& record) override {
        std::lock_guard lock(mutex_);
        data_ = record;
    }
    // The edit runs under the lock, which makes read and write one step. It must not call
    // dataCopy(), setData() or a status method of this object, or it would deadlock.
    void updateData(const std::function<void(KUVOBluetoothDeviceData&)>& edit) override {
        std::lock_guard lock(mutex_);
        edit(data_);
    }
    void deleteTampFile() override {}

    // Sets the mode in the shared state without logging a switch.
    void setMode(int mode) override { state().mode = mode; }
    // Through a view: GCC's link-time optimiser takes the copy of a 16-character
    // literal for an overread.
    void recordSwitch(std::string_view what) { switches.emplace_back(what); }
    // Logs the number too, so mode 3 becomes "mode 3".
    void setDetailViewController(int mode) override { switches.push_back("mode " + std::to_string(mode)); }
    void setManagerUpdate() override { recordSwitch("manager update"); }
    void setDeviceSelection() override { recordSwitch("device selection"); }
    // Logs the same text as setDeviceSelection(), so the two cannot be told apart in the list.
    void setDeviceSelectionOnStartUp(bool) override { recordSwitch("device selection"); }
    // Leaves two traces: the arguments in recognitions and the word in switches, which keeps its
    // order among the other switches.
    void setDeviceRecognitionWithStatus_info_from(bool status, std::shared_ptr<const KUVOBluetoothDeviceData> info,
                                                  int callerMode) override {
        recognitions.push_back({status, std::move(info), callerMode});
        recordSwitch("recognition");
    }
    void setFirmwareUpdateWithStatus(bool) override { recordSwitch("firmware update"); }
    void setFirmwareRestoreWithStatus(bool) override { recordSwitch("firmware restore"); }
    void setDeviceSettingsWithStatus(bool) override { recordSwitch("main settings"); }
    void setDeviceSettingsSecondWithStatus(bool) override { recordSwitch("fm radio"); }
    void setDeviceSettingsSpeedDialWithStatus(bool) override { recordSwitch("speed dial"); }
    bool showFirstSettingsPage() override { return false; }
    void setControls() override { ++controllerRefreshes; }
    void setTitle() override {}
    void reflectShortcuts() override {}
    void setShowShortcuts(bool show) override { state().showShortcuts = show; }
    void closeListTabs() override {}
    void setStatusWithDefault() override {}
    std::string getStatusDefault() override { return {}; }
    std::string getStatusProcessing() override { return "processing"; }
    std::string getStatusSuccess() override { return {}; }
    std::string getStatusFailure() override { return {}; }
    void stopManager() override { ++stopManagerCalls; }

    std::string stored(int language) const { return store_.get(language); }
    std::vector<Box> boxesCopy() const {
        std::lock_guard lock(mutex_);
        return boxes;
    }
    // Gives an empty text without warning when nothing has been logged yet.
    Status lastStatus() const {
        std::lock_guard lock(mutex_);
        return statuses.empty() ? Status{} : statuses.back();
    }

    // Public and filled without the lock, so these four belong to the main thread.
    std::vector<std::string> switches;
    std::vector<Recognition> recognitions;
    int controllerRefreshes = 0;
    int stopManagerCalls = 0;

private:
    // Guards boxes, statuses and data_; mutable so that the const readers can lock it. Tests get
    // copies, which stay valid while a worker appends.
    mutable std::mutex mutex_;
    std::vector<Box> boxes;
    std::vector<Status> statuses;
    StatusStore store_;
    MessageBoxLedger ledger_;
    KUVOBluetoothDeviceData data_;
};

}  // namespace vl::test
