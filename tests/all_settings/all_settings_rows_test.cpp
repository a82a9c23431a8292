/*
 * Tests the choice of rows by product code, firmware and FM flag, then what those rows do with a
 * record. allSettingsRowAt picks a row from the headset's record; applyRowChange writes the chosen
 * column or item into the working record and tells whether the table must reload; selectionFor and
 * rowEnabled read that record back. RowFixture therefore holds two records, data for the choice
 * and current for the values. The last group builds row kinds by hand to try rules and item lists
 * without a product's table.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "record/KUVOBluetoothDeviceData.h"
#include "row_list_check.h"
#include "settings/all/all_settings_rows.h"

namespace {

using vl::AllSettingsRow;
using vl::RowChoiceInputs;
using vl::RowControl;

KUVOBluetoothDeviceData headset(int major, int minor, int secondary = 0) {
    return vl::test::headsetWithFirmware(major, minor, 0, secondary);
}

const vl::test::KindTokens kTokens = {
    {"AB", {"Audio Boost", RowControl::OnOff, 0}},       {"SVC", {"Smart Volume Control", RowControl::PopUp, 4}},
    {"VPh", {"VOX Phone", RowControl::OnOff, 0}},        {"VIc", {"VOX Intercom", RowControl::OnOff, 0}},
    {"AC", {"Audio Concurra™", RowControl::OnOff, 0}},   {"ASP", {"Audio Source Priority", RowControl::PopUp, 2}},
    {"HDV", {"HD Voice", RowControl::OnOff, 0}},         {"HDI", {"HD Intercom", RowControl::OnOff, 0}},
    {"VS3", {"VOX Sensitivity", RowControl::PopUp, 3}},  {"VS5", {"VOX Sensitivity", RowControl::PopUp, 5}},
    {"VPr", {"Voice Prompt", RowControl::OnOff, 0}},     {"FMG", {"FM Station Guide", RowControl::OnOff, 0}},
    {"HQ", {"High Quality A2DP", RowControl::OnOff, 0}}, {"ST", {"Sidetone", RowControl::OnOff, 0}},
    {"HC", {"Hushwell Control™", RowControl::OnOff, 0}},
};

// `rows` holds the tokens in table order, so a token's place is its row index: in the 0x5623 list
// for 2.0, HDV is row 5 and HC row 10. The tests further down rely on these numbers.
struct ListCase {
    int code;
    int major, minor, secondary;
    int fm;  // fmRadioShowAndHide
    const char* rows;
};

// Every product and firmware class of the HID single-module family.
const ListCase kHidSingleModuleLists[] = {
    {0x5623, 1, 0, 0, 3, "AB VPh VIc HDI VPr HQ ST HC"},
    {0x5623, 1, 1, 0, 3, "AB VPh VIc HDI VS3 VPr HQ ST HC"},
    {0x5623, 2, 0, 0, 3, "AB VPh VIc AC ASP HDV HDI VS3 VPr ST HC"},
    {0x5623, 2, 0, 7, 3, "AB VPh VIc AC ASP HDV HDI VS3 VPr ST HC"},  // 2.0.x counts as 2.0
    {0x5622, 0, 9, 0, 3, "AB SVC VPh VIc HDI VPr HQ HC"},
    {0x5622, 1, 5, 0, 3, "AB SVC VPh VIc HDI VS3 VPr HQ HC"},
    {0x5622, 3, 0, 0, 3, "AB SVC VPh VIc AC ASP HDV HDI VS3 VPr FMG HC"},
    {0x5624, 1, 0, 0, 3, "AB SVC VPh VIc HDI VPr HQ HC"},
    {0x5624, 1, 9, 0, 3, "AB SVC VPh VIc HDI VS3 VPr HQ HC"},
    {0x5624, 2, 0, 0, 3, "AB SVC VPh VIc ASP HDV HDI VS3 VPr HC"},
    {0x6400, 0, 1, 0, 3, "AB VPh VIc AC ASP HDV HDI VS3 VPr FMG HC"},
    {0x6400, 5, 0, 0, 4, "AB VPh VIc AC ASP HDV HDI VS3 VPr FMG HC"},
    {0x6210, 1, 9, 0, 3, "AB VPh VIc HDI VPr FMG HQ HC"},
    {0x6210, 2, 0, 0, 3, "AB VPh VIc AC ASP HDV HDI VPr FMG HC"},
    {0x5526, 1, 0, 0, 3, "AB VPh VIc HDI VS5 VPr FMG HQ ST HC"},
    {0x5526, 2, 1, 0, 3, "AB VPh VIc AC ASP HDV HDI VS5 VPr FMG ST HC"},
    {0x5524, 1, 0, 0, 3, "AB VPr HQ HC"},
    {0x5524, 1, 1, 0, 3, "AB VPr FMG HQ HC"},
    {0x5524, 2, 0, 0, 3, "AB AC ASP HDV VPr FMG HC"},
    {0x5536, 1, 0, 0, 3, "AB VPr FMG HQ HC"},
    {0x5522, 9, 0, 0, 4, "AB VPr FMG HQ HC"},
    {0x5560, 1, 0, 0, 3, "FMG"},
    {0x5562, 4, 0, 0, 4, "FMG"},
    {0x3030, 1, 0, 0, 3, "VPr FMG HC"},
    {0x3040, 1, 0, 0, 4, "VPr FMG HC"},
    {0x3060, 2, 0, 0, 3, "VPr FMG HC"},
    {0x3032, 1, 0, 0, 3, "VPr FMG HC"},
    {0x3032, 1, 0, 0, 4, "VPr HC"},
    {0x3050, 1, 3, 0, 3, "VPr FMG HC"},
    {0x3050, 1, 4, 0, 3, "VPr FMG"},
    {0x3050, 1, 3, 0, 4, "VPr HC"},
    {0x3050, 1, 4, 0, 4, "VPr"},
};

TEST(AllSettingsLists, HidSingleModuleProductsByFirmwareClass) {
    for (const ListCase& c : kHidSingleModuleLists) {
        const KUVOBluetoothDeviceData data = headset(c.major, c.minor, c.secondary);
        RowChoiceInputs in{.deviceTarget = c.code, .data = &data, .fmRadioShowAndHide = c.fm};
        SCOPED_TRACE(testing::Message() << std::hex << "0x" << c.code << std::dec << " " << c.major << "." << c.minor
                                        << " fm " << c.fm);
        vl::test::expectRows(in, kTokens, c.rows);
        EXPECT_FALSE(vl::allSettingsRowAt(in, -1).has_value());
    }
}

// 0x3031 lies between two listed codes and 0x5625 right after one, so neither a range nor a shared
// prefix will do in place of an exact match.
TEST(AllSettingsLists, UnlistedProductHasAnEmptyTable) {
    const KUVOBluetoothDeviceData data = headset(2, 0);
    for (int code : {0x0000, 0x5627, 0x5625, 0x3031, 0xFFFF}) {
        RowChoiceInputs in{.deviceTarget = code, .data = &data};
        EXPECT_EQ(vl::allSettingsRowCount(in), 0) << std::hex << code;
        EXPECT_FALSE(vl::allSettingsRowAt(in, 0).has_value());
        const auto box = vl::informationFor(vl::allSettingsRowAt(in, 0), vl::kEnglish);
        EXPECT_TRUE(box.text.empty());
        EXPECT_EQ(box.boxSize, 2);
    }
}

// The row choice reads the headset's record, never the working copy.
TEST(AllSettingsLists, FirmwareClassComesFromTheHeadsetRecord) {
    // `in` is built once and keeps pointing at this record, so a new version is seen at the next
    // call. The counts 8, 9 and 11 are the lengths of the 0x5623 lists for 1.0, 1.1 and 2.0.
    KUVOBluetoothDeviceData data = headset(1, 0);
    RowChoiceInputs in{.deviceTarget = 0x5623, .data = &data};
    EXPECT_EQ(vl::allSettingsRowCount(in), 8);
    data.setDeviceVersionMinor(1);
    EXPECT_EQ(vl::allSettingsRowCount(in), 9);
    data.setDeviceVersionMajor(2);
    data.setDeviceVersionMinor(0);
    EXPECT_EQ(vl::allSettingsRowCount(in), 11);
}

// ---- value mappings -------------------------------------------------------------------

struct RowFixture : testing::Test {
    // Selects the rows; firmware 2.0 brings in the longer lists with HD Voice and source priority.
    // Values go into `current`, which keeps its defaults until a test changes it.
    KUVOBluetoothDeviceData data = headset(2, 0);
    KUVOBluetoothDeviceData current;
    AllSettingsRow at(int code, int row, int fm = 3) {
        RowChoiceInputs in{.deviceTarget = code, .data = &data, .fmRadioShowAndHide = fm};
        auto r = vl::allSettingsRowAt(in, row);
        // EXPECT and not ASSERT, since the ASSERT macros return without a value and cannot be used
        // in a function that returns one.
        EXPECT_TRUE(r.has_value());
        return r.value_or(AllSettingsRow{});
    }
};

// `get` reads the field behind the row straight from the record, past the mapping under test.
// `zeroIsOn` marks fields stored the other way round, where 0 is shown as Enable.
struct SwitchCase {
    int code, row;
    int32_t (KUVOBluetoothDeviceData::*get)() const;
    bool zeroIsOn;
};

// Columns through the row's handler into the record and back out again.
TEST_F(RowFixture, SwitchesRoundTripThroughTheRecord) {
    using D = KUVOBluetoothDeviceData;
    const SwitchCase cases[] = {
        {0x5623, 0, &D::audioBoost, true},       {0x5623, 1, &D::handsfreeVOX, false},
        {0x5623, 2, &D::intercomVOX, false},     {0x5623, 3, &D::audioVelunde, false},
        {0x5623, 5, &D::hdVoice, false},         {0x5623, 6, &D::hdIntercom, false},
        {0x5623, 8, &D::voicePrompt, true},      {0x5623, 9, &D::sidetone, false},
        {0x5623, 10, &D::hushwellControl, true}, {0x5622, 10, &D::fmStationGuide, false},
        {0x5526, 10, &D::sidetone, false},       {0x3030, 0, &D::voicePrompt, true},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.code << std::dec << " row " << c.row);
        const AllSettingsRow row = at(c.code, c.row);
        ASSERT_EQ(row.kind->control, RowControl::OnOff);
        for (int column : {0, 1}) {
            vl::applyRowChange(row, c.code, column, current, data);
            const int stored = (current.*c.get)();
            const bool on = column == 0;
            // Column 0 is Enable. For Audio Boost, on and zeroIsOn are both true, so 0 is
            // expected; for Sidetone, on is true and zeroIsOn false, so 1. Column 1 swaps both
            // results.
            EXPECT_EQ(stored, (on != c.zeroIsOn) ? 1 : 0) << "column " << column;
            EXPECT_EQ(vl::selectionFor(*row.kind, current), column);
        }
    }
    // Any non-zero value shows Enable; the reverse for an off flag.
    current.setHandsfreeVOX(7);
    EXPECT_EQ(vl::selectionFor(*at(0x5623, 1).kind, current), 0);
    current.setAudioBoost(7);
    EXPECT_EQ(vl::selectionFor(*at(0x5623, 0).kind, current), 1);
    current.setAudioBoost(0);
    EXPECT_EQ(vl::selectionFor(*at(0x5623, 0).kind, current), 0);
}

TEST_F(RowFixture, PopUpsMapItemsToStoredValues) {
    // VOX sensitivity, three levels: value v selects item v - 1.
    const AllSettingsRow vox3 = at(0x5623, 7);
    const std::vector<std::string> gain = {"Low", "Medium", "High"};
    EXPECT_EQ(vl::itemTextsFor(*vox3.kind, vl::kEnglish), gain);
    // Checked in both directions: item 2, High, is stored as 3, and 3 selects item 2 again.
    for (int item = 0; item < 3; ++item) {
        vl::applyRowChange(vox3, 0x5623, item, current, data);
        EXPECT_EQ(current.basicSetting46VVOXSensitivityAt(0), item + 1);
        EXPECT_EQ(vl::selectionFor(*vox3.kind, current), item);
    }
    // 0 lies below the first level: 0 - 1 = -1, which means no selection.
    current.setBasicSetting46VVOXSensitivity_with(0, 0);
    EXPECT_EQ(vl::selectionFor(*vox3.kind, current), -1);

    // Five levels on 0x5526: "1" .. "5".
    const AllSettingsRow vox5 = at(0x5526, 7);
    EXPECT_EQ(vl::itemTextsFor(*vox5.kind, vl::kEnglish), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    current.setBasicSetting46VVOXSensitivity_with(0, 1);
    EXPECT_EQ(vl::selectionFor(*vox5.kind, current), 0);

    // Smart volume: 0 is the Disable word, 3 is High.
    const AllSettingsRow smart = at(0x5622, 1);
    EXPECT_EQ(vl::itemTextsFor(*smart.kind, vl::kEnglish),
              (std::vector<std::string>{"Disable", "Low", "Medium", "High"}));
    // No offset here, unlike the VOX list: item 3 is stored as 3, because 0 is a choice of its
    // own.
    for (int item = 0; item < 4; ++item) {
        vl::applyRowChange(smart, 0x5622, item, current, data);
        EXPECT_EQ(current.basicSettingVK1SmartVolumeControlAt(0), item);
        EXPECT_EQ(vl::selectionFor(*smart.kind, current), item);
    }

    // Audio source priority: Intercom 0, Music 1.
    const AllSettingsRow priority = at(0x5623, 4);
    EXPECT_EQ(vl::itemTextsFor(*priority.kind, vl::kEnglish), (std::vector<std::string>{"Intercom", "Music"}));
    vl::applyRowChange(priority, 0x5623, 1, current, data);
    EXPECT_EQ(current.audioSourcePriority(), 1);
    EXPECT_EQ(vl::selectionFor(*priority.kind, current), 1);

    // No selection writes nothing.
    const KUVOBluetoothDeviceData before = current;
    // -1 is also what selectionFor returns when no item matches. The whole record is compared, so
    // a write to some other field would show too.
    vl::applyRowChange(priority, 0x5623, -1, current, data);
    EXPECT_EQ(current, before);
}

TEST_F(RowFixture, ItemTextsFollowTheInterfaceLanguage) {
    const AllSettingsRow priority = at(0x5623, 4);
    EXPECT_EQ(vl::itemTextsFor(*priority.kind, vl::kGerman), (std::vector<std::string>{"Intercom", "Musik"}));
    EXPECT_EQ(vl::labelFor(*priority.kind, vl::kFrench), "Priorité de la source audio");
    const AllSettingsRow smart = at(0x5622, 1);
    EXPECT_EQ(vl::itemTextsFor(*smart.kind, vl::kPolish).at(3), "Wysokie");
    // Out of range falls back to English rather than reading past a table.
    EXPECT_EQ(vl::labelFor(*priority.kind, 99), "Audio Source Priority");
    EXPECT_EQ(vl::itemTextsFor(*smart.kind, -3).at(1), "Low");
}

// ---- enable conditions and reloads ------------------------------------------------------

TEST_F(RowFixture, ConcurraDisablesItsDependentRowsFromFirmware2) {
    struct Case {
        int code;
        std::vector<int> dependent;
        int concurraRow;  // -1: the list has none
    };
    // The dependent rows are ASP, HDV and HDI; 0x5524 has no HDI and so just two of them. 0x5624
    // has no Concurra row, yet its rows still obey the stored value.
    const Case cases[] = {{0x5623, {4, 5, 6}, 3},
                          {0x5622, {5, 6, 7}, 4},
                          {0x5624, {4, 5, 6}, -1},
                          {0x6400, {4, 5, 6}, 3},
                          {0x5524, {2, 3}, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.code);
        RowChoiceInputs in{.deviceTarget = c.code, .data = &data};
        const int count = vl::allSettingsRowCount(in);
        // Only 1 disables: 0 and 2 leave the dependent rows enabled, so the value has to be
        // compared with 1 and not tested for non-zero.
        for (int value : {0, 1, 2}) {
            current.setAudioVelunde(value);
            for (int r = 0; r < count; ++r) {
                const bool dependent = std::find(c.dependent.begin(), c.dependent.end(), r) != c.dependent.end();
                EXPECT_EQ(vl::rowEnabled(*vl::allSettingsRowAt(in, r), current), !(dependent && value == 1))
                    << "row " << r << " value " << value;
            }
        }
        if (c.concurraRow >= 0) {
            // The loop leaves 2 in the field, so the 1 read back comes from this change. Checking
            // one dependent row is enough, the loop having tried the others.
            const AllSettingsRow concurra = at(c.code, c.concurraRow);
            EXPECT_TRUE(vl::applyRowChange(concurra, c.code, 0, current, data)) << "Concurra reloads the table";
            EXPECT_EQ(current.audioVelunde(), 1);
            EXPECT_FALSE(vl::rowEnabled(at(c.code, c.dependent.front()), current));
            vl::applyRowChange(concurra, c.code, 1, current, data);
            EXPECT_TRUE(vl::rowEnabled(at(c.code, c.dependent.front()), current));
        }
    }
}

TEST_F(RowFixture, OlderListsKeepDependentRowsEnabledAndOnlyConcurraReloads) {
    // Firmware 1.5 replaces the fixture's 2.0 before `in` is used. HDI is in the 1.x lists too,
    // and here it stays enabled with the value 1 that would disable it at 2.0. Those lists have no
    // Concurra row, so no change asks for a reload.
    data = headset(1, 5);
    current.setAudioVelunde(1);
    RowChoiceInputs in{.deviceTarget = 0x5623, .data = &data};
    for (int r = 0; r < vl::allSettingsRowCount(in); ++r) {
        const auto row = vl::allSettingsRowAt(in, r);
        EXPECT_TRUE(vl::rowEnabled(*row, current)) << r;
        EXPECT_FALSE(vl::applyRowChange(*row, 0x5623, 0, current, data)) << "row " << r << " reloads";
    }
}

// ---- information ------------------------------------------------------------------------

std::string pageTexts(std::string_view op, int language, const KUVOBluetoothDeviceData&) {
    // Answers for VOX Intercom in Japanese alone and for HD Intercom in whatever language is
    // asked; the empty text for the rest drives informationFor to its fallback. A %@ is a place to
    // be filled with the row's label, twice in the first text.
    if (op == "stringInformationVOXIntercom" && language == vl::kJapanese) return "[VOX] %@ / %@";
    if (op == "stringInformationHDIntercom") return "[HD] %@";
    return {};
}

TEST_F(RowFixture, InformationBoxesCarryTheirSizesAndFillIns) {
    struct Case {
        int row;
        int size;
    };
    // Sizes are read before the text source is installed, so they hold without it. Row 3, Audio
    // Concurra, has the largest at 6.
    for (const Case c : {Case{2, 4}, Case{3, 6}, Case{4, 4}, Case{0, 2}, Case{6, 2}, Case{10, 2}}) {
        EXPECT_EQ(vl::informationFor(at(0x5623, c.row), vl::kEnglish).boxSize, c.size) << "row " << c.row;
    }
    // The source outlives this test unless it is taken out: the reset at the end keeps it from
    // reaching later tests, and using EXPECT in between lets a failed check still get to that
    // line.
    vl::setInformationTextSource(&pageTexts);
    EXPECT_EQ(vl::informationFor(at(0x5623, 2), vl::kJapanese).text, "[VOX] VOXインターコム / VOXインターコム");
    EXPECT_EQ(vl::informationFor(at(0x5623, 6), vl::kKorean).text, "[HD] HD 인터컴");
    // Without the page's text the box still names the setting.
    EXPECT_EQ(vl::informationFor(at(0x5623, 1), vl::kEnglish).text, "[VOX Phone]");
    vl::setInformationTextSource(nullptr);
}

}  // namespace

namespace {

// The rules between rows that several families share, on row kinds built
// here the way a family list would declare them.
TEST(AllSettingsRules, AudioVelundeAgainstHdIntercomAndHdVoice) {
    using vl::OnOffSetting;
    const vl::RowKind velunde{.handler = OnOffSetting::AudioVelunde, .rule = vl::ExtraRule::VelundeAgainstHD};
    const vl::RowKind hdIntercom{.handler = OnOffSetting::HDIntercom, .rule = vl::ExtraRule::VelundeAgainstHD};
    const vl::RowKind hdVoice{.handler = OnOffSetting::HDVoice, .rule = vl::ExtraRule::VelundeAgainstHD};
    const int code = 0x3170;  // keeps all three in the 62W/74T words
    KUVOBluetoothDeviceData data, current;
    // Both HD settings start at on, so the zeros read later show that turning Audio Velunde on
    // cleared them. Going the other way, turning either HD setting on clears Audio Velunde.
    current.SetBasicSetting62WHDIntercom(1);
    current.SetBasicSetting74THDVoice(1);
    EXPECT_TRUE(vl::applyRowChange({&velunde}, code, 0, current, data));
    EXPECT_EQ(current.GetBasicSetting62WAudioVelunde(), 1);
    EXPECT_EQ(current.GetBasicSetting62WHDIntercom(), 0);
    EXPECT_EQ(current.GetBasicSetting74THDVoice(), 0);
    EXPECT_TRUE(vl::applyRowChange({&hdIntercom}, code, 0, current, data));
    EXPECT_EQ(current.GetBasicSetting62WAudioVelunde(), 0);
    // Needed again because HD Intercom has just cleared it; without this the zero below would
    // prove nothing.
    current.SetBasicSetting62WAudioVelunde(1);
    EXPECT_TRUE(vl::applyRowChange({&hdVoice}, code, 0, current, data));
    EXPECT_EQ(current.GetBasicSetting62WAudioVelunde(), 0);
    // Turning HD Voice off leaves Velunde alone but still reloads.
    current.SetBasicSetting62WAudioVelunde(1);
    EXPECT_TRUE(vl::applyRowChange({&hdVoice}, code, 1, current, data));
    EXPECT_EQ(current.GetBasicSetting62WAudioVelunde(), 1);
}

TEST(AllSettingsRules, SpeakerSoundRecordingAndItsSources) {
    using vl::OnOffSetting;
    const vl::RowKind main{.handler = OnOffSetting::SpeakerSoundRecording,
                           .rule = vl::ExtraRule::SpeakerSoundRecordingMain};
    const vl::RowKind phone{.handler = OnOffSetting::SpeakerSoundRecordingPhone,
                            .rule = vl::ExtraRule::SpeakerSoundRecordingSource,
                            .hasInfoButton = false};
    const vl::RowKind music{.handler = OnOffSetting::SpeakerSoundRecordingMusic,
                            .rule = vl::ExtraRule::SpeakerSoundRecordingSource,
                            .hasInfoButton = false};
    KUVOBluetoothDeviceData data, current;
    // With no source chosen yet, turning the main switch on picks Music, FM radio and Intercom and
    // leaves Phone off. A record with sources already set would not exercise that.
    ASSERT_TRUE(current.emptyCheckSpeakerSoundRecording());
    EXPECT_TRUE(vl::applyRowChange({&main}, 0x4631, 0, current, data));
    EXPECT_EQ(current.getBasicSetting46QCameraSpeakerSoundRecording(), 1);
    EXPECT_EQ(current.getBasicSetting46QCameraSpeakerSoundRecordingMusic(), 1);
    EXPECT_EQ(current.getBasicSetting46QCameraSpeakerSoundRecordingFMRadio(), 1);
    EXPECT_EQ(current.getBasicSetting46QCameraSpeakerSoundRecordingIntercom(), 1);
    EXPECT_EQ(current.getBasicSetting46QCameraSpeakerSoundRecordingPhone(), 0);
    // A source going off while others stay on: no reload.
    EXPECT_FALSE(vl::applyRowChange({&music}, 0x4631, 1, current, data));
    // Set directly, past the rule, so the main switch stays on with no source left. Phone then
    // becomes the single source, and turning it off is the case that takes the main switch down.
    current.setBasicSetting46QCameraSpeakerSoundRecordingFMRadio(0);
    current.setBasicSetting46QCameraSpeakerSoundRecordingIntercom(0);
    EXPECT_FALSE(vl::applyRowChange({&phone}, 0x4631, 0, current, data));
    // The last source off turns the main switch off and reloads.
    EXPECT_TRUE(vl::applyRowChange({&phone}, 0x4631, 1, current, data));
    EXPECT_EQ(current.getBasicSetting46QCameraSpeakerSoundRecording(), 0);
}

TEST(AllSettingsRules, SharedChoiceLists) {
    // One kind is altered step by step, and what is not reassigned carries over: itemCount is
    // still 9 for the two preset lists, which return their five texts regardless.
    vl::RowKind k{.control = vl::RowControl::PopUp, .items = vl::ItemList::NumberedChannels, .itemCount = 9};
    auto items = vl::itemTextsFor(k, vl::kEnglish);
    ASSERT_EQ(items.size(), 9u);
    EXPECT_EQ(items.front(), "Channel 1");
    EXPECT_EQ(items.back(), "Channel 9");
    EXPECT_EQ(vl::itemTextsFor(k, vl::kGerman).at(2), "Kanal 3");
    k.items = vl::ItemList::AudioEqualizerPresets;
    EXPECT_EQ(vl::itemTextsFor(k, vl::kEnglish),
              (std::vector<std::string>{"Off", "Balance", "Bass Boost", "Mid Boost", "Treble Boost"}));
    k.items = vl::ItemList::AudioEqualizerPresetsTZ;
    EXPECT_EQ(vl::itemTextsFor(k, vl::kEnglish),
              (std::vector<std::string>{"Music Balance", "Music Enhanced", "Voice", "Bass Boost", "Treble Boost"}));
    // The TZ list's boost entries are their own tables.
    EXPECT_NE(vl::itemTextsFor(k, vl::kFrench).at(3), "Basses renforcées");
    k.items = vl::ItemList::NumberedLevels;
    k.itemCount = 10;
    EXPECT_EQ(vl::itemTextsFor(k, vl::kKorean).back(), "10");
    // Reversed mapping, e.g. 10 - value.
    k.map = vl::ValueMap::ItemIsReversed;
    // With ItemIsReversed the item is offset minus value, so the 3 stored below gives 10 - 3 = 7.
    // The getter supplies the value here, since this kind names no handler.
    k.offset = 10;
    k.getter = [](const KUVOBluetoothDeviceData& d) { return d.audioSourcePriority(); };
    KUVOBluetoothDeviceData d;
    d.setAudioSourcePriority(3);
    EXPECT_EQ(vl::selectionFor(k, d), 7);
    // 10 minus INT32_MIN is 2147483658, more than an int32_t holds, so the mapping must yield no
    // selection instead of overflowing.
    d.setAudioSourcePriority(INT32_MIN);
    EXPECT_EQ(vl::selectionFor(k, d), -1);
}

}  // namespace
