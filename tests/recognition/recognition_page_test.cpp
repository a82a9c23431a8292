// The recognition page's parts outside its recognition flow, in the whole
// application on the simulated HID backend, offscreen: the hidden controls,
// the product-list message boxes, the address links and the hidden web
// view, the hold timer of the two-module unit, and the empty properties.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QIODevice>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <future>
#include <thread>

#include "../app/qt_test_env.h"
#include "config/site_settings.h"
#include "core/manager_update_worker.h"
#include "core/message_box_ledger.h"
#include "core/texts/controller_texts.h"
#include "link/hid_backend.h"
#include "link/hid_link.h"
#include "recognition/recognition_texts.h"
#include "recognition/ui/device_recognition_page.h"
#include "shell/app_delegate.h"
#include "shell/device_selection_page.h"
#include "shell/main_window.h"
#include "shell/message_box.h"
#include "sim/hid_sim.h"
#include "sim/usb_sim.h"
#include "sim/virtual_clock.h"

// Receives the addresses handed to the desktop's browser.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    std::vector<QUrl> opened;
public slots:
    // QDesktopServices finds this by the name "open" given to setUrlHandler, so it has to stay a
    // slot with that name and a single QUrl argument.
    void open(const QUrl& url) { opened.push_back(url); }
};

namespace {

namespace rt = vl::RecognitionTexts;
using Page = DeviceRecognitionViewController;

// Starts the whole application on simulated buses and walks it from device selection to the
// recognition page, so a test begins with that page shown and no recognition run started. The hub
// starts without a headset; a test that needs modules plugs them in with addModule.
class RecognitionPage : public ::testing::Test {
protected:
    void SetUp() override {
        vl::test::qtApp();
        usb.install();
        vl::claimManagerUpdateCheck();
        // The second argument takes a program-like string and its argument list, does nothing with
        // them and reports success, so nothing is started through it.
        delegate = std::make_unique<VIDADedozurezEreraraAppDelegate>(
            vl::makeApplicationPages, [](const QString&, const QStringList&) { return true; });
        delegate->applicationDidFinishLaunching();
        vl::test::processEvents();
        // Device selection, Next: the recognition page, waiting for its own Next.
        auto* selection = qobject_cast<DeviceSelectionViewController*>(c()->window()->shownPage());
        // A fatal failure here makes gtest skip the test body, so the tests can use page() without
        // checking it for null. TearDown still runs.
        ASSERT_NE(selection, nullptr);
        selection->btnNext()->click();
        vl::test::processEvents();
    }
    void TearDown() override {
        // The application goes first, so none of its pages is left when the link is closed. The
        // session is then taken for the bt_hid_close call, the same pairing as in
        // RecognitionTest::TearDown.
        delegate.reset();
        vl::LinkSession session;  // the page's workers are done; close what they left
        bt_hid_close();
    }
    VIDADedozurezEreraraAppController* c() { return delegate->appController(); }
    // Unchecked downcast: it relies on vl::makeApplicationPages having put this very type in the
    // deviceRecognition slot.
    Page* page() { return static_cast<Page*>(c()->pages().deviceRecognition); }
    VIDADedozurezEreraraMessageBox* box() { return c()->window()->sheetMessageBox; }
    // A running hold timer, kept in the page's property as its scheduler would.
    QTimer& startHoldTimer() {
        // 3,600,000 ms is one hour, so the timer does not fire by itself during a test. The tests
        // call timerMethodDRKRecognize directly as the tick and read isActive() to see whether the
        // page stopped the timer.
        holdTimer.start(3'600'000);
        page()->setRecognitionTimer(&holdTimer);
        return holdTimer;
    }
    // The returned pointer shares the device with the hub, so a test can read writes() after the
    // page has closed its handles.
    std::shared_ptr<vl::sim::HidSimDevice> addModule(uint16_t code) { return hub.emplace<vl::sim::HidSimDevice>(code); }

