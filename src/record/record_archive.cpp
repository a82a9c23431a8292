/*
 * Turns a device record into a keyed archive and back, in memory or as a file. Tables pair each
 * run of archive keys with record fields, and both directions walk the same tables, so an entry
 * added there is written and read alike. Reading fills a fresh set of fields and replaces the
 * caller's record only after the last key has passed. The file functions add bounded reading and
 * atomic writing from the keyed namespace around the in-memory pair.
 */
#include "record/record_archive.h"

#include <cstdio>

#include "config/data_paths.h"

namespace vl {
namespace {

using F = DeviceRecordFields;
using IntField = int32_t F::*;

// Pairs an archive key with a pointer to the member it fills, so one loop can encode or decode a
// whole table.
struct IntKey {
    const char* key;
    IntField field;
};

// Runs of plain integer keys, each in archive order.
constexpr IntKey kManagerVersion[] = {
    {"keyManagerVersionMajor", &F::managerVersionMajor},
    {"keyManagerVersionMinor", &F::managerVersionMinor},
};
// Entry 0 here and in the manager table is the key that initWithCoder probes to tell the
// two-number form from the old one, so the major number has to stay first.
constexpr IntKey kDeviceVersion[] = {
    {"keyDeviceVersionMajor", &F::deviceVersionMajor},
    {"keyDeviceVersionMinor", &F::deviceVersionMinor},
};
constexpr IntKey kSecondaryVersion[] = {
    {"keyDeviceSecondaryVersionType", &F::deviceSecondaryVersionType},
    {"keyDeviceSecondaryVersion", &F::deviceSecondaryVersion},
};
// The strings are the stored format. Renaming one would not make older backups fail: the key would
// count as missing and the setting would quietly read 0.
constexpr IntKey kScalarSettings[] = {
    {"keyIntercomVOX", &F::intercomVOX},
    {"keyHandsfreeVOX", &F::handsfreeVOX},
    {"keyEDR", &F::edr},
    {"keyVoicePrompt", &F::voicePrompt},
    {"keyPLC", &F::plc},
    {"keyBitpoolRate", &F::bitpoolRate},
    {"keyMicrophoneBoost", &F::microphoneBoost},
    {"keySidetone", &F::sidetone},
    {"keyHushwellControl", &F::hushwellControl},
    {"keyAutoGainControl", &F::autoGainControl},
    {"keyAudioBoost", &F::audioBoost},
    {"keyHDIntercom", &F::hdIntercom},
    {"keyFMStationGuide", &F::fmStationGuide},
    {"keyHDVoice", &F::hdVoice},
    {"keyAudioSourcePriority", &F::audioSourcePriority},
    {"keyAudioVelunde", &F::audioVelunde},
    {"keyAutoOnOff", &F::autoOnOff},
    {"keyAutoStartRecording", &F::autoStartRecording},
    {"keySmartNaviSystem", &F::smartNaviSystem},
    {"keySmartNaviSystem2", &F::smartNaviSystem2},
    {"keyAutoOff", &F::autoOff},
    {"keySimpleUI", &F::simpleUI},
    {"keyRadioTransmitGain", &F::radioTransmitGain},
    {"keyAudioChannelTimeout", &F::audioChannelTimeout},
};
constexpr IntKey kFmRadioHead[] = {
    {"keyFMRadioRegion", &F::fmRadioRegion},
    {"keyFMRadioMagicCode", &F::fmRadioMagicCode},
    {"keyFMRadioCurrentFrequency", &F::fmRadioCurrentFrequency},
    {"keyFMRadioCurrentPreset", &F::fmRadioCurrentPreset},
};

// Suffixed keys: the stem followed by a two-digit 1-based index.
struct WordKeys {
    const char* stem;
    // Must not exceed the length of the array behind the accessor, because the bare pointer
    // carries no bound to check against.
    int count;  // words archived, from word 0
    // Returns the address of word 0 inside the given fields, valid only while they live. A
    // function hides the array's length, which lets arrays of different sizes share one table.
    const int32_t* (*words)(const F&);
};
const int32_t* words82T(const F& f) { return f.basicSetting82T.data(); }
const int32_t* words46V(const F& f) { return f.basicSetting46VVOXSensitivity.data(); }
const int32_t* wordsVK1(const F& f) { return f.basicSettingVK1SmartVolumeControl.data(); }
const int32_t* words46Q(const F& f) { return f.basicSetting46QCamera.data(); }
const int32_t* wordsPresets(const F& f) { return f.fmRadioPresets.data(); }

constexpr WordKeys kSettingWords[] = {
    {"keyBasicSetting82T", 10, words82T},
    {"keyBasicSetting46VVOXSensitivity", 2, words46V},
    {"keyBasicSettingVK1SmartVolumeControl", 2, wordsVK1},
    // Camera words 2 and 3 are not archived.
    {"keyBasicSetting46QCamera", 2, words46Q},
};
// All ten slots are archived for every product, including those that use six presets.
constexpr WordKeys kPresets = {"keyFMRadioPreset", 10, wordsPresets};

constexpr const char* kDeviceRecognizedKey = "keyDeviceRecognized";
constexpr const char* kDeviceNameKey = "keyDeviceName";
constexpr const char* kDateArchivedKey = "keyDateArchived";
constexpr const char* kFmRadioRdsKey = "keyFMRadioRDS";
constexpr const char* kSpeedDialStem = "keySpeedDial";
// The two old keys are only read, never written; a record read from them is saved again in the
// two-number form.
constexpr const char* kOldManagerVersionKey = "keyManagerVersion";
constexpr const char* kOldDeviceVersionKey = "keyDeviceVersion";

// Index 0 of "keySpeedDial" gives "keySpeedDial01", and index 9 of "keyFMRadioPreset" gives
// "keyFMRadioPreset10".
std::string suffixed(const char* stem, int index) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", index + 1);
    return std::string(stem) + buf;
}

// ---- writing

template <std::size_t N>
void encodeInts(const F& f, const IntKey (&keys)[N], keyed::ArchiveWriter& c) {
    // The member access binds tighter than the pointer-to-member operator, so this reads the field
    // of f that k.field points to.
    for (const auto& k : keys) c.encodeInt32(k.key, f.*k.field);
}

void encodeWords(const F& f, const WordKeys& w, keyed::ArchiveWriter& c) {
    const int32_t* words = w.words(f);
    for (int i = 0; i < w.count; ++i) c.encodeInt32(suffixed(w.stem, i), words[i]);
}

// ---- reading: every key goes through one reader that remembers the first
// failure, so the record is either read whole or refused.

class Reader {
public:
    // Keeps a reference, so the archived object must outlive the reader.
    explicit Reader(const keyed::ArchivedObject& c) : c_(c) {}
    bool ok() const { return ok_; }

