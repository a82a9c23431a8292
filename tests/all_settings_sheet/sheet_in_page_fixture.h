/*
 * Opens the sheet from the real settings page in a real controller, so that edits and saves take
 * the program's own path into the simulated headset of SaveTest. A test plugs a headset, adjusts
 * `request`, calls enter() and then opens the sheet through `page`; the row helpers need that
 * sheet to exist. The controller, its state and the page are shared by all helpers, and events are
 * processed after each step that changes what is shown.
 */
#pragma once
#include <gtest/gtest.h>

// First: the simulated headsets name a method `emit`, which Qt's headers define away.
#include "settings_save/save_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <memory>

#include "app/page_fakes.h"
#include "app/qt_test_env.h"
#include "core/settings_tab_model.h"
#include "settings/all/ui/all_settings_sheet.h"
#include "settings/ui/device_settings_page.h"
#include "shell/app_controller.h"
#include "shell/main_window.h"

namespace vl::test {

// The sheet opened from the real main settings page in the real controller,
// saving into a simulated HID headset.
class SheetInPageTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        test::qtApp();
        auto fake = pages_.factory();
        // The fake page set is used except for its settings page, which is deleted and replaced by
        // the real one. `page` only observes it; this fixture never deletes it.
        controller_ = std::make_unique<VIDADedozurezEreraraAppController>([this, fake] {
            PageSet p = fake();
            delete p.deviceSettings;
            p.deviceSettings = page = new DeviceSettingsViewController;
            return p;
        });
        controller_->awakeFromNib();
        controller_->window()->show();
        test::processEvents();
        // A short interval lets the tests see the end of a save quickly.
        page->setSaveTimerIntervalMs(20);
    }
    void TearDown() override {
        // A running save still uses the controller and the headset, so it has to end before either
        // is taken down.
        waitWhileProcessing();
        controller_.reset();
        SaveTest::TearDown();
    }
    // Lets the save's timer run until processing ends.
    void waitWhileProcessing() {
        EXPECT_TRUE(test::waitUntil([this] { return !controller_->state().onProcessing.load(); }))
            << "the save still runs";
    }
    // Puts the controller in the state of a recognized headset, taken from `request`; changes made
    // to `request.data` afterwards do not get here by themselves.
    void enter() {
        const int code = request.deviceTarget;
        controller_->setData(request.data);
        auto& s = controller_->state();
        s.deviceTarget = code;
        s.usbStatus = code;
        s.recognized = true;
        s.osVersionPrimary = 10;
        s.osVersionSecondary = 9;
        SettingsTabModel m;
        resetTabModel(m);
        // The tabs depend on product code and firmware version, so the model is filled from the
        // same record as the controller.
        fillTabModel(m, code, request.data.deviceVersionMajor(), request.data.deviceVersionMinor(), 0);
        s.tabModel.set(TabModel{m.tabCount, {m.tabs[0], m.tabs[1], m.tabs[2]}, m.tabIndexSelected});
        controller_->setDeviceSettingsWithStatus(true);
        test::processEvents();
        ASSERT_EQ(controller_->mode(), kModeDeviceSettings);
    }
    QRadioButton* radio(int row, const char* name) {
        QWidget* cell = page->allSettingsSheet()->table()->cellWidget(row, 0);
        return cell ? cell->findChild<QRadioButton*>(QString::fromLatin1(name)) : nullptr;
    }
    // Null when the row has no cell widget or no child of that type and name.
    template <class W>
    W* control(int row, const char* name) {
        QWidget* cell = page->allSettingsSheet()->table()->cellWidget(row, 0);
        return cell ? cell->findChild<W*>(QString::fromLatin1(name)) : nullptr;
    }
    // Picks `item` of the row's pop-up as a user does.
    void pick(int row, int item) {
        auto* popUp = control<QComboBox>(row, "popUpBtn");
        ASSERT_NE(popUp, nullptr) << "row " << row;
        // Setting the index does not emit `activated`, which Qt reserves for a user's choice, so
        // the signal is sent by hand.
        popUp->setCurrentIndex(item);
        Q_EMIT popUp->activated(item);
        test::processEvents();
    }

    test::FakePages pages_;
    std::unique_ptr<VIDADedozurezEreraraAppController> controller_;
    DeviceSettingsViewController* page = nullptr;
};

}  // namespace vl::test