    // The order of these members matters: the USB bus takes the clock's address when it is built,
    // so the clock must be declared before it.
    vl::sim::ScopedVirtualClock clock;
    vl::sim::HidSimHub hub;
    vl::sim::UsbSimBus usb{&*clock};
    vl::test::ScopedDataFolder folder;
    std::unique_ptr<VIDADedozurezEreraraAppDelegate> delegate;
    // Owned by the fixture while the page keeps a plain pointer to it. Being the last member it is
    // destroyed first, which works because TearDown has already destroyed the application and its
    // page by then.
    QTimer holdTimer;
};

TEST_F(RecognitionPage, UnusedControlsStayDisabledAndHidden) {
    ASSERT_EQ(c()->window()->shownPage(), page());
    // Arriving on the page starts no worker; that waits for the page's own Next button.
    EXPECT_EQ(page()->recognitionRunsStarted(), 0u);
    page()->initializeObject();
    // The first pass checks what initializeObject left. The setControls call at the end of the
    // body is the refresh that the second pass checks, so a refresh must not bring the controls
    // back.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "after entry" : "after a refresh");
        EXPECT_TRUE(page()->webView()->isHidden());
        // The casts give the list one element type; a braced list of different widget pointers
        // would not compile as a loop range.
        for (QWidget* w :
             {static_cast<QWidget*>(page()->tfInstruction()), static_cast<QWidget*>(page()->tfHIDInstruction()),
              static_cast<QWidget*>(page()->btnKuvoProduct()), static_cast<QWidget*>(page()->btnOEMProduct())}) {
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
            EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
        }
        // The text view is the instruction display in use, so it has to stay visible while the
        // text fields are hidden.
        EXPECT_TRUE(page()->tvInstruction()->isVisible());
        page()->setControls();
    }
    page()->btnKuvoProduct()->click();  // disabled: a click sends nothing
    vl::test::processEvents();
    EXPECT_EQ(c()->messageBoxStatus(), 0);
}

TEST_F(RecognitionPage, ProductListButtonsAreTitledLikeTheOthers) {
    c()->state().languageManager = vl::kGerman;
    // One method writes both kinds of label: the titles in the controller's language, or the key
    // combinations once showShortcuts is set. It has to be called again after either value
    // changes, as nothing here refreshes the buttons by itself.
    page()->setShortcuts();
    EXPECT_EQ(page()->btnKuvoProduct()->text().toStdString(), vl::TavkTexts::tavk_string_kuvo_product_in(vl::kGerman));
    EXPECT_EQ(page()->btnOEMProduct()->text().toStdString(), vl::TavkTexts::tavk_string_oem_product_in(vl::kGerman));
    c()->state().showShortcuts = true;
    page()->setShortcuts();
    EXPECT_EQ(page()->btnKuvoProduct()->text(), QStringLiteral("[S][C]-S"));
    EXPECT_EQ(page()->btnOEMProduct()->text(), QStringLiteral("[S][C]-O"));
    EXPECT_EQ(page()->btnNext()->text(), QStringLiteral("[C]-▶"));
}

