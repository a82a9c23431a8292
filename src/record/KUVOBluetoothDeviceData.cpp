#include "record/KUVOBluetoothDeviceData.h"

#include <algorithm>

namespace vl {

bool isSixPresetProduct(int32_t productCode) {
  static constexpr int32_t kSixPreset[] = {0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6026,
                                           0x6028, 0x6030, 0x6032, 0x6034, 0x6036};
  return std::find(std::begin(kSixPreset), std::end(kSixPreset), productCode) != std::end(kSixPreset);
}

bool isBackgroundVolumeProduct(int32_t productCode) {
  static constexpr int32_t kBackgroundVolume[] = {0x6461, 0x6481, 0x6491, 0x6620};
  return std::find(std::begin(kBackgroundVolume), std::end(kBackgroundVolume), productCode) !=
         std::end(kBackgroundVolume);
}

}  // namespace vl

void KUVOBluetoothDeviceData::setFmRadioRegion(int32_t v) {
  f_.fmRadioRegion = (v >= 0 && v < vl::kFmRegionCount) ? v : 0;
}

void KUVOBluetoothDeviceData::setSpeedDialAt_with(int index, const vl::RecordText& text) {
  f_.speedDial[index] = text.value_or(std::string());
}

void KUVOBluetoothDeviceData::setDeviceVersionMajor_Minor(int32_t major, int32_t minor) {
  f_.deviceVersionMajor = major;
  f_.deviceVersionMinor = minor;
}

void KUVOBluetoothDeviceData::setDeviceVersion01Major_Minor(int32_t major, int32_t minor) {
  f_.deviceVersionMajor01 = major;
  f_.deviceVersionMinor01 = minor;
}

void KUVOBluetoothDeviceData::setDeviceVersion02Major_Minor(int32_t major, int32_t minor) {
  f_.deviceVersionMajor02 = major;
  f_.deviceVersionMinor02 = minor;
}
