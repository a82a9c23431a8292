// Rows of the small 62W-family units: 0x3136, 0x3802 and 0x3800, the forestry
// units 0x3142 and 0x3143, and 0x3124, 0x3144, 0x3126, 0x3152 and 0x3128.
#include "products/settings_products.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "settings/all/all_settings_families.h"
#include "settings/all/rows_62w_kinds.h"

namespace vl::families {

namespace {

using enum W62;

bool smallUnitRows(const RowChoiceInputs& in, std::vector<AllSettingsRow>& out) {
    const bool fmShown = in.fmRadioShowAndHide != 4;
    switch (in.deviceTarget) {
    // 0x3802 shows the six rows it has cells for, with no empty rows after them.
    case 0x3136:
    case 0x3802:
        appendRows(out, {w62Row(UnitLanguage), w62Row(VoicePrompt), w62Row(Sidetone), w62Row(FMStationGuide),
                         w62Row(VelundeVolumeManagement), w62Row(VelundeSensitivity)});
        return true;
    case 0x3800:
        appendRows(out, {w62Row(UnitLanguage), w62Row(VoicePrompt), w62Row(Sidetone), w62Row(FMStationGuide),
                         w62Row(MeshIntercomVoxSensitivity), w62Row(MeshReachOutE5V)});
        return true;
    case 0x3142:
    case 0x3143:
        appendRows(out,
                   {w62Row(UnitLanguage), w62Row(Sidetone), w62Row(FMStationGuide), w62Row(ConcurraVolumeManagement),
                    w62Row(MicrophoneSensitivityTrolk), w62Row(FMRadioTrolk), w62Row(PhoneTrolk)});
        return true;
    case 0x3124:
    case 0x3144:
    case 0x3126:
    case 0x3152:
        appendRows(out, {w62Row(UnitLanguage), w62Row(VoicePrompt), w62Row(Sidetone)});
        if (fmShown && in.deviceTarget != 0x3152) out.push_back(w62Row(FMStationGuide));
        out.push_back(w62Row(VoiceCommand));
        return true;
    case 0x3128:
        appendRows(out, {w62Row(ChannelSetting), w62Row(VoicePrompt), w62Row(Sidetone), w62Row(HushwellControl)});
        if (fmShown) out.push_back(w62Row(FMStationGuide));
        return true;
    default: return false;
    }
}

}  // namespace

bool small62WRows(const RowChoiceInputs& in, std::vector<AllSettingsRow>& out) {
    if (!smallUnitRows(in, out)) return false;
    if (isUnitLanguageUnsavedProduct(in.deviceTarget)) markUnsaved(out, {&w62Kind(UnitLanguage)});
    return true;
}

}  // namespace vl::families
