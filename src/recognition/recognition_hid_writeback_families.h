#pragma once
#include "core/restore_decoding.h"
#include "recognition/hid_requests.h"
#include "record/KUVOBluetoothDeviceData.h"

// Write-back of a settings backup into a HID headset after a restore: the
// requests of the product's write-back (core/restore_write_back.h: word
// lists, packed switch words, some with a command 0x11 after each write, the
// QCC key numbers and the two 62-byte families), with the words of the one
// decoding of the backup that the restore page showed
// (core/restore_decoding.h). A word whose bits the headset keeps is merged
// over the headset's own word, read from the same key just before; a request
// the headset keeps whole is not sent. Every request is sent once, in order:
// a failed or refused write (or the read before it) is noted on the requests
// (HidKeyRequests::failedWrites) for the worker's status line, and neither
// stops the branch nor changes the recognition.
namespace vl {

// Writes the decoded backup into the headset of the decoding's product;
// `current` is the record of this run, whose words the headset has just
// reported (for the debug lines).
void writeBackHid(HidKeyRequests& io, const RestoreDecoding& decoding, const KUVOBluetoothDeviceData& current);

// Writes `backup` (the restored product's settings) into the headset of
// `code`; `current` is the record of this run, whose firmware the headset
// has just reported (the 0x3560 / 0x3570 keys depend on it), and
// `fmRadioShowAndHide` the FM flag it reported (it chooses the preview rows
// the decoding checks). False, with nothing sent, for a code whose
// write-back sends nothing.
bool writeBackHidFamily(HidKeyRequests& io, int code, const KUVOBluetoothDeviceData& backup,
                        const KUVOBluetoothDeviceData& current, int fmRadioShowAndHide = 0);

}  // namespace vl
