#pragma once
#include <array>
#include <cstdint>

// The two triple-DES key sets of the password codec and the request token.
// They are settings with built-in defaults rather than constants in the
// code, so a deployment can replace them; they are never logged or shown.
namespace vl {

// Three DES keys of 8 bytes: K1, K2, K3.
using DesKeySet = std::array<uint8_t, 24>;

struct DormantCryptoSettings {
    DesKeySet password_key_set = {0x3B, 0x7A, 0x51, 0xC4, 0x9E, 0x02, 0xD8, 0x6F, 0xA1, 0x5C, 0x37, 0xE9,
                                  0x4B, 0x80, 0x1D, 0x72, 0x64, 0xF3, 0x0A, 0xBD, 0x28, 0x95, 0xCE, 0x17};
    DesKeySet token_key_set = {0xD2, 0x4E, 0x19, 0x8B, 0x73, 0xA6, 0x05, 0xFC, 0x5E, 0x31, 0xC7, 0x6A,
                               0x0F, 0x94, 0xB8, 0x23, 0x8D, 0x16, 0xE0, 0x4F, 0xB2, 0x69, 0x3C, 0xA5};
};

// The process-wide settings, read as a copy; tests replace them whole.
DormantCryptoSettings dormantCryptoSettings();
void setDormantCryptoSettings(const DormantCryptoSettings& settings);

}  // namespace vl
