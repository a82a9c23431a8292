#pragma once
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QStackedWidget>
#include <array>
#include <functional>

#include "shell/main_button.h"

class DetailViewController;
class VIDADedozurezEreraraMessageBox;
class QMenu;
class QAction;

// The main window's content view: draws nothing itself; a click anywhere on
// it closes the settings tab list.
class VIDADedozurezEreraraView : public QWidget {
    Q_OBJECT
public:
    explicit VIDADedozurezEreraraView(QWidget* parent = nullptr) : QWidget(parent) {}
    // Called on a click; the controller closes the tab list when it is open.
    std::function<void()> onClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// The application's only window: header with the partner's background image,
// the device panel and the five main buttons on the left, the detail title
// with its tab header and drop-down list and the page area on the right, the
// status line with About, language and Close along the bottom.
class VIDADedozurezEreraraMainWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit VIDADedozurezEreraraMainWindow(QWidget* parent = nullptr);

    void addPage(DetailViewController* page);
    void showPage(DetailViewController* page);
    DetailViewController* shownPage() const;

    VIDADedozurezEreraraView* mainView;
    QLabel* imgManager;
    QLabel* imgProduct;
    QLabel* lblProduct;
    QLabel* lblVersion;
    KUVOBluetoothMainButton* btnDeviceSelection;
    KUVOBluetoothMainButton* btnDeviceRecognition;
    KUVOBluetoothMainButton* btnFirmwareUpdate;
    KUVOBluetoothMainButton* btnFirmwareRestore;
    KUVOBluetoothMainButton* btnDeviceSettings;
    QLabel* lblDetailTitle;
    QLabel* lblDetailTitlePagesBottomLine;
    QLabel* lblDetailTitlePagesFirstBackground;
    QLabel* lblDetailTitlePagesFirstForeground;
    QPushButton* btnDetailTitlePagesFirst;
    QLabel* lblDetailTitlePagesSecondBackground;
    QLabel* lblDetailTitlePagesSecondForeground;
    QPushButton* btnDetailTitlePagesSecond;
    QWidget* boxListTabsBox;
    std::array<QPushButton*, 3> btnListTabs{};
    std::array<QLabel*, 3> lblListTabs{};
    QStackedWidget* detailBox;
    QLabel* tfStatus;
    QPushButton* btnStatus;
    QPushButton* btnAbout;
    QPushButton* btnClose;
    QPushButton* btnLanguageManager;
    QLabel* lblShortcutsKeys;
    VIDADedozurezEreraraMessageBox* sheetMessageBox;

    QMenu* menuApp;
    QMenu* menuHelp;
    QAction* menuItemAbout;
    QAction* menuItemHideThis;
    QAction* menuItemHideOthers;
    QAction* menuItemShowAll;
    QAction* menuItemQuit;
    QAction* menuItemOnlineHelp;
    QAction* menuItemManagerLanguage;
    QAction* menuItemDiagnosticLog;
    QAction* menuItemShowPrecaution;
    QAction* menuItemKeyboradShortcuts;
    QAction* menuItemBluetoothKext;
    // Keyboard shortcuts (Ctrl stands for Command).
    QAction* actNext;
    QAction* actBack;
    QAction* actDeviceSelection;
    QAction* actDeviceRecognition;
    QAction* actFirmwareUpdate;
    QAction* actFirmwareRestore;
    QAction* actDeviceSettings;
    QAction* actFirstPage;
    QAction* actSecondPage;
    QAction* actShowStatus;

    // Asked before the window closes; false keeps it open (a worker runs).
    std::function<bool()> canClose;
    // Called once the window accepted its close (the manager ends); without
    // it the application quits.
    std::function<void()> closed;

    // The header shows `image` at the header's size, its proportions kept (the
    // picture's bottom band, cut to the header's shape).
    void setHeaderImage(const QPixmap& image);

    // Status line: orange background for a warning, white otherwise; black text.
    void showStatus(const QString& text, bool warning);
    bool statusIsWarning() const { return statusWarning_; }
    // Geometry of the main button slots (restore's slot is taken by settings).
    static QRect mainButtonSlot(int index);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    bool statusWarning_ = false;
};