    // A failed decode does not stop the run: the field is still assigned, and the caller drops all
    // fields once ok() turns false.
    void readInt(const std::string& key, int32_t& out) {
        int32_t v = 0;
        note(c_.decodeInt32(key, v));
        out = v;  // missing reads 0
    }
    template <std::size_t N>
    void readInts(F& f, const IntKey (&keys)[N]) {
        for (const auto& k : keys) readInt(k.key, f.*k.field);
    }
    void readWords(F& f, const WordKeys& w) {
        // f is not const here, so writing through the accessor's pointer is sound.
        int32_t* words = const_cast<int32_t*>(w.words(f));
        for (int i = 0; i < w.count; ++i) readInt(suffixed(w.stem, i), words[i]);
    }
    void readText(const std::string& key, RecordText& out) {
        std::optional<std::string> v;
        note(c_.decodeString(key, v));
        out = std::move(v);  // missing and null read absent
    }
    void readDate(const std::string& key, RecordDate& out) {
        std::optional<keyed::Date> v;
        note(c_.decodeDate(key, v));
        out = v;
    }
    // Older managers stored a version as one number, major.minor.
    void readOldVersion(const char* key, int32_t& major, int32_t& minor) {
        // Starting from 0, an archive with neither form of the version yields the text "0.0".
        double v = 0;
        note(c_.decodeDouble(key, v));
        char text[64];
        // One decimal turns a stored 1.6 back into "1.6" despite binary rounding, the text form
        // the version parser splits. An enormous value is cut at the buffer size instead of
        // overrunning it.
        std::snprintf(text, sizeof text, "%0.1f", v);
        KUVOBluetoothDeviceData::getVersionFromString_ToMajor_Minor(text, major, minor);
    }
    // Tests presence only. A key of the wrong kind still selects the new form and then fails in
    // readInts.
    bool has(const char* key) const { return c_.containsValueForKey(key); }

private:
    void note(keyed::DecodeStatus st) {
        // Missing is tolerated, any other failure sticks: nothing sets ok_ back to true.
        if (st != keyed::DecodeStatus::ok && st != keyed::DecodeStatus::missing) ok_ = false;
    }
    const keyed::ArchivedObject& c_;
    bool ok_ = true;
};

}  // namespace

