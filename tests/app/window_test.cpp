// The real window with the real pages, offscreen.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <functional>
#include <optional>
#include <set>

#include "app/whole_app_fixture.h"
#include "config/site_settings.h"
#include "core/manager_update_worker.h"
#include "core/shell_texts.h"
#include "qt_test_env.h"
#include "shell/app_delegate.h"
#include "shell/device_selection_page.h"
#include "shell/images.h"
#include "shell/language_sheet.h"
#include "shell/main_window.h"
#include "shell/message_box.h"
#include "sim/hid_sim.h"
#include "sim/usb_sim.h"
#include "sim/virtual_clock.h"

namespace {

QString artifact(const char* name) { return QStringLiteral(VL_TEST_ARTIFACTS "/") + QString::fromLatin1(name); }

// The language button pictures by interface language.
const char* const kFlagNames[] = {"english.png", "french.png",  "german.png", "italian.png", "japanese.png",
                                  "korean.png",  "spanish.png", "dutch.png",  "russian.png", "chinese.png",
                                  "finland.png", "czech.png",   "poland.png"};

// Distinct colours in a coarse sample of the picture: a blank window has one or two.
int distinctColours(const QImage& image) {
    std::set<QRgb> seen;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4) seen.insert(image.pixel(x, y));
    return static_cast<int>(seen.size());
}

class RealWindow : public ::testing::Test {
protected:
    void SetUp() override {
        vl::test::qtApp();
        // Not about the self-update check: keep it from holding the window busy.
        vl::claimManagerUpdateCheck();
        delegate = std::make_unique<VIDADedozurezEreraraAppDelegate>(
            vl::makeApplicationPages, [](const QString&, const QStringList&) { return true; });
        delegate->applicationDidFinishLaunching();
        vl::test::processEvents();
    }
    VIDADedozurezEreraraAppController* c() { return delegate->appController(); }
    // A VK46Y at firmware 2.0 as recognition leaves it: its default settings, recognised.
    void recogniseVK46Y() {
        KUVOBluetoothDeviceData r;
        r.setDeviceRecognized(0x5623);
        r.setDeviceVersionMajor_Minor(2, 0);
        r = KUVOBluetoothDeviceData::makeDefaultDataWithSource(r);
        r.setDeviceRecognized(0x5623);
        r.setDeviceVersionMajor_Minor(2, 0);
        r.setDeviceName(std::string("VK46Y 2.0"));
        c()->setData(r);
        c()->state().deviceTarget = 0x5623;
        c()->state().usbStatus = 0x5623;
        c()->state().recognized = true;
    }

    vl::test::ScopedDataFolder folder;
    std::unique_ptr<VIDADedozurezEreraraAppDelegate> delegate;
};

TEST_F(RealWindow, StartsOnDeviceSelection) {
    auto* w = c()->window();
    ASSERT_TRUE(w->isVisible());
    auto* page = qobject_cast<DeviceSelectionViewController*>(w->shownPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->deviceTargetSelected(), DeviceSelectionViewController::kDefaultTarget);
    EXPECT_EQ(page->btnNext()->text(), QStringLiteral("NEXT"));
    EXPECT_EQ(w->tfStatus->text(), QStringLiteral("Press NEXT to proceed."));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("VOSTRELIN Bluetooth Device Manager"));

    QImage shot = w->grab().toImage();
    EXPECT_TRUE(shot.save(artifact("window_device_selection.png")));
    EXPECT_GT(distinctColours(shot), 8) << "the window looks blank";
}