// Each list opens the one message box: no warning, OK only, close-only
// purpose, its own size (the first box of the run is 20 points taller).
TEST_F(RecognitionPage, ProductListActionsOpenTheirListInTheMessageBox) {
    c()->state().languageManager = vl::kFinnish;
    struct Action {
        // A pointer to member lets the table call the page's actions directly; the buttons for
        // them are disabled, so a click would not reach them.
        void (Page::*action)();
        std::string text;
        // Passed with the flag below to messageBoxSizeFor to get the expected width and height.
        int size;
        bool first;
    };
    // The third row repeats the first list with the flag off: same text and size number, but
    // without the extra height. This shows that the height belongs to the first box of the run and
    // not to that list.
    const Action actions[] = {
        {&Page::kuvoProductBtn, rt::stringKuvoProduct(vl::kFinnish), 7, true},
        {&Page::oemProductBtn, std::string(rt::stringOEMProduct(vl::kFinnish)), 8, false},
        {&Page::kuvoProductBtn, rt::stringKuvoProduct(vl::kFinnish), 7, false},
    };
    for (const Action& a : actions) {
        SCOPED_TRACE(a.size);
        (page()->*a.action)();
        vl::test::processEvents();
        EXPECT_EQ(c()->messageBoxStatus(), vl::kPurposeInformation);
        // Fatal, because the checks below read the contents of a box that has to be open.
        ASSERT_TRUE(box()->isVisible());
        EXPECT_EQ(box()->tfMessageBox()->text().toStdString(), a.text);
        EXPECT_FALSE(box()->isWarning());
        EXPECT_FALSE(box()->btnMessageBoxCancel()->isEnabled());
        EXPECT_EQ(box()->btnMessageBoxOK()->text().toStdString(), vl::TavkTexts::tavk_string_ok_in(vl::kFinnish));
        const vl::MessageBoxSize size = vl::messageBoxSizeFor(a.size, a.first);
        EXPECT_EQ(box()->size(), QSize(size.width, size.height));
        // Closes the box as its OK button would. Without it the next row would start with a
        // message box still open.
        c()->messageBoxOK();
        vl::test::processEvents();
        EXPECT_EQ(c()->messageBoxStatus(), 0);
        EXPECT_EQ(c()->mode(), vl::kModeDeviceRecognition) << "closing the list stays on the page";
    }
}

TEST_F(RecognitionPage, TextOperationsReadTheControllersLanguageAndTarget) {
    c()->state().languageManager = vl::kItalian;
    c()->state().deviceTarget = 0x4040;
    // The page's methods take no language and must read it from the controller's state, so each
    // result is compared with the text function called with this explicit value.
    const int n = vl::kItalian;
    EXPECT_EQ(page()->stringInstructionRestartToRecover(), rt::stringInstructionRestartToRecover(0x4040, n));
    EXPECT_EQ(page()->stringInstructionNormalActivation(), rt::stringInstructionNormalActivation(n));
    EXPECT_EQ(page()->stringInstructionNormalActivatedWZR(), rt::stringInstructionNormalActivatedWZR(n));
    EXPECT_EQ(page()->stringInstructionPressNextButtonAtWZR(2), rt::stringInstructionPressNextButtonAtWZR(2, n));
    EXPECT_EQ(page()->stringMessageNotSupportKuvoManagerForYQ82T(), rt::stringMessageNotSupportKuvoManagerForYQ82T(n));
    EXPECT_EQ(page()->stringMessageDeviceActivatedManagerRestart(), rt::stringMessageDeviceActivatedManagerRestart(n));
    EXPECT_EQ(page()->stringMessageDeviceActivatedFollowInstruction(),
              rt::stringMessageDeviceActivatedFollowInstruction(n));
    EXPECT_EQ(page()->stringMessageCannotOpenUSBActivate(), rt::stringMessageCannotOpenUSBActivate(n));
    EXPECT_EQ(page()->stringMessageCannotOpenUSBRestart(), rt::stringMessageCannotOpenUSBRestart(n));
    EXPECT_EQ(page()->stringOEMProduct(), rt::stringOEMProduct(n));
    EXPECT_EQ(Page::tavk_string_mac_will_restart_in(n), rt::tavk_string_mac_will_restart_in(n));
    // Czech gets the English wording here; the test pins that text, so adding a translation means
    // changing this line too.
    EXPECT_EQ(Page::tavk_string_cannot_activate_device_in(vl::kCzech), "Cannot activate device");
    EXPECT_EQ(Page::tavk_string_device_activated_in(vl::kEnglish), "Device activated");
    // With this target the recovery instruction becomes the no-device-selected text, whereas
    // 0x4040 above has a recovery text looked up by its code.
    c()->state().deviceTarget = 0x5622;
    EXPECT_EQ(page()->stringInstructionRestartToRecover(), page()->stringNODeviceSelected());
}

