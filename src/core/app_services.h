#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "core/app_state.h"

class KUVOBluetoothDeviceData;

// What a worker (recognition, update, settings save, self-update check) may ask
// of the application: the status line, the one message box, the shared state
// fields and the live device record. Plain C++ so workers run without Qt; the
// application controller implements it, tests use a recording fake
// (tests/app_fakes). Every operation may be called from any thread.
namespace vl {

// One status text per interface language, index 0 English to 12 Polish.
using StatusLines = std::array<std::string, kLanguageCount>;

// What became of a message box a caller opened.
enum class MessageBoxAnswer {
    Pending,  // still shown (or not yet shown: opening is queued)
    OK,       // the user pressed OK
    Cancel,   // the user pressed Cancel
    Closed,   // taken down by closeMessageBox or replaced by another box
    Unknown,  // no such ticket (too old or never issued)
};

// Message box purposes: what the controller does on OK and Cancel.
enum MessageBoxPurpose : int {
    kPurposeClose = 0,
    kPurposeInstruction = 1,
    kPurposeInformation = 2,
    kPurposeGoDeviceSelection = 3,
    kPurposeSaveMainSettings = 4,
    kPurposeSaveFmRadio = 5,
    kPurposeSaveSpeedDial = 6,
    kPurposeRestartToRecover = 7,
    kPurposeQuit = 8,
    kPurposeSupportMail = 9,
    kPurposeRecognitionHelp = 10,
    kPurposeEndCameraUpdate = 11,
    kPurposeAllSettingsInformation = 12,
    kPurposeCloseAllSettings = 13,
    kPurposeSkipSettingsBackup = 14,
    kPurposeGoDeviceSelectionToo = 15,
};

class AppServices {
public:
    virtual ~AppServices() = default;

    AppState& state() { return state_; }
    const AppState& state() const { return state_; }

    // --- Status line ---
    // Shows `text` (not stored): orange background for a warning, else white.
    virtual void setStatus_withWarning(const std::string& text, bool warning) = 0;
    // Entry `language` of the thirteen-language status store := text.
    virtual void setStrStatus_In(const std::string& text, int language) = 0;
    // The stored entry of the current interface language.
    virtual std::string getStrStatus() const = 0;
    // Fills all thirteen entries, then shows the current language's entry.
    virtual void setStatusLines_withWarning(const StatusLines& lines, bool warning) = 0;

    // --- Message box ---
    // Opens the one message box; an empty caption hides its button. Returns at
    // once with a ticket for messageBoxAnswer; the window work is queued to the
    // main thread in call order.
    virtual uint64_t openMessageBoxWithMessage_warning_buttonCancel_buttonOK_withSize_forWhat(
        const std::string& message, bool warning, const std::string& cancelCaption, const std::string& okCaption,
        int size, int purpose) = 0;
    // Takes the open box down; returns the purpose it was opened with (0 none).
    virtual int closeMessageBox() = 0;
    // Purpose of the box that is open, 0 when none.
    virtual int messageBoxStatus() const = 0;
    virtual MessageBoxAnswer messageBoxAnswer(uint64_t ticket) const = 0;

    // --- The application's device record (copies under a lock) ---
    virtual KUVOBluetoothDeviceData dataCopy() const = 0;
    virtual void setData(const KUVOBluetoothDeviceData& record) = 0;
    // Runs `edit` on the live record under its lock; keep it short.
    virtual void updateData(const std::function<void(KUVOBluetoothDeviceData&)>& edit) = 0;

    // Removes the temporary download file.
    virtual void deleteTampFile() = 0;

private:
    AppState state_;
};

// Waits for the user's answer to a box, polling every `pollMs` through
// vl::clock(). Returns Pending when `timeoutMs` (0: no limit) passed first or
// `*stop` became true.
MessageBoxAnswer waitForMessageBoxAnswer(const AppServices& app, uint64_t ticket, uint64_t pollMs = 1000,
                                         uint64_t timeoutMs = 0, const std::atomic<bool>* stop = nullptr);

}  // namespace vl
