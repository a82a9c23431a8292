/*
 * Covers the row lists of the 0x60xx units and two behaviours on top of them: HD Intercom
 * depending on Audio Concurra, and the mapping of the two ESS rows. Lists are compared through
 * expectRows; the other tests fetch rows by index, change them with applyRowChange and read the
 * result back from `current`. The indices hold only for the firmware each test builds, because a
 * version step can insert a row at the front.
 */
#include <gtest/gtest.h>

#include "record/KUVOBluetoothDeviceData.h"
#include "row_list_check.h"
#include "settings/all/all_settings_rows.h"

namespace {

using vl::RowChoiceInputs;
using vl::RowControl;
using vl::test::headsetWithFirmware;

const vl::test::KindTokens kTokens = {
    {"AC", {"Audio Concurra", RowControl::OnOff, 0}},     {"SN", {"Smart Navi System", RowControl::OnOff, 0}},
    {"AOO", {"Auto On-Off", RowControl::OnOff, 0}},       {"AB", {"Audio Boost", RowControl::OnOff, 0}},
    {"VPh", {"VOX Phone", RowControl::OnOff, 0}},         {"VIc", {"VOX Intercom", RowControl::OnOff, 0}},
    {"HDI", {"HD Intercom", RowControl::OnOff, 0}},       {"VS5", {"VOX Sensitivity", RowControl::PopUp, 5}},
    {"VPr", {"Voice Prompt", RowControl::OnOff, 0}},      {"HQ", {"High Quality A2DP", RowControl::OnOff, 0}},
    {"ST", {"Sidetone", RowControl::OnOff, 0}},           {"HC", {"Hushwell Control™", RowControl::OnOff, 0}},
    {"ESS", {"ESS Configuration", RowControl::PopUp, 4}}, {"ESSS", {"ESS Sensitivity", RowControl::PopUp, 3}},
};

// Lists are built from these by adding "SN " in front or " ESS ESSS" behind. Firmware can decide
// about SN: 0x6018 has plain BASIC at 1.0 and SN before it at 1.1.
#define BASIC "AB VPh VIc HDI VS5 VPr HQ ST HC"
#define CONCURRA "AC SN AOO AB VPh VIc HDI VS5 VPr ST HC"

TEST(Series60Lists, ByProductAndFirmwareClass) {
    struct Case {
        int code, major, minor;
        const char* rows;
    };
    // clang-format off
    const Case cases[] = {
        {0x6010, 1, 1, BASIC " ESS ESSS"},    {0x6010, 1, 2, "SN " BASIC " ESS ESSS"},
        {0x6012, 2, 0, "SN " BASIC " ESS ESSS"}, {0x6014, 1, 1, BASIC},
        {0x6016, 1, 2, "SN " BASIC},          {0x6018, 1, 0, BASIC},
        {0x6018, 1, 1, "SN " BASIC},          {0x6026, 0, 1, "SN " BASIC},
        {0x6020, 1, 0, "SN VPh VS5 VPr ST HC"}, {0x6022, 3, 0, "SN VPh VS5 VPr ST HC"},
        {0x6024, 1, 0, "SN VPh VS5 VPr ST HC"}, {0x6034, 1, 0, CONCURRA " ESS ESSS"},
        {0x6028, 1, 0, CONCURRA},             {0x6030, 1, 0, CONCURRA},
        {0x6032, 1, 0, CONCURRA},             {0x6036, 9, 0, CONCURRA},
    };
    // clang-format on
    for (const Case& c : cases) {
        const KUVOBluetoothDeviceData data = headsetWithFirmware(c.major, c.minor);
        RowChoiceInputs in{.deviceTarget = c.code, .data = &data};
        SCOPED_TRACE(testing::Message() << std::hex << "0x" << c.code << std::dec << " " << c.major << "." << c.minor);
        vl::test::expectRows(in, kTokens, c.rows);
    }
}

TEST(Series60Lists, ConcurraDisablesHdIntercomOnlyWhereListed) {
    const KUVOBluetoothDeviceData data = headsetWithFirmware(1, 2);
    KUVOBluetoothDeviceData current;
    // 0x6030 uses CONCURRA, where AC is row 0 and HDI row 6.
    RowChoiceInputs in{.deviceTarget = 0x6030, .data = &data};
    const auto concurra = *vl::allSettingsRowAt(in, 0);
    // Item 0 switches Concurra on and asks for a reload, since row 6 becomes disabled; item 1
    // further down enables it again.
    EXPECT_TRUE(vl::applyRowChange(concurra, 0x6030, 0, current, data));
    EXPECT_FALSE(vl::rowEnabled(*vl::allSettingsRowAt(in, 6), current));
    EXPECT_EQ(vl::informationFor(concurra, vl::kEnglish).boxSize, 2);
    vl::applyRowChange(concurra, 0x6030, 1, current, data);
    EXPECT_TRUE(vl::rowEnabled(*vl::allSettingsRowAt(in, 6), current));
    // 0x6010 has no Concurra row: HD Intercom stays enabled.
    current.setAudioVelunde(1);
    // At 1.2 this list begins SN AB VPh VIc HDI, so row 4 is HDI.
    in.deviceTarget = 0x6010;
    EXPECT_TRUE(vl::rowEnabled(*vl::allSettingsRowAt(in, 4), current));
}

TEST(Series60Lists, EssFieldsMapToItems) {
    const KUVOBluetoothDeviceData data = headsetWithFirmware(1, 2);
    KUVOBluetoothDeviceData current;
    RowChoiceInputs in{.deviceTarget = 0x6010, .data = &data};
    // SN at the front puts ESS at 10 and ESSS at 11; at 1.1, without SN, they would be 9 and 10.
    const auto status = *vl::allSettingsRowAt(in, 10), sensitivity = *vl::allSettingsRowAt(in, 11);
    EXPECT_EQ(vl::itemTextsFor(*status.kind, vl::kEnglish).at(2), "Flashing light + ESS");
    for (int item = 0; item < 4; ++item) {
        vl::applyRowChange(status, 0x6010, item, current, data);
        EXPECT_EQ(current.getEssStatus(), item);
        EXPECT_EQ(vl::selectionFor(*status.kind, current), item);
    }
    // Word 2: bit 2 clear is Medium whatever bit 3; bit 2 set gives Low or High by bit 3.
    struct Bits {
        int32_t word;
        const char* shown;
    };
    const auto gain = vl::itemTextsFor(*sensitivity.kind, vl::kEnglish);
    // 0x8 has only bit 3 and still reads Medium; 0xC has both bits and reads High. Comparing texts
    // keeps the check independent of the item order.
    for (const Bits b : {Bits{0x0, "Medium"}, Bits{0x8, "Medium"}, Bits{0x4, "Low"}, Bits{0xC, "High"}}) {
        current.setBasicSetting82At_with(2, b.word);
        const int item = vl::selectionFor(*sensitivity.kind, current);
        // A selection can be negative when nothing is chosen, and the cast below would turn that
        // into a huge index.
        ASSERT_GE(item, 0);
        EXPECT_EQ(gain.at(static_cast<std::size_t>(item)), b.shown) << b.word;
    }
    // The word still holds 0xC from the loop above, so leaving High means clearing a bit, not only
    // setting one.
    for (int item = 0; item < 3; ++item) {
        vl::applyRowChange(sensitivity, 0x6010, item, current, data);
        EXPECT_EQ(vl::selectionFor(*sensitivity.kind, current), item);
    }
}

}  // namespace
