#pragma once
#include <cstdint>
#include <vector>

#include "settings/settings_save_worker.h"

// The save worker of the speed-dial page: writes the working copy's three
// speed-dial numbers into the headset by the path its product code selects
// (HID keys 0x5A-0x5C or 0x37-0x39, 62-byte reports carrying the text, or
// persistent-store keys 0x2280-0x2282) and publishes one BlockSaveResult.
namespace vl {

// The character units of entry `index` (0..2): one per byte of its text, at
// most 20 (the headset's form, getSpeedDialArray:FromString:).
std::vector<uint16_t> speedDialUnits(const KUVOBluetoothDeviceData& current, int index);

// threadMethodSave of the speed-dial page: one save to its end on the calling thread.
void threadMethodSaveSpeedDial(SaveRun& run, const SettingsSaveRequest& request);

// The worker's steps without the link session and the publication.
int saveSpeedDial(const SettingsSaveRequest& request);

}  // namespace vl
