#pragma once
#include <array>
#include <atomic>
#include <mutex>
#include <string>

#include "core/settings_tab_model.h"

// The controller's state fields that workers read and write from their own
// threads. Numbers and flags are atomics; texts and the tab model are handed
// over under a lock, always as copies.
namespace vl {

// A value read and written whole under its own lock.
template <typename T>
class Guarded {
public:
    Guarded() = default;
    explicit Guarded(T v) : value_(std::move(v)) {}
    T get() const {
        std::lock_guard lock(mutex_);
        return value_;
    }
    void set(T v) {
        std::lock_guard lock(mutex_);
        value_ = std::move(v);
    }

private:
    mutable std::mutex mutex_;
    T value_{};
};

// Page modes.
inline constexpr int kModeManagerUpdate = 2;
inline constexpr int kModeDeviceSelection = 3;
inline constexpr int kModeDeviceRecognition = 4;
inline constexpr int kModeFirmwareUpdate = 5;
inline constexpr int kModeFirmwareRestore = 6;
inline constexpr int kModeDeviceSettings = 7;
inline constexpr int kModeDeviceSettingsSecond = 8;  // FM radio
inline constexpr int kModeDeviceSettingsSpeedDial = 9;
// The three settings pages share the settings tabs.
inline constexpr bool isSettingsMode(int mode) {
    return mode >= kModeDeviceSettings && mode <= kModeDeviceSettingsSpeedDial;
}
inline constexpr int kLanguageCount = 13;

// Product codes at or above this are units in firmware management mode.
inline constexpr int kFirmwareManagementBit = 0x8000;

struct AppState {
    std::atomic<int> mode{0};
    std::atomic<bool> recognized{false};
    std::atomic<int> deviceTarget{0};
    std::atomic<int> usbStatus{0};
    std::atomic<bool> onProcessing{false};
    std::atomic<int> languageManager{0};
    std::atomic<bool> applyToLanguageFirmware{true};
    std::atomic<bool> showShortcuts{false};
    std::atomic<bool> listTabsOpened{false};

    Guarded<std::string> strManagerVersion;
    Guarded<std::string> strLanguageManager;
    Guarded<std::string> strLanguageFirmware;

    // Restart to recover an interrupted firmware write (kept in the configuration archive).
    std::atomic<bool> restartToRecover{false};
    std::atomic<int> modeRestartToRecover{0};
    Guarded<std::string> strRestartDFUFirmwareFile;
    std::atomic<int> indexRestartDFUFirmwareLanguage{0};
    std::atomic<int> deviceVersionMajorRestartDFU{0};
    std::atomic<int> deviceVersionMinorRestartDFU{0};
    std::atomic<int> deviceSecondaryVersionTypeRestartDFU{0};
    std::atomic<int> deviceSecondaryVersionRestartDFU{0};

    std::atomic<int> deviceUpdatedOrRestored{0};
    std::atomic<bool> skipRestoreBackupFile{false};
    std::atomic<int> fmRadioShowAndHide{0};
    std::atomic<int> motionSensorShowAndHide{0};
    std::atomic<int> deviceInfoStatus{0};
    std::atomic<int> device74SpeakerType{0};

    Guarded<TabModel> tabModel;

    // Newest published manager version (self-update check).
    Guarded<std::string> urlManagerUpdate;
    std::atomic<int> managerLatestVersionMajor{0};
    std::atomic<int> managerLatestVersionMinor{0};
    std::atomic<int> managerLatestVersionSecondary{0};

    // Running system version, read once at construction.
    std::atomic<int> osVersionPrimary{10};
    std::atomic<int> osVersionSecondary{9};
    std::atomic<int> osVersionMinor{0};

    // A restart-DFU firmware file is pending.
    bool isRestartDFU() const { return !strRestartDFUFirmwareFile.get().empty(); }
    // Clears every restart-to-recover field at once.
    void clearRestartToRecover() {
        restartToRecover = false;
        modeRestartToRecover = 0;
    }
};

}  // namespace vl
