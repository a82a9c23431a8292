// The firmware download of the update page and of the restore page against a
// local HTTPS server that answers badly on purpose, driven as a user drives
// them: YES on the new-firmware sheet and the save panel, or Restore; the
// download's Cancel while it runs. One table: a server that trickles (the
// download ends by its time bound), the user's Cancel, a redirect to another
// host and one out of the server's folder, an error page sent with status
// 200, and a part file a killed download left. Every failure keeps the file
// in place as it was, leaves no part file, returns the page to idle and says
// why in the status line; redirects out of the base are refused for the
// catalogue as well.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <fstream>

#include "app/wait_until.h"
#include "core/texts/controller_texts.h"
#include "firmware_files.h"
#include "page_server_fixture.h"

namespace vl {
namespace {

using test::HttpsTestServer;
using test::readAll;

constexpr int kTarget = test::kServedTarget;
constexpr const char* kHtmlPage = "<html><body><h1>Service temporarily unavailable</h1></body></html>\n";

std::string internalName() { return std::string(*productInternalName(kTarget)); }

// The part files of `file` in its folder.
std::vector<std::string> partFilesOf(const std::filesystem::path& file) {
    std::vector<std::string> names;
    const std::string stem = file.filename().string() + ".part-";
    for (const auto& e : std::filesystem::directory_iterator(file.parent_path())) {
        const std::string name = e.path().filename().string();
        if (name.rfind(stem, 0) == 0) names.push_back(name);
    }
    return names;
}

// A process id no process has any more.
pid_t goneProcess() {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

enum class Page { Update, Restore };

struct DownloadCase {
    const char* name;
    const char* file;  // the firmware's file as the catalogue lists it
    bool htmlPage;     // the server sends an error page with status 200 for it
    bool cancel;       // the user presses Cancel once bytes arrive
    bool shortBound;   // the download's time bound shortened from 20 minutes
    bool stalePart;    // a part file a killed download left beside the file
    // The reason the status line gives, "" for a refused redirect (the page's
    // "cannot download" reason), null when the download succeeds.
    const char* reason;
};

void PrintTo(const DownloadCase& c, std::ostream* os) { *os << c.name; }

const DownloadCase kCases[] = {
    {"TrickleEndsByTheBound", "_fault/trickle/fw/f.img", false, false, true, false, "Download timed out"},
    {"CancelWhileItRuns", "_fault/trickle/fw/f.img", false, true, false, false, "Download cancelled"},
    {"RedirectToAnotherHost", "_fault/redirect-host/fw/f.img", false, false, false, false, ""},
    {"RedirectOutOfTheBase", "_fault/redirect-outside/fw/f.img", false, false, false, false, ""},
    {"ErrorPageWithStatus200", "fw/f.img", true, false, false, false, "Not a firmware image"},
    {"StalePartFileIsRemoved", "fw/f.img", false, false, false, true, nullptr},
};

std::string pageName(Page page) { return page == Page::Update ? "Update_" : "Restore_"; }

// The update or restore page for the headset, on the local server.
class DownloadPageTest : public test::PageServerTest {
protected:
    void SetUp() override {
        PageServerTest::SetUp();
        std::filesystem::create_directories(archiveFolder());
    }

    // The page of `page` for the headset, the catalogue listing `file`.
    void openPage(Page page, const std::string& file) {
        if (page == Page::Update) {
            server_->writeListFile("Firmware", internalName() + ":v3.1:" + file + "\r\n");
        } else {
            server_->writeListFile("Revisions", internalName() + ":v1.1:" + file + "\r\n");
            writeBackup(1, 1);
        }
        makePage(page == Page::Update ? kModeFirmwareUpdate : kModeFirmwareRestore);
    }
    // Enters the page and does what starts the download: YES on the sheet and
    // the save panel on the update page, Restore on the restore page.
    void enterAndStartTheDownload(Page page, const std::filesystem::path& target) {
        page_->initializeObjectWithDefaultStatus(true);
        ASSERT_TRUE(test::waitUntil([&] { return !page_->timerActive(); }));
        if (page == Page::Update) {
            ASSERT_TRUE(page_->sheetShown());
            page_->saveTo = target;
            page_->yesButtonSelectedAt();
        } else {
            ASSERT_TRUE(page_->btnRestore()->isEnabled()) << app_.stored(0);
            page_->btnRestore()->click();
        }
        EXPECT_EQ(page_->state(), page == Page::Update ? UpdateViewController::kDownloadingLatest
                                                       : UpdateViewController::kDownloadingBackup);
    }
    static std::filesystem::path servedPath(const std::string& file) {
        // Without the fault's two segments, as the server reads the path.
        std::string plain = file;
        if (plain.rfind("_fault/", 0) == 0) plain = plain.substr(plain.find('/', 7) + 1);
        return std::filesystem::path(HttpsTestServer::kFolder) / plain;
    }
    std::string expectedLine(Page page, const char* reason) const {
        if (page == Page::Update) {
            return std::string("Failed to download latest firmware. ") +
                   (*reason ? reason : "Cannot download firmware");
        }
        return std::string(*TavkTexts::tavk_status_failure_usb_in(kModeFirmwareRestore, 0, 0)) + ". " +
               (*reason ? reason : "Cannot download backup firmware");
    }
};

class FirmwareDownloadFaults : public DownloadPageTest,
                               public ::testing::WithParamInterface<std::tuple<Page, DownloadCase>> {};

TEST_P(FirmwareDownloadFaults, EndsAsItShouldAndKeepsTheFileInPlace) {
    const auto& [page, c] = GetParam();
    const std::string fresh = test::dfuFirmwareFor(kTarget, 3000, 'N');
    const std::string earlier = test::dfuFirmwareFor(kTarget, 3000, 'O');
    const std::filesystem::path served = servedPath(c.file);
    server_->writeFile(served, c.htmlPage ? std::string(kHtmlPage) : fresh);
    // Where the redirect out of the base leads, the same good image: only the
    // base refuses it.
    server_->writeFile(std::filesystem::path("elsewhere") / served, fresh);

    openPage(page, c.file);
    const std::filesystem::path target =
        page == Page::Update ? dir_ / "saved.img" : archiveFolder() / (internalName() + ".img");
    { std::ofstream(target, std::ios::binary) << earlier; }
    const std::string stale = target.filename().string() + ".part-" + std::to_string(goneProcess()) + "-7";
    if (c.stalePart) std::ofstream(target.parent_path() / stale) << "cut short";
    if (c.shortBound) page_->setDownloadLimits({30'000, 1'500, kFwMaxFileSize});

    enterAndStartTheDownload(page, target);
    EXPECT_TRUE(page_->btnCancelDownload()->isVisible());
    EXPECT_TRUE(page_->btnCancelDownload()->isEnabled());
    if (c.cancel) {
        ASSERT_TRUE(test::waitUntil([&] { return page_->downloadReceived() > 0; }));
        page_->btnCancelDownload()->click();
    }
    ASSERT_TRUE(test::waitUntil([&] { return !page_->downloadRunning(); }));

    EXPECT_TRUE(partFilesOf(target).empty()) << partFilesOf(target).front();
    if (!c.reason) {
        EXPECT_EQ(readAll(target), fresh) << "the new image is in place";
        ASSERT_EQ(page_->workerStarts, 1) << app_.lastStatus().text;
        EXPECT_EQ(page_->workerFiles[0], target.string());
        return;
    }
    EXPECT_TRUE(readAll(target) == earlier) << "the earlier image was replaced";
    EXPECT_EQ(page_->workerStarts, 0);
    EXPECT_EQ(page_->state(), UpdateViewController::kIdle);
    EXPECT_FALSE(app_.state().onProcessing.load());
    EXPECT_FALSE(page_->btnCancelDownload()->isVisible());
    EXPECT_EQ(app_.lastStatus().text, expectedLine(page, c.reason));
    EXPECT_TRUE(app_.lastStatus().warning);
    if (page == Page::Restore) {
        // A cancelled restore may be started again at once.
        EXPECT_EQ(page_->btnRestore()->isEnabled(), c.cancel);
    } else {
        EXPECT_TRUE(page_->btnDownload()->isEnabled());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, FirmwareDownloadFaults,
                         ::testing::Combine(::testing::Values(Page::Update, Page::Restore),
                                            ::testing::ValuesIn(kCases)),
                         [](const auto& info) {
                             return pageName(std::get<0>(info.param)) + std::get<1>(info.param).name;
                         });

// The update page while the image comes down from a server that trickles, and
// after the user's Cancel, in five languages: the Cancel beside the spinner,
// its caption whole, nothing under it; afterwards the page idle again.
class UpdateDownloadCancelled : public DownloadPageTest, public ::testing::WithParamInterface<int> {};

TEST_P(UpdateDownloadCancelled, ShowsItsCancelWhileItRunsAndThePageAfterwards) {
    const int language = GetParam();
    const char* names[] = {"en", "fr", "de", "", "ja", "ko"};
    app_.state().languageManager = language;
    server_->writeFile(servedPath("fw/f.img"), test::dfuFirmwareFor(kTarget, 3000, 'N'));
    openPage(Page::Update, "_fault/trickle/fw/f.img");
    enterAndStartTheDownload(Page::Update, dir_ / "saved.img");
    ASSERT_TRUE(test::waitUntil([&] { return page_->downloadReceived() > 0; }));
    QPushButton* cancel = page_->btnCancelDownload();
    ASSERT_TRUE(cancel->isVisible());
    EXPECT_EQ(cancel->text().toStdString(), std::string(TavkTexts::tavk_string_cancel_in(language)));
    const QFontMetrics fm(cancel->font());
    EXPECT_LE(fm.horizontalAdvance(cancel->text()) + 8, cancel->width()) << cancel->text().toStdString();
    EXPECT_LE(fm.height(), cancel->height());
    for (QWidget* w : page_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w == cancel || !w->isVisible()) continue;
        EXPECT_FALSE(w->geometry().intersects(cancel->geometry())) << w->metaObject()->className();
    }
    EXPECT_TRUE(page_->rect().contains(cancel->geometry()));
    EXPECT_TRUE(page_->grab().save(QString::fromUtf8(VL_TEST_ARTIFACTS "/update_page_downloading_") +
                                   QString::fromUtf8(names[language]) + QStringLiteral(".png")));

    cancel->click();
    ASSERT_TRUE(test::waitUntil([&] { return !page_->downloadRunning(); }));
    EXPECT_FALSE(cancel->isVisible());
    EXPECT_TRUE(page_->btnDownload()->isEnabled());
    EXPECT_EQ(app_.stored(language),
              std::string(UpdatePageTexts::tavk_string_failed_to_download_latest_firmware_in(language)) + ". " +
                  std::string(UpdatePageTexts::tavk_string_download_cancelled_in(language)));
    EXPECT_TRUE(page_->grab().save(QString::fromUtf8(VL_TEST_ARTIFACTS "/update_page_download_cancelled_") +
                                   QString::fromUtf8(names[language]) + QStringLiteral(".png")));
}

INSTANTIATE_TEST_SUITE_P(Languages, UpdateDownloadCancelled, ::testing::Values(0, 1, 2, 4, 5));

// A catalogue whose address redirects out of the base is no catalogue, although
// a good one waits where the redirect leads.
class CatalogueRedirects : public DownloadPageTest,
                           public ::testing::WithParamInterface<std::tuple<Page, const char*>> {};

TEST_P(CatalogueRedirects, AreRefusedAndThePageSaysTheServerCannotBeReached) {
    const auto& [page, fault] = GetParam();
    openPage(page, "fw/f.img");
    const char* list = page == Page::Update ? "Firmware" : "Revisions";
    const std::string listed = readAll(server_->root() / HttpsTestServer::kFolder / list);
    server_->writeFile(std::filesystem::path("elsewhere") / HttpsTestServer::kFolder / list, listed);
    server_->installSiteSettings(fault);
    page_->initializeObjectWithDefaultStatus(true);
    ASSERT_TRUE(test::waitUntil([&] { return !page_->timerActive(); }));
    EXPECT_FALSE(page_->sheetShown());
    if (page == Page::Update) {
        EXPECT_EQ(page_->tfLatestVersion()->text(), QStringLiteral("Cannot connect to the server"));
        EXPECT_FALSE(page_->btnDownload()->isEnabled());
    } else {
        EXPECT_FALSE(page_->restorePossible());
        EXPECT_EQ(app_.lastStatus().text, expectedLine(page, "Cannot connect to the server"));
        EXPECT_FALSE(page_->btnRestore()->isEnabled());
    }
}

INSTANTIATE_TEST_SUITE_P(Table, CatalogueRedirects,
                         ::testing::Combine(::testing::Values(Page::Update, Page::Restore),
                                            ::testing::Values("redirect-host", "redirect-outside")),
                         [](const auto& info) {
                             std::string name = pageName(std::get<0>(info.param)) + std::get<1>(info.param);
                             for (char& ch : name)
                                 if (ch == '-') ch = '_';
                             return name;
                         });

}  // namespace
}  // namespace vl
