#include "record/KUVOBluetoothDeviceData.h"

#include <algorithm>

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
