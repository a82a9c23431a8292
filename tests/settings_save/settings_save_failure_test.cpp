// Main settings saves that fail: another unit, other firmware, a busy or
// refusing headset, one that goes silent or leaves mid-write, and the
// persistent-store failures with their result codes.
#include <thread>

#include "core/texts/text_table.h"
#include "save_fixture.h"
#include "settings/save_link_steps.h"
#include "settings/save_result_timer.h"

namespace {

using vl::sim::HidFault;

TEST_F(SaveTest, NoHeadsetOrAnotherProductIsNotTheRecognisedDevice) {
    // Nothing on the bus.
    request.deviceTarget = request.usbStatus = 0x5623;
    EXPECT_EQ(saveMain(), vl::kSettingsSaveNotRecognized);
    // A headset of another code than the one recognised.
    auto headset = plugHid(0x5623, {1, 1});
    request.usbStatus = 0x5622;
    vl::SaveRun second;
    vl::threadMethodSave(app, second, request);
    EXPECT_EQ(second.result(), vl::kSettingsSaveNotRecognized);
    EXPECT_TRUE(headset->writes().empty());
}

TEST_F(SaveTest, OtherFirmwareWritesNothing) {
    auto headset = plugHid(0x5623, {1, 1});
    request.data.setDeviceSecondaryVersion(1);  // recorded 1.1.0.1, the headset runs 1.1.0.0
    EXPECT_EQ(saveMain(), vl::kSettingsSaveNotRecognized);
    EXPECT_EQ(trace(*headset), (std::vector<std::string>{"01"}));
}

TEST_F(SaveTest, ChipOneFamilyChecksTheChipOneVersion) {
    auto headset = plugHid(0x3217, {2, 1});
    request.data.setDeviceVersionMajor(9);  // the main version is not what 0x3217 compares
    EXPECT_EQ(saveMain(), vl::kSettingsSaveOK);
    request.data.setDeviceVersionMajor(2);
    request.data.setDeviceVersionMinor01(0);
    vl::SaveRun second;
    vl::threadMethodSave(app, second, request);
    EXPECT_EQ(second.result(), vl::kSettingsSaveNotRecognized);
}

// A version query that gets no answer counts as 1.0.0.0: saved only when
// that is what was recorded.
TEST_F(SaveTest, SilentVersionQueryCountsAsOnePointZero) {
    auto headset = plugHid(0x321D, {1, 0});
    headset->version[1] = 7;  // would not match if it answered
    headset->injectFault(HidFault::NoReply, 1);
    EXPECT_EQ(saveMain(), vl::kSettingsSaveOK);
    EXPECT_LE(elapsedMs, 2u * kBtHidReadTimeoutMs);
}

TEST_F(SaveTest, TwoModuleProductsNeedTheSecondModule) {
    // Chip 02 recorded as 2.2: slot 1 holds nothing, its query counts as 1.0.
    auto headset = plugHid(0x4210, {1, 2});
    EXPECT_EQ(saveMain(), vl::kSettingsSaveNotRecognized);
    EXPECT_EQ(trace(*headset), (std::vector<std::string>{"01"}));
    // Chip 02 recorded as 1.0: the check passes, the write to the absent module fails.
    recordFor(0x4210, {1, 2}, {1, 0, 0, 0});
    vl::SaveRun second;
    vl::threadMethodSave(app, second, request);
    EXPECT_EQ(second.result(), vl::kSettingsSaveWriteFailed);
    EXPECT_FALSE(headset->hasKey(0x04));
}

TEST_F(SaveTest, ReadyQueryFailures) {
    struct Row {
        const char* name;
        int readyByte;
        bool refuse;
    };
    for (const Row& r : {Row{"not ready", 1, false}, Row{"refused", 0, true}}) {
        SCOPED_TRACE(r.name);
        auto headset = plugHid(0x6038, {1, 0});
        headset->readyByte = r.readyByte;
        if (r.refuse) headset->refuseCommand(0x12);
        vl::SaveRun one;
        vl::threadMethodSave(app, one, request);
        EXPECT_EQ(one.result(), vl::kSettingsSaveWriteFailed);
        EXPECT_EQ(trace(*headset), (std::vector<std::string>{"12"}));
        hub.remove(*headset);
    }
}

TEST_F(SaveTest, StopsAtTheFirstFailedBlock) {
    auto headset = plugHid(0x5410, {1, 0});
    headset->refuseWritesOf(0x14);
    EXPECT_EQ(saveMain(), vl::kSettingsSaveWriteFailed);
    const auto t = trace(*headset);
    ASSERT_EQ(t.size(), 4u);  // 01, 04:04, 11:04, 04:14 and nothing after
    EXPECT_EQ(t[3].substr(0, 5), "04:14");
}

TEST_F(SaveTest, RefusedCommitDoesNotFailTheSave) {
    auto headset = plugHid(0x6020, {1, 0});
    headset->refuseCommand(0x11);
    EXPECT_EQ(saveMain(), vl::kSettingsSaveOK);
    EXPECT_EQ(trace(*headset).size(), 5u);
}

// The background-volume products write the settings word (key 0x36) and
// then the volume (key 0x3F, read before written). A volume key that fails
// fails the save, and the application's record holds exactly what reached
// the headset: the settings word's switches and word, its old volume.
TEST_F(SaveTest, BackgroundVolumeKeyFailureFailsTheSaveAndTheRecordHoldsWhatWasWritten) {
    struct Row {
        const char* name;
        bool refuseRead, refuseWrite;
        int result;
    };
    const Row rows[] = {{"read of key 0x3F refused", true, false, vl::kSettingsSaveWriteFailed},
                        {"write of key 0x3F refused", false, true, vl::kSettingsSaveWriteFailed},
                        {"both keys taken", false, false, vl::kSettingsSaveOK}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        auto headset = plugHid(0x6620, {1, 0});
        std::vector<uint16_t> volumeKey(8, 0);
        volumeKey[7] = 2;
        headset->setKeyWords(0x3F, volumeKey);
        if (r.refuseRead) headset->refuseReadsOf(0x3F);
        if (r.refuseWrite) headset->refuseWritesOf(0x3F);
        request.data.setBackgroundVolume(2);
        request.data.setAudioVelunde(0);
        request.dataCurrent = request.data;
        request.dataCurrent.setBackgroundVolume(5);
        request.dataCurrent.setAudioVelunde(1);  // a switch of the settings word
        request.dataCurrent.setBasicSetting82At_with(1, 0x0123);
        app.updateData([&](KUVOBluetoothDeviceData& d) { d = request.data; });

        vl::SaveRun one;
        vl::threadMethodSave(app, one, request);
        ASSERT_EQ(one.result(), r.result);
        // The page's timer acts on the result as it would in the window.
        const auto step = vl::saveTimerStep(vl::SavePage::DeviceSettings, one.result(), vl::kModeDeviceSettings,
                                            request.usbStatus, vl::kEnglish, 0);
        vl::applySaveTimerStep(app, step, request.dataCurrent);

        const KUVOBluetoothDeviceData record = app.dataCopy();
        const auto settingsWord = headset->keyWords(0x36);
        ASSERT_EQ(settingsWord.size(), 2u);
        EXPECT_EQ(settingsWord[0], request.dataCurrent.getSettings40()) << "the settings word reached the headset";
        EXPECT_EQ(record.getSettings40(), settingsWord[0]);
        EXPECT_EQ(record.basicSetting82T(1), settingsWord[1]);
        EXPECT_EQ(record.audioVelunde(), 1);
        EXPECT_EQ(record.backgroundVolume(), headset->keyWords(0x3F).at(7)) << "the record's volume is the headset's";
        EXPECT_EQ(record.backgroundVolume(), r.result == vl::kSettingsSaveOK ? 5 : 2);
        hub.remove(*headset);
    }
}

// A headset that stops answering, or leaves the bus, after some commands:
// the save fails with 8 within the link's bounds and leaves nothing open.
TEST_F(SaveTest, HeadsetGoneMidWrite) {
    struct Row {
        const char* name;
        bool unplug;
        int atCommand;
    };
    const Row rows[] = {{"silent at the second block", false, 3},
                        {"silent at the first block", false, 2},
                        {"unplugged after the first block", true, 2}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        auto headset = plugHid(0x5510, {2, 0});
        if (r.unplug)
            headset->unplugAfterCommand = r.atCommand;
        else
            headset->silentFromCommand = r.atCommand;
        vl::SaveRun one;
        const uint64_t start = clock->nowMs();
        vl::threadMethodSave(app, one, request);
        const uint64_t took = clock->nowMs() - start;
        EXPECT_EQ(one.result(), vl::kSettingsSaveWriteFailed);
        EXPECT_LE(took, uint64_t{kBtHidReadTimeoutMs} + 1000);
        if (r.unplug) {
            EXPECT_LE(took, 1000u);
        }
        EXPECT_EQ(hub.openHandles(), 0);
        hub.remove(*headset);
    }
}

TEST_F(SaveTest, WorkerWaitsBoundedlyForABusyLink) {
    plugHid(0x5623, {1, 1});
    vl::LinkSession other;  // another worker holds the link
    std::thread t([&] { vl::threadMethodSave(app, run, request); });
    t.join();
    EXPECT_EQ(run.result(), vl::kSettingsSaveNotRecognized);
}

// The result is published once, last: a reader that sees it sees the link closed.
TEST_F(SaveTest, ResultIsPublishedAfterTheLinkIsClosed) {
    plugHid(0x5623, {1, 1});
    EXPECT_EQ(run.result(), -1);
    std::thread t([&] { vl::threadMethodSave(app, run, request); });
    while (run.result() < 0) std::this_thread::yield();
    EXPECT_EQ(hub.openHandles(), 0);
    EXPECT_EQ(run.result(), vl::kSettingsSaveOK);
    t.join();
}

// A headset of the 62-byte request family that refuses the settings key (a
// complete reply with a status other than 0) keeps its old words: the save
// fails, as the 0x6A85 family's exchange reports it, and the page's status
// line says so instead of "Device setting saved successfully".
TEST_F(SaveTest, RefusedSixtyTwoByteSettingsWriteFailsOnThePage) {
    for (uint16_t code : {0x6812, 0x6806, 0x6A85}) {
        SCOPED_TRACE(code);
        auto headset = plugHid(code, {1, 0}, vl::sim::HidShape::Report62);
        headset->refuseWritesOf(code == 0x6A85 ? 0x09 : 0x03);
        request.dataCurrent.setBasicSetting82At_with(0, 0x0123);
        request.dataCurrent.setTROLKFMRadio(1);
        vl::SaveRun one;
        vl::threadMethodSave(app, one, request);
        EXPECT_EQ(one.result(), vl::kSettingsSaveWriteFailed);
        EXPECT_TRUE(headset->keyBytes62(0x03).empty()) << "the headset kept its words";
        const auto step = vl::saveTimerStep(vl::SavePage::DeviceSettings, one.result(), vl::kModeDeviceSettings,
                                            request.usbStatus, vl::kEnglish, 0);
        vl::applySaveTimerStep(app, step, request.dataCurrent);
        EXPECT_EQ(app.lastStatus().text, "Failed to save device setting. Cannot save Device Setting");
        EXPECT_TRUE(app.lastStatus().warning);
        hub.remove(*headset);
    }
}

// ---------------------------------------------------------------- persistent store

TEST_F(SaveTest, PersistentStoreRefusedWritesGiveTheirKeysResult) {
    struct Row {
        uint16_t code;
        int major;
        uint16_t refusedKey;
        void (*edit)(KUVOBluetoothDeviceData&);
        int result;
    };
    const Row rows[] = {
        {0x4D10, 3, 0x0298, [](KUVOBluetoothDeviceData& c) { c.setIntercomVOX(0); }, vl::kSettingsSaveIntercomVox},
        {0x4D10, 3, 0x0299, [](KUVOBluetoothDeviceData& c) { c.setHandsfreeVOX(1); }, vl::kSettingsSavePhoneVox},
        {0x4D10, 4, 0x00EF, [](KUVOBluetoothDeviceData& c) { c.setEdr(0); }, vl::kSettingsSaveEdr},
        {0x5210, 1, 0x02AC, [](KUVOBluetoothDeviceData& c) { c.setRadioTransmitGain(12); },
         vl::kSettingsSaveTransmitGain},
        {0x5210, 1, 0x02AA, [](KUVOBluetoothDeviceData& c) { c.setAudioChannelTimeout(10); },
         vl::kSettingsSaveChannelTimeout},
        // Time-outs whose milliseconds the key cannot hold: refused unwritten.
        {0x5210, 1, 0, [](KUVOBluetoothDeviceData& c) { c.setAudioChannelTimeout(70); },
         vl::kSettingsSaveChannelTimeout},
        {0x5210, 1, 0, [](KUVOBluetoothDeviceData& c) { c.setAudioChannelTimeout(61); },
         vl::kSettingsSaveChannelTimeout},
        {0x5210, 1, 0, [](KUVOBluetoothDeviceData& c) { c.setAudioChannelTimeout(2); },
         vl::kSettingsSaveChannelTimeout},
        {0x4D10, 4, 0x028E, [](KUVOBluetoothDeviceData& c) { c.setHandsfreeVOX(1); }, vl::kSettingsSaveWriteFailed},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.refusedKey);
        vl::sim::UsbSimBus own{&*clock};
        own.install();
        vl::sim::CsrHeadsetSpec spec;
        spec.usbCode = r.code;
        spec.major = r.major;
        auto csr = vl::sim::makeCsrHeadset(spec);
        vl::sim::CsrHeadset::plug(own, csr);
        recordFor(r.code, {r.major, 3, 0, 0}, {});
        request.data.setEdr(1);
        request.data.setIntercomVOX(1);
        request.data.setRadioTransmitGain(16);
        request.data.setAudioChannelTimeout(30);
        request.dataCurrent = request.data;
        r.edit(request.dataCurrent);
        if (r.refusedKey != 0) csr->failWritesOf(r.refusedKey);
        vl::SaveRun one;
        vl::threadMethodSave(app, one, request);
        EXPECT_EQ(one.result(), r.result);
        EXPECT_EQ(usbHandlesOpen(), 0);
        if (r.refusedKey == 0) {
            for (const auto& w : csr->writes()) EXPECT_NE(w.key, 0x02AA) << "nothing wrapped reaches the key";
        }
    }
    bus.install();
}

