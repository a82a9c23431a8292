// Rows of the Y-Q Audio units 0x3156, 0x3213 and 0x3240 (62W and 74T
// settings words) and of the TROLK unit 0x6A85; no firmware or flag test.
#include "record/KUVOBluetoothDeviceData.h"
#include "settings/all/all_settings_families.h"
#include "settings/all/all_settings_labels.h"

namespace vl::families {

namespace {

using D = KUVOBluetoothDeviceData;
using S = OnOffSetting;
using L = LevelSetting;

const TextTable* const kVoxIntercomFill[] = {&labels::VOXIntercom, &labels::VOXIntercom};
const TextTable* const kHdIntercomFill[] = {&labels::HDIntercom};
const TextTable* const kHushwellFill[] = {&labels::HushwellControl};

const std::vector<AllSettingsRow>& yqAudioRows() {
    // Built on first use: the label tables live in another translation unit.
    static const RowKind kinds[] = {
        {.label = &labels::UnitLanguage, .control = RowControl::PopUp,
         .getter = [](const D& d) { return d.GetBasicSetting62WUnitLanguage(); }, .map = ValueMap::ItemIsValue,
         .items = ItemList::HeadsetLanguageNames, .itemCount = 11, .handler = L::UnitLanguage,
         .info = {"stringInformationUnitLanguage"}},
        {.label = &labels::AudioEqualizer, .control = RowControl::PopUp,
         .getter = [](const D& d) { return d.GetBasicSetting74Equalizer(); }, .map = ValueMap::ItemIsValue,
         .items = ItemList::AudioEqualizerPresetsTZ, .handler = L::AudioEqualizer,
         .info = {"stringInformationAudioEqualizerWD", {}, 6}},
        {.label = &labels::VOXPhone, .getter = [](const D& d) { return d.GetBasicSetting62WVOXPhone(); },
         .handler = S::HVOX, .info = {"stringInformationVOXPhone"}},
        {.label = &labels::VOXIntercom, .getter = [](const D& d) { return d.GetBasicSetting62WVOXIntercom(); },
         .handler = S::IVOX, .info = {"stringInformationVOXIntercom", kVoxIntercomFill, 4}},
        {.label = &labels::BluetoothIntercomAudioConcurra,
         .getter = [](const D& d) { return d.GetBasicSetting62WAudioVelunde(); }, .handler = S::AudioVelunde,
         .reload = true, .rule = ExtraRule::VelundeAgainstHD,
         .info = {"stringInformationBluetoothIntercomAudioConcurra", {}, 6}},
        {.label = &labels::HDIntercom, .getter = [](const D& d) { return d.GetBasicSetting62WHDIntercom(); },
         .handler = S::HDIntercom, .reload = true, .rule = ExtraRule::VelundeAgainstHD,
         .info = {"stringInformationHDIntercom", kHdIntercomFill}},
        {.label = &labels::HDVoice, .getter = [](const D& d) { return d.GetBasicSetting74THDVoice(); },
         .handler = S::HDVoice, .reload = true, .rule = ExtraRule::VelundeAgainstHD,
         .info = {"stringInformationHDVoice"}},
        {.label = &labels::VoicePrompt, .getter = [](const D& d) { return d.GetBasicSetting62WVoicePrompt(); },
         .map = ValueMap::ZeroSelectsEnable, .handler = S::VoicePrompt, .info = {"stringInformationVoicePrompt"}},
        {.label = &labels::Sidetone, .getter = [](const D& d) { return d.GetBasicSetting62WSidetone(); },
         .handler = S::Sidetone, .info = {"stringInformationSidetone"}},
        {.label = &labels::HushwellControl,
         .getter = [](const D& d) { return d.GetBasicSetting62WHushwellControl(); },
         .map = ValueMap::ZeroSelectsEnable, .handler = S::HushwellControl,
         .info = {"stringInformationHushwellControl", kHushwellFill}},
        {.label = &labels::FMStationGuide, .getter = [](const D& d) { return d.GetBasicSetting62WFMStationGuide(); },
         .handler = S::FMStationGuide, .info = {"stringInformationFMStationGuide"}},
        {.label = &labels::VOXSensitivity, .control = RowControl::PopUp,
         .getter = [](const D& d) { return d.GetBasicSetting62WVoxSensitivity(); }, .map = ValueMap::ItemIsValue,
         .offset = -1, .items = ItemList::NumberedLevels, .itemCount = 5, .handler = L::VOXSensitivity,
         .info = {"stringInformationVOXSensitivity"}},
        {.label = &labels::SmartVolumeControl, .control = RowControl::PopUp,
         .getter = [](const D& d) { return d.GetBasicSetting62WAGCSensitivity(); }, .map = ValueMap::ItemIsValue,
         .items = ItemList::SmartVolumeLevels, .handler = L::AGCSensitivity,
         .info = {"stringInformationSmartVolumeControl"}},
        {.label = &labels::AudioVelundeVolumeManagement,
         .getter = [](const D& d) { return d.GetBasicSetting62WAudioVelundeVolumeManagement(); },
         .handler = S::AudioVelundeVolumeManagement, .info = {"stringInformationAudioVelundeVolumeManagement", {}, 3}},
        {.label = &labels::IntercomAudioVelundeSensitivity, .control = RowControl::PopUp,
         .getter = [](const D& d) { return d.GetBasicSetting62WAudioVelundeSensitivity(); },
         .map = ValueMap::ItemIsValue, .offset = -1, .items = ItemList::NumberedLevels, .itemCount = 5,
         .handler = L::AudioConcurraSensitivity, .info = {"stringInformationIntercomAudioVelundeSesitivity62W", {}, 4}},
    };
    static const std::vector<AllSettingsRow> rows = [] {
        std::vector<AllSettingsRow> r;
        for (const RowKind& k : kinds) r.push_back({&k});
        return r;
    }();
    return rows;
}

const std::vector<AllSettingsRow>& trolkRows() {
    // The catalogue gives these two switches no information text; their
    // buttons explain them with the texts of the same two switches of the
    // 0x3142 / 0x3143 lists rather than open an empty box.
    static const RowKind kinds[] = {
        {.label = &labels::FMRadio, .getter = [](const D& d) { return d.TROLKFMRadio(); },
         .handler = S::FMRadioOnTrolk, .info = {"stringInformationFMRadioOn", {}, 4}},
        {.label = &labels::SmartphoneConnection, .getter = [](const D& d) { return d.TROLKSmartphoneConnet(); },
         .handler = S::PhoneOnTrolk, .info = {"stringInformationPhoneOn", {}, 4}},
    };
    static const std::vector<AllSettingsRow> rows = {{&kinds[0]}, {&kinds[1]}};
    return rows;
}

}  // namespace

bool yqAudioAndTrolkRows(const RowChoiceInputs& in, std::vector<AllSettingsRow>& out) {
    switch (in.deviceTarget) {
        case 0x3156:
        case 0x3213:
        case 0x3240: out = yqAudioRows(); return true;
        case 0x6A85: out = trolkRows(); return true;
        default: return false;
    }
}

}  // namespace vl::families
