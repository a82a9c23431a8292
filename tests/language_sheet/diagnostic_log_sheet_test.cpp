// The "Diagnostic Log" menu item on the offscreen main window: save panel, file written.
#include "shell/diagnostic_log_sheet.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSettings>
#include <fstream>
#include <sstream>

#include "app/page_fakes.h"
#include "app/qt_test_env.h"
#include "core/texts/text_table.h"
#include "shell/app_controller.h"
#include "shell/main_window.h"

namespace vl {
namespace {

// Takes the menu item that saves a diagnostic log through its whole path on an offscreen window:
// trigger, save panel, file on disk, status line. The fixture builds the controller on fake pages,
// wakes it, installs the sheet and shows the window, in that order. Most tests open the panel from
// the menu and read it through the sheet, running the event loop between steps; others skip the
// panel and hand its outcome straight to savePanelDidEnd. Two derived fixtures reuse this setup,
// one with a redirected home folder and one with a set of words per language.
class DiagnosticLogSheetTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { test::qtApp(); }
    void SetUp() override {
        controller_ = std::make_unique<VIDADedozurezEreraraAppController>(pages_.factory());
        controller_->awakeFromNib();
        sheet_ = installDiagnosticLogSheet(*controller_);
        controller_->window()->show();
        test::processEvents();
    }
    // Members are destroyed in reverse order, so the controller goes before the fake pages it was
    // built from, and the data folder goes last.
    test::ScopedDataFolder folder_;
    test::FakePages pages_;
    std::unique_ptr<VIDADedozurezEreraraAppController> controller_;
    // Set by installDiagnosticLogSheet in SetUp; the fixture never deletes it.
    VIDADedozurezEreraraDiagnosticLogSheet* sheet_ = nullptr;
};

TEST_F(DiagnosticLogSheetTest, SaveWritesTheLogWithTheStatusLine) {
    controller_->setStatus_withWarning("Shown status", false);
    // The number has to come back in the log as upper-case hexadecimal without a prefix: 0x4D10 is
    // written as 4D10.
    controller_->state().deviceTarget = 0x4D10;
    test::processEvents();
    controller_->window()->menuItemDiagnosticLog->trigger();
    test::processEvents();
    // The sheet hands out its panel only while one is open; after the accept below the same call
    // must give null.
    QFileDialog* panel = sheet_->savePanel();
    ASSERT_NE(panel, nullptr);
    // value(0) gives an empty string for an empty list, so a panel without a proposal fails the
    // check below instead of reading out of range.
    const QString proposed = panel->selectedFiles().value(0);
    EXPECT_TRUE(proposed.endsWith(QStringLiteral("_DiagnosticLog.tavkdlog"))) << proposed.toStdString();

    const auto path = folder_.path() / "support.tavkdlog";
    // Typed into the panel's name field, as the user would.
    auto* name = panel->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(QString::fromStdString(path.string()));
    // Stops here if the panel did not take the typed path, because accepting would then write to
    // some other place.
    ASSERT_EQ(panel->selectedFiles().value(0).toStdString(), path.string());
    // QFileDialog declares accept as protected, while in QDialog it is public. The cast makes the
    // call possible, and since accept is virtual, QFileDialog's own version still runs.
    static_cast<QDialog*>(panel)->accept();  // as the Save button does
    test::processEvents();
    EXPECT_EQ(sheet_->savePanel(), nullptr);
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    // A reverse search from position 0 can match only at the very start, so 0 means the log begins
    // with these three lines. The version is spelled out, so the test fails when the log reports a
    // different one.
    EXPECT_EQ(s.str().rfind("[Manager Information]\nStatus: Shown status\nVersion: 1.6.2\n", 0), 0u) << s.str();
    EXPECT_NE(s.str().find("Target Device: 4D10\n"), std::string::npos);
    EXPECT_NE(s.str().find("[Kernel Modules (/proc/modules)]"), std::string::npos);
}

// The panel opens in the user's documents folder, or the home folder when the
// user has none, never in the folder the manager was started from.
class DiagnosticLogFolderTest : public DiagnosticLogSheetTest, public ::testing::WithParamInterface<bool> {
protected:
    // The environment is changed before the base SetUp runs, so that the controller, the sheet and
    // the window are made with the test's home folder. folder_ can be used this early because it
    // is a member, built before any SetUp.
    void SetUp() override {
        home_ = folder_.path() / "home";
        std::filesystem::create_directories(home_);
        savedHome_ = qgetenv("HOME");
        savedConfig_ = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QByteArray::fromStdString(home_.string()));
        // On Linux, Qt's standard paths read the user's folder names from a file in the config
        // folder. Pointing it into the new home keeps a real user's setting from naming another
        // documents folder.
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString((home_ / ".config").string()));
        DiagnosticLogSheetTest::SetUp();
    }
    void TearDown() override {
        qputenv("HOME", savedHome_);
        // qgetenv gives an empty array for a variable that was not set; it is then removed again,
        // not left behind as an empty value.
        if (savedConfig_.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", savedConfig_);
    }
    std::filesystem::path home_;
    QByteArray savedHome_, savedConfig_;
};

