/*
 * Pins the settings row lists of the 0x54xx, 0x57xx and 0x59xx units by device code, firmware
 * version and FM flag, then the behaviour of single rows. The list test hands each table entry to
 * expectRows, which compares row count, labels, controls and item counts. The second test
 * addresses rows by their position in those lists, so a row added or moved there means new indices
 * here. It also passes one `current` record through its blocks, which makes their order matter.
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
    {"AB", {"Audio Boost", RowControl::OnOff, 0}},       {"SVC", {"Smart Volume Control", RowControl::PopUp, 4}},
    {"VPh", {"VOX Phone", RowControl::OnOff, 0}},        {"VIc", {"VOX Intercom", RowControl::OnOff, 0}},
    {"AV", {"Audio Velunde™", RowControl::OnOff, 0}},    {"ASP", {"Audio Source Priority", RowControl::PopUp, 2}},
    {"HDV", {"HD Voice", RowControl::OnOff, 0}},         {"HDI", {"HD Intercom", RowControl::OnOff, 0}},
    {"VS5", {"VOX Sensitivity", RowControl::PopUp, 5}},  {"VPr", {"Voice Prompt", RowControl::OnOff, 0}},
    {"FMG", {"FM Station Guide", RowControl::OnOff, 0}}, {"HQ", {"High Quality A2DP", RowControl::OnOff, 0}},
    {"ST", {"Sidetone", RowControl::OnOff, 0}},          {"HC", {"Hushwell Control™", RowControl::OnOff, 0}},
};

// The two lists differ only in FMG, the row that some products drop when the FM flag is 4.
#define FULL "AB SVC VPh VIc AV ASP HDV HDI VS5 VPr FMG ST HC"
#define NO_FM "AB SVC VPh VIc AV ASP HDV HDI VS5 VPr ST HC"

struct Case {
    int code, major, minor, fm;
    const char* rows;
};
const Case kCases[] = {
    {0x5720, 1, 0, 4, "AB VPh VIc HDI VS5 VPr FMG HQ ST HC"},
    {0x5722, 3, 0, 3, "AB VPh VIc HDI VS5 VPr FMG HQ ST HC"},
    {0x5910, 1, 0, 3, "AB VPh VIc HDI VPr HQ ST HC"},
    {0x5920, 1, 1, 3, "AB VPh VIc HDI VPr FMG HQ ST HC"},
    {0x5410, 1, 0, 3, "AB SVC VPh AV VS5 VPr ST"},
    {0x5410, 1, 1, 3, "AB SVC VPh AV HDV VS5 VPr ST"},
    {0x5410, 2, 0, 4, "AB SVC VPh VIc AV ASP HDV HDI VS5 VPr ST HC"},
    {0x5414, 1, 0, 3, "AB SVC VPh VIc AV ASP HDI VS5 VPr FMG ST HC"},
    {0x5414, 1, 1, 4, FULL},
    {0x5412, 1, 0, 4, "AB SVC VPh VIc AV ASP HDI VS5 VPr FMG ST HC"},
    {0x5412, 1, 1, 3, FULL},
    {0x5412, 1, 1, 4, NO_FM},
    {0x5420, 1, 0, 4, FULL},
    {0x5418, 0, 5, 3, FULL},
    {0x5418, 0, 5, 4, NO_FM},
    {0x5416, 1, 0, 3, "AB SVC VPh VIc ASP HDI VS5 VPr FMG ST HC"},
    {0x5416, 1, 1, 3, "AB SVC VPh VIc AV ASP HDI VS5 VPr FMG ST HC"},
    {0x5416, 1, 2, 3, FULL},
};

TEST(Series54Lists, ByProductFirmwareClassAndFmFlag) {
    for (const Case& c : kCases) {
        const KUVOBluetoothDeviceData data = headsetWithFirmware(c.major, c.minor);
        RowChoiceInputs in{.deviceTarget = c.code, .data = &data, .fmRadioShowAndHide = c.fm};
        SCOPED_TRACE(testing::Message() << std::hex << "0x" << c.code << std::dec << " " << c.major << "." << c.minor
                                        << " fm " << c.fm);
        vl::test::expectRows(in, kTokens, c.rows);
    }
}

TEST(Series54Lists, VelundeDependentRowsAndReload) {
    KUVOBluetoothDeviceData current;
    current.setAudioVelunde(1);
    {
        const KUVOBluetoothDeviceData data = headsetWithFirmware(1, 0);
        RowChoiceInputs in{.deviceTarget = 0x5420, .data = &data};
        // 0x5420 uses FULL: rows 5 to 7 are ASP, HDV and HDI, which a stored 1 disables, and row 8
        // is VS5, which it leaves alone.
        for (int r : {5, 6, 7}) EXPECT_FALSE(vl::rowEnabled(*vl::allSettingsRowAt(in, r), current)) << r;
        EXPECT_TRUE(vl::rowEnabled(*vl::allSettingsRowAt(in, 8), current));
        // Item 1 of the Velunde switch stores 0, and the true result asks for a reload.
        EXPECT_TRUE(vl::applyRowChange(*vl::allSettingsRowAt(in, 4), 0x5420, 1, current, data));
        EXPECT_EQ(current.audioVelunde(), 0);
        EXPECT_EQ(vl::informationFor(vl::allSettingsRowAt(in, 4), vl::kEnglish).boxSize, 6);
    }
    {
        // The oldest 0x5410 list: no dependent row, no reload.
        const KUVOBluetoothDeviceData data = headsetWithFirmware(1, 0);
        RowChoiceInputs in{.deviceTarget = 0x5410, .data = &data};
        // `current` enters with 0 from the block above, so the stored 1 shows that item 0 was
        // written although the result is false.
        EXPECT_FALSE(vl::applyRowChange(*vl::allSettingsRowAt(in, 3), 0x5410, 0, current, data));
        EXPECT_EQ(current.audioVelunde(), 1);
        EXPECT_EQ(vl::allSettingsRowAt(in, 3)->kind->info.op, "stringInformationAudioVelundeYV1");
    }
    {
        // Lists without a Velunde row keep their rows enabled.
        const KUVOBluetoothDeviceData data = headsetWithFirmware(1, 0);
        RowChoiceInputs in{.deviceTarget = 0x5416, .data = &data};
        // The 1 stored by the block above is still in `current`, the value that disabled ASP and
        // HDI on 0x5420. Row 4 here is ASP, and row 3 of 0x5720 is HDI.
        EXPECT_TRUE(vl::rowEnabled(*vl::allSettingsRowAt(in, 4), current));
        in.deviceTarget = 0x5720;
        EXPECT_TRUE(vl::rowEnabled(*vl::allSettingsRowAt(in, 3), current));
    }
    {
        // Smart volume on these units is word 0 of the VK1 words.
        const KUVOBluetoothDeviceData data = headsetWithFirmware(2, 0);
        RowChoiceInputs in{.deviceTarget = 0x5410, .data = &data};
        vl::applyRowChange(*vl::allSettingsRowAt(in, 1), 0x5410, 2, current, data);
        EXPECT_EQ(current.basicSettingVK1SmartVolumeControlAt(0), 2);
    }
}

}  // namespace
