#pragma once
#include "recognition/hid_requests.h"
#include "record/KUVOBluetoothDeviceData.h"

// Write-back of a settings backup into the HID product families beyond the
// seven the general HID open admits: word lists, packed switch words (some
// with a command 0x11 after each write), the QCC key numbers and the two
// 62-byte families. Every request is sent once, in order: a failed or refused
// write is noted on the requests (HidKeyRequests::failedWrites) for the
// worker's status line, and neither stops the branch nor changes the
// recognition.
namespace vl {

// Writes `backup` (the restored product's settings) into the headset of
// `code`; `current` is the record of this run, whose firmware the headset
// has just reported (the 0x3560 / 0x3570 keys depend on it). False, with
// nothing sent, for a code of none of these families.
bool writeBackHidFamily(HidKeyRequests& io, int code, const KUVOBluetoothDeviceData& backup,
                        const KUVOBluetoothDeviceData& current);

}  // namespace vl
