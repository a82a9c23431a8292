// Rows of the mesh units with accessory lists: 0x3215, 0x3211, 0x3132/0x3134,
// 0x3210/0x321C/0x3218, 0x3900, 0x3223 and 0x3214. Speaker types 0-7 have
// no microphone or speaker accessory rows; every other type has them.
#include "record/KUVOBluetoothDeviceData.h"
#include "settings/all/all_settings_families.h"
#include "settings/all/rows_62w_kinds.h"

namespace vl::families {

namespace {

using enum W62;

// The equalizer whose music presets belong to one speaker selection.
AllSettingsRow equalizerForSpeaker(const RowChoiceInputs& in, int musicSelection,
                                   std::optional<EnableCondition> enable = std::nullopt) {
    // Lists for speaker types 0-7, and 0x3215, pass 1; lists with accessory rows pass 9. Selection
    // 9 in a type 0-7 list therefore gives EqualizerPlainWide.
    return w62Row(speakerSelection(in) == musicSelection ? EqualizerMusic : EqualizerPlainWide, enable);
}

// Audio Boost whose text changes at firmware 1.4 and with the speaker selection 1.
AllSettingsRow audioBoostFrom1_4(const RowChoiceInputs& in, bool disabledBySpeaker8Below1_4) {
    const bool from1_4 = !in.olderThan(1, 4);
    // Both conditions must hold for AudioBoostSecond: firmware 1.4 with selection 0 gets it, while
    // 1.4 with selection 1, or 1.3 with any selection, gets AudioBoostSecondOld.
    const W62 kind = from1_4 && speakerSelection(in) != 1 ? AudioBoostSecond : AudioBoostSecondOld;
    if (disabledBySpeaker8Below1_4 && !from1_4) return w62Row(kind, when::speakerNot8());
    return w62Row(kind);
}

// The accessory rows of the other speaker types.
void putAccessories(std::vector<AllSettingsRow>& out, const RowChoiceInputs& in) {
    // Adds exactly three rows, a number that the callers' showRows() totals build on.
    appendRows(out, {w62Row(MicSelect), w62Row(Speakers), equalizerForSpeaker(in, 9)});
}

// From VOX Phone to the intercom-audio sensitivity, as most lists have them;
// `withVoiceAssistant` puts Voice Assistant before Voice Prompt.
void putCommonTail(std::vector<AllSettingsRow>& out, bool withHDVoice, bool withVoiceAssistant, bool withFMGuide) {
    // Adds eleven rows plus one for each true flag: four here, three in the middle, four at the
    // end. Callers pass fixed totals to showRows(), so adding or removing a row here means
    // adjusting those totals too.
    appendRows(out, {w62Row(VOXPhone), w62Row(VOXIntercom), w62Row(IntercomConcurra), w62Row(HDIntercom)});
    if (withHDVoice) out.push_back(w62Row(HDVoice));
    if (withVoiceAssistant) out.push_back(w62Row(VoiceAssistant));
    appendRows(out, {w62Row(VoicePrompt), w62Row(Sidetone), w62Row(HushwellControl)});
    if (withFMGuide) out.push_back(w62Row(FMStationGuide));
    appendRows(out, {w62Row(VOXSensitivity), w62Row(SmartVolumeControl), w62Row(VelundeVolumeManagement),
                     w62Row(VelundeSensitivity)});
}

void rows3215(const RowChoiceInputs& in, std::vector<AllSettingsRow>& out) {
    AllSettingsRow accessory = w62Row(HDSpeakerAccessory);
    // Any nonzero status sets the flag, and only on this row; the Audio Boost and equalizer rows
    // below depend on the HD speaker conditions instead.
    accessory.disabledByFlag = in.deviceInfoStatus != 0;
    appendRows(out, {w62Row(HeadsetLanguage), w62Row(AudioBoost, when::hdSpeakerOff()), accessory,
                     equalizerForSpeaker(in, 1, when::hdSpeakerOn())});
    putCommonTail(out, false, false, true);
}

void rows3211(const RowChoiceInputs& in, std::vector<AllSettingsRow>& out) {
    const bool fmShown = in.fmRadioShowAndHide != 4;
    const bool type07 = speakerType0To7(in);
    // Firmware 1.2 gives 0, 1.3 up to 4.2 gives 1, and 4.3 or later gives 2.
    const int c = in.olderThan(1, 3) ? 0 : in.olderThan(4, 3) ? 1 : 2;
    out.push_back(w62Row(HeadsetLanguage));
    if (type07)
        out.push_back(equalizerForSpeaker(in, 1));
    else
        putAccessories(out, in);
    putCommonTail(out, true, false, fmShown);
    out.push_back(w62Row(MeshReachOut));
    if (type07) out.push_back(w62Row(AudioBoostSecond, when::speakerNot8()));
    // For types 0-7 with FM shown, 17 rows are built: language, equalizer, 13 from the tail, Mesh
    // Reach Out and Audio Boost. The total is 15 below 1.3, 16 from 1.3 and 17 from 4.3, so the
    // last two rows must stay last, in this order.
    showRows(out, (type07 ? 14 : 16) + (fmShown ? 1 : 0) + c);
}

// The list of 0x3132 and the 0x3210 group below firmware 1.1.
void rowsBelow1_1(std::vector<AllSettingsRow>& out) {
    appendRows(out, {w62Row(UnitLanguageHeadsetText), w62Row(EqualizerFixed)});
    putCommonTail(out, true, false, true);
    out.push_back(w62Row(MeshReachOut));
    // Sixteen rows are built, two above and 13 from the tail before Mesh Reach Out, so a total of
    // 15 covers everything except that last row.
    showRows(out, 15);
}

void rows3132(const RowChoiceInputs& in, std::vector<AllSettingsRow>& out) {
    // This must come before any row is appended, because rowsBelow1_1() builds a complete list and
    // sets its total itself.
    if (in.olderThan(1, 1)) return rowsBelow1_1(out);
    const bool type07 = speakerType0To7(in);
    const int c = in.olderThan(1, 3) ? 0 : in.olderThan(1, 4) ? 1 : 2;
    out.push_back(w62Row(UnitLanguage));
    if (type07) {
        appendRows(out, {equalizerForSpeaker(in, 1), audioBoostFrom1_4(in, false)});
    } else {
        putAccessories(out, in);
        out.push_back(audioBoostFrom1_4(in, true));
    }
    putCommonTail(out, true, true, true);
    out.push_back(w62Row(MeshReachOut));
    if (type07) out.push_back(w62Row(AudioBoostSecond, when::speakerNot8()));
    showRows(out, (type07 ? 18 : 19) + c);
}

}  // namespace

// Only builds the list; each caller must follow it with its own showRows() total.
// `plainAudioBoost` matters only for the other speaker types, since types 0-7 get the
// unconditional row either way.
void mesh3210ListFrom1_1(const RowChoiceInputs& in, std::vector<AllSettingsRow>& out, bool plainAudioBoost) {
    const bool type07 = speakerType0To7(in);
    out.push_back(w62Row(UnitLanguage));
    if (type07) {
        appendRows(out, {equalizerForSpeaker(in, 1), w62Row(AudioBoost)});
    } else {
        putAccessories(out, in);
        out.push_back(plainAudioBoost ? w62Row(AudioBoost) : w62Row(AudioBoost, when::speakerNot8()));
    }
    putCommonTail(out, true, true, true);
    out.push_back(w62Row(MeshReachOut));
}

// Returns false with `out` untouched when the device target is not one of these units.
bool meshAccessoryRows(const RowChoiceInputs& in, std::vector<AllSettingsRow>& out) {
    const bool type07 = speakerType0To7(in);
    switch (in.deviceTarget) {
    case 0x3215: rows3215(in, out); return true;
    case 0x3211: rows3211(in, out); return true;
    case 0x3132:
    case 0x3134: rows3132(in, out); return true;
    case 0x3210:
    case 0x321C:
    case 0x3218:
    case 0x3900: {
        if (in.olderThan(1, 1)) {
            rowsBelow1_1(out);
            return true;
        }
        mesh3210ListFrom1_1(in, out, false);
        const bool from2_2 = in.deviceTarget != 0x3900 && !in.olderThan(2, 2);
        // The other speaker types have 20 rows here: language, three accessory rows, Audio Boost,
        // 14 from the tail and Mesh Reach Out. A total of 19 stops before Mesh Reach Out, and 2.2
        // brings it to 20; 0x3900 stays at 19.
        showRows(out, (type07 ? 18 : 19) + (from2_2 ? 1 : 0));
        return true;
    }
    case 0x3223:
        // This unit ignores the speaker type: the Speakers row and the comparison with 9 apply to
        // all types, and there is no microphone row.
        appendRows(out, {w62Row(UnitLanguage), w62Row(Speakers), equalizerForSpeaker(in, 9), w62Row(AudioBoost)});
        putCommonTail(out, true, true, false);
        out.push_back(w62Row(MeshReachOut));
        return true;
    case 0x3214:
        if (type07) {
            appendRows(out, {w62Row(HeadsetLanguage), equalizerForSpeaker(in, 1)});
        } else {
            out.push_back(w62Row(HeadsetLanguageUnitText));
            putAccessories(out, in);
        }
        putCommonTail(out, true, false, true);
        // Voice Assistant is added here, not through the tail's flag, so that it and Mesh Reach
        // Out form the last two rows, which the total below leaves out before firmware 2.5. For
        // types 0-7 that means 15 of 17 rows.
        appendRows(out, {w62Row(VoiceAssistant), w62Row(MeshReachOut)});
        showRows(out, (type07 ? 15 : 17) + (in.olderThan(2, 5) ? 0 : 2));
        // Below firmware 1.1 the save sends four packed words; the accessories live in the fifth.
        if (in.olderThan(1, 1)) markUnsaved(out, {&w62Kind(MicSelect), &w62Kind(Speakers)});
        return true;
    default: return false;
    }
}

}  // namespace vl::families
