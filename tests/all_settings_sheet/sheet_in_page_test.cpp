#include <gtest/gtest.h>

// First: the simulated headsets name a method `emit`, which Qt's headers define away.
#include "settings_save/save_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QThread>
#include <memory>

#include "app/page_fakes.h"
#include "app/qt_test_env.h"
#include "app/ui/app_controller.h"
#include "app/ui/main_window.h"
#include "settings/all/ui/all_settings_sheet.h"
#include "settings/settings_tab_model.h"
#include "settings/ui/device_settings_page.h"

namespace vl {
namespace {

// The sheet opened from the real main settings page in the real controller,
// saving into a simulated HID headset.
class SheetInPageTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        test::qtApp();
        auto fake = pages_.factory();
        controller_ = std::make_unique<VIDADedozurezEreraraAppController>([this, fake] {
            PageSet p = fake();
            delete p.deviceSettings;
            p.deviceSettings = page = new DeviceSettingsViewController;
            return p;
        });
        controller_->awakeFromNib();
        controller_->window()->show();
        test::processEvents();
        page->setSaveTimerIntervalMs(20);
    }
    void TearDown() override {
        QElapsedTimer t;
        t.start();
        while (controller_->state().onProcessing.load() && t.elapsed() < 8000) {
            QApplication::processEvents();
            QThread::msleep(5);
        }
        controller_.reset();
        SaveTest::TearDown();
    }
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

    test::FakePages pages_;
    std::unique_ptr<VIDADedozurezEreraraAppController> controller_;
    DeviceSettingsViewController* page = nullptr;
};

TEST_F(SheetInPageTest, OpenedFromThePageEditsItsWorkingCopyAndSavesThroughIt) {
    auto headset = plugHid(0x5623, {2, 0});
    request.data.setHandsfreeVOX(0);
    request.data.setBasicSetting46VVOXSensitivity_with(0, 2);  // as the headset reports it
    enter();
    ASSERT_EQ(page->allSettingsSheet(), nullptr);
    page->moveToAllSettins();
    test::processEvents();
    AllSettingsSheet* sheet = page->allSettingsSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    ASSERT_EQ(sheet->table()->rowCount(), 11);
    // The page's working copy reaches the sheet's pop-ups: VOX sensitivity 2 is "Medium",
    // as on the sheet opened by itself.
    QWidget* vox = sheet->table()->cellWidget(7, 0);
    ASSERT_NE(vox, nullptr);
    ASSERT_NE(vox->findChild<QComboBox*>(QStringLiteral("popUpBtn")), nullptr);
    EXPECT_EQ(vox->findChild<QComboBox*>(QStringLiteral("popUpBtn"))->currentText(), "Medium");
    ASSERT_NE(radio(1, "enablebtn"), nullptr);
    radio(1, "enablebtn")->click();  // VOX Phone on
    EXPECT_EQ(page->dataCurrent().handsfreeVOX(), 1);
    EXPECT_TRUE(page->isSettingsChanged());
    sheet->grab().toImage().save(QStringLiteral(VL_TEST_ARTIFACTS "/all_settings_sheet_in_page_5623.png"));

    sheet->btnSave()->click();
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_TRUE(controller_->state().onProcessing.load());
    QElapsedTimer t;
    t.start();
    while (controller_->state().onProcessing.load() && t.elapsed() < 8000) {
        QApplication::processEvents();
        QThread::msleep(5);
    }
    EXPECT_EQ(page->rcThreadSave(), kSettingsSaveOK);
    EXPECT_FALSE(headset->writes().empty());
    EXPECT_EQ(controller_->dataCopy().handsfreeVOX(), 1) << "the record takes the saved copy";
}

TEST_F(SheetInPageTest, ClosingWithChangesAsksAndNoDiscards) {
    plugHid(0x5623, {2, 0});
    request.data.setHandsfreeVOX(0);
    enter();
    page->moveToAllSettins();
    test::processEvents();
    radio(1, "enablebtn")->click();
    page->allSettingsSheet()->btnClose()->click();
    test::processEvents();
    EXPECT_EQ(controller_->messageBoxStatus(), kPurposeCloseAllSettings);
    // The controller's answer to No: the sheet closes and the edits go.
    controller_->closeMessageBox();
    page->closeAllSettingsSheet();
    page->moveToSettingToSetting();
    EXPECT_FALSE(page->allSettingsSheet()->isVisible());
    EXPECT_EQ(page->dataCurrent().handsfreeVOX(), 0);
}

}  // namespace
}  // namespace vl
