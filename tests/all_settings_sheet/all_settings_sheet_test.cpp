/*
 * Drives an AllSettingsSheet without the real page or controller: a fake host supplies the working
 * copy, the default record and the recording application services. The tests click or signal the
 * widgets inside the table cells, then check what reached the host's working copy, its counters
 * and the recorded message boxes. SheetTest opens one product in SetUp, while UnsavedRowSheet lets
 * each test choose the product and record. In both, the Qt application, the record and the state
 * must be in place before the sheet opens, because the rows are built from them. Later changes to
 * the state need an explicit reload to show.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "app/qt_test_env.h"
#include "app_fakes/recording_app_services.h"
#include "core/texts/controller_texts.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "settings/all/ui/all_settings_sheet.h"

namespace {

// mkpath also succeeds when the directory already exists, so every screenshot can ask for it
// again.
QString artifact(const char* name) {
    QDir().mkpath(QStringLiteral(VL_TEST_ARTIFACTS));
    return QStringLiteral(VL_TEST_ARTIFACTS "/") + QString::fromLatin1(name);
}

// The main settings page as the sheet sees it.
struct TestHost : vl::AllSettingsHost {
    vl::test::RecordingAppServices app;
    // The sheet edits `current`; `defaults` is what the Default button is checked against. The
    // application's own record stays apart in `app`.
    KUVOBluetoothDeviceData current, defaults;
    int refreshes = 0, refreshesWithData = 0, tabListCloses = 0, saves = 0;

    vl::AppServices* allSettingsApp() override { return &app; }
    KUVOBluetoothDeviceData& allSettingsWorkingCopy() override { return current; }
    const KUVOBluetoothDeviceData& allSettingsDefaultRecord() const override { return defaults; }
    // Compares whole records instead of keeping a flag, so an edit that is taken back by hand
    // counts as no change.
    bool allSettingsChanged() const override { return !(current == app.dataCopy()); }
    void allSettingsRefresh(bool withData) override {
        ++refreshes;
        if (withData) ++refreshesWithData;
    }
    void allSettingsCloseTabList() override { ++tabListCloses; }
    // Stands in for a save that has started and not ended: nothing here clears onProcessing, so
    // the sheet stays in its processing state until the test resets it.
    void allSettingsStartSave() override {
        ++saves;
        app.state().onProcessing = true;
    }
};

struct SheetTest : testing::Test {
    // Declared before the sheet, which is built on it, so that the sheet is destroyed first.
    TestHost host;
    std::unique_ptr<vl::AllSettingsSheet> sheet;

    void SetUp() override {
        // Qt needs its application object before the first widget is constructed.
        vl::test::qtApp();
        KUVOBluetoothDeviceData data;
        data.setDeviceVersionMajor(2);
        data.setDeviceVersionMinor(0);
        // This setting is stored inverted: 1 is off and 0 is on, whereas handsfreeVOX below uses 1
        // for on.
        data.setAudioBoost(1);  // off
        data.setHandsfreeVOX(1);
        data.setAudioVelunde(0);
        // Index 0, value 2. Stored values lie one above the pop-up's item index: choosing item 2
        // later stores 3.
        data.setBasicSetting46VVOXSensitivity_with(0, 2);
        host.app.setData(data);
        host.app.state().deviceTarget = 0x5623;
        host.app.state().fmRadioShowAndHide = 3;
        // Working copy and record start out equal, so allSettingsChanged() is false until a test
        // edits something.
        host.current = data;
        host.defaults = KUVOBluetoothDeviceData::makeDefaultDataWithSource(data);
        sheet = std::make_unique<vl::AllSettingsSheet>(host);
        sheet->moveToAllSettins();
    }
    // Looks the control up afresh by object name on each call, so no pointer is kept across a
    // reload of the table. Null means that the row has no cell widget or the cell has no such
    // child.
    template <class W>
    W* in(int row, const char* name) {
        QWidget* cell = sheet->table()->cellWidget(row, 0);
        return cell ? cell->findChild<W*>(QString::fromLatin1(name)) : nullptr;
    }
};

TEST_F(SheetTest, RendersTheRowsOfTheHidProduct) {
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->size(), QSize(550, 400));
    ASSERT_EQ(sheet->table()->rowCount(), 11);
    // The order matters beyond this test: the others address rows by these positions, for example
    // 3 for Audio Concurra and 7 for VOX Sensitivity.
    const char* labels[] = {"Audio Boost",           "VOX Phone", "VOX Intercom",     "Audio Concurra™",
                            "Audio Source Priority", "HD Voice",  "HD Intercom",      "VOX Sensitivity",
                            "Voice Prompt",          "Sidetone",  "Hushwell Control™"};
    for (int r = 0; r < 11; ++r) {
        ASSERT_NE(in<QLabel>(r, "textField"), nullptr) << r;
        EXPECT_EQ(in<QLabel>(r, "textField")->text(), QString::fromUtf8(labels[r])) << r;
        // isHidden() reflects the button's own state, so the check does not depend on its
        // ancestors being shown.
        EXPECT_FALSE(in<QPushButton>(r, "infoOnOffBtn")->isHidden()) << r;
    }
    EXPECT_NE(in<QComboBox>(4, "popUpBtn"), nullptr);
    EXPECT_NE(in<QRadioButton>(0, "enablebtn"), nullptr);
    // Audio Boost stored off (1) shows Disable; VOX Phone stored 1 shows Enable.
    EXPECT_TRUE(in<QRadioButton>(0, "disablebtn")->isChecked());
    EXPECT_TRUE(in<QRadioButton>(1, "enablebtn")->isChecked());
    EXPECT_EQ(in<QRadioButton>(1, "enablebtn")->text(), "Enable");
    // VOX sensitivity 2 is "Medium".
    EXPECT_EQ(in<QComboBox>(7, "popUpBtn")->currentText(), "Medium");
    sheet->grab().toImage().save(artifact("all_settings_sheet_5623.png"));
}

TEST_F(SheetTest, TogglingASwitchChangesTheWorkingCopyOnly) {
    // Enable on the inverted Audio Boost row has to turn the stored 1 into 0.
    in<QRadioButton>(0, "enablebtn")->click();
    EXPECT_EQ(host.current.audioBoost(), 0);
    EXPECT_EQ(host.app.dataCopy().audioBoost(), 1) << "the application's record stays";
    // A lower bound, since the number of refreshes for one edit is not part of what is promised.
    EXPECT_GE(host.refreshesWithData, 1);
    // The signal is emitted directly, as Qt sends `activated` for a user's choice and not for a
    // programmatic index change. Item 2 is stored as 3.
    in<QComboBox>(7, "popUpBtn")->activated(2);
    EXPECT_EQ(host.current.basicSetting46VVOXSensitivityAt(0), 3);
    // While processing the change is refused and the row shows the record.
    host.app.state().onProcessing = true;
    // The click itself checks Disable, so the sheet has to set the buttons back as well as leave
    // the stored 1 alone.
    in<QRadioButton>(1, "disablebtn")->click();
    EXPECT_EQ(host.current.handsfreeVOX(), 1);
    EXPECT_TRUE(in<QRadioButton>(1, "enablebtn")->isChecked());
}

TEST_F(SheetTest, ConcurraReloadsAndDisablesItsDependentRows) {
    EXPECT_TRUE(in<QComboBox>(4, "popUpBtn")->isEnabled());
    // Turning Concurra on must rebuild or update rows 4 to 6 as well, not just its own row; one
    // control of each is probed below.
    in<QRadioButton>(3, "enablebtn")->click();
    EXPECT_EQ(host.current.audioVelunde(), 1);
    EXPECT_FALSE(in<QComboBox>(4, "popUpBtn")->isEnabled());
    EXPECT_FALSE(in<QRadioButton>(5, "enablebtn")->isEnabled());
    EXPECT_FALSE(in<QRadioButton>(6, "disablebtn")->isEnabled());
    sheet->grab().toImage().save(artifact("all_settings_sheet_5623_concurra.png"));
    // The lock is not one-way: switching Concurra off gives the priority pop-up back.
    in<QRadioButton>(3, "disablebtn")->click();
    EXPECT_TRUE(in<QComboBox>(4, "popUpBtn")->isEnabled());
}

TEST_F(SheetTest, InformationOpensTheOkBox) {
    in<QPushButton>(2, "infoOnOffBtn")->click();
    const auto boxes = host.app.boxCalls();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].purpose, vl::kPurposeAllSettingsInformation);
    EXPECT_EQ(boxes[0].size, 4);
    // An empty cancel caption is how the box is asked for with OK as its single button.
    EXPECT_TRUE(boxes[0].cancelCaption.empty());
    EXPECT_EQ(boxes[0].okCaption, "OK");
    EXPECT_FALSE(boxes[0].warning);
}

TEST_F(SheetTest, CloseAsksOnlyAfterAChange) {
    // No edit has been made yet, so the sheet closes at once and no box is recorded.
    sheet->closeAllSettins();
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_TRUE(host.app.boxCalls().empty());
    sheet->moveToAllSettins();
    // VOX Phone goes from 1 to 0, which makes the working copy differ from the record and brings
    // up the question.
    in<QRadioButton>(1, "disablebtn")->click();
    // The fake services only record the box and nobody answers it, so the sheet has to be still
    // open afterwards.
    sheet->btnClose()->click();
    EXPECT_TRUE(sheet->isVisible()) << "the question decides";
    const auto boxes = host.app.boxCalls();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].purpose, vl::kPurposeCloseAllSettings);
    EXPECT_EQ(boxes[0].size, 0);
    EXPECT_EQ(boxes[0].okCaption, std::string(vl::TavkTexts::tavk_string_yes_in(0)));
    EXPECT_EQ(boxes[0].cancelCaption, std::string(vl::TavkTexts::tavk_string_no_in(0)));
}

TEST_F(SheetTest, DefaultOriginalAndSave) {
    in<QRadioButton>(1, "disablebtn")->click();
    // Original goes back to the application's record, where VOX Phone is still 1, and must redraw
    // the row too.
    sheet->btnOriginal()->click();
    EXPECT_EQ(host.current.handsfreeVOX(), 1);
    EXPECT_TRUE(in<QRadioButton>(1, "enablebtn")->isChecked());
    sheet->btnDefault()->click();
    // Compared with the host's default record rather than literals, because that record is derived
    // from the data set in SetUp.
    EXPECT_EQ(host.current.handsfreeVOX(), host.defaults.handsfreeVOX());
    EXPECT_EQ(host.current.audioBoost(), host.defaults.audioBoost());
    // The sheet hides as soon as the save is handed to the host; it does not wait for the end of
    // processing.
    sheet->btnSave()->click();
    EXPECT_EQ(host.saves, 1);
    EXPECT_FALSE(sheet->isVisible());
    // Processing refuses a second save and the record actions.
    sheet->moveToAllSettins();
    // Written straight into the working copy, since a click would be refused while onProcessing is
    // set. The 0 differs from the record's 1, so an Original that still worked would show up as a
    // 1 below.
    host.current.setHandsfreeVOX(0);
    sheet->btnSave()->click();
    sheet->btnOriginal()->click();
    EXPECT_EQ(host.saves, 1);
    EXPECT_EQ(host.current.handsfreeVOX(), 0);
}

TEST_F(SheetTest, LanguageAndUnlistedProduct) {
    host.app.state().languageManager = vl::kGerman;
    // The language is read when rows are built, so the reload is what brings the new texts in.
    sheet->callTableviewReloadDataForOutsideClass();
    EXPECT_EQ(in<QLabel>(4, "textField")->text(), QString::fromUtf8("Priorität der Audioquelle"));
    EXPECT_EQ(in<QComboBox>(4, "popUpBtn")->itemText(1), "Musik");
    // A product code without a row list leaves an empty table, and row 0 no longer exists for the
    // two calls below.
    host.app.state().deviceTarget = 0x1234;
    sheet->callTableviewReloadDataForOutsideClass();
    EXPECT_EQ(sheet->table()->rowCount(), 0);
    sheet->allSettingsChange(0, 0);  // reaches no handler
    // For a missing row the box still opens, with an empty text and size 2.
    sheet->allSettingsInformation(0);
    ASSERT_EQ(host.app.boxCalls().size(), 1u);
    EXPECT_TRUE(host.app.boxCalls()[0].message.empty());
    EXPECT_EQ(host.app.boxCalls()[0].size, 2);
}

// Rows whose setting no save of the headset carries: shown disabled with the
// value read from the headset, whatever the working copy holds, with their
// information button.
struct UnsavedRowSheet : testing::Test {
    TestHost host;
    std::unique_ptr<vl::AllSettingsSheet> sheet;

    // May be called several times in one test: the sheet is replaced each time, but the host and
    // its application state are kept, so everything the rows depend on is set again here.
    void open(int code, const KUVOBluetoothDeviceData& data) {
        vl::test::qtApp();
        host.app.setData(data);
        host.app.state().deviceTarget = code;
        host.app.state().fmRadioShowAndHide = 3;
        host.current = data;
        host.defaults = KUVOBluetoothDeviceData::makeDefaultDataWithSource(data);
        sheet = std::make_unique<vl::AllSettingsSheet>(host);
        sheet->moveToAllSettins();
    }
    // Finds a row by its displayed text, as positions differ between products. The label must be
    // in the language shown at that moment; -1 means that no row has it.
    int rowLabelled(const char* label) {
        for (int r = 0; r < sheet->table()->rowCount(); ++r) {
            QWidget* cell = sheet->table()->cellWidget(r, 0);
            auto* text = cell ? cell->findChild<QLabel*>(QStringLiteral("textField")) : nullptr;
            if (text && text->text() == QString::fromUtf8(label)) return r;
        }
        return -1;
    }
    template <class W>
    W* in(int row, const char* name) {
        QWidget* cell = sheet->table()->cellWidget(row, 0);
        return cell ? cell->findChild<W*>(QString::fromLatin1(name)) : nullptr;
    }
};

TEST_F(UnsavedRowSheet, FmStationGuideOf5591ShowsTheHeadsetsValueDisabled) {
    KUVOBluetoothDeviceData data;
    data.setDeviceVersionMajor(1);
    data.setDeviceVersionMinor(0);
    data.setFmStationGuide(1);
    open(0x5591, data);
    const int row = rowLabelled("FM Station Guide");
    ASSERT_GE(row, 0);
    // Checked three ways: just after opening, after the working copy has been altered, and again
    // in each language.
    const auto expectShown = [&] {
        EXPECT_TRUE(in<QRadioButton>(row, "enablebtn")->isChecked()) << "the headset's value";
        EXPECT_FALSE(in<QRadioButton>(row, "enablebtn")->isEnabled());
        EXPECT_FALSE(in<QRadioButton>(row, "disablebtn")->isEnabled());
        EXPECT_TRUE(in<QPushButton>(row, "infoOnOffBtn")->isVisible());
        EXPECT_TRUE(in<QPushButton>(row, "infoOnOffBtn")->isEnabled());
    };
    expectShown();
    // A row next to it stays usable, which shows that the lock belongs to this row and not to the
    // whole sheet.
    EXPECT_TRUE(in<QRadioButton>(row - 1, "enablebtn")->isEnabled()) << "the row above is saved";
    // Neither a change sent to the row nor Default moves what it shows.
    sheet->allSettingsChange(row, 1);
    EXPECT_EQ(host.current.fmStationGuide(), 1);
    // The working copy now says 0 while the headset's record still says 1, so a row drawn from the
    // wrong one would show Disable.
    host.current.setFmStationGuide(0);
    sheet->btnDefault()->click();
    expectShown();
    in<QPushButton>(row, "infoOnOffBtn")->click();
    ASSERT_EQ(host.app.boxCalls().size(), 1u);
    EXPECT_EQ(host.app.boxCalls()[0].purpose, vl::kPurposeAllSettingsInformation);

    for (const auto& [language, name] : {std::pair{vl::kEnglish, "en"}, std::pair{vl::kJapanese, "ja"}}) {
        host.app.state().languageManager = language;
        sheet->callTableviewReloadDataForOutsideClass();
        // The row may lie below the visible part. Scrolling and then processing events settles the
        // geometry before it is measured and grabbed.
        sheet->table()->scrollToBottom();
        QApplication::processEvents();
        expectShown();
        // visualRect is in viewport coordinates, so containment means that the entire cell is on
        // screen, not just an edge of it.
        const QRect cell = sheet->table()->visualRect(sheet->table()->model()->index(row, 0));
        EXPECT_TRUE(sheet->table()->viewport()->rect().contains(cell)) << "the row is in the screenshot";
        sheet->grab().toImage().save(
            artifact((std::string("all_settings_sheet_5591_disabled_row_") + name + ".png").c_str()));
    }
}

TEST_F(UnsavedRowSheet, PopUpsOfUnsavedSettingsShowTheHeadsetsItemDisabled) {
    struct Case {
        int code, major, minor;
        const char* label;
        // Writes the setting under test into the record; lambdas without captures convert to this
        // plain function pointer.
        void (*store)(KUVOBluetoothDeviceData&);
        int item;
    };
    // Here the stored value equals the item index, for example Unit Language 4 is item 4, unlike
    // VOX sensitivity with its offset of one.
    const Case cases[] = {
        {0x5510, 1, 9, "Video Mode", [](KUVOBluetoothDeviceData& d) { d.setBasicSetting46QCameraVideoMode(1); }, 1},
        {0x3116, 2, 0, "Unit Language", [](KUVOBluetoothDeviceData& d) { d.SetBasicSetting62WUnitLanguage(4); }, 4},
        {0x3800, 1, 0, "Unit Language", [](KUVOBluetoothDeviceData& d) { d.SetBasicSetting62WUnitLanguage(2); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.code << " " << c.label);
        KUVOBluetoothDeviceData data;
        data.setDeviceVersionMajor(c.major);
        data.setDeviceVersionMinor(c.minor);
        c.store(data);
        // Replaces the sheet of the previous case, so the row has to be searched again for each
        // product.
        open(c.code, data);
        const int row = rowLabelled(c.label);
        ASSERT_GE(row, 0);
        auto* popUp = in<QComboBox>(row, "popUpBtn");
        ASSERT_NE(popUp, nullptr);
        EXPECT_FALSE(popUp->isEnabled());
        EXPECT_EQ(popUp->currentIndex(), c.item);
        EXPECT_TRUE(in<QPushButton>(row, "infoOnOffBtn")->isEnabled());
    }
}

}  // namespace
