#pragma once

class KUVOBluetoothDeviceData;

namespace vl {

// isSettingsChanged: true when the page's working copy differs from the
// record read from the headset in what the product's family saves. The fields
// compared follow the family (and, for a few, the firmware version of the
// headset's record); a product code outside every family never counts as
// changed, since nothing would be written for it.
bool isSettingsChanged(int deviceTarget, const KUVOBluetoothDeviceData& data,
                       const KUVOBluetoothDeviceData& dataCurrent);

}  // namespace vl
