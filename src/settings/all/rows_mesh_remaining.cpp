// Rows of the remaining mesh units: 0x3217, 0x3212/0x3216, 0x3219, 0x321A,
// 0x3232/0x3233/0x3264, 0x3154/0x3148, 0x3260, 0x321D and 0x3170.
//
// 0x3217, 0x321D and 0x3170 store their headset language in two codings: the
// older firmware's, read through the 62W field (language list A), and the
// newer one's, read through the VK2 field (list B). The page's language
// handler switches at the same firmware version of the working record, so
// each of their language rows follows it, or a choice would reach the
// headset as another language.
#include "record/KUVOBluetoothDeviceData.h"
#include "settings/all/all_settings_families.h"
#include "settings/all/rows_62w_kinds.h"

namespace vl::families {

namespace {

using enum W62;

struct Version {
    int major, minor;
};

AllSettingsRow languageRow(const RowChoiceInputs& in, Version newCoding, W62 listA, W62 listB) {
    return w62Row(in.workingOlderThan(newCoding.major, newCoding.minor) ? listA : listB);
}

// VOX Phone to the intercom-audio sensitivity of these lists.
void putSettings(std::vector<AllSettingsRow>& out, bool withVoiceAssistant) {
    appendRows(out,
               {w62Row(VOXPhone), w62Row(VOXIntercom), w62Row(IntercomConcurra), w62Row(HDIntercom), w62Row(HDVoice)});
    if (withVoiceAssistant) out.push_back(w62Row(VoiceAssistant));
    appendRows(out, {w62Row(VoicePrompt), w62Row(Sidetone), w62Row(HushwellControl), w62Row(FMStationGuide),
                     w62Row(VOXSensitivity), w62Row(SmartVolumeControl), w62Row(VelundeVolumeManagement),
                     w62Row(VelundeSensitivity)});
}

// Below firmware 1.1 the save sends four packed words; these live in the fifth.
void markFifthWordRowsOf3217(const RowChoiceInputs& in, std::vector<AllSettingsRow>& out) {
    if (in.olderThan(1, 1))
        markUnsaved(out,
                    {&w62Kind(MicSelect), &w62Kind(Speakers), &w62Kind(SpeakersWordBit), &w62Kind(MeshReachOutWide)});
}

void rows3217(const RowChoiceInputs& in, std::vector<AllSettingsRow>& out) {
    const Version newCoding{2, 4};
    const int a = in.olderThan(2, 1) ? 1 : 0;
    if (speakerType0To7(in)) {
        const int b = in.olderThan(2, 5) ? 0 : 1;
        appendRows(out, {languageRow(in, newCoding, HeadsetLanguageListA, HeadsetLanguageListB),
                         w62Row(speakerSelection(in) == 1 ? EqualizerMusic : EqualizerPlainWide)});
        putSettings(out, false);
        appendRows(out, {w62Row(MeshReachOutWide), w62Row(SpeakersWordBit)});
        showRows(out, 16 + a + b);
        markFifthWordRowsOf3217(in, out);
        return;
    }
    appendRows(
        out, {languageRow(in, newCoding, HeadsetLanguageUnitTextListA, HeadsetLanguageUnitTextListB), w62Row(MicSelect),
              w62Row(Speakers), w62Row(speakerSelection(in) == 9 ? EqualizerMusic : EqualizerPlainWide)});
    putSettings(out, false);
    out.push_back(w62Row(MeshReachOutWide));
    showRows(out, 18 + a);
    markFifthWordRowsOf3217(in, out);
}

void rows3170(const RowChoiceInputs& in, std::vector<AllSettingsRow>& out) {
    const bool music = !in.olderThan(1, 6) && speakerSelection(in) == 1;
    appendRows(out, {languageRow(in, {1, 5}, UnitLanguageListA, UnitLanguageListB),
                     w62Row(music ? EqualizerMusic : EqualizerFixed)});
    putSettings(out, false);
    appendRows(out, {w62Row(MeshReachOut), w62Row(SpeakersWordBit)});
    showRows(out, in.olderThan(1, 2) ? 15 : in.olderThan(1, 6) ? 16 : 17);
}

}  // namespace

bool remainingMeshRows(const RowChoiceInputs& in, std::vector<AllSettingsRow>& out) {
    const bool type07 = speakerType0To7(in);
    switch (in.deviceTarget) {
    case 0x3217: rows3217(in, out); return true;
    case 0x3212:
    case 0x3216:
    case 0x3219: {
        mesh3210ListFrom1_1(in, out, true);
        const bool full = in.deviceTarget == 0x3219 || !in.olderThan(1, 2);
        showRows(out, (type07 ? 18 : 19) + (full ? 1 : 0));
        return true;
    }
    case 0x321A:
        appendRows(out, {w62Row(HeadsetLanguageVoiceText), w62Row(in.olderThan(1, 2) ? Helmet : HelmetFrom1_2),
                         w62Row(EqualizerMusic), w62Row(AudioBoost)});
        putSettings(out, true);
        out.push_back(w62Row(MeshReachOut));
        return true;
    case 0x3232:
    case 0x3233:
    case 0x3264:
        appendRows(out, {w62Row(HeadsetLanguageVoiceText), w62Row(EqualizerMusic), w62Row(AudioBoost)});
        putSettings(out, true);
        out.push_back(w62Row(MeshReachOut));
        return true;
    case 0x3154:
    case 0x3148:
        appendRows(out, {w62Row(UnitLanguageHeadsetText), w62Row(EqualizerFixed), w62Row(AudioBoost)});
        putSettings(out, true);
        out.push_back(w62Row(MeshReachOut));
        showRows(out, in.olderThan(1, 2) ? 18 : 19);
        return true;
    case 0x3260:
        appendRows(out, {w62Row(HeadsetLanguage), w62Row(EqualizerFixed), w62Row(VOXPhone), w62Row(VOXIntercom),
                         w62Row(HDIntercom), w62Row(HDVoice), w62Row(VoicePrompt), w62Row(Sidetone),
                         w62Row(HushwellControl), w62Row(FMStationGuide), w62Row(VOXSensitivity),
                         w62Row(SmartVolumeControl), w62Row(VelundeVolumeManagement), w62Row(VelundeSensitivity)});
        return true;
    case 0x321D:
        appendRows(out, {languageRow(in, {1, 1}, HeadsetLanguageListA, HeadsetLanguageListB), w62Row(EqualizerFixed),
                         w62Row(VOXPhone), w62Row(VOXIntercom), w62Row(HDIntercomSingle), w62Row(HDVoiceSingle),
                         w62Row(VoicePrompt), w62Row(Sidetone), w62Row(FMStationGuide), w62Row(VOXSensitivity)});
        return true;
    case 0x3170: rows3170(in, out); return true;
    default: return false;
    }
}

}  // namespace vl::families