// ---------------------------------------------------------------- links

struct Anchor {
    // Counted in QTextDocument positions, where a block break takes one position. That matches an
    // index into the plain text, where the break is one newline.
    int start;
    int length;
    QString href;
    bool operator==(const Anchor&) const = default;
};

// Lets gtest print the ranges when a comparison fails; QString has no std::ostream output of its
// own, hence toStdString.
std::ostream& operator<<(std::ostream& os, const Anchor& a) {
    return os << "{" << a.start << ", " << a.length << ", " << a.href.toStdString() << "}";
}

// Collects the links of a document in text order by walking the fragments of each block.
std::vector<Anchor> anchorsOf(const QTextDocument& doc) {
    std::vector<Anchor> out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.charFormat().isAnchor()) continue;
            // Qt splits a link into several fragments where its character format changes, so
            // touching fragments with the same target are joined. For example, pieces at 4 (length
            // 10) and 14 (length 13) become one anchor at 4 with length 23.
            if (!out.empty() && out.back().href == f.charFormat().anchorHref() &&
                out.back().start + out.back().length == f.position())
                out.back().length += f.length();
            else
                out.push_back({f.position(), f.length(), f.charFormat().anchorHref()});
        }
    return out;
}

// A fragment cannot be walked itself, so it is inserted into an empty document; positions then
// count from the start of the fragment.
std::vector<Anchor> anchorsOf(const QTextDocumentFragment& fragment) {
    QTextDocument doc;
    QTextCursor(&doc).insertFragment(fragment);
    return anchorsOf(doc);
}

TEST(RecognitionPageLinks, AutoLinkURLsLinksEachAddressOverItsRange) {
    vl::test::qtApp();
    const QString text = QStringLiteral(
        "See https://a.example/x?y=1. Or www.b.example, then mail (desk@c.example).\n"
        "日本語 https://d.example/p and user@localhost and a.example alone.");
    // Searches the QString, so the result counts UTF-16 units and not bytes: the three Japanese
    // characters before the fourth address add 3 to its start, not 9.
    auto at = [&](const char* s) { return static_cast<int>(text.indexOf(QString::fromUtf8(s))); };
    const std::vector<Anchor> expected{
        {at("https://a"), 23, QStringLiteral("https://a.example/x?y=1")},
        {at("www."), 13, QStringLiteral("https://www.b.example")},
        {at("desk@"), 14, QStringLiteral("mailto:desk@c.example")},
        {at("https://d"), 19, QStringLiteral("https://d.example/p")},
    };
    std::vector<Anchor> detected;
    // The detected ranges and the anchors built from them are held against the same list, so a
    // mismatch shows which of the two steps went wrong.
    for (const auto& r : Page::detectLinks(text)) detected.push_back({r.start, r.length, r.url.toString()});
    EXPECT_EQ(detected, expected);
    EXPECT_EQ(anchorsOf(Page::autoLinkURLs(text)), expected);
    QTextDocument doc;
    QTextCursor(&doc).insertFragment(Page::autoLinkURLs(text));
    EXPECT_EQ(doc.toPlainText(), text) << "the text itself is unchanged";
}

TEST(RecognitionPageLinks, MessagesGetTheirAddressesLinked) {
    vl::test::qtApp();
    EXPECT_TRUE(Page::detectLinks(QString::fromStdString(rt::stringInstruction(vl::kEnglish))).empty());
    const std::string oem = vl::siteSettings().oemYorvaneQuilletUrl;
    // Two languages place the address among different surrounding text. The link's target must
    // equal the configured address unchanged, so that setting needs its scheme written out.
    for (int n : {vl::kEnglish, vl::kJapanese}) {
        const QString text = QString::fromStdString(rt::stringMessageNotSupportKuvoManagerForYQ82T(n));
        const QString url = QString::fromStdString(oem);
        EXPECT_EQ(anchorsOf(Page::autoLinkURLs(text)),
                  (std::vector<Anchor>{{static_cast<int>(text.indexOf(url)), static_cast<int>(url.size()), url}}))
            << n;
    }
    const QString mail = QString::fromStdString(vl::siteSettings().supportMailAddress);
    const auto links = Page::detectLinks(QString::fromStdString(rt::stringMessageCannotOpenUSBActivate(vl::kGerman)));
    // Fatal, since links[0] is read next; it also rules out a second address in the message.
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0].url.toString(), QStringLiteral("mailto:") + mail);
}

