// The language sheet on the main window, offscreen: preview, OK and Cancel,
// and every page following the new language.
#include "shell/language_sheet.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "app/page_fakes.h"
#include "app/qt_test_env.h"
#include "core/shell_texts.h"
#include "shell/app_controller.h"
#include "shell/language_sheet_texts.h"
#include "shell/main_window.h"
#include "shell/manager_update_page.h"

namespace vl {
namespace {

using Sheet = VIDADedozurezEreraraLanguageSheet;

// Runs the language sheet against a real controller and window whose pages record the calls they
// get. Clicking a language only previews it inside the sheet; OK stores the choice and refreshes
// the window and the current page, while Cancel leaves both alone. Languages have two numberings,
// the row in the sheet and the number kept in the controller's state, and the sheet's two static
// maps convert between them. Tests that count page calls clear the shared log just before the
// final click, so that opening and previewing are left out.
std::string text(const QString& s) { return s.toStdString(); }
namespace texts = language_sheet_texts;

// A firmware page that also records the language-change calls.
class LanguageAwareFirmwarePage : public test::FakeFirmwarePage {
public:
    using FakeFirmwarePage::FakeFirmwarePage;
    // Recorded instead of carried out; the entry gets the page's mode in front, as in
    // "6:setControlsFirmwareRestore".
    void setControlsFirmwareRestore() override { note("setControlsFirmwareRestore"); }
    void readLatest() override { note("readLatest"); }
};

class LanguageAwareSettingsPage : public test::FakeSettingsPage {
public:
    using FakeSettingsPage::FakeSettingsPage;
    // Logged under a shorter name than the method's, and the expected lists below use that name.
    void callTableviewReloadDataForOutsideClass() override { note("reloadTable"); }
};

TEST(LanguageSheetMaps, RowsAndIndexesMapBothWays) {
    // Position is the row and value is the language number: row 4 is language 2 (German), row 6 is
    // language 8 (Russian) and row 9 is language 4 (Japanese). The other tests click by row and
    // check by number, so they depend on this order.
    const int languageOfRow[13] = {0, 1, 6, 3, 2, 7, 8, 9, 5, 4, 10, 11, 12};
    for (int row = 0; row < 13; ++row) {
        EXPECT_EQ(Sheet::languageManagerFromButtonCellIndex(row), languageOfRow[row]) << row;
        EXPECT_EQ(Sheet::buttonCellIndexFromLanguageManager(languageOfRow[row]), row) << row;
    }
    // Just below the range, just above it and far outside: both maps fall back to 0, which is
    // English in either numbering.
    for (int outside : {-1, 13, 99}) {
        EXPECT_EQ(Sheet::languageManagerFromButtonCellIndex(outside), 0);
        EXPECT_EQ(Sheet::buttonCellIndexFromLanguageManager(outside), 0);
    }
}

class LanguageSheetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::qtApp(); }
    void SetUp() override {
        auto fakeFactory = pages_.factory();
        // The lambda takes fakeFactory by value, because the local variable ends with SetUp while
        // the controller is given the lambda to keep. It starts from the usual fakes and swaps
        // three of them.
        controller_ = std::make_unique<VIDADedozurezEreraraAppController>([this, fakeFactory] {
            PageSet p = fakeFactory();
            // The three fakes being replaced are deleted here because nothing would own them once
            // their places in the set are overwritten.
            delete p.managerUpdate;
            delete p.firmwareRestore;
            delete p.deviceSettings;
            // The fake is gone and a real page takes its place, so the pointer is cleared instead
            // of left dangling; the other two are pointed at their replacements below.
            pages_.managerUpdate = nullptr;
            // The real update page, because its own button and instruction texts are checked after
            // a language change.
            p.managerUpdate = managerUpdate_ = new ManagerUpdateViewController;
            // The replacement writes into the same log as the other fakes, which keeps the order
            // of calls across pages.
            p.firmwareRestore = pages_.restore = new LanguageAwareFirmwarePage(&pages_.log, kModeFirmwareRestore);
            p.deviceSettings = pages_.settings[0] = new LanguageAwareSettingsPage(&pages_.log, kModeDeviceSettings);
            return p;
        });
        controller_->awakeFromNib();
        sheet_ = installLanguageSheet(*controller_);
        controller_->window()->show();
        test::processEvents();
    }
    // The controller is destroyed while pages_ is still alive, since its pages write to that log.
    // The sheet pointer is dropped first so that it cannot outlast the window.
    void TearDown() override {
        sheet_ = nullptr;
        controller_.reset();
    }
    void openFromMenu() {
        controller_->window()->menuItemManagerLanguage->trigger();
        test::processEvents();
    }
    std::string statusLine() const { return text(controller_->window()->tfStatus->text()); }

