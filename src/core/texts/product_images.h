#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// Names of the application's image resources: the product pictures shown in the
// device panel, and the other images the window loads by name. The names are
// case-sensitive resource names (with extension); the images themselves are the
// Qt resources of resources/. Plain C++, no state.
namespace vl {

// The partner's emblem: the picture of a code without one of its own, and of
// the device panel when no headset is recognised.
inline constexpr std::string_view kEmblemImageName = "vostrelin.icns";
inline constexpr std::string_view kHomeImageName = "vostrelinhome.png";
inline constexpr std::string_view kBackgroundImageName = "VOSTRELIN_bg.bmp";

// The device panel's picture of a unit in firmware management mode, and the
// message box's picture for a warning.
inline constexpr std::string_view kLockedPadlockImageName = "padlock-locked.png";
inline constexpr std::string_view kCautionImageName = "caution-icon.png";

// The language button's flags are drawn at twice their size on screen, so
// that they stay sharp on a screen of two device pixels per point.
inline constexpr int kLanguageFlagWidth = 36;
inline constexpr int kLanguageFlagHeight = 24;
inline constexpr int kLanguageFlagImageScale = 2;

// Picture of the 0x4210 sub-models whose division value is 16 or 27.
inline constexpr std::string_view k82TevoImageName = "82tevo.png";
inline constexpr std::int32_t k82TProductCode = 0x4210;

// getImageFileName: the picture of a recognised product. division82TevoValue is
// the record's sub-model value, looked at only for 0x4210. Nothing for products
// whose picture is not shown; the emblem for any code outside the table
// (including codes with bit 15 set).
std::optional<std::string_view> productImageName(std::int32_t code, int division82TevoValue);

// One row of the picture table; an empty name means "no picture shown".
struct ProductImageRow {
    std::uint16_t code;
    std::string_view imageName;
};

// The rows, in ascending code order (codes that fall to the emblem have none).
std::span<const ProductImageRow> productImageTable();

// Every distinct product picture name the table can return (including the
// 0x4210 sub-model picture, excluding the emblem), sorted.
std::span<const std::string_view> productImageNames();

// Images of the window frame: main buttons by state ("on", "off", "disabled")
// and the language buttons by interface language 0 to 12.
std::span<const std::string_view> mainButtonImageNames();
std::span<const std::string_view> languageButtonImageNames();

// Everything the application loads by name: product pictures, emblem, home and
// background images, padlock and caution sign, main and language button images.
std::span<const std::string_view> applicationImageNames();

}  // namespace vl
