/*
 * Lets the user fix the product a run works on and hands it to the controller. The page keeps its
 * own choice in deviceTargetSelected_: start-up reads it from the controller's state or falls back
 * to the default, and the home button or Next writes it back through targetDeviceSet, which then
 * starts recognition. setControls redraws everything from that choice and the processing flag, and
 * is also the callback given to the manager update check.
 */
#include "shell/device_selection_page.h"
#include "page_base/page_layout.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <array>

#include "core/shell_texts.h"
#include "shell/images.h"
#include "shell/manager_update_page.h"

namespace {
// Codes of the product buttons this edition keeps hidden.
constexpr std::array<int, 18> kProductButtonCodes = {0x4D10, 0x4D20, 0x2020, 0x4D05, 0x4D15, 0x4020,
                                                     0x2010, 0x4030, 0x4010, 0x5010, 0x5020, 0x5030,
                                                     0x5040, 0x4110, 0x5210, 0x5310, 0x3010, 0x4120};
}  // namespace

DeviceSelectionViewController::DeviceSelectionViewController(QWidget* parent)
    : vl::DeviceSelectionPage(parent), managerUpdateCheck_(new vl::ManagerUpdateCheckRunner(this)) {
    auto* layout = new QVBoxLayout(this);
    vl::ui::setPageMargins(layout);
    lblTitle_ = vl::ui::makePageTitle(this);
    btnHome_ = new QPushButton(this);
    btnHome_->setObjectName(QStringLiteral("btnHome"));
    btnHome_->setMinimumSize(300, 220);
    btnHome_->setIconSize(QSize(280, 200));
    btnHome_->setFlat(true);
    lblHint_ = new QLabel(this);
    lblHint_->setObjectName(QStringLiteral("lblHint"));
    lblHint_->setAlignment(Qt::AlignCenter);
    piProcessing_ = vl::ui::makeProcessingBar(this);
    btnBack_ = new QPushButton(this);
    btnBack_->setObjectName(QStringLiteral("btnBack"));
    btnBack_->setEnabled(false);  // caption only on this page
    btnNext_ = new QPushButton(this);
    btnNext_->setObjectName(QStringLiteral("btnNext"));
    btnNext_->setDefault(true);

    layout->addWidget(lblTitle_);
    layout->addStretch(1);
    layout->addWidget(btnHome_, 0, Qt::AlignCenter);
    layout->addWidget(lblHint_);
    layout->addStretch(1);
    layout->addWidget(piProcessing_);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnBack_);
    buttons->addStretch(1);
    buttons->addWidget(btnNext_);
    layout->addLayout(buttons);

    connect(btnHome_, &QPushButton::clicked, this, [this] { btnHomeClick(); });
    // The processing flag is read at the click and not when the page was drawn, so an operation
    // begun in between still holds Next back.
    connect(btnNext_, &QPushButton::clicked, this, [this] {
        if (auto* app = appController(); app && !app->state().onProcessing.load()) targetDeviceSet();
    });
}

void DeviceSelectionViewController::initializeObjectOnStartUp(bool startUp) {
    auto* app = appController();
    if (!app) return;
    app->setShowShortcuts(false);
    app->reflectShortcuts();
    deviceTargetSelected_ = app->state().deviceTarget.load();
    app->setTitle();
    // A stored target of 0 means that none was chosen. Just the page's copy takes the default
    // here; the state gets it when targetDeviceSet runs.
    if (deviceTargetSelected_ == 0) deviceTargetSelected_ = kDefaultTarget;
    setControls();
    if (startUp) checkManagerUpdate();
}

void DeviceSelectionViewController::checkManagerUpdate() {
    // The counter goes up before the check starts, so a further start-up call returns here even
    // while the first check is still running.
    if (managerUpdateChecks_ > 0) return;
    ++managerUpdateChecks_;
    managerUpdateCheck_->checkManagerUpdate(appController(), [this] { setControls(); });
}

void DeviceSelectionViewController::setControls() {
    auto* app = appController();
    if (deviceTargetSelected_ == 0x4010) {
        // 0x4010 is no longer offered; 0x4D10 takes its place.
        deviceTargetSelected_ = 0x4D10;
        // The state moves along with the page, so code that reads the target from there does not
        // keep the old code.
        if (app) app->state().deviceTarget = 0x4D10;
    }
    const int lang = languageManager();
    lblTitle_->setText(QString::fromStdString(vl::shell_texts::modeName(vl::kModeDeviceSelection, lang)));
    QPixmap home = vl::ui::loadImage(QStringLiteral("vostrelinhome.png"));
    btnHome_->setEnabled(true);
    btnHome_->show();
    if (!home.isNull()) {
        btnHome_->setIcon(home);
        btnHome_->setText({});
    } else {
        btnHome_->setIcon({});
        btnHome_->setText(QString::fromStdString(vl::shell_texts::productName(deviceTargetSelected_)));
    }
    QString name = QString::fromStdString(vl::shell_texts::productName(deviceTargetSelected_));
    // A product without a name shows its code, padded to four lower-case hex digits: 0x4D10 gives
    // "0x4d10" and 0x20 would give "0x0020".
    lblHint_->setText(name.isEmpty() ? QStringLiteral("0x%1").arg(deviceTargetSelected_, 4, 16, QChar('0')) : name);
    setShortcuts();
    btnBack_->setText(QString::fromStdString(vl::shell_texts::back(lang)));
    const bool busy = app && app->state().onProcessing.load();
    if (busy) {
        piProcessing_->setRange(0, 0);  // spinning
        piProcessing_->show();
    } else {
        // Giving back a real range ends the busy animation that the range 0 to 0 stands for in Qt.
        piProcessing_->setRange(0, 100);
        piProcessing_->setValue(0);
        piProcessing_->hide();
    }
}

void DeviceSelectionViewController::setShortcuts() {
    auto* app = appController();
    const bool hints = app && app->state().showShortcuts.load();
    // The hint matches the window's actNext, Ctrl and the right arrow; "[C]" is explained as Ctrl
    // in lblShortcutsKeys.
    btnNext_->setText(hints ? QStringLiteral("[C]-▶")
                            : QString::fromStdString(vl::shell_texts::next(languageManager())));
}

void DeviceSelectionViewController::targetDeviceSet() {
    auto* app = appController();
    if (!app) return;
    // Stored before recognition starts, so that whatever recognition reads from the state is this
    // page's choice.
    app->state().deviceTarget = deviceTargetSelected_;
    app->setDeviceRecognitionWithStatus_info_from(true, nullptr, 0);
}

void DeviceSelectionViewController::targetDeviceSelected(int buttonIndex) {
    // An index outside the table, such as -1 or 18, keeps this value. Index 1 gives 0x4D20; index
    // 8 gives 0x4010, which setControls turns into 0x4D10 again.
    deviceTargetSelected_ = 0x4D10;
    if (buttonIndex >= 0 && buttonIndex < static_cast<int>(kProductButtonCodes.size()))
        deviceTargetSelected_ = kProductButtonCodes[static_cast<size_t>(buttonIndex)];
    setControls();
}
