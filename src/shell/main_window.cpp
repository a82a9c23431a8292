/*
 * Builds the fixed-size main window with its widgets, menus and shortcut actions, and offers a few
 * methods to switch pages and show a status. The constructor places the widgets by hand on
 * mainView, from the constants below. It connects no signals: behaviour comes from outside,
 * through the widgets and actions and through the onClick, canClose and closed callbacks. Among
 * overlapping widgets the one created later lies on top, so the order of creation in the
 * constructor matters.
 */
#include "shell/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>

#include "page_base/detail_view_controller.h"
#include "shell/images.h"
#include "shell/message_box.h"

namespace {

constexpr int kWindowWidth = 900;
constexpr int kWindowHeight = 620;
constexpr int kHeaderHeight = 84;
// The same margin on the left, the right and under the status row.
constexpr int kMargin = 16;
constexpr int kLeftX = kMargin;
constexpr int kLeftWidth = 200;
constexpr int kRightX = 232;
// 900 - 232 - 16 = 652, so the right column ends at x = 884, one margin from the edge.
constexpr int kRightWidth = kWindowWidth - kRightX - kMargin;
constexpr int kDetailTitleY = kHeaderHeight + 12;
constexpr int kDetailTitleHeight = 34;
// 84 + 12 + 34 = 130: the page box begins directly under the title bar.
constexpr int kDetailY = kDetailTitleY + kDetailTitleHeight;
// The status line holds two lines: a failure and what to do about it.
constexpr int kStatusHeight = 40;
// 620 - 16 - 40 = 564. The page height and the bottom buttons are worked out from this, so a
// taller status line takes its room from the pages.
constexpr int kStatusY = kWindowHeight - kMargin - kStatusHeight;
// 564 - 12 - 130 = 422, with 12 left free above the status row.
constexpr int kDetailHeight = kStatusY - 12 - kDetailY;
constexpr int kBottomButtonHeight = 30;
// Centres the buttons on the status line: 564 + (40 - 30) / 2 = 569.
constexpr int kBottomButtonY = kStatusY + (kStatusHeight - kBottomButtonHeight) / 2;
constexpr int kLanguageButtonWidth = 72;  // a flag
constexpr int kBottomButtonWidth = 96;
constexpr int kBottomButtonGap = 6;

QLabel* makeLabel(QWidget* parent, const char* name) {
    auto* l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    return l;
}

QPushButton* makeButton(QWidget* parent, const char* name) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

KUVOBluetoothMainButton* makeMainButton(QWidget* parent, const char* name, int slot) {
    auto* b = new KUVOBluetoothMainButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(VIDADedozurezEreraraMainWindow::mainButtonSlot(slot));
    return b;
}

QAction* makeAction(QWidget* owner, const char* name, const QKeySequence& keys = {}) {
    auto* a = new QAction(owner);
    a->setObjectName(QString::fromLatin1(name));
    if (!keys.isEmpty()) {
        a->setShortcut(keys);
        // The key works wherever the focus is within the window, not just on the owner.
        a->setShortcutContext(Qt::WindowShortcut);
    }
    // A shortcut is live only once its action belongs to a widget, and these actions are in no
    // menu. The parent given above merely takes care of deletion.
    owner->addAction(a);
    return a;
}

}  // namespace

void VIDADedozurezEreraraView::mousePressEvent(QMouseEvent* event) {
    // Reports a press on the window's free area. A press that a child accepts, such as one on a
    // button, does not reach this view.
    if (onClick) onClick();
    QWidget::mousePressEvent(event);
}

QRect VIDADedozurezEreraraMainWindow::mainButtonSlot(int index) {
    // Buttons 46 high at steps of 54 leave gaps of 8. Slot 0 starts at 84 + 190 = 274; slot 4
    // starts at 490 and ends at 536, just above the shortcut legend at 538.
    return QRect(kLeftX, kHeaderHeight + 190 + index * 54, kLeftWidth, 46);
}

