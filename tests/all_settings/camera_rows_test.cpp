/*
 * Checks the row lists of the 0x5510, 0x5580, 0x5570 and 0x5576 units, then the rules by which one
 * row changes or disables others. The list test is driven by a table; the remaining tests share a
 * fixture that starts as a 0x5510 at firmware 2.0 and switches unit or firmware along the way.
 * Rows are looked up again by position after such a switch, and changes collect in one working
 * record, so the order of steps within a test matters.
 */
#include <gtest/gtest.h>

#include "record/KUVOBluetoothDeviceData.h"
#include "row_list_check.h"
#include "settings/all/all_settings_rows.h"

namespace {

using vl::RowChoiceInputs;
using vl::RowControl;
using vl::test::headsetWithFirmware;

// VM2 and VM3 share the label Video Mode and differ in item count, so a list has to name the right
// one for its firmware.
const vl::test::KindTokens kTokens = {
    {"AB", {"Audio Boost", RowControl::OnOff, 0}},
    {"VPh", {"VOX Phone", RowControl::OnOff, 0}},
    {"VIc", {"VOX Intercom", RowControl::OnOff, 0}},
    {"AC", {"Audio Concurra™", RowControl::OnOff, 0}},
    {"ASP", {"Audio Source Priority", RowControl::PopUp, 2}},
    {"HDV", {"HD Voice", RowControl::OnOff, 0}},
    {"HDI", {"HD Intercom", RowControl::OnOff, 0}},
    {"VPr", {"Voice Prompt", RowControl::OnOff, 0}},
    {"FMG", {"FM Station Guide", RowControl::OnOff, 0}},
    {"HQ", {"High Quality A2DP", RowControl::OnOff, 0}},
    {"ST", {"Sidetone", RowControl::OnOff, 0}},
    {"HC", {"Hushwell Control™", RowControl::OnOff, 0}},
    {"PM", {"Photo Mode", RowControl::PopUp, 2}},
    {"VM3", {"Video Mode", RowControl::PopUp, 3}},
    {"VM2", {"Video Mode", RowControl::PopUp, 2}},
    {"VR", {"Video Resolution", RowControl::PopUp, 3}},
    {"TI", {"Timelapse Interval", RowControl::PopUp, 2}},
    {"VTI", {"Video Tagging Interval", RowControl::PopUp, 3}},
    {"LRI", {"Loop Recording Interval", RowControl::PopUp, 3}},
    {"VMG", {"Video Microphone Gain", RowControl::PopUp, 3}},
    {"DC", {"Date Caption", RowControl::OnOff, 0}},
    {"SSR", {"Speaker Sound Recording", RowControl::OnOff, 0}},
    {"SM", {"▶ Music", RowControl::OnOff, 0, false, false}},
    {"SF", {"▶ FM Radio", RowControl::OnOff, 0, false, false}},
    {"SI", {"▶ Intercom", RowControl::OnOff, 0, false, false}},
    {"SP", {"▶ Phone", RowControl::OnOff, 0, false, false}},
    {"ACS", {"Auto Camera Sleep", RowControl::OnOff, 0}},
    {"ASR", {"Auto Start Recording", RowControl::OnOff, 0}},
    {"HDSA", {"HD Speaker Accessory", RowControl::OnOff, 0}},
    {"EQ", {"Audio Equalizer", RowControl::PopUp, 5}},
};

// These are macros rather than constants so that the compiler can join them with neighbouring
// string literals into one row list.
#define CAMERA_2_0 "PM VM3 VR TI VTI LRI VMG DC SSR SM SF SI SP ACS"
#define TABLE_B "AB VPh VIc AC ASP HDV HDI VPr FMG ST HC"

// The cases bracket the firmware steps. 0x5510 gains HDI at 2.0 and FMG at 2.2, and moves to
// TABLE_B at 3.0. From 2.6 on 0x5580 and 1.4 on 0x5570, AB moves from the front to just before
// HDSA and EQ. On 0x5570 at 1.4 the fourth number 4 drops FMG, while 3 and 0 keep it.
const vl::test::ListCase kCases[] = {
    {0x5510, 1, 0, 3, "AB VPh VIc VPr HQ ST HC PM VM2 VR TI DC SSR SM SF SI SP ACS"},
    {0x5510, 1, 9, 4, "AB VPh VIc VPr HQ ST HC PM VM2 VR TI DC SSR SM SF SI SP ACS"},
    {0x5510, 2, 0, 3, "AB VPh VIc HDI VPr HQ ST HC " CAMERA_2_0},
    {0x5510, 2, 1, 4, "AB VPh VIc HDI VPr HQ ST HC " CAMERA_2_0},
    {0x5510, 2, 2, 3, "AB VPh VIc HDI VPr FMG HQ ST HC " CAMERA_2_0},
    {0x5510, 2, 9, 4, "AB VPh VIc HDI VPr FMG HQ ST HC " CAMERA_2_0},
    {0x5510, 3, 0, 4, TABLE_B " " CAMERA_2_0},
    {0x5580, 1, 9, 3, "AB VPh VIc HDI VPr FMG HQ ST HC"},
    {0x5580, 2, 0, 3, TABLE_B},
    {0x5580, 2, 5, 4, TABLE_B},
    {0x5580, 2, 6, 3, "VPh VIc AC ASP HDV HDI VPr FMG ST HC AB HDSA EQ"},
    {0x5580, 2, 6, 4, "VPh VIc AC ASP HDV HDI VPr FMG ST HC AB HDSA EQ", 0, 0, 2},  // the flag is 0x5570's
    {0x5570, 1, 3, 4, TABLE_B},
    {0x5570, 1, 4, 3, "VPh VIc AC ASP HDV HDI VPr FMG ST HC AB HDSA EQ"},
    {0x5570, 1, 4, 0, "VPh VIc AC ASP HDV HDI VPr FMG ST HC AB HDSA EQ"},
    {0x5570, 1, 4, 4, "VPh VIc AC ASP HDV HDI VPr ST HC AB HDSA EQ"},
    {0x5576, 0, 1, 3, "ASR " TABLE_B},
    {0x5576, 9, 9, 4, "ASR " TABLE_B},
};

TEST(CameraLists, ByProductFirmwareClassAndFlag) { vl::test::expectLists(kCases, kTokens); }

struct CameraFixture : testing::Test {
    KUVOBluetoothDeviceData data = headsetWithFirmware(2, 0);
    KUVOBluetoothDeviceData current;
    // This points at the data member, so assigning a new headset to data changes the list without
    // touching this struct.
    RowChoiceInputs in{.deviceTarget = 0x5510, .data = &data};
    // The row is built anew on each call from the present unit and firmware; value() throws if the
    // position is past the end of the list.
    vl::AllSettingsRow at(int row) { return vl::allSettingsRowAt(in, row).value(); }
    // Returns what applyRowChange reports: true when the table has to reload because the change
    // affects other rows.
    bool change(int row, int selection) {
        return vl::applyRowChange(at(row), in.deviceTarget, selection, current, data);
    }
};

TEST_F(CameraFixture, SoundRecordingSwitchAndItsSources) {
    // Positions in the 0x5510 list for 2.0: eight audio rows at 0 to 7, then the camera rows from
    // 8, which puts SSR at 16 and its four sources right after it.
    constexpr int kMain = 16, kMusic = 17, kFM = 18, kIntercom = 19, kPhone = 20;
    ASSERT_TRUE(current.emptyCheckSpeakerSoundRecording());
    for (int r = kMusic; r <= kPhone; ++r) EXPECT_FALSE(vl::rowEnabled(at(r), current)) << r;

    // On with all four sources off: three of them come on, the table reloads.
    EXPECT_TRUE(change(kMain, 0));
    // Selection 0 is Enable and 1 is Disable, so Phone is the one source left off.
    EXPECT_EQ(vl::selectionFor(*at(kMain).kind, current), 0);
    for (int r : {kMusic, kFM, kIntercom}) EXPECT_EQ(vl::selectionFor(*at(r).kind, current), 0) << r;
    EXPECT_EQ(vl::selectionFor(*at(kPhone).kind, current), 1);
    for (int r = kMusic; r <= kPhone; ++r) EXPECT_TRUE(vl::rowEnabled(at(r), current)) << r;

    // A source off while others stay on: nothing more.
    EXPECT_FALSE(change(kMusic, 1));
    // Phone was never switched on, so after this step Intercom is the last source still on.
    EXPECT_FALSE(change(kFM, 1));
    EXPECT_EQ(current.getBasicSetting46QCameraSpeakerSoundRecording(), 1);
    // The last one off turns the main switch off and disables the sources.
    EXPECT_TRUE(change(kIntercom, 1));
    EXPECT_EQ(vl::selectionFor(*at(kMain).kind, current), 1);
    for (int r = kMusic; r <= kPhone; ++r) EXPECT_FALSE(vl::rowEnabled(at(r), current)) << r;

    // Disable with all sources off refills them as well.
    EXPECT_TRUE(change(kMain, 1));
    // The sources were all off before this change, so the 1 here comes from the refill, while the
    // main switch itself stays 0.
    EXPECT_EQ(current.getBasicSetting46QCameraSpeakerSoundRecordingMusic(), 1);
    EXPECT_EQ(current.getBasicSetting46QCameraSpeakerSoundRecording(), 0);
}

TEST_F(CameraFixture, CameraPopUpsAndTheirBoxes) {
    const auto videoMode = at(9);
    EXPECT_EQ(vl::itemTextsFor(*videoMode.kind, vl::kEnglish),
              (std::vector<std::string>{"Video Mode", "Timelapse Mode", "Loop Recording Mode"}));
    // The first item is the row's own label in every language.
    EXPECT_EQ(vl::itemTextsFor(*videoMode.kind, vl::kFrench).front(), vl::labelFor(*videoMode.kind, vl::kFrench));
    EXPECT_EQ(vl::informationFor(videoMode, vl::kEnglish).boxSize, 4);
    EXPECT_EQ(vl::itemTextsFor(*at(10).kind, vl::kEnglish),
              (std::vector<std::string>{"1080p/30fps", "720p/60fps", "720p/30fps"}));
    EXPECT_EQ(vl::itemTextsFor(*at(13).kind, vl::kEnglish), (std::vector<std::string>{"1 min", "3 mins", "5 mins"}));
    EXPECT_EQ(vl::itemTextsFor(*at(14).kind, vl::kEnglish), (std::vector<std::string>{"Low", "Medium", "High"}));
    // The gain pop-up stores the item index.
    change(14, 2);
    EXPECT_EQ(current.getBasicSetting46QCameraVideoMicrophoneGain(), 2);
    EXPECT_EQ(vl::selectionFor(*at(14).kind, current), 2);
    for (int row : {2, 16, 21}) EXPECT_EQ(vl::informationFor(at(row), vl::kEnglish).boxSize, 4) << row;
    EXPECT_EQ(vl::informationFor(at(17), vl::kEnglish).text, "") << "sources have no information";
    EXPECT_FALSE(at(17).kind->hasInfoButton);

    // Before 2.0 the video mode has two items and the small box.
    data = headsetWithFirmware(1, 9);
    // Firmware 1.9 has no HD Intercom row, so Video Mode sits at 8 instead of 9. The label is
    // asserted first, since the checks below would mean nothing on another row.
    const auto oldVideoMode = at(8);
    ASSERT_EQ(vl::labelFor(*oldVideoMode.kind, vl::kEnglish), "Video Mode");
    EXPECT_EQ(vl::itemTextsFor(*oldVideoMode.kind, vl::kEnglish).size(), 2u);
    EXPECT_EQ(vl::informationFor(oldVideoMode, vl::kEnglish).boxSize, 2);
}

TEST_F(CameraFixture, ConcurraDisablesItsRowsOnlyInTheListsThatHaveIt) {
    // Table A: HD Intercom stays enabled whatever audioVelunde holds.
    current.setAudioVelunde(1);
    EXPECT_TRUE(vl::rowEnabled(at(3), current));
    current.setAudioVelunde(0);
    for (int code : {0x5510, 0x5580, 0x5576}) {
        SCOPED_TRACE(testing::Message() << std::hex << code);
        in.deviceTarget = code;
        // 0x5510 needs 3.0 to get the list with Audio Concurra; the other two have it at 2.0.
        data = headsetWithFirmware(code == 0x5510 ? 3 : 2, 0);
        // Auto Start Recording leads the 0x5576 list and pushes every later row down by one.
        const int concurra = code == 0x5576 ? 4 : 3;
        EXPECT_TRUE(change(concurra, 0)) << "Audio Concurra reloads";
        // The three rows below Concurra are Audio Source Priority, HD Voice and HD Intercom. The
        // fourth, Voice Prompt, must stay enabled.
        for (int r = concurra + 1; r <= concurra + 3; ++r) EXPECT_FALSE(vl::rowEnabled(at(r), current)) << r;
        EXPECT_TRUE(vl::rowEnabled(at(concurra + 4), current));
        // 2 does not count as on: the rows come back just as they would for 0.
        current.setAudioVelunde(2);
        for (int r = concurra + 1; r <= concurra + 3; ++r) EXPECT_TRUE(vl::rowEnabled(at(r), current)) << r;
        // Switching off reloads too, since the three dependent rows have to be redrawn.
        EXPECT_TRUE(change(concurra, 1));
    }
}

TEST_F(CameraFixture, HdSpeakerAccessoryGovernsBoostAndEqualizer) {
    in.deviceTarget = 0x5580;
    data = headsetWithFirmware(2, 6);
    // Positions in the list 0x5580 gets from 2.6. 0x5570 at 1.4 has the same three rows at the
    // same places, so the loop at the end can reuse them.
    const int kBoost = 10, kAccessory = 11, kEqualizer = 12;
    current.setAudioBoost(0);  // Audio Boost on
    EXPECT_TRUE(vl::rowEnabled(at(kBoost), current));
    EXPECT_FALSE(vl::rowEnabled(at(kEqualizer), current));
    EXPECT_TRUE(change(kAccessory, 0)) << "the accessory reloads";
    // Switching the accessory on also writes Audio Boost off, although it was stored as on above.
    // From then on Boost and Equalizer are enabled in turn, never together.
    EXPECT_EQ(vl::selectionFor(*at(kBoost).kind, current), 1) << "Audio Boost shows Disable";
    EXPECT_FALSE(vl::rowEnabled(at(kBoost), current));
    EXPECT_TRUE(vl::rowEnabled(at(kEqualizer), current));
    EXPECT_TRUE(change(kAccessory, 1));
    EXPECT_TRUE(vl::rowEnabled(at(kBoost), current));
    EXPECT_FALSE(vl::rowEnabled(at(kEqualizer), current));
    EXPECT_EQ(vl::selectionFor(*at(kBoost).kind, current), 1) << "switching off leaves Audio Boost off";

    // Only 0x5570 reads the probe's flag for the accessory row.
    for (int info : {0, 2}) {
        // Both units are tried with 0 and 2. 0x5580 keeps the accessory row enabled either way,
        // while 2 disables it on 0x5570.
        in.deviceInfoStatus = info;
        in.deviceTarget = 0x5580;
        data = headsetWithFirmware(2, 6);
        EXPECT_TRUE(vl::rowEnabled(at(kAccessory), current)) << info;
        in.deviceTarget = 0x5570;
        data = headsetWithFirmware(1, 4);
        EXPECT_EQ(vl::rowEnabled(at(kAccessory), current), info == 0) << info;
    }
}

TEST_F(CameraFixture, OffFlagSwitchesShowEnableForZero) {
    in.deviceTarget = 0x5576;
    // A default record is read here, so this test depends on those flags starting at 0.
    const KUVOBluetoothDeviceData zero;
    // Auto Start Recording, Audio Boost, Voice Prompt and Hushwell Control are off flags.
    for (int row : {0, 1, 8, 11}) EXPECT_EQ(vl::selectionFor(*at(row).kind, zero), 0) << row;
    EXPECT_EQ(vl::selectionFor(*at(2).kind, zero), 1) << "VOX Phone 0 shows Disable";
    // Selection 1 is Disable, which an off flag stores as 1.
    change(0, 1);
    EXPECT_EQ(current.autoStartRecording(), 1);
}

}  // namespace
