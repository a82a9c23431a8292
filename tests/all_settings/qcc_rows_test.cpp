/*
 * Checks the row lists of a wide range of product codes, then what individual rows do. A table
 * fixes which rows appear, and in what order, for each product, firmware and flag; the later tests
 * address rows by their position in those lists, so reordering a list also moves the numbers used
 * there. Item texts and list choice come from the headset's record, while edits go into a second
 * record, current, which decides selections and whether rows are enabled. The remaining tests
 * cover information texts, stored values that differ from item indexes, and one row that logs when
 * it is read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/link_log.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "row_list_check.h"
#include "settings/all/all_settings_rows.h"

namespace {

using vl::RowChoiceInputs;
using vl::RowControl;
using vl::test::headsetWithFirmware;

// Some tokens share a label and differ only in item count, such as UL10 and UL11 or HL2, HL11 and
// HL13, so a list with the right row but the wrong choices still fails.
const vl::test::KindTokens kTokens = {
    {"EQ", {"Audio Equalizer", RowControl::PopUp, 5}},
    {"VPh", {"VOX Phone", RowControl::OnOff, 0}},
    {"VIc", {"VOX Intercom", RowControl::OnOff, 0}},
    {"AC", {"Audio Concurra™", RowControl::OnOff, 0}},
    {"ASP", {"Audio Source Priority", RowControl::PopUp, 2}},
    {"HDV", {"HD Voice", RowControl::OnOff, 0}},
    {"HDI", {"HD Intercom", RowControl::OnOff, 0}},
    {"UL11", {"Unit Language", RowControl::PopUp, 11}},
    {"UL10", {"Unit Language", RowControl::PopUp, 10}},
    {"VPr", {"Voice Prompt", RowControl::OnOff, 0}},
    {"ADV", {"Advanced features", RowControl::OnOff, 0}},
    {"HDSA", {"HD Speaker Accessory", RowControl::OnOff, 0}},
    {"HL11", {"Headset Language", RowControl::PopUp, 11}},
    {"HL13", {"Headset Language", RowControl::PopUp, 13}},
    {"HL2", {"Headset Language", RowControl::PopUp, 2}},
    {"AB", {"Audio Boost", RowControl::OnOff, 0}},
    {"ST", {"Sidetone", RowControl::OnOff, 0}},
    {"HC", {"Hushwell Control™", RowControl::OnOff, 0}},
    {"SN", {"Smart Navi System", RowControl::OnOff, 0}},
    {"AO", {"AUTO OFF", RowControl::OnOff, 0}},
    {"SM", {"Simple Mode", RowControl::OnOff, 0}},
    {"VS5", {"VOX Sensitivity", RowControl::PopUp, 5}},
    {"LANG", {"Language", RowControl::PopUp, 8}},
    {"SENS", {"Intercom-audio Velunde Sensi...", RowControl::PopUp, 5}},
    {"FMG", {"FM Station Guide", RowControl::OnOff, 0}},
    {"BV", {"Background Volume", RowControl::PopUp, 10}},
};

// These are macros, not constants, so that adjacent string literals join at compile time. The
// neighbouring literals must supply the separating spaces: "EQ " PACK_TAIL " UL11" becomes one
// token list.
#define PACK_TAIL "VPh VIc AC ASP HDV HDI"
#define WITH_FM "EQ VPh VIc AC ASP HDV HDI HL11 VPr FMG"
#define VELKORN "VPh VIc AC ASP HDV HDI HL11 VPr FMG ST VS5 EQ"

// Products listed twice mark a firmware or flag boundary: 0x4023 gains AC between 2.2 and 2.3,
// 0x6043 goes from HL11 to HL13 at 1.1, and 0x3070 loses FMG when the flag is 4. The flag does not
// matter everywhere, since 0x5552 keeps FMG with 4. A "-" stands for a row that is counted but has
// no cell.
const vl::test::ListCase kCases[] = {
    {0x3341, 1, 0, 3, "EQ " PACK_TAIL " UL11 VPr ADV"},
    {0x3342, 1, 0, 3, "EQ " PACK_TAIL " UL10 VPr ADV", 0, 2},
    {0x3343, 1, 0, 4, "EQ " PACK_TAIL " UL10 VPr ADV", 0, 1},
    {0x3340, 2, 0, 3, "HDSA EQ " PACK_TAIL " UL11 VPr ADV"},
    {0x3420, 1, 0, 3, PACK_TAIL " UL10 VPr ADV", 0, 3},
    {0x3430, 1, 0, 3, PACK_TAIL " UL11 VPr ADV"},
    {0x3085, 1, 0, 3, "HL11 VPr"},
    {0x6038, 1, 0, 3, "AB HDI ST HC SN AO SM VPh VS5 VPr LANG"},
    {0x6039, 2, 0, 4, "AB HDI ST HC SN AO SM VPh VS5 VPr LANG"},
    {0x5630, 1, 0, 3, "SENS - - -"},
    {0x5632, 1, 0, 3, "SENS - - -"},
    {0x5552, 1, 0, 4, "EQ HDV VPr FMG HL11"},
    {0x5553, 1, 0, 3, "EQ HDV VPr FMG HL11"},
    {0x321B, 1, 0, 4, "EQ VPh VIc AC ASP HDV HDI HL11 VPr FMG ST"},
    {0x6042, 3, 0, 3, "EQ VPh VIc ASP HDV HDI HL11 VPr ST AO VS5"},
    {0x6043, 1, 0, 3, "EQ VPh VIc ASP HDV HDI HL11 VPr ST AO VS5"},
    {0x6043, 1, 1, 3, "EQ VPh VIc ASP HDV HDI HL13 VPr ST AO VS5"},
    {0x5589, 1, 0, 3, WITH_FM},
    {0x5590, 1, 0, 0, WITH_FM},
    {0x5591, 1, 0, 4, "EQ VPh VIc AC ASP HDV HDI HL11 VPr"},
    {0x5593, 1, 0, 3, WITH_FM},
    {0x5597, 1, 0, 3, WITH_FM},
    {0x6900, 1, 0, 4, "EQ VPh VIc AC ASP HDV HDI HL11 VPr"},
    {0x6910, 1, 0, 3, WITH_FM},
    {0x5442, 1, 0, 3, WITH_FM},
    {0x5444, 1, 0, 3, WITH_FM},
    {0x5445, 1, 0, 4, "EQ VPh VIc AC ASP HDV HDI HL11 VPr"},
    {0x5592, 1, 0, 3, "VPh VIc AC ASP HDV HDI HL11 VPr FMG"},
    {0x5594, 1, 0, 4, "VPh VIc AC ASP HDV HDI HL11 VPr"},
    {0x4023, 2, 2, 3, "VPh HDV HDI HL11 VPr"},
    {0x4023, 2, 3, 3, "VPh AC HDV HDI HL11 VPr"},
    {0x4025, 1, 0, 3, "VPh AC HDV HDI HL11 VPr"},
    {0x3350, 1, 0, 3, "VPh VIc AC ASP HDV HDI HL11"},
    {0x3360, 1, 0, 4, "VPh VIc AC ASP HDV HDI HL11"},
    {0x3370, 1, 0, 4, "VPh VIc AC ASP HDV HDI HL11 VPr FMG"},
    {0x3410, 1, 0, 4, VELKORN},
    {0x5441, 1, 0, 3, "VPh VIc AC ASP HDV HDI HL11 VPr FMG ST VS5"},
    {0x5451, 1, 0, 3, "VPh VIc AC ASP HDV HDI HL11 VPr FMG ST VS5"},
    {0x3380, 1, 0, 3, "VPh VIc AC ASP HDV HDI HL11 VPr ST VS5"},
    {0x5440, 1, 0, 3, "HL11 VPh VIc AC ASP HDV HDI ST VS5 VPr"},
    {0x5443, 1, 0, 3, "HL11 VPh VIc AC ASP HDV HDI ST VS5 VPr"},
    {0x5446, 1, 0, 3, "HL11 VPh VIc AC ASP HDV HDI ST VS5 VPr"},
    {0x6461, 1, 0, 3, "BV AC"},
    {0x6481, 1, 0, 3, "BV AC"},
    {0x6491, 1, 0, 3, "BV AC"},
    {0x6620, 1, 0, 3, "BV AC"},
    {0x5596, 1, 0, 3, "EQ HL2 VPh VIc AC ASP HDV HDI VPr"},
    {0x5595, 1, 0, 3, "EQ VPh VIc AC ASP HDV HDI VPr"},
    {0x5598, 1, 0, 3, "EQ VPh VIc AC ASP HDV HDI VPr"},
    {0x3701, 1, 0, 3, "VPh VIc AC ASP HDV HDI VPr ST VS5"},
    {0x3400, 1, 0, 3, "EQ VPh HDV HDI HL11 VPr"},
    {0x3400, 1, 1, 3, "EQ VPh AC ASP HDV HDI HL11 VPr"},
    {0x3070, 1, 0, 3, "UL11 VPr FMG ST"},
    {0x3070, 1, 0, 4, "UL11 VPr ST"},
    {0x3080, 1, 0, 3, "UL11 VPr ST"},
    {0x6310, 1, 0, 3, "UL11 VPr"},
    {0x6320, 1, 0, 3, "UL11 VPh HDV HDI VPr HC"},
    {0x6330, 1, 0, 3, "UL11 VPh HDV HDI VPr HC"},
    {0x6335, 1, 0, 3, "UL11 VPh HDV HDI VPr HC"},
};

KUVOBluetoothDeviceData headset(int major, int minor, int pack) {
    KUVOBluetoothDeviceData d = headsetWithFirmware(major, minor);
    d.setDevicelanguagePackType(pack);
    return d;
}

TEST(QccLists, ByProductFirmwareClassAndFlags) { vl::test::expectLists(kCases, kTokens); }

// The row is a position in that product's list, and the optional is dereferenced unchecked, so the
// caller must name a row that has a cell. The inputs point at data only for the length of the
// call.
std::vector<std::string> itemsOf(int code, int row, const KUVOBluetoothDeviceData& data) {
    const RowChoiceInputs in{.deviceTarget = code, .data = &data};
    return vl::itemTextsFor(*vl::allSettingsRowAt(in, row)->kind, vl::kEnglish);
}

TEST(QccLists, LanguageItemsFollowPackTypeAndFirmware) {
    // Row 7 of 0x3341 is its unit language, after EQ and the six PACK_TAIL rows.
    const auto none = itemsOf(0x3341, 7, headset(1, 0, 0));
    EXPECT_EQ(none, (std::vector<std::string>{"English", "French", "Spanish", "Italian", "German", "Dutch", "Chinese",
                                              "Korean", "Japanese", "Finnish", "Czech"}));
    // Packs 1, 3 and 7 give the same first, second and last names; pack 2 below differs at the
    // front, with Russian in place of English.
    for (int pack : {1, 3, 7}) {
        const auto other = itemsOf(0x3341, 7, headset(1, 0, pack));
        EXPECT_EQ(other.front(), "English") << pack;
        EXPECT_EQ(other.at(1), "Danish") << pack;
        EXPECT_EQ(other.back(), "Greek") << pack;
    }
    const auto russian = itemsOf(0x3341, 7, headset(1, 0, 2));
    EXPECT_EQ(russian.front(), "Russian");
    EXPECT_EQ(russian.at(1), "Danish");

    // Firmware 1.1 selects the 13-item list for 0x6043, so items 11 and 12 lie just past the end
    // of the 11-item list used at 1.0.
    const auto newer = itemsOf(0x6043, 6, headset(1, 1, 0));
    EXPECT_EQ(newer.at(11), "Polish");
    EXPECT_EQ(newer.at(12), "Slovene");
    EXPECT_EQ(
        itemsOf(0x6038, 10, headset(1, 0, 0)),
        (std::vector<std::string>{"English", "Italian", "French", "German", "Spanish", "Dutch", "Polish", "Slovene"}));
    EXPECT_EQ(itemsOf(0x5596, 1, headset(1, 0, 0)), (std::vector<std::string>{"English", "Hindi"}));
}

// The pack-type units fold the stored language code past the gap in the
// list: the picked item reads back as the same item.
TEST(QccLists, PackUnitLanguageReadsBackThePickedItem) {
    for (int pack : {0, 1, 2}) {
        // current starts as a copy and takes the edits, while the inputs keep pointing at data, so
        // the list cannot shift under the loop.
        KUVOBluetoothDeviceData data = headset(1, 0, pack), current = data;
        const RowChoiceInputs in{.deviceTarget = 0x3342, .data = &data};
        const auto language = *vl::allSettingsRowAt(in, 7);
        // The count is taken from the row itself, so that every item is tried whichever list the
        // pack selects.
        const int count = static_cast<int>(vl::itemTextsFor(*language.kind, vl::kEnglish).size());
        for (int item = 0; item < count; ++item) {
            vl::applyRowChange(language, 0x3342, item, current, data);
            EXPECT_EQ(vl::selectionFor(*language.kind, current), item) << "pack " << pack << " item " << item;
        }
    }
    // Without a pack, Chinese (item 6) is stored as language code 7.
    KUVOBluetoothDeviceData data = headset(1, 0, 0), current = data;
    const RowChoiceInputs in{.deviceTarget = 0x3342, .data = &data};
    vl::applyRowChange(*vl::allSettingsRowAt(in, 7), 0x3342, 6, current, data);
    // The mask keeps the low four bits, where the language code is found, and ignores whatever
    // else the word holds.
    EXPECT_EQ(current.basicSetting82T(1) & 0xF, 7);
}

// Rows are looked up afresh through in on each call, so a test can switch product midway by
// assigning in.deviceTarget, while current keeps its values. Googletest builds a new fixture for
// each test, so edits do not leak between them.
struct QccFixture : testing::Test {
    KUVOBluetoothDeviceData data = headset(1, 0, 0);
    KUVOBluetoothDeviceData current;
    RowChoiceInputs in{.deviceTarget = 0x321B, .data = &data};
    // value() throws when a row has no cell, which fails the test instead of reading an empty
    // optional.
    vl::AllSettingsRow at(int row) { return vl::allSettingsRowAt(in, row).value(); }
    // Passes on the handler's result, which is true when the change calls for a reload. The
    // selection is an item index, or 0 for on and 1 for off in an on/off row.
    bool change(int row, int selection) {
        return vl::applyRowChange(at(row), in.deviceTarget, selection, current, data);
    }
};

// Concurra is stored as 1 for on and 2 for off, so choice 0 on row 3 stores 1. In the 0x321B list,
// rows 4 to 6 are ASP, HDV and HDI, and row 7 is the headset language, which stays enabled.
TEST_F(QccFixture, ConcurraDisablesItsRowsWithoutTouchingTheirValues) {
    current.setHdIntercom(1);
    current.setHdVoice(1);
    EXPECT_TRUE(change(3, 0)) << "Audio Concurra reloads";
    EXPECT_EQ(current.audioVelunde(), 1);
    for (int r = 4; r <= 6; ++r) EXPECT_FALSE(vl::rowEnabled(at(r), current)) << r;
    EXPECT_TRUE(vl::rowEnabled(at(7), current));
    EXPECT_EQ(current.hdIntercom(), 1) << "no exclusion between Concurra and HD";
    EXPECT_EQ(current.hdVoice(), 1);
    // Written straight to the record, without the row's handler, to show that enabling depends on
    // the stored value alone.
    current.setAudioVelunde(2);
    for (int r = 4; r <= 6; ++r) EXPECT_TRUE(vl::rowEnabled(at(r), current)) << r;
    current.setAudioVelunde(1);
    EXPECT_FALSE(change(6, 1)) << "HD Intercom neither reloads";
    EXPECT_EQ(current.audioVelunde(), 1) << "nor switches Concurra off";
    // Only Concurra and the accessory reload, in any list.
    for (int r = 0; r < vl::allSettingsRowCount(in); ++r) {
        // Skipping row 3 also leaves Concurra on, which the 0x6042 check at the end of this test
        // relies on.
        if (r == 3) continue;
        EXPECT_FALSE(change(r, 0)) << r;
    }
    in.deviceTarget = 0x3340;
    EXPECT_TRUE(change(0, 0)) << "HD Speaker Accessory reloads";
    EXPECT_EQ(current.GetBasicSettingDmestaHDSpeakerAccessory(), 1);
    // A list without Concurra still disables the three rows while it is on.
    in.deviceTarget = 0x6042;
    // With no AC row in the 0x6042 list, the same three settings move up to rows 3 to 5.
    for (int r = 3; r <= 5; ++r) EXPECT_FALSE(vl::rowEnabled(at(r), current)) << r;
}

TEST_F(QccFixture, InformationTextsAndBoxes) {
    // Each entry gives product, row, text key and box size. The text depends on the product as
    // well as the label: VOX Sensitivity has one key on 0x6038 and another on 0x6042. The size is
    // not tied to the key either, as the headset language text uses 2 on 0x321B and 4 on 0x5440.
    const vl::test::InformationCase infos[] = {
        {0x321B, 0, "stringInformationAudioEqualizer", 4},
        {0x321B, 2, "stringInformationVOXIntercom", 4},
        {0x321B, 3, "stringInformationAudioConcurraOneModule", 6},
        {0x321B, 4, "stringInformationAudioSourcePriority", 4},
        {0x321B, 7, "stringInformationHeadsetLanguage", 2},
        {0x3341, 7, "stringInformationUnitLanguage", 2},
        {0x3341, 9, "stringInformationUILayer", 2},
        {0x3340, 0, "stringInformationHDSpeakerAccessorySelect", 2},
        {0x6038, 4, "stringInformationSmartNaviSystem", 2},
        {0x6038, 5, "stringInformationAutoOff", 2},
        {0x6038, 6, "stringInformationSimpleUI", 2},
        {0x6038, 8, "stringInformationVOXSensitivityForValdrin", 2},
        {0x6038, 10, "stringInformationUnitLanguageRTel", 2},
        {0x5630, 0, "stringInformationVOXSensitivity", 2},
        {0x6042, 10, "stringInformationVOXSensitivity", 2},
        {0x4025, 1, "stringInformationAudioConcurraWithQCC", 6},
        {0x6461, 0, "stringInformationBackgroundVolume", 2},
        {0x5440, 0, "stringInformationHeadsetLanguage", 4},
        {0x3701, 2, "stringInformationAudioConcurraWithQCC", 6},
        {0x6320, 5, "stringInformationHushwellControl", 2},
    };
    vl::test::expectInformation(infos, data);
}

// The stored value is the item index plus one: picking item 4 stores 5, and picking item 0 stores
// 1. A stored 0 therefore reads as -1, which matches no item.
TEST_F(QccFixture, SensitivitiesReadValueMinusOne) {
    in.deviceTarget = 0x5630;
    current.SetBasicSettingQCCAudioVelundeSensitivity(0);
    EXPECT_EQ(vl::selectionFor(*at(0).kind, current), -1) << "0 selects no item";
    change(0, 4);
    EXPECT_EQ(current.GetBasicSettingQCCAudioVelundeSensitivity(), 5);
    // Asks for the row directly because at() would throw here.
    EXPECT_FALSE(vl::allSettingsRowAt(in, 1).has_value()) << "counted rows without a cell";
    in.deviceTarget = 0x3380;
    // Row 9 is VOX Sensitivity, the last row of the 0x3380 list.
    change(9, 0);
    EXPECT_EQ(current.GetBasicSettingVELKORNVOXSensitivity(), 1);
    EXPECT_EQ(vl::selectionFor(*at(9).kind, current), 0);
}

TEST_F(QccFixture, TheLanguageRowOf6038LogsTheValueItShows) {
    std::vector<std::string> lines;
    // The sink captures lines by reference, so it must be cleared before lines goes out of scope.
    vl::setLinkLogSink([&](const std::string& line) { lines.push_back(line); });
    in.deviceTarget = 0x6038;
    current.setT475Language(3);
    // This language is stored as the item index itself, with no offset. The single read produces
    // the single log line expected below, so another selectionFor call on this row here would
    // break the comparison. A non-fatal check is used, so the sink is still cleared if it fails.
    EXPECT_EQ(vl::selectionFor(*at(10).kind, current), 3);
    vl::setLinkLogSink({});
    EXPECT_EQ(lines, (std::vector<std::string>{"PQPQ # 3\n"}));
}

}  // namespace
