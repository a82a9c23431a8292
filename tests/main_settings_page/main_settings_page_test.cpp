/*
 * Drives the real settings page inside the application's main window, from a click to the saved
 * record. The fixture swaps the fake settings page for a DeviceSettingsViewController; a test then
 * fills the request, with plain() for a product without hardware or plugCsr() for a simulated
 * headset, and calls enter() to show it. Clicks change the page's working copy, dataCurrent(),
 * while the controller's record stays as it was until a save succeeds. A save runs on a worker and
 * its end is picked up by a timer, so events have to be processed before the outcome can be read.
 */
#include <gtest/gtest.h>

// First: the simulated headsets name a method `emit`, which Qt's headers define away.
#include "settings_save/save_fixture.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <map>
#include <memory>

#include "app/page_fakes.h"
#include "app/qt_test_env.h"
#include "app/text_fit.h"
#include "core/settings_tab_model.h"
#include "core/texts/text_table.h"
#include "settings/information_text_registry.h"
#include "settings/settings_controls_model.h"
#include "settings/ui/device_settings_page.h"
#include "shell/app_controller.h"
#include "shell/main_window.h"
#include "shell/message_box.h"

namespace vl {
namespace {

// VL_TEST_ARTIFACTS has to be defined by the build as a string literal, since it is joined with
// the slash at compile time.
QString artifact(const char* name) { return QStringLiteral(VL_TEST_ARTIFACTS "/") + QString::fromLatin1(name); }

// Each test gets its own controller, window and page on top of SaveTest, which supplies the
// request and the simulated headsets.
class MainSettingsPageTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        // A QApplication must exist before any widget is created, so this comes before the
        // controller.
        test::qtApp();
        auto fake = pages_.factory();
        // The fake page set is used as it is except for the settings page. The fake one is deleted
        // and its pointer in pages_ cleared, so that nothing goes on using the freed page, and the
        // real one is also kept in page for the tests. The factory is captured by copy, which
        // frees the lambda from SetUp's local variable.
        controller_ = std::make_unique<VIDADedozurezEreraraAppController>([this, fake] {
            PageSet p = fake();
            delete p.deviceSettings;
            pages_.settings[0] = nullptr;
            p.deviceSettings = page = new DeviceSettingsViewController;
            return p;
        });
        // page is null until the factory above has run, so the controller has to be started before
        // page is used below.
        controller_->awakeFromNib();
        // isVisible() is true only when all parents are shown too, so the row checks need a window
        // that is really shown.
        controller_->window()->show();
        test::processEvents();
        // A short interval lets the tests notice the end of a save quickly.
        page->setSaveTimerIntervalMs(20);
    }
    // A save still running is waited for first, so the controller is not destroyed under it. The
    // base class is torn down last, in the reverse order of SetUp.
    void TearDown() override {
        waitWhileProcessing();
        controller_.reset();
        SaveTest::TearDown();
    }

    // The application holds `request.data` for its recognised product and shows the page.
    void enter(int osPrimary = 10, int osSecondary = 9) {
        // Product, firmware and settings come from the request, so plain() or plugCsr() must have
        // filled it before.
        const int code = request.deviceTarget;
        controller_->setData(request.data);
        auto& s = controller_->state();
        // Both codes and the flag are set as if recognition had just found this product on USB.
        s.deviceTarget = code;
        s.usbStatus = code;
        s.recognized = true;
        s.osVersionPrimary = osPrimary;
        s.osVersionSecondary = osSecondary;
        // The tabs are worked out for the product and firmware in a local model and then handed to
        // the state in a single set().
        SettingsTabModel m;
        resetTabModel(m);
        fillTabModel(m, code, request.data.deviceVersionMajor(), request.data.deviceVersionMinor(), 0);
        s.tabModel.set(TabModel{m.tabCount, {m.tabs[0], m.tabs[1], m.tabs[2]}, m.tabIndexSelected});
        controller_->setDeviceSettingsWithStatus(true);
        test::processEvents();
        // A failed ASSERT leaves only this helper, not the calling test, which goes on with the
        // failure recorded.
        ASSERT_EQ(controller_->mode(), kModeDeviceSettings);
    }
    // Puts the product's factory record in the request and then writes code and version again, the
    // same steps as in record_fixture.h. dataCurrent gets the same record, so the request holds no
    // edits. Settings that a test wants to differ go into request.data after this call and before
    // enter().
    void plain(int code, int major, int minor) {
        recordFor(code, {major, minor, 0, 0}, {});
        request.data = KUVOBluetoothDeviceData::makeDefaultDataWithSource(request.data);
        request.data.setDeviceRecognized(code);
        request.data.setDeviceVersionMajor_Minor(major, minor);
        request.dataCurrent = request.data;
    }

