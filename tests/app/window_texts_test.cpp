// Every page's texts fit where the window shows them, in each of the thirteen
// interface languages: the real window with the real pages, offscreen, each
// page entered with a recognised headset (the main settings page with one
// product of each layout), every visible label and button checked.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>

#include "config/site_settings.h"
#include "core/manager_update_worker.h"
#include "core/settings_tab_model.h"
#include "core/shell_texts.h"
#include "core/texts/format_text.h"
#include "core/texts/text_table.h"
#include "qt_test_env.h"
#include "recognition/recognition_texts.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "shell/app_delegate.h"
#include "shell/main_window.h"
#include "text_fit.h"

namespace {

// Indexed by the interface language number, which is also the test parameter, so the order has to
// follow the numbering setLanguageManager() takes. The names end up in screenshot file names,
// failure messages and test name suffixes; gtest allows only letters, digits and underscores in a
// suffix. A missing entry would still compile and leave a null pointer for std::string to be built
// from.
const char* const kLanguageNames[vl::kLanguageCount] = {"english", "french",  "german", "italian", "japanese",
                                                        "korean",  "spanish", "dutch",  "russian", "chinese",
                                                        "finnish", "czech",   "polish"};

// One product of each main settings layout (firmware major, minor).
struct Product {
    int code, major, minor;
};
// The version counts as well as the code: 0x4D10 and 0x4310 each stand here twice because their
// layout differs between firmware versions. EveryPageFits takes its settings screenshots at the
// rows 0x4D10 with major 3 and 0x4310 with major 2.
constexpr Product kProducts[] = {
    {0x4D10, 3, 9}, {0x4D10, 4, 1}, {0x4D20, 2, 0}, {0x5020, 1, 0}, {0x4D05, 1, 0}, {0x4D06, 1, 0}, {0x4D75, 1, 0},
    {0x2010, 1, 0}, {0x4110, 1, 0}, {0x6110, 1, 0}, {0x6420, 1, 0}, {0x4310, 1, 2}, {0x4310, 2, 0}, {0x3030, 1, 0},
    {0x5522, 1, 0}, {0x5623, 2, 0}, {0x3052, 1, 0}, {0x3142, 1, 0}, {0x2020, 1, 0}, {0x4040, 1, 0}, {0x4120, 1, 0},
    {0x4210, 1, 0}, {0x4D21, 1, 0}, {0x4D76, 1, 0}, {0x4D85, 1, 0}, {0x5210, 1, 0}, {0x6000, 1, 0}, {0x6430, 1, 0},
};

// Each test gets its own application, switched to the language GetParam() names. A test puts a
// headset straight into the controller's state with recognise(), enters a page through the
// controller, and lets expectTextsFit() wait for the page's work to end before it measures the
// window.
class WindowTexts : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        vl::test::qtApp();
        // Has to come before the launch below, which shows the device selection page and would
        // otherwise start the manager update check and keep the window busy.
        vl::claimManagerUpdateCheck();
        // The update page reads the catalogue on entry: a closed local port ends the read at once.
        saved_ = vl::siteSettings();
        vl::SiteSettings site = saved_;
        site.firmwareServerBase = site.firmwareServerBaseChina = "https://127.0.0.1:1/";
        vl::setSiteSettings(site);
        delegate_ = std::make_unique<VIDADedozurezEreraraAppDelegate>(
            vl::makeApplicationPages, [](const QString&, const QStringList&) { return true; });
        delegate_->applicationDidFinishLaunching();
        // The window already stands when the language changes, so the tests measure texts put in
        // by a language switch. The events are then processed to let labels and layout settle.
        c()->setLanguageManager(GetParam());
        vl::test::processEvents();
    }
    void TearDown() override {
        // The order matters: a running catalogue read ends first, then the application goes, and
        // only then do the real server addresses return, so nothing started by the test can read
        // them.
        waitWhileProcessing();
        delegate_.reset();
        vl::setSiteSettings(saved_);
    }
    VIDADedozurezEreraraAppController* c() { return delegate_->appController(); }
    VIDADedozurezEreraraMainWindow* w() { return c()->window(); }

    void waitWhileProcessing() {
        EXPECT_TRUE(vl::test::waitUntil([this] { return !c()->state().onProcessing.load(); }));
        vl::test::processEvents();
    }

    // The headset is recognised afresh from device selection, so that no page
    // holds an earlier headset's unsaved settings.
    void recognise(const Product& p) {
        c()->setDeviceSelection();
        // A failed ASSERT here leaves only this helper, not the calling test, which carries on to
        // its own check of the mode.
        ASSERT_EQ(c()->mode(), vl::kModeDeviceSelection);
        KUVOBluetoothDeviceData r;
        r.setDeviceRecognized(p.code);
        r.setDeviceVersionMajor_Minor(p.major, p.minor);
        // The defaults are chosen from the code and version set above. The result replaces the
        // whole record, so both are written again afterwards instead of relying on them to come
        // through.
        r = KUVOBluetoothDeviceData::makeDefaultDataWithSource(r);
        r.setDeviceRecognized(p.code);
        r.setDeviceVersionMajor_Minor(p.major, p.minor);
        r.setDeviceVersion01Major_Minor(p.major, p.minor);  // what two-module products show
        r.setDeviceName(vl::shell_texts::productName(p.code) + " 1.0");
        c()->setData(r);
        auto& s = c()->state();
        s.deviceTarget = p.code;
        // The bare product code means a headset in normal operation; with 0x8000 added, the device
        // panel would show firmware management mode instead.
        s.usbStatus = p.code;
        s.recognized = true;
        vl::SettingsTabModel m;
        vl::resetTabModel(m);
        vl::fillTabModel(m, p.code, p.major, p.minor, 0);
        // Tabs are worked out from product and version in a local model, then handed over in one
        // set() call, so the state never holds a half-filled model.
        s.tabModel.set(vl::TabModel{m.tabCount, {m.tabs[0], m.tabs[1], m.tabs[2]}, m.tabIndexSelected});
    }

    // Saves what the window shows, in the languages whose screenshots are looked at.
    void screenshot(QWidget* shown, const char* what) {
        const int n = GetParam();
        if (n != vl::kEnglish && n != vl::kFrench && n != vl::kGerman && n != vl::kJapanese && n != vl::kKorean) return;
        const QString name = QStringLiteral(VL_TEST_ARTIFACTS "/texts_%1_%2.png")
                                 .arg(QString::fromLatin1(kLanguageNames[n]), QString::fromLatin1(what));
        EXPECT_TRUE(shown->grab().toImage().save(name));
    }

    // Checks what the window shows now.
    void expectTextsFit(const std::string& where) {
        waitWhileProcessing();
        // Problems are added as non-fatal failures, so one run lists every text that does not fit
        // and still goes on to the next page.
        for (const vl::test::TextProblem& p : vl::test::textProblems(w())) {
            ADD_FAILURE() << kLanguageNames[GetParam()] << ", " << where << ": " << p.widget << " \"" << p.text
                          << "\": " << p.why;
        }
    }

    vl::SiteSettings saved_;
    // Declared before delegate_, so it is destroyed after it: the data folder outlives the
    // application that uses it.
    vl::test::ScopedDataFolder folder_;
    std::unique_ptr<VIDADedozurezEreraraAppDelegate> delegate_;
};