TEST_F(RealWindow, NextOnSelectionCommitsTheDefaultTargetAndWaitsOnRecognition) {
    // The run Next starts searches an empty simulated hub and bus on virtual time.
    vl::sim::ScopedVirtualClock clock;
    vl::sim::HidSimHub hub;
    vl::sim::UsbSimBus usb{&*clock};
    usb.install();
    auto* page = qobject_cast<DeviceSelectionViewController*>(c()->window()->shownPage());
    ASSERT_NE(page, nullptr);
    page->btnNext()->click();
    EXPECT_EQ(c()->state().deviceTarget.load(), 0x5623);
    EXPECT_EQ(c()->mode(), vl::kModeDeviceRecognition);
    EXPECT_EQ(c()->pages().deviceRecognition->recognitionRunsStarted(), 0u) << "recognition waits for Next";
    c()->goNext();
    EXPECT_EQ(c()->pages().deviceRecognition->recognitionRunsStarted(), 1u);
    delegate.reset();  // joins the run while the simulated devices are still there
}

}  // namespace

namespace {

TEST_F(RealWindow, RecognisedStateOnTheUpdatePage) {
    auto* w = c()->window();
    c()->state().deviceTarget = 0x5623;
    KUVOBluetoothDeviceData r;
    r.setDeviceRecognized(0x5623);
    r.setDeviceName(std::string("VK46Y 1.2"));
    r.setDeviceVersionMajor(1);
    r.setDeviceVersionMinor(2);
    r.setDeviceSecondaryVersionType(2);
    r.setDeviceSecondaryVersion(3);
    c()->setData(r);
    c()->state().recognized = true;
    c()->state().usbStatus = 0x5623;
    // The page reads the firmware catalogue on entry and holds the window busy
    // meanwhile; a closed local port ends that read at once.
    vl::SiteSettings site = vl::siteSettings();
    const vl::SiteSettings saved = site;
    site.firmwareServerBase = site.firmwareServerBaseChina = "https://127.0.0.1:1/";
    vl::setSiteSettings(site);
    c()->setFirmwareUpdateWithStatus(true);
    vl::test::processEvents();
    ASSERT_EQ(c()->mode(), vl::kModeFirmwareUpdate);
    EXPECT_TRUE(c()->state().onProcessing.load()) << "the catalogue read runs";
    EXPECT_FALSE(w->btnDeviceSettings->isEnabled()) << "no navigation while it runs";
    const bool ended = vl::test::waitUntil([this] { return !c()->state().onProcessing.load(); });
    vl::setSiteSettings(saved);
    ASSERT_TRUE(ended) << "the catalogue read ended";
    vl::test::processEvents();
    EXPECT_EQ(w->lblProduct->text(), QStringLiteral("VK46Y"));
    EXPECT_EQ(w->lblVersion->text(), QStringLiteral("v1.2.3"));
    EXPECT_TRUE(w->btnFirmwareUpdate->isOn());
    EXPECT_TRUE(w->btnDeviceSettings->isEnabled());
    EXPECT_FALSE(w->btnFirmwareRestore->isVisible());
    EXPECT_EQ(w->btnDeviceSettings->geometry(), VIDADedozurezEreraraMainWindow::mainButtonSlot(3));
    EXPECT_EQ(w->tfStatus->text(), QStringLiteral("Ready for FIRMWARE UPDATE"));
    EXPECT_EQ(KUVOBluetoothMainButton::imageName(w->btnFirmwareUpdate->look()), QStringLiteral("23811633.png"));
    EXPECT_EQ(KUVOBluetoothMainButton::imageName(w->btnDeviceSelection->look()), QStringLiteral("238238238.png"));

    QImage shot = w->grab().toImage();
    EXPECT_TRUE(shot.save(artifact("window_recognised_update.png")));
    EXPECT_GT(distinctColours(shot), 8);
    // The pressed button's orange is on screen.
    const QRect b = w->btnFirmwareUpdate->geometry().translated(w->mainView->pos());
    EXPECT_EQ(QColor(shot.pixel(b.center().x(), b.top() + 6)), QColor(238, 116, 33));

    c()->state().onProcessing = true;
    c()->setControls();
    vl::test::processEvents();
    EXPECT_FALSE(w->btnDeviceSelection->isEnabled());
    EXPECT_EQ(KUVOBluetoothMainButton::imageName(w->btnDeviceSelection->look()), QStringLiteral("219219230.png"));
    EXPECT_EQ(w->lblProduct->text(), QStringLiteral("VK46Y")) << "the panel stays while a worker runs";
    c()->state().onProcessing = false;
}

}  // namespace

