#pragma once
#include <optional>

#include "recognition/hid_requests.h"
#include "record/KUVOBluetoothDeviceData.h"

// The settings stage of the recognition worker for the HID families beyond
// the seven products: the switch-word branches (settings in the bits of word
// 0 of key 0x04), the products that hold no settings, and the general
// switch-word read for every code of no family.
namespace vl {

// Which settings read a product takes.
enum class HidSettingsBranch {
    SevenProducts,  // the worker's own read
    WordList,       // word-list families (readHidFamilySettings)
    QccMeshKey,     // QCC and mesh-key families (readHidFamilySettings)
    Command10,      // command-0x10 families and 0x5424 (readHidFamilySettings)
    SixtyTwo,       // 62-byte families (readHidFamilySettings)
    SwitchWord,     // this stage: a switch-word branch, the no-read branch or the general one
};
HidSettingsBranch hidSettingsBranchOf(int code);

// Reads the settings of a switch-word / no-read / general code into `record`
// and stores the 21 switch properties; false (nothing sent) for the codes of
// another branch. A failed read takes the branch's failure values.
bool readHidSwitchWordSettings(HidKeyRequests& io, int code, KUVOBluetoothDeviceData& record);

// The settings stage for a code of no own worker branch: the switch-word
// branches above, the word-list families (key 0x04 words; the two-module
// products on slot 1), the QCC / mesh-key families (settings under key
// 0x36, mesh channel and volumes under keys 0x20, 0x1F, 0x1E), the
// command-0x10 families and 0x5424, and the 62-byte families (three words
// under key 3, 0x6A85's TROLK switches under key 9); false (nothing sent)
// for the seven products the worker reads itself. Every failed read takes
// its branch's failure values. The speaker-type products set
// `device74SpeakerType` (the controller's) after a successful read.
bool readHidFamilySettings(HidKeyRequests& io, int code, KUVOBluetoothDeviceData& record,
                           std::optional<int>* device74SpeakerType = nullptr);

}  // namespace vl
