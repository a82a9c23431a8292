/*
 * Lets a test reach the record's number-valued fields by name instead of by written-out accessor
 * calls. A lookup yields a getter and setter pair, and the test passes its own record to both: set
 * stores a value, get reads it back. The table behind it is built on the first call and shared,
 * read-only, by later ones.
 */
#pragma once
// Named access to the record's scalar fields, for table-driven tests.
#include <functional>
#include <map>
#include <string>

#include "record/KUVOBluetoothDeviceData.h"

namespace vl::test {

using R = KUVOBluetoothDeviceData;

// An entry holds no record, so one entry can serve several records. Values pass as int in both
// directions, whatever type the accessor itself uses.
struct Scalar {
    std::function<int(const R&)> get;
    std::function<void(R&, int)> set;
};

// The first argument serves as both the map key and the getter call, so the two spellings cannot
// drift apart: SCALAR(edr, setEdr) gives the key "edr" with r.edr() and r.setEdr(v).
#define SCALAR(name, setter)                                                      \
    {                                                                             \
#name, Scalar {                                                           \
            [](const R& r) { return r.name(); }, [](R& r, int v) { r.setter(v); } \
        }                                                                         \
    }

// A name listed twice would not be reported: the map keeps one of the two entries.
inline const std::map<std::string, Scalar>& scalars() {
    // clang-format off
    static const std::map<std::string, Scalar> m = {
            SCALAR(intercomVOX, setIntercomVOX), SCALAR(handsfreeVOX, setHandsfreeVOX), SCALAR(edr, setEdr),
            SCALAR(voicePrompt, setVoicePrompt), SCALAR(plc, setPlc), SCALAR(bitpoolRate, setBitpoolRate),
            SCALAR(microphoneBoost, setMicrophoneBoost), SCALAR(sidetone, setSidetone),
            SCALAR(hushwellControl, setHushwellControl), SCALAR(autoGainControl, setAutoGainControl),
            SCALAR(audioBoost, setAudioBoost), SCALAR(autoStartRecording, setAutoStartRecording),
            SCALAR(hdIntercom, setHdIntercom), SCALAR(fmStationGuide, setFmStationGuide), SCALAR(hdVoice, setHdVoice),
            SCALAR(audioSourcePriority, setAudioSourcePriority), SCALAR(audioVelunde, setAudioVelunde),
            SCALAR(autoOnOff, setAutoOnOff), SCALAR(smartNaviSystem, setSmartNaviSystem),
            SCALAR(smartNaviSystem2, setSmartNaviSystem2), SCALAR(autoOff, setAutoOff), SCALAR(simpleUI, setSimpleUI),
            SCALAR(T475Language, setT475Language), SCALAR(radioTransmitGain, setRadioTransmitGain),
            SCALAR(audioChannelTimeout, setAudioChannelTimeout), SCALAR(backgroundVolume, setBackgroundVolume),
            SCALAR(TROLKFMRadio, setTROLKFMRadio), SCALAR(TROLKSmartphoneConnet, setTROLKSmartphoneConnet),
            SCALAR(fmRadioRDS, setFmRadioRDS), SCALAR(fmRadioRegion, setFmRadioRegion),
            SCALAR(fmRadioMagicCode, setFmRadioMagicCode), SCALAR(fmRadioCurrentFrequency, setFmRadioCurrentFrequency),
            SCALAR(fmRadioCurrentPreset, setFmRadioCurrentPreset),
    };
    // clang-format on
    return m;
}

#undef SCALAR

}  // namespace vl::test
