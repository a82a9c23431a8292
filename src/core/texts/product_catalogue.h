#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// The product catalogue: every headset model the manager knows, by USB product
// code, with the name shown to the user and the internal name that identifies
// the product in files and on the firmware server. The internal name is the
// stem of the settings backup ("<internal>.tavkarch") and of the restore image
// ("<internal>.img"), the product field of the firmware catalogue and the
// product part of a DFU file's name check ("<internal>#<code>"), so it is a
// file format: it must never change for a released product and must stay
// unique. A fixed table without state; safe from any thread.
namespace vl {

struct ProductEntry {
    std::uint16_t codes[3];         // the codes that denote this product
    std::uint8_t codeCount;         // 1 to 3
    bool masked;                    // matched by code with bit 4 cleared (after all single codes)
    std::string_view displayName;   // NUL-terminated literal
    std::string_view internalName;  // NUL-terminated literal, unique, no blanks

    constexpr std::span<const std::uint16_t> codeList() const { return {codes, codeCount}; }
};

// Longest internal name in the table; message buffers that embed an internal
// name ("Firmware not for <name>") are sized from it.
inline constexpr std::size_t kMaxInternalNameLength = 31;

// All entries, in ascending order of their first code.
std::span<const ProductEntry> productCatalogue();

// The entry holding the code, or null. A code with bit 15 set (a headset in
// firmware management mode), a negative code or an unknown code has none:
// callers strip bit 15 before asking.
const ProductEntry* findProduct(std::int32_t code);

// tavk_product_name:for_internal: — the internal name when forInternal is
// non-zero, the display name when it is zero; nothing for a code without an
// entry. Callers must not build a file name when nothing comes back.
std::optional<std::string_view> productName(std::int32_t code, int forInternal);

// tavk_product_name: — the display name.
inline std::optional<std::string_view> productDisplayName(std::int32_t code) { return productName(code, 0); }

// The internal name, as used for backup, restore and firmware file names.
inline std::optional<std::string_view> productInternalName(std::int32_t code) { return productName(code, 1); }

}  // namespace vl
