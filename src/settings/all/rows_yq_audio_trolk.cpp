// Rows of the Y-Q Audio units 0x3156, 0x3213 and 0x3240 (62W and 74T
// settings words) and of the TROLK unit 0x6A85; no firmware or flag test.
#include "core/texts/setting_labels.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "settings/all/all_settings_families.h"
#include "settings/all/rows_62w_kinds.h"

namespace vl::families {

namespace {

using D = KUVOBluetoothDeviceData;
using S = OnOffSetting;
using L = LevelSetting;

// The Y-Q Audio equalizer: the music presets with the text of these units.
const RowKind& equalizerWD() {
    static const RowKind kind = {.label = &labels::AudioEqualizer,
                                 .control = RowControl::PopUp,
                                 .getter = [](const D& d) { return d.GetBasicSetting74Equalizer(); },
                                 .map = ValueMap::ItemIsValue,
                                 .items = ItemList::AudioEqualizerPresetsTZ,
                                 .handler = L::AudioEqualizer,
                                 .info = {"stringInformationAudioEqualizerWD", {}, 6}};
    return kind;
}

// The other rows are the 62W-word kinds the mesh units share.
const std::vector<AllSettingsRow>& yqAudioRows() {
    static const std::vector<AllSettingsRow> rows = [] {
        using enum W62;
        std::vector<AllSettingsRow> r{w62Row(UnitLanguage), AllSettingsRow{&equalizerWD()}};
        appendRows(r, {w62Row(VOXPhone), w62Row(VOXIntercom), w62Row(IntercomConcurra), w62Row(HDIntercom),
                       w62Row(HDVoice), w62Row(VoicePrompt), w62Row(Sidetone), w62Row(HushwellControl),
                       w62Row(FMStationGuide), w62Row(VOXSensitivity), w62Row(SmartVolumeControl),
                       w62Row(VelundeVolumeManagement), w62Row(VelundeSensitivity)});
        return r;
    }();
    return rows;
}

const std::vector<AllSettingsRow>& trolkRows() {
    // The catalogue gives these two switches no information text; their
    // buttons explain them with the texts of the same two switches of the
    // 0x3142 / 0x3143 lists rather than open an empty box.
    static const RowKind kinds[] = {
        {.label = &labels::FMRadio,
         .getter = [](const D& d) { return d.TROLKFMRadio(); },
         .handler = S::FMRadioOnTrolk,
         .info = {"stringInformationFMRadioOn", {}, 4}},
        {.label = &labels::SmartphoneConnection,
         .getter = [](const D& d) { return d.TROLKSmartphoneConnet(); },
         .handler = S::PhoneOnTrolk,
         .info = {"stringInformationPhoneOn", {}, 4}},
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
