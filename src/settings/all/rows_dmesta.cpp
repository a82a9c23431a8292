// Rows of the DMESTA units 0x3320, 0x3310 and 0x3330: the same lists on every
// firmware; the Unit Language items follow the headset's language pack.
#include "products/common_products.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "settings/all/all_settings_families.h"
#include "settings/all/rows_62w_kinds.h"

namespace vl::families {

bool dmestaRows(const RowChoiceInputs& in, std::vector<AllSettingsRow>& out) {
    using enum W62;
    const int code = in.deviceTarget;
    if (!isDmestaProduct(code)) return false;
    const int pack = in.data != nullptr ? in.data->devicelanguagePackType() : 0;
    out.push_back(AllSettingsRow{&dmestaLanguageKind(pack, code)});
    if (code == 0x3320)
        out.push_back(w62Row(EqualizerFixed));
    else
        appendRows(out, {w62Row(DmestaHDSpeakerAccessory), w62Row(EqualizerFixed, when::dmestaHDSpeakerOn())});
    appendRows(out, {w62Row(VOXPhone), w62Row(VOXIntercom), w62Row(IntercomConcurra), w62Row(HDIntercom),
                     w62Row(HDVoice), w62Row(VoicePrompt), w62Row(Sidetone), w62Row(HushwellControl),
                     w62Row(FMStationGuide), w62Row(VOXSensitivity), w62Row(SmartVolumeControl),
                     w62Row(VelundeVolumeManagement), w62Row(VelundeSensitivity), w62Row(AdvancedFeatures)});
    return true;
}

}  // namespace vl::families
