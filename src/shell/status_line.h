#pragma once
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "core/app_services.h"
#include "core/status_store.h"

class QObject;
class VIDADedozurezEreraraMainWindow;
class CloseWhenIdle;
namespace vl {
class DeviceRecognitionPage;
}

// The status line at the bottom of the window: its text in all thirteen
// interface languages, the warning colour, and the default, processing,
// success and failure texts of the page on screen. Any thread may set it; the
// window shows it on the main thread (`mainThread`'s), newest request last.
class StatusLine {
public:
    StatusLine(QObject& mainThread, VIDADedozurezEreraraMainWindow& window, vl::AppState& state,
               const vl::DeviceRecognitionPage* recognition, const CloseWhenIdle& closeWhenIdle);

    void setStatus_withWarning(const std::string& text, bool warning);
    void setStrStatus_In(const std::string& text, int language);
    std::string getStrStatus() const;
    void setStatusLines_withWarning(const vl::StatusLines& lines, bool warning);
    void setStatusWithDefault();
    std::string getStatusDefault();
    std::string getStatusProcessing();
    std::string getStatusSuccess();
    std::string getStatusFailure();
    // Shows the stored line again, in the interface language now set.
    void updateStatusInManagerLanguage();
    bool statusWithWarning() const { return statusWithWarning_.load(); }
    // The start-up state: no text in any language, no warning.
    void clear();

private:
    // Stores `text` for the page on screen in every language; returns the current one.
    std::string fillStatus(std::string (*text)(int mode, int usb, int lang));
    void runOnMainThread(std::function<void()> work);

    QObject& mainThread_;
    VIDADedozurezEreraraMainWindow& window_;
    vl::AppState& state_;
    const vl::DeviceRecognitionPage* recognition_;
    const CloseWhenIdle& closeWhenIdle_;
    vl::StatusStore store_;
    std::atomic<bool> statusWithWarning_{false};
    std::atomic<uint64_t> statusSeq_{0};
};
