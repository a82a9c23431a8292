#include "recognition/ui/device_recognition_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>
#include <thread>

#include "app/shell_texts.h"
#include "app/texts/format_text.h"
#include "recognition/recognition_texts.h"
#include "recognition/recognition_worker.h"

namespace {

constexpr int kPollIntervalMs = 1000;
constexpr int kRestartManagerProduct = 0x5310;

// The text as HTML with every web address made a link.
QString autoLinkURLs(const std::string& text) {
    QString html = QString::fromStdString(text).toHtmlEscaped();
    static const QRegularExpression url(QStringLiteral(R"((https?://[^\s<>"]+))"));
    html.replace(url, QStringLiteral(R"(<a href="\1">\1</a>)"));
    html.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
    return QStringLiteral("<div style=\"white-space: pre-wrap;\">%1</div>").arg(html);
}

}  // namespace

// One run: the worker's thread and the fields it fills. A run object is
// touched by the page only after its result was published.
struct DeviceRecognitionViewController::Worker {
    std::unique_ptr<vl::RecognitionRun> run;
    std::thread thread;
};

DeviceRecognitionViewController::DeviceRecognitionViewController(QWidget* parent)
    : vl::DeviceRecognitionPage(parent), worker_(std::make_unique<Worker>()) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 18);
    lblTitle_ = new QLabel(this);
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    lblTitle_->setAlignment(Qt::AlignCenter);
    QFont tf = lblTitle_->font();
    tf.setPointSize(tf.pointSize() + 6);
    tf.setBold(true);
    lblTitle_->setFont(tf);
    tvInstruction_ = new QTextBrowser(this);
    tvInstruction_->setObjectName(QStringLiteral("tvInstruction"));
    tvInstruction_->setReadOnly(true);
    tvInstruction_->setOpenExternalLinks(true);
    tvInstruction_->setFrameShape(QFrame::NoFrame);
    piProcessing_ = new QProgressBar(this);
    piProcessing_->setObjectName(QStringLiteral("piProcessing"));
    piProcessing_->setTextVisible(false);
    piProcessing_->setFixedHeight(8);
    btnBack_ = new QPushButton(this);
    btnBack_->setObjectName(QStringLiteral("btnBack"));
    btnNext_ = new QPushButton(this);
    btnNext_->setObjectName(QStringLiteral("btnNext"));
    btnNext_->setDefault(true);

    layout->addWidget(lblTitle_);
    layout->addWidget(tvInstruction_, 1);
    layout->addWidget(piProcessing_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnBack_);
    buttons->addStretch(1);
    buttons->addWidget(btnNext_);
    layout->addLayout(buttons);

    timer_ = new QTimer(this);
    timer_->setInterval(kPollIntervalMs);
    connect(timer_, &QTimer::timeout, this, [this] { timerMethodRecognize(); });
    connect(btnNext_, &QPushButton::clicked, this, [this] { recognize(); });
    connect(btnBack_, &QPushButton::clicked, this, [this] { targetDevice(); });
    showInstruction();
}

DeviceRecognitionViewController::~DeviceRecognitionViewController() {
    timer_->stop();
    if (worker_->thread.joinable()) worker_->thread.join();
}

void DeviceRecognitionViewController::finishWorker() {
    if (worker_->thread.joinable()) worker_->thread.join();
}

int DeviceRecognitionViewController::resultThreadRecognize() const {
    return worker_->run ? worker_->run->result() : vl::kRecognitionRunning;
}

vl::StatusLines DeviceRecognitionViewController::strStatusThreadRecognize() const {
    if (resultThreadRecognize() < vl::kRecognitionOtherProduct) return {};
    return worker_->run->strStatusThreadRecognize;
}

