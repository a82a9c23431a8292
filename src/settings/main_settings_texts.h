#pragma once
#include <string>
#include <string_view>

#include "settings/settings_controls_model.h"

// Texts of the main settings page in the thirteen interface languages
// (0 English ... 12 Polish; any other index gives English). Plain texts are
// views of static UTF-8 literals; `%@` placeholders are left for the caller.
namespace vl::MainSettingsTexts {

std::string_view tavk_string_more_settings_in(int language);  // "MORE SETTINGS" (10 translations)
// Caption of a basic row's label: the setting's name (core/texts/setting_labels.h).
// Empty for the EDR note.
std::string_view rowLabel(BasicRow row, int language);
std::string_view stringNoteEDR(int language);
std::string_view stringNoteApply(int language);
std::string_view stringMessageACT(int language);
// "seconds (3 ~ 60)" in the language.
std::string stringACTUnit(int language);

// Information texts of the basic page: heading in brackets, line break, body.
std::string_view stringInformationPLC(int language);
std::string_view stringInformationBitpoolRate(int language);
std::string_view stringInformationMicrophoneBoost(int language);
std::string_view stringInformationSidetone(int language);
std::string_view stringInformationHushwellControl(int language);
std::string_view stringInformationAutoGainControl(int language);
std::string_view stringInformationAudioBoost(int language);
std::string_view stringInformationMotionSensorSensitivity(int language);
std::string_view stringInformationAudioConcurra(int language);
std::string_view stringInformationIntercomAudioVelundeSesitivity(int language);
std::string_view stringInformationNavigationAppOverlay(int language);
std::string_view stringInformationRTG(int language);
std::string_view stringInformationEDR43(int language);
std::string_view stringInformationACT(int language);

}  // namespace vl::MainSettingsTexts
