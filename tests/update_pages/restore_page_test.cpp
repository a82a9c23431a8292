// The restore page in the real window's page box, entered with settings
// backups on disk and the local HTTPS firmware server: the rows and the preview
// table of three headsets (one backup written by Python's plistlib as the
// earlier manager's keyed archiver lays it out), the page without a backup, the
// status when the server does not list the backup's firmware, and screenshots
// in five languages checked for clipped and overlapping texts.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>

#include <cstdlib>
#include <ctime>

#include "app/wait_until.h"
#include "config/data_paths.h"
#include "core/settings_tab_model.h"
#include "core/texts/controller_texts.h"
#include "core/texts/product_catalogue.h"
#include "firmware_files.h"
#include "https_server/https_test_server.h"
#include "recognition/ui/device_recognition_page.h"
#include "record/record_archive.h"
#include "shell/main_window.h"
#include "test_page.h"
#include "update/pages/restore_page_layout.h"
#include "update/pages/restore_value_text.h"
#include "update/pages/ui/restore_preview_view.h"

namespace vl {
namespace {

using test::FakeController;
using test::HttpsTestServer;
using test::TestPage;

// 2023-03-08 20:26:40 UTC.
const auto kArchived = std::chrono::system_clock::from_time_t(1678307200);

// English, French, German, Japanese, Korean, Russian, Finnish, Polish
constexpr int kLanguages[] = {0, 1, 2, 4, 5, 8, 10, 12};
// Turns the manager's language index into the tag used in test names, failure messages and
// screenshot file names. Index 0 and any index without a case give "en", so an index added to
// kLanguages needs its own case here: otherwise two instances of a parameterised test would carry
// the same name, which googletest rejects, and the loops would overwrite the English screenshots.
const char* languageName(int language) {
    switch (language) {
    case 1: return "fr";
    case 2: return "de";
    case 4: return "ja";
    case 5: return "ko";
    case 8: return "ru";
    case 10: return "fi";
    case 12: return "pl";
    default: return "en";
    }
}

// The main loop runs (the page's timer, the download's replies) until `done`.
template <typename F>
bool waitFor(F done) {
    return test::waitUntil(done);
}

// Precondition: the product catalogue knows `target`, because the optional is dereferenced
// unchecked. The test that attaches product 0 therefore writes neither a backup nor a list line.
std::string internalName(int target) { return std::string(*productInternalName(target)); }

// Builds the smallest record the tests start from: manager version 1.6, the product, the firmware
// version and the fixed date. The settings stay unset, so a test sets just those whose rows it
// wants to check before it passes the record to writeBackup.
KUVOBluetoothDeviceData backupOf(int target, int major, int minor) {
    KUVOBluetoothDeviceData r;
    r.setManagerVersionMajor(1);
    r.setManagerVersionMinor(6);
    r.setDeviceRecognized(target);
    r.setDeviceVersionMajor(major);
    r.setDeviceVersionMinor(minor);
    r.setDateArchived(kArchived);
    return r;
}

// Where a label's text stands inside its frame, in the page's coordinates.
QRect textRect(const QLabel* label) {
    // contentsRect() is in the label's own coordinates; moving it by the label's position gives
    // page coordinates, since the labels checked are direct children of the page.
    const QRect inner = label->contentsRect().translated(label->pos());
    // A wrapped text is taken to fill the whole inner width, so it can only turn out too high. Its
    // height is what the font needs at that width, which may exceed the label's.
    if (label->wordWrap()) return QRect(inner.topLeft(), QSize(inner.width(), label->heightForWidth(inner.width())));
    const QFontMetrics fm(label->font());
    const QSize size(fm.horizontalAdvance(label->text()), fm.height());
    // The text keeps its measured size even where it is larger than the label, so the caller can
    // see the excess. For example, a 40 pixel text aligned right in a 100 pixel wide label starts
    // 60 pixels in, and the empty 60 pixels do not count as an overlap.
    return QStyle::alignedRect(label->layoutDirection(), label->alignment(), size, inner);
}

// Every visible control of the page: inside the page, its text not cut, and
// apart from every other one. Labels count by their text; rows under the
// preview table are covered by it and not seen.
void expectNothingClippedOrOverlapping(const UpdateViewController& page, const std::string& where) {
    // The area a control counts with: the text's rectangle for a label, the widget's geometry for
    // anything else. The name serves the failure messages.
    struct Seen {
        QString name;
        QRect rect;
    };
    std::vector<Seen> seen;
    // Null while the preview table is hidden. The label rows are then checked like any other
    // control instead of being skipped as covered.
    const QWidget* table = page.scrollViewRestore()->isVisible() ? page.scrollViewRestore() : nullptr;
    // Direct children only: their geometry is in the page's coordinates and can be compared
    // without mapping. It also keeps a control's inner widgets, such as those of the table, from
    // being reported as overlapping their own container.
    for (QWidget* w : page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!w->isVisible()) continue;
        const QString name =
            w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        EXPECT_TRUE(page.rect().contains(w->geometry())) << where << ": " << name.toStdString() << " leaves the page";
        QRect rect = w->geometry();
        if (auto* label = qobject_cast<QLabel*>(w)) {
            // An empty label draws no text, so it may lie over other controls. Its frame has still
            // been checked against the page's edges above.
            if (label->text().isEmpty()) continue;
            // Only a label wholly within the table's geometry is skipped. One that sticks out at
            // an edge stays in the list, and its text is then compared with the table like any
            // other control.
            if (table && w != table && table->geometry().contains(w->geometry())) continue;
            rect = textRect(label);
            const QRect inner = label->contentsRect().translated(label->pos());
            // For a wrapped label this holds by construction, as textRect gives it the inner
            // width; there the height check below is the one that can fail. For a single line both
            // checks measure the text.
            EXPECT_LE(rect.width(), inner.width())
                << where << ": " << name.toStdString() << " cut: " << label->text().toStdString();
            EXPECT_LE(rect.height(), inner.height())
                << where << ": " << name.toStdString() << " too low: " << label->text().toStdString();
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            const QFontMetrics fm(button->font());
            // The caption needs 8 pixels to spare: in a button 100 pixels wide it may measure 92
            // at most.
            EXPECT_LE(fm.horizontalAdvance(button->text()) + 8, button->width())
                << where << ": " << button->text().toStdString() << " cut";
            EXPECT_LE(fm.height(), button->height()) << where << ": " << button->text().toStdString();
        } else if (auto* popUp = qobject_cast<QComboBox*>(w)) {
            const QFontMetrics fm(popUp->font());
            // Each entry is measured, not just the current one, because a longer entry would be
            // cut as soon as the user picked it. Here 30 pixels must remain beside the text.
            for (int i = 0; i < popUp->count(); ++i) {
                EXPECT_LE(fm.horizontalAdvance(popUp->itemText(i)) + 30, popUp->width())
                    << where << ": " << popUp->itemText(i).toStdString() << " cut";
            }
        }
        seen.push_back({name, rect});
    }
    for (std::size_t i = 0; i < seen.size(); ++i) {
        // Starting at i + 1 compares each pair once and no control with itself.
        for (std::size_t j = i + 1; j < seen.size(); ++j) {
            // Rectangles that merely touch do not intersect: one with x 0 and width 10 covers
            // pixels 0 to 9, so a neighbour starting at x 10 passes, while one starting at x 9
            // fails.
            EXPECT_FALSE(seen[i].rect.intersects(seen[j].rect))
                << where << ": " << seen[i].name.toStdString() << " and " << seen[j].name.toStdString() << " overlap";
        }
    }
}

// The restore page and the recognition page in the real window.
class RestorePageTest : public ::testing::Test {
protected:
    // Prepares the surroundings before the page exists: time zone, server, an empty data folder
    // and the controller's state come first, then the window with both pages. No product is
    // attached yet and the page has not been entered, so a test calls attach, writes its backup
    // and list file, and then calls enter.
    void SetUp() override {
        test::ensureQApplication();
        const char* tz = std::getenv("TZ");
        // Copied into a string because setenv below may invalidate the pointer getenv returned.
        // Without a TZ in the environment savedTz_ stays empty, and TearDown then removes the
        // variable instead of setting it.
        if (tz) savedTz_ = tz;
        // The page's dates are compared as text in local time. With UTC the time 1678307200 reads
        // 03/08/2023 20:26:40 on any machine; tzset makes the C library take over the new zone.
        setenv("TZ", "UTC", 1);
        tzset();
        server_ = &test::sharedHttpsTestServer();
        ASSERT_TRUE(server_->running()) << server_->error();
        server_->installSiteSettings();
        // One folder per test. The name of a parameterised test contains a slash, as in "…/fr", so
        // each language gets a subfolder of its own; create_directories makes the levels in
        // between.
        dir_ = std::filesystem::path(VL_TEST_ARTIFACTS) / "restore-page" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // TearDown leaves the folder in place, so a backup from an earlier run may still be there.
        // The test without a backup relies on its removal here.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        setAppDataFolderOverride(dir_ / "data");

        app_.state().mode = kModeFirmwareRestore;
        app_.state().recognized = true;
        app_.state().strLanguageManager.set("English");
        window_ = std::make_unique<VIDADedozurezEreraraMainWindow>();
        // The second page serves the layout test, which compares the button rows of the two pages.
        // The fixture hands both pages to the window and does not delete them itself.
        recognition_ = new DeviceRecognitionViewController;
        window_->addPage(recognition_);
        page_ = new TestPage(kModeFirmwareRestore);
        page_->setAppController(&app_);
        window_->addPage(page_);
        window_->showPage(page_);
        window_->show();
        // Lets the pending show and layout events run, so that visibility and geometry are settled
        // before a test reads them.
        QApplication::processEvents();
    }
    // The window goes first, while the controller, the data folder and the time zone its page
    // works with are still in place. googletest calls this even if SetUp stopped at a failed
    // ASSERT; window_ is then null and the reset does nothing.
    void TearDown() override {
        window_.reset();
        // The server is shared with other tests, so the "notfound" settings one test installs must
        // not outlast it.
        server_->installSiteSettings();
        setAppDataFolderOverride({});
        if (savedTz_)
            setenv("TZ", savedTz_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    // Sets the product in both places that name it, the controller's state and the application's
    // record, so that they agree. It has to come before the page is entered. With target 0 no
    // product is selected.
    void attach(int target) {
        app_.state().deviceTarget = target;
        KUVOBluetoothDeviceData d;
        d.setDeviceRecognized(target);
        d.setDeviceVersionMajor(9);
        app_.setData(d);
    }
    // The file is chosen by the product inside the record, so this writes a record only under its
    // own product's name. A record in another product's file needs writeOddBackup.
    void writeBackup(const KUVOBluetoothDeviceData& r) {
        std::error_code ec;
        ASSERT_TRUE(archiveRecordToFile(r, settingsBackupFilePath(internalName(r.deviceRecognized())), ec))
            << ec.message();
    }
    // A backup of our own design in the attached product's file, written by
    // Python's plistlib; `keys` is a JSON object of the record's keys beyond
    // the manager version.
    void writeOddBackup(int target, const std::string& keys) {
        // The path depends on `target` alone, while the product in the record comes from `keys`.
        // The two may differ, which is how a foreign or equivalent product's record gets into the
        // attached product's file.
        const auto path = settingsBackupFilePath(internalName(target));
        // `keys` follows a comma and precedes the closing brace, so it must hold at least one
        // entry and must not end in a comma.
        const std::string json = R"({"keyManagerVersionMajor": 1, "keyManagerVersionMinor": 6, )" + keys + "}";
        // The shell receives the path and the JSON in single quotes, which keeps the JSON's double
        // quotes intact. Neither may therefore contain a single quote.
        const std::string command = "python3 '" VL_SOURCE_DIR
                                    "/tests/update_pages/write_odd_backup_with_plistlib.py' '" +
                                    path.string() + "' '" + json + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    // Enters the page and waits for the revision catalogue's read to end.
    void enter() {
        // Entering reads the backup first and then asks for the revision list, with the timer
        // active meanwhile. If the backup is refused, no list is asked for and the wait ends at
        // once, so this helper also serves the tests of missing and refused backups.
        page_->initializeObjectWithDefaultStatus(true);
        ASSERT_TRUE(waitFor([&] { return !page_->timerActive(); }));
    }
    // Only changes the language and refreshes the controls: the backup and the revision list are
    // not read again, and the selected tab stays. Tests can thus go through the languages on one
    // entered page.
    void showIn(int language) {
        app_.state().languageManager = language;
        page_->setControls();
        QApplication::processEvents();
    }
    // Takes the tab's constant, not its position, since the tabs on offer depend on the record.
    // With the tabs {1, 2, 3}, tab 3 is selected through index 2; with {1, 0, 0} and a count of 1
    // it is not found.
    void selectTab(int tab) {
        const TabModel m = page_->tabModel();
        for (int i = 0; i < m.tabCount; ++i) {
            if (m.tabs[static_cast<std::size_t>(i)] == tab) {
                page_->setTabIndexSelected(i);
                page_->setControls();
                return;
            }
        }
        // The failure is not fatal, so the test goes on with the tab that was selected before. The
        // expectations that follow may then fail as well.
        ADD_FAILURE() << "no tab " << tab << " in " << m.tabCount << ": " << m.tabs[0] << m.tabs[1] << m.tabs[2];
    }
    // Grabs the page alone, without the window around it. save() takes the image format from the
    // file name's suffix and returns false when it cannot write; SetUp has already created the
    // artifacts folder on the way to the test's own.
    void screenshot(const std::string& name) {
        QApplication::processEvents();
        EXPECT_TRUE(page_->grab().save(QString::fromStdString(std::string(VL_TEST_ARTIFACTS "/") + name)));
    }
    QString rowCaption(int row) const { return page_->lblRestoredData(row)->text(); }
    QString rowValue(int row) const { return page_->tfRestoredData(row)->text(); }
    // Gives the visibility of the six rows and checks on the way that caption and value are shown
    // or hidden together. Row 0 here is the control the layout table calls lblRestoredData1.
    std::vector<bool> rowsShown() const {
        std::vector<bool> out;
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(page_->lblRestoredData(i)->isVisible(), page_->tfRestoredData(i)->isVisible());
            out.push_back(page_->lblRestoredData(i)->isVisible());
        }
        return out;
    }

    HttpsTestServer* server_ = nullptr;
    // The page holds a pointer to this controller. Declared before window_, it is destroyed after
    // it, so it outlives the page even without the reset in TearDown.
    FakeController app_;
    std::unique_ptr<VIDADedozurezEreraraMainWindow> window_;
    DeviceRecognitionViewController* recognition_ = nullptr;
    TestPage* page_ = nullptr;
    std::filesystem::path dir_;
    // Empty means TZ was not set, which differs from a TZ set to an empty text.
    std::optional<std::string> savedTz_;
};

// Takes the Next button of the recognition page as the yardstick for the restore page's button
// row, then plays a restore under way to see the progress bar laid out. The right edge is compared
// for Next alone; Back and Restore share just its bottom edge.
TEST_F(RestorePageTest, FillsThePageBoxWithItsButtonsOnTheOtherPagesRow) {
    attach(0x4D10);
    writeBackup(backupOf(0x4D10, 4, 1));
    // A list line reads product, version and path, separated by colons and ended by CR LF. The
    // version must equal the backup's 4.1 for the restore to be possible.
    server_->writeListFile("Revisions", internalName(0x4D10) + ":v4.1:old/tvq41.img\r\n");
    enter();
    EXPECT_EQ(page_->size(), window_->detailBox->contentsRect().size());
    // The page has to be shown and its events processed before its geometry is read, and the same
    // goes for the way back below.
    window_->showPage(recognition_);
    QApplication::processEvents();
    const QRect next = recognition_->btnNext()->geometry();
    window_->showPage(page_);
    QApplication::processEvents();
    EXPECT_EQ(page_->btnNext()->geometry().bottom(), next.bottom());
    EXPECT_EQ(page_->btnNext()->geometry().right(), next.right());
    EXPECT_EQ(page_->btnBack()->geometry().bottom(), next.bottom());
    EXPECT_EQ(page_->btnRestore()->geometry().bottom(), next.bottom());
    EXPECT_EQ(page_->btnBack()->x(), kRestoreSideMargin);

    // A restore under way: the bar with its number and percent sign under the rows.
    server_->writeFile(std::string(HttpsTestServer::kFolder) + "old/tvq41.img",
                       test::dfuFirmwareFor(0x4D10, 4096, 'R'));
    // Starts with the download of the listed image. Once downloadRunning turns false, the page
    // should have gone on to kRestoring by itself, which the assertion after the wait confirms.
    page_->restoreFirmware();
    ASSERT_TRUE(waitFor([&] { return !page_->downloadRunning(); }));
    ASSERT_EQ(page_->state(), UpdateViewController::kRestoring);
    // The test takes the part of the restoring worker here: it writes the progress into the shared
    // state, and setControls carries it over to the bar and the number.
    page_->shared().updateProcessed = 37;
    page_->setControls();
    QApplication::processEvents();
    EXPECT_TRUE(page_->piProcessing()->isVisible());
    EXPECT_EQ(page_->piProcessing()->value(), 37);
    EXPECT_EQ(page_->tfProcessing()->text(), "37");
    EXPECT_TRUE(page_->tfPercent()->isVisible());
    EXPECT_FALSE(page_->piProcessingCircular()->isVisible());
    EXPECT_FALSE(page_->btnRestore()->isEnabled());
    expectNothingClippedOrOverlapping(*page_, "0x4D10 restoring");
    screenshot("restore_page_4d10_restoring_en.png");
}

// 0x5623: the preview table on tab 1, two voice-prompt languages on the server.
class RestoreWithTheTable : public RestorePageTest, public ::testing::WithParamInterface<int> {};

// Follows one entered page through three stages: the revision list being read, the main tab with
// its table, and the FM radio tab. The layout is checked in each language, while the literal texts
// are compared in English only.
TEST_P(RestoreWithTheTable, ShowsTheTableThePopUpAndTheVersionInTheCaption) {
    const int language = GetParam();
    attach(0x5623);
    KUVOBluetoothDeviceData b = backupOf(0x5623, 2, 0);
    // Audio Boost is stored as an off flag: 1 reads "Disabled" in the table. VOX on the next line
    // is stored the other way round, so its 1 reads "Enabled".
    b.setAudioBoost(1);
    b.setHandsfreeVOX(1);
    b.setHushwellControl(0);
    b.setVoicePrompt(0);
    b.setFmRadioRegion(5);
    // Frequencies in hundredths of a megahertz: 7650 is shown as 76.5 MHz and the tenth, 8990, as
    // 89.9 MHz.
    const std::int32_t presets[10] = {7650, 8000, 0, 9000, 0, 0, 0, 0, 0, 8990};
    for (int i = 0; i < 10; ++i) b.setFmRadioPresetsAt_with(i, presets[i]);
    b.setFmRadioRDS(1);
    writeBackup(b);
    const std::string p = internalName(0x5623);
    // Of the three files only the two of v2.0 match the backup. They differ in the voice-prompt
    // language, hence the two entries of the pop-up and the status that asks for a language first.
    server_->writeListFile("Revisions", p + ":v1.1:old/a.img\r\n" + p + ":v2.0:English:old/en.img\r\n" + p +
                                            ":v2.0:German:old/de.img\r\n");
    // Called directly instead of through enter(), which would wait until the reading is over and
    // leave nothing of that state to check.
    page_->initializeObjectWithDefaultStatus(true);
    // While the revision list is read: the spinner in the progress area, the
    // buttons disabled.
    EXPECT_EQ(page_->state(), UpdateViewController::kReadingRevisions);
    EXPECT_TRUE(page_->piProcessingCircular()->isVisible());
    EXPECT_FALSE(page_->piProcessing()->isVisible());
    EXPECT_FALSE(page_->btnRestore()->isEnabled());
    EXPECT_FALSE(page_->btnBack()->isEnabled());
    // The screenshot processes events, which may carry the reading further, so it comes after the
    // checks of that state.
    if (language == 0) screenshot("restore_page_5623_reading_en.png");
    ASSERT_TRUE(waitFor([&] { return !page_->timerActive(); }));
    EXPECT_FALSE(page_->piProcessingCircular()->isVisible());
    ASSERT_TRUE(page_->restorePossible());
    EXPECT_EQ(app_.stored(0), "Press the [RESTORE] button after selecting voice prompt language");
    // The language changes only now; the status compared above was the English one.
    showIn(language);

    EXPECT_TRUE(page_->scrollViewRestore()->isVisible());
    EXPECT_TRUE(page_->tableViewRestore()->isVisible());
    ASSERT_EQ(page_->tableViewRestore()->rowCount(), 11);
    if (language == 0) {
        EXPECT_EQ(page_->tableViewRestore()->settingNameText(0), "Audio Boost");
        EXPECT_EQ(page_->tableViewRestore()->settingValueText(0), "Disabled");
        EXPECT_EQ(page_->tableViewRestore()->settingNameText(1), "VOX Phone");
        EXPECT_EQ(page_->tableViewRestore()->settingValueText(1), "Enabled");
        EXPECT_EQ(page_->lblRestoredVersion()->text(), "Version: v2.0");
        EXPECT_EQ(page_->lblRestoredDate()->text(), "Date: ");
        EXPECT_EQ(page_->tfRestoredDate()->text(), "03/08/2023 20:26:40");
    }
    EXPECT_TRUE(page_->lblRestoredVersion()->text().endsWith(": v2.0"));
    // With the pop-up in the value column the caption carries the version itself and is centred,
    // unlike the separate "Version:" caption of the headset with label rows.
    EXPECT_EQ(page_->lblRestoredVersion()->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_FALSE(page_->tfRestoredVersion()->isVisible()) << "the pop-up stands in the value column";
    EXPECT_TRUE(page_->popUpLanguageFirmware()->isVisible());
    EXPECT_EQ(page_->languageItemCount(), 2);
    EXPECT_TRUE(page_->lblRestoreLanguageVoicePrompt()->isVisible());
    EXPECT_TRUE(page_->lblUpdateVoicePromptInformation()->isVisible());
    EXPECT_TRUE(page_->lblRestoredDate()->isVisible());
    EXPECT_TRUE(page_->btnRestore()->isEnabled());
    // The table ends above the information.
    EXPECT_LT(page_->scrollViewRestore()->geometry().bottom(), page_->lblUpdateVoicePromptInformation()->y());
    expectNothingClippedOrOverlapping(*page_, std::string("0x5623 ") + languageName(language));
    screenshot(std::string("restore_page_5623_") + languageName(language) + ".png");

    // The FM radio tab: no table, the region in the date row, two columns.
    selectTab(kTabFmRadio);
    EXPECT_FALSE(page_->scrollViewRestore()->isVisible());
    // All six rows are in use: ten presets stand in pairs in rows 0 to 4, the odd numbers in the
    // caption and the even ones in the value, and row 5 holds RDS.
    EXPECT_EQ(rowsShown(), std::vector<bool>(6, true));
    EXPECT_EQ(page_->lblRestoredData(0)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    if (language == 0) {
        EXPECT_EQ(page_->lblRestoredDate()->text(), "Radio Region:");
        EXPECT_EQ(page_->tfRestoredDate()->text(), "Japan");
        // The caption is indented by 20 spaces. A frequency below 100 MHz has two more spaces in
        // front than one such as 101.5, and the number of the preset is padded too, so the spaces
        // are part of the expected text.
        EXPECT_EQ(rowCaption(0), QString(20, QLatin1Char(' ')) + "  1:   76.5 MHz");
        EXPECT_EQ(rowValue(4), "10:   89.9 MHz");
        EXPECT_EQ(rowCaption(5), "RDS AF (Alternative Frequencies):");
        EXPECT_EQ(rowValue(5), "Enabled");
    }
    expectNothingClippedOrOverlapping(*page_, std::string("0x5623 FM radio ") + languageName(language));
    screenshot(std::string("restore_page_5623_fm_") + languageName(language) + ".png");
}

INSTANTIATE_TEST_SUITE_P(Languages, RestoreWithTheTable, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(languageName(info.param));
                         });

// 0x4D10, a CSR headset: label rows, one file on the server. A 4.1 backup
// offers the main tab only (speed dial comes after 4.2).
class RestoreWithLabelRows : public RestorePageTest, public ::testing::WithParamInterface<int> {};

// The counterpart of the table test for a headset shown in label rows. One matching file means no
// pop-up and no voice-prompt hint, and the version stands in its own value field.
TEST_P(RestoreWithLabelRows, ShowsSixRowsOfAFourOneBackupInLayoutOne) {
    const int language = GetParam();
    attach(0x4D10);
    KUVOBluetoothDeviceData b = backupOf(0x4D10, 4, 1);
    b.setHandsfreeVOX(1);
    // EDR is an off flag, like Audio Boost on the other headset: the stored 1 is expected as
    // "Disabled" in row 2, while the 1 of the microphone boost reads "Enabled" in row 5.
    b.setEdr(1);
    b.setMicrophoneBoost(1);
    writeBackup(b);
    server_->writeListFile("Revisions", internalName(0x4D10) + ":v4.1:old/tvq41.img\r\n");
    enter();
    ASSERT_TRUE(page_->restorePossible());
    EXPECT_EQ(app_.stored(0), "Press the [RESTORE] button");
    ASSERT_EQ(page_->tabModel().tabCount, 1);
    showIn(language);

    EXPECT_EQ(rowsShown(), std::vector<bool>(6, true));
    EXPECT_FALSE(page_->scrollViewRestore()->isVisible());
    EXPECT_FALSE(page_->popUpLanguageFirmware()->isVisible());
    EXPECT_FALSE(page_->lblUpdateVoicePromptInformation()->isVisible());
    EXPECT_TRUE(page_->tfRestoredVersion()->isVisible());
    EXPECT_EQ(page_->tfRestoredVersion()->text(), "v4.1");
    EXPECT_EQ(page_->lblRestoredData(0)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    // The table's frame is converted to the page's present size before it is compared. This 4.1
    // backup is laid out by table 1; the 5.0 backup of the same product, further down, uses table
    // 0.
    const RestoreBox layout1 = restoreFrameInPage(restoreFrames(1)[static_cast<int>(RestoreControl::lblRestoredData1)],
                                                  page_->width(), page_->height());
    EXPECT_EQ(page_->lblRestoredData(0)->geometry(), QRect(layout1.x, layout1.y, layout1.w, layout1.h));
    if (language == 0) {
        EXPECT_EQ(page_->lblRestoredVersion()->text(), "Version:");
        EXPECT_EQ(rowCaption(0), "VOX Phone:");
        EXPECT_EQ(rowValue(0), "Enabled");
        EXPECT_EQ(rowCaption(2), "EDR (Enhanced Data Rate):");
        EXPECT_EQ(rowValue(2), "Disabled");
        EXPECT_EQ(rowCaption(5), "Microphone Boosting:");
        EXPECT_EQ(rowValue(5), "Enabled");
    }
    expectNothingClippedOrOverlapping(*page_, std::string("0x4D10 ") + languageName(language));
    screenshot(std::string("restore_page_4d10_") + languageName(language) + ".png");
}

INSTANTIATE_TEST_SUITE_P(Languages, RestoreWithLabelRows, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(languageName(info.param));
                         });

// The restore image coming down slowly: the spinner showing the share that
// arrived, the download's Cancel beside it; after Cancel the page as it was
// before, Restore ready again; nothing clipped or overlapping in any of the
// languages.
class RestoreDownloadCancelled : public RestorePageTest, public ::testing::WithParamInterface<int> {};

// Runs a restore by its buttons up to the middle of the download and cancels it there. The slow
// delivery gives the test time to look at the page in between; with a fast server the image could
// be complete before Cancel is clicked.
TEST_P(RestoreDownloadCancelled, ShowsItsCancelWhileItRunsAndThePageAfterwards) {
    const int language = GetParam();
    attach(0x4D10);
    writeBackup(backupOf(0x4D10, 4, 1));
    // 1 KiB every 20 ms: some 8 s for the whole image.
    server_->writeListFile("Revisions", internalName(0x4D10) + ":v4.1:_fault/slow/old/tvq41.img\r\n");
    // The file is written under its plain path, without the `_fault/slow/` that stands in the list
    // line.
    server_->writeFile(std::string(HttpsTestServer::kFolder) + "old/tvq41.img",
                       test::dfuFirmwareFor(0x4D10, 400'000, 'R'));
    enter();
    showIn(language);
    page_->btnRestore()->click();
    QProgressBar* spinner = page_->piProcessingCircular();
    // Waits for a range up to 100 as well as a value above 0, so that some of the image is known
    // to have arrived. The check after it, below 100, confirms that there is still a download to
    // cancel.
    ASSERT_TRUE(waitFor([&] { return spinner->maximum() == 100 && spinner->value() > 0; }));
    EXPECT_LT(spinner->value(), 100);
    QApplication::processEvents();
    EXPECT_TRUE(page_->btnCancelDownload()->isVisible());
    EXPECT_TRUE(page_->btnCancelDownload()->isEnabled());
    EXPECT_EQ(page_->btnCancelDownload()->text().toStdString(),
              std::string(TavkTexts::tavk_string_cancel_in(language)));
    EXPECT_TRUE(page_->piProcessingCircular()->isVisible());
    EXPECT_FALSE(page_->btnRestore()->isEnabled());
    expectNothingClippedOrOverlapping(*page_, std::string("downloading ") + languageName(language));
    screenshot(std::string("restore_page_4d10_downloading_") + languageName(language) + ".png");

    page_->btnCancelDownload()->click();
    // The click need not end the download at once, so the loop runs until it has stopped before
    // the page is compared with its state beforehand.
    ASSERT_TRUE(waitFor([&] { return !page_->downloadRunning(); }));
    QApplication::processEvents();
    EXPECT_FALSE(page_->btnCancelDownload()->isVisible());
    EXPECT_FALSE(page_->piProcessingCircular()->isVisible());
    EXPECT_TRUE(page_->btnRestore()->isEnabled());
    // The status is put together from two texts in the language shown, the general restore failure
    // and the cancellation, joined by a full stop and a space.
    EXPECT_EQ(app_.stored(language),
              std::string(*TavkTexts::tavk_status_failure_usb_in(kModeFirmwareRestore, 0, language)) + ". " +
                  std::string(UpdatePageTexts::tavk_string_download_cancelled_in(language)));
    expectNothingClippedOrOverlapping(*page_, std::string("cancelled ") + languageName(language));
    screenshot(std::string("restore_page_4d10_download_cancelled_") + languageName(language) + ".png");
}

INSTANTIATE_TEST_SUITE_P(Languages, RestoreDownloadCancelled, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(languageName(info.param));
                         });

TEST_F(RestorePageTest, AFiveZeroBackupOfTheCsrHeadsetKeepsItsSpeedDials) {
    attach(0x4D10);
    KUVOBluetoothDeviceData b = backupOf(0x4D10, 5, 0);
    b.setSidetone(1);
    // The backup does hold a number for the first speed dial. The tab must nevertheless show the
    // kept text there, just as for the second, which has none.
    b.setSpeedDialAt_with(0, std::string("+441632960123"));
    writeBackup(b);
    server_->writeListFile("Revisions", internalName(0x4D10) + ":v5.0:old/tvq50.img\r\n");
    enter();
    ASSERT_TRUE(page_->restorePossible());
    selectTab(kTabMain);
    EXPECT_EQ(rowsShown(), std::vector<bool>(6, true));
    EXPECT_EQ(rowCaption(4), "Sidetone:");
    EXPECT_EQ(rowValue(4), "Enabled");
    // Only the x position is compared with layout 0, which tells it apart from the 4.1 backup's
    // rows in layout 1.
    EXPECT_EQ(page_->lblRestoredData(0)->x(),
              restoreFrameInPage(restoreFrames(0)[static_cast<int>(RestoreControl::lblRestoredData1)], page_->width(),
                                 page_->height())
                  .x);
    // The unit gets no speed dials back after a restore: the tab says each
    // stays as the unit has it.
    selectTab(kTabSpeedDial);
    // There are three speed dials, so the last three rows are hidden.
    EXPECT_EQ(rowsShown(), (std::vector<bool>{true, true, true, false, false, false}));
    EXPECT_EQ(rowCaption(0), "Speed Dial 1: ");
    EXPECT_EQ(rowValue(0), QString::fromUtf8(restoreKeptText(0)));
    EXPECT_EQ(rowValue(1), QString::fromUtf8(restoreKeptText(0)));
    // Rows the speed-dial tab does not write keep their text, hidden.
    EXPECT_EQ(rowCaption(4), "Sidetone:");
    expectNothingClippedOrOverlapping(*page_, "0x4D10 speed dial");
    screenshot("restore_page_4d10_speed_dial_en.png");
}

// Checks reading and display together on a file this program's own archiver did not write. The
// same record is shown as a table in two languages, then on the speed-dial and FM radio tabs.
TEST_F(RestorePageTest, ABackupWrittenAsTheEarlierManagersKeyedArchiverIsShown) {
    attach(0x3217);
    const auto path = settingsBackupFilePath(internalName(0x3217));
    const std::string command =
        "python3 '" VL_SOURCE_DIR "/tests/update_pages/write_restore_backup_with_plistlib.py' '" + path.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    server_->writeListFile("Revisions", internalName(0x3217) + ":v1.2:old/vk50.img\r\n");
    enter();
    ASSERT_TRUE(page_->restorePossible()) << app_.stored(0);
    const auto info = page_->lastBackupInfo();
    ASSERT_TRUE(info && info->record);
    // The name mixes Latin, accented and Japanese characters, so this fails if the text is not
    // carried through as UTF-8.
    EXPECT_EQ(info->record->deviceName(), std::optional<std::string>("Vostrelin Ström 30K ヘルメット"));
    EXPECT_EQ(page_->tfRestoredVersion()->text(), "v1.2");
    EXPECT_EQ(page_->tfRestoredDate()->text(), "03/08/2023 20:26:40");

    ASSERT_TRUE(page_->tableViewRestore()->isVisible());
    const RestorePreviewView& table = *page_->tableViewRestore();
    ASSERT_EQ(table.rowCount(), 18);
    // This mesh headset gets its FM block and speed dials back; its switches
    // stay as the headset has them.
    EXPECT_EQ(table.settingNameText(2), "Audio Boost");
    EXPECT_EQ(table.settingValueText(2), QString::fromUtf8(restoreKeptText(0)));
    EXPECT_EQ(table.settingNameText(17), "") << "the counted row past the list stays empty";
    expectNothingClippedOrOverlapping(*page_, "0x3217");
    screenshot("restore_page_3217_en.png");
    // Japanese is checked for its layout only; the page is switched back to English below before
    // texts are compared again.
    showIn(4);
    expectNothingClippedOrOverlapping(*page_, "0x3217 ja");
    screenshot("restore_page_3217_ja.png");

    // The archive's "$null" speed dials show as empty entries.
    showIn(0);
    selectTab(kTabSpeedDial);
    EXPECT_EQ(rowsShown(), (std::vector<bool>{true, true, true, false, false, false}));
    EXPECT_FALSE(page_->scrollViewRestore()->isVisible());
    EXPECT_EQ(rowCaption(0), "Speed Dial 1: ");
    // Unlike the CSR headset above, this one gets its speed dials back, so the number itself is
    // shown instead of the kept text.
    EXPECT_EQ(rowValue(0), "5551234");
    EXPECT_EQ(rowValue(1), "Empty");
    EXPECT_EQ(rowValue(2), "Empty");
    selectTab(kTabFmRadio);
    EXPECT_EQ(page_->tfRestoredDate()->text(), "Americas");
    EXPECT_EQ(rowCaption(0), QString(20, QLatin1Char(' ')) + "  1:   88.1 MHz");
    EXPECT_EQ(rowValue(0), "  2: 101.5 MHz");
    expectNothingClippedOrOverlapping(*page_, "0x3217 FM radio");
    screenshot("restore_page_3217_fm_en.png");
}

TEST_F(RestorePageTest, WithoutABackupOnlyTheHeadingAndTheButtonsShow) {
    attach(0x4D10);
    // With no backup there is no revision list to wait for, so this returns with the page idle and
    // the failure already in the status.
    enter();
    EXPECT_FALSE(page_->restorePossible());
    EXPECT_EQ(app_.stored(0), "Failed to restore firmware. NO backup firmware");
    EXPECT_TRUE(app_.lastStatus().warning);
    for (int language : kLanguages) {
        showIn(language);
        EXPECT_TRUE(page_->lblBackupFirmwareInformation()->isVisible());
        for (QWidget* w : std::initializer_list<QWidget*>{page_->lblRestoredVersion(), page_->tfRestoredVersion(),
                                                          page_->lblRestoredDate(), page_->tfRestoredDate(),
                                                          page_->scrollViewRestore(), page_->popUpLanguageFirmware()}) {
            EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
        }
        EXPECT_EQ(rowsShown(), std::vector<bool>(6, false));
        EXPECT_FALSE(page_->btnRestore()->isEnabled());
        // Restore is disabled, but the user must still be able to leave the page.
        EXPECT_TRUE(page_->btnBack()->isEnabled());
        expectNothingClippedOrOverlapping(*page_, std::string("no backup ") + languageName(language));
        screenshot(std::string("restore_page_no_backup_") + languageName(language) + ".png");
    }
}

// Keeps two failures apart: a server that answers with a list lacking the backup's version, and
// one from which no list could be had. Here the backup is 3.9 and the list offers 4.1 alone, so
// the first status must not speak of the connection.
TEST_F(RestorePageTest, AServerThatDoesNotListTheBackupsFirmwareIsNotReportedUnreachable) {
    attach(0x4D10);
    writeBackup(backupOf(0x4D10, 3, 9));
    server_->writeListFile("Revisions", internalName(0x4D10) + ":v4.1:old/tvq41.img\r\n");
    enter();
    EXPECT_FALSE(page_->restorePossible());
    EXPECT_EQ(app_.lastStatus().text, "Failed to restore firmware. Cannot get backup firmware");
    EXPECT_TRUE(app_.lastStatus().warning);
    EXPECT_FALSE(page_->btnRestore()->isEnabled());

    // A server that answers with an error page gave no catalogue.
    server_->installSiteSettings("notfound");
    // The page is entered a second time so that the list is requested anew under the changed
    // settings.
    page_->initializeObjectWithDefaultStatus(true);
    ASSERT_TRUE(waitFor([&] { return !page_->timerActive(); }));
    EXPECT_EQ(app_.lastStatus().text, "Failed to restore firmware. Cannot connect to the server");
}

TEST_F(RestorePageTest, WithNoProductSelectedAMissingBackupOnlyTurnsTheStatusLineWhite) {
    attach(0);
    // Places an earlier text and an earlier warning, to show that entering the page leaves the
    // text alone and clears just the warning.
    app_.setStrStatus_In("Earlier status", 0);
    app_.setStatus_withWarning("Earlier status", true);
    page_->initializeObjectWithDefaultStatus(true);
    // The backup reading neither wrote a text nor gave up the restore: the
    // revision list is read.
    EXPECT_EQ(app_.stored(0), "Earlier status");
    EXPECT_EQ(app_.lastStatus().text, "Earlier status");
    EXPECT_FALSE(app_.lastStatus().warning);
    EXPECT_EQ(page_->state(), UpdateViewController::kReadingRevisions);
    // The restore counts as possible while the list is being read; the verdict falls when the
    // reading ends without a matching product.
    EXPECT_TRUE(page_->restorePossible());
    ASSERT_TRUE(waitFor([&] { return !page_->timerActive(); }));
    EXPECT_FALSE(page_->restorePossible()) << "no product is listed on the server";
}

TEST_F(RestorePageTest, TheFmFlagDecidesTheTableRowsOfAHeadsetWithARadio) {
    attach(0x3070);
    writeBackup(backupOf(0x3070, 1, 0));
    server_->writeListFile("Revisions", internalName(0x3070) + ":v1.0:old/w3.img\r\n");
    // The two passes differ only in the flag: 3 gives four rows and kFmRadioHide three. The search
    // below shows that the row which goes is the FM Station Guide.
    for (const auto& [fm, rows] : {std::pair{3, 4}, std::pair{kFmRadioHide, 3}}) {
        app_.state().fmRadioShowAndHide = fm;
        // The page is entered again in each pass so that the table is built under the new flag.
        enter();
        ASSERT_TRUE(page_->restorePossible());
        selectTab(kTabMain);
        ASSERT_TRUE(page_->tableViewRestore()->isVisible());
        EXPECT_EQ(page_->tableViewRestore()->rowCount(), rows) << fm;
        bool stationGuide = false;
        for (int i = 0; i < page_->tableViewRestore()->rowCount(); ++i) {
            stationGuide |= page_->tableViewRestore()->settingNameText(i) == "FM Station Guide";
        }
        EXPECT_EQ(stationGuide, fm != kFmRadioHide);
    }
}

// Backups no update of this manager writes, fed as plistlib files into the
// attached product's backup: another product's record, equivalent products,
// versions and dates at the ends of their ranges and values no headset sends.
struct OddBackup {
    // Also the test's name and part of the screenshot's file name, so it must be unique and
    // consist of letters, digits and underscores.
    const char* name;
    int attached;  // deviceTarget and the application record's product
    // Goes into writeOddBackup's JSON. JSON has no hexadecimal numbers, so the products stand in
    // decimal: 19728 is 0x4D10, 19760 is 0x4D30 and 22051 is 0x5623. Dates count seconds from
    // 2001: 700000000 plus the 978307200 between 1970 and 2001 gives 1678307200.
    const char* keys;
    const char* listed;  // the version the server lists for the attached product
    bool read;           // the backup reading accepts it
    // Can be false although the backup is read, namely when the server's list lacks the record's
    // version. It is not true for a backup that was refused.
    bool restorePossible;
    TabModel tabs;  // the restore page's tabs, from the record
    const char* version = "";
    const char* date = "";
};

// googletest prints a failing test's parameter through this function; without it the struct would
// appear as a dump of its bytes.
void PrintTo(const OddBackup& c, std::ostream* os) { *os << c.name; }

// 2023-03-08 20:26:40 UTC in seconds since 2001.
#define VL_DATE R"("keyDateArchived": 700000000)"

// clang-format off
const OddBackup kOddBackups[] = {
    {"another_product", 0x4D10, R"("keyDeviceRecognized": 22051, "keyDeviceVersionMajor": 2, )" VL_DATE, "v2.0",
     false, false, {0, {0, 0, 0}}},
    {"no_product_key", 0x4D10, R"("keyDeviceVersionMajor": 4, "keyDeviceVersionMinor": 1, )" VL_DATE, "v4.1", false,
     false, {0, {0, 0, 0}}},
    {"equivalent_product", 0x4D10, R"("keyDeviceRecognized": 19760, "keyDeviceVersionMajor": 4, "keyDeviceVersionMinor": 1, )" VL_DATE,
     "v4.1", true, true, {1, {1, 0, 0}}, "v4.1", "03/08/2023 20:26:40"},
    {"same_file_other_way", 0x4D30, R"("keyDeviceRecognized": 19728, "keyDeviceVersionMajor": 4, "keyDeviceVersionMinor": 3, )" VL_DATE,
     "v4.3", true, true, {2, {1, 2, 0}}, "v4.3", "03/08/2023 20:26:40"},
    {"same_catalogue_entry", 0x4D20, R"("keyDeviceRecognized": 19792, "keyDeviceVersionMajor": 5, )" VL_DATE, "v5.0",
     true, true, {2, {1, 2, 0}}, "v5.0", "03/08/2023 20:26:40"},
    {"major_int_min", 0x4D10, R"("keyDeviceRecognized": 19728, "keyDeviceVersionMajor": -2147483648, )" VL_DATE, "v4.1",
     true, false, {1, {1, 0, 0}}, "v-2147483648.0", "03/08/2023 20:26:40"},
    {"major_int_max", 0x4D10, R"("keyDeviceRecognized": 19728, "keyDeviceVersionMajor": 2147483647, )" VL_DATE, "v4.1",
     true, false, {2, {1, 2, 0}}, "v2147483647.0", "03/08/2023 20:26:40"},
    {"negative_minor", 0x4D10, R"("keyDeviceRecognized": 19728, "keyDeviceVersionMajor": 4, "keyDeviceVersionMinor": -1, )" VL_DATE,
     "v4.1", true, false, {1, {1, 0, 0}}, "v4.-1", "03/08/2023 20:26:40"},
    {"minor_int_min", 0x4D05, R"("keyDeviceRecognized": 19717, "keyDeviceVersionMajor": 1, "keyDeviceVersionMinor": -2147483648, )" VL_DATE,
     "v1.2", true, false, {1, {1, 0, 0}}, "v1.-2147483648", "03/08/2023 20:26:40"},
    // The attached 0x5061 refuses backups older than 4.2; the oldest of all too.
    {"refused_int_min", 0x5061, R"("keyDeviceRecognized": 20577, "keyDeviceVersionMajor": -2147483648, )" VL_DATE,
     "v4.2", false, false, {1, {1, 0, 0}}},
    {"date_2252", 0x5623, R"("keyDeviceRecognized": 22051, "keyDeviceVersionMajor": 2, "keyDateArchived": 7921692800)",
     "v2.0", true, true, {3, {1, 2, 3}}, "v2.0", "01/12/2252 06:13:20"},
    {"date_1687", 0x5623, R"("keyDeviceRecognized": 22051, "keyDeviceVersionMajor": 2, "keyDateArchived": -9878307200)",
     "v2.0", true, true, {3, {1, 2, 3}}, "v2.0", "12/20/1687 17:46:40"},
    // A date no clock holds makes the record unreadable, as a damaged file.
    {"date_beyond_any_clock", 0x5623, R"("keyDeviceRecognized": 22051, "keyDeviceVersionMajor": 2, "keyDateArchived": 1e300)",
     "v2.0", false, false, {0, {0, 0, 0}}},
    {"date_not_a_number", 0x5623, R"("keyDeviceRecognized": 22051, "keyDeviceVersionMajor": 2, "keyDateArchived": "nan")",
     "v2.0", false, false, {0, {0, 0, 0}}},
    {"value_beyond_32_bits", 0x4D10, R"("keyDeviceRecognized": 19728, "keyDeviceVersionMajor": 4, "keyEDR": 1099511627776, )" VL_DATE,
     "v4.0", false, false, {0, {0, 0, 0}}},
    // plistlib writes 2^64 - 4 as a 16-byte integer, whose low 64 bits would read as -4.
    {"sixteen_byte_integer", 0x4D10, R"("keyDeviceRecognized": 19728, "keyDeviceVersionMajor": 4, "keyEDR": 18446744073709551612, )" VL_DATE,
     "v4.0", false, false, {0, {0, 0, 0}}},
};
// clang-format on
#undef VL_DATE

class RestoreOddBackups : public RestorePageTest, public ::testing::WithParamInterface<OddBackup> {};

// Puts each odd record through the whole way from the file to the page. The outcome is one of
// three: refused while reading, read but without matching firmware on the server, or ready to
// restore. In each case the page must still be laid out without clipping.
TEST_P(RestoreOddBackups, AreReadCheckedAndShownWithinTheirBounds) {
    const OddBackup& c = GetParam();
    attach(c.attached);
    writeOddBackup(c.attached, c.keys);
    server_->writeListFile("Revisions", internalName(c.attached) + ":" + c.listed + ":old/odd.img\r\n");
    enter();
    const auto info = page_->lastBackupInfo();
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->ok(), c.read) << backupReadingReason(info->outcome);
    EXPECT_EQ(page_->restorePossible(), c.restorePossible) << app_.stored(0);
    EXPECT_EQ(page_->btnRestore()->isEnabled(), c.restorePossible);
    // Tabs can remain after a refusal: "refused_int_min" is turned down for its version, yet one
    // tab is expected, while a foreign product's record leaves none.
    EXPECT_EQ(page_->tabModel(), c.tabs);
    if (c.read) {
        EXPECT_EQ(info->versionText, c.version);
        EXPECT_EQ(info->dateText, c.date);
    }
    // Tested first because a refused backup has restorePossible false too, but ends with another
    // status and with the page idle.
    if (!c.read) {
        // Refused before the revision list is asked for; nothing to restore.
        EXPECT_EQ(app_.stored(0), "Failed to restore firmware. NO backup firmware");
        EXPECT_TRUE(app_.lastStatus().warning);
        EXPECT_EQ(page_->state(), UpdateViewController::kIdle);
    } else if (!c.restorePossible) {
        EXPECT_EQ(app_.lastStatus().text, "Failed to restore firmware. Cannot get backup firmware");
    } else {
        EXPECT_TRUE(page_->tfRestoredDate()->isVisible());
        EXPECT_EQ(page_->tfRestoredDate()->text(), c.date);
    }
    // Compared as a string_view so that the characters count and not the pointers.
    if (std::string_view(c.name) == "another_product") {
        EXPECT_FALSE(info->record.has_value()) << "nothing of another product's record is kept";
        EXPECT_FALSE(page_->scrollViewRestore()->isVisible());
        EXPECT_EQ(rowsShown(), std::vector<bool>(6, false));
    }
    expectNothingClippedOrOverlapping(*page_, c.name);
    screenshot(std::string("restore_page_odd_") + c.name + "_en.png");
}

INSTANTIATE_TEST_SUITE_P(Table, RestoreOddBackups, ::testing::ValuesIn(kOddBackups),
                         [](const ::testing::TestParamInfo<OddBackup>& info) { return std::string(info.param.name); });

TEST_F(RestorePageTest, AnotherProductsRecordIsNotWrittenBackAfterARecovery) {
    // A recovery still restores the attached product's firmware; the headset
    // then gets no settings from the other product's record.
    attach(0x4D10);
    writeOddBackup(0x4D10, R"("keyDeviceRecognized": 22051, "keyDeviceVersionMajor": 2, "keyDateArchived": 700000000)");
    // A restore image kept from before makes the page take the recovery path on entry: the worker
    // starts without a revision list, and none is written in this test.
    app_.state().strRestartDFUFirmwareFile.set("/kept/restore.img");
    page_->initializeObjectWithDefaultStatus(true);
    ASSERT_TRUE(waitFor([&] { return page_->workerStarts > 0; }));
    // The test finishes the worker's job by hand. Error and progress are written before the flag
    // is stored with release order, so a thread that reads the flag with acquire order also sees
    // both values. The timer method is then called directly to take up the result.
    page_->shared().updateRestoreError = kUpdateSuccess;
    page_->shared().updateProcessed = 100;
    page_->shared().updateFinished.store(true, std::memory_order_release);
    page_->timerMethodUpdate();
    // Must be an ASSERT, since the next line reads element 0.
    ASSERT_EQ(app_.recognitions.size(), 1u);
    EXPECT_EQ(app_.recognitions[0].info, nullptr) << "recognition writes no settings back";
}

// Values no field holds are not written: each row says the headset keeps its own.
TEST_F(RestorePageTest, ExtremeValuesOfABackupAreKeptAsTheHeadsetHasThem) {
    attach(0x5623);
    // Uses the ends of the 32-bit range for the flag, the level and two presets, and 99 for the
    // region. The line break within the raw string is harmless, as JSON allows white space between
    // its entries.
    writeOddBackup(0x5623, R"("keyDeviceRecognized": 22051, "keyDeviceVersionMajor": 2, "keyDateArchived": 700000000,
        "keyAudioBoost": -2147483648, "keyBasicSetting46VVOXSensitivity01": -2147483648,
        "keyFMRadioRegion": 99, "keyFMRadioPreset01": 2147483647, "keyFMRadioPreset02": -2147483648)");
    server_->writeListFile("Revisions", internalName(0x5623) + ":v2.0:old/odd.img\r\n");
    enter();
    ASSERT_TRUE(page_->restorePossible()) << app_.stored(0);
    const RestorePreviewView& table = *page_->tableViewRestore();
    ASSERT_TRUE(table.isVisible());
    const QString kept = QString::fromUtf8(restoreKeptText(0));
    // Makes sure row 7 is the row meant before its value is compared; a changed row order would
    // otherwise give a misleading failure.
    ASSERT_EQ(table.settingNameText(7), "VOX Sensitivity");
    EXPECT_EQ(table.settingValueText(7), kept);
    EXPECT_EQ(table.settingValueText(0), kept) << "an off flag of any value but 0 and 1 is no setting";
    for (int language : kLanguages) {
        showIn(language);
        EXPECT_EQ(table.settingValueText(7), QString::fromUtf8(restoreKeptText(language)));
        expectNothingClippedOrOverlapping(*page_, std::string("0x5623 extreme values ") + languageName(language));
        screenshot(std::string("restore_page_odd_extreme_values_") + languageName(language) + ".png");
    }
    // Back to English, since the loop ended in Polish and the texts below are English.
    showIn(0);

    selectTab(kTabFmRadio);
    EXPECT_EQ(page_->tfRestoredDate()->text(), "Worldwide") << "a region outside the table reads the first";
    // The number of the preset stays in front of the kept text, but the padding of a frequency is
    // absent.
    EXPECT_EQ(rowCaption(0), QString(20, QLatin1Char(' ')) + "  1: " + kept);
    EXPECT_EQ(rowValue(0), "  2: " + kept);
    for (int language : kLanguages) {
        showIn(language);
        // Only the end is compared, because the value begins with the number of its preset.
        EXPECT_TRUE(rowValue(0).endsWith(QString::fromUtf8(restoreKeptText(language))));
        expectNothingClippedOrOverlapping(*page_, std::string("0x5623 extreme presets ") + languageName(language));
        screenshot(std::string("restore_page_odd_extreme_presets_") + languageName(language) + ".png");
    }
}

TEST_F(RestorePageTest, ExtremeLevelsOfARadioHeadsetAreKeptAsTheHeadsetHasThem) {
    attach(0x5210);
    writeOddBackup(0x5210, R"("keyDeviceRecognized": 21008, "keyDeviceVersionMajor": 2, "keyDateArchived": 700000000,
        "keyRadioTransmitGain": 2147483647, "keyAudioChannelTimeout": -2147483648)");
    server_->writeListFile("Revisions", internalName(0x5210) + ":v2.0:old/odd.img\r\n");
    enter();
    ASSERT_TRUE(page_->restorePossible()) << app_.stored(0);
    // This headset's record fills two label rows; the other four must be hidden, not left blank.
    EXPECT_EQ(rowsShown(), (std::vector<bool>{true, true, false, false, false, false}));
    EXPECT_EQ(rowCaption(0), "Radio Transmit Gain:");
    EXPECT_EQ(rowValue(0), QString::fromUtf8(restoreKeptText(0)));
    EXPECT_EQ(rowCaption(1), "Audio Channel Timeout:");
    EXPECT_EQ(rowValue(1), QString::fromUtf8(restoreKeptText(0)));
    // The kept text differs in length from language to language, so the layout is checked again in
    // each.
    for (int language : kLanguages) {
        showIn(language);
        expectNothingClippedOrOverlapping(*page_, std::string("0x5210 extreme levels ") + languageName(language));
        screenshot(std::string("restore_page_odd_extreme_levels_") + languageName(language) + ".png");
    }
}

// A damaged backup's speed dials: twenty full-width digits and a number with
// a line break, which the speed-dial page would refuse and the headset keeps,
// and a number of dial characters far longer than the twenty it holds.
TEST_F(RestorePageTest, SpeedDialsTheHeadsetCannotHoldAreKeptOrCut) {
    attach(0x5623);
    const QString fullWidth = QStringLiteral("０１２３４５６７８９０１２３４５６７８９");
    KUVOBluetoothDeviceData b = backupOf(0x5623, 2, 0);
    // Twenty characters, but 60 bytes in UTF-8. They look like digits without being dial
    // characters, so the length alone would not rule them out.
    b.setSpeedDialAt_with(0, fullWidth.toStdString());
    b.setSpeedDialAt_with(1, std::string("+4930\n5551234"));
    // All dial characters, so this one is not refused but cut: of the 120 digits the page shows
    // the first 20.
    b.setSpeedDialAt_with(2, std::string(120, '8'));
    writeBackup(b);
    server_->writeListFile("Revisions", internalName(0x5623) + ":v2.0:old/odd.img\r\n");
    enter();
    ASSERT_TRUE(page_->restorePossible());
    for (int language : {0, 4}) {
        showIn(language);
        // The rows are filled anew for the language chosen on the line before.
        selectTab(kTabSpeedDial);
        EXPECT_EQ(rowsShown(), (std::vector<bool>{true, true, true, false, false, false}));
        const QString kept = QString::fromUtf8(restoreKeptText(language));
        const QString shown[] = {kept, kept, QString(20, QLatin1Char('8'))};
        for (int row = 0; row < 3; ++row) {
            const QLabel* value = page_->tfRestoredData(row);
            EXPECT_EQ(value->text(), shown[row]) << row;
            // Measures the value as a single line. The shared check below would let a wrapped
            // label pass in width whatever its text.
            EXPECT_LE(value->fontMetrics().horizontalAdvance(value->text()), value->contentsRect().width());
        }
        expectNothingClippedOrOverlapping(*page_, std::string("speed dials ") + languageName(language));
        screenshot(std::string("restore_page_kept_speed_dials_") + languageName(language) + ".png");
    }
}

}  // namespace
}  // namespace vl
