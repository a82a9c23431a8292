#pragma once
#include <string>
#include <string_view>

// Texts of the FM radio and speed-dial settings pages in the thirteen
// interface languages (0 English ... 12 Polish; any other index English).
// Plain texts are views of static UTF-8 literals; filled ones new strings.
namespace vl::RadioDialTexts {

// Name of FM region 0-5 ("Worldwide" ... "Japan"); region 0's for another index.
std::string_view regionName(int region, int language);
std::string_view region(int language);          // "Region"
std::string_view fmRadioPresets(int language);  // "FM Radio Presets"
std::string_view rdsCaption(int language);      // "RDS AF (Alternative Frequencies)"
std::string_view empty(int language);           // "Empty"
std::string_view fmRadioSetting(int language);  // "FM Radio Setting"
std::string_view speedDial(int language);       // "Speed Dial"
// Captions of the settings pages' Save and Default buttons.
std::string_view tavk_string_save_in(int language);     // "SAVE"
std::string_view tavk_string_default_in(int language);  // "DEFAULT"

// stringInformationRDS: the RDS AF information box.
std::string_view stringInformationRDS(int language);
// stringMessageFMRadioPreset filled with the band's lowest and highest MHz.
std::string stringMessageFMRadioPreset(double lowestMHz, double highestMHz, int language);
// "(%0.1f MHz ~ %0.1f MHz)": the edit sheet's range label.
std::string presetRange(double lowestMHz, double highestMHz);
// "%0.1f" of a preset in 10 kHz: 8750 -> "87.5".
std::string presetMHz(int preset);
// stringShortCutFMRadioPreset: the preset caption with shortcut hints.
std::string stringShortCutFMRadioPreset(int language);
// "%@ %d": "Speed Dial 2".
std::string speedDialCaption(int number, int language);

}  // namespace vl::RadioDialTexts
