// The precaution page offscreen: its controls and texts by language, the
// password checks and what is kept, the about-conversion sheet, and the
// self-update check against the local HTTPS server.
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <cstdlib>
#include <cstring>

#include "app/wait_until.h"
#include "config/site_settings.h"
#include "core/manager_update_worker.h"
#include "core/net/server_base.h"
#include "core/texts/controller_texts.h"
#include "dormant/password_codec.h"
#include "dormant/ui/precaution_settings.h"
#include "dormant/ui/precaution_texts.h"
#include "dormant/ui/precaution_view_controller.h"
#include "https_server/https_test_server.h"
#include "page_base/app_controller_interface.h"
#include "record/KUVOBluetoothDeviceData.h"

namespace vl {
namespace {

// The application object is built on the first call and kept for the rest of the process, since Qt
// allows only one and needs it before any widget exists. argc and argv are static as well because
// QApplication keeps references to them for as long as it lives; locals would dangle.
QApplication& qtApp() {
    static int argc = 1;
    static char name[] = "vl_dormant_precaution_page_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// The controller as the page sees it: records page switches, refreshes and boxes.
class FakeController : public AppControllerInterface {
public:
    // One request for a message box, with its fields in the order in which the recorder below
    // brace-initialises them. A field moved here must move there too, or neighbours of the same
    // type, such as cancel and ok, would swap without a compile error.
    struct Box {
        std::string message;
        bool warning;
        std::string cancel, ok;
        int size, purpose;
    };
    std::vector<Box> boxes;
    // These two counters stand for the two ways out of the page, device selection and the manager
    // update page. Tests compare exact values, so taking an exit twice fails as well as not taking
    // it.
    int deviceSelections = 0;
    int managerUpdates = 0;
    int refreshes = 0;

    void setStatus_withWarning(const std::string&, bool) override {}
    void setStrStatus_In(const std::string&, int) override {}
    std::string getStrStatus() const override { return {}; }
    void setStatusLines_withWarning(const StatusLines&, bool) override {}
    // Records the request and returns the new count as the box's id, so the first box gets 1 and
    // no id is 0. No answer follows: messageBoxAnswer() stays Unknown, and tests judge the request
    // alone.
    uint64_t openMessageBoxWithMessage_warning_buttonCancel_buttonOK_withSize_forWhat(const std::string& message,
                                                                                      bool warning,
                                                                                      const std::string& cancel,
                                                                                      const std::string& ok, int size,
                                                                                      int purpose) override {
        boxes.push_back({message, warning, cancel, ok, size, purpose});
        return boxes.size();
    }
    int closeMessageBox() override { return 0; }
    int messageBoxStatus() const override { return 0; }
    MessageBoxAnswer messageBoxAnswer(uint64_t) const override { return MessageBoxAnswer::Unknown; }
    KUVOBluetoothDeviceData dataCopy() const override { return {}; }
    void setData(const KUVOBluetoothDeviceData&) override {}
    void updateData(const std::function<void(KUVOBluetoothDeviceData&)>&) override {}
    void deleteTampFile() override {}

    // Writes into the inherited state(), the same object tests change directly to set the
    // language, the processing flag and the shortcut display.
    void setMode(int mode) override { state().mode = mode; }
    void setDetailViewController(int) override {}
    void setManagerUpdate() override { ++managerUpdates; }
    void setDeviceSelection() override { ++deviceSelections; }
    void setDeviceSelectionOnStartUp(bool) override {}
    void setDeviceRecognitionWithStatus_info_from(bool, std::shared_ptr<const KUVOBluetoothDeviceData>, int) override {}
    void setFirmwareUpdateWithStatus(bool) override {}
    void setFirmwareRestoreWithStatus(bool) override {}
    void setDeviceSettingsWithStatus(bool) override {}
    void setDeviceSettingsSecondWithStatus(bool) override {}
    void setDeviceSettingsSpeedDialWithStatus(bool) override {}
    bool showFirstSettingsPage() override { return false; }
    // Only counts the request and does not pass it on to the page. A test that changes state()
    // therefore calls the page's own setControls() to see the effect.
    void setControls() override { ++refreshes; }
    void setTitle() override {}
    void reflectShortcuts() override {}
    void setShowShortcuts(bool show) override { state().showShortcuts = show; }
    void closeListTabs() override {}
    void setStatusWithDefault() override {}
    std::string getStatusDefault() override { return {}; }
    std::string getStatusProcessing() override { return {}; }
    std::string getStatusSuccess() override { return {}; }
    std::string getStatusFailure() override { return {}; }
    void stopManager() override {}
};

// Passes the length explicitly because a string_view need not end in a zero byte.
QString qs(std::string_view t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())); }

// The codec hands its result back through the pointer, and this helper owns that buffer: it copies
// the text, then releases it with free(). The pointer starts as null, so if the codec sets nothing
// the result is an empty string, and free() accepts null.
std::string encrypted(const std::string& password) {
    char* out = nullptr;
    password_codec_encrypt(password.c_str(), &out);
    std::string text = out != nullptr ? out : "";
    std::free(out);
    return text;
}

// The reverse of encrypted(), with the same ownership of the buffer. The bytes are read as a C
// string, so the text ends at the first zero byte.
std::string decrypted(const std::string& encryptedText) {
    uint8_t* out = nullptr;
    password_codec_decrypt(encryptedText.c_str(), &out);
    std::string text = out != nullptr ? reinterpret_cast<const char*>(out) : "";
    std::free(out);
    return text;
}

class PrecautionPageTest : public ::testing::Test {
protected:
    // qtApp() has to come first, as the page is a widget. The claim on the update check is shared
    // by the whole process, so it is reset here or an earlier test would decide how OK behaves.
    // setControls() comes last because it draws the page from the controller's state, which must
    // be connected by then.
    void SetUp() override {
        qtApp();
        resetManagerUpdateCheckForTesting();
        page_ = std::make_unique<PrecautionViewController>();
        page_->setAppController(&app_);
        page_->setPrecautionOperations(&store_);
        page_->resize(640, 420);
        page_->setControls();
    }
    // The page goes while the controller and the store it was given still exist. Resetting the
    // claim afterwards leaves the next test a process in which no check has run.
    void TearDown() override {
        page_.reset();
        resetManagerUpdateCheckForTesting();
    }
    // The check has run earlier in this process: OK goes straight on.
    static void checkAlreadyRan() { (void)claimManagerUpdateCheck(); }
    // setText() works on disabled and hidden fields too, so tests can also put in entries that a
    // user could not type at that moment.
    void enter(const QString& password, const QString& confirmation) {
        page_->tfPassword()->setText(password);
        page_->tfPasswordConfirm()->setText(confirmation);
    }