VIDADedozurezEreraraMainWindow::VIDADedozurezEreraraMainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("mainWindow"));
    setWindowIcon(vl::ui::applicationIcon());
    // A window of fixed size has nothing to maximise.
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    mainView = new VIDADedozurezEreraraView(this);
    mainView->setObjectName(QStringLiteral("mainView"));
    // A child widget paints its palette's Window colour only with this switched on, which is why
    // the coloured labels below make the same call.
    mainView->setAutoFillBackground(true);
    QPalette pal = mainView->palette();
    pal.setColor(QPalette::Window, QColor(246, 246, 248));
    mainView->setPalette(pal);
    setCentralWidget(mainView);
    // The content's size is fixed here; the window's own size follows from it and the menu bar
    // through the layout constraint set at the end.
    mainView->setFixedSize(kWindowWidth, kWindowHeight);

    imgManager = makeLabel(mainView, "imgManager");
    imgManager->setGeometry(0, 0, kWindowWidth, kHeaderHeight);
    imgManager->setAutoFillBackground(true);
    QPalette headerPal = imgManager->palette();
    headerPal.setColor(QPalette::Window, QColor(32, 36, 44));
    headerPal.setColor(QPalette::WindowText, Qt::white);
    imgManager->setPalette(headerPal);

    // Device panel.
    imgProduct = makeLabel(mainView, "imgProduct");
    // Centred in the left column: 16 + (200 - 96) / 2 = 68.
    imgProduct->setGeometry(kLeftX + (kLeftWidth - 96) / 2, kHeaderHeight + 14, 96, 96);
    imgProduct->setAlignment(Qt::AlignCenter);
    lblProduct = makeLabel(mainView, "lblProduct");
    lblProduct->setGeometry(kLeftX, kHeaderHeight + 116, kLeftWidth, 24);
    lblProduct->setAlignment(Qt::AlignCenter);
    QFont productFont = lblProduct->font();
    productFont.setBold(true);
    productFont.setPointSize(productFont.pointSize() + 2);
    lblProduct->setFont(productFont);
    lblVersion = makeLabel(mainView, "lblVersion");
    lblVersion->setGeometry(kLeftX, kHeaderHeight + 142, kLeftWidth, 22);
    lblVersion->setAlignment(Qt::AlignCenter);

    btnDeviceSelection = makeMainButton(mainView, "btnDeviceSelection", 0);
    btnDeviceRecognition = makeMainButton(mainView, "btnDeviceRecognition", 1);
    btnFirmwareUpdate = makeMainButton(mainView, "btnFirmwareUpdate", 2);
    btnFirmwareRestore = makeMainButton(mainView, "btnFirmwareRestore", 3);
    btnDeviceSettings = makeMainButton(mainView, "btnDeviceSettings", 4);

    // Detail title with the two-page header.
    lblDetailTitle = makeLabel(mainView, "lblDetailTitle");
    lblDetailTitle->setGeometry(kRightX, kDetailTitleY, kRightWidth, kDetailTitleHeight);
    lblDetailTitle->setAutoFillBackground(true);
    QPalette gridPal = lblDetailTitle->palette();
    gridPal.setColor(QPalette::Window, QColor(204, 204, 204));  // the system's grid colour
    lblDetailTitle->setPalette(gridPal);
    // The first tab runs from 240 to 420 and the second starts at 232 + 12 + 180 = 424, leaving a
    // gap of 4. The drop-down list uses the same width.
    const int tabW = 180;
    lblDetailTitlePagesBottomLine = makeLabel(mainView, "lblDetailTitlePagesBottomLine");
    // Lies on the title's last pixel row, y = 129. The tab backgrounds are created later and reach
    // down to that row, so a shown tab interrupts the line and joins the page below.
    lblDetailTitlePagesBottomLine->setGeometry(kRightX, kDetailY - 1, kRightWidth, 1);
    lblDetailTitlePagesBottomLine->setAutoFillBackground(true);
    lblDetailTitlePagesBottomLine->setPalette(gridPal);
    lblDetailTitlePagesFirstBackground = makeLabel(mainView, "lblDetailTitlePagesFirstBackground");
    lblDetailTitlePagesFirstBackground->setGeometry(kRightX + 8, kDetailTitleY + 4, tabW, kDetailTitleHeight - 4);
    lblDetailTitlePagesFirstForeground = makeLabel(mainView, "lblDetailTitlePagesFirstForeground");
    lblDetailTitlePagesFirstForeground->setGeometry(kRightX + 8, kDetailTitleY + 4, tabW, kDetailTitleHeight - 4);
    lblDetailTitlePagesFirstForeground->setAlignment(Qt::AlignCenter);
    // Each tab is three widgets of equal geometry: the background, the text and, on top, a flat
    // button without a caption that takes the clicks. Moving a tab means moving all three.
    btnDetailTitlePagesFirst = makeButton(mainView, "btnDetailTitlePagesFirst");
    btnDetailTitlePagesFirst->setGeometry(kRightX + 8, kDetailTitleY + 4, tabW, kDetailTitleHeight - 4);
    btnDetailTitlePagesFirst->setFlat(true);
    lblDetailTitlePagesSecondBackground = makeLabel(mainView, "lblDetailTitlePagesSecondBackground");
    lblDetailTitlePagesSecondBackground->setGeometry(kRightX + 12 + tabW, kDetailTitleY + 4, tabW,
                                                     kDetailTitleHeight - 4);
    lblDetailTitlePagesSecondForeground = makeLabel(mainView, "lblDetailTitlePagesSecondForeground");
    lblDetailTitlePagesSecondForeground->setGeometry(kRightX + 12 + tabW, kDetailTitleY + 4, tabW,
                                                     kDetailTitleHeight - 4);
    lblDetailTitlePagesSecondForeground->setAlignment(Qt::AlignCenter);
    btnDetailTitlePagesSecond = makeButton(mainView, "btnDetailTitlePagesSecond");
    btnDetailTitlePagesSecond->setGeometry(kRightX + 12 + tabW, kDetailTitleY + 4, tabW, kDetailTitleHeight - 4);
    btnDetailTitlePagesSecond->setFlat(true);
    // The foreground labels stay unfilled, so that the background shows through behind their text.
    for (QLabel* l : {lblDetailTitlePagesFirstBackground, lblDetailTitlePagesSecondBackground})
        l->setAutoFillBackground(true);

    detailBox = new QStackedWidget(mainView);
    detailBox->setObjectName(QStringLiteral("detailBox"));
    detailBox->setGeometry(kRightX, kDetailY, kRightWidth, kDetailHeight);
    detailBox->setAutoFillBackground(true);
    QPalette boxPal = detailBox->palette();
    boxPal.setColor(QPalette::Window, Qt::white);
    detailBox->setPalette(boxPal);
    detailBox->setFrameShape(QFrame::StyledPanel);

    // Drop-down tab list under the second header label.
    boxListTabsBox = new QFrame(mainView);
    boxListTabsBox->setObjectName(QStringLiteral("boxListTabsBox"));
    // The cast holds because a QFrame was assigned just above.
    static_cast<QFrame*>(boxListTabsBox)->setFrameShape(QFrame::Box);
    boxListTabsBox->setAutoFillBackground(true);
    // Three rows of 30 with 3 above and 3 below make 96. The left edge, 424, is that of the second
    // tab.
    boxListTabsBox->setGeometry(kRightX + 12 + tabW, kDetailY, tabW, 3 * 30 + 6);
    for (int i = 0; i < 3; ++i) {
        // The three labels share one object name, and so do the three buttons; the arrays' indexes
        // tell the rows apart, not a search by name.
        lblListTabs[i] = makeLabel(boxListTabsBox, "lblListTabs");
        lblListTabs[i]->setGeometry(3, 3 + i * 30, tabW - 6, 30);
        lblListTabs[i]->setAutoFillBackground(true);
        btnListTabs[i] = makeButton(boxListTabsBox, "btnListTabs");
        btnListTabs[i]->setGeometry(3, 3 + i * 30, tabW - 6, 30);
        btnListTabs[i]->setFlat(true);
    }
    // The list overlaps the page box and has to lie above it.
    boxListTabsBox->raise();

    // Bottom row: the status line, then language, About and Close, the last
    // one flush with the page box's right edge.
    const int buttonsX = kWindowWidth - kMargin - kLanguageButtonWidth - 2 * (kBottomButtonWidth + kBottomButtonGap);
    tfStatus = makeLabel(mainView, "tfStatus");
    // 608 - 12 - 16 = 580 wide, which leaves 12 before the language button.
    tfStatus->setGeometry(kLeftX, kStatusY, buttonsX - 12 - kLeftX, kStatusHeight);
    tfStatus->setAutoFillBackground(true);
    tfStatus->setFrameShape(QFrame::StyledPanel);
    tfStatus->setIndent(8);
    // A label left to itself guesses whether its text is markup; messages may hold file paths and
    // other outside text, which must appear as written.
    tfStatus->setTextFormat(Qt::PlainText);
    tfStatus->setWordWrap(true);
    btnStatus = makeButton(mainView, "btnStatus");
    // Sits on the right end of the status line, from x = 565, and is created after it so that it
    // lies on top.
    btnStatus->setGeometry(tfStatus->geometry().right() - 30, kBottomButtonY, 30, kBottomButtonHeight);
    btnLanguageManager = makeButton(mainView, "btnLanguageManager");
    btnLanguageManager->setGeometry(buttonsX, kBottomButtonY, kLanguageButtonWidth, kBottomButtonHeight);
    const int aboutX = buttonsX + kLanguageButtonWidth + kBottomButtonGap;
    btnAbout = makeButton(mainView, "btnAbout");
    btnAbout->setGeometry(aboutX, kBottomButtonY, kBottomButtonWidth, kBottomButtonHeight);
    btnClose = makeButton(mainView, "btnClose");
    btnClose->setGeometry(aboutX + kBottomButtonWidth + kBottomButtonGap, kBottomButtonY, kBottomButtonWidth,
                          kBottomButtonHeight);
    lblShortcutsKeys = makeLabel(mainView, "lblShortcutsKeys");
    lblShortcutsKeys->setGeometry(kLeftX, kStatusY - 26, kLeftWidth + 200, 22);
    lblShortcutsKeys->setText(QStringLiteral("[C] = Ctrl   [S] = Shift   [O] = Alt"));
    lblShortcutsKeys->hide();

    sheetMessageBox = new VIDADedozurezEreraraMessageBox(this);

    // Menus. Hide/Show All have no counterpart on a Linux desktop; the
    // window's minimise takes "Hide This".
    menuApp = menuBar()->addMenu(QString());
    menuItemAbout = menuApp->addAction(QString());
    menuItemAbout->setObjectName(QStringLiteral("menuItemAbout"));
    menuItemManagerLanguage = menuApp->addAction(QString());
    menuItemDiagnosticLog = menuApp->addAction(QString());
    menuItemKeyboradShortcuts = menuApp->addAction(QString());
    menuItemKeyboradShortcuts->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    menuItemShowPrecaution = menuApp->addAction(QString());
    menuItemBluetoothKext = menuApp->addAction(QString());
    menuApp->addSeparator();
    menuItemHideThis = menuApp->addAction(QString());
    menuItemHideThis->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_H));
    menuItemHideOthers = menuApp->addAction(QString());
    menuItemShowAll = menuApp->addAction(QString());
    // The two items exist, so code may set their texts like the others', but they take no place in
    // the menu.
    menuItemHideOthers->setVisible(false);
    menuItemShowAll->setVisible(false);
    menuApp->addSeparator();
    menuItemQuit = menuApp->addAction(QString());
    menuItemQuit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    menuHelp = menuBar()->addMenu(QString());
    menuItemOnlineHelp = menuHelp->addAction(QString());

    // These keys must differ from each other and from the menu's Ctrl+K, Ctrl+H and Ctrl+Q: Qt
    // treats a key assigned twice in one window as ambiguous and triggers neither action.
    actNext = makeAction(this, "actNext", QKeySequence(Qt::CTRL | Qt::Key_Right));
    actBack = makeAction(this, "actBack", QKeySequence(Qt::CTRL | Qt::Key_Left));
    actDeviceSelection = makeAction(this, "actDeviceSelection", QKeySequence(Qt::CTRL | Qt::Key_S));
    actDeviceRecognition = makeAction(this, "actDeviceRecognition", QKeySequence(Qt::CTRL | Qt::Key_R));
    actFirmwareUpdate = makeAction(this, "actFirmwareUpdate", QKeySequence(Qt::CTRL | Qt::Key_U));
    actFirmwareRestore = makeAction(this, "actFirmwareRestore", QKeySequence(Qt::CTRL | Qt::Key_E));
    actDeviceSettings = makeAction(this, "actDeviceSettings", QKeySequence(Qt::CTRL | Qt::Key_T));
    actFirstPage = makeAction(this, "actFirstPage", QKeySequence(Qt::CTRL | Qt::Key_1));
    actSecondPage = makeAction(this, "actSecondPage", QKeySequence(Qt::CTRL | Qt::Key_2));
    actShowStatus = makeAction(this, "actShowStatus", QKeySequence(Qt::CTRL | Qt::Key_I));

    // The window keeps the size of its content and menu bar, recomputed
    // whenever they change (the menus get their titles only later).
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // Gives the warning flag and the status line's colours a defined start: empty text on white.
    showStatus(QString(), false);
}