TEST(RecognitionPageLinks, HyperlinkCoversTheWholeTextInBlueWithASingleUnderline) {
    vl::test::qtApp();
    const QString text = QStringLiteral("Download the app");
    const QUrl url(QStringLiteral("https://dl.example/app"));
    QTextDocument doc;
    QTextCursor(&doc).insertFragment(Page::hyperlinkFromString_withURL(text, url));
    EXPECT_EQ(doc.toPlainText(), text);
    EXPECT_EQ(anchorsOf(doc), (std::vector<Anchor>{{0, static_cast<int>(text.size()), url.toString()}}));
    // QTextCursor::charFormat describes the character before the cursor, so position 1 checks the
    // first character and position 16, the text's length, checks the last.
    for (int pos : {1, static_cast<int>(text.size())}) {
        QTextCursor cursor(&doc);
        cursor.setPosition(pos);
        const QTextCharFormat f = cursor.charFormat();
        EXPECT_EQ(f.foreground().color(), QColor(Qt::blue));
        EXPECT_EQ(f.underlineStyle(), QTextCharFormat::SingleUnderline);
    }
}

TEST(RecognitionPageLinks, SetHyperlinkWithTextViewShowsTheDownloadPage) {
    vl::test::qtApp();
    QTextBrowser view;
    // Present beforehand to show that the call replaces the view's contents and does not append to
    // them.
    view.setPlainText(QStringLiteral("old text"));
    Page::setHyperlinkWithTextView(&view);
    const QString shown = QString::fromStdString(vl::siteSettings().cameraDownloadPage);
    EXPECT_FALSE(shown.contains(QStringLiteral("://")));
    EXPECT_EQ(view.toPlainText(), shown);
    EXPECT_EQ(anchorsOf(*view.document()),
              (std::vector<Anchor>{{0, static_cast<int>(shown.size()), QStringLiteral("https://") + shown}}));
}

TEST_F(RecognitionPage, WebViewHandsNewWindowLinksToTheDesktopBrowser) {
    UrlRecorder recorder;
    // From here on https addresses that go through QDesktopServices reach the recorder, so the
    // test opens no real browser.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    const QUrl url(QStringLiteral("https://help.example/page"));
    EXPECT_EQ(page()->webView_createWebViewWithRequest(url, true), nullptr);
    EXPECT_TRUE(recorder.opened.empty()) << "the main frame opens nothing";
    // The flag tells whether the request targets the main frame. Both calls return null, as no
    // second web view is made; with false the address is handed to the desktop instead.
    EXPECT_EQ(page()->webView_createWebViewWithRequest(url, false), nullptr);
    // A click on a link in the hidden view takes the same way out, which accounts for the second
    // of the two recorded addresses.
    emit page()->webView()->anchorClicked(url);
    // The handler applies to the whole process, so it is removed before later tests run.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    EXPECT_EQ(recorder.opened, (std::vector<QUrl>{url, url}));
    EXPECT_TRUE(page()->webView()->isHidden());
}

// ---------------------------------------------------------------- hold timer

