// The recognition worker's HID road: search, identification, versions,
// write-back of a backup, address, settings, FM block, speed dials, completion.
#include "recognition/recognition_worker.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>

#include "core/product_rules.h"
#include "core/restore_write_back.h"
#include "core/settings_tab_model.h"
#include "core/texts/format_text.h"
#include "link/clock.h"
#include "link/hid_backend.h"
#include "link/hid_busy_allowance.h"
#include "link/hid_catalogue.h"
#include "link/hid_link.h"
#include "link/link_log.h"
#include "link/open_refusal.h"
#include "recognition/capability_probes.h"
#include "recognition/hid_address.h"
#include "recognition/hid_requests.h"
#include "recognition/recognition_hid_families.h"
#include "recognition/recognition_hid_families_settings.h"
#include "recognition/recognition_hid_writeback_families.h"
#include "recognition/recognition_texts.h"
#include "recognition/recognition_usb_path.h"
#include "record/utf8_text.h"

namespace vl {
namespace {

// Every failed try, the last one included, is followed by a close and a one second pause, so three
// failures put about three seconds before the USB road.
constexpr int kHidOpenAttempts = 3;
// With one second after each failure and the two seconds waited beforehand, the search for a
// module that does not appear costs at least 22 seconds.
constexpr int kMeshOpenAttempts = 20;
constexpr uint64_t kRetryPauseMs = 1000;
constexpr uint64_t kMeshExposePauseMs = 2000;

// Tells apart only how the settings key is read; the other stages branch through their own
// product-code tests and family helpers.
enum class Family { WordList, WordListSpeakerType, SwitchWord, Other };

// For example, 0x3170 and 0x3217 both store the settings reply word by word, but only 0x3217 then
// derives the speaker type from those words. A code not listed here goes to
// readHidFamilySettings().
Family familyOf(int code) {
    switch (code) {
    case 0x3170:
    case 0x321D: return Family::WordList;
    case 0x3217: return Family::WordListSpeakerType;
    case 0x5622:
    case 0x5623:
    case 0x5624:
    case 0x6400: return Family::SwitchWord;
    default: return Family::Other;
    }
}

// One HID run on the main unit in slot 0. Every request uses the run's one
// command report, cleared before each request so no step inherits argument
// bytes (a stale word count) from an earlier one.
class HidRecognition {
public:
    // The record starts as a copy of the application's, so a field that no stage sets keeps the
    // value it had before the run. The request and the run are held by reference and must outlive
    // this object.
    HidRecognition(AppServices& app, RecognitionRun& run, const RecognitionRequest& request)
        : app_(app), run_(run), request_(request), record_(app.dataCopy()) {}

    // Returns the result to publish; fills run_'s lines and fields.
    int run();

private:
    // The run's requests on the main unit.
    void begin(uint8_t command) { io_.begin(command); }
    bool exchange() { return io_.exchange(); }
    int readKey(uint8_t key) { return io_.readKey(key); }
    uint16_t word(int k) const { return io_.word(k); }
    bool lost() const { return io_.lost(); }

    bool productIsTheSelectedOne();
    void capabilityFlags();
    void deviceName();
    void versions();
    void mainToChip01();
    void meshModuleVersion();
    void writeBack(const KUVOBluetoothDeviceData& backup);
    void noteWriteBackLoss();
    void address();
    void settings();
    void settingsWordList(bool speakerType);
    void settingsSwitchWord();
    void fmBlock();
    void speedDials();
    int complete();
    int failLost();
    int failReopen(int code);