    // The label is required and the control optional, so a row without a control is judged by its
    // label alone. A row with only one of its two parts on screen counts as hidden.
    bool visible(BasicRow r) {
        const auto& row = page->row(r);
        return row.label && row.label->isVisible() && (!row.control || row.control->isVisible());
    }
    // Rows not listed must be hidden, so a call with an empty list demands that no row is visible.
    // The EDR note is not checked.
    void expectShown(std::initializer_list<BasicRow> shown) {
        for (int i = 0; i < kBasicRowCount; ++i) {
            const auto r = static_cast<BasicRow>(i);
            if (r == BasicRow::EDRNote) continue;
            bool expected = false;
            for (BasicRow s : shown) expected = expected || s == r;
            EXPECT_EQ(visible(r), expected) << "row " << i;
        }
    }
    // The ids in the button group are the column numbers; -1 means that no cell is selected.
    int checkedColumn(BasicRow r) { return page->row(r).group->checkedId(); }
    // click() does nothing on a disabled button, so this helper can also be used to try a busy
    // page.
    void click(BasicRow r, int column) {
        page->row(r).cells[column]->click();
        test::processEvents();
    }
    // Lets the save's timer run until processing ends.
    void waitWhileProcessing() {
        // An EXPECT and not an ASSERT, so that after a timeout the failure is recorded and
        // TearDown goes on to release the controller.
        EXPECT_TRUE(test::waitUntil([this] { return !controller_->state().onProcessing.load(); }))
            << "the save still runs";
    }
    // Pending layout and repaint events are handled first, so the picture shows the final state.
    void screenshot(const char* name) {
        test::processEvents();
        controller_->window()->grab().toImage().save(artifact(name));
    }

    test::FakePages pages_;
    std::unique_ptr<VIDADedozurezEreraraAppController> controller_;
    // Set by the page factory in SetUp.
    DeviceSettingsViewController* page = nullptr;
};

// 3.9 lies below the firmware steps that add rows to this product, which leaves VOX and EDR. The
// switches run in different directions: EDR stored as 1 is column 1, while VOX Phone stored as 0
// is column 1 as well.
TEST_F(MainSettingsPageTest, CsrHeadsetBelowFirmware4ShowsVoxAndEdr) {
    vl::sim::CsrHeadsetSpec spec;
    spec.major = 3;
    spec.minor = 9;
    spec.edrFeaturesClear = true;  // EDR switched off
    plugCsr(spec);
    enter();
    expectShown({BasicRow::HandsfreeVOX, BasicRow::IntercomVOX, BasicRow::EDR});
    EXPECT_EQ(checkedColumn(BasicRow::EDR), 1) << "edr 1 selects Disable";
    EXPECT_EQ(checkedColumn(BasicRow::IntercomVOX), 0);
    EXPECT_EQ(checkedColumn(BasicRow::HandsfreeVOX), 1);
    EXPECT_TRUE(page->lblNoteApply()->isVisible());
    EXPECT_FALSE(page->btnNoteApply()->isVisible()) << "English has no note button";
    EXPECT_FALSE(page->btnSave()->isEnabled());
    EXPECT_TRUE(page->btnCancel()->isEnabled());
    EXPECT_EQ(page->row(BasicRow::EDR).label->text(), "EDR (Enhanced Data Rate)");
    EXPECT_EQ(page->btnSave()->text(), "SAVE");
    EXPECT_EQ(page->checkNeedToSave(), 0);
    screenshot("main_settings_4d10_fw39.png");
}