TEST_P(DiagnosticLogFolderTest, PanelStartsInDocumentsOrHome) {
    const bool documents = GetParam();
    // Created after the sheet is installed but before the menu item is triggered, so the sheet has
    // to notice the folder when it opens the panel.
    if (documents) std::filesystem::create_directories(home_ / "Documents");
    const std::filesystem::path expected = documents ? home_ / "Documents" : home_;
    // If the tests ran from the expected folder, a panel that just opened in the current one would
    // pass unnoticed.
    ASSERT_NE(std::filesystem::current_path(), expected);
    controller_->window()->menuItemDiagnosticLog->trigger();
    test::processEvents();
    QFileDialog* panel = sheet_->savePanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(QDir::cleanPath(panel->directory().absolutePath()).toStdString(), expected.string());
    const QString proposed = panel->selectedFiles().value(0);
    // The proposed file has to lie in the same folder as the one displayed, since accepting the
    // panel unchanged would write there.
    EXPECT_EQ(QFileInfo(proposed).absolutePath().toStdString(), expected.string());
    EXPECT_TRUE(proposed.endsWith(QStringLiteral("_DiagnosticLog.tavkdlog"))) << proposed.toStdString();
    panel->reject();
    test::processEvents();
}

// The generator turns the flag into the end of the test's name: true gives "documents", false
// gives "home".
INSTANTIATE_TEST_SUITE_P(Folders, DiagnosticLogFolderTest, ::testing::Values(true, false),
                         [](const auto& info) { return std::string(info.param ? "documents" : "home"); });

// The status line says where the log went; a log that could not be written
// is a warning that names the place, in the interface language.
TEST_F(DiagnosticLogSheetTest, StatusLineTellsWhereTheLogWentOrThatItCouldNot) {
    const auto good = folder_.path() / "support.tavkdlog";
    // Called directly with an accepted result and a path, without opening a panel; the return
    // value tells whether the log was written.
    EXPECT_TRUE(sheet_->savePanelDidEnd(true, QString::fromStdString(good.string())));
    EXPECT_TRUE(std::filesystem::exists(good));
    EXPECT_EQ(controller_->window()->tfStatus->text().toStdString(), "Diagnostic log saved as " + good.string());
    EXPECT_FALSE(controller_->statusWithWarning());

    // A "folder" that is a file: nothing can be created in it, even by root.
    const auto notAFolder = folder_.path() / "plain-file";
    // The temporary stream closes at the end of this statement, so the plain file is on disk
    // before the sheet tries to write below it.
    std::ofstream(notAFolder) << "x";
    const auto bad = notAFolder / "support.tavkdlog";
    EXPECT_FALSE(sheet_->savePanelDidEnd(true, QString::fromStdString(bad.string())));
    EXPECT_EQ(controller_->window()->tfStatus->text().toStdString(),
              "The diagnostic log could not be saved as " + bad.string() + ". Choose a folder you may write to.");
    EXPECT_TRUE(controller_->statusWithWarning());
    // Only the number changes here, 2 being German; the next call renders the status again. The
    // message must therefore be kept in a form that can be put into another language with its
    // path, and must still count as a warning.
    controller_->state().languageManager = 2;
    controller_->updateStatusInManagerLanguage();
    EXPECT_EQ(controller_->window()->tfStatus->text().toStdString(),
              "Das Diagnoseprotokoll konnte nicht als " + bad.string() +
                  " gespeichert werden. Wählen Sie einen beschreibbaren Ordner.");
    EXPECT_TRUE(controller_->statusWithWarning());
    controller_->state().languageManager = 0;
}

TEST_F(DiagnosticLogSheetTest, CancelWritesNothingAndProcessingRefuses) {
    // With false for a cancelled panel the path is ignored, even though it could be written.
    EXPECT_FALSE(sheet_->savePanelDidEnd(false, QString::fromStdString((folder_.path() / "x").string())));
    EXPECT_FALSE(std::filesystem::exists(folder_.path() / "x"));
    // While an operation is running the menu item must not open a panel at all.
    controller_->state().onProcessing = true;
    controller_->window()->menuItemDiagnosticLog->trigger();
    EXPECT_EQ(sheet_->savePanel(), nullptr);
    controller_->state().onProcessing = false;
}

}  // namespace
}  // namespace vl

