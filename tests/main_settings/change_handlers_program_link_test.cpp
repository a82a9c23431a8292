// The main settings page's switches, linked as the program is linked: every
// object of the program's libraries is in this binary, so if any of them
// defined a product set under a name the handlers also use, the handlers
// would call that body here as they would in the program.
#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "record/KUVOBluetoothDeviceData.h"
#include "settings/settings_change_handlers.h"

namespace {

using vl::OnOffSetting;
using Setter = std::function<void(KUVOBluetoothDeviceData&, int)>;

std::array<int, 10> wordsOf(const KUVOBluetoothDeviceData& d) {
    std::array<int, 10> w{};
    for (int i = 0; i < 10; ++i) w[static_cast<size_t>(i)] = d.basicSetting82T(i);
    return w;
}

KUVOBluetoothDeviceData cleared(int product) {
    KUVOBluetoothDeviceData d;
    d.setDeviceRecognized(product);
    for (int i = 0; i < 10; ++i) d.setBasicSetting82At_with(i, 0);
    return d;
}

// The switches whose word depends on the two-module set: the 62W form the
// handler must write for 0x3170 and 0x3217, and the two-module form it must not.
struct SwitchCase {
    const char* name;
    OnOffSetting setting;
    int column;  // the column that switches it on
    Setter words62W;
    Setter words82T;
};

const SwitchCase kSwitches[] = {
    {"HVOX", OnOffSetting::HVOX, 0, &KUVOBluetoothDeviceData::SetBasicSetting62WVOXPhone,
     &KUVOBluetoothDeviceData::setBasicSetting82TVOXPhone},
    {"Sidetone", OnOffSetting::Sidetone, 0, &KUVOBluetoothDeviceData::SetBasicSetting62WSidetone,
     &KUVOBluetoothDeviceData::setBasicSetting82TSidetone},
    {"HushwellControl", OnOffSetting::HushwellControl, 1, &KUVOBluetoothDeviceData::SetBasicSetting62WHushwellControl,
     &KUVOBluetoothDeviceData::setBasicSetting82THushwellControl},
    {"AudioBoost", OnOffSetting::AudioBoost, 1, &KUVOBluetoothDeviceData::SetBasicSetting62WAudioBoost,
     &KUVOBluetoothDeviceData::setBasicSetting82TAudioBoost},
    {"VoicePrompt", OnOffSetting::VoicePrompt, 1, &KUVOBluetoothDeviceData::SetBasicSetting62WVoicePrompt,
     &KUVOBluetoothDeviceData::setBasicSetting82TVoicePrompt},
    {"HDIntercom", OnOffSetting::HDIntercom, 0, &KUVOBluetoothDeviceData::SetBasicSetting62WHDIntercom,
     &KUVOBluetoothDeviceData::setBasicSetting82THDIntercom},
    {"FMStationGuide", OnOffSetting::FMStationGuide, 0, &KUVOBluetoothDeviceData::SetBasicSetting62WFMStationGuide,
     &KUVOBluetoothDeviceData::setBasicSetting82TFMStationGuide},
    {"VoiceCommand", OnOffSetting::VoiceCommand, 0, &KUVOBluetoothDeviceData::SetBasicSetting62WVoiceCommand,
     &KUVOBluetoothDeviceData::SetBasicSetting82TVoiceCommand},
};

TEST(ChangeHandlersInTheProgramsLink, MeshProductsWriteTheirOwnWords) {
    for (int product : {0x3170, 0x3217}) {
        for (const SwitchCase& c : kSwitches) {
            SCOPED_TRACE(testing::Message() << std::hex << product << " " << c.name);
            KUVOBluetoothDeviceData d = cleared(product);
            vl::applyOnOffChange(c.setting, product, c.column, d);
            KUVOBluetoothDeviceData want = cleared(product);
            c.words62W(want, 1);
            KUVOBluetoothDeviceData other = cleared(product);
            c.words82T(other, 1);
            ASSERT_NE(wordsOf(want), wordsOf(other)) << "the two forms must differ for the case to tell them apart";
            EXPECT_EQ(wordsOf(d), wordsOf(want));
        }
    }
}

TEST(ChangeHandlersInTheProgramsLink, TwoModuleProductsKeepTheTwoModuleWords) {
    for (int product : {0x2030, 0x4210, 0x4610}) {
        for (const SwitchCase& c : kSwitches) {
            SCOPED_TRACE(testing::Message() << std::hex << product << " " << c.name);
            KUVOBluetoothDeviceData d = cleared(product);
            vl::applyOnOffChange(c.setting, product, 0, d);
            KUVOBluetoothDeviceData want = cleared(product);
            c.words82T(want, 1);
            EXPECT_EQ(wordsOf(d), wordsOf(want));
        }
    }
}

// The handsfree VOX switch of 0x3170 in bits: word 0 bit 0, nothing in word 2.
TEST(ChangeHandlersInTheProgramsLink, HandsfreeVoxOf3170IsWord0Bit0) {
    KUVOBluetoothDeviceData d = cleared(0x3170);
    vl::applyOnOffChange(OnOffSetting::HVOX, 0x3170, 0, d);
    EXPECT_EQ(d.basicSetting82T(0), 0x0001);
    EXPECT_EQ(d.basicSetting82T(2), 0);
}

}  // namespace
