#pragma once
#include <string_view>

// The controller's texts the recognition worker's plain-USB road shows, kept
// apart so the road itself need not see the text tables.
namespace vl::RecognitionTexts {

// "Cannot open USB" and "Check your SD Card".
std::string_view cannotOpenUsb(int language);
std::string_view checkSdCard(int language);

}  // namespace vl::RecognitionTexts