    test::FakePages pages_;
    std::unique_ptr<VIDADedozurezEreraraAppController> controller_;
    // Filled in when the controller runs the factory during SetUp, so it is valid in the test
    // bodies.
    ManagerUpdateViewController* managerUpdate_ = nullptr;
    Sheet* sheet_ = nullptr;
};

TEST_F(LanguageSheetTest, OpensOnTheCurrentLanguageAndPreviewsInIt) {
    // Only the number is set, without a language change in the window; the sheet has to read it
    // when it opens.
    controller_->state().languageManager = 4;  // Japanese
    openFromMenu();
    ASSERT_TRUE(sheet_->isVisible());
    // Language 4 sits in row 9, so this also shows that the row is looked up and not taken from
    // the number.
    EXPECT_EQ(sheet_->selectedRow(), 9);
    EXPECT_TRUE(sheet_->languageButton(9)->isChecked());
    // The space in front is part of the button's text, and every row has it.
    EXPECT_EQ(text(sheet_->languageButton(8)->text()), " 韓国語");  // Korean, written in Japanese
    EXPECT_TRUE(sheet_->grab().toImage().save(QStringLiteral(VL_TEST_ARTIFACTS "/language_sheet_japanese.png")));
    EXPECT_EQ(text(sheet_->boxLanguageManager()->title()), text(texts::languageManager(4)));
    EXPECT_EQ(text(sheet_->btnOK()->text()), shell_texts::ok(4));
    EXPECT_EQ(text(sheet_->cbApplyToFirmwareLanguage()->text()), text(texts::applyToFirmwareLanguage(4)));
    for (int row = 0; row < 13; ++row) {
        EXPECT_EQ(
            text(sheet_->languageButton(row)->text()),
            std::string(" ").append(text(texts::languageName(Sheet::languageManagerFromButtonCellIndex(row), 4))));
    }
}

// The sheet fits its texts at every switch: after a preview in Japanese, whose
// rows stand taller, English takes its own height again, not the Japanese one.
TEST_F(LanguageSheetTest, TheSheetFitsItsContentAtEverySwitch) {
    openFromMenu();
    ASSERT_TRUE(sheet_->isVisible());
    // Taken before any preview, as the height that English has to return to.
    const int english = sheet_->height();
    EXPECT_EQ(sheet_->size(), sheet_->sizeHint());
    sheet_->languageButton(9)->click();  // Japanese
    test::processEvents();
    // The sheet must already have its new size once events have run, without being closed and
    // opened again.
    EXPECT_EQ(sheet_->size(), sheet_->sizeHint());
    const int japanese = sheet_->height();
    EXPECT_TRUE(sheet_->grab().toImage().save(QStringLiteral(VL_TEST_ARTIFACTS "/language_sheet_preview_ja.png")));
    sheet_->languageButton(0)->click();  // back to English
    test::processEvents();
    EXPECT_EQ(sheet_->size(), sheet_->sizeHint());
    EXPECT_EQ(sheet_->height(), english) << "Japanese preview was " << japanese;
    // Every row shows its whole text.
    for (int row = 0; row < Sheet::kRows; ++row) {
        QRadioButton* button = sheet_->languageButton(row);
        // A button smaller than its size hint would clip its text, which the check on the sheet's
        // total size could miss.
        EXPECT_GE(button->width(), button->sizeHint().width()) << row;
        EXPECT_GE(button->height(), button->sizeHint().height()) << row;
    }
    EXPECT_TRUE(
        sheet_->grab().toImage().save(QStringLiteral(VL_TEST_ARTIFACTS "/language_sheet_english_after_ja.png")));
    sheet_->btnCancel()->click();
    test::processEvents();
}