namespace vl {
namespace {

// The save panel is Qt's own dialog: its buttons and labels come from Qt's
// translations, loaded for the interface language and replaced when it changes.
struct QtDialogWords {
    int language;
    // Used in the test's name and in the picture's file name, so it has to be unique and made of
    // letters, digits or underscores.
    const char* tag;
    // The three words are compared after plain() has run, so they are written without the
    // ampersand that marks a shortcut key.
    const char* save;
    const char* cancel;
    const char* fileName;
};

// Works on a copy, because remove changes the string it is called on. "保存(&S)" becomes "保存(S)", so
// the shortcut letter itself stays.
std::string plain(const QString& s) { return QString(s).remove(QLatin1Char('&')).toStdString(); }

// The save panel the menu item opens with the window in `language`, and its buttons.
struct OpenPanel {
    QFileDialog* panel = nullptr;
    QDialogButtonBox* buttons = nullptr;
};
OpenPanel openPanelIn(VIDADedozurezEreraraAppController& controller, VIDADedozurezEreraraDiagnosticLogSheet& sheet,
                      int language) {
    controller.setLanguageManager(language);
    test::processEvents();
    controller.window()->menuItemDiagnosticLog->trigger();
    test::processEvents();
    // Only the panel is filled in here; buttons stays null when no panel opened or when it has no
    // button box, and the callers assert on both.
    OpenPanel open{sheet.savePanel()};
    if (open.panel != nullptr) open.buttons = open.panel->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    return open;
}

// SetUp runs for every set of words, so each language starts with its own controller and window.
class DiagnosticLogPanelLanguage : public DiagnosticLogSheetTest,
                                   public ::testing::WithParamInterface<QtDialogWords> {};

TEST_P(DiagnosticLogPanelLanguage, ThePanelSpeaksTheInterfaceLanguage) {
    const QtDialogWords& words = GetParam();
    // Qt keeps the width of the list of places among its own settings, as an
    // English panel left it: narrow.
    QSettings(QSettings::UserScope, QStringLiteral("QtProject"))
        .setValue(QStringLiteral("FileDialog/sidebarWidth"), 90);
    const auto [panel, box] = openPanelIn(*controller_, *sheet_, words.language);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(box, nullptr);
    ASSERT_NE(box->button(QDialogButtonBox::Save), nullptr);
    EXPECT_EQ(plain(box->button(QDialogButtonBox::Save)->text()), words.save);
    ASSERT_NE(box->button(QDialogButtonBox::Cancel), nullptr);
    EXPECT_EQ(plain(box->button(QDialogButtonBox::Cancel)->text()), words.cancel);
    auto* fileName = panel->findChild<QLabel*>(QStringLiteral("fileNameLabel"));
    ASSERT_NE(fileName, nullptr);
    EXPECT_EQ(plain(fileName->text()), words.fileName);
    // The list of places shows its names whole.
    auto* places = panel->findChild<QListView*>(QStringLiteral("sidebar"));
    ASSERT_NE(places, nullptr);
    for (int row = 0; row < places->model()->rowCount(); ++row) {
        const QModelIndex place = places->model()->index(row, 0);
        // A row narrower than its size hint would have its name cut short. The narrow width stored
        // above makes this fail unless the list is widened for the panel.
        EXPECT_GE(places->visualRect(place).width(), places->sizeHintForIndex(place).width())
            << place.data().toString().toStdString();
    }
    // The artifact folder is a string literal joined at compile time; a picture that cannot be
    // saved fails the test.
    EXPECT_TRUE(panel->grab().toImage().save(
        QStringLiteral(VL_TEST_ARTIFACTS "/diagnostic_log_save_panel_%1.png").arg(QLatin1String(words.tag))));
    panel->reject();
    test::processEvents();
}

INSTANTIATE_TEST_SUITE_P(Languages, DiagnosticLogPanelLanguage,
                         ::testing::Values(QtDialogWords{kGerman, "de", "Speichern", "Abbrechen", "Dateiname:"},
                                           QtDialogWords{kJapanese, "ja", "保存(S)", "キャンセル", "ファイル名(N):"},
                                           QtDialogWords{kEnglish, "en", "Save", "Cancel", "File name:"}),
                         [](const auto& info) { return std::string(info.param.tag); });

// Back to English after German: Qt's texts follow, nothing of the German stays.
TEST_F(DiagnosticLogSheetTest, QtsTextsFollowALanguageChange) {
    // German is in place before openPanelIn switches to English, so its "Abbrechen" would still be
    // on the button if the old translation were not replaced.
    controller_->setLanguageManager(kGerman);
    const auto [panel, box] = openPanelIn(*controller_, *sheet_, kEnglish);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(plain(box->button(QDialogButtonBox::Cancel)->text()), "Cancel");
    panel->reject();
    test::processEvents();
}

}  // namespace
}  // namespace vl
