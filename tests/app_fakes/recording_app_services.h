#pragma once
// A recording application for worker tests: keeps every status line and
// message box a worker asks for, and lets the test answer boxes from its own
// thread. Thread-safe; use it in place of the controller.
//
//   vl::test::RecordingAppServices app;
//   app.state().deviceTarget = 0x5623;
//   runWorker(app);
//   EXPECT_EQ(app.lastStatus().text, "...");
//   app.answerOpenBox(vl::MessageBoxAnswer::OK);   // a waiting worker goes on
#include <mutex>
#include <string>
#include <vector>

#include "core/app_services.h"
#include "core/message_box_ledger.h"
#include "core/status_store.h"
#include "record/KUVOBluetoothDeviceData.h"

namespace vl::test {

class RecordingAppServices : public AppServices {
public:
    struct StatusCall {
        std::string text;
        bool warning = false;
    };
    struct BoxCall {
        uint64_t ticket = 0;
        std::string message;
        bool warning = false;
        std::string cancelCaption, okCaption;
        int size = 0;
        int purpose = 0;
    };

    // --- AppServices ---
    void setStatus_withWarning(const std::string& text, bool warning) override {
        std::lock_guard lock(mutex_);
        statusCalls_.push_back({text, warning});
    }
    void setStrStatus_In(const std::string& text, int language) override { store_.set(text, language); }
    std::string getStrStatus() const override { return store_.get(state().languageManager.load()); }
    void setStatusLines_withWarning(const StatusLines& lines, bool warning) override {
        store_.setAll(lines);
        setStatus_withWarning(getStrStatus(), warning);
    }

    uint64_t openMessageBoxWithMessage_warning_buttonCancel_buttonOK_withSize_forWhat(const std::string& message,
                                                                                      bool warning,
                                                                                      const std::string& cancelCaption,
                                                                                      const std::string& okCaption,
                                                                                      int size, int purpose) override {
        const uint64_t ticket = ledger_.open(purpose);
        std::lock_guard lock(mutex_);
        boxCalls_.push_back({ticket, message, warning, cancelCaption, okCaption, size, purpose});
        return ticket;
    }
    int closeMessageBox() override {
        ++closeCalls_;
        return ledger_.close(MessageBoxAnswer::Closed).first;
    }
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
    void updateData(const std::function<void(KUVOBluetoothDeviceData&)>& edit) override {
        std::lock_guard lock(mutex_);
        edit(data_);
    }
    void deleteTampFile() override { ++deleteTampFileCalls_; }

    // --- What the test reads and does ---
    // The state and record as recognition leaves them before a run on `code`
    // in `mode`: the headset answers as the device target, at this firmware
    // (chip 01 too, which the two-module products compare).
    void recognisedForARun(int code, int mode, int major, int minor) {
        state().deviceTarget = code;
        state().usbStatus = code;
        state().mode = mode;
        KUVOBluetoothDeviceData record;
        record.setDeviceRecognized(code);
        record.setDeviceVersionMajor(major);
        record.setDeviceVersionMinor(minor);
        record.setDeviceVersion01Major_Minor(major, minor);
        setData(record);
    }
    // The user answers the open box (OK or Cancel); false when none is open.
    bool answerOpenBox(MessageBoxAnswer how) { return ledger_.closeIf(ledger_.openTicket(), how); }
    std::vector<StatusCall> statusCalls() const {
        std::lock_guard lock(mutex_);
        return statusCalls_;
    }
    StatusCall lastStatus() const {
        std::lock_guard lock(mutex_);
        return statusCalls_.empty() ? StatusCall{} : statusCalls_.back();
    }
    std::vector<BoxCall> boxCalls() const {
        std::lock_guard lock(mutex_);
        return boxCalls_;
    }
    int closeCalls() const { return closeCalls_.load(); }
    int deleteTampFileCalls() const { return deleteTampFileCalls_.load(); }

private:
    mutable std::mutex mutex_;
    std::vector<StatusCall> statusCalls_;
    std::vector<BoxCall> boxCalls_;
    StatusStore store_;
    MessageBoxLedger ledger_;
    KUVOBluetoothDeviceData data_;
    std::atomic<int> closeCalls_{0};
    std::atomic<int> deleteTampFileCalls_{0};
};

}  // namespace vl::test
