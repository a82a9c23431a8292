// The update page entered with a recognised headset against the local HTTPS
// firmware server: the catalogue read, the new-firmware sheet, the download of
// the chosen language variant and the start of the update with that file.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "app/wait_until.h"
#include "core/texts/controller_texts.h"
#include "core/texts/product_catalogue.h"
#include "firmware_files.h"
#include "link/link_log.h"
#include "page_server_fixture.h"

namespace vl {
namespace {

using test::FakeController;
using test::HttpsTestServer;
using test::readAll;
using test::TestPage;

// The catalogue lines, the generated images and the name of the restored file are all derived from
// this one target, so they keep matching each other if it changes.
constexpr int kTarget = test::kServedTarget;

// The main loop runs (the page's timer, the download's replies) until `done`.
template <typename F>
bool waitFor(F done) {
    // Callers put the result in ASSERT_TRUE, so a condition that never comes true ends the
    // function before later checks read a half-finished state.
    return test::waitUntil(done);
}

// Each test starts with a made but not yet entered page, so it can still change the server's
// files, the served settings or the application state before the catalogue is read.
class UpdatePageNetworkTest : public test::PageServerTest {
protected:
    void SetUp() override {
        PageServerTest::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so without this check the
        // lines below would go on with a server that may not be there.
        if (HasFatalFailure()) return;
        const std::string p(*productInternalName(kTarget));
        // The order of the lines sets the indices the tests use: English is item 0 and German item
        // 1. The third line adds no language, only the last part of the version, so v3.1 and 12
        // are shown as v3.1.12.
        server_->writeListFile("Firmware",
                               p + ":v3.1:English:fw/en.img\r\n" + p + ":v3.1:German:fw/de.img\r\n" + p + ":12\r\n");
        // Files the update of the headset takes: a download is checked so.
        english_ = test::dfuFirmwareFor(kTarget, 300'000, 'E');
        // Large enough for a slow download to be seen in progress across a
        // timer tick (1 KiB in 20 ms: about 1.2 s), no larger.
        german_ = test::dfuFirmwareFor(kTarget, 60'000, 'G');
        // The paths after the folder must equal those in the list above, as the page finds an
        // image through its catalogue line.
        server_->writeFile(std::string(HttpsTestServer::kFolder) + "fw/en.img", english_);
        server_->writeFile(std::string(HttpsTestServer::kFolder) + "fw/de.img", german_);
        // German is the second item, so a preselected index of 1 shows that the remembered
        // language was looked up and not that the first entry was taken.
        app_.state().strLanguageFirmware.set("German");
        app_.state().applyToLanguageFirmware = false;  // keep the last chosen voice-prompt language
        makePage(kModeFirmwareUpdate);
    }
    // Entering returns while the catalogue is still being read, so the reading state can be
    // checked before the main loop runs. The timer stops when the read ends, with or without a
    // catalogue, so this also serves tests where no sheet comes up.
    void enterAndWaitForTheSheet() {
        page_->initializeObjectWithDefaultStatus(true);
        EXPECT_EQ(page_->state(), UpdateViewController::kReadingFirmware);
        EXPECT_TRUE(app_.state().onProcessing.load());
        // ASSERT_TRUE returns from this helper only, so the tests check the sheet or the state
        // again themselves.
        ASSERT_TRUE(waitFor([&] { return !page_->timerActive(); }));
    }
    // Saving does not create folders: the artifacts folder must exist, or the check fails.
    void screenshot(QWidget* w, const char* name) {
        EXPECT_TRUE(w->grab().toImage().save(QString::fromUtf8(VL_TEST_ARTIFACTS "/") + QString::fromUtf8(name)));
    }

    // Kept after being written to the server, so that a downloaded file can be compared with what
    // was served.
    std::string english_, german_;
};

// Follows the YES path from the offer to the running update. The replaced worker start only counts
// and records the file, so the page stays in its updating state and can be inspected there.
TEST_F(UpdatePageNetworkTest, NewerFirmwareIsOfferedAndTheChosenVariantDownloadedThenWritten) {
    enterAndWaitForTheSheet();
    EXPECT_EQ(page_->state(), UpdateViewController::kIdle);
    EXPECT_FALSE(app_.state().onProcessing.load());
    ASSERT_TRUE(page_->newUpdateFound());
    ASSERT_TRUE(page_->sheetShown());
    EXPECT_EQ(page_->tfNewVersion()->text(), QStringLiteral("v3.1.12"));
    EXPECT_EQ(page_->tfCurrentVersion()->text(), QStringLiteral("v3.0"));
    ASSERT_EQ(page_->languageItemCount(), 2);
    // The last chosen voice-prompt language is preselected.
    EXPECT_EQ(page_->popUpLanguageFirmware()->currentIndex(), 1);
    EXPECT_TRUE(page_->tfLatestVersion()->text().startsWith(QStringLiteral("Latest Version: v3.1.12")));
    EXPECT_TRUE(page_->btnDownload()->isEnabled());
    screenshot(page_.get(), "update_page_latest.png");
    // The sheet: the partner's emblem and the two version captions with a colon.
    EXPECT_FALSE(page_->imgNewUpdate()->pixmap().isNull());
    EXPECT_EQ(page_->lblCurrentVersion()->text(), QStringLiteral("Current version:"));
    EXPECT_EQ(page_->lblNewVersion()->text(), QStringLiteral("New version:"));
    screenshot(page_->sheetNewUpdateFound(), "update_page_new_firmware_sheet.png");

    // YES with English chosen on the sheet.
    page_->saveTo = dir_ / "english.img";
    // Item 0 differs from the preselected German, so the checks below prove that the choice on the
    // sheet reaches both the stored language and the file that is fetched.
    page_->selectSheetLanguageItem(0);
    page_->yesButtonSelectedAt();
    EXPECT_FALSE(page_->sheetShown());
    EXPECT_EQ(app_.state().strLanguageFirmware.get(), "English");
    EXPECT_EQ(page_->state(), UpdateViewController::kDownloadingLatest);
    EXPECT_TRUE(app_.state().onProcessing.load());
    // The prefix comes from the same text function the application uses, so this pins how prefix
    // and action are joined. An update passes 5 as the first argument, a restore 6.
    EXPECT_EQ(app_.stored(0),
              std::string(*TavkTexts::tavk_status_processing_usb_in(5, 0, 0)) + " about to download latest firmware");
    ASSERT_TRUE(waitFor([&] { return !page_->downloadRunning(); }));
    EXPECT_EQ(page_->downloadReceived(), english_.size());
    EXPECT_EQ(page_->downloadExpected(), static_cast<int64_t>(english_.size()));
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing two whole binary images.
    EXPECT_TRUE(readAll(dir_ / "english.img") == english_) << "content differs";
    // The download's end starts the update with that file at once.
    EXPECT_EQ(page_->firmwareFile(), (dir_ / "english.img").string());
    // This must be an ASSERT, since the next line indexes the recorded files and would read past
    // an empty vector.
    ASSERT_EQ(page_->workerStarts, 1);
    EXPECT_EQ(page_->workerFiles[0], (dir_ / "english.img").string());
    EXPECT_EQ(page_->state(), UpdateViewController::kUpdating);
    EXPECT_TRUE(page_->timerActive());
    // The test plays the worker: it sets the stage and runs one tick by hand, so the picture does
    // not depend on when the timer fires.
    page_->shared().addUpdateProcessed = kStageWriting;
    page_->timerMethodUpdate();
    screenshot(page_.get(), "update_page_running.png");
}

// Translations differ in length while the labels' sizes come from the layout, so each text is
// measured against the label that holds it. The same page is entered again for each language.
TEST_F(UpdatePageNetworkTest, TheNewFirmwareSheetsTextsFitInEachLanguage) {
    for (int language : {0, 1, 2, 4, 5}) {
        app_.state().languageManager = language;
        enterAndWaitForTheSheet();
        ASSERT_TRUE(page_->sheetShown()) << language;
        QDialog* sheet = page_->sheetNewUpdateFound();
        for (QLabel* label : sheet->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().isEmpty()) continue;
            const QFontMetrics fm(label->font());
            // A wrapping label is measured by the height its text needs at the present width. A
            // label on one line needs the font's height, and its width is checked separately
            // below, as it cannot break the text.
            const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : fm.height();
            EXPECT_LE(needed, label->height()) << language << ": " << label->text().toStdString();
            if (!label->wordWrap()) {
                EXPECT_LE(fm.horizontalAdvance(label->text()), label->width())
                    << language << ": " << label->text().toStdString();
            }
        }
        EXPECT_TRUE(page_->lblCurrentVersion()->text().endsWith(QLatin1Char(':'))) << language;
        EXPECT_TRUE(page_->lblNewVersion()->text().endsWith(QLatin1Char(':'))) << language;
        // Indexed by the language number, so 4 gives "ja". The empty slot stands for 3, which the
        // loop leaves out, and keeps the later names in place; a language added to the loop needs
        // its name at its own index.
        const std::string names[] = {"en", "fr", "de", "", "ja", "ko"};
        screenshot(sheet, ("update_page_new_firmware_sheet_" + names[language] + ".png").c_str());
        // Ends this round's offer before the page is entered again in the next language.
        page_->noButtonSelectedAt();
    }
}

// The end of a download depends on how it was begun: after YES the worker starts at once, while
// here, after NO, the page goes idle and asks the user to start the update.
TEST_F(UpdatePageNetworkTest, NoOnTheSheetThenDownloadOnlyAsksForTheUpdateButton) {
    enterAndWaitForTheSheet();
    ASSERT_TRUE(page_->sheetShown());
    page_->noButtonSelectedAt();
    EXPECT_FALSE(page_->newUpdateFound());
    page_->saveTo = dir_ / "german.img";
    page_->downloadFirmware();  // the page's own selection: German
    ASSERT_TRUE(waitFor([&] { return !page_->downloadRunning(); }));
    EXPECT_TRUE(readAll(dir_ / "german.img") == german_) << "content differs";
    EXPECT_EQ(page_->workerStarts, 0);
    EXPECT_EQ(page_->state(), UpdateViewController::kIdle);
    EXPECT_EQ(app_.stored(0), "Press the [UPDATE] button");
    EXPECT_TRUE(page_->btnUpdate()->isEnabled());
}

TEST_F(UpdatePageNetworkTest, CancelledSavePanelDownloadsNothing) {
    enterAndWaitForTheSheet();
    // An empty optional is the save panel's answer when the user cancels.
    page_->saveTo.reset();
    page_->yesButtonSelectedAt();
    EXPECT_EQ(page_->state(), UpdateViewController::kIdle);
    // The offer still stands after a cancelled panel, unlike after NO, which clears it.
    EXPECT_TRUE(page_->newUpdateFound());
    EXPECT_FALSE(page_->downloadRunning());
}

TEST_F(UpdatePageNetworkTest, AFailedDownloadLeavesAnEarlierFileAndSaysWhy) {
    enterAndWaitForTheSheet();
    // Removed only after the catalogue was read, so the page still offers the German variant and
    // the failure comes from the download itself.
    std::filesystem::remove(server_->root() / HttpsTestServer::kFolder / "fw/de.img");
    const auto target = dir_ / "kept.img";
    // The temporary stream is closed at the end of this statement, so the earlier content is on
    // disk before the download begins.
    std::ofstream(target) << "earlier";
    page_->noButtonSelectedAt();
    // The removed file is the German one; with English selected the download would succeed and
    // prove nothing.
    ASSERT_EQ(page_->popUpLanguageFirmware()->currentIndex(), 1);
    page_->saveTo = target;
    page_->downloadFirmware();
    ASSERT_TRUE(waitFor([&] { return !page_->downloadRunning(); }));
    EXPECT_TRUE(readAll(target) == "earlier") << readAll(target).substr(0, 20);
    EXPECT_EQ(page_->state(), UpdateViewController::kIdle);
    EXPECT_FALSE(app_.state().onProcessing.load());
    EXPECT_EQ(app_.lastStatus().text, "Failed to download latest firmware. Cannot download firmware");
    EXPECT_TRUE(app_.lastStatus().warning);
    // A folder that does not exist cannot take the file.
    page_->saveTo = dir_ / "missing" / "x.img";
    // No wait follows, because a file that cannot be created is reported before the call returns.
    page_->downloadFirmware();
    EXPECT_EQ(app_.lastStatus().text, "Failed to download latest firmware. Cannot create file");
}

// readLatest reads the same catalogue, which still lists a newer version, yet brings up no sheet.
// The count of 2 shows that the language list was filled anew and not appended to, which would
// give 4.
TEST_F(UpdatePageNetworkTest, ALanguageChangeReadsAgainWithoutOfferingTheSheet) {
    enterAndWaitForTheSheet();
    page_->noButtonSelectedAt();
    page_->readLatest();
    EXPECT_EQ(page_->state(), UpdateViewController::kReadingFirmware);
    ASSERT_TRUE(waitFor([&] { return !page_->timerActive(); }));
    EXPECT_FALSE(page_->sheetShown());
    EXPECT_EQ(page_->languageItemCount(), 2);
}

TEST_F(UpdatePageNetworkTest, NoCatalogueShowsThatTheServerCannotBeReached) {
    // Must come before the page is entered, as entering already starts the catalogue read.
    server_->installSiteSettings("notfound");
    enterAndWaitForTheSheet();
    EXPECT_FALSE(page_->sheetShown());
    EXPECT_EQ(page_->tfLatestVersion()->text(), QStringLiteral("Cannot connect to the server"));
    EXPECT_FALSE(page_->btnDownload()->isEnabled());
    screenshot(page_.get(), "update_page_no_server.png");
}

TEST_F(UpdatePageNetworkTest, ASlowDownloadShowsItsProgressWhileTheTimerWaits) {
    server_->installSiteSettings("slow");  // 1 KiB pieces, 20 ms apart
    page_->initializeObjectWithDefaultStatus(true);
    // While the catalogue is read a tick changes nothing.
    page_->timerMethodUpdate();
    EXPECT_EQ(page_->state(), UpdateViewController::kReadingFirmware);
    EXPECT_TRUE(page_->timerActive());
    EXPECT_TRUE(page_->piProcessingCircular()->isVisibleTo(page_.get()));
    ASSERT_TRUE(waitFor([&] { return !page_->timerActive(); }));
    page_->noButtonSelectedAt();
    page_->saveTo = dir_ / "slow.img";
    page_->downloadFirmware();
    // 20,000 bytes are about 20 of the 1 KiB pieces, so some 0.4 s have passed and about 39
    // pieces, or 0.8 s, remain for the checks that need a download still running.
    ASSERT_TRUE(waitFor([&] { return page_->downloadReceived() > 20'000; }));
    EXPECT_TRUE(page_->downloadRunning());
    EXPECT_EQ(page_->state(), UpdateViewController::kDownloadingLatest);
    EXPECT_LT(page_->downloadReceived(), german_.size());
    EXPECT_EQ(page_->downloadExpected(), static_cast<int64_t>(german_.size()));
    // The download's 100 ms poll shows the share received so far.
    ASSERT_TRUE(waitFor([&] { return page_->piProcessingCircular()->value() > 0; }));
    // The value is a percentage: with 20,480 of about 60,000 bytes received it would be near 34.
    // It must stay below 100 while bytes are missing.
    const int shown = page_->piProcessingCircular()->value();
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 100);
    EXPECT_FALSE(page_->piProcessing()->isVisibleTo(page_.get()));  // no bar while downloading
    screenshot(page_.get(), "update_page_downloading.png");
    // The file appears only once complete.
    EXPECT_FALSE(std::filesystem::exists(dir_ / "slow.img"));
    ASSERT_TRUE(waitFor([&] { return !page_->downloadRunning(); }));
    EXPECT_TRUE(readAll(dir_ / "slow.img") == german_) << "content differs";
}

// 0x5060 writes the address it tests into the link's debug lines before the
// sheet or the address message.
TEST_F(UpdatePageNetworkTest, TheAddressOfA5060IsLoggedBeforeTheOfferOrTheMessage) {
    std::vector<std::string> lines;
    setLinkLogSink([&](const std::string& line) { lines.push_back(line); });
    app_.state().deviceTarget = 0x5060;
    const std::string p(*productInternalName(0x5060));
    // Replaces the list from SetUp with one entry for this target. Its v5.2 is newer than the 5.0
    // set on the device below, so both cases get as far as the offer.
    server_->writeListFile("Firmware", p + ":v5.2:fw/wbz.img\r\n");
    struct Case {
        const char* address;
        bool message;  // the address range asks for the message, not the sheet
    };
    // The two addresses are neighbours on either side of the range's edge: 3323F1 gets the message
    // and 3323F0 the sheet, so a limit moved by one fails a case.
    for (const Case& c : {Case{"3323F1", true}, Case{"3323F0", false}}) {
        lines.clear();
        // Message boxes add up over the cases, so each case compares with the count from before
        // it: one more for the message, none for the sheet.
        const std::size_t boxes = app_.boxesCopy().size();
        KUVOBluetoothDeviceData d;
        d.setDeviceRecognized(0x5060);
        d.setDeviceVersionMajor(5);
        d.setDeviceVersionMinor(0);
        d.setLastSixBDAddress(std::string(c.address));
        app_.setData(d);
        enterAndWaitForTheSheet();
        ASSERT_EQ(lines.size(), 1u) << c.address;
        EXPECT_EQ(lines[0], std::string("newUpdateFound return BD=[") + c.address + "]\n");
        EXPECT_EQ(page_->sheetShown(), !c.message) << c.address;
        EXPECT_EQ(app_.boxesCopy().size(), boxes + (c.message ? 1 : 0)) << c.address;
        page_->noButtonSelectedAt();
    }
    setLinkLogSink({});
}

// Reuses the server and helpers of the update tests, but ends its SetUp with a page in restore
// mode taking the place of the update page.
class RestorePageNetworkTest : public UpdatePageNetworkTest {
protected:
    void SetUp() override {
        UpdatePageNetworkTest::SetUp();
        if (HasFatalFailure()) return;
        const std::string p(*productInternalName(kTarget));
        // Two versions are listed but only the image of v1.1 is written, so a page that picked the
        // wrong entry would fail its download.
        server_->writeListFile("Revisions", p + ":v1.0:old/r10.img\r\n" + p + ":v1.1:old/r11.img\r\n");
        restoreImage_ = test::dfuFirmwareFor(kTarget, 150'000, 'R');
        server_->writeFile(std::string(HttpsTestServer::kFolder) + "old/r11.img", restoreImage_);
        makePage(kModeFirmwareRestore);
    }
    std::string restoreImage_;
};

TEST_F(RestorePageNetworkTest, ABackupListedOnTheServerIsDownloadedRestoredAndWrittenBack) {
    // The backup's version selects the server's entry: 1 and 1 match v1.1, and with it
    // old/r11.img.
    writeBackup(1, 1);
    page_->initializeObjectWithDefaultStatus(true);
    EXPECT_EQ(page_->state(), UpdateViewController::kReadingRevisions);
    ASSERT_TRUE(waitFor([&] { return !page_->timerActive(); }));
    EXPECT_EQ(page_->state(), UpdateViewController::kIdle);
    EXPECT_TRUE(page_->restorePossible());
    EXPECT_FALSE(app_.state().onProcessing.load());
    EXPECT_EQ(app_.stored(0), "Press the [RESTORE] button");
    EXPECT_TRUE(page_->btnRestore()->isEnabled());
    const TabModel tabs = page_->tabModel();
    EXPECT_GE(tabs.tabCount, 1);
    screenshot(page_.get(), "restore_page_ready.png");

    page_->restoreFirmware();
    EXPECT_EQ(page_->state(), UpdateViewController::kDownloadingBackup);
    ASSERT_TRUE(waitFor([&] { return !page_->downloadRunning(); }));
    // saveTo is never set here: a restore asks for no location and stores the image in the archive
    // folder under the product's internal name.
    const auto image = archiveFolder() / (std::string(*productInternalName(kTarget)) + ".img");
    EXPECT_TRUE(readAll(image) == restoreImage_) << "restore image differs";
    EXPECT_EQ(page_->state(), UpdateViewController::kRestoring);
    ASSERT_EQ(page_->workerStarts, 1);
    EXPECT_EQ(page_->workerFiles[0], image.string());
    EXPECT_EQ(app_.stored(0), std::string(*TavkTexts::tavk_status_processing_usb_in(6, 0, 0)) + " about to restore");

    // The results are written before updateFinished, whose release store publishes them. A worker
    // on another thread needs this order, or the page could see the end of a run with the old
    // error value.
    page_->shared().updateRestoreError = kUpdateSuccess;
    page_->shared().updateProcessed = 100;
    page_->shared().updateFinished.store(true, std::memory_order_release);
    page_->timerMethodUpdate();
    EXPECT_EQ(app_.stored(0), "Firmware restored successfully");
    // A finished restore asks for the headset to be recognised again and passes its own mode and
    // the restored version, whose minor number 1 is that of the backup.
    ASSERT_EQ(app_.recognitions.size(), 1u);
    EXPECT_EQ(app_.recognitions[0].callerMode, kModeFirmwareRestore);
    ASSERT_NE(app_.recognitions[0].info, nullptr);
    EXPECT_EQ(app_.recognitions[0].info->deviceVersionMinor(), 1);
}

// Without a backup there is nothing to look up on the server, so the page is idle as soon as
// entering returns and the test needs no wait.
TEST_F(RestorePageNetworkTest, WithoutABackupNothingIsReadAndTheStatusSaysSo) {
    page_->initializeObjectWithDefaultStatus(true);
    EXPECT_EQ(page_->state(), UpdateViewController::kIdle);
    EXPECT_FALSE(page_->timerActive());
    EXPECT_FALSE(page_->restorePossible());
    EXPECT_FALSE(app_.state().onProcessing.load());
    EXPECT_TRUE(app_.lastStatus().warning);
    EXPECT_NE(app_.stored(0).find("NO backup firmware"), std::string::npos) << app_.stored(0);
    EXPECT_FALSE(page_->btnRestore()->isEnabled());
    screenshot(page_.get(), "restore_page_no_backup.png");
}

TEST_F(RestorePageNetworkTest, ABackupVersionTheServerDoesNotListCannotBeRestored) {
    // Version 0.9 is neither of the listed v1.0 and v1.1, and the page must not settle for the
    // nearest one.
    writeBackup(0, 9);
    page_->initializeObjectWithDefaultStatus(true);
    ASSERT_TRUE(waitFor([&] { return !page_->timerActive(); }));
    EXPECT_FALSE(page_->restorePossible());
    // The server sent its list: the restore image is missing, not the server.
    EXPECT_EQ(app_.lastStatus().text, "Failed to restore firmware. Cannot get backup firmware");
    EXPECT_TRUE(app_.lastStatus().warning);
    EXPECT_FALSE(page_->btnRestore()->isEnabled());
}

TEST_F(RestorePageNetworkTest, APendingRecoveryRestoresTheStoredFileWithoutADownload) {
    writeBackup(1, 1);
    // A stored path marks a recovery still to be finished. The file need not exist, because the
    // replaced worker start only records its name.
    app_.state().strRestartDFUFirmwareFile.set("/kept/restore.img");
    app_.state().indexRestartDFUFirmwareLanguage = 0;
    page_->initializeObjectWithDefaultStatus(true);
    // Waits for the worker and not for the timer to stop, since the timer goes on running during
    // the restore.
    ASSERT_TRUE(waitFor([&] { return page_->workerStarts > 0; }));
    EXPECT_EQ(page_->workerFiles[0], "/kept/restore.img");
    EXPECT_EQ(page_->state(), UpdateViewController::kRestoring);
    EXPECT_FALSE(page_->downloadRunning());
    EXPECT_TRUE(page_->timerActive());
    EXPECT_TRUE(app_.state().onProcessing.load());
}

// The update page goes on to the stored file by itself: no sheet is offered, although the
// catalogue lists a newer version, and no button is pressed.
TEST_F(UpdatePageNetworkTest, APendingRecoveryUpdatesWithTheStoredFileAfterTheCatalogue) {
    app_.state().strRestartDFUFirmwareFile.set("/kept/update.img");
    app_.state().indexRestartDFUFirmwareLanguage = 1;
    page_->initializeObjectWithDefaultStatus(true);
    ASSERT_TRUE(waitFor([&] { return page_->workerStarts > 0; }));
    EXPECT_FALSE(page_->sheetShown());
    EXPECT_EQ(page_->workerFiles[0], "/kept/update.img");
    EXPECT_EQ(page_->popUpLanguageFirmware()->currentIndex(), 1);
    EXPECT_EQ(page_->state(), UpdateViewController::kUpdating);
}

}  // namespace
}  // namespace vl