void VIDADedozurezEreraraMainWindow::setHeaderImage(const QPixmap& image) {
    // The label already has its final size, 900x84, from the constructor. A null picture leaves
    // the label without one, so its dark background shows.
    imgManager->setPixmap(vl::ui::coverPixmap(image, imgManager->size()));
}

// The stack becomes the page's owner, and the first page added is shown at once.
void VIDADedozurezEreraraMainWindow::addPage(DetailViewController* page) { detailBox->addWidget(page); }

void VIDADedozurezEreraraMainWindow::showPage(DetailViewController* page) {
    // A null page or one that was not added before leaves the current page in place.
    if (page && detailBox->indexOf(page) >= 0) detailBox->setCurrentWidget(page);
}

DetailViewController* VIDADedozurezEreraraMainWindow::shownPage() const {
    // With no page in the stack the current widget is null, and the cast passes that on.
    return qobject_cast<DetailViewController*>(detailBox->currentWidget());
}

void VIDADedozurezEreraraMainWindow::showStatus(const QString& text, bool warning) {
    statusWarning_ = warning;
    QPalette pal = tfStatus->palette();
    pal.setColor(QPalette::Window, warning ? QColor(255, 165, 0) : QColor(Qt::white));
    // The text colour is set along with the background, so that a desktop theme with light text
    // stays readable on white and orange.
    pal.setColor(QPalette::WindowText, Qt::black);
    tfStatus->setPalette(pal);
    tfStatus->setText(text);
}

void VIDADedozurezEreraraMainWindow::closeEvent(QCloseEvent* event) {
    // With no canClose set, closing is allowed. When it refuses, the ignored event keeps the
    // window open and closed is not called.
    if (canClose && !canClose()) {
        event->ignore();
        return;
    }
    event->accept();
    // A closed callback replaces the quit below, so whoever sets one takes over what happens after
    // the window closes.
    if (closed)
        closed();
    else
        QCoreApplication::quit();
}
