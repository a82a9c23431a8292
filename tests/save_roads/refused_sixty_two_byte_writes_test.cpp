// A headset that refuses a write over the 62-byte reports (a whole reply with
// status 2), or whose whole reply answers another command, keeps what it
// held, and the page says the save or the restore failed: on every road that
// writes over those reports (the settings, FM radio and speed-dial saves, the
// write-back after a restore), for every product of the 62-byte families (the
// 0x6800 to 0x6A86 range and 0x6A85). The products are the link's 62-byte
// families; a road that writes a product another way (the FM radio save of
// most of them goes over plain USB) has no case for it, and each road's cases
// must hold the products it is known to write over the 62-byte reports.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "app_fakes/recording_app_services.h"
#include "core/texts/text_table.h"
#include "link/hid_link.h"
#include "products/recognition_products.h"
#include "recognition/recognition_texts.h"
#include "recognition/recognition_worker.h"
#include "settings/fm_radio_save_worker.h"
#include "settings/save_result_timer.h"
#include "settings/settings_save_worker.h"
#include "settings/speed_dial_save_worker.h"
#include "sim/hid_families_other.h"
#include "sim/usb_sim.h"
#include "sim/virtual_clock.h"

namespace {

using vl::sim::HidShape;

constexpr uint16_t kFirst62 = 0x6800, kLast62 = 0x6A86;
const vl::sim::OtherHidTraits k62{HidShape::Report62, 0x02, 0x05, 0, false, 0x08};
constexpr vl::sim::HidFirmware kFirmware{2, 3};

// How the headset answers a key write (command 0x04), storing nothing.
enum class Answer {
    Refusal,              // whole, with status 2
    AnotherCommandsEcho,  // whole, status 0, echoing command 0x05
};

// A 62-byte headset of a product, as recognition and the saves meet it, that
// takes no key write.
class RefusingHeadset final : public vl::sim::HidOtherFamilyHeadset {
public:
    RefusingHeadset(uint16_t code, Answer answer) : HidOtherFamilyHeadset(code, k62, kFirmware), answer_(answer) {}
    void handleCommand(const vl::sim::HidSimRequest& request, vl::sim::HidSimReply& reply) override {
        if (request.command != 0x04) return HidOtherFamilyHeadset::handleCommand(request, reply);
        if (answer_ == Answer::Refusal) return reply.status(2);
        reply.raw({0x05, 0});
    }

private:
    Answer answer_;
};

// Every 62-byte key the headset holds.
using KeyStore = std::array<std::vector<uint8_t>, 256>;
KeyStore keysOf(const vl::sim::HidSimDevice& headset) {
    KeyStore keys;
    for (size_t k = 0; k < keys.size(); ++k) keys[k] = headset.keyBytes62(static_cast<uint8_t>(k));
    return keys;
}

// The page's status line after a road's run, and whether a 62-byte key
// write reached the headset at all.
struct Outcome {
    bool wrote62 = false;
    std::string status;
    bool warning = false;
    bool recordTookTheEdits = false;  // the application's record holds the run's new values
};

// One product's headset alone on simulated buses, with the recording
// application in place of the controller.
struct Bench {
    Bench(uint16_t code, Answer answer) : code(code) {
        usb.install();  // nothing on plain USB
        const uint16_t codes[] = {code};
        vl::setHidOpenCodes(codes, 1);
        headset = hub.emplace<RefusingHeadset>(code, answer);
        before = keysOf(*headset);
    }
    ~Bench() { vl::resetHidOpenCodes(); }