namespace {

TEST_F(RealWindow, SettingsHeaderAndDropDownList) {
    auto* w = c()->window();
    // The page behind the list shows the recognised headset's settings.
    recogniseVK46Y();
    c()->state().tabModel.set(vl::TabModel{3, {1, 2, 3}, 0});
    c()->setDeviceSettingsWithStatus(true);
    ASSERT_EQ(c()->mode(), vl::kModeDeviceSettings);
    EXPECT_TRUE(w->lblDetailTitlePagesFirstForeground->isVisible());
    EXPECT_EQ(w->lblDetailTitlePagesFirstForeground->text(), QStringLiteral("Basic"));
    EXPECT_EQ(w->lblDetailTitlePagesSecondForeground->text(), QStringLiteral("More..."));
    EXPECT_EQ(w->lblVersion->text(), QStringLiteral("v2.0"));
    w->actSecondPage->trigger();  // Ctrl+2 opens the list
    vl::test::processEvents();
    EXPECT_TRUE(w->boxListTabsBox->isVisible());
    QImage shot = w->grab().toImage();
    EXPECT_TRUE(shot.save(artifact("window_settings_tab_list.png")));
    w->btnListTabs[2]->click();  // FM radio
    EXPECT_EQ(c()->mode(), vl::kModeDeviceSettingsSecond);
    EXPECT_FALSE(w->boxListTabsBox->isVisible());
    w->actNext->trigger();  // New Device
    EXPECT_EQ(c()->mode(), vl::kModeDeviceSelection);
}

}  // namespace

