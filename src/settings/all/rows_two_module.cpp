// Rows of the two-module units (82T settings words): 0x4210 by firmware class
// and recognition flags, and the fixed lists of 0x2030, 0x4310-0x4610.
#include <initializer_list>

#include "core/texts/setting_labels.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "settings/all/all_settings_families.h"

namespace vl::families {

namespace {

using D = KUVOBluetoothDeviceData;
using S = OnOffSetting;
using L = LevelSetting;

// The order is the index into kinds[] in kind(), so an enumerator added, removed or moved here
// needs the same change in that table. The index is not checked; a mismatch would silently give a
// row another setting's label, getter and handler.
enum K { AC, SENS, NAV, AVVM, SVC, MSS, VPh, HDI, EWI, VPr, FMG, ST, HC, AB, HDSA, EQ, SPK, EQTZ, VC, LED };

// These arrays hold addresses of label tables and read no text, so they do not depend on the
// tables being constructed first. Each is handed to the info member of one or more kinds below; a
// label listed twice takes two places.
const TextTable* const kConcurraFmFill[] = {&labels::AudioConcurra, &labels::FMRadio};
const TextTable* const kConcurraFill[] = {&labels::AudioConcurra};
const TextTable* const kConcurraTwiceFill[] = {&labels::AudioConcurra, &labels::AudioConcurra};
const TextTable* const kHdIntercomFill[] = {&labels::HDIntercom};
const TextTable* const kEightWayFill[] = {&labels::EightWayIntercom, &labels::EightWayIntercom};
const TextTable* const kHushwellFill[] = {&labels::HushwellControl};
// The order matters: the SPK row uses ItemIsValue, so the first item stands for value 0 and the
// second for value 1, the two values that kWhileBasicSpeakers and kWhileJ6Speakers test.
const TextTable* const kSpeakerItems[] = {&labels::BasicSpeakers, &labels::YQAudioJ6Speakers};

// The table is static, so the returned reference stays valid and rowOf can keep its address in
// every row it makes. EQ and EQTZ read and write the same setting and differ in preset list and
// information text, which is why a unit's list should name just one of them.
const RowKind& kind(K k) {
    // Built on first use: the label tables live in another translation unit.
    // clang-format off
    static const RowKind kinds[] = {
        /* AC */ {.label = &labels::AudioConcurra, .getter = [](const D& d) { return d.getBasicSetting82TAudioConcurra(); },
                  .handler = S::AudioConcurra, .reload = true,
                  .info = {"stringInformationAudioConcurra", kConcurraFmFill, 6}},
        /* SENS */ {.label = &labels::IntercomAudioVelundeSensitivity, .control = RowControl::PopUp,
                    .getter = [](const D& d) { return d.getBasicSetting82TAudioConcurraSensitivity(); },
                    .map = ValueMap::ItemIsReversed, .offset = 10, .items = ItemList::NumberedLevels,
                    .itemCount = 10, .handler = L::AudioConcurraSensitivity,
                    .info = {"stringInformationIntercomAudioVelundeSesitivity", kConcurraFill, 4}},
        /* NAV */ {.label = &labels::NavigationAppSupport,
                   .getter = [](const D& d) { return d.getBasicSetting82TNavigationAppOverlay(); },
                   .handler = S::NavigationAppOverlay,
                   .info = {"stringInformationNavigationAppOverlay", kConcurraTwiceFill}},
        // The same switch as NAV under the fixed-list units' name.
        /* AVVM */ {.label = &labels::AudioVelundeVolumeManagement,
                    .getter = [](const D& d) { return d.getBasicSetting82TNavigationAppOverlay(); },
                    .handler = S::NavigationAppOverlay,
                    .info = {"stringInformationAudioVelundeVolumeManagement", {}, 4}},
        /* SVC */ {.label = &labels::SmartVolumeControl, .control = RowControl::PopUp,
                   .getter = [](const D& d) { return d.getBasicSetting82TSmartVolumeControl(); },
                   .map = ValueMap::ItemIsValue, .items = ItemList::SmartVolumeLevels,
                   .handler = L::SmartVolumeControl, .info = {"stringInformationSmartVolumeControl"}},
        /* MSS */ {.label = &labels::MotionSensorSensitivity, .control = RowControl::PopUp,
                   .getter = [](const D& d) { return d.getBasicSetting82TMotionSensorSensitivity(); },
                   .map = ValueMap::ItemIsValue, .offset = -1, .items = ItemList::DisableLowHigh,
                   .handler = L::MotionSensorSensitivity, .info = {"stringInformationMotionSensorSensitivity"}},
        /* VPh */ {.label = &labels::VOXPhone, .getter = [](const D& d) { return d.getBasicSetting82TVOXPhone(); },
                   .handler = S::HVOX, .info = {"stringInformationVOXPhone"}},
        /* HDI */ {.label = &labels::HDIntercom, .getter = [](const D& d) { return d.getBasicSetting82THDIntercom(); },
                   .handler = S::HDIntercom, .info = {"stringInformationHDIntercom", kHdIntercomFill}},
        /* EWI */ {.label = &labels::EightWayIntercom,
                   .getter = [](const D& d) { return d.getBasicSetting82TEightWayIntercom(); },
                   .handler = S::EightWayIntercom, .info = {"stringInformationEightwayIntercom", kEightWayFill}},
        /* VPr */ {.label = &labels::VoicePrompt, .getter = [](const D& d) { return d.getBasicSetting82TVoicePrompt(); },
                   .handler = S::VoicePrompt, .info = {"stringInformationVoicePrompt"}},
        /* FMG */ {.label = &labels::FMStationGuide,
                   .getter = [](const D& d) { return d.getBasicSetting82TFMStationGuide(); },
                   .handler = S::FMStationGuide, .info = {"stringInformationFMStationGuide"}},
        /* ST */ {.label = &labels::Sidetone, .getter = [](const D& d) { return d.getBasicSetting82TSidetone(); },
                  .handler = S::Sidetone, .info = {"stringInformationSidetone"}},
        /* HC */ {.label = &labels::HushwellControl,
                  .getter = [](const D& d) { return d.getBasicSetting82THushwellControl(); },
                  .handler = S::HushwellControl, .info = {"stringInformationHushwellControl", kHushwellFill}},
        /* AB */ {.label = &labels::AudioBoost, .getter = [](const D& d) { return d.getBasicSetting82TAudioBoost(); },
                  .handler = S::AudioBoost, .info = {"stringInformationAudioBoost"}},
        /* HDSA */ {.label = &labels::HDSpeakerAccessory,
                    .getter = [](const D& d) { return d.getBasicSetting82THDSpeakerAccessory(); },
                    .handler = S::HDSpeakerAccessory, .reload = true,
                    .info = {"stringInformationHDSpeakerAccessory"}},
        /* EQ */ {.label = &labels::AudioEqualizer, .control = RowControl::PopUp,
                  .getter = [](const D& d) { return d.getBasicSetting82TAudioEqualizer(); },
                  .map = ValueMap::ItemIsValue, .items = ItemList::AudioEqualizerPresets,
                  .handler = L::AudioEqualizer, .info = {"stringInformationAudioEqualizer", {}, 4}},
        /* SPK */ {.label = &labels::Speakers, .control = RowControl::PopUp,
                   .getter = [](const D& d) { return d.GetBasicSetting82TYorvaneSpeakerAccessorySelect(); },
                   .map = ValueMap::ItemIsValue, .items = ItemList::Labels, .itemLabels = kSpeakerItems,
                   .handler = L::SpeakerSelect, .reload = true,
                   .info = {"stringInformationHDSpeakerAccessorySelect"}},
        /* EQTZ */ {.label = &labels::AudioEqualizer, .control = RowControl::PopUp,
                    .getter = [](const D& d) { return d.getBasicSetting82TAudioEqualizer(); },
                    .map = ValueMap::ItemIsValue, .items = ItemList::AudioEqualizerPresetsTZ,
                    .handler = L::AudioEqualizer, .info = {"stringInformationAudioEqualizerTZ", {}, 6}},
        /* VC */ {.label = &labels::VoiceCommand, .getter = [](const D& d) { return d.GetBasicSetting82TVoiceCommand(); },
                  .handler = S::VoiceCommand, .info = {"stringInformationVoiceCommand"}},
        /* LED */ {.label = &labels::WhiteLEDAlwaysOn,
                   .getter = [](const D& d) { return d.getBasicSetting82TLEDControl(); },
                   .handler = S::LEDControl, .info = {"stringInformationLEDControl"}},
    };
    // clang-format on
    return kinds[k];
}

using Test = EnableCondition::Test;
// Reads the same getter as the AC row. That kind is marked reload because switching it changes
// whether SENS, NAV and AVVM can be used, and those rows have to be drawn again.
constexpr EnableCondition kWhileConcurra{[](const D& d) { return d.getBasicSetting82TAudioConcurra(); },
                                         Test::ExactlyOne};
// Counterpart of kWhileHdSpeaker on the same getter: with the accessory at 0 the A5 list enables
// AB and greys EQ, with 1 it is the other way round. The HDSA kind is marked reload so that both
// rows follow the switch.
constexpr EnableCondition kWhileNoHdSpeaker{[](const D& d) { return d.getBasicSetting82THDSpeakerAccessory(); },
                                            Test::ExactlyZero};
constexpr EnableCondition kWhileHdSpeaker{[](const D& d) { return d.getBasicSetting82THDSpeakerAccessory(); },
                                          Test::ExactlyOne};
// Together with kWhileJ6Speakers this splits the A6 list on the speaker choice: value 0 enables
// AB, value 1 enables EQTZ. The SPK kind is marked reload for the same reason as HDSA.
constexpr EnableCondition kWhileBasicSpeakers{
    [](const D& d) { return d.GetBasicSetting82TYorvaneSpeakerAccessorySelect(); }, Test::ExactlyZero};
constexpr EnableCondition kWhileJ6Speakers{
    [](const D& d) { return d.GetBasicSetting82TYorvaneSpeakerAccessorySelect(); }, Test::ExactlyOne};

// A1 to A6 are the row lists of 0x4210; Fixed stands for the codes whose list does not depend on
// firmware. rowOf also looks at the class, so the same K can carry different conditions in
// different lists.
enum class Class { A1, A2, A3, A4, A5, A6, Fixed };

// The row with the conditions its list gives it.
AllSettingsRow rowOf(K k, Class cls, int deviceInfoStatus) {
    // Only the pointer to the shared kind is stored; the conditions set below belong to this one
    // row and leave the kind untouched.
    AllSettingsRow row{&kind(k)};
    switch (k) {
    case SENS:
    case NAV:
    case AVVM: row.enable = kWhileConcurra; break;
    // The status matters here for A5 only; in the other classes MSS stays usable whatever the
    // status is. Status 6 disables this row alone, status 2 disables HDSA alone, and status 7
    // disables both.
    case MSS: row.disabledByFlag = cls == Class::A5 && (deviceInfoStatus == 6 || deviceInfoStatus == 7); break;
    case HDSA: row.disabledByFlag = deviceInfoStatus == 2 || deviceInfoStatus == 7; break;
    // A3, A4 and Fixed fall through both tests, so their AB row has no condition. Only the A5 and
    // A6 lists contain a speaker row that AB could depend on.
    case AB:
        if (cls == Class::A5) row.enable = kWhileNoHdSpeaker;
        if (cls == Class::A6) row.enable = kWhileBasicSpeakers;
        break;
    case EQ: row.enable = kWhileHdSpeaker; break;
    case EQTZ: row.enable = kWhileJ6Speakers; break;
    default: break;
    }
    return row;
}

// Appends in list order, which becomes the order on screen, and does not clear what is already in
// the vector. A skipped row leaves no gap: without FMG in the A5 list, ST moves from index 10 to
// 9, so an index is meaningful only for the inputs that built the list.
void put(std::vector<AllSettingsRow>& out, std::initializer_list<K> list, Class cls, int deviceInfoStatus,
         bool withoutFM = false, bool withoutMotion = false) {
    for (K k : list) {
        if ((withoutFM && k == FMG) || (withoutMotion && k == MSS)) continue;
        out.push_back(rowOf(k, cls, deviceInfoStatus));
    }
}

// The bounds are tried from the oldest up, so each test relies on the earlier ones having failed.
// Firmware 1.4 passes the first two and stops at A3. Reordering the tests would put old firmware
// into a later class.
Class classOf4210(const RowChoiceInputs& in) {
    if (in.olderThan(1, 1)) return Class::A1;
    if (in.olderThan(1, 2)) return Class::A2;
    if (in.olderThan(1, 5)) return Class::A3;
    if (in.deviceInfoStatus == 1) return in.olderThan(2, 5) ? Class::A4 : Class::A6;
    return in.olderThanFull(2, 0, 2, 3) ? Class::A4 : Class::A5;
}

}  // namespace

// Returns true once the product code is one of these units and its rows have been appended. For
// another code it returns false and leaves the vector as it was.
bool twoModuleRows(const RowChoiceInputs& in, std::vector<AllSettingsRow>& out) {
    const int info = in.deviceInfoStatus;
    switch (in.deviceTarget) {
    case 0x4210:
        switch (const Class cls = classOf4210(in)) {
        case Class::A1: put(out, {VPh, ST, AC, SENS}, cls, info); break;
        case Class::A2: put(out, {VPh, ST, MSS, AC, SENS, NAV}, cls, info); break;
        case Class::A3: put(out, {AC, SENS, NAV, AB, MSS, VPh, HDI, EWI, VPr, ST, HC}, cls, info); break;
        case Class::A4: put(out, {AC, SENS, NAV, AB, SVC, MSS, VPh, HDI, EWI, VPr, FMG, ST, HC}, cls, info); break;
        case Class::A5: {
            // From 2.2 the rows of hidden features are left out.
            const bool flagged = !in.olderThan(2, 2);
            // The two flags count only in certain pairs. With fm 4 and motion 5 just FMG goes,
            // with fm 3 and motion 6 just MSS, with fm 4 and motion 6 both. A value of 4 beside a
            // motion flag outside 5 and 6 hides nothing. A5 firmware below 2.2 keeps both rows
            // whatever the flags say.
            const int fm = in.fmRadioShowAndHide, motion = in.motionSensorShowAndHide;
            const bool noFM = flagged && fm == 4 && (motion == 5 || motion == 6);
            const bool noMotion = flagged && motion == 6 && (fm == 3 || fm == 4);
            put(out, {AC, SENS, NAV, SVC, MSS, VPh, HDI, EWI, VPr, FMG, ST, HC, AB, HDSA, EQ}, cls, info, noFM,
                noMotion);
            break;
        }
        // Same order as A5, but SPK and EQTZ take the places of HDSA and EQ, and the show-and-hide
        // flags are not consulted.
        case Class::A6:
            put(out, {AC, SENS, NAV, SVC, MSS, VPh, HDI, EWI, VPr, FMG, ST, HC, AB, SPK, EQTZ}, cls, info);
            break;
        // classOf4210 does not return Fixed; the case keeps the switch complete over the enum.
        case Class::Fixed: break;
        }
        return true;
    // These units take AVVM where 0x4210 has NAV; both names drive one switch, so a list should
    // hold only one of them. There is no MSS row, and passing Fixed leaves AB without a condition.
    case 0x4310:
    case 0x4330:
    case 0x4510:
    case 0x4530:
    case 0x2030:
        put(out, {AC, SENS, AVVM, AB, SVC, VPh, HDI, EWI, VPr, FMG, ST, HC, VC}, Class::Fixed, info);
        return true;
    case 0x4610:
        put(out, {AC, SENS, AVVM, AB, SVC, VPh, HDI, EWI, VPr, FMG, ST, HC, VC, LED}, Class::Fixed, info);
        return true;
    // The list of the group above without VPh; every later row therefore sits one index lower.
    case 0x4410:
    case 0x4430: put(out, {AC, SENS, AVVM, AB, SVC, HDI, EWI, VPr, FMG, ST, HC, VC}, Class::Fixed, info); return true;
    default: return false;
    }
}

}  // namespace vl::families
