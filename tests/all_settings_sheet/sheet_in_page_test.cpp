#include "sheet_in_page_fixture.h"

namespace vl {
namespace {

using test::SheetInPageTest;

TEST_F(SheetInPageTest, OpenedFromThePageEditsItsWorkingCopyAndSavesThroughIt) {
    auto headset = plugHid(0x5623, {2, 0});
    request.data.setHandsfreeVOX(0);
    enter();
    ASSERT_EQ(page->allSettingsSheet(), nullptr);
    page->moveToAllSettins();
    test::processEvents();
    AllSettingsSheet* sheet = page->allSettingsSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->isVisible());
    ASSERT_EQ(sheet->table()->rowCount(), 11);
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
