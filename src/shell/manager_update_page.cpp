/*
 * Asks the user whether to download a newer manager, and runs the check that leads to this
 * question. The runner puts the built-in version into the controller's state, starts the worker
 * and polls it from a timer. Once the worker has ended, the runner copies the published version
 * and the download address into the state and, on an offer, has the controller show the page. The
 * page takes its question and its address from those same state fields, so they must be filled
 * before it is shown.
 */
#include "shell/manager_update_page.h"
#include "page_base/page_layout.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <cstdio>
#include <cstdlib>

#include "config/manager_version.h"
#include "core/app_state.h"
#include "core/manager_update_texts.h"
#include "core/texts/controller_texts.h"
#include "page_base/app_controller_interface.h"
#include "page_base/qt_text.h"

using vl::qtText;

namespace {

bool openInBrowser(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    // Only the https address built from the server base is ever handed on.
    if (!url.isValid() || url.scheme() != QLatin1String("https")) return false;
    return QDesktopServices::openUrl(url);
}

[[noreturn]] void endProcessNow() {
    // _Exit runs no exit handlers or static destructors and need not write out buffered C streams,
    // so output still waiting in them could be lost without this flush.
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace

ManagerUpdateViewController::ManagerUpdateViewController(QWidget* parent)
    : DetailViewController(vl::kModeManagerUpdate, parent),
      tfInstruction_(new QLabel(this)),
      btnYes_(new QPushButton(this)),
      btnNo_(new QPushButton(this)),
      btnReleaseNotes_(new QPushButton(this)),
      openUrl_(openInBrowser),
      exit_(endProcessNow) {
    tfInstruction_->setObjectName(QStringLiteral("tfInstruction"));
    tfInstruction_->setWordWrap(true);
    tfInstruction_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Plain text keeps Qt from guessing at markup, so a "<" in the filled-in texts shows as it is.
    tfInstruction_->setTextFormat(Qt::PlainText);
    btnYes_->setObjectName(QStringLiteral("btnYes"));
    btnNo_->setObjectName(QStringLiteral("btnNo"));
    btnReleaseNotes_->setObjectName(QStringLiteral("btnReleaseNotes"));
    btnYes_->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnReleaseNotes_);
    buttons->addStretch(1);
    buttons->addWidget(btnNo_);
    buttons->addWidget(btnYes_);
    auto* layout = new QVBoxLayout(this);
    vl::ui::setPageMargins(layout);
    // The stretch of 1 gives the spare height to the question, which keeps the button row at the
    // bottom.
    layout->addWidget(tfInstruction_, 1);
    layout->addLayout(buttons);

    connect(btnYes_, &QPushButton::clicked, this, [this] { okUpdate(); });
    connect(btnNo_, &QPushButton::clicked, this, [this] { cancelUpdate(); });
    btnReleaseNotes_->hide();
    btnReleaseNotes_->setEnabled(false);
}

void ManagerUpdateViewController::initializeObject() {
    if (auto* app = appController()) {
        // The shortcut display is switched off before setControls, because that leads to
        // setShortcuts, which chooses between key hints and words for the captions.
        app->setShowShortcuts(false);
        app->reflectShortcuts();
    }
    setControls();
}

void ManagerUpdateViewController::setControls() {
    setShortcuts();
    tfInstruction_->setText(stringInstruction());
}

void ManagerUpdateViewController::setShortcuts() {
    const int lang = languageManager();
    // Without a controller there are no hints, and the buttons get their words.
    const bool hints = appController() && appController()->state().showShortcuts.load();
    if (hints) {
        btnYes_->setText(QStringLiteral("[ENTER]"));
        btnNo_->setText(QStringLiteral("[ESC]"));
        btnReleaseNotes_->setText(QStringLiteral("[C]-[ENTER]"));
    } else {
        btnYes_->setText(qtText(vl::TavkTexts::tavk_string_yes_in(lang)));
        btnNo_->setText(qtText(vl::TavkTexts::tavk_string_no_in(lang)));
        btnReleaseNotes_->setText(qtText(vl::kManagerUpdateReleaseNotesCaption));
    }
    btnReleaseNotes_->hide();
    btnReleaseNotes_->setEnabled(false);
}

QString ManagerUpdateViewController::stringInstruction() const {
    const int lang = languageManager();
    vl::ManagerVersion published;
    if (auto* app = appController()) {
        const auto& st = app->state();
        published.major = st.managerLatestVersionMajor.load();
        published.minor = st.managerLatestVersionMinor.load();
        published.secondary = st.managerLatestVersionSecondary.load();
    }
    // The Yes and No words put into the question are the ones setShortcuts writes on the buttons
    // when no hints are shown, so both must keep using the same texts.
    const std::string title = vl::TavkTexts::tavk_title_in(0, lang);
    return QString::fromStdString(vl::managerUpdateInstruction(
        lang, title, published, vl::TavkTexts::tavk_string_yes_in(lang), vl::TavkTexts::tavk_string_no_in(lang)));
}

void ManagerUpdateViewController::okUpdate() {
    const std::string address = appController() ? appController()->state().urlManagerUpdate.get() : std::string();
    // The address has to be handed over before exit_, since the default exit_ never returns.
    if (!address.empty() && openUrl_) openUrl_(QString::fromStdString(address));
    if (exit_) exit_();
}

void ManagerUpdateViewController::cancelUpdate() {
    if (auto* app = appController()) app->setDeviceSelection();
}

namespace vl {

ManagerUpdateCheckRunner::ManagerUpdateCheckRunner(QObject* parent) : QObject(parent), timer_(new QTimer(this)) {
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, &ManagerUpdateCheckRunner::timerMethodCheckManagerUpdate);
}

ManagerUpdateCheckRunner::~ManagerUpdateCheckRunner() = default;

// The active timer is the only mark of a check in progress. It is stopped before the callbacks of
// a finished check run, so those already see false here.
bool ManagerUpdateCheckRunner::running() const { return timer_->isActive(); }

bool ManagerUpdateCheckRunner::checkManagerUpdate(AppControllerInterface* app, std::function<void()> afterCheck) {
    if (app == nullptr || running()) return false;
    // The processing flag goes up before the claim, so a refused claim has to take it down again
    // and refresh the controls, or the controller would stay busy with no timer to clear the flag.
    app->state().onProcessing = true;
    app->setControls();
    if (!claimManagerUpdateCheck()) {
        app->state().onProcessing = false;
        app->setControls();
        return false;
    }
    app_ = app;
    afterCheck_ = std::move(afterCheck);
    auto& st = app->state();
    // Until the worker has reported, the state holds this manager's own version.
    st.managerLatestVersionMajor = kManagerVersionMajor;
    st.managerLatestVersionMinor = kManagerVersionMinor;
    st.managerLatestVersionSecondary = kManagerVersionSecondary;
    check_ = std::make_unique<ManagerUpdateCheck>();
    check_->start(options_);
    timer_->start();
    return true;
}

void ManagerUpdateCheckRunner::timerMethodCheckManagerUpdate() {
    // A tick that finds the worker still busy just returns and the next one asks again. A worker
    // that ends 2.3 seconds after the start is noticed at about 3 seconds.
    if (!check_ || !check_->threadTerminated()) return;
    timer_->stop();
    // The results are copied into locals because reset() below destroys the check object, while
    // the version, the address and the offer are still needed afterwards.
    const ManagerVersion published = check_->published();
    const bool offer = check_->goManagerUpdate();
    check_->wait();
    check_.reset();
    auto& st = app_->state();
    st.managerLatestVersionMajor = published.major;
    st.managerLatestVersionMinor = published.minor;
    st.managerLatestVersionSecondary = published.secondary;
    st.urlManagerUpdate.set(published.downloadUrl);
    // The flag is cleared before setControls, so that the refresh sees the check as ended.
    st.onProcessing = false;
    app_->setControls();
    // The refresh of the selection page comes first and the change to the update page last, so the
    // refresh does not run after the new page has been asked for.
    if (afterCheck_) afterCheck_();
    if (offer) app_->setManagerUpdate();
}

}  // namespace vl