namespace {

TEST_F(RealWindow, WarningMessageBoxLooksFinished) {
    c()->openMessageBoxWithMessage_warning_buttonCancel_buttonOK_withSize_forWhat(
        "Writing the settings backup failed.\nGo on without a backup?", true, "Cancel", "OK", 3,
        vl::kPurposeSkipSettingsBackup);
    vl::test::processEvents();
    auto* box = c()->window()->sheetMessageBox;
    ASSERT_TRUE(box->isVisible());
    QImage shot = box->grab().toImage();
    EXPECT_TRUE(shot.save(artifact("message_box_warning.png")));
    EXPECT_GT(distinctColours(shot), 4);
    // The manager's own caution sign, not the desktop theme's.
    const QImage caution = vl::ui::loadImage(QStringLiteral("caution-icon.png")).toImage();
    ASSERT_FALSE(caution.isNull());
    EXPECT_EQ(box->imgMessageBox()->pixmap().toImage(),
              caution.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    c()->messageBoxCancel();
    EXPECT_FALSE(box->isVisible());
}

// A unit in firmware management mode: the locked padlock and the two-line
// text in the device panel.
TEST_F(RealWindow, FirmwareManagementModeShowsTheLockedPadlock) {
    auto* w = c()->window();
    recogniseVK46Y();
    c()->state().usbStatus = 0x5623 | 0x8000;
    const QImage padlock = vl::ui::loadImage(QStringLiteral("padlock-locked.png")).toImage();
    ASSERT_FALSE(padlock.isNull());
    for (const auto& l : vl::test::kShotLanguages) {
        c()->setLanguageManager(l.language);
        c()->setDeviceRecognitionWithStatus_info_from(false, nullptr, 0);
        c()->state().recognized = true;
        c()->state().usbStatus = 0x5623 | 0x8000;
        c()->setControls();
        vl::test::processEvents();
        EXPECT_EQ(w->imgProduct->pixmap().toImage(),
                  padlock.scaled(96, 96, Qt::KeepAspectRatio, Qt::SmoothTransformation))
            << l.name;
        EXPECT_EQ(w->lblProduct->text().toStdString(), vl::shell_texts::firmwareManagementLine1(l.language));
        EXPECT_EQ(w->lblVersion->text().toStdString(), vl::shell_texts::firmwareManagementLine2(l.language));
        const QRect panel(0, w->imgProduct->y() - 8, w->btnDeviceSelection->geometry().right() + 16,
                          w->btnDeviceSelection->y() - w->imgProduct->y() + 8);
        const QString name = QStringLiteral("device_panel_firmware_management_%1.png").arg(QLatin1String(l.shot));
        EXPECT_TRUE(w->mainView->grab(panel).save(artifact("") + name));
    }
    c()->setLanguageManager(0);
}

// The language button shows the interface language's flag: the same flag at
// one and at two device pixels per point, each from pixels of its own size.
TEST_F(RealWindow, LanguageButtonShowsTheFlagOfEachLanguage) {
    auto* w = c()->window();
    QPushButton* button = w->btnLanguageManager;
    const QSize flag(36, 24);
    // One row per language: the button on a 1x screen, then on a 2x one (at
    // its device pixels).
    const QSize cell = button->size() * 2 + QSize(12, 12);
    const int firstColumn = button->width() + 12;
    QImage sheet(firstColumn + cell.width(), cell.height() * vl::kLanguageCount, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    std::set<QByteArray> seen;
    for (int n = 0; n < vl::kLanguageCount; ++n) {
        c()->setLanguageManager(n);
        vl::test::processEvents();
        EXPECT_TRUE(button->text().isEmpty()) << n;
        EXPECT_EQ(button->iconSize(), flag) << n;
        const QIcon icon = button->icon();
        ASSERT_FALSE(icon.isNull()) << n;
        const QImage source = vl::ui::loadImage(QString::fromLatin1(kFlagNames[n])).toImage();
        ASSERT_EQ(source.size(), flag * 2) << n;
        const QPixmap sharp = icon.pixmap(flag, 2.0);
        EXPECT_EQ(sharp.size(), flag * 2) << n;
        EXPECT_EQ(sharp.toImage().convertToFormat(source.format()), source) << n << ": the drawn pixels, unscaled";
        EXPECT_EQ(icon.pixmap(flag, 1.0).size(), flag) << n;
        seen.insert(QByteArray(reinterpret_cast<const char*>(source.constBits()), source.sizeInBytes()));
        // The button as a 1x and as a 2x screen shows it.
        for (int scale = 1; scale <= 2; ++scale) {
            QPixmap shot(button->size() * scale);
            shot.setDevicePixelRatio(scale);
            shot.fill(Qt::transparent);
            button->render(&shot);
            const QPoint at((scale - 1) * firstColumn + 6, n * cell.height() + 6);
            painter.drawPixmap(QRect(at, button->size() * scale), shot);
        }
    }
    painter.end();
    EXPECT_EQ(seen.size(), static_cast<size_t>(vl::kLanguageCount)) << "thirteen different flags";
    EXPECT_TRUE(sheet.save(artifact("language_button_flags.png")));
    c()->setLanguageManager(0);
}

}  // namespace

namespace {

TEST_F(RealWindow, DeviceSelectionPageTargetsAndHints) {
    auto* page = static_cast<DeviceSelectionViewController*>(c()->pages().deviceSelection);
    EXPECT_EQ(page->managerUpdateChecksStarted(), 1) << "the start-up showing starts the update check";
    // A stored 0x4010 is no longer offered: 0x4D10 takes its place, in the controller too.
    c()->state().deviceTarget = 0x4010;
    c()->setDeviceSelection();
    EXPECT_EQ(page->deviceTargetSelected(), 0x4D10);
    EXPECT_EQ(c()->state().deviceTarget.load(), 0x4D10);
    EXPECT_EQ(page->managerUpdateChecksStarted(), 1) << "later showings never start it again";
    // Home commits the stored target unchanged.
    c()->state().deviceTarget = 0x5010;
    c()->setDeviceSelection();
    page->btnHome()->click();
    EXPECT_EQ(c()->state().deviceTarget.load(), 0x5010);
    EXPECT_EQ(c()->mode(), vl::kModeDeviceRecognition);
    c()->setDeviceSelection();
    c()->changeShortcuts();
    EXPECT_EQ(page->btnNext()->text(), QStringLiteral("[C]-▶"));
    EXPECT_TRUE(c()->window()->lblShortcutsKeys->isVisible());
    // The hidden product buttons' choice: 0x4010 again turns into 0x4D10.
    page->targetDeviceSelected(8);
    EXPECT_EQ(page->deviceTargetSelected(), 0x4D10);
    page->targetDeviceSelected(9);
    EXPECT_EQ(page->deviceTargetSelected(), 0x5010);
    page->targetDeviceSelected(99);
    EXPECT_EQ(page->deviceTargetSelected(), 0x4D10);
}

}  // namespace

namespace {

// The window is as big as its content and its menu bar (sized once the menus
// have their titles), with the same margin under the status row as at the sides.
TEST_F(RealWindow, WindowHoldsItsContentWithEvenMargins) {
    auto* w = c()->window();
    vl::test::processEvents();
    ASSERT_FALSE(w->menuItemAbout->text().isEmpty()) << "the menus have their titles";
    const QRect view = w->mainView->geometry();
    EXPECT_EQ(view.top(), w->menuBar()->geometry().bottom() + 1);
    EXPECT_EQ(w->height(), w->menuBar()->height() + view.height()) << "nothing cut off at the bottom";
    EXPECT_EQ(w->width(), view.width());
    const int left = w->tfStatus->x();
    EXPECT_EQ(view.height() - 1 - w->tfStatus->geometry().bottom(), left);
    EXPECT_EQ(view.width() - 1 - w->btnClose->geometry().right(), left);
    EXPECT_EQ(view.width() - 1 - w->detailBox->geometry().right(), left);
    // A menu bar that grows (another language's titles) takes the window with it.
    const int before = w->height();
    w->menuBar()->setFont([&] {
        QFont f = w->menuBar()->font();
        f.setPointSize(f.pointSize() * 2);
        return f;
    }());
    vl::test::processEvents();
    EXPECT_GT(w->menuBar()->height(), 0);
    EXPECT_EQ(w->height(), w->menuBar()->height() + w->mainView->height());
    EXPECT_NE(w->height(), before);
}

// The header shows the background at one scale for both axes.
TEST_F(RealWindow, HeaderKeepsThePicturesProportions) {
    auto* w = c()->window();
    const QImage source = vl::ui::loadImage(QStringLiteral("VOSTRELIN_bg.bmp")).toImage();
    ASSERT_FALSE(source.isNull());
    const QImage header = w->imgManager->pixmap().toImage();
    ASSERT_EQ(header.size(), w->imgManager->size());
    const QRect crop = vl::ui::bottomCoverCrop(source.size(), header.size());
    const double sx = static_cast<double>(header.width()) / crop.width();
    const double sy = static_cast<double>(header.height()) / crop.height();
    EXPECT_NEAR(sx, sy, 0.01) << "the same scale across and down";
    // The wordmark sits in the cut band: light pixels of the source are light in the header.
    int compared = 0, alike = 0;
    for (int y = 4; y < header.height() - 4; y += 3) {
        for (int x = 4; x < header.width() - 4; x += 3) {
            const QColor h = header.pixelColor(x, y);
            const QColor s =
                source.pixelColor(crop.x() + static_cast<int>(x / sx), crop.y() + static_cast<int>(y / sy));
            ++compared;
            if (std::abs(h.lightness() - s.lightness()) < 40) ++alike;
        }
    }
    EXPECT_GT(alike, compared * 9 / 10);
}

struct CropCase {
    QSize image, target;
    QRect crop;
};

TEST(HeaderCrop, TheBottomBandAtOneScale) {
    const CropCase cases[] = {
        {{1024, 640}, {900, 84}, {0, 544, 1024, 96}},  // a wide header: the bottom band, full width
        {{640, 1024}, {900, 84}, {0, 964, 640, 60}},
        {{100, 100}, {50, 100}, {25, 0, 50, 100}},   // a tall target: the middle, full height
        {{100, 100}, {200, 200}, {0, 0, 100, 100}},  // same shape: all of it
        {{0, 0}, {10, 10}, {}},
    };
    for (const CropCase& c : cases) EXPECT_EQ(vl::ui::bottomCoverCrop(c.image, c.target), c.crop) << c.image.width();
}

// A main button that cannot be pressed looks so: its title is greyed, and it
// offers no pointing hand.
TEST_F(RealWindow, DisabledMainButtonsLookDisabled) {
    auto* w = c()->window();
    c()->state().deviceTarget = 0x5623;
    c()->setDeviceRecognitionWithStatus_info_from(true, nullptr, 0);
    vl::test::processEvents();
    ASSERT_EQ(c()->mode(), vl::kModeDeviceRecognition);
    ASSERT_TRUE(w->btnDeviceSelection->isEnabled());
    ASSERT_FALSE(w->btnDeviceSelection->isOn());
    ASSERT_FALSE(w->btnFirmwareUpdate->isEnabled()) << "nothing recognised yet";
    auto darkest = [](QWidget* b) {
        const QImage image = b->grab().toImage();
        int least = 255;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) least = std::min(least, qGray(image.pixel(x, y)));
        return least;
    };
    EXPECT_LT(darkest(w->btnDeviceSelection), 60) << "an enabled title is black";
    EXPECT_GT(darkest(w->btnFirmwareUpdate), 110) << "a disabled title is grey";
    EXPECT_EQ(w->btnDeviceSelection->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(w->btnFirmwareUpdate->cursor().shape(), Qt::ArrowCursor);
    QImage shot = w->grab().toImage();
    EXPECT_TRUE(shot.save(artifact("window_disabled_main_buttons.png")));
}

// About and Close carry short captions of their own, never a menu item's first word.
TEST_F(RealWindow, AboutAndCloseCaptionsInEveryLanguage) {
    auto* w = c()->window();
    const char* about[vl::kLanguageCount] = {"About",   "À propos",   "Info",       "Info",        "情報",
                                             "정보",    "Acerca de",  "Info",       "О программе", "关于",
                                             "Tietoja", "O aplikaci", "O programie"};
    const char* quit[vl::kLanguageCount] = {"Quit",      "Quitter", "Beenden", "Esci",   "終了",    "종료",   "Salir",
                                            "Afsluiten", "Выход",   "退出",    "Lopeta", "Ukončit", "Zakończ"};
    for (int n = 0; n < vl::kLanguageCount; ++n) {
        c()->setLanguageManager(n);
        vl::test::processEvents();
        EXPECT_EQ(w->btnAbout->text(), QString::fromUtf8(about[n])) << n;
        EXPECT_EQ(w->btnClose->text(), QString::fromUtf8(quit[n])) << n;
        // The tool tips keep the menu items' full texts.
        EXPECT_EQ(w->btnAbout->toolTip().toStdString(), vl::shell_texts::menuAbout(n)) << n;
        // The About sheet speaks the interface language too.
        c()->about();
        auto* text = c()->aboutSheet()->findChild<QLabel*>(QStringLiteral("tfAbout"));
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->text().endsWith(QString::fromStdString(vl::shell_texts::aboutLine(n)))) << n;
        c()->aboutOK();
    }
    c()->setLanguageManager(0);
}

// The window shows the application's icon; the dialogs have nothing to minimise or maximise.
TEST_F(RealWindow, IconAndDialogFrames) {
    auto* w = c()->window();
    EXPECT_FALSE(w->windowIcon().isNull());
    const QImage icon = w->windowIcon().pixmap(64, 64).toImage();
    const QImage emblem = vl::ui::loadImage(QStringLiteral("vostrelin.icns")).toImage().scaled(64, 64);
    EXPECT_EQ(icon.convertToFormat(QImage::Format_ARGB32).pixel(32, 32),
              emblem.convertToFormat(QImage::Format_ARGB32).pixel(32, 32))
        << "the emblem, as installed for the desktop";
    c()->about();
    vl::test::processEvents();
    auto* language = vl::installLanguageSheet(*c());
    for (QWidget* dialog : {static_cast<QWidget*>(c()->aboutSheet()), static_cast<QWidget*>(language)}) {
        ASSERT_NE(dialog, nullptr);
        const Qt::WindowFlags f = dialog->windowFlags();
        EXPECT_FALSE(f.testFlag(Qt::WindowMinimizeButtonHint)) << dialog->objectName().toStdString();
        EXPECT_FALSE(f.testFlag(Qt::WindowMaximizeButtonHint)) << dialog->objectName().toStdString();
        EXPECT_TRUE(f.testFlag(Qt::WindowCloseButtonHint)) << dialog->objectName().toStdString();
        EXPECT_TRUE(f.testFlag(Qt::WindowTitleHint)) << dialog->objectName().toStdString();
    }
    c()->aboutOK();
}

}  // namespace

namespace {

// Every page fills the page box and has its page buttons on one row, at the
// same place as the other pages'.
TEST_F(RealWindow, PagesFillTheBoxWithTheirButtonsOnOneRow) {
    auto* w = c()->window();
    recogniseVK46Y();
    c()->state().tabModel.set(vl::TabModel{3, {1, 2, 3}, 0});
    vl::SiteSettings site = vl::siteSettings();
    const vl::SiteSettings saved = site;
    site.firmwareServerBase = site.firmwareServerBaseChina = "https://127.0.0.1:1/";
    vl::setSiteSettings(site);
    auto settle = [&] {
        EXPECT_TRUE(vl::test::waitUntil([this] { return !c()->state().onProcessing.load(); }));
        vl::test::processEvents();
    };
    struct Shown {
        const char* name;
        std::function<void()> show;
    };
    const Shown pages[] = {
        {"selection", [&] { c()->setDeviceSelection(); }},
        {"recognition", [&] { c()->setDeviceRecognitionWithStatus_info_from(true, nullptr, 0); }},
        {"update", [&] { c()->setFirmwareUpdateWithStatus(true); }},
        {"main settings", [&] { c()->setDeviceSettingsWithStatus(true); }},
        {"FM radio", [&] { c()->setDeviceSettingsSecondWithStatus(true); }},
        {"speed dial", [&] { c()->setDeviceSettingsSpeedDialWithStatus(true); }},
    };
    std::optional<QRect> firstBack;
    for (const Shown& p : pages) {
        SCOPED_TRACE(p.name);
        p.show();
        settle();
        QWidget* page = w->shownPage();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->size(), w->detailBox->contentsRect().size()) << "the page takes the whole box";
        QPushButton* back = nullptr;
        for (auto* b : page->findChildren<QPushButton*>(QStringLiteral("btnBack")))
            if (b->isVisibleTo(page)) back = b;
        ASSERT_NE(back, nullptr);
        const QRect inWindow(back->mapTo(w, QPoint(0, 0)), back->size());
        if (!firstBack) firstBack = inWindow;
        EXPECT_EQ(inWindow.bottom(), firstBack->bottom()) << "on the same row";
        EXPECT_EQ(inWindow.left(), firstBack->left());
    }
    vl::setSiteSettings(saved);
}

}  // namespace