    AppServices& app_;
    RecognitionRun& run_;
    const RecognitionRequest& request_;
    KUVOBluetoothDeviceData record_;
    HidKeyRequests io_;
    // Filled by the first successful open and then fixed for the run: meshModuleVersion() compares
    // the returning unit with it.
    int code_ = 0;
    char linkText_[kBtHidTextSize] = {};
    // Set by versions() or meshModuleVersion() when the unit could not be opened again. run()
    // tests it before going on, because the later stages need the main unit in slot 0.
    bool reopenFailed_ = false;
    int reopenCode_ = 0;
    bool writeBackIncomplete_ = false;
};

// Runs the stages in a fixed order. After a loss the guarded stages are skipped and the run ends
// in failLost(); the settings are read after the write-back, so the record shows what the headset
// holds afterwards and not what the backup asked for.
int HidRecognition::run() {
    int openResult = -2;
    for (int attempt = 0; attempt < kHidOpenAttempts; ++attempt) {
        ++run_.hidOpenAttempts;
        openResult = bt_hid_open(&code_, linkText_, sizeof linkText_);
        if (openResult == 0) break;
        bt_hid_close();
        clock().sleepMs(kRetryPauseMs);
    }
    // Slot 0 is closed at this point, because each failed try closed it, as the USB road requires.
    if (openResult != 0) return recognizeOverUsb(app_, run_, request_, openResult);

    // After an update or restore the caller expects one product; another one
    // is neither identified nor given the backup of the expected one.
    if (!productIsTheSelectedOne()) {
        bt_hid_close();
        return kRecognitionOtherProduct;
    }
    // Set only after the comparison with the expected product, which needs the old value.
    // address() and complete() read it from here later on.
    app_.state().deviceTarget = code_;
    linkLog("device PID[%x]\n", code_);
    if (!hidModeProbePasses(io_, code_)) {
        // Not in the mode the HID road reads: the USB road decides.
        app_.state().deviceTarget = 0;
        bt_hid_close();
        return recognizeOverUsb(app_, run_, request_, 0);
    }

    capabilityFlags();
    deviceName();
    // From here on each stage asks lost() first, so a headset that has stopped answering is not
    // sent the requests of the stages left.
    if (!lost()) holdHidFixedNameUnit(io_, code_);
    if (!lost()) versions();
    // Leaves before the write-back: after a failed reopening slot 0 may hold no unit or a
    // different one, and the backup must not go there.
    if (reopenFailed_) return failReopen(reopenCode_);
    linkLog("ASDP v %s\n", request_.backup ? "record" : "(null)");
    if (request_.backup && !lost()) {
        linkLog("arg != nil\n");
        // Forgets refusals from the earlier stages, so noteWriteBackLoss() reports only keys of
        // the backup.
        io_.clearFailedWrites();
        writeBack(*request_.backup);
        noteWriteBackLoss();
    }
    if (!lost()) address();
    if (!lost()) settings();
    if (!lost()) fmBlock();
    if (!lost()) speedDials();
    // Called whether or not the headset was lost. The last loss test stands below it, so a loss in
    // any of the stages above ends in failLost() and never in complete().
    io_.finish();
    if (lost()) return failLost();
    return complete();
}

// A device selection run, or one with no target yet, accepts any product. Otherwise the target
// left by an earlier run is the expected product, and isDeviceTargetSameAs() decides whether the
// found code counts as the same.
bool HidRecognition::productIsTheSelectedOne() {
    const int target = app_.state().deviceTarget.load();
    if (request_.callerMode == 0 || target == 0) return true;
    if (isDeviceTargetSameAs(target, code_)) return true;
    linkLog("device PID[%x] is not the expected %x\n", code_, target);
    return false;
}

void HidRecognition::capabilityFlags() {
    AppState& s = app_.state();
    s.fmRadioShowAndHide = kFmRadioShown;
    s.fmRadioShowAndHide = get_device_info_for_fm_radio_with_pskey(code_);
    s.motionSensorShowAndHide = 6;
    // This value and the one above are set before readHidFamilyFlags(), so a product for which
    // that call changes nothing does not inherit the flags of the headset read before it.
    s.device74SpeakerType = 0;
    readHidFamilyFlags(io_, code_, s);
    s.deviceInfoStatus = 0;
    s.deviceInfoStatus = get_device_info_for_hd_speaker_with_pskey(code_);
}

// Takes the name from a family helper if that handles the product, otherwise from the name key,
// and from a default name if the key gives nothing usable.
void HidRecognition::deviceName() {
    if (readHidFamilyDeviceName(io_, code_, record_)) return;
    // The seven products keep their own short names; other codes take the
    // catalogue's where they have a default at all.
    const std::string own = defaultHidDeviceName(code_);
    const RecordText fallback = own.empty() ? hidGeneralDefaultName(code_) : RecordText(own);
    const int n = readKey(hid::key::kDeviceName);
    // Covers a failed read (negative) as well as an empty reply (zero); both store the default
    // name.
    if (n <= 0) {
        record_.setDeviceName(fallback);
        return;
    }
    // Word 0 is skipped; one character per word (its low byte), up to a zero.
    std::string name = hidNameFromWords(io_, n);
    // The name is built from raw low bytes, so it may not be valid UTF-8. Such a name is replaced
    // as a whole by the default, not repaired.
    record_.setDeviceName(vl::isValidUtf8(name) ? RecordText(std::move(name)) : fallback);
}

// Stores the main unit's version first and then that of a second part: the mesh module where the
// product has one, otherwise a second chip. Both the family branch and the general branch end with
// this step.
void HidRecognition::versions() {
    if (readHidFamilyVersion(io_, code_, record_)) {
        if (lost()) return;
        if (hasMeshModule(code_)) {
            mainToChip01();
            // The order matters: mainToChip01() copies the main version that was just stored, and
            // only then does the module search take the main unit out of slot 0.
            meshModuleVersion();
        } else if (const int r = readHidFamilySecondChip(io_, code_, record_); r != 0) {
            reopenFailed_ = true;
            reopenCode_ = r;
        }
        return;
    }
    begin(hid::cmd::kVersion);
    // Used when the exchange fails without the headset being lost: the record then shows version
    // 1.0 with zeros for the rest.
    uint8_t v[7] = {1, 0, 0, 0, 0, 0, 0};
    if (exchange()) {
        // Status byte 7 is skipped. Bytes 3 to 6 give major, minor, secondary type and secondary
        // version; bytes 8 to 10 give the language pack's type, major and minor.
        const size_t at[7] = {3, 4, 5, 6, 8, 9, 10};
        for (int i = 0; i < 7; ++i) v[i] = io_.status()[at[i]];
    }
    // Tested before storing, so the stand-by values above are not recorded for a headset that has
    // gone.
    if (lost()) return;
    record_.setDeviceVersionMajor_Minor(v[0], v[1]);
    record_.setDeviceSecondaryVersionType(v[2]);
    record_.setDeviceSecondaryVersion(v[3]);
    record_.setDevicelanguagePackType(v[4]);
    record_.setDevicelanguagePackTypeVerMajor(v[5]);
    record_.setDevicelanguagePackTypeVerMinor(v[6]);
    linkLog("languagePack version = %d.%d.%d\n", record_.devicelanguagePackType(),
            record_.devicelanguagePackTypeVerMajor(), record_.devicelanguagePackTypeVerMinor());
    if (hasMeshModule(code_)) {
        mainToChip01();
        meshModuleVersion();
    } else if (const int r = readHidFamilySecondChip(io_, code_, record_); r != 0) {
        reopenFailed_ = true;
        reopenCode_ = r;
    }
}

// Afterwards the 01 fields hold the main unit's version, next to the 02 fields that
// meshModuleVersion() fills for the module.
void HidRecognition::mainToChip01() {
    record_.setDeviceVersion01Major_Minor(record_.deviceVersionMajor(), record_.deviceVersionMinor());
    record_.setDeviceSecondaryVersionType01(record_.deviceSecondaryVersionType());
    record_.setDeviceSecondaryVersion01(record_.deviceSecondaryVersion());
    record_.setDeviceVersionMajor_Minor(record_.deviceVersionMajor01(), record_.deviceVersionMinor01());
    record_.setDeviceSecondaryVersionType(record_.deviceSecondaryVersionType01());
    record_.setDeviceSecondaryVersion(record_.deviceSecondaryVersion01());
}

// The main unit exposes its mesh module as a HID device of its own after
// command 0x50; the module is opened in slot 0, read, and the main unit is
// opened again for the stages that follow.
void HidRecognition::meshModuleVersion() {
    // Only logged when it fails: the module search decides on its own (the
    // unit may already be leaving for the module's enumeration).
    bt_hid_command_report expose{};
    bt_hid_status_report exposeStatus{};
    expose[0] = kBtHidReportId;
    expose[1] = hid::cmd::kMeshUpdateMode;
    // Sent directly and not through io_, so a unit that leaves the bus without answering is not
    // counted as lost.
    if (!bt_hid_exchange(0, expose, exposeStatus)) linkLog("mesh update mode command failed\n");
    clock().sleepMs(kMeshExposePauseMs);
    // Slot 0 must be free, because the module is opened in that same slot.
    bt_hid_close();

    int moduleCode = 0;
    char moduleText[kBtHidTextSize] = {};
    bool opened = false;
    for (int attempt = 0; attempt < kMeshOpenAttempts && !opened; ++attempt) {
        // The code of the main unit picks the way of opening, and the same test below picks the
        // report format the module is asked in.
        const int r = isHidMesh3120FamilyCode(code_)
                          ? bt_hid_open_mesh_3120(&moduleCode, moduleText, sizeof moduleText)
                          : bt_hid_open_airoha_mesh_3220(&moduleCode, moduleText, sizeof moduleText);
        opened = r == 0;
        if (!opened) {
            bt_hid_close();
            clock().sleepMs(kRetryPauseMs);
        }
    }
    if (!opened) {
        linkLog("mesh module not found\n");
    } else {
        // Recorded as 1.0 with zeros when the module opened but did not answer. When no module was
        // found, the 02 fields are left untouched instead.
        uint8_t m[4] = {1, 0, 0, 0};
        if (isHidMesh3120FamilyCode(code_)) {
            bt_hid_command_report command{};
            bt_hid_status_report status{};
            command[0] = kBtHidReportId;
            command[1] = hid::cmd::kVersion;
            // In this format the command stands at byte 1 and the four version bytes start at byte
            // 3 of the status.
            if (bt_hid_exchange(0, command, status))
                for (int i = 0; i < 4; ++i) m[i] = status[static_cast<size_t>(3 + i)];
        } else {
            bt_hid_command_report_62 command{};
            bt_hid_reply_62 reply{};
            command[0] = kBtHidReportId;
            command[2] = hid::cmd62::kVersion;
            // The 62 format has the command at byte 2 and a status at byte 3 of the reply, so the
            // version bytes start one later, at byte 4.
            if (bt_hid_request_62(0, command, reply) && reply[3] == BT_HID_STATUS_OK)
                for (int i = 0; i < 4; ++i) m[i] = reply[static_cast<size_t>(4 + i)];
        }
        record_.setDeviceVersion02Major_Minor(m[0], m[1]);
        record_.setDeviceSecondaryVersionType02(m[2]);
        record_.setDeviceSecondaryVersion02(m[3]);
    }
    bt_hid_close();
    int code = 0;
    // Tried once, with no retry. It also refills linkText_, which complete() puts into the status
    // line.
    const int r = bt_hid_open(&code, linkText_, sizeof linkText_);
    // The main unit that left for its module must come back as itself.
    if (r != 0 || code != code_) {
        reopenFailed_ = true;
        // An open that succeeds but finds another product has no error number of its own, so -2 is
        // reported; the user then sees "[-2]" after the message.
        reopenCode_ = r != 0 ? r : -2;
    }
}

// Uses the FM flag that capabilityFlags() has set for this very headset, so that stage must come
// first.
void HidRecognition::writeBack(const KUVOBluetoothDeviceData& backup) {
    writeBackHidFamily(io_, code_, backup, record_, app_.state().fmRadioShowAndHide.load());
}

// The recognition goes on as it would (a restored headset must not be held up
// by a key its new firmware refuses), but the loss is not silent: the keys
// go to the debug log and the final status line asks for a check.
void HidRecognition::noteWriteBackLoss() {
    if (!io_.anyWriteFailed()) return;
    writeBackIncomplete_ = true;
    std::string keys;
    for (const std::string& what : io_.failedWrites()) keys += (keys.empty() ? "" : ", ") + what;
    // The list may hold fewer names than the number of failures; the dots then show that it is not
    // the whole of them.
    if (io_.failedWrites().size() < static_cast<size_t>(io_.failedWriteCount())) keys += ", ...";
    linkLog("write-back: not written: %s\n", keys.c_str());
}

void HidRecognition::address() { readHidBluetoothAddress(io_, code_, app_.state().deviceTarget.load(), record_); }

void HidRecognition::settings() {
    switch (familyOf(code_)) {
    case Family::WordList: settingsWordList(false); break;
    case Family::WordListSpeakerType: settingsWordList(true); break;
    case Family::SwitchWord: settingsSwitchWord(); break;
    case Family::Other: {
        // Stays empty when the family call sets no speaker type; the 0 stored by capabilityFlags()
        // then remains.
        std::optional<int> speakerType;
        readHidFamilySettings(io_, code_, record_, &speakerType);
        if (speakerType) app_.state().device74SpeakerType = *speakerType;
        break;
    }
    }
}

// The 21 switch properties, in the order the record's setters are called.
struct Switches {
    // These fifteen have a bit in the settings word. The other six of the 21 have none, and
    // store() writes them as 0.
    int intercomVOX = 0, handsfreeVOX = 0, edr = 0, voicePrompt = 0, plc = 0, bitpoolRate = 0, microphoneBoost = 0,
        sidetone = 0, hushwellControl = 0, audioBoost = 0, hdIntercom = 0, fmStationGuide = 0, hdVoice = 0,
        audioSourcePriority = 0, audioVelunde = 0;

