#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "record_fixture.h"
#include "settings/settings_change_detection.h"
#include "settings/settings_controls_model.h"

namespace {

using R = vl::BasicRow;

// The rows the layout places (with its EDR note and valued-only rows).
vl::RowSet placedRows(const vl::ControlsLayout& layout, int product) {
    vl::RowSet s{};
    for (const auto& p : layout.rows) s[static_cast<int>(p.row)] = true;
    if (layout.noteEDR) s[static_cast<int>(R::EDRNote)] = true;
    if (product == 0x5210)
        for (R r : layout.alsoValued) s[static_cast<int>(r)] = true;
    return s;
}

// The packed TVQ5 products lay out one way for every firmware but show the
// rows of their firmware; every other product places exactly what it shows.
bool layoutIsFirmwareIndependent(int product) { return product == 0x4D06 || product == 0x4D16 || product == 0x4D86; }

TEST(SettingsTables, PlacedRowsAreTheRowsShownForEveryBasicProduct) {
    const int firmwares[][2] = {{1, 0}, {1, 1}, {1, 2}, {1, 9}, {2, 0}, {3, 9}, {4, 0}, {4, 1}, {4, 2}, {5, 0}};
    int compared = 0;
    for (int code = 0; code <= 0xFFFF; ++code) {
        KUVOBluetoothDeviceData probe;
        if (!vl::controlsLayout(code, probe).known || vl::isAllSettingsProduct(code)) continue;
        if (layoutIsFirmwareIndependent(code)) continue;
        for (const auto& fw : firmwares) {
            KUVOBluetoothDeviceData data;
            data.setDeviceRecognized(code);
            data.setDeviceVersionMajor_Minor(fw[0], fw[1]);
            vl::RefreshInputs in;
            in.deviceTarget = code;
            const auto shown = vl::refreshState(in, data, {}).rowsShown;
            const auto placed = placedRows(vl::controlsLayout(code, data), code);
            char what[48];
            std::snprintf(what, sizeof what, "product %04X firmware %d.%d", code, fw[0], fw[1]);
            EXPECT_EQ(placed, shown) << what;
            ++compared;
        }
    }
    EXPECT_GT(compared, 500);
}

TEST(SettingsTables, EveryCodeAnswersWithoutFault) {
    // Unknown codes, management-mode codes and every known one: nothing placed
    // out of range, an untouched copy never counts as changed.
    for (int code = 0; code <= 0xFFFF; ++code) {
        KUVOBluetoothDeviceData data;
        data.setDeviceRecognized(code);
        const auto layout = vl::controlsLayout(code, data);
        for (const auto& p : layout.rows) {
            EXPECT_GE(p.label.y, 0);
            EXPECT_LE(p.label.y + p.label.h, 270);
        }
        ASSERT_FALSE(vl::isSettingsChanged(code, data, data)) << code;
        if (code >= 0x8000) {
            EXPECT_FALSE(layout.known) << code;
        }
    }
}

}  // namespace
