// Factory values per product code and firmware version.
#include "record/KUVOBluetoothDeviceData.h"

void KUVOBluetoothDeviceData::initializeObjectWithDevice_VersionMajor_Minor(int32_t device, int32_t major,
                                                                           int32_t minor) {
  f_.basicSetting82T.fill(0);
  f_.basicSetting46VVOXSensitivity.fill(0);
  f_.basicSettingVK1SmartVolumeControl.fill(0);
  f_.basicSetting46QCamera.fill(0);
  initializeSpeedDialObjectWithDevice_VersionMajor_Minor(device, major, minor);
}

void KUVOBluetoothDeviceData::initializeSpeedDialObjectWithDevice_VersionMajor_Minor(int32_t, int32_t, int32_t) {
  for (auto& dial : f_.speedDial) dial = std::string();
}
