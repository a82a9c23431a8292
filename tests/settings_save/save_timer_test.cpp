// The save timer's decisions for the three settings pages and the texts of
// their status lines.
#include <gtest/gtest.h>

#include "app_fakes/recording_app_services.h"
#include "core/texts/controller_texts.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "settings/save_result_timer.h"
#include "settings/settings_save_texts.h"

namespace {

using vl::SavePage;
using vl::TavkTexts;

// The product code is fixed at 0x4D10, so the expected text only fits steps that were computed for
// that code, as the rows of StatusLineOfEachResult are.
std::string failure(int mode, int language = 0) {
    return std::string(TavkTexts::tavk_status_failure_usb_in(mode, 0x4D10, language).value());
}

TEST(SaveTimer, KeepsWaitingWhileTheWorkerRuns) {
    // A SaveRun holds -1 until its worker publishes a result, so -1 has to read as "still running"
    // and not as a failure.
    const auto step = vl::saveTimerStep(SavePage::DeviceSettings, -1, 7, 0x4D10, 0, 0);
    EXPECT_FALSE(step.finished);
    vl::test::RecordingAppServices app;
    // Set beforehand so that the check after applying can tell an untouched flag from a cleared
    // one; an unfinished step must change neither the flag nor the status line.
    app.state().onProcessing = true;
    vl::applySaveTimerStep(app, step, KUVOBluetoothDeviceData{});
    EXPECT_TRUE(app.state().onProcessing);
    EXPECT_TRUE(app.statusCalls().empty());
}

struct ReasonRow {
    SavePage page;
    int mode;
    int result;
    std::string reason;  // English, after the failure text and ". "
    // Expected value of both revertWorkingCopy and openBox: true where the headset could not be
    // opened, was in management mode or was not the recognised one, false where a setting failed
    // to save.
    bool otherUnit;
};

TEST(SaveTimer, StatusLineOfEachResult) {
    // The page decides what a number means, so results can't be compared across pages: 4 is a
    // failed VOX Phone write on the main settings, but "Not the recognized device" on the FM radio
    // and speed dial pages, with the opposite otherUnit.
    const ReasonRow rows[] = {
        {SavePage::DeviceSettings, 7, 1, "Cannot open USB", true},
        {SavePage::DeviceSettings, 7, 2, "Firmware management mode", true},
        {SavePage::DeviceSettings, 7, 3, "Cannot save VOX Intercom", false},
        {SavePage::DeviceSettings, 7, 4, "Cannot save VOX Phone", false},
        {SavePage::DeviceSettings, 7, 5, "Cannot save EDR", false},
        {SavePage::DeviceSettings, 7, 6, "Cannot save Radio Transmit Gain", false},
        {SavePage::DeviceSettings, 7, 7, "Cannot save Audio Channel Timeout", false},
        {SavePage::DeviceSettings, 7, 8, "Cannot save Device Setting", false},
        {SavePage::DeviceSettings, 7, 9, "Not the recognized device", true},
        {SavePage::FmRadio, 8, 1, "Cannot open USB", true},
        {SavePage::FmRadio, 8, 3, "Cannot save FM Radio Setting", false},
        {SavePage::FmRadio, 8, 4, "Not the recognized device", true},
        {SavePage::SpeedDial, 9, 2, "Firmware management mode", true},
        {SavePage::SpeedDial, 9, 3, "Cannot save Speed Dial Setting", false},
        {SavePage::SpeedDial, 9, 4, "Not the recognized device", true},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.mode << "/" << r.result);
        const auto step = vl::saveTimerStep(r.page, r.result, r.mode, 0x4D10, 0, 0);
        ASSERT_TRUE(step.finished);
        // For mode 7 and result 5 this is failure(7) followed by ". Cannot save EDR".
        EXPECT_EQ(step.status[0], failure(r.mode) + ". " + r.reason);
        EXPECT_TRUE(step.warning);
        // A failed setting neither reverts nor commits: with otherUnit false, both this flag and
        // commitWorkingCopy are false, so the user's edits stay in the working copy for another
        // try.
        EXPECT_EQ(step.revertWorkingCopy, r.otherUnit);
        EXPECT_EQ(step.openBox, r.otherUnit);
        EXPECT_FALSE(step.commitWorkingCopy);
        if (r.otherUnit) {
            EXPECT_EQ(step.boxMessage,
                      "Recognized device is not connected or is not the same as the connected device.\n"
                      "Select appropriate device.");
            EXPECT_EQ(step.boxOkCaption, "OK");
            EXPECT_EQ(step.boxSize, 1);
            EXPECT_EQ(step.boxPurpose, vl::kPurposeGoDeviceSelection);
        }
        // Every language gets its own line, the failure text of that language first.
        for (int lang = 1; lang < vl::kLanguageCount; ++lang)
            EXPECT_EQ(step.status[static_cast<size_t>(lang)].rfind(failure(r.mode, lang) + ". ", 0), 0u) << lang;
    }
}