    uint16_t code;
    vl::sim::ScopedVirtualClock clock;
    vl::sim::HidSimHub hub;
    vl::sim::UsbSimBus usb{&*clock};
    vl::test::RecordingAppServices app;
    std::shared_ptr<RefusingHeadset> headset;
    KeyStore before;
};

// What the saves and the restore bring: values none of the headset's keys hold.
constexpr int32_t kNewWord = 0x0007;
constexpr int32_t kNewFrequency = 10150;
const std::string kNewNumber = "0612345678";

void withNewValues(KUVOBluetoothDeviceData& r) {
    for (int i = 0; i < 3; ++i) r.setBasicSetting82At_with(i, kNewWord);
    r.setTROLKFMRadio(1);
    r.setTROLKSmartphoneConnet(1);
    r.setFmRadioCurrentFrequency(kNewFrequency);
    for (int i = 0; i < 10; ++i) r.setFmRadioPresetsAt_with(i, 8800 + 100 * i);
    for (int i = 0; i < 3; ++i) r.setSpeedDialAt_with(i, kNewNumber);
}

bool holdsNewValues(const KUVOBluetoothDeviceData& r) {
    return r.basicSetting82T(0) == kNewWord || r.fmRadioCurrentFrequency() == kNewFrequency ||
           r.speedDialAt(0) == kNewNumber;
}

bool wrote62(const vl::sim::HidSimDevice& headset) {
    for (const auto& w : headset.writes())
        if (w.bytes.size() == kBtHidReport62Size && w.command == 0x04) return true;
    return false;
}

// A save of one of the settings pages: the worker, then the page's timer step.
using SaveWorker = std::function<void(vl::SaveRun&, const vl::SettingsSaveRequest&)>;
Outcome save(Bench& b, vl::SavePage page, int mode, const SaveWorker& worker) {
    vl::SettingsSaveRequest request;
    request.deviceTarget = b.code;
    request.usbStatus = b.code;
    request.data.setDeviceRecognized(b.code);
    request.data.setDeviceVersionMajor_Minor(kFirmware.major, kFirmware.minor);
    request.data.setDeviceVersionMajor01(kFirmware.major);
    request.data.setDeviceVersionMinor01(kFirmware.minor);
    request.dataCurrent = request.data;
    withNewValues(request.dataCurrent);
    b.app.state().deviceTarget = b.code;
    b.app.state().usbStatus = b.code;
    b.app.state().mode = mode;
    vl::SaveRun run;
    worker(run, request);
    const vl::SaveTimerStep step = vl::saveTimerStep(page, run.result(), mode, b.code, vl::kEnglish, 0);
    vl::applySaveTimerStep(b.app, step, request.dataCurrent);
    return {wrote62(*b.headset), b.app.lastStatus().text, b.app.lastStatus().warning, holdsNewValues(b.app.dataCopy())};
}

Outcome settingsSave(Bench& b) {
    return save(b, vl::SavePage::DeviceSettings, vl::kModeDeviceSettings,
                [&b](vl::SaveRun& run, const vl::SettingsSaveRequest& r) { vl::threadMethodSave(b.app, run, r); });
}
Outcome fmRadioSave(Bench& b) {
    return save(b, vl::SavePage::FmRadio, vl::kModeDeviceSettingsSecond, vl::threadMethodSaveFmRadio);
}
Outcome speedDialSave(Bench& b) {
    return save(b, vl::SavePage::SpeedDial, vl::kModeDeviceSettingsSpeedDial, vl::threadMethodSaveSpeedDial);
}

// The recognition after a restore, with the backup to write back; its
// status line is what the restore page shows.
Outcome writeBack(Bench& b) {
    auto backup = std::make_shared<KUVOBluetoothDeviceData>();
    backup->setDeviceRecognized(b.code);
    backup->setDeviceVersionMajor_Minor(kFirmware.major, kFirmware.minor);
    withNewValues(*backup);
    b.app.state().deviceTarget = b.code;
    b.app.state().mode = vl::kModeDeviceRecognition;
    vl::RecognitionRequest request;
    request.callerMode = vl::kModeFirmwareRestore;
    request.backup = backup;
    vl::RecognitionRun run;
    vl::threadMethodRecognize(b.app, run, request);
    const bool wrote = wrote62(*b.headset);
    // The headset is still recognised; the status line warns that the
    // backup's settings were not all written back.
    if (wrote) {
        EXPECT_EQ(run.result(), vl::kRecognitionRecognized);
    }
    return {wrote, run.strStatusThreadRecognize[vl::kEnglish], run.writeBackIncomplete && run.doWarnThreadRecognize,
            holdsNewValues(run.record)};
}

struct Road {
    const char* name;
    Outcome (*run)(Bench&);
    std::string failure;             // the start of the English status line of a refused write
    std::set<uint16_t> knownOver62;  // products the road is known to write over the 62-byte reports
};

// Both ends of the table set and of the exchange set, 0x6806 and 0x6A85.
const std::set<uint16_t> kBothSets = {0x6800, 0x6806, 0x6812, 0x6856, 0x6A01, 0x6A05, 0x6A85, 0x6A86};

void PrintTo(const Road& r, std::ostream* os) { *os << r.name; }
void PrintTo(Answer a, std::ostream* os) { *os << (a == Answer::Refusal ? "refusal" : "another command's echo"); }

const Road kRoads[] = {
    {"SettingsSave", settingsSave, "Failed to save device setting. Cannot save Device Setting", kBothSets},
    {"FmRadioSave", fmRadioSave, "Failed to save device setting. Cannot save FM Radio Setting", {0x6806}},
    {"SpeedDialSave", speedDialSave, "Failed to save device setting. Cannot save Speed Dial Setting", kBothSets},
    {"WriteBack", writeBack, std::string(vl::RecognitionTexts::writeBackIncomplete(vl::kEnglish)), kBothSets},
};

class SixtyTwoByteWriteNotTaken : public ::testing::TestWithParam<std::tuple<Road, Answer>> {};

TEST_P(SixtyTwoByteWriteNotTaken, FailsOnThePageAndTheHeadsetKeepsItsValues) {
    const auto& [road, answer] = GetParam();
    std::set<uint16_t> covered;
    for (int code = kFirst62; code <= kLast62; ++code) {
        if (!vl::isHid62TableSetCode(code) && !vl::isHid62SetCode(code)) continue;
        SCOPED_TRACE(testing::Message() << road.name << " 0x" << std::hex << code);
        Bench bench(static_cast<uint16_t>(code), answer);
        const Outcome o = road.run(bench);
        if (!o.wrote62) continue;
        covered.insert(static_cast<uint16_t>(code));
        EXPECT_EQ(o.status.rfind(road.failure, 0), 0u) << o.status;
        EXPECT_TRUE(o.warning);
        EXPECT_FALSE(o.recordTookTheEdits);
        EXPECT_EQ(keysOf(*bench.headset), bench.before) << "the headset keeps what it held";
    }
    for (uint16_t code : road.knownOver62) EXPECT_TRUE(covered.count(code)) << std::hex << code << " not written";
}

INSTANTIATE_TEST_SUITE_P(EveryRoad, SixtyTwoByteWriteNotTaken,
                         ::testing::Combine(::testing::ValuesIn(kRoads),
                                            ::testing::Values(Answer::Refusal, Answer::AnotherCommandsEcho)),
                         [](const auto& info) {
                             const bool refusal = std::get<1>(info.param) == Answer::Refusal;
                             return std::string(std::get<0>(info.param).name) + (refusal ? "_Refusal" : "_StaleEcho");
                         });

}  // namespace