    // The page is given plain pointers to the controller and the store. They are declared before
    // it, so they would outlive it even without the reset in TearDown().
    FakeController app_;
    PrecautionSettingsStore store_;
    std::unique_ptr<PrecautionViewController> page_;
};

TEST_F(PrecautionPageTest, PasswordFieldsShownOnlyForTheYesCell) {
    ASSERT_TRUE(page_->yesInput()->isChecked());
    EXPECT_TRUE(page_->needDeviceConversion());
    QWidget* conversionControls[] = {page_->tfMakeSafe(), page_->tfEnterPassword(), page_->tfConfirmPassword(),
                                     page_->tfNote(),     page_->tfPassword(),      page_->tfPasswordConfirm(),
                                     page_->btnMore()};
    // isHidden() is used because this test does not show the page. isVisible() would be false for
    // every child of an unshown window and could not tell the two answers apart.
    for (QWidget* w : conversionControls) EXPECT_FALSE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_TRUE(page_->tfPassword()->isEnabled());
    EXPECT_TRUE(page_->btnMore()->isEnabled());
    // The password is never echoed.
    EXPECT_EQ(page_->tfPassword()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(page_->tfPasswordConfirm()->echoMode(), QLineEdit::Password);

    // click() sends the same signals as a user's click. No setControls() call follows, so the page
    // has to update the dependent controls by itself.
    page_->noInput()->click();
    EXPECT_FALSE(page_->needDeviceConversion());
    for (QWidget* w : conversionControls) EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_FALSE(page_->tfPassword()->isEnabled());
    EXPECT_FALSE(page_->btnMore()->isEnabled());
    EXPECT_FALSE(page_->tfPrecaution()->isHidden());

    page_->yesInput()->click();
    EXPECT_FALSE(page_->tfPassword()->isHidden());
}

TEST_F(PrecautionPageTest, ProcessingDisablesEveryInput) {
    // Both answers are tried because they differ when processing ends: the password field is
    // enabled again only for Yes, which is why its state is compared with conversion further down.
    for (bool conversion : {true, false}) {
        (conversion ? page_->yesInput() : page_->noInput())->setChecked(true);
        app_.state().onProcessing = true;
        page_->setControls();
        EXPECT_EQ(page_->piProcessing()->value(), 50);
        EXPECT_FALSE(page_->piProcessing()->isHidden());
        EXPECT_FALSE(page_->btnOK()->isEnabled());
        EXPECT_FALSE(page_->btnShowPrecaution()->isEnabled());
        EXPECT_FALSE(page_->yesInput()->isEnabled());
        EXPECT_FALSE(page_->tfPassword()->isEnabled());
        EXPECT_FALSE(page_->btnMore()->isEnabled());
        // Actions arriving anyway do nothing.
        enter("a", "b");
        // With Yes chosen, the entries "a" and "b" differ and would normally open a box. An empty
        // list of boxes therefore shows that the call stopped before the password check.
        page_->closePrecaution();
        page_->showAboutConvertDevice();
        EXPECT_TRUE(app_.boxes.empty());
        EXPECT_FALSE(page_->sheetAboutDeviceConversion()->isVisible());

        app_.state().onProcessing = false;
        page_->setControls();
        EXPECT_TRUE(page_->btnOK()->isEnabled());
        EXPECT_TRUE(page_->yesInput()->isEnabled());
        EXPECT_EQ(page_->tfPassword()->isEnabled(), conversion);
        EXPECT_EQ(page_->piProcessing()->value(), 0);
        EXPECT_TRUE(page_->piProcessing()->isHidden()) << "a stopped indicator is not seen";
    }
}

TEST_F(PrecautionPageTest, TextsInEveryInterfaceLanguage) {
    using T = PrecautionTexts;
    using Op = std::string_view (*)(int);
    struct Text {
        const char* name;
        Op op;
        // Highest language number with a text of its own. With 9, languages 1 to 9 must differ
        // from English and 10 to 12 must equal it, so a new translation needs a higher number
        // here.
        int lastTranslated;
    };
    const Text texts[] = {
        {"stringPrecaution", &T::stringPrecaution, 9},
        {"stringMakeSafe", &T::stringMakeSafe, 10},
        {"stringEnterPassword", &T::stringEnterPassword, 9},
        {"stringConfirmPassword", &T::stringConfirmPassword, 9},
        {"stringNote", &T::stringNote, 10},
        {"stringShowPrecaution", &T::stringShowPrecaution, 10},
        {"stringMore", &T::stringMore, 10},
        {"stringErrorMessageEmptyPassword", &T::stringErrorMessageEmptyPassword, 9},
        {"stringErrorMessageConfirmPassword", &T::stringErrorMessageConfirmPassword, 9},
        {"stringAboutDeviceConversionPrecaution", &T::stringAboutDeviceConversionPrecaution, 10},
        {"stringAboutDeviceConversionNote", &T::stringAboutDeviceConversionNote, 9},
    };
    for (const auto& t : texts) {
        const std::string_view english = t.op(0);
        for (int lang = 1; lang <= 12; ++lang) {
            if (lang <= t.lastTranslated) {
                EXPECT_NE(t.op(lang), english) << t.name << " " << lang;
                EXPECT_FALSE(t.op(lang).empty()) << t.name << " " << lang;
                // Line breaks of the message boxes survive translation.
                EXPECT_EQ(t.op(lang).find('\n') != std::string_view::npos, english.find('\n') != std::string_view::npos)
                    << t.name << " " << lang;
            } else {
                EXPECT_EQ(t.op(lang), english) << t.name << " " << lang;
            }
        }
        // Numbers just outside the range, -1 and 13, must give the English text too, not fail or
        // come back empty.
        EXPECT_EQ(t.op(-1), english) << t.name;
        EXPECT_EQ(t.op(13), english) << t.name;
    }
    // The loop only compares translations with the English text, so a change in the English
    // wording would pass it. These literals pin the wording itself.
    EXPECT_EQ(T::stringNote(0), "NOTE: The computer may restart automatically.");
    EXPECT_EQ(T::stringErrorMessageEmptyPassword(0), "Empty password is not allowed!\nEnter password again.");
    EXPECT_TRUE(T::stringAboutDeviceConversionNote(0).starts_with(
        "NOTE:\n1. The Administrator-level user is required to complete the process. If you are \n    not an"));

    // What the page shows, language by language.
    for (int lang = 0; lang < kLanguageCount; ++lang) {
        app_.state().languageManager = lang;
        page_->setControls();
        EXPECT_EQ(page_->tfPrecaution()->text(), qs(T::stringPrecaution(lang))) << lang;
        EXPECT_EQ(page_->tfMakeSafe()->text(), qs(T::stringMakeSafe(lang))) << lang;
        EXPECT_EQ(page_->tfEnterPassword()->text(), qs(T::stringEnterPassword(lang))) << lang;
        EXPECT_EQ(page_->tfConfirmPassword()->text(), qs(T::stringConfirmPassword(lang))) << lang;
        EXPECT_EQ(page_->tfNote()->text(), qs(T::stringNote(lang))) << lang;
        EXPECT_EQ(page_->btnShowPrecaution()->text(), qs(T::stringShowPrecaution(lang))) << lang;
        EXPECT_EQ(page_->btnMore()->text(), qs(T::stringMore(lang))) << lang;
        EXPECT_EQ(page_->btnOK()->text(), qs(TavkTexts::tavk_string_ok_in(lang))) << lang;
        EXPECT_EQ(page_->yesInput()->text(), qs(TavkTexts::tavk_string_yes_in(lang))) << lang;
        EXPECT_EQ(page_->noInput()->text(), qs(TavkTexts::tavk_string_no_in(lang))) << lang;
    }
    // The loop takes its expected texts from the same functions, so it cannot notice two languages
    // changing places. The literal German opening ties number 2 to its language.
    app_.state().languageManager = 2;
    page_->setControls();
    EXPECT_TRUE(page_->tfPrecaution()->text().startsWith(QStringLiteral("Ein KUVO Bluetooth-Gerät")));
}

TEST_F(PrecautionPageTest, ShortcutHintsReplaceTheCaptions) {
    app_.state().showShortcuts = true;
    page_->setShortcuts();
    EXPECT_EQ(page_->btnMore()->text(), "[C]-M");
    EXPECT_EQ(page_->btnOK()->text(), "[ENTER]");
    EXPECT_EQ(page_->btnShowPrecaution()->text(), "[C]-S");
    EXPECT_EQ(page_->yesInput()->text(), "[C]-B");
    EXPECT_EQ(page_->noInput()->text(), "[O][C]-B");
    app_.state().showShortcuts = false;
    page_->setShortcuts();
    EXPECT_EQ(page_->btnOK()->text(), "OK");
}

TEST_F(PrecautionPageTest, ShortcutKeysPressTheirControls) {
    page_->show();
    // Looks up the shortcut by its key and emits its signal directly, so the test needs neither
    // keyboard focus nor real key events. It returns false when no shortcut has that key, which
    // the ASSERT_TRUE around each call turns into a failure.
    auto press = [this](QKeySequence key) {
        for (QShortcut* s : page_->findChildren<QShortcut*>()) {
            if (s->key() == key) {
                emit s->activated();
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(press(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_B)));
    EXPECT_TRUE(page_->noInput()->isChecked());
    EXPECT_TRUE(page_->tfPassword()->isHidden()) << "the answer's controls follow";
    ASSERT_TRUE(press(QKeySequence(Qt::CTRL | Qt::Key_B)));
    EXPECT_TRUE(page_->yesInput()->isChecked());
    EXPECT_FALSE(page_->tfPassword()->isHidden());
    // The check box starts out on, so a single press leaves it off.
    ASSERT_TRUE(press(QKeySequence(Qt::CTRL | Qt::Key_S)));
    EXPECT_FALSE(page_->btnShowPrecaution()->isChecked());
    // The sheet has to open without blocking. If it ran its own event loop, this call would not
    // return until someone closed it, and the visibility check would come too late.
    ASSERT_TRUE(press(QKeySequence(Qt::CTRL | Qt::Key_M)));
    EXPECT_TRUE(page_->sheetAboutDeviceConversion()->isVisible());
    page_->closeAboutConvertDevice();
    // Enter is OK: an empty password is refused.
    page_->nextAction();
    // Ctrl+B has set the answer back to Yes and both fields are still empty, so nextAction() ends
    // in the refusal. With No there would be no password check and no box.
    ASSERT_EQ(app_.boxes.size(), 1u);
    EXPECT_EQ(app_.boxes[0].message, PrecautionTexts::stringErrorMessageEmptyPassword(0));
}

TEST_F(PrecautionPageTest, BadPasswordEntriesKeepThePage) {
    // With the claim already taken, an entry wrongly accepted would raise deviceSelections at once
    // instead of starting a network check. Language 1 is used so that a box built from the English
    // default would be noticed.
    checkAlreadyRan();
    app_.state().languageManager = 1;
    struct Case {
        const char* name;
        QString password, confirmation;
        std::string_view message;
    };
    // The second case fixes the order of the checks: an empty password with "abc" as confirmation
    // reports the empty password, not the difference. The last one shows that the comparison is
    // case-sensitive.
    const Case cases[] = {
        {"empty", "", "", PrecautionTexts::stringErrorMessageEmptyPassword(1)},
        {"empty with a confirmation", "", "abc", PrecautionTexts::stringErrorMessageEmptyPassword(1)},
        {"different", "abc", "abd", PrecautionTexts::stringErrorMessageConfirmPassword(1)},
        {"case differs", "abc", "ABC", PrecautionTexts::stringErrorMessageConfirmPassword(1)},
    };
    for (const auto& c : cases) {
        // Cleared for each case so that the count of one belongs to this entry alone. The store is
        // not reset, as no case may change it.
        app_.boxes.clear();
        enter(c.password, c.confirmation);
        page_->btnOK()->click();
        ASSERT_EQ(app_.boxes.size(), 1u) << c.name;
        const auto& box = app_.boxes[0];
        EXPECT_EQ(box.message, c.message) << c.name;
        EXPECT_TRUE(box.warning);
        EXPECT_EQ(box.cancel, "");
        EXPECT_EQ(box.ok, TavkTexts::tavk_string_ok_in(1));
        EXPECT_EQ(box.size, 0);
        EXPECT_EQ(box.purpose, kPurposeInformation);
        // After a refusal the first field's whole text is selected, so that new typing replaces
        // it. For an empty password the selection is empty too.
        EXPECT_EQ(page_->tfPassword()->selectedText(), c.password) << c.name;
        // Nothing kept, nothing started.
        EXPECT_EQ(store_.strUserPasswordEncrypted(), "") << c.name;
        EXPECT_EQ(app_.deviceSelections, 0) << c.name;
        EXPECT_FALSE(store_.hidePrecaution());
        // The message never carries what was typed.
        if (!c.password.isEmpty()) {
            // Searching for an empty string succeeds at position 0, so this check makes sense only
            // for cases with a typed password.
            EXPECT_EQ(box.message.find(c.password.toStdString()), std::string::npos);
        }
    }
}

TEST_F(PrecautionPageTest, MatchingPasswordKeptEncryptedAndTheFieldsEmptied) {
    checkAlreadyRan();
    // Covers a two-byte UTF-8 character, spaces and the signs &, = and +. A hex escape takes in
    // all hex digits that follow it; here t ends \xA9, but a letter from a to f in its place would
    // become part of the escape.
    const QString password = QString::fromUtf8("s3cr\xC3\xA9t &=+ pass");
    enter(password, password);
    page_->btnShowPrecaution()->setChecked(false);
    page_->btnOK()->click();
    EXPECT_TRUE(app_.boxes.empty());
    EXPECT_FALSE(store_.haveAlternativeInputDevices());
    EXPECT_EQ(store_.strUserPassword(), password.toStdString());
    // Relies on the codec giving the same output for the same input, since the page and the helper
    // encrypt separately. A codec with a random part would need the decrypting comparison below
    // instead.
    EXPECT_EQ(store_.strUserPasswordEncrypted(), encrypted(password.toStdString()));
    EXPECT_NE(store_.strUserPasswordEncrypted(), password.toStdString());
    EXPECT_EQ(decrypted(store_.strUserPasswordEncrypted()), password.toStdString());
    EXPECT_TRUE(page_->tfPassword()->text().isEmpty());
    EXPECT_TRUE(page_->tfPasswordConfirm()->text().isEmpty());
    EXPECT_TRUE(store_.hidePrecaution()) << "the check box was off";
    // The check ran earlier in this process: straight on to device selection.
    EXPECT_EQ(app_.deviceSelections, 1);
    EXPECT_EQ(app_.managerUpdates, 0);
    EXPECT_FALSE(app_.state().onProcessing.load());
}

TEST_F(PrecautionPageTest, EntryEqualToTheKeptEncryptedTextChangesNothing) {
    checkAlreadyRan();
    store_.setStrUserPassword("earlier");
    store_.setStrUserPasswordEncrypted(encrypted("earlier"));
    // The kept encrypted text is typed in as if it were a password. The page must recognise it as
    // unchanged; otherwise it would encrypt it again and the real password "earlier" would be
    // lost.
    const QString entry = QString::fromStdString(store_.strUserPasswordEncrypted());
    enter(entry, entry);
    page_->closePrecaution();
    EXPECT_EQ(store_.strUserPassword(), "earlier");
    EXPECT_EQ(store_.strUserPasswordEncrypted(), encrypted("earlier"));
    EXPECT_FALSE(store_.hidePrecaution()) << "the check box is on";
    EXPECT_EQ(app_.deviceSelections, 1);
}

TEST_F(PrecautionPageTest, NoCellRecordsOtherInputDevicesAndDropsThePassword) {
    checkAlreadyRan();
    // Both stored values start out opposite to what No should leave behind, so the test sees real
    // changes and not defaults.
    store_.setHaveAlternativeInputDevices(false);
    store_.setStrUserPassword("earlier");
    page_->noInput()->click();
    // There is no matching confirmation, so this entry would be refused if No did not skip the
    // password check.
    page_->tfPassword()->setText("ignored");
    page_->closePrecaution();
    EXPECT_TRUE(app_.boxes.empty());
    EXPECT_TRUE(store_.haveAlternativeInputDevices());
    EXPECT_EQ(store_.strUserPassword(), "");
    EXPECT_FALSE(store_.hidePrecaution());
    EXPECT_EQ(app_.deviceSelections, 1);
}

TEST_F(PrecautionPageTest, AboutSheetShowsTheConversionTexts) {
    app_.state().languageManager = 4;
    page_->show();
    page_->btnMore()->click();
    QDialog* sheet = page_->sheetAboutDeviceConversion();
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(page_->tfAboutDeviceConversionPrecaution()->text(),
              qs(PrecautionTexts::stringAboutDeviceConversionPrecaution(4)));
    EXPECT_EQ(page_->tfAboutDeviceConversionNote()->text(), qs(PrecautionTexts::stringAboutDeviceConversionNote(4)));
    EXPECT_EQ(page_->btnAboutDeviceConversionOK()->text(), qs(TavkTexts::tavk_string_ok_in(4)));
    // save() does not create folders, so the one named by VL_TEST_ARTIFACTS must exist or this
    // fails. The macro has to be a string literal, as it is joined to the file name at compile
    // time.
    EXPECT_TRUE(sheet->grab().toImage().save(QStringLiteral(VL_TEST_ARTIFACTS "/precaution_sheet_ja.png")));
    page_->btnAboutDeviceConversionOK()->click();
    EXPECT_FALSE(sheet->isVisible());
}

TEST_F(PrecautionPageTest, Screenshots) {
    page_->show();
    for (int lang : {0, 2, 8}) {
        app_.state().languageManager = lang;
        page_->setControls();
        // Lets pending layout and paint events run, so that the picture shows the texts just set.
        // The images are only written, not compared with a reference.
        QApplication::processEvents();
        const QString file = QStringLiteral(VL_TEST_ARTIFACTS "/precaution_page_%1.png").arg(lang);
        EXPECT_TRUE(page_->grab().toImage().save(file)) << file.toStdString();
    }
}

// --- The self-update check ---

class PrecautionUpdateCheckTest : public PrecautionPageTest {
protected:
    // The base class builds the page first, as the options at the end are set on it. The site
    // settings are saved before the test server's replace them, because they are global and
    // TearDown() must put them back. The fixed time zone keeps the run independent of the
    // machine's own.
    void SetUp() override {
        PrecautionPageTest::SetUp();
        server_ = &test::sharedHttpsTestServer();
        ASSERT_TRUE(server_->running()) << server_->error();
        saved_ = siteSettings();
        net::setTimeZoneSource([] { return std::string("Europe/Helsinki"); });
        server_->installSiteSettings();
        ManagerUpdateCheck::Options o;
        o.idleTimeoutMs = 2'000;
        o.totalTimeoutMs = 8'000;
        page_->setManagerUpdateOptions(o);
    }
    // The base class runs first and destroys the page, so the time zone source and the site
    // settings are not changed back under a page that still uses them.
    void TearDown() override {
        PrecautionPageTest::TearDown();
        net::setTimeZoneSource({});
        setSiteSettings(saved_);
    }
    // The check goes on after the call that started it returns, so results may be read only after
    // this wait. A timeout is recorded as a failure but does not stop the test.
    void runToEnd() {
        EXPECT_TRUE(test::waitUntil([this] { return !page_->checkRunning(); })) << "the check still runs";
    }

    test::HttpsTestServer* server_ = nullptr;
    SiteSettings saved_;
};

TEST_F(PrecautionUpdateCheckTest, NewerManagerGoesToTheUpdatePage) {
    // The three-field line gives the version and the path, the two-field line the secondary
    // number: v1.8 and 4 become major 1, minor 8 and secondary 4. The path is appended to the
    // server's base address.
    server_->writeListFile("Software",
                           "VOSTRELINBluetoothDeviceManagerForLinux:v1.8:linux/VDM_1.8.tgz\r\n"
                           "VOSTRELINBluetoothDeviceManagerForLinux:4\r\n");
    // No is chosen because it needs no password, which leads closePrecaution() straight to the
    // update check.
    page_->noInput()->click();
    page_->closePrecaution();
    EXPECT_TRUE(app_.state().onProcessing.load());
    EXPECT_FALSE(page_->btnOK()->isEnabled()) << "inputs wait for the check";
    runToEnd();
    EXPECT_FALSE(app_.state().onProcessing.load());
    EXPECT_EQ(app_.managerUpdates, 1);
    EXPECT_EQ(app_.deviceSelections, 0);
    EXPECT_EQ(app_.state().managerLatestVersionMajor.load(), 1);
    EXPECT_EQ(app_.state().managerLatestVersionMinor.load(), 8);
    EXPECT_EQ(app_.state().managerLatestVersionSecondary.load(), 4);
    EXPECT_EQ(app_.state().urlManagerUpdate.get(), server_->base() + "linux/VDM_1.8.tgz");
    EXPECT_TRUE(page_->btnOK()->isEnabled());

    // A second check in the same run goes straight to device selection.
    page_->checkManagerUpdate();
    // The first check used up the claim. The list still offers 1.8, yet nothing is started, device
    // selection is counted at once and the update page stays at one visit.
    EXPECT_FALSE(page_->checkRunning());
    EXPECT_EQ(app_.deviceSelections, 1);
    EXPECT_EQ(app_.managerUpdates, 1);
}

TEST_F(PrecautionUpdateCheckTest, NoListOrNothingNewerGoesToDeviceSelection) {
    struct Case {
        const char* name;
        const char* list;  // nullptr: the server has none (404)
    };
    const Case cases[] = {
        {"no list", nullptr},
        {"same version",
         "VOSTRELINBluetoothDeviceManagerForLinux:v1.6:linux/a.tgz\r\n"
         "VOSTRELINBluetoothDeviceManagerForLinux:2\r\n"},
        {"secondary before the version line",
         "VOSTRELINBluetoothDeviceManagerForLinux:1\r\n"
         "Other:v9.9:x.dmg\r\n"},
    };
    for (const auto& c : cases) {
        // Without this reset the first case would use up the claim, and the later ones would reach
        // device selection without reading their list.
        resetManagerUpdateCheckForTesting();
        app_.deviceSelections = app_.managerUpdates = 0;
        std::error_code ec;
        // The server is shared between tests, so a list written earlier may still be there and
        // would spoil the case that needs none. The error code keeps an absent file from throwing.
        std::filesystem::remove(server_->root() / test::HttpsTestServer::kFolder / "Software", ec);
        if (c.list) server_->writeListFile("Software", c.list);
        // Starts the check by the start-up route, without OK or a password, and must end at the
        // same exits.
        page_->initializeObjectOnStartUp(true);
        runToEnd();
        EXPECT_EQ(app_.deviceSelections, 1) << c.name;
        EXPECT_EQ(app_.managerUpdates, 0) << c.name;
        EXPECT_FALSE(app_.state().onProcessing.load()) << c.name;
        // Minor 6 is expected even when there is no list, so it is not read from one. The third
        // list must not change it either, as its v9.9 line carries another name.
        EXPECT_EQ(app_.state().managerLatestVersionMinor.load(), 6) << c.name;
    }
    // A two-field line ahead of any version line still sets the secondary number.
    EXPECT_EQ(app_.state().managerLatestVersionSecondary.load(), 1);
}

}  // namespace
}  // namespace vl