TEST_F(LanguageSheetTest, PreviewThenCancelLeavesTheWindowAsItWas) {
    controller_->setDeviceSelection();
    const std::string statusBefore = statusLine();
    openFromMenu();
    // Row 4 is language 2, so the sheet's own texts are compared with those of language 2 below.
    sheet_->languageButton(4)->click();  // German
    EXPECT_EQ(sheet_->selectedRow(), 4);
    EXPECT_EQ(text(sheet_->btnCancel()->text()), text(texts::cancel(2)));
    EXPECT_EQ(text(sheet_->cbApplyToFirmwareLanguage()->text()), text(texts::applyToFirmwareLanguage(2)));
    // Makes sure the German text differs from the English one; otherwise the check above would
    // also pass for a sheet that never changed.
    EXPECT_NE(text(sheet_->cbApplyToFirmwareLanguage()->text()), "Apply To Firmware Language");
    // Cleared after the preview, so the empty log at the end speaks for Cancel alone.
    pages_.log.clear();
    sheet_->btnCancel()->click();
    test::processEvents();
    EXPECT_FALSE(sheet_->isVisible());
    EXPECT_EQ(controller_->state().languageManager.load(), 0);
    EXPECT_EQ(statusLine(), statusBefore);
    EXPECT_TRUE(pages_.log.empty());

    // The next opening starts from the current language again.
    openFromMenu();
    // The row previewed before Cancel is not remembered.
    EXPECT_EQ(sheet_->selectedRow(), 0);
}

TEST_F(LanguageSheetTest, OkChangesTheStatusLineAndThePageTexts) {
    controller_->setManagerUpdate();
    test::processEvents();
    ASSERT_EQ(controller_->currentDetailViewController(), managerUpdate_);
    // Every language gets its own status text, so the line displayed later tells which language's
    // text was picked.
    for (int lang = 0; lang < 13; ++lang) {
        controller_->setStrStatus_In("shown status in language " + std::to_string(lang), lang);
    }
    EXPECT_EQ(text(managerUpdate_->btnYes()->text()), shell_texts::yes(0));
    openFromMenu();
    // Row 6 is language 8, which is why the checks below use 8 and not 6.
    sheet_->languageButton(6)->click();  // Russian
    sheet_->btnOK()->click();
    test::processEvents();
    EXPECT_FALSE(sheet_->isVisible());
    auto& st = controller_->state();
    // The number and the language's name are stored separately and have to change together.
    EXPECT_EQ(st.languageManager.load(), 8);
    EXPECT_EQ(st.strLanguageManager.get(), "Russian");
    EXPECT_EQ(statusLine(), "shown status in language 8");
    EXPECT_EQ(text(managerUpdate_->btnYes()->text()), shell_texts::yes(8));
    EXPECT_EQ(text(managerUpdate_->btnNo()->text()), shell_texts::no(8));
    EXPECT_TRUE(managerUpdate_->tfInstruction()->text().startsWith(QStringLiteral("Доступна")));
    QImage shot = controller_->window()->grab().toImage();
    shot.save(QStringLiteral(VL_TEST_ARTIFACTS "/language_sheet_russian.png"));
}

