#pragma once
#include <cstdint>
#include <vector>

#include "settings/settings_save_worker.h"

// The save worker of the FM radio page: writes the working copy's FM radio
// block into the headset by the path its product code selects (HID key 0x15
// or 0x44, the 62-byte report of 0x6806, or persistent-store key 0x029F)
// and publishes one BlockSaveResult.
namespace vl {

inline constexpr uint16_t kFmRadioBlockTag = 0x66E9;
inline constexpr uint16_t kFmRadioBlockTagSixPreset = 0x56E9;

// The block of `product` from the working copy: 15 words (tag, current
// frequency, current preset, ten presets, RDS, region), or 11 for the
// six-preset family (six presets). Each word the low 16 bits of the value.
std::vector<uint16_t> fmRadioBlock(int product, const KUVOBluetoothDeviceData& current);

// threadMethodSave of the FM radio page: one save to its end on the calling thread.
void threadMethodSaveFmRadio(SaveRun& run, const SettingsSaveRequest& request);

// The worker's steps without the link session and the publication.
int saveFmRadio(const SettingsSaveRequest& request);

}  // namespace vl