TEST_P(WindowTexts, EveryPageFits) {
    c()->setDeviceSelection();
    ASSERT_EQ(c()->mode(), vl::kModeDeviceSelection);
    expectTextsFit("device selection");
    screenshot(w(), "selection");
    c()->state().deviceTarget = 0x5623;
    c()->setDeviceRecognitionWithStatus_info_from(true, nullptr, 0);
    ASSERT_EQ(c()->mode(), vl::kModeDeviceRecognition);
    expectTextsFit("device recognition");

    recognise({0x5623, 2, 0});
    c()->setFirmwareUpdateWithStatus(true);
    ASSERT_EQ(c()->mode(), vl::kModeFirmwareUpdate);
    expectTextsFit("firmware update");
    screenshot(w(), "update");
    c()->setFirmwareRestoreWithStatus(true);
    ASSERT_EQ(c()->mode(), vl::kModeFirmwareRestore);
    expectTextsFit("firmware restore");

    for (const Product& p : kProducts) {
        recognise(p);
        c()->setDeviceSettingsWithStatus(true);
        ASSERT_EQ(c()->mode(), vl::kModeDeviceSettings) << std::hex << p.code;
        char where[64];
        // For the first product this gives "main settings of 4D10 at 3.9", which names the layout
        // in a failure message.
        std::snprintf(where, sizeof where, "main settings of %04X at %d.%d", p.code, p.major, p.minor);
        expectTextsFit(where);
        if (p.code == 0x4D10 && p.major == 3) screenshot(w(), "main_settings_4d10");
        if (p.code == 0x4310 && p.major == 2) screenshot(w(), "main_settings_4310");
    }
    recognise({0x5623, 2, 0});
    // Replaces the tabs recognise() derived from the product, so that the FM radio and speed-dial
    // pages can both be entered.
    c()->state().tabModel.set(vl::TabModel{3, {1, 2, 3}, 0});  // all three settings pages
    c()->setDeviceSettingsSecondWithStatus(true);
    ASSERT_EQ(c()->mode(), vl::kModeDeviceSettingsSecond);
    expectTextsFit("FM radio settings");
    screenshot(w(), "fm_radio");
    c()->setDeviceSettingsSpeedDialWithStatus(true);
    ASSERT_EQ(c()->mode(), vl::kModeDeviceSettingsSpeedDial);
    expectTextsFit("speed-dial settings");
    screenshot(w(), "speed_dial");
    c()->setManagerUpdate();
    ASSERT_EQ(c()->mode(), vl::kModeManagerUpdate);
    expectTextsFit("manager update");
}

