#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "products/recognition_products.h"

class KUVOBluetoothDeviceData;

// Per-product rules of the CSR headsets read over plain USB: the radio power
// table fix-up by address and how the settings word is decoded (which saved
// settings are written back after a restore: core/restore_write_back.h). Pure functions of the
// product code, version and address; no device traffic.
namespace vl::csr {

// ---- address (key 0x0001: four words read as eight bytes) -------------

// "%02X%02X%02X" of bytes 0, 3 and 2: the lower three address bytes.
std::string lastSixBDAddress(const uint8_t address[8]);
// "%02X%02X%02X[%02X%02X%02X]" of bytes 7, 6, 4, 0, 3 and 2.
std::string bracketedBDAddress(const uint8_t address[8]);

// The threshold text of a product's power table, or none for a product
// without one.
std::optional<std::string> powerTableThreshold(int product);

// changePSKeyPowerTableWith: YES when `product` has a threshold and the first
// six characters of `lastSix`, read as a hexadecimal number (0 when they do
// not read as one), lie strictly above it.
bool changePSKeyPowerTableWith(int product, const std::string& lastSix);

struct PsKeyWords {
    uint16_t key;
    std::vector<uint16_t> words;
    bool operator==(const PsKeyWords&) const = default;
};

// The power-table keys of a product's group, in write order; empty for a
// product without a group.
std::vector<PsKeyWords> powerTableWrites(int product);
// The table 0x4D35 and 0x4D55 (hasSecondPowerTable) get when their address
// is not above the threshold.
PsKeyWords secondPowerTable();

// ---- settings read ----------------------------------------------------

// Switches taken from the settings word, by their bit in it.
struct Switches {
    int handsfreeVOX = 0, intercomVOX = 0, edr = 0, voicePrompt = 0, plc = 0, bitpoolRate = 0, microphoneBoost = 0,
        sidetone = 0, hushwellControl = 0, autoGainControl = 0;
    bool operator==(const Switches&) const = default;
    static Switches fromWord(uint16_t word);
};

// What the settings read does for one product at one firmware version.
struct SettingsRule {
    enum class Word {
        None,        // not read: every switch 0
        Bits,        // key 0x028E: (word & mask), or `failure` when not read
        OldVoxKeys,  // below 4.0: keys 0x0298, 0x0299 and the EDR block
    };
    Word word = Word::None;
    uint16_t mask = 0;
    uint16_t failure = 0;  // the switches as a word image
    bool speedDials = false;
    bool fmBlock = false;
    bool secondPowerTable = false;
    bool gainAndTimeout = false;
};
SettingsRule settingsRule(int product, int major, int minor);

// The block of key 0x00EF (the LMP features mask) with the EDR feature bits
// clear: the record's `edr` is 1 for it, 0 for any other content. The
// settings save writes the same block for `edr` 1.
std::span<const uint16_t, 4> edrFeaturesClearBlock();

// Key 0x02AC word -> radio transmit gain; none when the key did not read as one word.
int radioTransmitGainFrom(std::optional<uint16_t> word);
// Key 0x02AA word (milliseconds) -> whole seconds, 5 outside 3000..60999 or unread.
int audioChannelTimeoutFrom(std::optional<uint16_t> word);

inline constexpr uint16_t kFmMagic = 0x56E9;
inline constexpr uint16_t kFmMagicAlt = 0x66E9;
inline constexpr int kFmBlockWords = 15;

}  // namespace vl::csr