// Follows one edit through to leaving the page. The edit marks the page as changed and enables
// Save, and the move to device selection is then held back by a question. Answering No restores
// the working copy and completes the move that was held.
TEST_F(MainSettingsPageTest, ChangeEnablesSaveAndTheLeaveCheckAsks) {
    vl::sim::CsrHeadsetSpec spec;  // 0x4D10 on 4.3
    plugCsr(spec);
    enter();
    expectShown({BasicRow::HandsfreeVOX, BasicRow::IntercomVOX, BasicRow::EDR, BasicRow::BitpoolRate,
                 BasicRow::MicrophoneBoost});
    // Column 0 is Enable, stored as 1.
    click(BasicRow::HandsfreeVOX, 0);
    EXPECT_EQ(page->dataCurrent().handsfreeVOX(), 1);
    EXPECT_EQ(controller_->dataCopy().handsfreeVOX(), 0) << "only the working copy changes";
    EXPECT_TRUE(page->isSettingsChanged());
    EXPECT_TRUE(page->btnSave()->isEnabled());

    controller_->setDeviceSelection();
    test::processEvents();
    EXPECT_EQ(controller_->mode(), kModeDeviceSettings) << "kept for the question";
    EXPECT_EQ(controller_->messageBoxStatus(), kPurposeSaveMainSettings);
    controller_->messageBoxCancel();  // No: discard and go on
    test::processEvents();
    EXPECT_EQ(controller_->mode(), kModeDeviceSelection);
    EXPECT_EQ(page->dataCurrent().handsfreeVOX(), 0);
    EXPECT_FALSE(page->isSettingsChanged());
}

// On success the saved copy becomes the controller's record, the page counts as unchanged, and the
// application goes on to recognition without a message box.
TEST_F(MainSettingsPageTest, SaveWritesTheHeadsetAndRecognitionFollows) {
    vl::sim::CsrHeadsetSpec spec;
    auto csr = plugCsr(spec);
    enter();
    click(BasicRow::HandsfreeVOX, 0);
    page->btnSave()->click();
    // No events are processed between the click and waitWhileProcessing(), so the save's timer
    // cannot end the processing before these busy checks.
    EXPECT_TRUE(controller_->state().onProcessing.load());
    EXPECT_FALSE(page->row(BasicRow::EDR).control->isEnabled()) << "busy while the worker runs";
    EXPECT_TRUE(visible(BasicRow::EDR)) << "busy keeps the rows";
    waitWhileProcessing();
    EXPECT_EQ(page->rcThreadSave(), kSettingsSaveOK);
    // An ASSERT, because back() on an empty list of writes is undefined.
    ASSERT_FALSE(csr->writes().empty());
    EXPECT_EQ(csr->writes().back().key, 0x028E);
    EXPECT_EQ(controller_->dataCopy().handsfreeVOX(), 1) << "the record takes the saved copy";
    EXPECT_FALSE(page->isSettingsChanged());
    EXPECT_EQ(controller_->messageBoxStatus(), 0);
    EXPECT_EQ(controller_->mode(), kModeDeviceRecognition);
}

// With no device to open, the save must end in an error and not keep the edit: working copy and
// selected cell both return to Disable, and the message box leads to device selection.
TEST_F(MainSettingsPageTest, SaveWithoutTheHeadsetRevertsTheEdits) {
    plain(0x4D10, 4, 3);  // nothing plugged in
    // Set to 0 explicitly, so that Enable is an edit whatever the factory value is.
    request.data.setHandsfreeVOX(0);
    enter();
    click(BasicRow::HandsfreeVOX, 0);
    page->btnSave()->click();
    waitWhileProcessing();
    EXPECT_EQ(page->rcThreadSave(), kSettingsSaveCannotOpenUsb);
    EXPECT_EQ(controller_->messageBoxStatus(), kPurposeGoDeviceSelection);
    EXPECT_EQ(page->dataCurrent().handsfreeVOX(), 0);
    EXPECT_EQ(checkedColumn(BasicRow::HandsfreeVOX), 1);
    EXPECT_TRUE(controller_->statusWithWarning());
}