bool DeviceRecognitionViewController::doWarnThreadRecognize() const {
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

void DeviceRecognitionViewController::showInstruction() {
    lblTitle_->setText(pageTitle());
    tvInstruction_->setHtml(autoLinkURLs(stringInstruction()));
}

void DeviceRecognitionViewController::initializeObject() {
    isFirst_ = true;
    auto* app = appController();
    if (!app) return;
    app->setShowShortcuts(false);
    app->reflectShortcuts();
    vl::AppState& s = app->state();
    if (s.restartToRecover.load()) {
        vl::StatusLines lines;
        for (int i = 0; i < vl::kLanguageCount; ++i)
            lines[static_cast<size_t>(i)] = vl::formatText(
                "%@. %@", {vl::shell_texts::statusDefault(vl::kModeDeviceRecognition, 0x4D10, i),
                           vl::shell_texts::continueFirmwareUpdateOrRestore(s.modeRestartToRecover.load(), i)});
        app->setStatusLines_withWarning(lines, true);
    } else {
        app->setStatus_withWarning(app->getStrStatus(), false);
    }
    showInstruction();
}

void DeviceRecognitionViewController::setControls() {
    setShortcuts();
    showInstruction();
    auto* app = appController();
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
    const bool hints = app && app->state().showShortcuts.load();
    const int lang = languageManager();
    btnNext_->setText(hints ? QStringLiteral("[C]-▶") : QString::fromStdString(vl::shell_texts::next(lang)));
    btnBack_->setText(hints ? QStringLiteral("[C]-◀") : QString::fromStdString(vl::shell_texts::back(lang)));
}

void DeviceRecognitionViewController::doRecognize(std::shared_ptr<const KUVOBluetoothDeviceData> record) {
    auto* app = appController();
    if (!app || app->state().onProcessing.load() || timer_->isActive()) return;  // one run at a time
    finishWorker();
    app->deleteTampFile();
    app->setStatus_withWarning(app->getStatusProcessing(), false);
    app->state().onProcessing = true;
    app->setControls();
    setControls();

    worker_->run = std::make_unique<vl::RecognitionRun>();
    vl::RecognitionRequest request;
    request.callerMode = callerMode();
    request.isFirst = isFirst_;
    request.backup = std::move(record);
    ++runsStarted_;
    vl::RecognitionRun* run = worker_->run.get();
    vl::AppServices* services = app;
    worker_->thread = std::thread([services, run, request = std::move(request)] {
        vl::threadMethodRecognize(*services, *run, request);
    });
    timer_->start();
}

void DeviceRecognitionViewController::timerMethodRecognize() {
    const int result = resultThreadRecognize();
    if (result < vl::kRecognitionOtherProduct) return;
    timer_->stop();
    finishWorker();
    auto* app = appController();
    if (!app) return;
    const vl::RecognitionRun& run = *worker_->run;
    isFirst_ = run.isFirst;
    vl::applyRecognitionRun(*app, run);
    vl::AppState& s = app->state();
    s.onProcessing = false;
    app->setControls();
    setControls();

    const int lang = languageManager();
    if (result == vl::kRecognitionRecognized) {
        moveToCaller_withWarning(run.strStatusThreadRecognize[static_cast<size_t>(lang)], run.doWarnThreadRecognize);
        return;
    }
    if (result == vl::kRecognitionOtherProduct) {
        const std::string name = vl::shell_texts::productName(s.deviceTarget.load());
        app->openMessageBoxWithMessage_warning_buttonCancel_buttonOK_withSize_forWhat(
            vl::formatText(stringMessageDeviceOtherThan(), {name}), true, "", vl::shell_texts::ok(lang), 0,
            vl::kPurposeGoDeviceSelection);
        return;
    }
    if (result != vl::kRecognitionFailed) return;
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
    const int usb = s.usbStatus.load();
    for (int i = 0; i < vl::kLanguageCount; ++i) {
        const auto& reason = run.strStatusThreadRecognize[static_cast<size_t>(i)];
        const std::string failure = vl::shell_texts::statusFailure(mode, usb, i);
        lines[static_cast<size_t>(i)] = offerRestart ? vl::formatText("%@. %@", {failure, reason})
                                                     : vl::formatText("%@. %@[N]", {failure, reason});
    }
    app->setStatusLines_withWarning(lines, true);
}

void DeviceRecognitionViewController::moveToCaller_withWarning(const std::string& status, bool warning) {
    auto* app = appController();
    if (!app) return;
    app->setControls();
    vl::AppState& s = app->state();
    const int caller = callerMode();
    const bool managementMode = s.usbStatus.load() >= vl::kFirmwareManagementBit;
    auto successLines = [&](int mode) {
        vl::StatusLines lines;
        for (int i = 0; i < vl::kLanguageCount; ++i)
            lines[static_cast<size_t>(i)] = vl::shell_texts::statusSuccess(mode, s.usbStatus.load(), i);
        return lines;
    };
    switch (caller) {
    case vl::kModeFirmwareUpdate:
    case vl::kModeFirmwareRestore:
        if (caller == vl::kModeFirmwareUpdate)
            app->setFirmwareUpdateWithStatus(false);
        else
            app->setFirmwareRestoreWithStatus(false);
        if (managementMode && !s.isRestartDFU())
            app->setStatus_withWarning(status, warning);
        else
            app->setStatusLines_withWarning(successLines(caller), false);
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
        if (managementMode)
            app->setStatus_withWarning(status, warning);
        else
            app->setStatusLines_withWarning(successLines(caller), warning);
        return;
    default:
        if (caller > 100) {
            app->setDetailViewController(caller - 100);
            if (managementMode) app->setStatus_withWarning(status, warning);
            return;
        }
        app->setFirmwareUpdateWithStatus(false);
        app->setStatus_withWarning(status, warning);
        return;
    }
}
