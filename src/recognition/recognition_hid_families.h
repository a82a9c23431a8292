#pragma once
#include <string_view>

#include "products/recognition_products.h"
#include "recognition/hid_requests.h"
#include "record/KUVOBluetoothDeviceData.h"

// The recognition worker's branches for the HID product families beyond the
// seven products the general HID open admits. They run for any of their codes
// the HID search yields (tests widen the open set); codes of no family here
// take the worker's own steps. Every request goes through the run's
// HidKeyRequests on slot 0 (slot 1 only for the second unit of the two-module
// products) or through the link's bounded 62/65-byte exchanges.
namespace vl {

struct AppState;

// The catalogue's display name of `code` when it has one, else no name.
RecordText hidCatalogueName(int code);

// Mode probe (command 0x12) of the probe sets, right after the open: true
// when the identification goes on over HID (always for codes without a
// probe); false when the run is to continue on the USB path.
bool hidModeProbePasses(HidKeyRequests& io, int code);

// FM radio / motion-sensor flags by command, stored over what the FM probe
// gave. Nothing for codes without such a command.
void readHidFamilyFlags(HidKeyRequests& io, int code, AppState& state);

// The device name of the families; false for the general key 0x1D codes
// (the worker reads those itself).
bool readHidFamilyDeviceName(HidKeyRequests& io, int code, KUVOBluetoothDeviceData& record);
// The general key 0x1D read's name when it fails or returns no words.
RecordText hidGeneralDefaultName(int code);

// 0x5345 after its name: the hold command on both slots; failures only logged.
void holdHidFixedNameUnit(HidKeyRequests& io, int code);

// The version read of the families; false for the general read's codes.
bool readHidFamilyVersion(HidKeyRequests& io, int code, KUVOBluetoothDeviceData& record);

// The second chip of the QCC mesh set, the 0x3500 group, the two-module set
// and 0x5345 (the mesh-3120 and mesh-3220 families use the worker's mesh
// module read). Nothing for other codes. 0, or when the main unit did not
// come back after the QCC mesh module: the open's code (-2 for another product).
int readHidFamilySecondChip(HidKeyRequests& io, int code, KUVOBluetoothDeviceData& record);

// The FM radio block of the families (other keys and slots, a command 0x10
// before the read, the six-preset and 62-byte forms, products without a
// block); false for the standard key 0x15 read on slot 0.
bool readHidFamilyFmBlock(HidKeyRequests& io, int code, KUVOBluetoothDeviceData& record);

// The speed dials of the families; false when the worker's own keys
// 0x5A-0x5C read is to follow (after the command-0x10 announcements where
// the family needs them).
bool readHidFamilySpeedDials(HidKeyRequests& io, int code, KUVOBluetoothDeviceData& record);

// Speed dials 0..2 from keys firstKey .. firstKey + 2 (1023/67 shape, one
// character per word); a failed read leaves the empty string.
void readHidSpeedDialKeys(HidKeyRequests& io, uint8_t firstKey, KUVOBluetoothDeviceData& record);

// The name of a key 0x1D / 0x3C reply of `count` words (count above 0): the
// low byte of words 1 .. count-1, up to a zero byte.
std::string hidNameFromWords(const HidKeyRequests& io, int count);

}  // namespace vl
