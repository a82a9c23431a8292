#pragma once
// Every row kind the all-settings catalogue lists, found by walking every
// product code over the firmware classes and recognition flags the row lists
// test; each kind once, with where it was first seen.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "record/KUVOBluetoothDeviceData.h"
#include "settings/all/all_settings_rows.h"

namespace vl::test {

// The recognition flags a row list may read, one combination each.
struct RowFlags {
    int fm = 3, motion = 5, info = 0, speaker = 0, pack = 0;
};
inline const RowFlags kRowFlagSets[] = {
    {},        {4, 5},       {3, 6},        {4, 6},          {3, 5, 1},       {3, 5, 2},       {3, 5, 6},
    {3, 5, 7}, {3, 5, 0, 8}, {3, 5, 0, -1}, {3, 5, 0, 0, 1}, {3, 5, 0, 0, 2}, {4, 6, 7, 8, 2},
};

struct FirmwareVersion {
    int major, minor, type, secondary;
};

inline KUVOBluetoothDeviceData headsetRecord(int code, const FirmwareVersion& v, int pack = 0) {
    KUVOBluetoothDeviceData d;
    d.setDeviceRecognized(code);
    d.setDeviceVersionMajor(v.major);
    d.setDeviceVersionMinor(v.minor);
    d.setDeviceSecondaryVersionType(v.type);
    d.setDeviceSecondaryVersion(v.secondary);
    d.setDeviceVersionMajor01(v.major);
    d.setDeviceVersionMinor01(v.minor);
    d.setDeviceSecondaryVersionType01(v.type);
    d.setDeviceSecondaryVersion01(v.secondary);
    d.setDevicelanguagePackType(pack);
    return d;
}

inline std::vector<AllSettingsRow> rowsOf(int code, const FirmwareVersion& v, const RowFlags& f = {}) {
    const KUVOBluetoothDeviceData data = headsetRecord(code, v, f.pack);
    const RowChoiceInputs in{.deviceTarget = code,
                             .data = &data,
                             .fmRadioShowAndHide = f.fm,
                             .motionSensorShowAndHide = f.motion,
                             .deviceInfoStatus = f.info,
                             .device74SpeakerType = f.speaker};
    return allSettingsRowsFor(in);
}

struct SeenRow {
    AllSettingsRow row;
    std::string where;  // the first product, firmware and flags that list it
};

// Each row kind of the catalogue, once. Codes that list no row at a few
// probe versions are passed over; the others are walked over major 0-6 by
// minor 0-9, each with and without a secondary version, and every flag set.
inline const std::map<const RowKind*, SeenRow>& everyRowKind() {
    static const std::map<const RowKind*, SeenRow> all = [] {
        std::map<const RowKind*, SeenRow> found;
        const FirmwareVersion probes[] = {{0, 0, 0, 0}, {1, 0, 0, 0}, {1, 5, 0, 0},
                                          {2, 0, 0, 0}, {3, 5, 0, 0}, {6, 9, 0, 0}};
        std::vector<FirmwareVersion> grid;
        for (int major = 0; major <= 6; ++major)
            for (int minor = 0; minor <= 9; ++minor) {
                grid.push_back({major, minor, 0, 0});
                grid.push_back({major, minor, 2, 3});
            }
        for (int code = 0; code <= 0xFFFF; ++code) {
            bool listed = false;
            for (const FirmwareVersion& v : probes) listed = listed || !rowsOf(code, v).empty();
            if (!listed) continue;
            for (const FirmwareVersion& v : grid)
                for (const RowFlags& f : kRowFlagSets)
                    for (const AllSettingsRow& row : rowsOf(code, v, f)) {
                        if (row.kind == nullptr || found.count(row.kind)) continue;
                        char where[96];
                        std::snprintf(where, sizeof where, "product %04X firmware %d.%d.%d.%d flags %d/%d/%d/%d/%d",
                                      code, v.major, v.minor, v.type, v.secondary, f.fm, f.motion, f.info, f.speaker,
                                      f.pack);
                        found.emplace(row.kind, SeenRow{row, where});
                    }
        }
        return found;
    }();
    return all;
}

}  // namespace vl::test
