// Product rules of the CSR headsets: power tables and the settings word.
#include "recognition/recognition_csr_rules.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <initializer_list>

#include "link/pskey_catalogue.h"
#include "products/recognition_products.h"
#include "record/KUVOBluetoothDeviceData.h"

namespace vl::csr {
namespace {

// Callers look only at the sign of the result: settingsRule takes a negative value as older than
// the given version, and zero or more as that version or newer.
int compare(int major, int minor, int withMajor, int withMinor) {
    return KUVOBluetoothDeviceData::compareVersionUpToMinorMajor_Minor_WithMajor_Minor(major, minor, withMajor,
                                                                                       withMinor);
}

// Reads up to six leading hexadecimal digits; 0 when the text does not start with one.
uint32_t hexPrefix(const std::string& text) {
    // Six digits fill 24 bits, so the sum cannot overflow. "2DD49E" gives 0x2DD49E, while "12G4"
    // stops at the G and gives 0x12.
    uint32_t v = 0;
    size_t i = 0;
    for (; i < text.size() && i < 6; ++i) {
        const char c = text[i];
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else
            break;
        v = v * 16 + static_cast<uint32_t>(d);
    }
    return i == 0 ? 0 : v;
}

// Word order matters: the old-firmware read in recognition_csr_unit.cpp compares this block with
// the key's words index by index.
constexpr std::array<uint16_t, 4> kEdrFeaturesClear = {0xFEFF, 0xF88F, 0x1E18, 0x8359};

// Switch images of the settings word (bit = the switch's bit in the word).
constexpr uint16_t kBits0to5 = 0x003F;
constexpr uint16_t kBits0to6 = 0x007F;
constexpr uint16_t kBit8 = 0x0100;
constexpr uint16_t kBit9 = 0x0200;
constexpr uint16_t kBit10 = 0x0400;
// The standard failure values: handsfree VOX, PLC, bitpool rate, microphone boost on.
constexpr uint16_t kFailure = 0x0071;
// kFailure without bit 6 (0x0071 - 0x0040), for products whose mask stops at bit 5, so a failed
// read cannot turn on a switch that a good read would never report.
constexpr uint16_t kFailureNoMicBoost = 0x0031;

}  // namespace

// The key arrives as words with the low byte first, so the bytes are picked out of order and a[1]
// is passed over. With a[0]=2D, a[2]=01 and a[3]=D5 the text is "2DD501". Six digits and the NUL
// fit the eight characters.
std::string lastSixBDAddress(const uint8_t a[8]) {
    char s[8];
    std::snprintf(s, sizeof s, "%02X%02X%02X", a[0], a[3], a[2]);
    return s;
}

// Bytes 10 11 12 13 14 15 16 17 (hexadecimal) give "171614[101312]": 14 characters and the NUL,
// within the 16 of the buffer.
std::string bracketedBDAddress(const uint8_t a[8]) {
    char s[16];
    std::snprintf(s, sizeof s, "%02X%02X%02X[%02X%02X%02X]", a[7], a[6], a[4], a[0], a[3], a[2]);
    return s;
}

// Each threshold has exactly six digits, so hexPrefix reads it whole. The grouping differs from
// powerTableWrites: 0x4D85 has a threshold of its own but shares its table with 0x4D05.
std::optional<std::string> powerTableThreshold(int p) {
    if (inCodes(p, {0x4D05, 0x4D35, 0x4D55})) return "2DD49E";
    if (inCodes(p, {0x4D15, 0x4D45, 0x4D65, 0x5040, 0x5050})) return "2DE43E";
    if (p == 0x4D85) return "2E037E";
    if (isTvq10SetProduct(p)) return "2C9BD1";
    if (inCodes(p, {0x4D20, 0x4D50})) return "2CAF59";
    if (p == 0x6110) return "34FD7D";
    if (p == 0x6120) return "358E08";
    return std::nullopt;
}

// For 0x4D05 the address "2DD49F" qualifies, while "2DD49E", the threshold itself, does not. Both
// sides go through hexPrefix, so the comparison is numeric and letter case does not matter.
bool changePSKeyPowerTableWith(int product, const std::string& lastSix) {
    const auto threshold = powerTableThreshold(product);
    if (!threshold) return false;
    return hexPrefix(lastSix) > hexPrefix(*threshold);
}

// Picks the group's values first and then lays them out in one common key order, which
// fixPowerTable follows when it sends them.
std::vector<PsKeyWords> powerTableWrites(int p) {
    // Groups by the words of key 0x0031; the single-word keys follow each group's row.
    struct Group {
        uint16_t k0017, k0021;
        // Left empty when the group does not write key 0x002D; the unit then keeps the value it
        // has.
        std::optional<uint16_t> k002D;
        std::vector<uint16_t> k0031;
        bool tail;  // keys 0x01F6, 0x0209, 0x0242 with 0x0027, 0x0001, 0x0000
    };
    // Filled by the branch that matches; the last else returns before any field is used.
    Group g;
    if (inCodes(p, {0x4D15, 0x4D45, 0x4D65, 0x5040, 0x5050})) {
        g = {0x0010,
             0x0008,
             std::nullopt,
             {0x0B00, 0x0000, 0x1100, 0x0000, 0x0000, 0x1600, 0x0000, 0x1100, 0x0000, 0x0800, 0x2700, 0x0000, 0x1600,
              0x0000, 0x1000},
             false};
    } else if (inCodes(p, {0x4D05, 0x4D35, 0x4D55, 0x4D85})) {
        g = {0x0008,
             0x0008,
             0x0008,
             {0x0B00, 0x0000, 0x1100, 0x0000, 0x0000, 0x1200, 0x0000, 0x1100, 0x0000, 0x0400, 0x1900, 0x0000, 0x1600,
              0x0000, 0x0800},
             true};
    } else if (inCodes(p, {0x4D10, 0x4D20, 0x4D30, 0x4D40, 0x4D50})) {
        g = {0x0010,
             0x000C,
             0x0010,
             {0x1600, 0x0050, 0x1900, 0x0050, 0xFC00, 0x1E00, 0x0050, 0x2000, 0x0050, 0x0000,
              0x1C00, 0x0040, 0x1E00, 0x0040, 0x0400, 0x1D00, 0x0030, 0x1F00, 0x0030, 0x0800,
              0x1F00, 0x0020, 0x2100, 0x0020, 0x0C00, 0x2000, 0x0000, 0x2200, 0x0000, 0x1000},
             true};
    } else if (p == 0x6110) {
        g = {0x000A,
             0x000A,
             0x0010,
             {0x0500, 0x0000, 0x0600, 0x0000, 0xFA00, 0x0A00, 0x0000, 0x0A00, 0x0000, 0xFE00, 0x0F00, 0x0000, 0x1100,
              0x0000, 0x0200, 0x1500, 0x0000, 0x1700, 0x0000, 0x0600, 0x1C00, 0x0000, 0x1E00, 0x0000, 0x0A00},
             true};
    } else if (p == 0x6120) {
        g = {0x000A,
             0x000A,
             0x000A,
             {0x0F00, 0x0000, 0x1100, 0x0000, 0x0200, 0x1500, 0x0000, 0x1700, 0x0000, 0x0600, 0x1C00, 0x0000, 0x1E00,
              0x0000, 0x0A00, 0x0000, 0x2200, 0x0000, 0x1000},
             true};
    } else {
        // An empty list makes the loop in fixPowerTable send nothing.
        return {};
    }
    std::vector<PsKeyWords> out;
    out.push_back({0x0017, {g.k0017}});
    out.push_back({0x0021, {g.k0021}});
    if (g.k002D) out.push_back({0x002D, {*g.k002D}});
    // The word count travels with the vector, so groups can have tables of different lengths
    // without padding. 0x4D15 ends up with three writes (0x0017, 0x0021, 0x0031), 0x6110 with
    // seven.
    out.push_back({0x0031, g.k0031});
    if (g.tail) {
        out.push_back({0x01F6, {0x0027}});
        out.push_back({0x0209, {0x0001}});
        out.push_back({0x0242, {0x0000}});
    }
    return out;
}

// Replaces key 0x0031 alone; the other keys of the product's group are left as they are.
// readSettings writes it when the rule asks for it.
PsKeyWords secondPowerTable() {
    return {0x0031, {0x2A00, 0x0050, 0x3100, 0x0050, 0xFC00, 0x2700, 0x0040, 0x2E00, 0x0040, 0x0000,
                     0x2800, 0x0030, 0x2E00, 0x0030, 0x0400, 0x2B00, 0x0020, 0x3100, 0x0020, 0x0800,
                     0x2E00, 0x0010, 0x3600, 0x0010, 0x0C00, 0x3800, 0x0000, 0x3A00, 0x0000, 0x1000}};
}

// Each switch becomes 0 or 1. The caller masks the word first, so a switch the product does not
// have comes out as 0, just like one that is off.
Switches Switches::fromWord(uint16_t w) {
    auto bit = [w](int b) { return (w >> b) & 1; };
    namespace sb = pskey::settings_bit;
    Switches s;
    s.handsfreeVOX = bit(sb::kHandsfreeVox);
    s.intercomVOX = bit(sb::kIntercomVox);
    s.edr = bit(sb::kEdr);
    s.voicePrompt = bit(sb::kVoicePrompt);
    s.plc = bit(sb::kPlc);
    s.bitpoolRate = bit(sb::kBitpoolRate);
    s.microphoneBoost = bit(sb::kMicrophoneBoost);
    s.sidetone = bit(sb::kSidetone);
    s.hushwellControl = bit(sb::kHushwellControl);
    s.autoGainControl = bit(sb::kAutoGainControl);
    return s;
}

// The first branch that matches decides, so the order of the tests matters if product sets
// overlap. A product no branch matches keeps the defaults: no settings word, all switches 0 and no
// further blocks read.
SettingsRule settingsRule(int p, int major, int minor) {
    using W = SettingsRule::Word;
    SettingsRule r;
    // Sets the three fields together, so a rule that reads the word always has its mask and its
    // failure image.
    auto bits = [&r](uint16_t mask, uint16_t failure) {
        r.word = W::Bits;
        r.mask = mask;
        r.failure = failure;
    };
    if (isCsrVoxKeyFamilyProduct(p)) {
        // Three firmware ranges: below 4.0 the separate old keys, from 4.0 to below 5.0 mask
        // 0x007F, from 5.0 on mask 0x017F.
        if (compare(major, minor, 4, 0) < 0)
            r.word = W::OldVoxKeys;
        else if (compare(major, minor, 5, 0) < 0)
            bits(kBits0to6, kFailure);
        else
            bits(kBits0to6 | kBit8, kFailure);
        // Strictly above, so version 4.2 itself does not get its speed dials read.
        r.speedDials = compare(major, minor, 4, 2) > 0;
        r.fmBlock = p == 0x5040 || p == 0x5050;
    } else if (p == 0x2020) {
        // The mask is 0x037F from version 1.1 on and 0x017F before it.
        bits(kBits0to6 | kBit8 | (compare(major, minor, 1, 1) >= 0 ? kBit9 : 0), kFailure);
        r.speedDials = true;
    } else if (p == 0x4040) {
        bits(kBits0to6 | kBit8 | kBit9, kFailure);
    } else if (p == 0x4D21) {
        // Only bit 8 is taken, and a failed read reports it as on.
        bits(kBit8, kBit8);
        r.speedDials = true;
    } else if (p == 0x4D75 || p == 0x5011) {
        bits(kBits0to6 | kBit8, kFailure);
        r.speedDials = true;
    } else if (p == 0x6000) {
        // The mask is 0x017D: bit 1 is dropped whatever the unit holds. The failure image needs no
        // change, as 0x0071 does not have that bit.
        bits(static_cast<uint16_t>((kBits0to6 & ~0x0002) | kBit8), kFailure);
        r.speedDials = true;
    } else if (is6110SetProduct(p)) {
        // Bits 0 and 1 are dropped from both images, giving mask 0x037C and failure 0x0070, so
        // neither a good nor a failed read can turn them on.
        bits(static_cast<uint16_t>((kBits0to6 & ~0x0003) | kBit8 | kBit9), kFailure & ~0x0003);
        r.speedDials = true;
    } else if (is4110SetProduct(p)) {
        bits(kBits0to6, kFailure);
        r.speedDials = true;
    } else if (p == 0x4120) {
        bits(kBits0to6 | kBit8 | kBit9 | kBit10, kFailure);
        r.speedDials = true;
    } else if (is6420SetProduct(p)) {
        // Takes bits 0, 2 and 3; after a failed read only bit 0 is on.
        bits(0x000D, 0x0001);
        r.speedDials = true;
    } else if (p == 0x6430) {
        bits(0x0001, 0x0001);
        r.speedDials = true;
    } else if (isTvq5SetProduct(p)) {
        // Microphone boost is never taken for these products.
        bits(compare(major, minor, 2, 0) < 0 ? (kBits0to5) : (kBits0to5 | kBit8), kFailureNoMicBoost);
        // Makes readSettings write to the unit, not just read it: see the address check there.
        r.secondPowerTable = hasSecondPowerTable(p);
        r.fmBlock = p == 0x4D15 || p == 0x4D45 || p == 0x4D65;
        // Version 1.2 itself is left out, as the comparison is strict.
        r.speedDials = compare(major, minor, 1, 2) > 0;
    } else if (p == 0x4D85) {
        bits(kBits0to5 | kBit8, kFailureNoMicBoost);
        r.fmBlock = true;
        r.speedDials = true;
    } else if (inCodes(p, {0x2010, 0x2011, 0x2110, 0x2120, 0x2210, 0x2310, 0x4010, 0x4020, 0x4030})) {
        bits(kBits0to5, kFailureNoMicBoost);
    } else if (p == 0x4021) {
        bits(0x0001, 0x0001);
    } else if (p == 0x5210) {
        // The word stays None, so the settings word is not requested and all switches remain 0;
        // only the gain and timeout keys are read.
        r.gainAndTimeout = true;
    }
    return r;
}

// Views a constant that lives as long as the program, so the span may be kept.
std::span<const uint16_t, 4> edrFeaturesClearBlock() { return std::span<const uint16_t, 4>(kEdrFeaturesClear); }

// Snaps the stored word to one of three levels: 13 gives 12, 14 to 16 give 15, and 17 or more
// gives 17. An unread key gets the middle level.
int radioTransmitGainFrom(std::optional<uint16_t> word) {
    if (!word) return 15;
    if (*word < 14) return 12;
    if (*word < 17) return 15;
    return 17;
}

// The division drops the fraction, so 3999 gives 3. The upper limit is 60999 because everything up
// to there still gives 60; accepted words therefore yield 3 to 60.
int audioChannelTimeoutFrom(std::optional<uint16_t> word) {
    if (!word || *word < 3000 || *word > 60999) return 5;
    return *word / 1000;
}

}  // namespace vl::csr