TEST(SaveTimer, SuccessCommitsAndAsksForRecognition) {
    struct Row {
        SavePage page;
        // The expected recognitionFrom is the page's own mode when modeToGo is 0, otherwise 100 +
        // modeToGo: mode 7 going to 5 gives 105, and mode 7 staying gives 7.
        int mode, modeToGo, from;
    };
    for (const Row& r : {Row{SavePage::DeviceSettings, 7, 0, 7}, Row{SavePage::DeviceSettings, 7, 5, 105},
                         Row{SavePage::FmRadio, 8, 0, 8}, Row{SavePage::SpeedDial, 9, 3, 103}}) {
        const auto step = vl::saveTimerStep(r.page, 0, r.mode, 0x5623, 0, r.modeToGo);
        EXPECT_TRUE(step.commitWorkingCopy);
        EXPECT_EQ(step.recognitionFrom, r.from);
        EXPECT_FALSE(step.warning);
        EXPECT_FALSE(step.openBox);
        // A success line is the table's text alone, with no ". " and reason after it.
        EXPECT_EQ(step.status[0], std::string(TavkTexts::tavk_status_success_usb_in(r.mode, 0x5623, 0).value()));
    }
}

TEST(SaveTimer, ApplyingASuccessCopiesTheWorkingCopyButKeepsTheVersions) {
    vl::test::RecordingAppServices app;
    KUVOBluetoothDeviceData record;
    // The record has major version 3 and the working copy 9, so a commit that copied everything
    // would show up as 9, while the sidetone of 1 must still come across.
    record.setDeviceVersionMajor(3);
    app.setData(record);
    app.state().onProcessing = true;
    KUVOBluetoothDeviceData current;
    current.setDeviceVersionMajor(9);
    current.setSidetone(1);
    const auto step = vl::saveTimerStep(SavePage::DeviceSettings, 0, 7, 0x5623, 0, 0);
    vl::applySaveTimerStep(app, step, current);
    EXPECT_EQ(app.dataCopy().sidetone(), 1);
    EXPECT_EQ(app.dataCopy().deviceVersionMajor(), 3);
    // A finished step clears the flag, unlike the waiting step in the first test.
    EXPECT_FALSE(app.state().onProcessing);
    ASSERT_EQ(app.statusCalls().size(), 1u);
    EXPECT_FALSE(app.statusCalls()[0].warning);
    EXPECT_TRUE(app.boxCalls().empty());
}

TEST(SaveTimer, ApplyingAnotherUnitOpensTheBoxAndLeavesTheRecord) {
    vl::test::RecordingAppServices app;
    // Matches the language 2 passed to saveTimerStep below; the box texts and the status line are
    // both expected in that language.
    app.state().languageManager = 2;
    KUVOBluetoothDeviceData current;
    current.setSidetone(1);
    const auto step = vl::saveTimerStep(SavePage::DeviceSettings, 9, 7, 0x5623, 2, 0);
    vl::applySaveTimerStep(app, step, current);
    // The record was never given a sidetone, so the 1 from the working copy would be visible here
    // if result 9 had committed it.
    EXPECT_EQ(app.dataCopy().sidetone(), 0);
    const auto boxes = app.boxCalls();
    ASSERT_EQ(boxes.size(), 1u);
    const auto& box = boxes[0];
    EXPECT_TRUE(box.warning);
    EXPECT_EQ(box.cancelCaption, "");
    EXPECT_EQ(box.okCaption, std::string(TavkTexts::tavk_string_ok_in(2)));
    EXPECT_EQ(box.message, std::string(TavkTexts::tavk_string_recognized_device_not_selected_in(2)));
    EXPECT_EQ(box.purpose, vl::kPurposeGoDeviceSelection);
    ASSERT_EQ(app.statusCalls().size(), 1u);
    EXPECT_TRUE(app.statusCalls()[0].warning);
    EXPECT_EQ(app.statusCalls()[0].text, step.status[2]);
    // The status text has to arrive in two places, the recorded status call and the application's
    // stored status string.
    EXPECT_EQ(app.getStrStatus(), step.status[2]);
}

TEST(SaveTexts, CannotSaveNamesTheKeysSetting) {
    using vl::SettingsSaveTexts::tavk_string_cannot_save_in;
    // The keys are the persistent-store keys in decimal: 665 is 0x0299, 239 is 0x00EF, 654 is
    // 0x028E and 682 is 0x02AA, as the failure tests write them.
    EXPECT_EQ(tavk_string_cannot_save_in(665, 0), "Cannot save VOX Phone");
    EXPECT_EQ(tavk_string_cannot_save_in(239, 2), "EDR kann nicht gespeichert werden");
    EXPECT_EQ(tavk_string_cannot_save_in(8833, 0), "Cannot save Speed Dial Setting");
    EXPECT_EQ(tavk_string_cannot_save_in(671, 1), "Impossible d'enregistrer Paramètres radio FM");
    // A key without a name still gives the sentence, with nothing after its trailing space.
    EXPECT_EQ(tavk_string_cannot_save_in(1234, 0), "Cannot save ");
    // Language numbers 13 and -1 give the English text, so a bad language number still yields a
    // readable line.
    EXPECT_EQ(tavk_string_cannot_save_in(654, 13), "Cannot save Device Setting");
    EXPECT_EQ(tavk_string_cannot_save_in(654, -1), "Cannot save Device Setting");
    for (int lang = 0; lang < vl::kLanguageCount; ++lang) {
        const std::string s = tavk_string_cannot_save_in(682, lang);
        // "%@" marks where the setting's name goes; finding it in the result would mean that the
        // language's pattern was not filled in. An empty string would pass this check too, which
        // is why the length is checked as well.
        EXPECT_EQ(s.find("%@"), std::string::npos) << lang;
        EXPECT_GT(s.size(), 6u) << lang;
    }
}

}  // namespace