// The flag is raised by hand, without a save, and setControls() makes the page take it up.
TEST_F(MainSettingsPageTest, WhileProcessingClicksChangeNothing) {
    vl::sim::CsrHeadsetSpec spec;
    plugCsr(spec);
    enter();
    controller_->state().onProcessing = true;
    page->setControls();
    click(BasicRow::HandsfreeVOX, 0);
    EXPECT_EQ(page->dataCurrent().handsfreeVOX(), 0);
    // Lowered again because TearDown waits for this flag and would otherwise run into its timeout.
    controller_->state().onProcessing = false;
}

// On 10.9 the More Settings button stands in for the basic rows, and the note about applying
// changes goes with them.
TEST_F(MainSettingsPageTest, AllSettingsProductShowsMoreSettingsOnly) {
    plain(0x4310, 1, 0);
    enter(10, 9);
    expectShown({});
    EXPECT_TRUE(page->btnAllSettings()->isVisible());
    EXPECT_TRUE(page->btnAllSettings()->isEnabled());
    EXPECT_FALSE(page->lblNoteApply()->isVisible());
    screenshot("main_settings_4310.png");
}

// Before 10.7 the same product shows its basic rows and loses the button. The pop-up positions
// come from the stored values: concurra sensitivity 10 is index 0 and motion sensitivity 3 is
// index 2. Choosing index 9 stores 10 - 9 = 1.
TEST_F(MainSettingsPageTest, AllSettingsProductOnAnOldSystemShowsItsRows) {
    plain(0x4310, 1, 0);
    request.data.setBasicSetting82TAudioConcurraSensitivity(10);
    request.data.setBasicSetting82TMotionSensorSensitivity(3);
    enter(10, 6);
    expectShown({BasicRow::HandsfreeVOX, BasicRow::Sidetone, BasicRow::MotionSensorSensitivity, BasicRow::AudioConcurra,
                 BasicRow::AudioConcurraSensitivity, BasicRow::NavigationAppOverlay});
    EXPECT_FALSE(page->btnAllSettings()->isVisible());
    auto* sensitivity = page->row(BasicRow::AudioConcurraSensitivity).popUp;
    EXPECT_EQ(sensitivity->currentIndex(), 0);
    EXPECT_EQ(page->row(BasicRow::MotionSensorSensitivity).popUp->currentIndex(), 2);
    EXPECT_EQ(page->row(BasicRow::MotionSensorSensitivity).popUp->itemText(0), "Disable");
    sensitivity->setCurrentIndex(9);
    // setCurrentIndex() does not emit activated(), which Qt sends only for a user's choice, so it
    // is emitted by hand to reach the page.
    Q_EMIT sensitivity->activated(9);
    EXPECT_EQ(page->dataCurrent().getBasicSetting82TAudioConcurraSensitivity(), 1);
    EXPECT_TRUE(page->btnSave()->isEnabled());
    screenshot("main_settings_4310_old_system.png");
}

// The gain maps both ways: 17 shows column 2, and clicking column 0 stores 12. The timeout is
// typed text, so the test calls checkACT() to have it judged against the range 3 to 60 and taken
// over.
TEST_F(MainSettingsPageTest, TransmitGainAndChannelTimeout) {
    plain(0x5210, 1, 0);
    request.data.setRadioTransmitGain(17);
    request.data.setAudioChannelTimeout(5);
    enter();
    expectShown({BasicRow::RTG, BasicRow::ACT});
    EXPECT_EQ(checkedColumn(BasicRow::RTG), 2);
    EXPECT_EQ(page->tfACT()->text(), "5");
    click(BasicRow::RTG, 0);
    EXPECT_EQ(page->dataCurrent().radioTransmitGain(), 12);
    // 61 is one past the upper limit. The refusal opens a message box, which is closed before the
    // next value is tried.
    page->tfACT()->setText("61");
    EXPECT_FALSE(page->checkACT());
    EXPECT_EQ(controller_->messageBoxStatus(), kPurposeInformation);
    EXPECT_EQ(page->tfACT()->text(), "5") << "the stepper's value comes back";
    controller_->closeMessageBox();
    page->tfACT()->setText("20");
    EXPECT_TRUE(page->checkACT());
    EXPECT_EQ(page->dataCurrent().audioChannelTimeout(), 20);
    screenshot("main_settings_5210.png");
}