    // Bit 7 is not used. For example, 0x0101 has bits 0 and 8 set and so gives handsfreeVOX and
    // sidetone, with the rest 0.
    static Switches fromWord(uint16_t w) {
        auto bit = [w](int b) { return (w >> b) & 1; };
        Switches s;
        s.handsfreeVOX = bit(0);
        s.intercomVOX = bit(1);
        s.edr = bit(2);
        s.voicePrompt = bit(3);
        s.plc = bit(4);
        s.bitpoolRate = bit(5);
        s.microphoneBoost = bit(6);
        s.sidetone = bit(8);
        s.hushwellControl = bit(9);
        s.audioBoost = bit(10);
        s.hdIntercom = bit(11);
        s.fmStationGuide = bit(12);
        s.hdVoice = bit(13);
        s.audioSourcePriority = bit(14);
        s.audioVelunde = bit(15);
        return s;
    }
    // What the switch-word products are taken to hold when key 0x04 cannot be read.
    static Switches readFailed() { return fromWord(0x1C71); }

    void store(KUVOBluetoothDeviceData& r) const {
        r.setIntercomVOX(intercomVOX);
        r.setHandsfreeVOX(handsfreeVOX);
        r.setEdr(edr);
        r.setVoicePrompt(voicePrompt);
        r.setPlc(plc);
        r.setBitpoolRate(bitpoolRate);
        r.setMicrophoneBoost(microphoneBoost);
        r.setSidetone(sidetone);
        r.setHushwellControl(hushwellControl);
        r.setAutoGainControl(0);
        r.setAudioBoost(audioBoost);
        r.setHdIntercom(hdIntercom);
        r.setFmStationGuide(fmStationGuide);
        r.setHdVoice(hdVoice);
        r.setSmartNaviSystem(0);
        r.setAudioSourcePriority(audioSourcePriority);
        r.setAudioVelunde(audioVelunde);
        r.setAutoOnOff(0);
        r.setAutoStartRecording(0);
        r.setTROLKFMRadio(0);
        r.setTROLKSmartphoneConnet(0);
    }
};

void HidRecognition::settingsWordList(bool speakerType) {
    const int n = readKey(hid::key::kSettingsWords);
    if (lost()) return;
    // A reply with no words counts as read: nothing is stored and no default is taken.
    if (n >= 0) {
        if (speakerType) linkLog("len = [%d]\n", n);
        // The record holds ten words; more from the headset are ignored.
        for (int i = 0; i < std::min(n, 10); ++i) {
            // With a reply of four words only words 0 to 3 are replaced; words 4 to 9 keep what
            // the copied record held.
            record_.setBasicSetting82At_with(i, word(i));
            linkLog("basicSetting82T[%d] = [%d]\n", i, record_.basicSetting82T(i));
        }
        if (speakerType) {
            // Computed from the words in the record, so it has to follow the loop that stores
            // them.
            app_.state().device74SpeakerType = record_.GetBasicSetting74SpeakerAccessorySelect();
            linkLog("device74SpeakerType = [%d]\n", app_.state().device74SpeakerType.load());
        }
    } else {
        // Only the first two words have a default for a failed read; the others keep their copied
        // values.
        record_.setBasicSetting82At_with(0, 0x1C21);
        record_.setBasicSetting82At_with(1, 0x0583);
    }
    // These products have no switch word, so every switch is set to 0. Otherwise the switches of a
    // headset read earlier would stay in the copied record.
    Switches{}.store(record_);
}

void HidRecognition::settingsSwitchWord() {
    const int n = readKey(hid::key::kSettingsWords);
    if (lost()) return;
    // A reply without word 0 carries no settings word: take the defaults.
    const Switches switches = n >= 1 ? Switches::fromWord(word(0)) : Switches::readFailed();

    // The settings word is decoded before this point, because the next readKey() brings a new
    // reply for word() to read from.
    if (hasSmartVolumeKey(code_)) {
        const int m = readKey(hid::key::kSmartVolume);
        if (lost()) return;
        if (m >= 0) {
            for (int i = 0; i < std::min(m, 2); ++i) record_.setBasicSettingVK1SmartVolumeControl_with(i, word(i));
        } else {
            // Both words are reset when the key cannot be read, so the values of the previous
            // record do not pass for this headset's.
            record_.setBasicSettingVK1SmartVolumeControl_with(0, 0);
            record_.setBasicSettingVK1SmartVolumeControl_with(1, 0);
        }
        linkLog("smart volume [%d][%d]\n", record_.basicSettingVK1SmartVolumeControlAt(0),
                record_.basicSettingVK1SmartVolumeControlAt(1));
    }
    // Asked with the record as well as the code, so this must run after the stages that fill in
    // the version.
    if (hasVoxSensitivityKey(code_, record_)) {
        const int m = readKey(hid::key::kVoxSensitivity);
        if (lost()) return;
        if (m >= 0) {
            for (int i = 0; i < std::min(m, 2); ++i) record_.setBasicSetting46VVOXSensitivity_with(i, word(i));
        } else {
            record_.setBasicSetting46VVOXSensitivity_with(0, 3);
            record_.setBasicSetting46VVOXSensitivity_with(1, 0);
        }
    }
    switches.store(record_);
}

// Words 0 to 2 are the tag, frequency and current preset, 3 to 12 the ten presets, 13 the RDS
// setting and 14 the region.
void HidRecognition::fmBlock() {
    if (readHidFamilyFmBlock(io_, code_, record_)) return;
    const int n = readKey(hid::key::kFmRadioBlock);
    if (lost()) return;
    std::array<uint16_t, hid::kFmBlockWords> block{};
    // With no whole block the record gets this tag and zeros in all the other FM fields, never
    // part of a reply.
    block[0] = hid::kFmBlockTagAlt;
    // Only a whole block is taken: words past the reply's count were not sent.
    if (n >= hid::kFmBlockWords)
        for (int k = 0; k < hid::kFmBlockWords; ++k) block[static_cast<size_t>(k)] = word(k);
    record_.setFmRadioMagicCode(block[0]);
    record_.setFmRadioCurrentFrequency(block[1]);
    record_.setFmRadioCurrentPreset(block[2]);
    for (int i = 0; i < 10; ++i) record_.setFmRadioPresetsAt_with(i, block[static_cast<size_t>(3 + i)]);
    record_.setFmRadioRDS(block[13]);
    record_.setFmRadioRegion(block[14]);
}

void HidRecognition::speedDials() {
    if (readHidFamilySpeedDials(io_, code_, record_)) return;
    readHidSpeedDialKeys(io_, hid::key::kSpeedDial1, record_);
}

// Reached only with the headset still answering. It fills the run for the page and leaves the
// application's own record alone; applyRecognitionRun() carries it over on the main thread.
int HidRecognition::complete() {
    record_.setManagerVersionMajor(1);
    record_.setManagerVersionMinor(6);
    record_.setDeviceRecognized(app_.state().deviceTarget.load());
    run_.recognized = true;
    run_.usbStatus = code_;
    // Reset first, so nothing from an earlier filling mixes with what this product and version
    // show.
    resetTabModel(run_.tabModel);
    fillTabModel(run_.tabModel, record_.deviceRecognized(), record_.deviceVersionMajor(), record_.deviceVersionMinor(),
                 app_.state().fmRadioShowAndHide.load());

    const int mode = app_.state().mode.load();
    for (int n = 0; n < kLanguageCount; ++n) {
        std::string line = RecognitionTexts::recognizedStatusLine(mode, code_, linkText_, n);
        if (writeBackIncomplete_) line = formatText("%@ %@", {RecognitionTexts::writeBackIncomplete(n), line});
        run_.strStatusThreadRecognize[static_cast<size_t>(n)] = std::move(line);
    }
    if (writeBackIncomplete_) {
        run_.doWarnThreadRecognize = true;
        run_.writeBackIncomplete = true;
    }
    run_.record = record_;
    run_.recordComplete = true;
    run_.goFirmwareUpgradeThreadRecognize = true;
    bt_hid_close();
    return kRecognitionRecognized;
}

// Leaves recordComplete false, so the half-read record is dropped and the application keeps its
// old one. The command is shown in decimal: 0x10 reads as "[16]".
int HidRecognition::failLost() {
    bt_hid_close();
    for (int n = 0; n < kLanguageCount; ++n)
        run_.strStatusThreadRecognize[static_cast<size_t>(n)] =
            formatText("%@ [%d]", {RecognitionTexts::deviceStoppedResponding(n), decimalText(io_.lostCommand())});
    run_.doWarnThreadRecognize = true;
    return kRecognitionFailed;
}

int HidRecognition::failReopen(int code) {
    bt_hid_close();
    // threadMethodRecognize() clears the refusal at the start, so a permission refusal seen here
    // comes from an open of this run.
    const bool refused = bt_link_open_refusal() == bt_open_refusal::permission;
    for (int n = 0; n < kLanguageCount; ++n)
        run_.strStatusThreadRecognize[static_cast<size_t>(n)] =
            refused ? RecognitionTexts::noPermissionToOpen(n)
                    : formatText("%@ [%d]", {RecognitionTexts::deviceNotAvailable(n), decimalText(code)});
    run_.doWarnThreadRecognize = true;
    return kRecognitionFailed;
}

}  // namespace

// An empty result makes deviceName() turn to the catalogue's general default.
std::string defaultHidDeviceName(int productCode) {
    switch (productCode) {
    case 0x3170:
    case 0x3217: return "VK2";
    case 0x321D: return "VK2 Standard";
    case 0x5622: return "VK1A";
    case 0x5623: return "VK46Y";
    case 0x5624: return "VK1S";
    case 0x6400: return "VK1M";
    default: return std::string();
    }
}

void threadMethodRecognize(AppServices& app, RecognitionRun& run, const RecognitionRequest& request) {
    AppState& s = app.state();
    s.clearRestartToRecover();
    // Only a device selection forgets the target. For the other callers it is the product that
    // productIsTheSelectedOne() compares with.
    if (request.callerMode == 0) s.deviceTarget = 0;
    int result = kRecognitionFailed;
    {
        // The block ends the session before the result is stored, so the link is free again by the
        // time the page sees the run as finished.
        LinkSession session;
        // A headset busy request after request is given up after one busy
        // limit in all, on every road of the run.
        HidBusyAllowance busy;
        bt_hid_close();
        // Only this run's opens tell why it could not open a headset.
        bt_link_clear_open_refusal();
        HidRecognition recognition(app, run, request);
        result = recognition.run();
        bt_hid_close();
    }
    // Must stay the last access to the run: the page may read the fields, and later replace the
    // run, once it has seen this value.
    run.resultThreadRecognize.store(result, std::memory_order_release);
}

void applyRecognitionRun(AppServices& app, const RecognitionRun& run) {
    // A run that failed or met another product on the HID road has no complete record, so the
    // application's record, status and tabs stay as they were.
    if (run.result() < kRecognitionOtherProduct || !run.recordComplete) return;
    app.setData(run.record);
    AppState& s = app.state();
    s.usbStatus = run.usbStatus;
    s.tabModel.set(run.tabModel);
    s.recognized = run.recognized;
}

}  // namespace vl
