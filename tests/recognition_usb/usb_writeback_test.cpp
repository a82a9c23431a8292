// After a restore the saved settings go back into the headset's keys before
// they are read again; a refused write ends the run with its setting named.
#include <gmock/gmock.h>

#include "usb_recognition_fixture.h"

namespace {

using ::testing::ElementsAreArray;
using Keys = std::vector<uint16_t>;

// A saved record with distinct values in everything the write-back sends.
std::shared_ptr<KUVOBluetoothDeviceData> savedRecord(uint16_t product, int major, int minor) {
    // Neighbouring switches alternate between 0 and 1, so two swapped ones would show. The magic
    // code 0x66E9 is one the later read accepts, so the FM block is not replaced with an empty
    // one. The timeout is in seconds.
    auto r = std::make_shared<KUVOBluetoothDeviceData>();
    r->setDeviceRecognized(product);
    r->setDeviceVersionMajor_Minor(major, minor);
    r->setHandsfreeVOX(0);
    r->setIntercomVOX(1);
    r->setEdr(0);
    r->setVoicePrompt(1);
    r->setPlc(0);
    r->setBitpoolRate(1);
    r->setMicrophoneBoost(0);
    r->setSidetone(1);
    r->setFmRadioMagicCode(0x66E9);
    r->setFmRadioCurrentFrequency(10110);
    r->setFmRadioCurrentPreset(4);
    for (int i = 0; i < 10; ++i) r->setFmRadioPresetsAt_with(i, 9000 + 10 * i);
    r->setFmRadioRDS(0);
    r->setFmRadioRegion(1);
    r->setRadioTransmitGain(12);
    r->setAudioChannelTimeout(30);
    return r;
}

// Lays the FM fields out as the 15 words of key 0x029F: three leading words, ten presets, then RDS
// and region. The order must match the headset's block, because the test compares the whole key.
std::vector<uint16_t> fmWords(const KUVOBluetoothDeviceData& r) {
    std::vector<uint16_t> w{static_cast<uint16_t>(r.fmRadioMagicCode()),
                            static_cast<uint16_t>(r.fmRadioCurrentFrequency()),
                            static_cast<uint16_t>(r.fmRadioCurrentPreset())};
    for (int i = 0; i < 10; ++i) w.push_back(static_cast<uint16_t>(r.fmRadioPresetsAt(i)));
    w.push_back(static_cast<uint16_t>(r.fmRadioRDS()));
    w.push_back(static_cast<uint16_t>(r.fmRadioRegion()));
    return w;
}

// The keys a restore must write for one product and version, in order. An empty list means the
// restore sends nothing and the run still succeeds.
struct WriteBackCase {
    const char* name;
    uint16_t code;
    int savedMajor, savedMinor;  // the saved record's version (and the headset's)
    Keys written;
};

class UsbWriteBack : public UsbRecognitionTest, public ::testing::WithParamInterface<WriteBackCase> {};

// Restores a record into a headset of the same product and version, then checks three things:
// which keys were written, what they hold, and what the following read put into the new record.
TEST_P(UsbWriteBack, KeysHoldTheSavedValues) {
    const WriteBackCase& c = GetParam();
    auto headset = plug({.usbCode = c.code, .major = c.savedMajor, .minor = c.savedMinor});
    app.state().deviceTarget = c.code;
    auto saved = savedRecord(c.code, c.savedMajor, c.savedMinor);

    ASSERT_EQ(recognize(vl::kModeFirmwareRestore, saved), vl::kRecognitionRecognized)
        << run.strStatusThreadRecognize[0];
    Keys written;
    for (const auto& w : headset->writes()) written.push_back(w.key);
    EXPECT_THAT(written, ElementsAreArray(c.written));

    // Checks the stored value of every key the case lists. A key without a branch fails the test,
    // so a new key in the table needs its expected value added here.
    for (uint16_t key : c.written) {
        SCOPED_TRACE(key);
        switch (key) {
        // The key takes two words, the packed switches and then a zero.
        case 0x028E: EXPECT_EQ(headset->key(key), (Keys{saved->getSettings40(), 0})); break;
        case 0x0298: EXPECT_EQ(headset->key(key), Keys{1}); break;
        case 0x0299: EXPECT_EQ(headset->key(key), Keys{0}); break;
        case 0x029F: EXPECT_EQ(headset->key(key), fmWords(*saved)); break;
        case 0x02AC: EXPECT_EQ(headset->key(key), Keys{12}); break;
        // The saved 30 seconds are stored as 30000 milliseconds.
        case 0x02AA: EXPECT_EQ(headset->key(key), Keys{30000}); break;
        default: ADD_FAILURE() << "unexpected key";
        }
    }
    // The read that follows sees what was written back.
    const KUVOBluetoothDeviceData& r = run.record;
    // Only products whose FM block was written can be checked for it. The last preset is 9000 + 10
    // * 9 = 9090.
    if (std::find(c.written.begin(), c.written.end(), 0x029F) != c.written.end()) {
        EXPECT_EQ(r.fmRadioMagicCode(), 0x66E9);
        EXPECT_EQ(r.fmRadioCurrentFrequency(), 10110);
        EXPECT_EQ(r.fmRadioPresetsAt(9), 9090);
    }
    // Handsfree VOX is the telling value for a product such as 0x4D85: its default settings word
    // would give 1, and only the saved record gives 0.
    if (std::find(c.written.begin(), c.written.end(), 0x028E) != c.written.end()) {
        EXPECT_EQ(r.voicePrompt(), 1);
        EXPECT_EQ(r.handsfreeVOX(), 0);
    }
}

// The version decides between the key sets of 0x5040: 3.9 takes the two separate keys 0x0298 and
// 0x0299, while 4.0 takes the settings word 0x028E. Both also take the FM block.
INSTANTIATE_TEST_SUITE_P(
    Products, UsbWriteBack,
    ::testing::Values(WriteBackCase{"vk5040v39VoxKeysAndFm", 0x5040, 3, 9, {0x0298, 0x0299, 0x029F}},
                      WriteBackCase{"vk5040v40SettingsWordAndFm", 0x5040, 4, 0, {0x028E, 0x029F}},
                      WriteBackCase{"vk4D10v43", 0x4D10, 4, 3, {0x028E}},
                      WriteBackCase{"vk4D05", 0x4D05, 2, 0, {0x028E}},
                      WriteBackCase{"vk4D85", 0x4D85, 1, 0, {0x028E, 0x029F}},
                      WriteBackCase{"vk6110", 0x6110, 1, 0, {0x028E}},
                      WriteBackCase{"vk5210GainAndTimeout", 0x5210, 1, 0, {0x02AC, 0x02AA}},
                      WriteBackCase{"vk3010Nothing", 0x3010, 1, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// 45 seconds become 45000, which fits a 16-bit word only when it is unsigned. The gain of 17 must
// come back unchanged as well.
TEST_F(UsbRecognitionTest, WriteBackTimeoutInMilliseconds) {
    auto headset = plug({.usbCode = 0x5210, .major = 1, .minor = 0});
    app.state().deviceTarget = 0x5210;
    auto saved = savedRecord(0x5210, 1, 0);
    saved->setAudioChannelTimeout(45);
    saved->setRadioTransmitGain(17);
    ASSERT_EQ(recognize(vl::kModeFirmwareRestore, saved), vl::kRecognitionRecognized);
    EXPECT_EQ(headset->key(0x02AA), Keys{45000});
    EXPECT_EQ(run.record.audioChannelTimeout(), 45);
    EXPECT_EQ(run.record.radioTransmitGain(), 17);
}

// Only the FM key is refused. The settings word goes out before it, so the test can see both a
// write that succeeded and the one that ended the run.
TEST_F(UsbRecognitionTest, RefusedWriteNamesTheSettingAndKeepsEarlierWrites) {
    auto headset = plug({.usbCode = 0x4D85, .major = 1, .minor = 0});
    headset->failWritesOf(0x029F);
    app.state().deviceTarget = 0x4D85;
    // Set to the product code beforehand, so that the 0 checked after the run shows that the
    // failure cleared it.
    app.state().usbStatus = 0x4D85;
    auto saved = savedRecord(0x4D85, 1, 0);

    EXPECT_EQ(recognize(vl::kModeFirmwareRestore, saved), vl::kRecognitionFailed);
    EXPECT_EQ(run.strStatusThreadRecognize[0], "Cannot restore FM Radio Setting");
    // The message must exist in every language, and the second language must not simply repeat the
    // first.
    for (int n = 0; n < vl::kLanguageCount; ++n) EXPECT_FALSE(run.strStatusThreadRecognize[n].empty()) << n;
    EXPECT_NE(run.strStatusThreadRecognize[1], run.strStatusThreadRecognize[0]);
    EXPECT_TRUE(run.doWarnThreadRecognize);
    EXPECT_FALSE(run.goFirmwareUpgradeThreadRecognize);
    EXPECT_FALSE(run.recordComplete);
    EXPECT_EQ(app.state().usbStatus.load(), 0);
    // A failure does not roll back: the settings word written earlier stays in the headset.
    EXPECT_EQ(headset->key(0x028E), (Keys{saved->getSettings40(), 0}));
    // Nothing is read after the refused write.
    EXPECT_EQ(vl::sim::csrTrace(*headset).back(), "W:029F");
    EXPECT_EQ(usbHandlesOpen(), 0);
}

// The address is high enough for 0x4D85 to get the long power table, so one run contains all three
// stages.
TEST_F(UsbRecognitionTest, WriteBackComesAfterThePowerTableAndBeforeTheRead) {
    auto headset = plug({.usbCode = 0x4D85, .major = 1, .minor = 0, .address = 0x0002'5B2E'0400});
    app.state().deviceTarget = 0x4D85;
    ASSERT_EQ(recognize(vl::kModeFirmwareRestore, savedRecord(0x4D85, 1, 0)), vl::kRecognitionRecognized);
    const auto trace = vl::sim::csrTrace(*headset);
    // Gives the position of the first occurrence, or the trace length when the item is absent. A
    // missing left-hand item therefore fails the comparisons below.
    const auto at = [&](const std::string& item) {
        return std::find(trace.begin(), trace.end(), item) - trace.begin();
    };
    // Each comparison sets the last step of one stage against the first of the next: power table
    // before the name, identity before the write-back, and write-back before the settings are
    // read.
    EXPECT_LT(at("W:0242"), at("R:0108"));
    EXPECT_LT(at("R:02A4"), at("W:028E"));
    EXPECT_LT(at("W:029F"), at("R:028E"));
}

}  // namespace
