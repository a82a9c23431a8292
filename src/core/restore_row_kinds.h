#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/restore_value_renderings.h"
#include "core/texts/text_table.h"

class KUVOBluetoothDeviceData;

// The row kinds of the restore preview, by code: for every kind its caption,
// the setting it reads from the backed-up record, how a value is stored back
// into a record (so that reading gives it again) and how its value is shown.
// The product lines (core/restore_row_catalogue.h) name their rows by these
// codes, so a row that names no kind does not compile.
//
// Constant data and pure functions: no state, safe from any thread.
namespace vl {

// One code per row kind, in the order of the kinds' table. Plain letters read
// record properties, 8 the 82T packed words, W the 62W packed words, 62, 74 and
// 9 the equalizer, HD voice and unit-language getters of those families, Q the
// QCC getters, A the Airoha getters, C the camera words; the others read
// single getters.
// clang-format off
enum class RestoreRowCode : std::uint8_t {
    kVP, kVI, kVPR, kHQ, kST, kHC, kAB, kFS, kHI, kHV, kAC, kACN, kAV, kSP, kSN, kAO, kAR,
    k8VP, k8ST, k8MS, k8AC, k8IS, k8NA, k8VM, k8AB, k8SV, k8HI, k8EW, k8VPR, k8FS, k8HC, k8LED, k8VC,
    kWVP, kWVI, kWBA, kWHI, kWVPR, kWVA, kWHQ, kWST, kWHC, kWFS, kWGM, kWVS, kWSV, kWVM, kWVM0, kWIS,
    kWVC, kWAB, kWHS, kWUL, kWHL,
    k62EQ, k74EQ, k74EQM, k74HV, k9EQ, k9EQM, k9UL, k9ULC, k9HL, k9HLN,
    kQ4UL, kK2UL, kDUL, kDHS, kUIL, kOHS,
    kQEQ, kQVS, kQIS, kQVM,
    kAVP, kAVPR, kAEQ, kAVS, kAIS, kAVM, kAFS, kAHL, kAXL,
    k6VS, k6VSM, kKSV, kMCH, kMVO, kPCH, kVCH, kVPT, kTFM, kTSC, kESC, kESL,
    kCPM, kCVM, kCVR, kCTI, kCVT, kCLR, kCMG, kCDC, kCSR, kCSM, kCSF, kCSI, kCSP, kCAS,
    kAOF, kSUI,
};
// clang-format on
inline constexpr std::size_t kRestoreRowKindCount = static_cast<std::size_t>(RestoreRowCode::kSUI) + 1;

// One row kind. `code` is its short label ("VPR", "8IS", ...) for messages.
// `caption` is the setting's one name (core/texts/setting_labels.h), as the
// all-settings sheet shows it. `read` is the getter the row shows; `write`
// stores a value so that `read` gives it back where the record's layout can
// hold it (for the switches read inverted it sets the opposite bit).
// Unit-language accessors of some families need the product code; the others
// ignore it.
struct RestoreRowKind {
    RestoreRowCode id;
    std::string_view code;
    const TextTable& caption;
    RestoreValueRendering rendering;
    std::int32_t (*read)(const KUVOBluetoothDeviceData& record, std::int32_t product);
    void (*write)(KUVOBluetoothDeviceData& record, std::int32_t product, std::int32_t value);
};

// All row kinds, in code order, and the kind of a code.
std::span<const RestoreRowKind> restoreRowKinds();
const RestoreRowKind& restoreRowKind(RestoreRowCode code);

}  // namespace vl
