#pragma once
#include <cstdint>

// The CSR persistent-store keys the workers read and write through BCCMD,
// and the BCCMD variables that carry them.
namespace vl::pskey {

inline constexpr uint16_t kBdAddress = 0x0001;  // 4 words
inline constexpr uint16_t kRadioPowerTable[] = {0x0017, 0x0021, 0x002D, 0x0031, 0x01F6, 0x0209, 0x0242};
inline constexpr uint16_t kEdrBlock = 0x00EF;             // 4 words, compared with the on and off blocks
inline constexpr uint16_t kLocalName = 0x0108;            // text
inline constexpr uint16_t kSettingsWord = 0x028E;         // 2 words
inline constexpr uint16_t kOldFirmwareVersion = 0x0293;   // 2 words
inline constexpr uint16_t kVoxWord1 = 0x0298;             // 1 word; cleared before a DFU update
inline constexpr uint16_t kVoxWord2 = 0x0299;             // 1 word; cleared before a DFU update
inline constexpr uint16_t kFmRadioBlock = 0x029F;         // 15 words
inline constexpr uint16_t kProductId = 0x02A3;            // 1 word
inline constexpr uint16_t kFirmwareVersion = 0x02A4;      // 2 words
inline constexpr uint16_t kAudioChannelTimeout = 0x02AA;  // 1 word, milliseconds
inline constexpr uint16_t kRadioTransmitGain = 0x02AC;    // 1 word
inline constexpr uint16_t kSpeedDial1 = 0x2280;           // up to 20 words each
inline constexpr uint16_t kSpeedDial2 = 0x2281;
inline constexpr uint16_t kSpeedDial3 = 0x2282;
inline constexpr int kSpeedDialMaxWords = 20;

// Settings word (key 0x028E, first word) bits.
namespace settings_bit {
inline constexpr int kHandsfreeVox = 0;
inline constexpr int kIntercomVox = 1;
inline constexpr int kEdr = 2;
inline constexpr int kVoicePrompt = 3;
inline constexpr int kPlc = 4;
inline constexpr int kBitpoolRate = 5;
inline constexpr int kMicrophoneBoost = 6;
inline constexpr int kSidetone = 8;
inline constexpr int kHushwellControl = 9;
inline constexpr int kAutoGainControl = 10;
}  // namespace settings_bit

}  // namespace vl::pskey

namespace vl::bccmd_var {
inline constexpr uint16_t kPsSize = 0x3006;   // size of a persistent-store key
inline constexpr uint16_t kPsValue = 0x7003;  // value of a persistent-store key
// 0x4001 to 0x4004 are sent without waiting for a reply.
inline constexpr uint16_t kNoReplyFirst = 0x4001;
inline constexpr uint16_t kNoReplyLast = 0x4004;
}  // namespace vl::bccmd_var
