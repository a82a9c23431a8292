#pragma once
#include <string>
#include <string_view>

// Texts of the settings save results in the thirteen interface languages.
namespace vl::SettingsSaveTexts {

// tavk_string_cannot_save:_in: — "Cannot save %@" with the name of the
// setting that persistent-store key `key` holds (239 EDR, 654 Device Setting,
// 664 VOX Intercom, 665 VOX Phone, 671 FM Radio Setting, 682 Audio Channel
// Timeout, 684 Radio Transmit Gain, 8832 to 8834 Speed Dial Setting); another
// key leaves the name empty.
std::string tavk_string_cannot_save_in(int key, int language);
// The setting name alone; empty for another key.
std::string_view savedSettingName(int key, int language);

}  // namespace vl::SettingsSaveTexts
