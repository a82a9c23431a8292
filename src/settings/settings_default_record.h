#pragma once

class KUVOBluetoothDeviceData;

namespace vl {

// What the Default action makes of the factory record before it becomes the
// working copy: the packed words that belong to the particular headset
// (calibrations, pairing and language data) are taken from the record read
// from it, and a few settings get fixed values. Returns false for the
// products whose defaults are not applied at all (the working copy stays).
// Calling it twice gives the same record.
bool prepareDefaultRecord(int deviceTarget, const KUVOBluetoothDeviceData& data, KUVOBluetoothDeviceData& dataDefault);

}  // namespace vl
