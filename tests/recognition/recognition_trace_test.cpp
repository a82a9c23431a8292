// Whole recognition runs of the seven HID headsets: what reached each
// headset, in order, and what the record holds afterwards.
#include <gmock/gmock.h>

#include "core/settings_tab_model.h"
#include "recognition/recognition_fixture.h"

namespace {

using ::testing::ElementsAreArray;
using ::testing::StartsWith;
using Trace = std::vector<std::string>;

struct TraceCase {
    uint16_t code;
    vl::sim::HidFirmware firmware;
    Trace mainUnit;    // requests to the headset
    Trace meshModule;  // requests to its mesh module (0x3170 / 0x3217)
};

const Trace kSpeedDialReads{"03:5A", "03:5B", "03:5C"};

Trace join(std::initializer_list<Trace> parts) {
    Trace out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

std::vector<TraceCase> traceCases() {
    const Trace head{"03:1D", "01"};
    return {
        {0x3170, {1, 2}, join({head, {"50", "02", "03:04", "03:15"}, kSpeedDialReads}), {"01"}},
        {0x3217, {1, 0}, join({head, {"50", "02", "03:04", "03:15"}, kSpeedDialReads}), {"01"}},
        {0x321D, {1, 0}, join({head, {"02", "03:04", "03:15"}, kSpeedDialReads}), {}},
        {0x5622, {1, 0}, join({head, {"02", "03:04", "03:03", "03:15"}, kSpeedDialReads}), {}},
        {0x5622, {1, 1}, join({head, {"02", "03:04", "03:03", "03:14", "03:15"}, kSpeedDialReads}), {}},
        {0x5623, {1, 0}, join({head, {"02", "03:04", "03:15"}, kSpeedDialReads}), {}},
        {0x5623, {2, 3}, join({head, {"02", "03:04", "03:14", "03:15"}, kSpeedDialReads}), {}},
        {0x5624, {1, 0}, join({head, {"02", "03:04", "03:03", "03:15"}, kSpeedDialReads}), {}},
        {0x5624, {1, 5}, join({head, {"02", "03:04", "03:03", "03:14", "03:15"}, kSpeedDialReads}), {}},
        {0x6400, {1, 0}, join({head, {"02", "03:04", "03:14", "03:15"}, kSpeedDialReads}), {}},
        // The highest version the reply's bytes can carry is read as it stands.
        {0x5623, {255, 255}, join({head, {"02", "03:04", "03:14", "03:15"}, kSpeedDialReads}), {}},
        {0x3170, {255, 255}, join({head, {"50", "02", "03:04", "03:15"}, kSpeedDialReads}), {"01"}},
    };
}

class RecognitionTraceTest : public RecognitionTest, public ::testing::WithParamInterface<TraceCase> {};

TEST_P(RecognitionTraceTest, RequestsInOrderAndRecordFilled) {
    const TraceCase& c = GetParam();
    auto headset = vl::sim::addHidHeadset(hub, c.code, c.firmware);

    ASSERT_EQ(recognize(), vl::kRecognitionRecognized);
    EXPECT_THAT(trace(*headset), ElementsAreArray(c.mainUnit));
    if (headset->meshModule()) {
        EXPECT_THAT(trace(*headset->meshModule()), ElementsAreArray(c.meshModule));
    }

    const KUVOBluetoothDeviceData& r = run.record;
    EXPECT_TRUE(run.recordComplete);
    EXPECT_EQ(r.deviceRecognized(), c.code);
    EXPECT_EQ(r.deviceName(), vl::sim::hidFactoryName(c.code));
    EXPECT_EQ(r.deviceVersionMajor(), c.firmware.major);
    EXPECT_EQ(r.deviceVersionMinor(), c.firmware.minor);
    EXPECT_EQ(r.devicelanguagePackType(), 1);
    EXPECT_EQ(r.devicelanguagePackTypeVerMajor(), 2);
    EXPECT_EQ(r.devicelanguagePackTypeVerMinor(), 3);
    char address[16];
    std::snprintf(address, sizeof address, "001A7D[DA%02X%02X]", c.code >> 8, c.code & 0xFF);
    EXPECT_EQ(r.bdAddress(), std::string(address));
    EXPECT_EQ(r.managerVersionMajor(), 1);
    EXPECT_EQ(r.managerVersionMinor(), 6);

    // FM block as the headset holds it.
    EXPECT_EQ(r.fmRadioMagicCode(), 0x66E9);
    EXPECT_EQ(r.fmRadioCurrentFrequency(), 9510);
    EXPECT_EQ(r.fmRadioCurrentPreset(), 2);
    EXPECT_EQ(r.fmRadioPresetsAt(0), 8750);
    EXPECT_EQ(r.fmRadioPresetsAt(1), 9000);
    EXPECT_EQ(r.fmRadioPresetsAt(9), 0);
    EXPECT_EQ(r.fmRadioRDS(), 1);
    EXPECT_EQ(r.fmRadioRegion(), 2);
    EXPECT_EQ(r.speedDialAt(0), std::string("0123456789"));
    EXPECT_EQ(r.speedDialAt(1), std::string("+4930123"));
    EXPECT_EQ(r.speedDialAt(2), std::string("112"));

    if (vl::sim::hidFamilyOf(c.code) == vl::sim::HidFamily::SwitchWord) {
        // 0x0C19: handsfree VOX, voice prompt, PLC, audio boost, HD intercom.
        EXPECT_EQ(r.handsfreeVOX(), 1);
        EXPECT_EQ(r.voicePrompt(), 1);
        EXPECT_EQ(r.plc(), 1);
        EXPECT_EQ(r.audioBoost(), 1);
        EXPECT_EQ(r.hdIntercom(), 1);
        EXPECT_EQ(r.intercomVOX(), 0);
        EXPECT_EQ(r.edr(), 0);
        EXPECT_EQ(r.fmStationGuide(), 0);
        EXPECT_EQ(r.bitpoolRate(), 0);
        const bool smartVolume = c.code == 0x5622 || c.code == 0x5624;
        EXPECT_EQ(r.basicSettingVK1SmartVolumeControlAt(0), smartVolume ? 2 : 0);
        const bool vox = c.code == 0x6400 || c.firmware.major > 1 || c.firmware.minor >= 1;
        EXPECT_EQ(r.basicSetting46VVOXSensitivityAt(0), vox ? 5 : 0);
    } else {
        EXPECT_EQ(r.basicSetting82T(0), 0x1C21);
        EXPECT_EQ(r.basicSetting82T(4), 0x0032);
        EXPECT_EQ(r.basicSetting82T(9), 0x0088);
        EXPECT_EQ(r.handsfreeVOX(), 0);
        EXPECT_EQ(r.plc(), 0);
    }
    if (headset->meshModule()) {
        EXPECT_EQ(r.deviceVersionMajor01(), c.firmware.major);
        EXPECT_EQ(r.deviceVersionMinor01(), c.firmware.minor);
        EXPECT_EQ(r.deviceVersionMajor02(), 2);
        EXPECT_EQ(r.deviceVersionMinor02(), 4);
        EXPECT_EQ(r.deviceSecondaryVersionType02(), 1);
        EXPECT_EQ(r.deviceSecondaryVersion02(), 7);
        // The exposing pause and the module's enumeration delay.
        EXPECT_GE(elapsedMs, 2000u);
    } else {
        EXPECT_EQ(r.deviceVersionMajor01(), 0);
        EXPECT_EQ(r.deviceVersionMajor02(), 0);
    }
    EXPECT_EQ(app.state().device74SpeakerType.load(), c.code == 0x3217 ? 2 : 0);

    // Controller fields and the thirteen lines.
    EXPECT_EQ(app.state().deviceTarget.load(), c.code);
    EXPECT_EQ(app.state().fmRadioShowAndHide.load(), 3);
    EXPECT_EQ(app.state().motionSensorShowAndHide.load(), 6);
    EXPECT_EQ(app.state().deviceInfoStatus.load(), 0);
    EXPECT_TRUE(run.recognized);
    EXPECT_EQ(run.usbStatus, c.code);
    EXPECT_TRUE(run.goFirmwareUpgradeThreadRecognize);
    EXPECT_FALSE(run.doWarnThreadRecognize);
    EXPECT_THAT(run.strStatusThreadRecognize[0], StartsWith("Device recognized successfully. "));
    EXPECT_THAT(run.strStatusThreadRecognize[2], StartsWith("Gerät erfolgreich erkannt. "));
    for (const auto& line : run.strStatusThreadRecognize) EXPECT_FALSE(line.empty());
    vl::SettingsTabModel tabs;
    vl::resetTabModel(tabs);
    vl::fillTabModel(tabs, c.code, c.firmware.major, c.firmware.minor, 3);
    EXPECT_EQ(run.tabModel.tabCount, tabs.tabCount);
    EXPECT_EQ(run.tabModel.tabs[0], tabs.tabs[0]);

    // The link is closed before the result is published.
    EXPECT_EQ(hub.openHandles(), 0);
    EXPECT_EQ(run.hidOpenAttempts, 1);
}

INSTANTIATE_TEST_SUITE_P(SevenProducts, RecognitionTraceTest, ::testing::ValuesIn(traceCases()), [](const auto& info) {
    char name[32];
    std::snprintf(name, sizeof name, "p%04X_v%d_%d", info.param.code, info.param.firmware.major,
                  info.param.firmware.minor);
    return std::string(name);
});

// The page's timer applies the worker's record and completion fields.
TEST_F(RecognitionTest, ApplyHandsTheRecordToTheApplication) {
    vl::sim::addHidHeadset(hub, 0x5623, {1, 1});
    ASSERT_EQ(recognize(), vl::kRecognitionRecognized);
    EXPECT_FALSE(app.state().recognized.load());  // nothing applied by the worker itself
    EXPECT_EQ(app.dataCopy().deviceRecognized(), 0);
    vl::applyRecognitionRun(app, run);
    EXPECT_TRUE(app.state().recognized.load());
    EXPECT_EQ(app.state().usbStatus.load(), 0x5623);
    EXPECT_EQ(app.dataCopy().deviceName(), std::string("VK46Y Rider"));
    EXPECT_EQ(app.state().tabModel.get(), run.tabModel);
}

}  // namespace
