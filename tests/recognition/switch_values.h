#pragma once
// The record's on/off switch properties read back by name, for the tables of
// the recognition families: each row names the switches a read leaves on
// (with their value), and every other switch must read 0.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "record/KUVOBluetoothDeviceData.h"

namespace vl::test {

// Every switch property, read back by name.
inline int switchValue(const KUVOBluetoothDeviceData& r, const std::string& name) {
    // clang-format off
    const std::pair<const char*, int> all[] = {
        {"intercomVOX", r.intercomVOX()}, {"handsfreeVOX", r.handsfreeVOX()}, {"edr", r.edr()},
        {"voicePrompt", r.voicePrompt()}, {"plc", r.plc()}, {"bitpoolRate", r.bitpoolRate()},
        {"microphoneBoost", r.microphoneBoost()}, {"sidetone", r.sidetone()},
        {"hushwellControl", r.hushwellControl()}, {"autoGainControl", r.autoGainControl()},
        {"audioBoost", r.audioBoost()}, {"hdIntercom", r.hdIntercom()}, {"fmStationGuide", r.fmStationGuide()},
        {"hdVoice", r.hdVoice()}, {"smartNaviSystem", r.smartNaviSystem()},
        {"audioSourcePriority", r.audioSourcePriority()}, {"audioVelunde", r.audioVelunde()},
        {"autoOnOff", r.autoOnOff()}, {"autoStartRecording", r.autoStartRecording()},
        {"TROLKFMRadio", r.TROLKFMRadio()}, {"TROLKSmartphoneConnet", r.TROLKSmartphoneConnet()},
    };
    // clang-format on
    for (const auto& [n, v] : all)
        if (name == n) return v;
    ADD_FAILURE() << name;
    return -1;
}

inline constexpr const char* kSwitchNames[] = {"intercomVOX",         "handsfreeVOX", "edr",
                                               "voicePrompt",         "plc",          "bitpoolRate",
                                               "microphoneBoost",     "sidetone",     "hushwellControl",
                                               "autoGainControl",     "audioBoost",   "hdIntercom",
                                               "fmStationGuide",      "hdVoice",      "smartNaviSystem",
                                               "audioSourcePriority", "audioVelunde", "autoOnOff",
                                               "autoStartRecording",  "TROLKFMRadio", "TROLKSmartphoneConnet"};

// Every switch reads its value in `on`, or 0 when `on` does not name it.
inline void expectSwitches(const KUVOBluetoothDeviceData& r, const std::vector<std::pair<const char*, int>>& on) {
    for (const char* name : kSwitchNames) {
        int expected = 0;
        for (const auto& [n, v] : on)
            if (std::string(n) == name) expected = v;
        EXPECT_EQ(switchValue(r, name), expected) << name;
    }
}

// The same with every switch `on` names at 1.
inline void expectSwitches(const KUVOBluetoothDeviceData& r, const std::vector<const char*>& on) {
    std::vector<std::pair<const char*, int>> ones;
    for (const char* n : on) ones.emplace_back(n, 1);
    expectSwitches(r, ones);
}

}  // namespace vl::test
