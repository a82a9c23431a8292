/*
 * Shows the recognition page, runs one recognition at a time on a separate thread and turns its
 * result into a status line, a message box or a move to the page that asked. doRecognize() marks
 * the application busy, gives the thread a fresh run and starts a poll timer.
 * timerMethodRecognize() waits for the published result, joins the thread, applies the record and
 * branches on the outcome. Widgets are touched only on the page's side; the worker reports through
 * the run. The remaining code supplies texts in the current language and builds rich text with
 * links.
 */
#include "recognition/ui/device_recognition_page.h"
#include "page_base/page_layout.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>
#include <thread>

#include "config/site_settings.h"
#include "core/shell_texts.h"
#include "core/texts/controller_texts.h"
#include "core/texts/format_text.h"
#include "link/hid_backend.h"
#include "recognition/drk_hold.h"
#include "recognition/recognition_texts.h"
#include "recognition/recognition_worker.h"

namespace {

// A finished run is therefore noticed up to a second after the worker has published it.
constexpr int kPollIntervalMs = 1000;
constexpr int kRestartManagerProduct = 0x5310;

// Web addresses (with a scheme or starting "www.") and e-mail addresses, as a
// text view's link detection finds them. Brackets, quotes and blanks end an
// address; sentence punctuation right after it is not part of it.
const QRegularExpression& linkPattern() {
    static const QRegularExpression pattern(
        QStringLiteral(R"((?<![\w@.])(?:(?:https?://|www\.)[^\s<>"'()\[\]{}]+)"
                       R"(|[A-Za-z0-9._%+-]+@[A-Za-z0-9-]+(?:\.[A-Za-z0-9-]+)*\.[A-Za-z]{2,}))"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

}  // namespace

// One run: the worker's thread and the fields it fills. A run object is
// touched by the page only after its result was published.
struct DeviceRecognitionViewController::Worker {
    // Null until the first doRecognize(). It is kept after a run has ended, so its status lines
    // can still be read until the next run replaces it.
    std::unique_ptr<vl::RecognitionRun> run;
    // Must be joined before it is assigned again or destroyed; a std::thread that is still
    // joinable ends the program in both cases.
    std::thread thread;
};

// Builds the widgets and connections only. The buttons get their captions later, from
// setShortcuts() by way of setControls().
DeviceRecognitionViewController::DeviceRecognitionViewController(QWidget* parent)
    : vl::DeviceRecognitionPage(parent), worker_(std::make_unique<Worker>()) {
    auto* layout = new QVBoxLayout(this);
    vl::ui::setPageMargins(layout);
    lblTitle_ = vl::ui::makePageTitle(this);
    tvInstruction_ = new QTextBrowser(this);
    tvInstruction_->setObjectName(QStringLiteral("tvInstruction"));
    tvInstruction_->setReadOnly(true);
    tvInstruction_->setOpenExternalLinks(true);
    tvInstruction_->setFrameShape(QFrame::NoFrame);
    piProcessing_ = vl::ui::makeProcessingBar(this);
    btnBack_ = new QPushButton(this);
    btnBack_->setObjectName(QStringLiteral("btnBack"));
    btnNext_ = new QPushButton(this);
    btnNext_->setObjectName(QStringLiteral("btnNext"));
    btnNext_->setDefault(true);
    // The product lists and the two instruction fields belong to the page but
    // stay disabled and hidden; the web view is hidden too and only hands
    // links that want a window of their own to the desktop's browser.
    btnKuvoProduct_ = new QPushButton(this);
    btnKuvoProduct_->setObjectName(QStringLiteral("btnKuvoProduct"));
    btnOEMProduct_ = new QPushButton(this);
    btnOEMProduct_->setObjectName(QStringLiteral("btnOEMProduct"));
    tfInstruction_ = new QLineEdit(this);
    tfInstruction_->setObjectName(QStringLiteral("tfInstruction"));
    tfHIDInstruction_ = new QLineEdit(this);
    tfHIDInstruction_->setObjectName(QStringLiteral("tfHIDInstruction"));
    webView_ = new QTextBrowser(this);
    webView_->setObjectName(QStringLiteral("webView"));
    // With its own link handling off, a click only emits anchorClicked, and the connection below
    // decides what happens.
    webView_->setOpenLinks(false);

    layout->addWidget(lblTitle_);
    layout->addWidget(tfInstruction_);
    layout->addWidget(tfHIDInstruction_);
    layout->addWidget(tvInstruction_, 1);
    layout->addWidget(webView_);
    layout->addWidget(piProcessing_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnBack_);
    buttons->addStretch(1);
    buttons->addWidget(btnKuvoProduct_);
    buttons->addWidget(btnOEMProduct_);
    buttons->addWidget(btnNext_);
    layout->addLayout(buttons);

    timer_ = new QTimer(this);
    timer_->setInterval(kPollIntervalMs);
    connect(timer_, &QTimer::timeout, this, [this] { timerMethodRecognize(); });
    connect(btnNext_, &QPushButton::clicked, this, [this] { recognize(); });
    connect(btnBack_, &QPushButton::clicked, this, [this] { targetDevice(); });
    connect(btnKuvoProduct_, &QPushButton::clicked, this, [this] { kuvoProductBtn(); });
    connect(btnOEMProduct_, &QPushButton::clicked, this, [this] { oemProductBtn(); });
    // A text browser shows one frame only: every link it is asked to follow
    // would need a window of its own.
    connect(webView_, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& url) { webView_createWebViewWithRequest(url, false); });
    hideUnusedControls();
    showInstruction();
}

// Waits for a run in progress to reach its end, since nothing here can cut it short. The worker
// still writes into the run and uses the application's services, so the page must not go away
// under it.
DeviceRecognitionViewController::~DeviceRecognitionViewController() {
    timer_->stop();
    if (worker_->thread.joinable()) worker_->thread.join();
}

// May be called at any time: after one join the thread is no longer joinable and the call does
// nothing. While a run is in progress it blocks the caller until the run ends.
void DeviceRecognitionViewController::finishWorker() {
    if (worker_->thread.joinable()) worker_->thread.join();
}

// Before the first run this gives the same answer as during one, so the accessors below need no
// null test of their own.
int DeviceRecognitionViewController::resultThreadRecognize() const {
    return worker_->run ? worker_->run->result() : vl::kRecognitionRunning;
}

// The lines are plain fields that the worker may still be writing, so they are read only once a
// result of 1 or more has been seen.
vl::StatusLines DeviceRecognitionViewController::strStatusThreadRecognize() const {
    if (resultThreadRecognize() < vl::kRecognitionOtherProduct) return {};
    return worker_->run->strStatusThreadRecognize;
}

bool DeviceRecognitionViewController::doWarnThreadRecognize() const {
    // The left side also guards the pointer: without a run the result is 0 and the right side is
    // not evaluated.
    return resultThreadRecognize() >= vl::kRecognitionOtherProduct && worker_->run->doWarnThreadRecognize;
}

bool DeviceRecognitionViewController::timerRunning() const { return timer_->isActive(); }
void DeviceRecognitionViewController::setTimerIntervalMs(int ms) { timer_->setInterval(ms); }

std::string DeviceRecognitionViewController::stringInstruction() const {
    return vl::RecognitionTexts::stringInstruction(languageManager());
}

std::string DeviceRecognitionViewController::stringMessageDeviceOtherThan() const {
    return std::string(vl::RecognitionTexts::stringMessageDeviceOtherThan(languageManager()));
}

std::string DeviceRecognitionViewController::stringMessageRestartingManager() const {
    return std::string(vl::RecognitionTexts::stringMessageRestartingManager(languageManager()));
}

// Rebuilds the text from nothing each time, which is how a changed language and newly detected
// links reach the view.
void DeviceRecognitionViewController::showInstruction() {
    lblTitle_->setText(pageTitle());
    tvInstruction_->clear();
    QTextCursor(tvInstruction_->document()).insertFragment(autoLinkURLs(QString::fromStdString(stringInstruction())));
}

void DeviceRecognitionViewController::hideUnusedControls() {
    webView_->hide();
    // The casts give the list one element type; the line edits and buttons have different classes.
    for (QWidget* w : {static_cast<QWidget*>(tfHIDInstruction_), static_cast<QWidget*>(tfInstruction_),
                       static_cast<QWidget*>(btnKuvoProduct_), static_cast<QWidget*>(btnOEMProduct_)}) {
        w->setEnabled(false);
        w->hide();
    }
}

void DeviceRecognitionViewController::initializeObject() {
    // Entering the page starts a new series of runs. timerMethodRecognize() later takes over the
    // value each run leaves.
    isFirst_ = true;
    auto* app = appController();
    if (!app) return;
    app->setShowShortcuts(false);
    app->reflectShortcuts();
    vl::AppState& s = app->state();
    // After a restart to recover, the status line tells the user to go on with the update or
    // restore, as a warning and in every language.
    if (s.restartToRecover.load()) {
        vl::StatusLines lines;
        for (int i = 0; i < vl::kLanguageCount; ++i)
            lines[static_cast<size_t>(i)] = vl::formatText(
                "%@. %@", {vl::shell_texts::statusDefault(vl::kModeDeviceRecognition, 0x4D10, i),
                           vl::shell_texts::continueFirmwareUpdateOrRestore(s.modeRestartToRecover.load(), i)});
        app->setStatusLines_withWarning(lines, true);
    } else {
        // Sets the present status again, which keeps its text and takes away the warning colour.
        app->setStatus_withWarning(app->getStrStatus(), false);
    }
    hideUnusedControls();
    showInstruction();
}

// Brings the whole page in line with the application's state, so it is called both when a run
// starts and when it ends.
void DeviceRecognitionViewController::setControls() {
    setShortcuts();
    hideUnusedControls();
    showInstruction();
    auto* app = appController();
    // Without an application the page counts as idle; doRecognize() then refuses to start by
    // itself.
    const bool busy = app && app->state().onProcessing.load();
    btnNext_->setEnabled(!busy);
    btnBack_->setEnabled(!busy);
    if (busy) {
        piProcessing_->setRange(0, 0);  // animates
    } else {
        piProcessing_->setRange(0, 100);
        piProcessing_->setValue(0);
    }
}

void DeviceRecognitionViewController::setShortcuts() {
    auto* app = appController();
    // With hints on, the captions show key combinations in place of the translated words.
    const bool hints = app && app->state().showShortcuts.load();
    const int lang = languageManager();
    btnNext_->setText(hints ? QStringLiteral("[C]-▶") : QString::fromStdString(vl::shell_texts::next(lang)));
    btnBack_->setText(hints ? QStringLiteral("[C]-◀") : QString::fromStdString(vl::shell_texts::back(lang)));
    btnKuvoProduct_->setText(hints ? QStringLiteral("[S][C]-S")
                                   : QString::fromUtf8(vl::TavkTexts::tavk_string_kuvo_product_in(lang)));
    btnOEMProduct_->setText(hints ? QStringLiteral("[S][C]-O")
                                  : QString::fromUtf8(vl::TavkTexts::tavk_string_oem_product_in(lang)));
}

// Starts a run and returns at once. The record is the settings backup to write into the headset; a
// null pointer means there is none.
void DeviceRecognitionViewController::doRecognize(std::shared_ptr<const KUVOBluetoothDeviceData> record) {
    auto* app = appController();
    // The flag also blocks a start while another part of the application is busy; the timer covers
    // a run whose result has not been handled yet.
    if (!app || app->state().onProcessing.load() || timer_->isActive()) return;  // one run at a time
    // The old thread must be joined before the run it used is replaced and before a new thread is
    // assigned.
    finishWorker();
    app->deleteTampFile();
    app->setStatus_withWarning(app->getStatusProcessing(), false);
    // Set before the two setControls() calls, because they read it to disable the buttons and
    // start the progress bar.
    app->state().onProcessing = true;
    app->setControls();
    setControls();

    // A new object per run, so that its result starts at 0 and no line or flag of the last run is
    // left over.
    worker_->run = std::make_unique<vl::RecognitionRun>();
    vl::RecognitionRequest request;
    request.callerMode = callerMode();
    request.isFirst = isFirst_;
    request.backup = std::move(record);
    ++runsStarted_;
    // The thread gets plain pointers. They stay valid because worker_ keeps the run until the next
    // doRecognize() or the destructor, and both join the thread first.
    vl::RecognitionRun* run = worker_->run.get();
    vl::AppServices* services = app;
    // The request is moved into the thread's own function object, since the local one is gone when
    // this method returns.
    worker_->thread = std::thread(
        [services, run, request = std::move(request)] { vl::threadMethodRecognize(*services, *run, request); });
    timer_->start();
}

// Handles a finished run once, on the page's thread. While the result is still 0 it does nothing
// and the next tick looks again.
void DeviceRecognitionViewController::timerMethodRecognize() {
    const int result = resultThreadRecognize();
    if (result < vl::kRecognitionOtherProduct) return;
    // Stopped before anything is shown, so that no further tick handles the same result a second
    // time.
    timer_->stop();
    // The result is the worker's last store, so this waits only for the thread to leave its
    // function.
    finishWorker();
    auto* app = appController();
    if (!app) return;
    const vl::RecognitionRun& run = *worker_->run;
    // Carried over into the next request, so a first-run probe that succeeded is not announced as
    // a first run again.
    isFirst_ = run.isFirst;
    // Comes before the busy flag is cleared and the controls are redrawn, so that both already see
    // the new record and product. For a run without a complete record it changes nothing.
    vl::applyRecognitionRun(*app, run);
    vl::AppState& s = app->state();
    s.onProcessing = false;
    app->setControls();
    setControls();

    const int lang = languageManager();
    if (result == vl::kRecognitionRecognized) {
        // The caller's page gets only the line in the current language; moveToCaller_withWarning()
        // builds lines for all languages where it needs them.
        moveToCaller_withWarning(run.strStatusThreadRecognize[static_cast<size_t>(lang)], run.doWarnThreadRecognize);
        return;
    }
    if (result == vl::kRecognitionOtherProduct) {
        // On the HID road the target still names the expected product, because the run ends before
        // replacing it. The message therefore names the product the user should connect.
        const std::string name = vl::shell_texts::productName(s.deviceTarget.load());
        app->openMessageBoxWithMessage_warning_buttonCancel_buttonOK_withSize_forWhat(
            vl::formatText(stringMessageDeviceOtherThan(), {name}), true, "", vl::shell_texts::ok(lang), 0,
            vl::kPurposeGoDeviceSelection);
        return;
    }
    if (result != vl::kRecognitionFailed) return;
    // The restart is offered only if the product last updated or restored was 0x5310 and the
    // present target is a different one.
    const bool offerRestart =
        s.deviceUpdatedOrRestored.load() == kRestartManagerProduct && s.deviceTarget.load() != kRestartManagerProduct;
    if (offerRestart) {
        const std::string title = vl::shell_texts::title();
        app->openMessageBoxWithMessage_warning_buttonCancel_buttonOK_withSize_forWhat(
            vl::formatText(stringMessageRestartingManager(), {title, title}), true, vl::shell_texts::no(lang),
            vl::shell_texts::yes(lang), 2, vl::kPurposeQuit);
    }
    vl::StatusLines lines;
    const int mode = s.mode.load();
    // A failed run without a complete record leaves this at its earlier value, so the failure text
    // may speak of the status from before the run.
    const int usb = s.usbStatus.load();
    for (int i = 0; i < vl::kLanguageCount; ++i) {
        const auto& reason = run.strStatusThreadRecognize[static_cast<size_t>(i)];
        const std::string failure = vl::shell_texts::statusFailure(mode, usb, i);
        // The two forms differ in their ending: with the restart question open the line ends after
        // the reason, otherwise "[N]" follows it.
        lines[static_cast<size_t>(i)] =
            offerRestart ? vl::formatText("%@. %@", {failure, reason}) : vl::formatText("%@. %@[N]", {failure, reason});
    }
    app->setStatusLines_withWarning(lines, true);
}

// Returns to the page that asked for the run and then sets the status. The status comes after the
// page change in each branch that sets one, so the line written here is the last.
void DeviceRecognitionViewController::moveToCaller_withWarning(const std::string& status, bool warning) {
    auto* app = appController();
    if (!app) return;
    app->setControls();
    vl::AppState& s = app->state();
    const int caller = callerMode();
    // A comparison and not a bit test: every status at or above the value counts. The status was
    // renewed just before by applyRecognitionRun().
    const bool managementMode = s.usbStatus.load() >= vl::kFirmwareManagementBit;
    // A backup that was not wholly written back is said first on the caller's
    // line too, in the warning colour: the caller's own success line alone
    // would tell of a restore that went as usual.
    const bool writeBackIncomplete = worker_->run && worker_->run->writeBackIncomplete;
    // Builds the caller's success line for each language, since the worker's own line is passed on
    // here in a single language only.
    auto successLines = [&](int mode) {
        vl::StatusLines lines;
        for (int i = 0; i < vl::kLanguageCount; ++i) {
            std::string line = vl::shell_texts::statusSuccess(mode, s.usbStatus.load(), i);
            if (writeBackIncomplete)
                line = vl::formatText("%@ %@", {vl::RecognitionTexts::writeBackIncomplete(i), line});
            lines[static_cast<size_t>(i)] = std::move(line);
        }
        return lines;
    };
    switch (caller) {
    case vl::kModeFirmwareUpdate:
    case vl::kModeFirmwareRestore:
        if (caller == vl::kModeFirmwareUpdate)
            app->setFirmwareUpdateWithStatus(false);
        else
            app->setFirmwareRestoreWithStatus(false);
        // The worker's own line is used only in management mode and without a DFU restart; in the
        // other cases the success line of the update or restore is shown, coloured only for an
        // incomplete write-back.
        if (managementMode && !s.isRestartDFU())
            app->setStatus_withWarning(status, warning);
        else
            app->setStatusLines_withWarning(successLines(caller), writeBackIncomplete);
        return;
    case vl::kModeDeviceSettings:
    case vl::kModeDeviceSettingsSecond:
    case vl::kModeDeviceSettingsSpeedDial:
        if (caller == vl::kModeDeviceSettings)
            app->setDeviceSettingsWithStatus(false);
        else if (caller == vl::kModeDeviceSettingsSecond)
            app->setDeviceSettingsSecondWithStatus(false);
        else
            app->setDeviceSettingsSpeedDialWithStatus(false);
        // Unlike the update and restore pages, this branch looks at the management mode alone and
        // passes on the run's own warning flag.
        if (managementMode)
            app->setStatus_withWarning(status, warning);
        else
            app->setStatusLines_withWarning(successLines(caller), warning);
        return;
    default:
        // Callers above 100 carry the number of a detail page: 103 goes back to page 3. Outside
        // management mode the status is left as that page has it.
        if (caller > 100) {
            app->setDetailViewController(caller - 100);
            if (managementMode) app->setStatus_withWarning(status, warning);
            return;
        }
        // Other callers, the device selection with mode 0 among them, go on to the firmware update
        // page.
        app->setFirmwareUpdateWithStatus(false);
        app->setStatus_withWarning(status, warning);
        return;
    }
}

// ---- Texts kept for the activation and recovery roads -------------------------------

namespace T = vl::RecognitionTexts;

std::string DeviceRecognitionViewController::stringInstructionNormalActivated() const {
    return T::stringInstructionNormalActivated(languageManager());
}
std::string DeviceRecognitionViewController::stringInstructionPressNextButtonAt(int n) const {
    return T::stringInstructionPressNextButtonAt(n, languageManager());
}
std::string DeviceRecognitionViewController::stringNODeviceSelected() const {
    return std::string(T::stringNODeviceSelected(languageManager()));
}
std::string DeviceRecognitionViewController::stringInstructionPressNextButtonAtWZR(int n) const {
    return T::stringInstructionPressNextButtonAtWZR(n, languageManager());
}
std::string DeviceRecognitionViewController::stringInstructionRestartToRecover() const {
    auto* app = appController();
    // Without an application the text is asked for with product code 0.
    return T::stringInstructionRestartToRecover(app ? app->state().deviceTarget.load() : 0, languageManager());
}
std::string DeviceRecognitionViewController::stringInstructionNormalActivation() const {
    return T::stringInstructionNormalActivation(languageManager());
}
std::string DeviceRecognitionViewController::stringInstructionNormalActivatedWZR() const {
    return T::stringInstructionNormalActivatedWZR(languageManager());
}
std::string DeviceRecognitionViewController::stringMessageNotSupportKuvoManagerForYQ82T() const {
    return T::stringMessageNotSupportKuvoManagerForYQ82T(languageManager());
}
std::string DeviceRecognitionViewController::stringMessageDeviceActivatedManagerRestart() const {
    return std::string(T::stringMessageDeviceActivatedManagerRestart(languageManager()));
}
std::string DeviceRecognitionViewController::stringMessageDeviceActivatedFollowInstruction() const {
    return std::string(T::stringMessageDeviceActivatedFollowInstruction(languageManager()));
}
std::string DeviceRecognitionViewController::stringMessageCannotOpenUSBActivate() const {
    return T::stringMessageCannotOpenUSBActivate(languageManager());
}
std::string DeviceRecognitionViewController::stringMessageCannotOpenUSBRestart() const {
    return std::string(T::stringMessageCannotOpenUSBRestart(languageManager()));
}
std::string DeviceRecognitionViewController::stringKuvoProduct() const {
    return T::stringKuvoProduct(languageManager());
}
std::string DeviceRecognitionViewController::stringOEMProduct() const {
    return std::string(T::stringOEMProduct(languageManager()));
}
// This and the next two take the language from the caller, not from the page.
std::string DeviceRecognitionViewController::tavk_string_mac_will_restart_in(int language) {
    return std::string(T::tavk_string_mac_will_restart_in(language));
}
std::string DeviceRecognitionViewController::tavk_string_cannot_activate_device_in(int language) {
    return std::string(T::tavk_string_cannot_activate_device_in(language));
}
std::string DeviceRecognitionViewController::tavk_string_device_activated_in(int language) {
    return std::string(T::tavk_string_device_activated_in(language));
}

// ---- Links -------------------------------------------------------------------------

std::vector<DeviceRecognitionViewController::LinkRange> DeviceRecognitionViewController::detectLinks(
    const QString& text) {
    std::vector<LinkRange> out;
    auto it = linkPattern().globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        // The pattern lets punctuation into a web address, so marks at the end are cut off here. A
        // match of 20 characters that ends in "?!" becomes a link of 18, and the marks stay plain
        // text.
        QString found = m.captured(0);
        while (!found.isEmpty() && QStringLiteral(".,;:!?").contains(found.back())) found.chop(1);
        if (found.isEmpty()) continue;
        QUrl url;
        // An "@" alone does not make a mail address: a web address may contain one too, but with
        // its scheme it also has a slash.
        if (found.contains(QLatin1Char('@')) && !found.contains(QLatin1Char('/')))
            url = QUrl(QStringLiteral("mailto:") + found);
        else if (found.startsWith(QStringLiteral("www."), Qt::CaseInsensitive))
            url = QUrl(QStringLiteral("https://") + found);
        else
            url = QUrl(found);
        if (!url.isValid()) continue;
        // The start is that of the untrimmed match, which still holds because only the end was
        // cut. Both numbers count UTF-16 units, as the cursor positions in autoLinkURLs() do.
        out.push_back({static_cast<int>(m.capturedStart(0)), static_cast<int>(found.size()), url});
    }
    return out;
}

// Lays the link formats over the plain text in a scratch document. The text is inserted as plain
// text, so characters such as "<" are shown and not read as markup.
QTextDocumentFragment DeviceRecognitionViewController::autoLinkURLs(const QString& text) {
    QTextDocument doc;
    QTextCursor(&doc).insertText(text);
    // Document positions match the text's: each line break becomes one block separator.
    for (const LinkRange& link : detectLinks(text)) {
        QTextCursor cursor(&doc);
        cursor.setPosition(link.start);
        // Moving with KeepAnchor selects the range: start 10 and length 5 select positions 10 to
        // 15. Formatting adds no characters, so the ranges after it stay right.
        cursor.setPosition(link.start + link.length, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setAnchor(true);
        format.setAnchorHref(link.url.toString());
        // The colour is read when the fragment is built; after a palette change it is the next
        // showInstruction() that brings the new one.
        format.setForeground(QGuiApplication::palette().link());
        format.setFontUnderline(true);
        cursor.mergeCharFormat(format);
    }
    // The fragment holds its own copy of the content, so it may outlive the local document.
    return QTextDocumentFragment(&doc);
}

// Makes the whole text one link to the given address, in fixed blue, whereas autoLinkURLs() finds
// its links in the text and uses the palette's colour.
QTextDocumentFragment DeviceRecognitionViewController::hyperlinkFromString_withURL(const QString& text,
                                                                                   const QUrl& url) {
    QTextDocument doc;
    QTextCharFormat format;
    format.setAnchor(true);
    format.setAnchorHref(url.toString());
    format.setForeground(QColor(Qt::blue));
    format.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    QTextCursor(&doc).insertText(text, format);
    return QTextDocumentFragment(&doc);
}

void DeviceRecognitionViewController::setHyperlinkWithTextView(QTextBrowser* view) {
    if (!view) return;
    // The setting has to come without a scheme: it is shown as it stands, and the scheme is put in
    // front only for the link's target.
    const QString page = QString::fromStdString(vl::siteSettings().cameraDownloadPage);
    view->clear();
    QTextCursor(view->document())
        .insertFragment(hyperlinkFromString_withURL(page, QUrl(QStringLiteral("https://") + page)));
}

// Hands the address to the desktop and returns null, as no view is created for it. A request for
// the main frame or with an invalid address does nothing.
QTextBrowser* DeviceRecognitionViewController::webView_createWebViewWithRequest(const QUrl& url, bool mainFrame) {
    if (!mainFrame && url.isValid()) QDesktopServices::openUrl(url);
    return nullptr;
}

// ---- Product lists -----------------------------------------------------------------

void DeviceRecognitionViewController::openProductList(const std::string& text, int size) {
    auto* app = appController();
    if (!app) return;
    app->openMessageBoxWithMessage_warning_buttonCancel_buttonOK_withSize_forWhat(
        text, false, "", vl::shell_texts::ok(languageManager()), size, vl::kPurposeInformation);
}

void DeviceRecognitionViewController::kuvoProductBtn() { openProductList(stringKuvoProduct(), 7); }
void DeviceRecognitionViewController::oemProductBtn() { openProductList(stringOEMProduct(), 8); }

// ---- The hold timer of the two-module unit ----------------------------------------

bool DeviceRecognitionViewController::recognizeDRK() {
    // Tries for the link without waiting, because a run can hold it for many seconds and the page
    // would stand still. False therefore means either a busy link or no recognition.
    vl::LinkSession session(std::try_to_lock);
    // The prefix selects the free function; without it the method would call itself.
    return session.held() && vl::recognizeDRK();
}

void DeviceRecognitionViewController::timerMethodDRKRecognize() {
    // The link serves one worker at a time: a tick during a recognition run waits for the next.
    vl::LinkSession session(std::try_to_lock);
    if (!session.held()) return;
    // As long as the tick returns false the timer goes on and the next tick tries again.
    if (!vl::drkRecognizeTick()) return;
    if (recognitionTimer_) recognitionTimer_->stop();
    // Cleared so that a later call finds no timer to stop.
    recognitionTimer_ = nullptr;
}
