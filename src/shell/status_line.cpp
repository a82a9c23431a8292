/*
 * Keeps the status text in every interface language and shows the current one in the window. The
 * default, processing, success and failure getters fill the store and return a line without
 * showing it, while setStatus_withWarning() shows a line without storing it. Code that needs both
 * stores first and shows afterwards.
 */
#include "shell/status_line.h"

#include <QMetaObject>
#include <QObject>
#include <QThread>

#include "core/shell_texts.h"
#include "page_base/page_roles.h"
#include "page_base/qt_text.h"
#include "shell/close_when_idle.h"
#include "shell/main_window.h"

using vl::qtText;

StatusLine::StatusLine(QObject& mainThread, VIDADedozurezEreraraMainWindow& window, vl::AppState& state,
                       const vl::DeviceRecognitionPage* recognition, const CloseWhenIdle& closeWhenIdle)
    : mainThread_(mainThread),
      window_(window),
      state_(state),
      recognition_(recognition),
      closeWhenIdle_(closeWhenIdle) {}

// On the main thread the work is done before this returns; from a worker it is queued and the
// worker does not wait. A later main-thread line can therefore overtake a queued one.
void StatusLine::runOnMainThread(std::function<void()> work) {
    if (QThread::currentThread() == mainThread_.thread()) {
        work();
        return;
    }
    QMetaObject::invokeMethod(&mainThread_, std::move(work), Qt::QueuedConnection);
}

void StatusLine::setStatus_withWarning(const std::string& text, bool warning) {
    // Set at once, so statusWithWarning() answers for the newest request even while its line is
    // still queued.
    statusWithWarning_ = warning;
    // The newest request wins: a worker's line still queued when the main
    // thread shows a newer one is dropped, not shown over it.
    const uint64_t seq = ++statusSeq_;
    // If a worker takes number 5 and the main thread then takes 6 and shows its line, the queued 5
    // finds 6 here and does nothing.
    runOnMainThread([this, t = qtText(text), warning, seq] {
        if (seq != statusSeq_.load()) return;
        statusWithWarning_ = warning;
        // While a close waits for the operation to end, the line says so in
        // place of the operation's own lines (which stay in the store).
        if (closeWhenIdle_.pending()) {
            window_.showStatus(qtText(vl::shell_texts::closesWhenOperationEnds(state_.languageManager.load())), true);
            return;
        }
        window_.showStatus(t, warning);
    });
}

void StatusLine::setStrStatus_In(const std::string& text, int language) { store_.set(text, language); }

std::string StatusLine::getStrStatus() const { return store_.get(state_.languageManager.load()); }

void StatusLine::setStatusLines_withWarning(const vl::StatusLines& lines, bool warning) {
    store_.setAll(lines);
    setStatus_withWarning(getStrStatus(), warning);
}

// Mode and USB status are read once, so the texts of all languages describe the same state.
std::string StatusLine::fillStatus(std::string (*text)(int, int, int)) {
    const int m = state_.mode.load(), usb = state_.usbStatus.load();
    for (int i = 0; i < vl::kLanguageCount; ++i) store_.set(text(m, usb, i), i);
    return getStrStatus();
}

std::string StatusLine::getStatusDefault() { return fillStatus(&vl::shell_texts::statusDefault); }
std::string StatusLine::getStatusProcessing() { return fillStatus(&vl::shell_texts::statusProcessing); }
std::string StatusLine::getStatusSuccess() { return fillStatus(&vl::shell_texts::statusSuccess); }
std::string StatusLine::getStatusFailure() { return fillStatus(&vl::shell_texts::statusFailure); }

void StatusLine::setStatusWithDefault() {
    const int usb = state_.usbStatus.load();
    const int caller = recognition_ ? recognition_->callerMode() : 0;
    // A caller above 100 is a page mode with 100 added: 107 gives page 7, and a plain 7 stays 7.
    if (state_.mode.load() == vl::kModeDeviceRecognition && caller != 0) {
        // Recognition that follows another page's work names that work's success first.
        const int callerPage = caller > 100 ? caller - 100 : caller;
        for (int i = 0; i < vl::kLanguageCount; ++i)
            store_.set(vl::shell_texts::statusSuccess(callerPage, usb, i) + ". " +
                           vl::shell_texts::statusDefault(vl::kModeDeviceRecognition, usb, i),
                       i);
    } else {
        getStatusDefault();
    }
    setStatus_withWarning(getStrStatus(), false);
}

// The language is read afresh and the last warning flag is kept, so a language change alters the
// words but not the colour.
void StatusLine::updateStatusInManagerLanguage() { setStatus_withWarning(getStrStatus(), statusWithWarning_.load()); }

// Resets the stored state only; the window is not redrawn here.
void StatusLine::clear() {
    store_.clear();
    statusWithWarning_ = false;
}
