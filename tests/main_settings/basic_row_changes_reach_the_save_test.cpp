// Every row the main settings page shows, for every product with a basic
// layout and every firmware class: each choice the row offers is written by
// the page's handler, shown again by the row, seen by the change test (so Save
// is offered) and changes what the save sends to the headset. The products and
// rows come from the layout and refresh tables themselves, so a product or row
// added there is covered without a new case.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "../settings_save/what_the_save_sends.h"
#include "core/system_version.h"
#include "record_fixture.h"
#include "settings/settings_change_detection.h"
#include "settings/settings_change_handlers.h"
#include "settings/settings_controls_model.h"

namespace {

using R = vl::BasicRow;
using vl::test::SentWords;

// Every major.minor from 0.0 to 5.6: a version on both sides of each threshold
// the layout, refresh and save tables test.
std::vector<std::pair<int, int>> firmwareClasses() {
    std::vector<std::pair<int, int>> out;
    for (int major = 0; major <= 5; ++major)
        for (int minor = 0; minor <= 6; ++minor) out.emplace_back(major, minor);
    return out;
}

// How many choices a shown row offers, and how the page writes and reads one.
struct RowChoices {
    int count = 0;
    void (*apply)(R row, int product, int choice, KUVOBluetoothDeviceData& current,
                  const KUVOBluetoothDeviceData& data) = nullptr;
    std::optional<int> (*shown)(R row, const vl::ControlValues& v) = nullptr;
};

// A choice of the channel timeout is its value, 3 to 60 seconds.
constexpr int kFirstTimeout = 3;

std::optional<RowChoices> choicesOf(R row) {
    // clang-format off
    if (vl::onOffSettingOf(row))
        return RowChoices{2,
                          [](R r, int product, int column, KUVOBluetoothDeviceData& current,
                             const KUVOBluetoothDeviceData&) {
                              vl::applyOnOffChange(*vl::onOffSettingOf(r), product, column, current);
                          },
                          [](R r, const vl::ControlValues& v) { return v.column[static_cast<int>(r)]; }};
    // clang-format on
    switch (row) {
    case R::MotionSensorSensitivity:
    case R::AudioConcurraSensitivity:
        return RowChoices{
            row == R::MotionSensorSensitivity ? 3 : 10,
            [](R r, int product, int index, KUVOBluetoothDeviceData& current, const KUVOBluetoothDeviceData& data) {
                vl::applyLevelChange(r == R::MotionSensorSensitivity ? vl::LevelSetting::MotionSensorSensitivity
                                                                     : vl::LevelSetting::AudioConcurraSensitivity,
                                     product, index, current, data);
            },
            [](R r, const vl::ControlValues& v) {
                return r == R::MotionSensorSensitivity ? v.motionSensorIndex : v.audioConcurraSensitivityIndex;
            }};
    case R::RTG:
        return RowChoices{3,
                          [](R, int, int column, KUVOBluetoothDeviceData& current, const KUVOBluetoothDeviceData&) {
                              vl::applyRadioTransmitGain(column, current);
                          },
                          [](R, const vl::ControlValues& v) { return v.column[static_cast<int>(R::RTG)]; }};
    case R::ACT:
        // The page writes the field's value once it is in range.
        return RowChoices{60 - kFirstTimeout + 1,
                          [](R, int, int choice, KUVOBluetoothDeviceData& current, const KUVOBluetoothDeviceData&) {
                              current.setAudioChannelTimeout(kFirstTimeout + choice);
                          },
                          [](R, const vl::ControlValues& v) {
                              return v.act ? std::optional<int>(*v.act - kFirstTimeout) : std::nullopt;
                          }};
    default: return std::nullopt;  // the EDR note is text
    }
}

// The codes the page lays out rows for itself (the all-settings products
// hand their settings to the sheet, whose own table covers them).
std::vector<int> basicLayoutCodes() {
    std::vector<int> codes;
    for (int code = 0; code <= 0xFFFF; ++code) {
        KUVOBluetoothDeviceData probe;
        if (vl::controlsLayout(code, probe).known && !vl::isAllSettingsProduct(code)) codes.push_back(code);
    }
    return codes;
}

void checkRow(int code, R row, const KUVOBluetoothDeviceData& data) {
    const std::optional<RowChoices> choices = choicesOf(row);
    if (!choices) return;
    const vl::ControlsLayout layout = vl::controlsLayout(code, data);
    const std::optional<int> original = choices->shown(row, vl::controlValues(code, layout, data));
    ASSERT_TRUE(original.has_value()) << "a shown row shows the headset's value";
    const SentWords sentBefore = vl::test::whatTheSaveSends(code, data, data);
    for (int choice = 0; choice < choices->count; ++choice) {
        KUVOBluetoothDeviceData current = data;
        choices->apply(row, code, choice, current, data);
        EXPECT_EQ(choices->shown(row, vl::controlValues(code, layout, current)), choice)
            << "choice " << choice << " is shown again";
        if (choice == *original) continue;
        EXPECT_TRUE(vl::isSettingsChanged(code, data, current)) << "choice " << choice << " is seen as a change";
        EXPECT_NE(vl::test::whatTheSaveSends(code, current, data), sentBefore)
            << "choice " << choice << " reaches the save";
    }
}

TEST(BasicRowChangesReachTheSave, TheLayoutTableListsTheBasicFamilies) {
    const std::vector<int> codes = basicLayoutCodes();
    for (int listed : {0x2020, 0x4110, 0x4120, 0x4D06, 0x5210, 0x6110})
        EXPECT_NE(std::find(codes.begin(), codes.end(), listed), codes.end()) << std::hex << listed;
}

class BasicRowChangesOfAProduct : public testing::TestWithParam<int> {};

TEST_P(BasicRowChangesOfAProduct, ReachTheSave) {
    const int code = GetParam();
    for (const auto& [major, minor] : firmwareClasses()) {
        const KUVOBluetoothDeviceData data = recordFor(code, major, minor);
        vl::RefreshInputs in;
        in.deviceTarget = code;
        in.osPrimary = vl::kToolkitGateSystemVersion.primary;
        in.osSecondary = vl::kToolkitGateSystemVersion.secondary;
        const vl::RowSet shown = vl::refreshState(in, data, {}).rowsShown;
        for (int r = 0; r < vl::kBasicRowCount; ++r) {
            if (!shown[r]) continue;
            SCOPED_TRACE(testing::Message() << "firmware " << major << "." << minor << " row " << r);
            checkRow(code, static_cast<R>(r), data);
            if (testing::Test::HasFatalFailure()) return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, BasicRowChangesOfAProduct, testing::ValuesIn(basicLayoutCodes()),
                         [](const testing::TestParamInfo<int>& info) {
                             char name[8];
                             std::snprintf(name, sizeof name, "x%04X", static_cast<unsigned>(info.param));
                             return std::string(name);
                         });

}  // namespace
