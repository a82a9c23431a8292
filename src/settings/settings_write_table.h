#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "products/code_ranges.h"

class KUVOBluetoothDeviceData;

// How the main settings page's working copy reaches each product: the
// identity checks, the channel and the settings blocks with their words,
// as data, tested in table order (the first family that holds the product
// code wins). A product code in no family takes the persistent-store path.
namespace vl {

enum class SaveCheck : uint8_t {
    None,
    ReadyQuery,        // command 0x12, reply byte 3 must be 0
    VersionMain,       // command 0x01 on slot 0 against the main quadruple
    VersionChip01,     // ... against the chip-01 quadruple
    VersionTwoModule,  // slot 0 against chip 01, then slot 1 against chip 02
};

enum class SaveChannel : uint8_t {
    Hid1023,        // key writes in 1023-byte command reports
    Hid62Exchange,  // one 62-byte report, 5 ms polls, 500 ms, reply length 2
    Hid62Request,   // one 62-byte report, reply length from the link's table
};

// Where a word of a block comes from (read from the working copy).
// clang-format off
enum class SaveWord : uint8_t {
    W0, W1, W2, W3, W4, W5, W6, W7, W8, W9,  // basicSetting82T n
    S,      // getSettings40
    SS,     // getSettings40Second
    T,      // getSettingsTROLK
    V,      // basicSetting46VVOXSensitivityAt 0
    SV,     // basicSettingVK1SmartVolumeControlAt 0
    CW0, CW1, CW2, CW3,  // basicSetting46QCameraAt n
    Zero,
    TrolkSwitches,  // 1 for the FM radio switch + 2 for the smartphone switch
};
// clang-format on

// A block is sent only when its gate opens for the application record's firmware.
enum class SaveGate : uint8_t { Always, From1_1, From2_0, From1_4_3 };

// Word count of a block whose count depends on product and firmware.
enum class SaveCount : uint8_t { Fixed, TwoModule, Chip01Group };

struct SaveBlock {
    uint8_t key;
    uint8_t count;  // words taken from `words` (SaveCount::Fixed)
    std::array<SaveWord, 10> words;
    bool commit = false;  // a commit (0x11) follows the write
    SaveGate gate = SaveGate::Always;
    std::span<const CodeRange> only{};  // products the block is for; empty: all of the family
    SaveCount countRule = SaveCount::Fixed;
};

struct SaveFamily {
    const char* name;
    std::span<const CodeRange> codes;
    SaveCheck check;
    SaveChannel channel;
    int slot;  // slot of the writes
    std::span<const SaveBlock> blocks;
    // After the blocks, the background-volume step (key 0x3F) for these products.
    std::span<const CodeRange> backgroundVolume{};
};

// The two-module products: firmware and settings span two modules.
std::span<const CodeRange> twoModuleProducts();

// The family of a product code; nullptr: persistent-store path.
const SaveFamily* saveFamilyOf(int product);

// One write the family sends for a product, resolved against the records.
struct SettingsWrite {
    uint8_t key;
    std::vector<uint16_t> words;
    bool commit = false;
    friend bool operator==(const SettingsWrite&, const SettingsWrite&) = default;
};
// The blocks of `family` for `product`, in order: words from the working
// copy `current`, gates and word counts from the application record `data`.
std::vector<SettingsWrite> settingsWritesFor(const SaveFamily& family, int product,
                                             const KUVOBluetoothDeviceData& current,
                                             const KUVOBluetoothDeviceData& data);
// Word count of key 0x04 of the two-module and chip-01 groups.
int settingsWordCount(SaveCount rule, int product, const KUVOBluetoothDeviceData& data);

// The persistent-store path: the keys to write (only what differs between
// the working copy and the application record), each with the result that
// its failure gives.
struct PsKeyWrite {
    uint16_t key;
    std::vector<uint16_t> words;
    int failure;
    // The value is one the key cannot hold (it would wrap, or the headset
    // would read back another): nothing is written and the save ends with
    // `failure`.
    bool refused = false;
    friend bool operator==(const PsKeyWrite&, const PsKeyWrite&) = default;
};
std::vector<PsKeyWrite> persistentStoreWritesFor(int product, const KUVOBluetoothDeviceData& current,
                                                 const KUVOBluetoothDeviceData& data);

// The LMP supported-features block of key 0x00EF with the EDR feature bits
// clear (EDR off) or set.
inline constexpr std::array<uint16_t, 4> kEdrOffFeatures{0xFEFF, 0xF88F, 0x1E18, 0x8359};
inline constexpr std::array<uint16_t, 4> kEdrOnFeatures{0xFEFF, 0xFE8F, 0xFF98, 0x8359};

}  // namespace vl