// The rows whose names the save and restore messages share (transmit gain,
// channel timeout, VOX) read whole in the languages with the longest names.
TEST_F(MainSettingsPageTest, RowNamesReadWholeInEveryLanguageLookedAt) {
    struct Shot {
        int language;
        const char* tag;
    };
    for (const Shot shot : {Shot{kFrench, "fr"}, Shot{kRussian, "ru"}, Shot{kFinnish, "fi"}, Shot{kPolish, "pl"}}) {
        for (int code : {0x5210, 0x2010}) {
            plain(code, 1, 0);
            // Set before enter(), so that the page is filled in this language.
            controller_->state().languageManager = shot.language;
            enter();
            // Problems are added without stopping, so one run lists the unreadable texts of all
            // eight pairs of language and product.
            for (const auto& problem : vl::test::textProblems(page))
                ADD_FAILURE() << shot.tag << " " << std::hex << code << ": " << problem.widget << " \"" << problem.text
                              << "\" " << problem.why;
            screenshot(
                (std::string("main_settings_") + (code == 0x5210 ? "5210_" : "2010_") + shot.tag + ".png").c_str());
        }
    }
    controller_->state().languageManager = kEnglish;
}

// French is one of the languages with a button at the apply note; pressing it opens the
// information box.
TEST_F(MainSettingsPageTest, FrenchShowsTheNoteButtonAndTranslatedTexts) {
    plain(0x2010, 1, 0);
    controller_->state().languageManager = kFrench;
    enter();
    expectShown({BasicRow::HandsfreeVOX, BasicRow::EDR, BasicRow::BitpoolRate});
    EXPECT_TRUE(page->btnNoteApply()->isVisible());
    EXPECT_EQ(page->row(BasicRow::HandsfreeVOX).label->text(), "VOX téléphone");
    page->btnNoteApply()->click();
    EXPECT_EQ(controller_->messageBoxStatus(), kPurposeInformation);
    screenshot("main_settings_2010_french.png");
    controller_->closeMessageBox();
    controller_->state().languageManager = kEnglish;
}

// The EDR text comes with an offer to write to support, so its box has another purpose than the
// plain information one. The first box is closed before the second button is tried.
TEST_F(MainSettingsPageTest, EdrInformationOffersTheSupportMail) {
    plain(0x2010, 1, 0);
    enter();
    page->row(BasicRow::EDR).info->click();
    EXPECT_EQ(controller_->messageBoxStatus(), kPurposeSupportMail);
    controller_->closeMessageBox();
    page->row(BasicRow::BitpoolRate).info->click();
    EXPECT_EQ(controller_->messageBoxStatus(), kPurposeInformation);
    controller_->closeMessageBox();
}

}  // namespace
}  // namespace vl

