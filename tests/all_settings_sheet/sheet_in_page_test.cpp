/*
 * Tests the sheet as part of the running program: opened from the page, saving through it, closing
 * with a question, and showing its information boxes. The first tests follow an edit from the
 * radio button into the page's working copy and from there into the record, or back out when it is
 * discarded. The information tests install the program's text source and measure the texts in the
 * controller's real message box, first by clicking through one product's rows and then over the
 * whole catalogue of row kinds.
 */
#include "sheet_in_page_fixture.h"

#include "information_texts/row_kind_walk.h"
#include "settings/information_text_registry.h"
#include "shell/message_box.h"

namespace vl {
namespace {

using test::SheetInPageTest;

TEST_F(SheetInPageTest, OpenedFromThePageEditsItsWorkingCopyAndSavesThroughIt) {
    auto headset = plugHid(0x5623, {2, 0});
    // Starts at 0 so that the click on Enable further down is a real change.
    request.data.setHandsfreeVOX(0);
    request.data.setBasicSetting46VVOXSensitivity_with(0, 2);  // as the headset reports it
    // Hands the record to the controller, so the request has to be complete by now.
    enter();
    // The page creates the sheet on first opening, not when it is entered itself.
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
    // The flag is raised within the click. Without this check the wait below could pass because no
    // save had ever begun.
    EXPECT_TRUE(controller_->state().onProcessing.load());
    waitWhileProcessing();
    // A finished save is not yet a successful one, hence the result code, the writes seen by the
    // headset and the updated record.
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
    // 0 becomes 1, so the working copy differs from the record and Close has to ask.
    radio(1, "enablebtn")->click();
    page->allSettingsSheet()->btnClose()->click();
    test::processEvents();
    EXPECT_EQ(controller_->messageBoxStatus(), kPurposeCloseAllSettings);
    // The controller's answer to No: the sheet closes and the edits go.
    controller_->closeMessageBox();
    // The calls are made by hand in place of a click on No: the box goes first, then the sheet,
    // and the return to the page puts the working copy back to the record's 0.
    page->closeAllSettingsSheet();
    page->moveToSettingToSetting();
    // Closing only hides the sheet; the page still returns the same kind of pointer, not null.
    EXPECT_FALSE(page->allSettingsSheet()->isVisible());
    EXPECT_EQ(page->dataCurrent().handsfreeVOX(), 0);
}

// The information buttons of the sheet as the program has them (the source
// installed at start-up): each opens the controller's box with its setting's
// text, and the box shows that text whole, in every interface language.
class SheetInformationTest : public SheetInPageTest {
protected:
    void SetUp() override {
        SheetInPageTest::SetUp();
        // Needs no controller call of its own, but has to precede the first information click.
        installPageInformationTexts();
    }
    void TearDown() override {
        // The source is set through a free function and would outlive this fixture, so it is
        // removed before the next test can meet it.
        setInformationTextSource(nullptr);
        SheetInPageTest::TearDown();
    }
    VIDADedozurezEreraraMessageBox* box() { return controller_->window()->sheetMessageBox; }
    // The message field holds its whole text at the box's size.
    bool textFits() {
        // Asks how tall the text becomes when laid out at the field's present width, so the box
        // must already have its final size.
        QLabel* field = box()->tfMessageBox();
        return field->heightForWidth(field->width()) <= field->height();
    }
    QPushButton* infoButton(int row) {
        QWidget* cell = page->allSettingsSheet()->table()->cellWidget(row, 0);
        return cell ? cell->findChild<QPushButton*>(QStringLiteral("infoOnOffBtn")) : nullptr;
    }
};

TEST_F(SheetInformationTest, EveryButtonOpensItsTextWholeInEveryLanguage) {
    plugHid(0x5623, {2, 0});
    enter();
    page->moveToAllSettins();
    test::processEvents();
    const KUVOBluetoothDeviceData data = controller_->dataCopy();
    // Holds a pointer to `data`, which therefore has to live as long as the inputs are used.
    const RowChoiceInputs in{.deviceTarget = 0x5623, .data = &data, .fmRadioShowAndHide = 3};
    const int rows = page->allSettingsSheet()->table()->rowCount();
    // Equal counts let the same index r address a row in the table and in the row list.
    ASSERT_EQ(rows, allSettingsRowCount(in));
    const struct {
        int language;
        const char* shot;
    } shots[] = {{kEnglish, "all_settings_information_5623_en.png"},
                 {kFrench, "all_settings_information_5623_fr.png"},
                 {kGerman, "all_settings_information_5623_de.png"},
                 {kJapanese, "all_settings_information_5623_ja.png"},
                 {kKorean, "all_settings_information_5623_ko.png"}};
    for (int l = 0; l < 13; ++l) {
        controller_->setLanguageManager(l);
        // The labels and buttons are rebuilt for the new language before any button is looked up.
        page->callTableviewReloadDataForOutsideClass();
        test::processEvents();
        for (int r = 0; r < rows; ++r) {
            SCOPED_TRACE(testing::Message() << "language " << l << " row " << r);
            QPushButton* info = infoButton(r);
            ASSERT_NE(info, nullptr);
            ASSERT_TRUE(info->isEnabled());
            info->click();
            test::processEvents();
            EXPECT_EQ(controller_->messageBoxStatus(), kPurposeAllSettingsInformation);
            ASSERT_TRUE(box()->isVisible());
            const std::string shown = box()->tfMessageBox()->text().toStdString();
            EXPECT_EQ(shown, informationFor(allSettingsRowAt(in, r), l, &data).text);
            // Searching backwards from position 0 can match only there, so this means that the
            // text begins with the bracket.
            EXPECT_EQ(shown.rfind('[', 0), 0u);
            EXPECT_NE(shown.find("]\n"), std::string::npos) << "a heading and its explanation, not the label alone";
            EXPECT_TRUE(textFits()) << shown;
            // The longest text of the list (Audio Concurra™) on record.
            for (const auto& s : shots)
                if (s.language == l && r == 3)
                    box()->grab().toImage().save(QStringLiteral(VL_TEST_ARTIFACTS "/") + QString::fromLatin1(s.shot));
            // Closes the box before the next row; otherwise the visibility check there would pass
            // on this row's box.
            controller_->messageBoxOK();
            test::processEvents();
            EXPECT_FALSE(box()->isVisible());
        }
    }
}

// Every information text of every row of the catalogue fits the box size its
// row gives, in every interface language.
TEST_F(SheetInformationTest, EveryRowsTextFitsItsBoxInEveryLanguage) {
    // Two firmware versions of one product, 1.9 and 2.0, since the text is chosen with the record
    // as an input.
    const KUVOBluetoothDeviceData firmwares[] = {test::headsetRecord(0x5510, {1, 9, 0, 0}),
                                                 test::headsetRecord(0x5510, {2, 0, 0, 0})};
    // The measure notices a text that does not fit.
    const MessageBoxSize smallest = messageBoxSizeFor(2, false);
    // Twenty line breaks before the word make 21 lines, far more than this box size holds.
    box()->configure(QString(20, QChar('\n')) + QStringLiteral("[Tall]"), false, QString(), QStringLiteral("OK"),
                     smallest.width, smallest.height);
    // Proves that textFits() can fail; without it the loops below could pass while measuring
    // nothing.
    ASSERT_FALSE(textFits());
    for (int l = 0; l < 13; ++l) {
        controller_->setLanguageManager(l);
        // Goes through row kinds instead of one headset's rows, so settings that the product above
        // lacks are measured too.
        for (const auto& [kind, seen] : test::everyRowKind()) {
            // Kinds with an empty op are left out of the measurement.
            if (kind->info.op.empty()) continue;
            for (const KUVOBluetoothDeviceData& data : firmwares) {
                const InformationBox information = informationFor(seen.row, l, &data);
                const MessageBoxSize size = messageBoxSizeFor(information.boxSize, false);
                // The box is configured directly with the size the row asks for, without opening a
                // sheet or plugging in a headset for each product.
                box()->configure(QString::fromStdString(information.text), false, QString(), QStringLiteral("OK"),
                                 size.width, size.height);
                EXPECT_TRUE(textFits()) << seen.where << " " << kind->info.op << " language " << l << " size "
                                        << information.boxSize;
            }
        }
    }
}

}  // namespace
}  // namespace vl
