#pragma once
#include "record/KUVOBluetoothDeviceData.h"

// A product's factory record at a firmware version, as recognition leaves it.
inline KUVOBluetoothDeviceData recordFor(int product, int major, int minor) {
    KUVOBluetoothDeviceData seed;
    seed.setDeviceRecognized(product);
    seed.setDeviceVersionMajor_Minor(major, minor);
    KUVOBluetoothDeviceData r = KUVOBluetoothDeviceData::makeDefaultDataWithSource(seed);
    r.setDeviceRecognized(product);
    r.setDeviceVersionMajor_Minor(major, minor);
    return r;
}
