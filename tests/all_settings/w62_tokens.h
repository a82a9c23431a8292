/*
 * Supplies the 62W list tests with the rows they can expect and with a fixture that works on one
 * product's list. A test calls attach first, which fills the headset record and the working copy
 * and ties `in` to both. After that, change, shown, enabled and items address a row by its index,
 * and each looks the row up again through at(), so a change is visible to the next call without
 * any refresh.
 */
#pragma once
// Row tokens of the units whose settings live in the 62W fields of the
// packed settings words, with the information text each must open.
#include <string>
#include <vector>

#include "record/KUVOBluetoothDeviceData.h"
#include "row_list_check.h"
#include "settings/all/all_settings_rows.h"

namespace vl::test {

// Tokens that share a label stand for rows that differ elsewhere: HL, HLu and HLt open different
// texts, UL and UL10 have 11 and 10 items, and EQ4 and EQ6 differ in the last number. The map is
// built on the first call and then shared, so the returned reference stays valid.
inline const KindTokens& w62Tokens() {
    using C = RowControl;
    // The argument is the end of the text's key: "VOXPhone" becomes "stringInformationVOXPhone".
    auto info = [](const char* op) { return std::string("stringInformation") + op; };
    static const KindTokens tokens = {
        {"HL", {"Headset Language", C::PopUp, 11, true, true, info("HeadsetUnitLanguage")}},
        {"HLu", {"Headset Language", C::PopUp, 11, true, true, info("UnitLanguage")}},
        {"HLt", {"Headset Language", C::PopUp, 11, true, true, info("HeadsetLanguage")}},
        {"ULh", {"Unit Language", C::PopUp, 11, true, true, info("HeadsetUnitLanguage")}},
        {"UL", {"Unit Language", C::PopUp, 11, true, true, info("UnitLanguage")}},
        {"UL10", {"Unit Language", C::PopUp, 10, true, true, info("UnitLanguage")}},
        {"MIC", {"Tessaro Vimm Mic", C::OnOff, 0, true, true, info("MicAccessorySelect")}},
        {"SPK", {"Speakers", C::PopUp, 2, true, true, info("HDSpeakerAccessorySelect")}},
        {"SPK3", {"Speakers", C::PopUp, 3, true, true, info("HDSpeakerAccessorySelect")}},
        {"HELM2", {"Helmet", C::PopUp, 2, true, true, info("HelmetSelect")}},
        {"HELM3", {"Helmet", C::PopUp, 3, true, true, info("HelmetSelect")}},
        {"EQ4", {"Audio Equalizer", C::PopUp, 5, true, true, info("AudioEqualizer"), 4}},
        {"EQ6", {"Audio Equalizer", C::PopUp, 5, true, true, info("AudioEqualizer"), 6}},
        {"EQTZ", {"Audio Equalizer", C::PopUp, 5, true, true, info("AudioEqualizerTZ"), 6}},
        {"AB", {"Audio Boost", C::OnOff, 0, true, true, info("AudioBoost")}},
        {"AB2", {"Audio Boost", C::OnOff, 0, true, true, info("AudioBoost2")}},
        {"AB2o", {"Audio Boost", C::OnOff, 0, true, true, info("AudioBoost2_old")}},
        {"HDSA", {"HD Speaker Accessory", C::OnOff, 0, true, true, info("HDSpeakerAccessory")}},
        {"VPh", {"VOX Phone", C::OnOff, 0, true, true, info("VOXPhone")}},
        {"VIc", {"VOX Intercom", C::OnOff, 0, true, true, info("VOXIntercom"), 4}},
        {"BIAC",
         {"Bluetooth Intercom Audio Concurra™", C::OnOff, 0, true, true, info("BluetoothIntercomAudioConcurra"), 6}},
        {"HDI", {"HD Intercom", C::OnOff, 0, true, true, info("HDIntercom")}},
        {"HDV", {"HD Voice", C::OnOff, 0, true, true, info("HDVoice")}},
        {"VA", {"Voice Assistant", C::OnOff, 0, true, true, info("VoiceAssistant")}},
        {"VPr", {"Voice Prompt", C::OnOff, 0, true, true, info("VoicePrompt")}},
        {"ST", {"Sidetone", C::OnOff, 0, true, true, info("Sidetone")}},
        {"HC", {"Hushwell Control™", C::OnOff, 0, true, true, info("HushwellControl")}},
        {"FMG", {"FM Station Guide", C::OnOff, 0, true, true, info("FMStationGuide")}},
        {"VS", {"VOX Sensitivity", C::PopUp, 5, true, true, info("VOXSensitivity")}},
        {"SVC", {"Smart Volume Control", C::PopUp, 4, true, true, info("SmartVolumeControl")}},
        {"AVVM", {"Audio Velunde Volume Management", C::OnOff, 0, true, true, info("AudioVelundeVolumeManagement"), 3}},
        {"IAVS",
         {"Intercom-audio Velunde Sensi...", C::PopUp, 5, true, true, info("IntercomAudioVelundeSesitivity62W"), 4}},
        {"MRO", {"Mesh Reach-Out", C::OnOff, 0, true, true, info("MeshReachOut"), 3}},
        {"MROw", {"Mesh Reach-Out", C::OnOff, 0, true, true, info("MeshReachOut"), 4}},
        {"HQ", {"High Quality A2DP", C::OnOff, 0, true, true, info("BitpoolRate")}},
        {"GM", {"Guest Mode", C::OnOff, 0, true, true, info("MeshGuestMode"), 6}},
        {"VC", {"Voice Command", C::OnOff, 0, true, true, info("VoiceCommand")}},
        {"UIL", {"Advanced features", C::OnOff, 0, true, true, info("UILayer")}},
        {"MIVS", {"Mesh Intercom Vox Sensitivity", C::PopUp, 5, true, true, info("VoxSensitivityOSSMIRA"), 3}},
        {"ACVM",
         {"Audio Concurra™ Volume Management", C::OnOff, 0, true, true, info("AudioConcurraVolumeManagement"), 3}},
        {"MST", {"Microphone sensitivity", C::PopUp, 5, true, true, info("MicrophoneSensitivityTrolk"), 4}},
        {"FMR", {"FM Radio", C::OnOff, 0, true, true, info("FMRadioOn"), 4}},
        {"SPC", {"Smartphone Connection", C::OnOff, 0, true, true, info("PhoneOn"), 4}},
        {"CHS", {"Channel Setting", C::PopUp, 9, true, true, info("ChannelSetting")}},
    };
    return tokens;
}

// A headset record of `code` with its firmware, as recognition leaves it.
inline KUVOBluetoothDeviceData headsetOf(int code, int major, int minor, int secondary = 0) {
    // The third version part is fixed at 0, so a list that depends on it needs headsetWithFirmware
    // directly.
    KUVOBluetoothDeviceData d = headsetWithFirmware(major, minor, 0, secondary);
    d.setDeviceRecognized(code);
    return d;
}

// A product's rows with its headset record and the page's working copy.
struct W62Rows : testing::Test {
    KUVOBluetoothDeviceData data;
    KUVOBluetoothDeviceData current;
    // After attach this holds the addresses of `data` and `current`, so it follows changes to
    // their contents.
    RowChoiceInputs in;

    // The copy into `current` has to come after the new `data`. A second call discards earlier
    // changes in `current` and replaces `in` as a whole, so a test that needs an FM flag must set
    // it after attach.
    void attach(int code, int major, int minor, int speakerType = 0) {
        data = headsetOf(code, major, minor);
        current = data;
        in = RowChoiceInputs{
            .deviceTarget = code, .data = &data, .device74SpeakerType = speakerType, .current = &current};
    }
    // value() throws on an index that has no row, which fails the test there instead of going on
    // with an empty row.
    AllSettingsRow at(int row) { return allSettingsRowAt(in, row).value(); }
    // The row is looked up in the state before the change. The result is that of applyRowChange,
    // true when the list has to reload.
    bool change(int row, int selection) { return applyRowChange(at(row), in.deviceTarget, selection, current, data); }
    // Asks the row as it stands after earlier changes, so change(r, n) followed by shown(r) tests
    // a round trip.
    int shown(int row) { return selectionFor(*at(row).kind, current); }
    bool enabled(int row) { return rowEnabled(at(row), current); }
    std::vector<std::string> items(int row) { return itemTextsFor(*at(row).kind, kEnglish); }
};

}  // namespace vl::test