TEST_F(LanguageSheetTest, OkAppliesTheButtonFontsAndToolTipsOfTheNewLanguage) {
    controller_->setDeviceSelection();
    auto& w = *controller_->window();
    const int englishSize = w.btnDeviceSettings->font().pointSize();
    // The German size is one point less, so the English one must be above 1. This also catches a
    // font set in pixels, for which Qt reports -1.
    ASSERT_GT(englishSize, 1);
    openFromMenu();
    sheet_->languageButton(4)->click();  // German
    sheet_->btnOK()->click();
    test::processEvents();
    ASSERT_EQ(controller_->state().languageManager.load(), 2);
    EXPECT_EQ(text(w.btnAbout->toolTip()), shell_texts::menuAbout(2));
    EXPECT_EQ(text(w.btnClose->toolTip()), shell_texts::menuQuit(2));
    EXPECT_EQ(text(w.btnLanguageManager->toolTip()), shell_texts::languageManagerText(2));
    // German button texts are set one point smaller than English ones.
    EXPECT_EQ(w.btnDeviceSettings->font().pointSize(), englishSize - 1);

    // Back to English through the sheet: the English tips and sizes return.
    openFromMenu();
    sheet_->languageButton(0)->click();
    sheet_->btnOK()->click();
    test::processEvents();
    EXPECT_EQ(text(w.btnAbout->toolTip()), shell_texts::menuAbout(0));
    // The size must come from the language and not be stepped from the current one, or it would
    // drift with each change.
    EXPECT_EQ(w.btnDeviceSettings->font().pointSize(), englishSize);
}

TEST_F(LanguageSheetTest, OkWithoutAChangeTouchesNothing) {
    controller_->setDeviceSelection();
    openFromMenu();
    // Opening the sheet may log calls of its own; only those made by OK count here.
    pages_.log.clear();
    sheet_->btnOK()->click();
    test::processEvents();
    EXPECT_TRUE(pages_.log.empty());
    EXPECT_EQ(controller_->state().languageManager.load(), 0);
}

TEST_F(LanguageSheetTest, TheOptionAloneIsStoredAndRefreshesTheWindow) {
    controller_->setDeviceSelection();
    controller_->state().applyToLanguageFirmware = false;
    openFromMenu();
    EXPECT_FALSE(sheet_->cbApplyToFirmwareLanguage()->isChecked());
    // The box starts unchecked because the state was set to false before opening, so this one
    // click turns it on. The state takes the value over on OK.
    sheet_->cbApplyToFirmwareLanguage()->click();
    pages_.log.clear();
    sheet_->btnOK()->click();
    // Checked without running the event loop: OK has stored the option by the time click returns.
    EXPECT_TRUE(controller_->state().applyToLanguageFirmware.load());
    EXPECT_EQ(controller_->state().languageManager.load(), 0);
    // The page is refreshed although the language stays 0, unlike an OK with nothing changed at
    // all.
    EXPECT_TRUE(pages_.logged("3:setControls"));
}

TEST_F(LanguageSheetTest, FirmwarePagesReadTheCatalogueAgain) {
    struct Case {
        int mode;
        std::vector<std::string> expected;
    };
    // The order inside each list counts, because the whole vectors are compared.
    const Case cases[] = {
        {kModeFirmwareRestore, {"6:enter(1)", "6:setControlsFirmwareRestore", "6:readLatest"}},
        {kModeDeviceSettings, {"7:setControls", "7:reloadTable"}},
    };
    // Raised before each use, so the first case picks language 2 and the second language 3. Each
    // case needs a language other than the current one, since an OK without a change calls no
    // page.
    int language = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        controller_->setMode(c.mode);
        openFromMenu();
        sheet_->languageButton(Sheet::buttonCellIndexFromLanguageManager(++language))->click();
        pages_.log.clear();
        sheet_->btnOK()->click();
        std::vector<std::string> pageCalls;
        for (const auto& e : pages_.log) {
            // Keeps only the entries of the page under test, those starting with "6:" or "7:", so
            // calls to other pages do not disturb the comparison.
            if (e.rfind(std::to_string(c.mode) + ":", 0) == 0) pageCalls.push_back(e);
        }
        EXPECT_EQ(pageCalls, c.expected);
    }
}

TEST_F(LanguageSheetTest, RefusedWhileALongOperationRuns) {
    // The flag alone stands for a running operation; the menu item is triggered as usual and the
    // sheet must stay hidden.
    controller_->state().onProcessing = true;
    openFromMenu();
    EXPECT_FALSE(sheet_->isVisible());
    controller_->state().onProcessing = false;
}

}  // namespace
}  // namespace vl