TEST_F(SaveTest, PersistentStoreIdentity) {
    struct Row {
        const char* name;
        void (*setup)(vl::sim::CsrHeadsetSpec&, vl::SettingsSaveRequest&);
        int result;
    };
    const Row rows[] = {
        {"no USB device", nullptr, vl::kSettingsSaveCannotOpenUsb},
        {"USB code differs", [](auto&, auto& r) { r.usbStatus = 0x4D20; }, vl::kSettingsSaveNotRecognized},
        {"product key differs", [](auto& s, auto&) { s.productKey = 0x4D20; }, vl::kSettingsSaveNotRecognized},
        {"product key unreadable counts as 0x4D10",
         [](auto& s, auto& r) {
             s.usbCode = 0x4D30;
             s.productKeyAbsent = true;
             s.name.reset();
             r.usbStatus = r.deviceTarget = 0x4D30;
             r.data.setDeviceRecognized(0x4D10);
         },
         vl::kSettingsSaveOK},
        {"firmware differs", [](auto&, auto& r) { r.data.setDeviceVersionMinor(2); }, vl::kSettingsSaveNotRecognized},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        vl::sim::UsbSimBus own{&*clock};
        own.install();
        vl::sim::CsrHeadsetSpec spec;
        recordFor(0x4D10, {4, 3, 0, 0}, {});
        request.data.setEdr(1);
        request.data.setIntercomVOX(1);
        std::shared_ptr<vl::sim::CsrHeadset> csr;
        if (r.setup) {
            r.setup(spec, request);
            csr = vl::sim::makeCsrHeadset(spec);
            vl::sim::CsrHeadset::plug(own, csr);
        }
        request.dataCurrent = request.data;
        request.dataCurrent.setEdr(0);  // one change, so a passing check writes
        vl::SaveRun one;
        vl::threadMethodSave(app, one, request);
        EXPECT_EQ(one.result(), r.result);
        if (csr && r.result != vl::kSettingsSaveOK) {
            EXPECT_TRUE(csr->writes().empty());
        }
        EXPECT_EQ(usbHandlesOpen(), 0);
    }
    bus.install();
}

