#pragma once
#include <string_view>

namespace vl {

// The headset's voice languages, 24 in a fixed order ("English", "French",
// "Spanish", ... "Slovene", "Hindi"), named in an interface language; the
// all-settings sheet's language pop-ups and the restore preview both show them.
inline constexpr int kHeadsetLanguageNameCount = 24;
// Name `position` (0-23) in the interface language (English outside 0-12);
// empty for a position outside 0-23.
std::string_view headsetLanguageName(int position, int language);

}  // namespace vl
