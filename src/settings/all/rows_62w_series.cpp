// Rows of the 62W series: 0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3140 and
// 0x3146. Here Bluetooth Intercom Audio Concurra only disables HD Intercom;
// it clears no other setting.
#include "products/settings_products.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "settings/all/all_settings_families.h"
#include "settings/all/rows_62w_kinds.h"

namespace vl::families {

namespace {

using enum W62;

// The lists up to firmware 3.1 (3.0 on 0x3112 and 0x3114): Unit Language
// first from 0x3110 2.1 on, Audio Concurra from 1.1 on, Guest Mode until 3.0.
void rowsClassic(std::vector<AllSettingsRow>& out, bool unitLanguage, bool concurra, bool guestMode) {
    // Rows appear in push order, so each flag also shifts the rows behind it. With all three flags
    // set the list has 17 rows; with guest mode alone it has 15.
    if (unitLanguage) out.push_back(w62Row(UnitLanguage));
    appendRows(out, {w62Row(AudioBoost), w62Row(VOXPhone), w62Row(VOXIntercom)});
    // With the Concurra row present, HD Intercom is enabled only while that setting reads exactly
    // 0. Without it, HD Intercom carries no condition and stays independent of the stored Concurra
    // value.
    if (concurra)
        appendRows(out, {w62Row(IntercomConcurraReload), w62Row(HDIntercomSingle, when::concurraOff())});
    else
        out.push_back(w62Row(HDIntercomSingle));
    appendRows(out, {w62Row(VoicePrompt), w62Row(HighQualityA2DP), w62Row(Sidetone), w62Row(HushwellControl),
                     w62Row(FMStationGuide)});
    if (guestMode) out.push_back(w62Row(GuestMode));
    appendRows(out, {w62Row(VOXSensitivity), w62Row(SmartVolumeControl), w62Row(VelundeVolumeManagement),
                     w62Row(VelundeSensitivity), w62Row(VoiceCommand)});
}

// The HD speaker lists, from 0x3110 3.1 on, on 0x3146 and from 0x3112 3.1 on.
struct HdList {
    // The defaults are the complete 0x3146 list, which passes an empty initializer; other callers
    // name only the fields in which they differ.
    bool unitLanguage = true;
    bool fmGuide = true;
    bool accessoryByInfoStatus = false;  // the accessory switch follows deviceInfoStatus (0x3110)
    bool wideEqualizer = false;
    bool meshReachOut = false;
};

void rowsHdSpeaker(const RowChoiceInputs& in, std::vector<AllSettingsRow>& out, const HdList& list) {
    if (list.unitLanguage) out.push_back(w62Row(UnitLanguage));
    appendRows(out, {w62Row(VOXPhone), w62Row(VOXIntercom), w62Row(IntercomConcurraReload),
                     w62Row(HDIntercomSingle, when::concurraOff()), w62Row(VoicePrompt), w62Row(HighQualityA2DP),
                     w62Row(Sidetone), w62Row(HushwellControl)});
    if (list.fmGuide) out.push_back(w62Row(FMStationGuide));
    // Audio Boost closes this group because it belongs with the two rows after it: it is enabled
    // at HD speaker value 0, the equalizer at exactly 1.
    appendRows(out, {w62Row(VOXSensitivity), w62Row(SmartVolumeControl), w62Row(VelundeVolumeManagement),
                     w62Row(VelundeSensitivity), w62Row(VoiceCommand), w62Row(AudioBoost, when::hdSpeakerOff())});
    // Built as a local because the flag must be set before the row is copied into the list. A
    // non-zero deviceInfoStatus disables it only where the list asks for that.
    AllSettingsRow accessory = w62Row(HDSpeakerAccessory);
    accessory.disabledByFlag = list.accessoryByInfoStatus && in.deviceInfoStatus != 0;
    appendRows(out,
               {accessory, w62Row(list.wideEqualizer ? Equalizer62Wide : Equalizer62, when::hdSpeakerExactlyOne())});
    if (list.meshReachOut) out.push_back(w62Row(MeshReachOut62W));
}

// 0x3112 from 3.3: the speaker choice replaces the HD speaker accessory.
void rows3112Speakers(const RowChoiceInputs& in, std::vector<AllSettingsRow>& out) {
    // Leaves meshReachOut false, so the list is certain to end with Audio Boost, the accessory and
    // the equalizer. The resize drops those three by count alone: 17 rows become 14, and the
    // replacements bring it back to 17. A row added at the end of rowsHdSpeaker would make it drop
    // the wrong ones.
    rowsHdSpeaker(in, out, {.unitLanguage = false});
    out.resize(out.size() - 3);
    // Selection 1 gets the music presets, all others the wide equalizer. The kind is chosen while
    // the list is built, so a later change of speaker needs a rebuilt list to show the matching
    // presets.
    const bool music = yorvaneSpeakerSelection(in) == 1;
    appendRows(out, {w62Row(AudioBoost, when::yorvaneBasic()), w62Row(SpeakersYorvane),
                     w62Row(music ? Equalizer62Music : Equalizer62Wide, when::yorvaneNotBasic())});
}

void rows3110(const RowChoiceInputs& in, std::vector<AllSettingsRow>& out) {
    // The limits must stay in ascending order, since the first match returns. Firmware 2.0 passes
    // the 1.1 test, stops at 2.1 and gets Concurra and Guest Mode but no Unit Language.
    if (in.olderThan(1, 1)) return rowsClassic(out, false, false, true);
    if (in.olderThan(2, 1)) return rowsClassic(out, false, true, true);
    if (in.olderThan(3, 0)) return rowsClassic(out, true, true, true);
    if (in.olderThan(3, 1)) return rowsClassic(out, true, true, false);
    // Unit Language stays on and the equalizer narrow by default. Mesh Reach Out joins from 3.4
    // on.
    rowsHdSpeaker(
        in, out,
        {.fmGuide = in.fmRadioShowAndHide != 4, .accessoryByInfoStatus = true, .meshReachOut = !in.olderThan(3, 4)});
}

bool seriesRows(const RowChoiceInputs& in, std::vector<AllSettingsRow>& out) {
    switch (in.deviceTarget) {
    case 0x3110: rows3110(in, out); return true;
    case 0x3112:
        // Firmware 3.1 and 3.2 take the HD speaker list with the wide equalizer; 3.3 and later
        // take the speaker choice.
        if (in.olderThan(1, 1))
            rowsClassic(out, false, false, true);
        else if (in.olderThan(3, 0))
            rowsClassic(out, false, true, true);
        else if (in.olderThan(3, 1))
            rowsClassic(out, false, true, false);
        else if (in.olderThan(3, 3))
            rowsHdSpeaker(in, out, {.unitLanguage = false, .wideEqualizer = true});
        else
            rows3112Speakers(in, out);
        return true;
    case 0x3114:
        if (in.olderThan(1, 1))
            rowsClassic(out, false, false, true);
        else
            rowsClassic(out, false, true, in.olderThan(3, 0));
        return true;
    case 0x3116: rowsClassic(out, true, true, in.olderThan(2, 0)); return true;
    case 0x3140: rowsClassic(out, true, true, false); return true;
    case 0x3146: rowsHdSpeaker(in, out, {}); return true;
    case 0x3118:
        appendRows(out, {w62Row(UnitLanguage), w62Row(AudioBoost), w62Row(VOXPhone),
                         w62Row(HDIntercomSingle, when::concurraOff()), w62Row(VoicePrompt), w62Row(HushwellControl),
                         w62Row(FMStationGuide), w62Row(VOXSensitivity), w62Row(VelundeVolumeManagement),
                         w62Row(VelundeSensitivity)});
        return true;
    default: return false;
    }
}

}  // namespace

bool series62WRows(const RowChoiceInputs& in, std::vector<AllSettingsRow>& out) {
    if (!seriesRows(in, out)) return false;
    // Has to follow seriesRows, because it marks rows already in the list. Products without a Unit
    // Language row can pass through here too.
    if (isUnitLanguageUnsavedProduct(in.deviceTarget)) markUnsaved(out, {&w62Kind(UnitLanguage)});
    return true;
}

}  // namespace vl::families
