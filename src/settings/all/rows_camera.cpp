// Rows of the camera units 0x5510 (the 46Q headset with camera), 0x5580,
// 0x5570 and 0x5576: the record's own switch fields, the camera words and,
// on the newer lists, the HD speaker accessory with the 9T equalizer.
#include <initializer_list>

#include "core/texts/setting_labels.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "settings/all/all_settings_families.h"

namespace vl::families {

namespace {

using D = KUVOBluetoothDeviceData;
using S = OnOffSetting;
using L = LevelSetting;
using Test = EnableCondition::Test;

// The camera's own kinds; the shared single-module kinds fill the rest.
// clang-format off
enum class Cam {
    PhotoMode, VideoMode3, VideoMode2, Resolution, Timelapse, Tagging, Loop, MicGain, DateCaption,
    SoundRecording, SourceMusic, SourceFMRadio, SourceIntercom, SourcePhone, CameraSleep, AutoStartRecording,
    Accessory,
};
// clang-format on

const TextTable* const kSoundRecordingFill[] = {&labels::SpeakerSoundRecording, &labels::SpeakerSoundRecording};
const TextTable* const kCameraSleepFill[] = {&labels::AutoCameraSleep, &labels::AutoCameraSleep};
const TextTable* const kPhotoItems[] = {&labels::SingleShot, &labels::BurstShot};
// The first item shares the row's own label table.
const TextTable* const kVideoModeItems[] = {&labels::VideoMode, &labels::TimelapseMode, &labels::LoopRecordingMode};
const TextTable* const kResolutionItems[] = {&labels::Resolution1080p30, &labels::Resolution720p60,
                                             &labels::Resolution720p30};
const TextTable* const kTimelapseItems[] = {&labels::OneSecond, &labels::TenSeconds};
const TextTable* const kMinuteItems[] = {&labels::OneMinute, &labels::ThreeMinutes, &labels::FiveMinutes};

// clang-format off
RowKind popUp(const TextTable& label, RecordGetter getter, std::span<const TextTable* const> items, L handler,
              RowInformation info) {
    return {.label = &label, .control = RowControl::PopUp, .getter = getter, .map = ValueMap::ItemIsValue,
            .items = ItemList::Labels, .itemLabels = items, .handler = handler, .info = info};
}
// clang-format on

// A recording source: no information, part of the main switch's rule.
RowKind source(const TextTable& label, RecordGetter getter, S handler) {
    return {.label = &label,
            .getter = getter,
            .handler = handler,
            .rule = ExtraRule::SpeakerSoundRecordingSource,
            .hasInfoButton = false};
}

const RowKind& cam(Cam k) {
    // Built on first use: the label tables live in another translation unit.
    static const RowKind kinds[] = {
        popUp(labels::PhotoMode, [](const D& d) { return d.getBasicSetting46QCameraPhotoMode(); }, kPhotoItems,
              L::PhotoMode, {"stringInformationPhotoMode"}),
        popUp(labels::VideoMode, [](const D& d) { return d.getBasicSetting46QCameraVideoMode(); }, kVideoModeItems,
              L::VideoMode, {"stringInformationVideoMode", {}, 4}),
        // Before firmware 2.0 there is no loop recording.
        popUp(labels::VideoMode, [](const D& d) { return d.getBasicSetting46QCameraVideoMode(); },
              std::span(kVideoModeItems).first(2), L::VideoMode, {"stringInformationVideoMode"}),
        popUp(labels::VideoResolution, [](const D& d) { return d.getBasicSetting46QCameraVideoResolution(); },
              kResolutionItems, L::VideoResolution, {"stringInformationVideoResolution"}),
        popUp(labels::TimelapseInterval, [](const D& d) { return d.getBasicSetting46QCameraTimelapseInterval(); },
              kTimelapseItems, L::TimelapseInterval, {"stringInformationTimelapseInterval"}),
        popUp(labels::VideoTaggingInterval, [](const D& d) { return d.getBasicSetting46QCameraVideoTaggingInterval(); },
              kMinuteItems, L::VideoTaggingInterval, {"stringInformationVideoTaggingInterval"}),
        popUp(labels::LoopRecordingInterval,
              [](const D& d) { return d.getBasicSetting46QCameraLoopRecordingInterval(); }, kMinuteItems,
              L::LoopRecordingInterval, {"stringInformationLoopRecordingInterval"}),
        // The gain field holds the index of Low, Medium, High.
        {.label = &labels::VideoMicrophoneGain,
         .control = RowControl::PopUp,
         .getter = [](const D& d) { return d.getBasicSetting46QCameraVideoMicrophoneGain(); },
         .map = ValueMap::ItemIsValue,
         .items = ItemList::GainLevelItems,
         .handler = L::VideoMicrophoneGain,
         .info = {"stringInformationVideoMicrophoneGain"}},
        {.label = &labels::DateCaption,
         .getter = [](const D& d) { return d.getBasicSetting46QCameraDateCaption(); },
         .handler = S::DateCaption,
         .info = {"stringInformationDateCaption"}},
        {.label = &labels::SpeakerSoundRecording,
         .getter = [](const D& d) { return d.getBasicSetting46QCameraSpeakerSoundRecording(); },
         .handler = S::SpeakerSoundRecording,
         .rule = ExtraRule::SpeakerSoundRecordingMain,
         .info = {"stringInformationSpeakerSoundRecording", kSoundRecordingFill, 4}},
        source(
            labels::RecordingSourceMusic,
            [](const D& d) { return d.getBasicSetting46QCameraSpeakerSoundRecordingMusic(); },
            S::SpeakerSoundRecordingMusic),
        source(
            labels::RecordingSourceFMRadio,
            [](const D& d) { return d.getBasicSetting46QCameraSpeakerSoundRecordingFMRadio(); },
            S::SpeakerSoundRecordingFMRadio),
        source(
            labels::RecordingSourceIntercom,
            [](const D& d) { return d.getBasicSetting46QCameraSpeakerSoundRecordingIntercom(); },
            S::SpeakerSoundRecordingIntercom),
        source(
            labels::RecordingSourcePhone,
            [](const D& d) { return d.getBasicSetting46QCameraSpeakerSoundRecordingPhone(); },
            S::SpeakerSoundRecordingPhone),
        {.label = &labels::AutoCameraSleep,
         .getter = [](const D& d) { return d.getBasicSetting46QCameraAutoCameraSleep(); },
         .handler = S::AutoCameraSleep,
         .info = {"stringInformationAutoCameraSleep", kCameraSleepFill, 4}},
        {.label = &labels::AutoStartRecording,
         .getter = [](const D& d) { return d.autoStartRecording(); },
         .map = ValueMap::ZeroSelectsEnable,
         .handler = S::AutoStartRecording,
         .info = {"stringInformationAutoStartRecording"}},
        {.label = &labels::HDSpeakerAccessory,
         .getter = [](const D& d) { return d.getBasicSettingHIDOneModuleHDSpeakerAccessory(); },
         .handler = S::HDSpeakerAccessory,
         .reload = true,
         .info = {"stringInformationHDSpeakerAccessory"}},
    };
    return kinds[static_cast<int>(k)];
}

constexpr EnableCondition kWhileSoundRecording{
    [](const D& d) { return d.getBasicSetting46QCameraSpeakerSoundRecording(); }, Test::ExactlyOne};
constexpr EnableCondition kUnlessAccessory{[](const D& d) { return d.getBasicSettingHIDOneModuleHDSpeakerAccessory(); },
                                           Test::NotExactlyOne};
constexpr EnableCondition kWhileAccessory{[](const D& d) { return d.getBasicSettingHIDOneModuleHDSpeakerAccessory(); },
                                          Test::ExactlyOne};

// A row token: a shared kind or a camera kind. In the lists with Audio
// Concurra, its dependent rows carry the enable condition.
struct Token {
    const RowKind* kind;
    std::optional<EnableCondition> enable{};
};
Token t(SingleModuleKind k) { return {&singleModuleKind(k)}; }
Token t(Cam k) {
    switch (k) {
    case Cam::SourceMusic:
    case Cam::SourceFMRadio:
    case Cam::SourceIntercom:
    case Cam::SourcePhone: return {&cam(k), kWhileSoundRecording};
    default: return {&cam(k)};
    }
}
Token unlessConcurra(SingleModuleKind k) { return {&singleModuleKind(k), kUnlessAudioVelunde}; }
Token boostUnlessAccessory() { return {&singleModuleKind(SingleModuleKind::AB), kUnlessAccessory}; }
Token equalizerWhileAccessory() { return {&nineTEqualizerKind(), kWhileAccessory}; }

void put(std::vector<AllSettingsRow>& out, std::initializer_list<Token> list) {
    for (const Token& token : list) out.push_back({token.kind, token.enable});
}

// The camera rows of Table A from "Photo Mode" on, by firmware class.
void cameraRowsOf5510(std::vector<AllSettingsRow>& out, bool from2_0) {
    if (from2_0) {
        put(out, {t(Cam::PhotoMode), t(Cam::VideoMode3), t(Cam::Resolution), t(Cam::Timelapse), t(Cam::Tagging),
                  t(Cam::Loop), t(Cam::MicGain)});
    } else {
        put(out, {t(Cam::PhotoMode), t(Cam::VideoMode2), t(Cam::Resolution), t(Cam::Timelapse)});
    }
    put(out, {t(Cam::DateCaption), t(Cam::SoundRecording), t(Cam::SourceMusic), t(Cam::SourceFMRadio),
              t(Cam::SourceIntercom), t(Cam::SourcePhone), t(Cam::CameraSleep)});
}

}  // namespace

bool cameraRows(const RowChoiceInputs& in, std::vector<AllSettingsRow>& out) {
    using enum SingleModuleKind;
    // Audio Concurra with the rows it disables.
    const auto concurraRows = [&] { put(out, {t(AC), unlessConcurra(ASP), unlessConcurra(HDV), unlessConcurra(HDI)}); };
    // The eleven rows of the single-module lists with Audio Concurra.
    const auto tableB = [&] {
        put(out, {t(AB), t(VPh), t(VIc)});
        concurraRows();
        put(out, {t(VPr), t(FMG), t(ST), t(HC)});
    };
    // clang-format off
    switch (in.deviceTarget) {
        case 0x5510:
            if (in.olderThan(2, 0)) {
                put(out, {t(AB), t(VPh), t(VIc), t(VPr), t(HQ), t(ST), t(HC)});
                cameraRowsOf5510(out, false);
                // The save sends the camera word holding the video mode from firmware 2.0 only.
                markUnsaved(out, {&cam(Cam::VideoMode2)});
            } else if (in.olderThan(3, 0)) {
                put(out, {t(AB), t(VPh), t(VIc), t(HDI), t(VPr)});
                if (!in.olderThan(2, 2)) put(out, {t(FMG)});
                put(out, {t(HQ), t(ST), t(HC)});
                cameraRowsOf5510(out, true);
            } else {
                tableB();
                cameraRowsOf5510(out, true);
            }
            return true;
        case 0x5580:
            if (in.olderThan(2, 0)) put(out, {t(AB), t(VPh), t(VIc), t(HDI), t(VPr), t(FMG), t(HQ), t(ST), t(HC)});
            else if (in.olderThan(2, 6)) tableB();
            else break;  // Table C below
            return true;
        case 0x5570:
            if (in.olderThan(1, 4)) {
                tableB();
                return true;
            }
            break;  // Table C below
        case 0x5576:
            put(out, {t(Cam::AutoStartRecording)});
            tableB();
            return true;
        default: return false;
    }
    // clang-format on
    // Table C: 0x5580 from 2.6, 0x5570 from 1.4 (without the station guide
    // while the FM radio is hidden). The accessory of 0x5570 can be switched
    // only while its probe found nothing to say.
    put(out, {t(VPh), t(VIc)});
    concurraRows();
    put(out, {t(VPr)});
    if (in.deviceTarget != 0x5570 || in.fmRadioShowAndHide != 4) put(out, {t(FMG)});
    put(out, {t(ST), t(HC), boostUnlessAccessory()});
    AllSettingsRow accessory{&cam(Cam::Accessory)};
    accessory.disabledByFlag = in.deviceTarget == 0x5570 && in.deviceInfoStatus != 0;
    out.push_back(accessory);
    put(out, {equalizerWhileAccessory()});
    return true;
}

}  // namespace vl::families