namespace vl {
namespace {

// Shortcut mode puts key hints in place of the captions, in hidden rows too: the transmit gain
// cells get theirs on a product that shows only Sidetone. The caption of a hidden EDR row is the
// exception. Leaving the mode has to bring the normal captions back.
TEST_F(MainSettingsPageTest, ShortcutHintsAndTheHiddenEdrLabel) {
    plain(0x4040, 1, 0);  // Sidetone only: the EDR row is hidden
    enter();
    controller_->state().showShortcuts = true;
    page->setShortcuts();
    EXPECT_EQ(page->btnSave()->text(), "[O][C]-S");
    EXPECT_EQ(page->row(BasicRow::Sidetone).label->text(), "[O][C]-T");
    EXPECT_EQ(page->row(BasicRow::Sidetone).cells[0]->text(), "[O]-T");
    EXPECT_EQ(page->row(BasicRow::Sidetone).cells[1]->text(), "[S][O]-T");
    EXPECT_EQ(page->row(BasicRow::RTG).cells[2]->text(), "[S][O]-R");
    EXPECT_EQ(page->row(BasicRow::EDR).label->text(), "EDR (Enhanced Data Rate)")
        << "a hidden EDR row keeps its caption";
    controller_->state().showShortcuts = false;
    page->setShortcuts();
    EXPECT_EQ(page->row(BasicRow::Sidetone).label->text(), "Sidetone");
    EXPECT_EQ(page->row(BasicRow::Sidetone).cells[0]->text(), "Enable");
}

// Bitpool Rate 1 is column 0, so clicking column 1 stores 0. Cancel puts the headset's values back
// into both the working copy and the controls, while Default fills the working copy from the
// default record.
TEST_F(MainSettingsPageTest, CancelAndDefaultReplaceTheWorkingCopy) {
    plain(0x2010, 1, 0);
    request.data.setBitpoolRate(1);
    enter();
    ASSERT_EQ(checkedColumn(BasicRow::BitpoolRate), 0);
    click(BasicRow::BitpoolRate, 1);
    EXPECT_EQ(page->dataCurrent().bitpoolRate(), 0);
    page->btnCancel()->click();
    EXPECT_EQ(page->dataCurrent().bitpoolRate(), 1);
    EXPECT_EQ(checkedColumn(BasicRow::BitpoolRate), 0) << "the controls show the headset's values again";
    EXPECT_FALSE(page->btnSave()->isEnabled());

    page->btnDefault()->click();
    EXPECT_EQ(page->dataCurrent().bitpoolRate(), page->dataDefault().bitpoolRate());
    EXPECT_EQ(page->dataCurrent().deviceVersionMajor(), 1) << "the firmware version stays the headset's";
}

// initializeObject() is called directly to stand for the second visit. The controls have to be
// reloaded along with the copy, or they would go on showing an edit that no longer exists.
TEST_F(MainSettingsPageTest, EnteringAgainDiscardsTheEditsOfTheFirstVisit) {
    plain(0x2010, 1, 0);
    request.data.setBitpoolRate(1);
    enter();
    click(BasicRow::BitpoolRate, 1);
    ASSERT_TRUE(page->isSettingsChanged());
    page->initializeObject();
    EXPECT_EQ(page->dataCurrent().bitpoolRate(), 1);
    EXPECT_EQ(checkedColumn(BasicRow::BitpoolRate), 0);
    EXPECT_EQ(page->checkNeedToSave(), 0);
}

// Every information button of the basic page, on a product that shows it:
// the box holds the setting's own text (its heading, an explanation, every
// placeholder filled) whole, in every interface language.
TEST_F(MainSettingsPageTest, EveryInformationButtonShowsItsTextWholeInEveryLanguage) {
    // Pairs each row that has an information button with the name of its text;
    // pageInformationText() finds the expected text by that name.
    const std::pair<BasicRow, const char*> buttons[] = {
        {BasicRow::PLC, "stringInformationPLC"},
        {BasicRow::BitpoolRate, "stringInformationBitpoolRate"},
        {BasicRow::MicrophoneBoost, "stringInformationMicrophoneBoost"},
        {BasicRow::Sidetone, "stringInformationSidetone"},
        {BasicRow::HushwellControl, "stringInformationHushwellControl"},
        {BasicRow::AutoGainControl, "stringInformationAutoGainControl"},
        {BasicRow::AudioBoost, "stringInformationAudioBoost"},
        {BasicRow::MotionSensorSensitivity, "stringInformationMotionSensorSensitivity"},
        {BasicRow::AudioConcurra, "stringInformationAudioConcurra"},
        {BasicRow::AudioConcurraSensitivity, "stringInformationIntercomAudioVelundeSesitivity"},
        {BasicRow::NavigationAppOverlay, "stringInformationNavigationAppOverlay"},
        {BasicRow::RTG, "stringInformationRTG"},
        {BasicRow::EDR, "stringInformationEDR43"},
        {BasicRow::ACT, "stringInformationACT"},
    };
    // A product and firmware that shows each button, from the page's own
    // layout and refresh rules over every code.
    // (The all-settings products show some of these rows on a system before 10.7.)
    struct Shown {
        int code, major, minor, osSecondary;
    };
    // emplace() keeps the first product found for a row and ignores later ones, so the choice is
    // the same in each run. The search ends as soon as the map is as large as the button list.
    std::map<BasicRow, Shown> shownOn;
    // The versions cover the steps at which rows come and go; on 0x4D10, for example, PLC is shown
    // on 4.0 and 4.1 but not on 3.9 or 4.2.
    const std::pair<int, int> firmwares[] = {{1, 0}, {2, 0}, {3, 9}, {4, 0}, {4, 1}, {4, 2}, {5, 0}};
    for (int code = 0; code <= 0xFFFF && shownOn.size() < std::size(buttons); ++code) {
        for (const auto& [major, minor] : firmwares) {
            KUVOBluetoothDeviceData data;
            data.setDeviceRecognized(code);
            data.setDeviceVersionMajor_Minor(major, minor);
            const ControlsLayout layout = controlsLayout(code, data);
            // An unknown code is dropped at its first firmware, which shortens the scan over all
            // 65536 codes.
            if (!layout.known) break;
            for (int osSecondary : {9, 6}) {
                RefreshInputs in;
                in.deviceTarget = code;
                in.osSecondary = osSecondary;
                const RefreshState state = refreshState(in, data, {});
                for (const PlacedRow& p : layout.rows)
                    if (p.info && state.rowsShown[static_cast<int>(p.row)])
                        shownOn.emplace(p.row, Shown{code, major, minor, osSecondary});
                // The rows the page's own frame places (radio transmit gain, channel timeout).
                for (BasicRow r : layout.alsoValued)
                    if (state.rowsShown[static_cast<int>(r)])
                        shownOn.emplace(r, Shown{code, major, minor, osSecondary});
            }
        }
    }
    // The same box object serves every button and language below.
    auto* box = controller_->window()->sheetMessageBox;
    for (const auto& [row, op] : buttons) {
        SCOPED_TRACE(op);
        // Checked first because at() throws for a row without an entry.
        ASSERT_TRUE(shownOn.count(row)) << "no product shows this button";
        const Shown on = shownOn.at(row);
        // Leave the page of the previous product first, as a user does.
        controller_->setDeviceSelection();
        test::processEvents();
        plain(on.code, on.major, on.minor);
        // The system version must be the one under which the search found the row; on 10.9 an
        // all-settings product would hide it.
        enter(10, on.osSecondary);
        ASSERT_TRUE(visible(row)) << std::hex << on.code;
        QPushButton* info = page->row(row).info;
        ASSERT_NE(info, nullptr);
        for (int l = 0; l < 13; ++l) {
            // The language changes while the page is open, so this also tries the switch of a page
            // already shown.
            controller_->setLanguageManager(l);
            test::processEvents();
            ASSERT_TRUE(info->isVisible() && info->isEnabled()) << "language " << l;
            info->click();
            test::processEvents();
            ASSERT_TRUE(box->isVisible()) << "language " << l;
            const std::string shown = box->tfMessageBox()->text().toStdString();
            // The expected text is looked up in the same language, and its heading is everything
            // up to and including the first line break. Translated headings are therefore compared
            // exactly, not just by their brackets.
            const std::string text = pageInformationText(op, l, request.data);
            const std::string heading = text.substr(0, text.find('\n') + 1);
            EXPECT_EQ(shown.rfind(heading, 0), 0u) << "language " << l << ": " << shown;
            // The margin of ten characters keeps a heading followed by almost nothing from
            // passing.
            EXPECT_GT(shown.size(), heading.size() + 10) << "language " << l << ": the explanation follows";
            EXPECT_EQ(shown.find("%@"), std::string::npos) << "language " << l;
            QLabel* field = box->tfMessageBox();
            // heightForWidth() gives the height the wrapped text needs at the label's width; a
            // value above the label's own height means that the last lines are cut off.
            EXPECT_LE(field->heightForWidth(field->width()), field->height()) << "language " << l << ": " << shown;
            if (row == BasicRow::PLC && l == kJapanese)
                box->grab().toImage().save(artifact("main_settings_information_plc_ja.png"));
            if (row == BasicRow::PLC && l == kGerman)
                box->grab().toImage().save(artifact("main_settings_information_plc_de.png"));
            // Closed before the next language, so that a visible box proves that the next click
            // opened it.
            controller_->closeMessageBox();
            test::processEvents();
        }
        // Back to English, so that the next product is entered in a known language.
        controller_->setLanguageManager(kEnglish);
    }
}

}  // namespace
}  // namespace vl
