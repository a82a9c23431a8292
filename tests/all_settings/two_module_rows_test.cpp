/*
 * Checks which settings rows a two-module headset offers and what changing one row does to the
 * stored values and to other rows. The table test builds a record for each case's firmware and
 * compares the list with a string of row tokens. The fixture tests fetch rows by index, apply
 * selections to the working record `current` and read the effect back. The firmware in `data` and
 * the code and status values in `in` choose the list, so an index holds only for the combination a
 * test has set up.
 */
#include <gtest/gtest.h>

#include "record/KUVOBluetoothDeviceData.h"
#include "row_list_check.h"
#include "settings/all/all_settings_rows.h"

namespace {

using vl::RowChoiceInputs;
using vl::RowControl;
using vl::test::headsetWithFirmware;

// The last value is the number of pop-up items, 0 for an on/off row. EQ and EQTZ hold equal
// entries; the row before them, HDSA or SPK, tells their lists apart.
const vl::test::KindTokens kTokens = {
    {"AC", {"Audio Concurra™", RowControl::OnOff, 0}},
    {"SENS", {"Intercom-audio Velunde Sensi...", RowControl::PopUp, 10}},
    {"NAV", {"Navigation App Support", RowControl::OnOff, 0}},
    {"AVVM", {"Audio Velunde Volume Management", RowControl::OnOff, 0}},
    {"SVC", {"Smart Volume Control", RowControl::PopUp, 4}},
    {"MSS", {"Motion Sensor Sensitivity", RowControl::PopUp, 3}},
    {"VPh", {"VOX Phone", RowControl::OnOff, 0}},
    {"HDI", {"HD Intercom", RowControl::OnOff, 0}},
    {"EWI", {"Eight-way Intercom", RowControl::OnOff, 0}},
    {"VPr", {"Voice Prompt", RowControl::OnOff, 0}},
    {"FMG", {"FM Station Guide", RowControl::OnOff, 0}},
    {"ST", {"Sidetone", RowControl::OnOff, 0}},
    {"HC", {"Hushwell Control™", RowControl::OnOff, 0}},
    {"AB", {"Audio Boost", RowControl::OnOff, 0}},
    {"HDSA", {"HD Speaker Accessory", RowControl::OnOff, 0}},
    {"EQ", {"Audio Equalizer", RowControl::PopUp, 5}},
    {"SPK", {"Speakers", RowControl::PopUp, 2}},
    {"EQTZ", {"Audio Equalizer", RowControl::PopUp, 5}},
    {"VC", {"Voice Command", RowControl::OnOff, 0}},
    {"LED", {"White LED Always On", RowControl::OnOff, 0}},
};

struct Case {
    int code;
    int major, minor, type, secondary;
    int info, fm, motion;
    const char* rows;
};

// Macros, because FIXED_HEAD is joined to the literal after it at compile time, which a pointer
// constant could not do. The space that opens those literals keeps SVC and the next token apart.
#define A5_FULL "AC SENS NAV SVC MSS VPh HDI EWI VPr FMG ST HC AB HDSA EQ"
#define A4 "AC SENS NAV AB SVC MSS VPh HDI EWI VPr FMG ST HC"
#define FIXED_HEAD "AC SENS AVVM AB SVC"

const Case kCases[] = {
    {0x4210, 1, 0, 0, 0, 0, 3, 5, "VPh ST AC SENS"},
    {0x4210, 1, 1, 0, 0, 0, 3, 5, "VPh ST MSS AC SENS NAV"},
    {0x4210, 1, 2, 0, 0, 0, 3, 5, "AC SENS NAV AB MSS VPh HDI EWI VPr ST HC"},
    {0x4210, 1, 5, 0, 0, 0, 3, 5, A4},
    {0x4210, 2, 0, 2, 2, 0, 3, 5, A4},
    {0x4210, 2, 0, 2, 3, 0, 3, 5, A5_FULL},
    {0x4210, 2, 1, 0, 0, 0, 4, 6, A5_FULL},  // flags count only from 2.2
    {0x4210, 2, 2, 0, 0, 0, 4, 5, "AC SENS NAV SVC MSS VPh HDI EWI VPr ST HC AB HDSA EQ"},
    {0x4210, 2, 2, 0, 0, 0, 4, 6, "AC SENS NAV SVC VPh HDI EWI VPr ST HC AB HDSA EQ"},
    {0x4210, 2, 2, 0, 0, 0, 3, 6, "AC SENS NAV SVC VPh HDI EWI VPr FMG ST HC AB HDSA EQ"},
    {0x4210, 2, 2, 0, 0, 0, 4, 0, A5_FULL},
    {0x4210, 2, 2, 0, 0, 0, 0, 6, A5_FULL},
    {0x4210, 2, 4, 2, 9, 1, 3, 5, A4},
    {0x4210, 2, 5, 0, 0, 1, 3, 5, "AC SENS NAV SVC MSS VPh HDI EWI VPr FMG ST HC AB SPK EQTZ"},
    {0x4310, 1, 0, 0, 0, 0, 4, 6, FIXED_HEAD " VPh HDI EWI VPr FMG ST HC VC"},
    {0x4330, 9, 9, 0, 0, 1, 3, 5, FIXED_HEAD " VPh HDI EWI VPr FMG ST HC VC"},
    {0x4510, 1, 0, 0, 0, 0, 3, 5, FIXED_HEAD " VPh HDI EWI VPr FMG ST HC VC"},
    {0x4530, 1, 0, 0, 0, 0, 3, 5, FIXED_HEAD " VPh HDI EWI VPr FMG ST HC VC"},
    {0x2030, 1, 0, 0, 0, 0, 3, 5, FIXED_HEAD " VPh HDI EWI VPr FMG ST HC VC"},
    {0x4610, 1, 0, 0, 0, 0, 3, 5, FIXED_HEAD " VPh HDI EWI VPr FMG ST HC VC LED"},
    {0x4410, 1, 0, 0, 0, 0, 3, 5, FIXED_HEAD " HDI EWI VPr FMG ST HC VC"},
    {0x4430, 3, 0, 0, 0, 0, 3, 5, FIXED_HEAD " HDI EWI VPr FMG ST HC VC"},
};

TEST(TwoModuleLists, ByProductFirmwareClassAndFlags) {
    for (const Case& c : kCases) {
        const KUVOBluetoothDeviceData data = headsetWithFirmware(c.major, c.minor, c.type, c.secondary);
        RowChoiceInputs in{.deviceTarget = c.code,
                           .data = &data,
                           .fmRadioShowAndHide = c.fm,
                           .motionSensorShowAndHide = c.motion,
                           .deviceInfoStatus = c.info};
        SCOPED_TRACE(testing::Message() << std::hex << "0x" << c.code << std::dec << " " << c.major << "." << c.minor
                                        << "." << c.type << "." << c.secondary << " info " << c.info << " flags "
                                        << c.fm << "/" << c.motion);
        vl::test::expectRows(in, kTokens, c.rows);
    }
}

// Starts on the A5_FULL list, where index 4 is MSS, 12 AB, 13 HDSA and 14 EQ. `in` points at
// `data`, so assigning other firmware to `data` changes what at() finds next.
struct TwoModuleFixture : testing::Test {
    KUVOBluetoothDeviceData data = headsetWithFirmware(2, 1, 2, 3);  // class A5
    KUVOBluetoothDeviceData current;
    RowChoiceInputs in{.deviceTarget = 0x4210, .data = &data};
    vl::AllSettingsRow at(int row) { return allSettingsRowAt(in, row).value(); }
};

TEST_F(TwoModuleFixture, DeviceInfoStatusDisablesMotionSensorAndHdSpeaker) {
    struct Expect {
        int info;
        bool motionEnabled, hdSpeakerEnabled;
    };
    for (const Expect e :
         {Expect{7, false, false}, Expect{2, true, false}, Expect{6, false, true}, Expect{0, true, true}}) {
        // rowEnabled gets no `in`, so the status can reach it only through the row. The rows are
        // therefore fetched again after each status change.
        in.deviceInfoStatus = e.info;
        EXPECT_EQ(vl::rowEnabled(at(4), current), e.motionEnabled) << e.info;
        EXPECT_EQ(vl::rowEnabled(at(13), current), e.hdSpeakerEnabled) << e.info;
    }
    // Older classes keep the motion sensor enabled.
    data = headsetWithFirmware(1, 5);
    // Status 7 disabled this row in the loop above. In the 1.5 list it has index 5, because AB
    // stands before SVC there.
    in.deviceInfoStatus = 7;
    EXPECT_TRUE(vl::rowEnabled(at(5), current));
}

TEST_F(TwoModuleFixture, ConcurraAndItsSensitivity) {
    const vl::AllSettingsRow concurra = at(0), sensitivity = at(1), navigation = at(2);
    // With Concurra stored as 0 its sensitivity row is disabled. Selecting column 0 stores 1 and
    // enables it, and the true result stands for a reload.
    current.setBasicSetting82TAudioConcurra(0);
    EXPECT_FALSE(vl::rowEnabled(sensitivity, current));
    EXPECT_TRUE(vl::applyRowChange(concurra, 0x4210, 0, current, data));
    EXPECT_EQ(current.getBasicSetting82TAudioConcurra(), 1);
    EXPECT_TRUE(vl::rowEnabled(sensitivity, current));
    EXPECT_TRUE(vl::rowEnabled(navigation, current));
    // Item = 10 - value; the item picked stores 10 - index.
    for (int value : {1, 10}) {
        current.setBasicSetting82TAudioConcurraSensitivity(value);
        EXPECT_EQ(vl::selectionFor(*sensitivity.kind, current), 10 - value);
    }
    EXPECT_FALSE(vl::applyRowChange(sensitivity, 0x4210, 0, current, data));
    EXPECT_EQ(current.getBasicSetting82TAudioConcurraSensitivity(), 10);
    // Item 0 reads "1" though it stores 10, so the printed number and the stored value run in
    // opposite directions.
    EXPECT_EQ(vl::itemTextsFor(*sensitivity.kind, vl::kEnglish).front(), "1");
}

TEST_F(TwoModuleFixture, MotionSensorAndHdSpeakerAccessory) {
    const vl::AllSettingsRow motion = at(4), boost = at(12), accessory = at(13), equalizer = at(14);
    EXPECT_EQ(vl::itemTextsFor(*motion.kind, vl::kEnglish), (std::vector<std::string>{"Disable", "Low", "High"}));
    // Stored values are one above the item index: 1 shows Disable at index 0, and picking High at
    // index 2 stores 3.
    current.setBasicSetting82TMotionSensorSensitivity(1);
    EXPECT_EQ(vl::selectionFor(*motion.kind, current), 0);
    vl::applyRowChange(motion, 0x4210, 2, current, data);
    EXPECT_EQ(current.getBasicSetting82TMotionSensorSensitivity(), 3);

    // While the stored boost is 1, the equalizer row is disabled. Turning the accessory on clears
    // the boost, and the two rows swap their enabled states.
    current.setBasicSetting82TAudioBoost(1);
    EXPECT_TRUE(vl::rowEnabled(boost, current));
    EXPECT_FALSE(vl::rowEnabled(equalizer, current));
    EXPECT_TRUE(vl::applyRowChange(accessory, 0x4210, 0, current, data)) << "accessory reloads";
    EXPECT_EQ(current.getBasicSetting82THDSpeakerAccessory(), 1);
    EXPECT_EQ(current.getBasicSetting82TAudioBoost(), 0) << "the accessory switches Audio Boost off";
    EXPECT_FALSE(vl::rowEnabled(boost, current));
    EXPECT_TRUE(vl::rowEnabled(equalizer, current));
}

TEST_F(TwoModuleFixture, SpeakersOfClassA6) {
    // Firmware and status must be set before the rows are fetched, because together they put
    // Speakers at index 13 and its equalizer at 14.
    data = headsetWithFirmware(2, 5);
    in.deviceInfoStatus = 1;
    const vl::AllSettingsRow boost = at(12), speakers = at(13), equalizer = at(14);
    EXPECT_EQ(vl::itemTextsFor(*speakers.kind, vl::kEnglish),
              (std::vector<std::string>{"Basic Speakers", "Y-Q Audio J6 Spkrs"}));
    EXPECT_EQ(vl::itemTextsFor(*equalizer.kind, vl::kEnglish).front(), "Music Balance");
    EXPECT_TRUE(vl::rowEnabled(boost, current));
    EXPECT_FALSE(vl::rowEnabled(equalizer, current));
    // Speakers stores the item index unchanged. Item 1 acts on boost and equalizer as the
    // accessory switch does in the A5 list.
    EXPECT_TRUE(vl::applyRowChange(speakers, 0x4210, 1, current, data));
    EXPECT_EQ(current.GetBasicSetting82TYorvaneSpeakerAccessorySelect(), 1);
    EXPECT_FALSE(vl::rowEnabled(boost, current));
    EXPECT_TRUE(vl::rowEnabled(equalizer, current));
    EXPECT_EQ(vl::informationFor(equalizer, vl::kEnglish).boxSize, 6);
}

TEST_F(TwoModuleFixture, FixedListSwitchesAndTheSharedOverlaySwitch) {
    in.deviceTarget = 0x4610;
    const vl::AllSettingsRow volumeManagement = at(2), led = at(13), command = at(12);
    // Column 0 stores 1 and column 1 stores 0. In this order the second pass must undo the first,
    // so a row that wrote nothing would be noticed.
    for (int column : {0, 1}) {
        vl::applyRowChange(volumeManagement, 0x4610, column, current, data);
        EXPECT_EQ(current.getBasicSetting82TNavigationAppOverlay(), column == 0 ? 1 : 0);
        vl::applyRowChange(led, 0x4610, column, current, data);
        EXPECT_EQ(current.getBasicSetting82TLEDControl(), column == 0 ? 1 : 0);
        EXPECT_EQ(vl::selectionFor(*led.kind, current), column);
        vl::applyRowChange(command, 0x4610, column, current, data);
        EXPECT_EQ(current.GetBasicSetting82TVoiceCommand(), column == 0 ? 1 : 0);
    }
    EXPECT_EQ(vl::informationFor(volumeManagement, vl::kEnglish).boxSize, 4);
    EXPECT_EQ(vl::informationFor(at(0), vl::kEnglish).boxSize, 6);
}

}  // namespace
