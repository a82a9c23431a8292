#pragma once
#include <span>
#include <string>
#include <string_view>

#include "core/texts/text_registry.h"

class KUVOBluetoothDeviceData;

// The settings pages' information texts by operation name: the page shows
// an information box by naming the operation (the all-settings rows carry
// the name), and the tables can be checked as a whole.
namespace vl {

// Every table of the information texts, one entry per operation ("%s[...]"
// for the two tables of the video mode text).
std::span<const RegisteredText> informationTextTables();

// The text of the information operation `op` in `language`, read from the
// headset's record where the operation depends on its firmware; empty for a
// name that no settings page has.
std::string pageInformationText(std::string_view op, int language, const KUVOBluetoothDeviceData& data);

}  // namespace vl

// Entries of the per-area lists (information_texts_*.cpp).
namespace vl::detail {
std::span<const RegisteredText> basicPageInformationTexts();
std::span<const RegisteredText> audioInformationTexts();
std::span<const RegisteredText> intercomInformationTexts();
std::span<const RegisteredText> unitInformationTexts();
std::span<const RegisteredText> cameraInformationTexts();
}  // namespace vl::detail

// One registry entry of an operation `stringInformation<op>` and its table.
#define VL_INFORMATION_TEXT(op, table) \
    ::vl::RegisteredText { "stringInformation" #op, &table, &::vl::MainSettingsTexts::stringInformation##op, false }