// The longest line the status line shows: a failed recognition and what to do.
TEST_P(WindowTexts, TheStatusLineHoldsARefusedHeadsetsLine) {
    const int n = GetParam();
    c()->state().deviceTarget = 0x5623;
    c()->setDeviceRecognitionWithStatus_info_from(true, nullptr, 0);
    const std::string failure = vl::shell_texts::statusFailure(vl::kModeDeviceRecognition, 0, n);
    const std::string reason = vl::RecognitionTexts::noPermissionToOpen(n);
    const std::string line = vl::formatText("%@. %@[N]", {failure, reason});
    c()->setStatus_withWarning(line, true);
    vl::test::processEvents();
    // Makes sure the label really holds the long line before it is measured; a shorter text would
    // fit and prove nothing.
    ASSERT_EQ(w()->tfStatus->text().toStdString(), line);
    expectTextsFit("status line");
    screenshot(w(), "recognition_refused");
}

// The line that answers the window's close button while an operation runs.
TEST_P(WindowTexts, TheStatusLineHoldsTheCloseNotice) {
    const int n = GetParam();
    int quits = 0;
    c()->setQuitHook([&] { ++quits; });
    // No worker runs here; the flag alone makes the window refuse to close.
    c()->state().onProcessing = true;
    EXPECT_FALSE(w()->close());
    vl::test::processEvents();
    ASSERT_EQ(w()->tfStatus->text().toStdString(), vl::shell_texts::closesWhenOperationEnds(n));
    // expectTextsFit() cannot be used here: it first waits for onProcessing to drop, and this test
    // holds it set until the notice has been measured.
    for (const vl::test::TextProblem& p : vl::test::textProblems(w()))
        ADD_FAILURE() << kLanguageNames[n] << ", close notice: " << p.widget << " \"" << p.text << "\": " << p.why;
    c()->state().onProcessing = false;
    // close() is not called again: the refused request is remembered and carried out once the flag
    // drops, and the hook must have counted exactly one quit.
    EXPECT_TRUE(vl::test::waitUntil([&] { return !w()->isVisible(); })) << "the window closes once the operation ended";
    EXPECT_EQ(quits, 1);
}

// The sheet is a dialog of its own, so it is passed to the text check and the screenshot in place
// of the main window.
TEST_P(WindowTexts, AboutSheetFits) {
    c()->about();
    vl::test::processEvents();
    ASSERT_NE(c()->aboutSheet(), nullptr);
    screenshot(c()->aboutSheet(), "about");
    for (const vl::test::TextProblem& p : vl::test::textProblems(c()->aboutSheet()))
        ADD_FAILURE() << kLanguageNames[GetParam()] << ", about: " << p.widget << " \"" << p.text << "\": " << p.why;
    c()->aboutOK();
}

// Range() leaves out its end, so the parameters run from 0 to kLanguageCount - 1, all valid
// indexes into kLanguageNames. Parameter 0 yields Languages/WindowTexts.EveryPageFits/english.
INSTANTIATE_TEST_SUITE_P(Languages, WindowTexts, ::testing::Range(0, vl::kLanguageCount),
                         [](const auto& info) { return std::string(kLanguageNames[info.param]); });

}  // namespace