void encodeWithCoder(const KUVOBluetoothDeviceData& record, keyed::ArchiveWriter& c) {
    const F& f = record.fields();
    encodeInts(f, kManagerVersion, c);
    c.encodeInt32(kDeviceRecognizedKey, f.deviceRecognized);
    c.encodeString(kDeviceNameKey, f.deviceName);
    encodeInts(f, kDeviceVersion, c);
    encodeInts(f, kSecondaryVersion, c);
    c.encodeDate(kDateArchivedKey, f.dateArchived);
    encodeInts(f, kScalarSettings, c);
    for (const auto& w : kSettingWords) encodeWords(f, w, c);
    encodeInts(f, kFmRadioHead, c);
    encodeWords(f, kPresets, c);
    c.encodeInt32(kFmRadioRdsKey, f.fmRadioRDS);
    for (int i = 0; i < 3; ++i) c.encodeString(suffixed(kSpeedDialStem, i), f.speedDial[i]);
}

bool initWithCoder(const keyed::ArchivedObject& coder, KUVOBluetoothDeviceData& record) {
    F f;  // every field 0 or absent, as a new record
    Reader r(coder);
    // The major key alone decides. If it is present without the minor, the minor reads 0 and the
    // old key is not consulted.
    if (r.has(kManagerVersion[0].key)) {
        r.readInts(f, kManagerVersion);
    } else {
        r.readOldVersion(kOldManagerVersionKey, f.managerVersionMajor, f.managerVersionMinor);
    }
    r.readInt(kDeviceRecognizedKey, f.deviceRecognized);
    r.readText(kDeviceNameKey, f.deviceName);
    // Chosen separately from the manager version, so an archive may hold one version in the old
    // form and the other in the new.
    if (r.has(kDeviceVersion[0].key)) {
        r.readInts(f, kDeviceVersion);
    } else {
        r.readOldVersion(kOldDeviceVersionKey, f.deviceVersionMajor, f.deviceVersionMinor);
    }
    r.readInts(f, kSecondaryVersion);
    r.readDate(kDateArchivedKey, f.dateArchived);
    r.readInts(f, kScalarSettings);
    for (const auto& w : kSettingWords) r.readWords(f, w);
    r.readInts(f, kFmRadioHead);
    r.readWords(f, kPresets);
    r.readInt(kFmRadioRdsKey, f.fmRadioRDS);
    for (int i = 0; i < 3; ++i) r.readText(suffixed(kSpeedDialStem, i), f.speedDial[i]);
    // Has to come after the last read and before record is touched; this keeps the caller's record
    // intact on failure.
    if (!r.ok()) return false;

    KUVOBluetoothDeviceData read(f);
    // The constructor took the archived number as it was, so the region goes through its setter
    // once more.
    read.setFmRadioRegion(f.fmRadioRegion);  // outside the region table reads 0
    record = std::move(read);
    return true;
}

// Encoding reports no errors on the way. A failure shows as empty bytes from finish(), which
// writeArchiveFile turns into io_error.
keyed::Bytes archivedDataWithRootRecord(const KUVOBluetoothDeviceData& record) {
    keyed::ArchiveWriter coder(kRecordArchiveClassName);
    encodeWithCoder(record, coder);
    return coder.finish();
}

BackupRead unarchiveRecordFromData(std::span<const uint8_t> bytes) {
    BackupRead out;
    keyed::ArchiveError err = keyed::ArchiveError::none;
    auto archive = keyed::Archive::parse(bytes, &err);
    if (!archive) {
        out.result = BackupReadResult::damaged;
        return out;
    }
    auto root = archive->rootOfClass(kRecordArchiveClassName, &err);
    if (!root) {
        out.result = BackupReadResult::notARecord;
        return out;
    }
    // A bad key gives the same result as bytes that do not parse; notARecord is kept for a sound
    // archive with another root.
    out.result = initWithCoder(*root, out.record) ? BackupReadResult::ok : BackupReadResult::damaged;
    return out;
}

BackupRead unarchiveRecordFromFile(const std::filesystem::path& path) {
    keyed::Bytes bytes;
    const auto st = keyed::readFileBounded(path, keyed::kMaxArchiveBytes, bytes);
    if (st == keyed::FileReadStatus::ok) return unarchiveRecordFromData(bytes);
    // Too large and failed reads both become unreadable; only an absent file is told apart.
    return BackupRead{st == keyed::FileReadStatus::missing ? BackupReadResult::missing : BackupReadResult::unreadable,
                      {}};
}

bool archiveRecordToFile(const KUVOBluetoothDeviceData& record, const std::filesystem::path& path,
                         std::error_code& ec) {
    // Creates the parent folders first if they do not exist.
    return keyed::writeArchiveFile(path, archivedDataWithRootRecord(record), ec);
}

std::filesystem::path settingsBackupFilePath(const std::string& internalProductName) {
    return archiveFolder() / (internalProductName + "." + kSettingsBackupExtension);
}

}  // namespace vl