TEST_F(RecognitionPage, HoldTimerStopsOnceBothModulesAreHeld) {
    // The timer method looks for this pair of codes, one per module, and both have to be on the
    // bus before it sends anything.
    auto first = addModule(0x5345);
    auto second = addModule(0x5346);
    QTimer& timer = startHoldTimer();
    page()->timerMethodDRKRecognize();
    EXPECT_FALSE(timer.isActive());
    // The page also drops its pointer, so a stopped timer is not mistaken for one still waiting.
    EXPECT_EQ(page()->recognitionTimer(), nullptr);
    EXPECT_EQ(hub.openHandles(), 0);
    // Each module gets exactly one command, and the handles are closed again afterwards.
    for (const auto& module : {first, second}) {
        ASSERT_EQ(module->writes().size(), 1u);
        EXPECT_EQ(module->writes()[0].command, 0x30);
    }
}

TEST_F(RecognitionPage, HoldTimerKeepsRunningWithOneModuleAndClosesItsSlot) {
    // Half of the pair: the tick must close what it opened, send the module nothing, and leave the
    // timer running so that a later tick can find both.
    auto only = addModule(0x5345);
    QTimer& timer = startHoldTimer();
    page()->timerMethodDRKRecognize();
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(page()->recognitionTimer(), &timer);
    EXPECT_EQ(hub.openHandles(), 0);
    EXPECT_TRUE(only->writes().empty());
}

// A tick while another worker holds the link leaves the link alone.
TEST_F(RecognitionPage, HoldTimerWaitsWhileTheLinkIsBusy) {
    auto first = addModule(0x5345);
    auto second = addModule(0x5346);
    QTimer& timer = startHoldTimer();
    {
        // Another worker's session, on a thread of its own (a mutex is not
        // tried by the thread that holds it).
        std::promise<void> held;
        // The two promises fix the order: held reports that the worker has the session before the
        // page tries for it, and release keeps the session until both attempts are over.
        std::promise<void> release;
        std::thread worker([&] {
            vl::LinkSession busy;
            held.set_value();
            release.get_future().wait();
        });
        held.get_future().wait();
        page()->timerMethodDRKRecognize();
        // Non-fatal on purpose of control flow: leaving the block early would destroy a thread
        // that has not been joined, which ends the process.
        EXPECT_FALSE(page()->recognizeDRK());
        release.set_value();
        // The worker's session ends with its thread, so after the join the link is certain to be
        // free for the call below.
        worker.join();
    }
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(hub.openHandles(), 0);
    EXPECT_TRUE(first->writes().empty());
    EXPECT_TRUE(page()->recognizeDRK()) << "free again";
    // A count of one covers the busy period as well: had either earlier attempt sent its command,
    // there would be more.
    EXPECT_EQ(first->writes().size(), 1u);
    EXPECT_EQ(second->writes().size(), 1u);
}

// ---------------------------------------------------------------- properties

TEST(RecognitionPageProperties, StartEmptyAndAreReleasedWithThePage) {
    vl::test::qtApp();
    // Built without an application or controller, which is enough for these plain properties.
    auto page = std::make_unique<Page>();
    EXPECT_EQ(page->task(), nullptr);
    EXPECT_EQ(page->outPipe(), nullptr);
    EXPECT_EQ(page->inPipe(), nullptr);
    EXPECT_EQ(page->recognitionTimer(), nullptr);
    auto task = std::make_shared<QProcess>();
    // QProcess is a QIODevice, so one unstarted process can stand for both pipes.
    auto pipe = std::make_shared<QProcess>();
    std::weak_ptr<QProcess> taskSeen = task;
    std::weak_ptr<QIODevice> pipeSeen = std::static_pointer_cast<QIODevice>(pipe);
    page->setTask(task);
    page->setOutPipe(pipe);
    page->setInPipe(pipe);
    EXPECT_EQ(page->task(), task);
    EXPECT_EQ(page->outPipe().get(), pipe.get());
    // With the local pointers gone the page holds the last references, so the objects have to live
    // until the page is destroyed and no longer.
    task.reset();
    pipe.reset();
    EXPECT_FALSE(taskSeen.expired());
    page.reset();
    EXPECT_TRUE(taskSeen.expired());
    EXPECT_TRUE(pipeSeen.expired());
}

}  // namespace

#include "recognition_page_test.moc"
