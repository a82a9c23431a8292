/*
 * Gathers the application state, the live record and the restore page's tabs into one WindowState
 * and applies it to the main window. setControls() renews the whole state, while
 * enableListTabsTo() renews just the tab list. windowState_ remembers the last one, so a running
 * operation can keep its panel and closeListTabs() can tell whether the list is still drawn open.
 */
#include "shell/window_refresh.h"

#include <QApplication>

#include "core/live_record.h"
#include "core/shell_texts.h"
#include "page_base/page_roles.h"
#include "page_base/qt_text.h"
#include "shell/main_window.h"
#include "shell/window_state_view.h"

using vl::qtText;

WindowRefresh::WindowRefresh(VIDADedozurezEreraraMainWindow& window, vl::AppState& state, const vl::LiveRecord& record,
                             const vl::FirmwarePage* restore)
    : window_(window), state_(state), record_(record), restore_(restore) {}

// Only collects and computes: nothing is stored or drawn, so a caller can take just the part it
// needs. Without a restore page its two inputs keep their defaults.
vl::WindowState WindowRefresh::computeWindowState() const {
    vl::WindowInputs in;
    const auto& st = state_;
    in.mode = st.mode.load();
    in.language = st.languageManager.load();
    in.recognized = st.recognized.load();
    in.onProcessing = st.onProcessing.load();
    in.showShortcuts = st.showShortcuts.load();
    in.listTabsOpened = st.listTabsOpened.load();
    in.usbStatus = st.usbStatus.load();
    in.deviceTarget = st.deviceTarget.load();
    in.record = record_.dataCopy();
    in.tabs = st.tabModel.get();
    if (restore_) {
        in.restoreTabs = restore_->tabModel();
        in.restorePossible = restore_->restorePossible();
    }
    in.restartDFU = st.isRestartDFU();
    in.restartVersion = {st.deviceSecondaryVersionTypeRestartDFU.load(), st.deviceSecondaryVersionRestartDFU.load(),
                         st.deviceVersionMajorRestartDFU.load(), st.deviceVersionMinorRestartDFU.load()};
    return vl::computeWindowState(in);
}

void WindowRefresh::setControls() {
    vl::WindowState s = computeWindowState();
    if (state_.onProcessing.load()) {
        s.panel = windowState_.panel;  // the panel is left as it was while a worker runs
        state_.listTabsOpened = false;
    }
    windowState_ = s;
    show(s);
}

// Tabs and language are read at drawing time and not taken from the state passed in.
void WindowRefresh::show(const vl::WindowState& s) {
    vl::ui::applyWindowState(window_, s, navigationTabs(), state_.languageManager.load());
}

// Drawing and tab navigation both use this choice, so they agree on tab count and selected index.
vl::TabModel WindowRefresh::navigationTabs() const {
    if (state_.mode.load() == vl::kModeFirmwareRestore && restore_) return restore_->tabModel();
    return state_.tabModel.get();
}

void WindowRefresh::setTitle() { window_.setWindowTitle(qtText(vl::shell_texts::title())); }

void WindowRefresh::setShowShortcuts(bool show) { state_.showShortcuts = show; }

// setShowShortcuts() only stores the flag; this call brings the list, the window's controls and
// finally the shown page in line with it.
void WindowRefresh::reflectShortcuts(DetailViewController* shown) {
    enableListTabsTo(state_.listTabsOpened.load());
    setControls();
    if (shown) shown->setShortcuts();
}

// Draws nothing; an open list stays on screen until the next redraw.
void WindowRefresh::initTabData() {
    state_.tabModel.set(vl::TabModel{});
    state_.listTabsOpened = false;
}

// Everything except the list comes from the last applied state, so other changes wait for
// setControls().
void WindowRefresh::enableListTabsTo(bool open) {
    state_.listTabsOpened = open;
    vl::WindowState s = windowState_;
    vl::WindowState fresh = computeWindowState();
    s.tabList = fresh.tabList;
    s.tabList.open = open;
    windowState_ = s;
    show(s);
}

void WindowRefresh::closeListTabs() {
    // Both are tested because the flag may already be cleared, as initTabData() does, while the
    // window still shows the list open. When both say closed, the redraw is saved.
    if (!state_.listTabsOpened.load() && !windowState_.tabList.open) return;
    enableListTabsTo(false);
}

void WindowRefresh::setControlsFont() {
    auto& w = window_;
    const int lang = state_.languageManager.load();
    const QFont base = QApplication::font();
    // Each size starts from the application font, so repeated language changes do not shrink the
    // text step by step. With a 10 point base, language 1 gives the restore button 8 and language
    // 2 gives it 9. A font sized in pixels has point size -1 and is left alone.
    auto sized = [&](int delta) {
        QFont f = base;
        if (f.pointSize() > 0) f.setPointSize(f.pointSize() - delta);
        return f;
    };
    w.btnDeviceRecognition->setFont(sized(lang == 1 ? 1 : 0));
    w.btnFirmwareRestore->setFont(sized(lang == 1 ? 2 : lang == 2 ? 1 : 0));
    w.btnDeviceSettings->setFont(sized(lang == 2 ? 1 : 0));
    w.btnAbout->setToolTip(qtText(vl::shell_texts::menuAbout(lang)));
    w.btnClose->setToolTip(qtText(vl::shell_texts::menuQuit(lang)));
    w.btnLanguageManager->setToolTip(qtText(vl::shell_texts::languageManagerText(lang)));
}
