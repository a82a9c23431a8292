#pragma once
#include <string_view>

#include "products/recognition_products.h"
#include "recognition/hid_requests.h"

class KUVOBluetoothDeviceData;

// The Bluetooth address stage of the recognition worker over HID. The
// address is stored in two forms: `deviceBdAddress` "001A7DDA7113" and
// `bdAddress` "001A7D[DA7113]" (a second module appended as " _ ...").
namespace vl {

// addPSKey82TForYorvaneQuilletWith: YES when `deviceTarget` is 0x4210 and the
// first six characters of `lowerAddress` (hexadecimal) lie in one of the
// edition's address ranges, bounds included.
bool addPSKey82TForYorvaneQuilletWith(int deviceTarget, std::string_view lowerAddress);

// Reads the address of the headset of `code` into `record`. A failed read
// leaves `bdAddress` empty and `deviceBdAddress` as it was.
void readHidBluetoothAddress(HidKeyRequests& io, int code, int deviceTarget, KUVOBluetoothDeviceData& record);

}  // namespace vl
