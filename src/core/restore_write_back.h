#pragma once
#include <cstdint>
#include <optional>
#include <vector>

class KUVOBluetoothDeviceData;

// What the recognition worker writes into a headset after a restore, per
// product, as data: the requests in order and, for each 16-bit word, the
// setting of the backed-up record it carries. The recognition worker sends
// them; the decoding of the backup (restore_decoding.h) reads them to know
// which settings a restore brings back, so that the restore page shows
// nothing the write-back leaves out. Pure functions; no device traffic.
namespace vl {

// Where a word of a request comes from in the backed-up record.
enum class RestoreSource : std::uint8_t {
    Zero,            // a constant 0
    Settings,        // getSettings40: the switches by bit
    SettingsSecond,  // getSettings40Second
    Packed,          // basicSetting82T word `index`
    VoxSensitivity,  // basicSetting46VVOXSensitivity word `index`
    SmartVolume,     // basicSettingVK1SmartVolumeControl word `index`
    Camera,          // basicSetting46QCamera word `index`
    IntercomVox,     // the switch itself as a word (older CSR keys)
    HandsfreeVox,
    FmTag,        // the FM block's first word, the constant `index`
    FmMagic,      // the record's FM magic code (CSR blocks)
    FmFrequency,  // the current frequency
    FmCurrentPreset,
    FmPreset,  // preset `index` (0-based)
    FmRds,
    FmRegion,
    TransmitGain,    // radioTransmitGain
    ChannelTimeout,  // audioChannelTimeout, written in milliseconds
};

struct RestoreWordSource {
    RestoreSource source = RestoreSource::Zero;
    std::uint16_t index = 0;
    friend bool operator==(const RestoreWordSource&, const RestoreWordSource&) = default;
};

// Debug lines the worker writes around a request (as the earlier manager did).
enum class RestoreRequestNote : std::uint8_t {
    None,
    WordList3124,  // before the settings words of the 0x3124 family: the version case taken
    WordList3310,  // each settings word with the same word the headset reported
    SmartVolume,   // "smart volume [%d]" before the key 0x03 write of the seven HID products
    PDate,         // "Set PDate[0] = %d" before key 0x03
    Asdp,          // "ASDP %X %X" before the QCC settings words
    SaveF2,        // "SAVEF2 ..." after the QCC settings words, as the request holds them
    Hex58T,        // "Set HEX 58T [..]" before the 62-byte write of the exchange set
    HexAiroha,     // "Set HEX airoha [..]" before the 62-byte write of the table set
};

struct RestoreRequest {
    enum class Form : std::uint8_t {
        Key,         // 1023-byte persistent-store key write (command 0x04)
        Key62,       // 62-byte key write, bt_hid_exchange_62 with a reply of 2 and 10 s
        Key62Table,  // 62-byte key write, bt_hid_request_62
        SpeedDial,   // a speed-dial key write: one character per word
        PsKey,       // a CSR persistent-store key
    };
    Form form = Form::Key;
    std::uint16_t key = 0;
    int slot = 0;                // HID slot (1: the second unit of the two-module set)
    bool followUp = false;       // command 0x11 with the same key after the write
    int speedDial = 0;           // SpeedDial: the number, 0 to 2
    bool unitWhenEmpty = false;  // SpeedDial: an empty number is sent as one zero word
    RestoreRequestNote note = RestoreRequestNote::None;
    std::vector<RestoreWordSource> words;  // every form but SpeedDial
};

// The write-back of `product` from `backup`, in order; empty for a product
// that gets none. `current` is the record of the headset as it answers now
// (the keys 0x1E and 0x1F of 0x3560 and 0x3570 follow its firmware).
std::vector<RestoreRequest> restoreWriteBackPlan(std::int32_t product, const KUVOBluetoothDeviceData& backup,
                                                 const KUVOBluetoothDeviceData& current);

// Key 0x14 (VOX sensitivity) of the seven HID products of the general open:
// read and written for 0x6400 always, for the other switch-word products from
// firmware 1.1 on.
bool hasVoxSensitivityKey(int code, const KUVOBluetoothDeviceData& record);

// The audio channel time-out as CSR key 0x02AA holds it: the milliseconds of
// 3 to 60 seconds, which the headset reads back as the same whole seconds;
// nothing for any other time-out (its milliseconds would wrap past 16 bits,
// or read back as another time-out).
std::optional<std::uint16_t> channelTimeoutMilliseconds(std::int32_t seconds);

// A request on the second unit of a two-module headset: no open of this
// version fills that slot, so such a request never reaches the headset.
inline bool restoreRequestReachesSecondUnit(const RestoreRequest& request) { return request.slot != 0; }

// The value of a word source in a record, before it is held to 16 bits (a
// damaged backup can hold any 32-bit value; the time-out in milliseconds can
// exceed 32 bits).
std::int64_t restoreSourceValue(const RestoreWordSource& source, const KUVOBluetoothDeviceData& record);

}  // namespace vl
