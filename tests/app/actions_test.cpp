// The window's own actions: main buttons, shortcuts, status, help, tabs.
#include <gtest/gtest.h>

#include <QDialog>
#include <QUrl>
#include <algorithm>
#include <thread>

#include "config/site_settings.h"
#include "core/shell_texts.h"
#include "page_fakes.h"
#include "qt_test_env.h"
#include "shell/main_window.h"
#include "shell/message_box.h"

namespace {

// Each test gets a fresh controller built on fake pages. Its quit hook only counts and its URL
// opener only records, so a test can check both without ending the process or starting a browser.
class Actions : public ::testing::Test {
protected:
    void SetUp() override {
        // Qt allows no widget before the application object exists, so this comes ahead of the
        // controller and its window.
        vl::test::qtApp();
        controller = std::make_unique<VIDADedozurezEreraraAppController>(pages.factory());
        controller->setQuitHook([this] { ++quits; });
        controller->setUrlOpener([this](const QUrl& u) {
            opened.push_back(u.toString().toStdString());
            return true;
        });
        st().deviceTarget = 0x5623;
        controller->setDeviceSelection();
    }
    vl::AppState& st() { return controller->state(); }
    // Puts the recognised device into the state before the page switch, so the switch already
    // finds product and firmware in place. A failed ASSERT returns from this helper only; the
    // calling test goes on.
    void recognisedOn(int mode, int target = 0x5623, int major = 1, int minor = 0) {
        st().deviceTarget = target;
        st().recognized = true;
        controller->updateData([&](KUVOBluetoothDeviceData& r) {
            r.setDeviceVersionMajor(major);
            r.setDeviceVersionMinor(minor);
        });
        controller->setDetailViewController(mode);
        ASSERT_EQ(controller->mode(), mode);
    }