TEST_F(SaveTest, PersistentStoreManagementMode) {
    auto csr = std::make_shared<vl::sim::CsrHeadset>(vl::sim::csrManagementCode(0x4D10));
    vl::sim::CsrHeadset::plug(bus, csr);
    recordFor(0x4D10, {4, 3, 0, 0}, {});
    EXPECT_EQ(saveMain(), vl::kSettingsSaveManagementMode);
    EXPECT_EQ(usbHandlesOpen(), 0);
}

// A headset that leaves the bus at its n-th BCCMD request: the write fails
// with its key's code, the time stays bounded.
TEST_F(SaveTest, PersistentStoreHeadsetGoneMidWrite) {
    for (int at : {1, 4, 6}) {
        SCOPED_TRACE(at);
        vl::sim::UsbSimBus own{&*clock};
        own.install();
        vl::sim::CsrHeadsetSpec spec;
        spec.major = 3;
        spec.minor = 9;
        auto csr = vl::sim::makeCsrHeadset(spec);
        auto vanishing = std::make_shared<vl::sim::VanishingCsr>(own, csr, at);
        vl::sim::VanishingCsr::plug(own, vanishing);
        recordFor(0x4D10, {3, 9, 0, 0}, {});
        request.data.setEdr(1);
        request.data.setIntercomVOX(1);
        request.dataCurrent = request.data;
        request.dataCurrent.setEdr(0);
        request.dataCurrent.setIntercomVOX(0);
        vl::SaveRun one;
        const uint64_t start = clock->nowMs();
        vl::threadMethodSave(app, one, request);
        EXPECT_NE(one.result(), vl::kSettingsSaveOK);
        EXPECT_LE(clock->nowMs() - start, 120'000u);
        EXPECT_EQ(usbHandlesOpen(), 0);
    }
    bus.install();
}

}  // namespace
