// Rows of the single-module units that keep their settings in the record's
// own switch fields: 0x5622-0x5624, 0x6400, 0x6210, 0x5522-0x5536, 0x5560,
// 0x5562 and the 0x30x0 units.
#include <initializer_list>

#include "core/texts/setting_labels.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "settings/all/all_settings_families.h"

namespace vl::families {

namespace {

using D = KUVOBluetoothDeviceData;
using S = OnOffSetting;
using L = LevelSetting;

using K = SingleModuleKind;
using enum SingleModuleKind;

const TextTable* const kVoxIntercomFill[] = {&labels::VOXIntercom, &labels::VOXIntercom};
const TextTable* const kHdIntercomFill[] = {&labels::HDIntercom};
// VOX Intercom's information is given its label twice, while HD Intercom and this one get theirs
// once.
const TextTable* const kHushwellFill[] = {&labels::HushwellControl};

}  // namespace

// Other row files use this table too, so a changed entry shows up in their lists as well. The
// index is the enumerator's value: the name comments beside the entries help the reader but
// enforce nothing, so the order must follow SingleModuleKind. VS3 and VS5 read the same field with
// offset -1 and differ in their scale: a stored 3 is the last of three gain levels in VS3, but the
// middle of five in VS5.
const RowKind& singleModuleKind(SingleModuleKind k) {
    // Built on first use: the label tables live in another translation unit.
    // clang-format off
    static const RowKind kinds[] = {
        /* AB */ {.label = &labels::AudioBoost, .getter = [](const D& d) { return d.audioBoost(); },
                .map = ValueMap::ZeroSelectsEnable, .handler = S::AudioBoost,
                .info = {"stringInformationAudioBoost"}},
        /* SVC */ {.label = &labels::SmartVolumeControl, .control = RowControl::PopUp,
                 .getter = [](const D& d) { return d.basicSettingVK1SmartVolumeControlAt(0); },
                 .map = ValueMap::ItemIsValue, .items = ItemList::SmartVolumeLevels,
                 .handler = L::SmartVolumeControl, .info = {"stringInformationSmartVolumeControl"}},
        /* VPh */ {.label = &labels::VOXPhone, .getter = [](const D& d) { return d.handsfreeVOX(); },
                 .handler = S::HVOX, .info = {"stringInformationVOXPhone"}},
        /* VIc */ {.label = &labels::VOXIntercom, .getter = [](const D& d) { return d.intercomVOX(); },
                 .handler = S::IVOX, .info = {"stringInformationVOXIntercom", kVoxIntercomFill, 4}},
        /* AC */ {.label = &labels::AudioConcurra, .getter = [](const D& d) { return d.audioVelunde(); },
                .handler = S::AudioVelunde, .reload = true,
                .info = {"stringInformationAudioConcurraOneModule", {}, 6}},
        /* ASP */ {.label = &labels::AudioSourcePriority, .control = RowControl::PopUp,
                 .getter = [](const D& d) { return d.audioSourcePriority(); }, .map = ValueMap::ItemIsValue,
                 .items = ItemList::AudioSourcePriorityItems, .handler = L::AudioSourcePriority,
                 .info = {"stringInformationAudioSourcePriority", {}, 4}},
        /* HDV */ {.label = &labels::HDVoice, .getter = [](const D& d) { return d.hdVoice(); },
                 .handler = S::HDVoice, .info = {"stringInformationHDVoice"}},
        /* HDI */ {.label = &labels::HDIntercom, .getter = [](const D& d) { return d.hdIntercom(); },
                 .handler = S::HDIntercom, .info = {"stringInformationHDIntercom", kHdIntercomFill}},
        /* VS3 */ {.label = &labels::VOXSensitivity, .control = RowControl::PopUp,
                 .getter = [](const D& d) { return d.basicSetting46VVOXSensitivityAt(0); },
                 .map = ValueMap::ItemIsValue, .offset = -1, .items = ItemList::GainLevelItems,
                 .handler = L::VOXSensitivity, .info = {"stringInformationVOXSensitivityForVostrelin"}},
        /* VS5 */ {.label = &labels::VOXSensitivity, .control = RowControl::PopUp,
                 .getter = [](const D& d) { return d.basicSetting46VVOXSensitivityAt(0); },
                 .map = ValueMap::ItemIsValue, .offset = -1, .items = ItemList::NumberedLevels, .itemCount = 5,
                 .handler = L::VOXSensitivity, .info = {"stringInformationVOXSensitivity"}},
        /* VPr */ {.label = &labels::VoicePrompt, .getter = [](const D& d) { return d.voicePrompt(); },
                 .map = ValueMap::ZeroSelectsEnable, .handler = S::VoicePrompt,
                 .info = {"stringInformationVoicePrompt"}},
        /* FMG */ {.label = &labels::FMStationGuide, .getter = [](const D& d) { return d.fmStationGuide(); },
                 .handler = S::FMStationGuide, .info = {"stringInformationFMStationGuide"}},
        /* HQ */ {.label = &labels::HighQualityA2DP, .getter = [](const D& d) { return d.bitpoolRate(); },
                .handler = S::BitpoolRate, .info = {"stringInformationBitpoolRate"}},
        /* ST */ {.label = &labels::Sidetone, .getter = [](const D& d) { return d.sidetone(); },
                .handler = S::Sidetone, .info = {"stringInformationSidetone"}},
        /* HC */ {.label = &labels::HushwellControl, .getter = [](const D& d) { return d.hushwellControl(); },
                .map = ValueMap::ZeroSelectsEnable, .handler = S::HushwellControl,
                .info = {"stringInformationHushwellControl", kHushwellFill}},
    };
    // clang-format on
    return kinds[static_cast<int>(k)];
}

namespace {

// Returns a reference into the static table, so the address that put() stores in a row stays
// valid.
const RowKind& kind(K k) { return singleModuleKind(k); }

// Audio Source Priority, HD Voice and HD Intercom are disabled while Audio
// Concurra is on, in the lists from firmware 2.0.

void put(std::vector<AllSettingsRow>& out, std::initializer_list<K> list, bool concurraRule = false) {
    for (K k : list) {
        AllSettingsRow row{&kind(k)};
        // The condition is set on the row, not on the kind, because the kinds are shared. HDI, for
        // example, also stands in lists before firmware 2.0, which have no Audio Concurra and must
        // leave it enabled.
        if (concurraRule && (k == ASP || k == HDV || k == HDI)) row.enable = kUnlessAudioVelunde;
        out.push_back(row);
    }
}

}  // namespace

// Returns true once the code is recognised and its rows are appended; false means no case matched
// and the vector is unchanged.
bool hidSingleModuleRows(const RowChoiceInputs& in, std::vector<AllSettingsRow>& out) {
    const int c = in.deviceTarget;
    // Only 0x3032 and 0x3050 look at this. The other lists with FMG show it whatever the value.
    const bool fmShown = in.fmRadioShowAndHide != 4;
    switch (c) {
    case 0x5623:
        // The lower limit has to be tested first. Firmware 1.0 is also older than 2.0, so in the
        // reverse order it would get the VS3 row that starts with 1.1.
        if (in.olderThan(1, 1))
            put(out, {AB, VPh, VIc, HDI, VPr, HQ, ST, HC});
        else if (in.olderThan(2, 0))
            put(out, {AB, VPh, VIc, HDI, VS3, VPr, HQ, ST, HC});
        else
            put(out, {AB, VPh, VIc, AC, ASP, HDV, HDI, VS3, VPr, ST, HC}, true);
        return true;
    case 0x5622:
    case 0x5624:
        // The two units share their lists up to firmware 2.0. From there 0x5622 has AC and FMG,
        // and 0x5624 has neither.
        if (in.olderThan(1, 1))
            put(out, {AB, SVC, VPh, VIc, HDI, VPr, HQ, HC});
        else if (in.olderThan(2, 0))
            put(out, {AB, SVC, VPh, VIc, HDI, VS3, VPr, HQ, HC});
        else if (c == 0x5622)
            put(out, {AB, SVC, VPh, VIc, AC, ASP, HDV, HDI, VS3, VPr, FMG, HC}, true);
        else
            put(out, {AB, SVC, VPh, VIc, ASP, HDV, HDI, VS3, VPr, HC}, true);
        return true;
    // The same rows on every firmware: those of 0x5622 from 2.0 without SVC.
    case 0x6400: put(out, {AB, VPh, VIc, AC, ASP, HDV, HDI, VS3, VPr, FMG, HC}, true); return true;
    case 0x6210:
        // From 2.0 the HQ row goes and AC, ASP and HDV come in, along with the rule that ties ASP,
        // HDV and HDI to Audio Concurra.
        if (in.olderThan(2, 0))
            put(out, {AB, VPh, VIc, HDI, VPr, FMG, HQ, HC});
        else
            put(out, {AB, VPh, VIc, AC, ASP, HDV, HDI, VPr, FMG, HC}, true);
        return true;
    case 0x5526:
        // This is the one unit here with the five-level VOX sensitivity; the others that offer the
        // setting use VS3.
        if (in.olderThan(2, 0))
            put(out, {AB, VPh, VIc, HDI, VS5, VPr, FMG, HQ, ST, HC});
        else
            put(out, {AB, VPh, VIc, AC, ASP, HDV, HDI, VS5, VPr, FMG, ST, HC}, true);
        return true;
    case 0x5524:
        // No VOX or HD Intercom rows on any firmware, so from 2.0 the rule touches only ASP and
        // HDV.
        if (in.olderThan(1, 1))
            put(out, {AB, VPr, HQ, HC});
        else if (in.olderThan(2, 0))
            put(out, {AB, VPr, FMG, HQ, HC});
        else
            put(out, {AB, AC, ASP, HDV, VPr, FMG, HC}, true);
        return true;
    case 0x5536:
    // Equal to the 0x5524 list between firmware 1.1 and 2.0, but without a version test.
    case 0x5522: put(out, {AB, VPr, FMG, HQ, HC}); return true;
    case 0x5560:
    case 0x5562: put(out, {FMG}); return true;
    case 0x3030:
    case 0x3040:
    case 0x3060: put(out, {VPr, FMG, HC}); return true;
    case 0x3032:
        if (fmShown)
            put(out, {VPr, FMG, HC});
        else
            put(out, {VPr, HC});
        return true;
    case 0x3050: {
        // HC is dropped from 1.4 on, independently of the FM state, which makes four possible
        // lists. From 1.4 with the radio hidden, only VPr is left.
        const bool older = in.olderThan(1, 4);
        // The list type is spelled out because a conditional expression can't choose between bare
        // braced lists.
        if (fmShown)
            put(out, older ? std::initializer_list<K>{VPr, FMG, HC} : std::initializer_list<K>{VPr, FMG});
        else
            put(out, older ? std::initializer_list<K>{VPr, HC} : std::initializer_list<K>{VPr});
        return true;
    }
    default: return false;
    }
}

}  // namespace vl::families