    vl::test::ScopedDataFolder folder;
    // Declared before the controller and so destroyed after it, because the controller is built
    // from this object's factory.
    vl::test::FakePages pages;
    std::unique_ptr<VIDADedozurezEreraraAppController> controller;
    int quits = 0;
    std::vector<std::string> opened;
};

TEST_F(Actions, EveryMainActionIsIgnoredWhileProcessing) {
    recognisedOn(5);
    // Set only once page 5 is shown, so that the setup itself runs with no operation in progress.
    st().onProcessing = true;
    using C = VIDADedozurezEreraraAppController;
    // The actions share one signature, so a list of member pointers covers them. The page is
    // checked after each call, before a later action could switch back and hide a change.
    for (void (C::*action)() : {&C::deviceSelection, &C::deviceRecognition, &C::firmwareUpdate, &C::firmwareRestore,
                                &C::deviceSettings, &C::changeShortcuts, &C::about, &C::showStatus, &C::showOnlineHelp,
                                &C::stopManager, &C::moveToFirstPage, &C::moveToSecondPage}) {
        (controller.get()->*action)();
        EXPECT_EQ(controller->mode(), 5);
    }
    // The page number alone would miss actions whose effect lies elsewhere: the hints flag, the
    // quit count, the opened address, the message box and the About sheet each need their own
    // check.
    EXPECT_FALSE(st().showShortcuts.load());
    EXPECT_EQ(quits, 0);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(controller->messageBoxStatus(), 0);
    // The sheet pointer may be null while About has not been opened, so it is tested before use.
    EXPECT_FALSE(controller->aboutSheet() && controller->aboutSheet()->isVisible());
    // The refresh shows it: every main button, About, Close and language disabled.
    controller->setControls();
    for (const auto& b : controller->windowState().mainButtons) EXPECT_FALSE(b.enabled);
    EXPECT_FALSE(controller->window()->btnAbout->isEnabled());
    EXPECT_FALSE(controller->window()->btnDeviceSelection->isEnabled());
}

TEST_F(Actions, MainButtonsSwitchPages) {
    recognisedOn(5);
    controller->window()->btnDeviceSettings->click();
    EXPECT_EQ(controller->mode(), 7);
    controller->window()->btnDeviceSelection->click();
    EXPECT_EQ(controller->mode(), 3);
    // In Qt, click() on a disabled button does nothing, so the page stays 3.
    controller->window()->btnDeviceRecognition->click();
    EXPECT_EQ(controller->mode(), 3) << "disabled on the selection page";
    // The direct call goes past the button's disabled state and does reach page 4: on the
    // selection page it is the button that blocks recognition, not the action.
    controller->deviceRecognition();
    EXPECT_EQ(controller->mode(), 4);
}

TEST_F(Actions, DeviceSettingsOpensTheProductsFirstPage) {
    // The same product lands on page 9 with firmware 1.0 and on page 7 with 1.1. Going back to
    // page 5 before each call makes every outcome, including no move at all, visible in the page
    // number.
    recognisedOn(5, 0x6620, 1, 0);
    controller->deviceSettings();
    EXPECT_EQ(controller->mode(), 9);
    recognisedOn(5, 0x6620, 1, 1);
    controller->deviceSettings();
    EXPECT_EQ(controller->mode(), 7);
    recognisedOn(5, 0x5310, 1, 1);
    controller->deviceSettings();
    EXPECT_EQ(controller->mode(), 5) << "no settings pages";
}

TEST_F(Actions, ShortcutHintsToggle) {
    recognisedOn(5);
    controller->changeShortcuts();
    EXPECT_TRUE(st().showShortcuts.load());
    EXPECT_EQ(controller->window()->btnDeviceSelection->text(), QStringLiteral("[C]-S"));
    // Log entries read as page number, colon, method. Further refreshes may log the same call
    // again, so the count is only bounded from below.
    EXPECT_TRUE(std::count(pages.log.begin(), pages.log.end(), "5:setShortcuts") >= 1);
    controller->changeShortcuts();
    EXPECT_EQ(controller->window()->btnDeviceSelection->text(), QStringLiteral("WELCOME"));
}

TEST_F(Actions, ShowStatusOpensAnInformationBoxWithTheWarning) {
    controller->setStatus_withWarning("Failed", true);
    // Replaces the text for language 0 but carries no warning argument. The box below shows this
    // text and is still a warning, so the flag from the previous call must survive.
    controller->setStrStatus_In("Failed to recognize device", 0);
    controller->showStatus();
    EXPECT_EQ(controller->messageBoxStatus(), vl::kPurposeInformation);
    // The purpose is readable right after showStatus(), while the box widget is examined only once
    // the queued events have run.
    vl::test::processEvents();
    auto* box = controller->window()->sheetMessageBox;
    EXPECT_TRUE(box->isWarning());
    EXPECT_EQ(box->tfMessageBox()->text(), QStringLiteral("[WELCOME]\nFailed to recognize device"));
    // This is size code 1, 420 by 135, plus the 20 in height that messageBoxSizeFor() adds when
    // its second argument is true.
    EXPECT_EQ(box->size(), QSize(420, 155));
}

TEST_F(Actions, StatusLineColoursAndLanguageChange) {
    auto* line = controller->window()->tfStatus;
    controller->setStatus_withWarning("Careful", true);
    EXPECT_EQ(line->palette().color(QPalette::Window), QColor(255, 165, 0));
    controller->setStatusWithDefault();
    EXPECT_EQ(line->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_EQ(line->text(), QStringLiteral("Press NEXT to proceed."));
    // A warning stored in every language follows a language change with its colour.
    vl::StatusLines lines;
    // Only languages 0 and 2 get a text. The switch to language 2 must pick its line again from
    // the stored set, as no new status is sent after it.
    lines[0] = "Device not available";
    lines[2] = "Gerät nicht verfügbar";
    controller->setStatusLines_withWarning(lines, true);
    controller->setLanguageManager(2);
    EXPECT_EQ(line->text(), QStringLiteral("Gerät nicht verfügbar"));
    EXPECT_EQ(line->palette().color(QPalette::Window), QColor(255, 165, 0));
    // The fixture sets a device target but this test never marks it recognised, so the product
    // label says there is no device.
    EXPECT_EQ(controller->window()->lblProduct->text(), QStringLiteral("Kein Gerät"));
}

TEST_F(Actions, OnlineHelpAndAbout) {
    controller->showOnlineHelp();
    ASSERT_EQ(opened.size(), 1u);
    // The address has passed through QUrl and back into text, so the configured one must already
    // be in the form QUrl prints.
    EXPECT_EQ(opened[0], vl::siteSettings().helpOverviewUrl);
    controller->about();
    ASSERT_NE(controller->aboutSheet(), nullptr);
    EXPECT_TRUE(controller->aboutSheet()->isVisible());
    EXPECT_EQ(controller->aboutSheet()->size(), QSize(540, 150));
    auto* text = controller->aboutSheet()->findChild<QLabel*>(QStringLiteral("tfAbout"));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->text().startsWith(QStringLiteral("VOSTRELIN Bluetooth Device Manager Version 1.6.2")));
    // Confirming hides the sheet but keeps the object, which the next line still reads.
    controller->aboutOK();
    EXPECT_FALSE(controller->aboutSheet()->isVisible());
}

TEST_F(Actions, TabNavigationOnSettingsPages) {
    recognisedOn(7);
    // The model holds the tab count, the kind of each tab and the selected index. Kinds 1, 2 and 3
    // lead to pages 7, 9 and 8 in this test; with a count of 2 the third entry is unused.
    st().tabModel.set(vl::TabModel{2, {1, 2, 0}, 0});
    controller->moveToFirstPage();
    EXPECT_EQ(controller->mode(), 7) << "first already selected";
    controller->moveToSecondPage();
    EXPECT_EQ(controller->mode(), 9);
    EXPECT_EQ(st().tabModel.get().tabIndexSelected, 1);
    controller->moveToFirstPage();
    EXPECT_EQ(controller->mode(), 7);
    EXPECT_EQ(st().tabModel.get().tabIndexSelected, 0);

    // Three tabs: the second header button toggles the drop-down list.
    st().tabModel.set(vl::TabModel{3, {1, 2, 3}, 0});
    controller->moveToSecondPage();
    EXPECT_TRUE(st().listTabsOpened.load());
    // A child of a hidden window is never visible in Qt, so visibility is demanded only when the
    // window itself is shown. The next check covers the open list in either case.
    EXPECT_TRUE(controller->window()->boxListTabsBox->isVisible() || !controller->window()->isVisible());
    EXPECT_TRUE(controller->windowState().tabList.open);
    // Row 1 of the list stands for the second tab, kind 2, and carries that kind's caption and
    // shortcut.
    EXPECT_EQ(controller->window()->btnListTabs[1]->text(), QStringLiteral("Speed Dial"));
    EXPECT_EQ(controller->window()->btnListTabs[1]->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    EXPECT_EQ(controller->window()->btnListTabs[2]->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
    controller->moveToSecondPage();
    EXPECT_FALSE(st().listTabsOpened.load());
    // The selected tab only closes the list; a listed tab switches; the count names none.
    controller->moveToSecondPage();
    controller->changeSelectionListTabs(0);
    EXPECT_FALSE(st().listTabsOpened.load());
    EXPECT_EQ(controller->mode(), 7);
    // With three tabs the valid indexes are 0 to 2, so 3 must change neither page nor selection.
    controller->changeSelectionListTabs(3);
    EXPECT_EQ(controller->mode(), 7);
    EXPECT_EQ(st().tabModel.get().tabIndexSelected, 0);
    // Index 2 holds kind 3, which is page 8. The list is already closed here, so the switch does
    // not depend on it being open.
    controller->changeSelectionListTabs(2);
    EXPECT_EQ(controller->mode(), 8);
    EXPECT_EQ(st().tabModel.get().tabIndexSelected, 2);
    controller->changeSelectionListTabs(-1);
    EXPECT_EQ(controller->mode(), 8);
}

TEST_F(Actions, RefusedTabSwitchKeepsTheHeaderOnTheShownPage) {
    recognisedOn(7);
    st().tabModel.set(vl::TabModel{2, {1, 3, 0}, 0});
    // Unsaved changes make the shown page refuse to be left. The selected index may move only
    // after the switch has succeeded, or the header would mark a tab whose page is not shown.
    pages.settingsPage(7)->unsaved = true;
    controller->moveToSecondPage();
    EXPECT_EQ(controller->mode(), 7);
    EXPECT_EQ(st().tabModel.get().tabIndexSelected, 0);
}

TEST_F(Actions, TabNavigationOnTheRestorePageUsesItsModel) {
    recognisedOn(6);
    // The restore page keeps its own tab model instead of the one in the shared state. Choosing a
    // tab moves the index there and refreshes the page, while the page number stays 6.
    pages.restore->tabs = vl::TabModel{2, {1, 2, 0}, 0};
    // Cleared so that refreshes logged while the page was being entered cannot satisfy the count
    // below.
    pages.log.clear();
    controller->moveToSecondPage();
    EXPECT_EQ(controller->mode(), 6);
    EXPECT_EQ(pages.restore->tabs.tabIndexSelected, 1);
    EXPECT_TRUE(std::count(pages.log.begin(), pages.log.end(), "6:setControls") >= 1);
}

TEST_F(Actions, ClickOnTheWindowClosesTheTabList) {
    recognisedOn(7);
    st().tabModel.set(vl::TabModel{3, {1, 2, 3}, 0});
    controller->moveToSecondPage();
    // Without this the test would also pass if the list had never opened.
    ASSERT_TRUE(st().listTabsOpened.load());
    controller->window()->mainView->onClick();
    EXPECT_FALSE(st().listTabsOpened.load());
    EXPECT_FALSE(controller->windowState().tabList.open);
}

// The window's close button while an operation runs keeps the window and says
// why on the status line, over the operation's own lines; the window closes by
// itself, and the manager ends, once the operation is over.
TEST_F(Actions, WindowCloseRefusedWhileProcessingThenDoneWhenItEnds) {
    auto* w = controller->window();
    // The window has to be visible first; otherwise the later wait for it to disappear would
    // succeed at once.
    w->show();
    st().onProcessing = true;
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    const QString notice = QString::fromStdString(vl::shell_texts::closesWhenOperationEnds(0));
    vl::test::processEvents();
    EXPECT_EQ(w->tfStatus->text(), notice);
    controller->setStatus_withWarning("step 2", false);
    vl::test::processEvents();
    EXPECT_EQ(w->tfStatus->text(), notice) << "a worker's line does not replace it";
    EXPECT_FALSE(w->close()) << "asked again, still waiting";
    EXPECT_EQ(quits, 0);
    // Clearing the flag is all the test does; nobody asks the window to close again, so the
    // earlier refused request must be remembered.
    st().onProcessing = false;
    EXPECT_TRUE(vl::test::waitUntil([&] { return !w->isVisible(); })) << "the window closes once the operation ended";
    // Two refused requests still end in a single quit.
    EXPECT_EQ(quits, 1);
    // Not processing: the window closes at once.
    w->show();
    // No events are processed between this call and the next check, so the quit hook must run
    // within close() itself.
    EXPECT_TRUE(w->close());
    EXPECT_EQ(quits, 2);
}

}  // namespace

namespace {

TEST_F(Actions, WorkerStatusLinesReachTheWindowInOrder) {
    std::thread worker([&] {
        vl::StatusLines lines;
        for (int step = 1; step <= 3; ++step) {
            lines.fill("step " + std::to_string(step));
            // Only the last of the three lines is a warning, so the final flag shows that text and
            // colour come from the same line.
            controller->setStatusLines_withWarning(lines, step == 3);
        }
    });
    // The main thread handles no events until the worker is done, so all its lines are waiting by
    // then and must be taken in order.
    worker.join();
    vl::test::processEvents();
    EXPECT_EQ(controller->window()->tfStatus->text(), QStringLiteral("step 3"));
    EXPECT_TRUE(controller->window()->statusIsWarning());
    EXPECT_EQ(controller->getStrStatus(), "step 3");

    // A worker's line still queued when the main thread shows a newer one.
    std::thread late([&] { controller->setStatus_withWarning("older, from the worker", true); });
    // Joining first makes the worker's line the older one for certain. Its queued event still runs
    // after the newer line is set, and must not put the old text or its warning colour back.
    late.join();
    controller->setStatus_withWarning("newer, from the page", false);
    vl::test::processEvents();
    EXPECT_EQ(controller->window()->tfStatus->text(), QStringLiteral("newer, from the page"));
    EXPECT_FALSE(controller->window()->statusIsWarning());
}

}  // namespace
