// The write-back after a restore, per product family, as requests of word sources.
#include "core/restore_write_back.h"

#include <span>

#include "link/hid_catalogue.h"
#include "link/pskey_catalogue.h"
#include "products/common_products.h"
#include "products/link_products.h"
#include "products/recognition_products.h"
#include "products/write_back_products.h"
#include "record/KUVOBluetoothDeviceData.h"

namespace vl {
namespace {

namespace codes = write_back_codes;
namespace keys = hid::key;
using Record = KUVOBluetoothDeviceData;
using Form = RestoreRequest::Form;
using Note = RestoreRequestNote;
using S = RestoreSource;

// A block built with this count holds 15 words: tag, frequency and current preset, ten presets,
// then RDS and region.
constexpr int kFmPresets = 10;
// With six presets the same layout shrinks to 3 + 6 + 2 = 11 words, so RDS and region move up to
// positions 9 and 10, counted from 0.
constexpr int kFmPresetsShort = 6;

// The index picks an element for sources such as Packed or FmPreset. Sources with a single value
// ignore it, and for FmTag it is the value itself.
RestoreWordSource word(S source, std::uint16_t index = 0) { return {source, index}; }

// A strict comparison on major and minor alone: below(r, 3, 5) holds for 3.4 but not for 3.5. The
// version chains further down test the lowest bound first, so a later bound sees only firmware
// that passed the earlier ones.
bool below(const Record& r, int major, int minor) { return r.compareVersionUpToMinorWithMajor_Minor(major, minor) < 0; }

class Plan {
public:
    std::vector<RestoreRequest> requests;

    // The returned reference points into requests and holds only until the next request is added,
    // because push_back may move the elements. Callers use it at once to set a note or followUp.
    RestoreRequest& key(std::uint16_t k, std::vector<RestoreWordSource> words, int slot = 0) {
        RestoreRequest r;
        r.form = Form::Key;
        r.key = k;
        r.slot = slot;
        r.words = std::move(words);
        requests.push_back(std::move(r));
        return requests.back();
    }
    RestoreRequest& keyThenCommit(std::uint16_t k, std::vector<RestoreWordSource> words) {
        RestoreRequest& r = key(k, std::move(words));
        r.followUp = true;
        return r;
    }
    // Queues packed words 0 to n - 1 under the settings key. restoreSourceValue reads ten packed
    // words, so an n above 10 would add words that come out as 0.
    void packedWords(std::size_t n, int slot = 0, Note note = Note::None) {
        std::vector<RestoreWordSource> words;
        for (std::size_t i = 0; i < n; ++i) words.push_back(word(S::Packed, static_cast<std::uint16_t>(i)));
        key(keys::kSettingsWords, std::move(words), slot).note = note;
    }
    // The FM block: tag, frequency, preset, `presets` presets, RDS, region.
    RestoreRequest& fm(std::uint16_t k, std::uint16_t tag, int presets = kFmPresets, int slot = 0) {
        // The tag travels in the index field, which restoreSourceValue hands back unchanged; it
        // does not come from the record.
        std::vector<RestoreWordSource> words{word(S::FmTag, tag), word(S::FmFrequency), word(S::FmCurrentPreset)};
        for (int i = 0; i < presets; ++i) words.push_back(word(S::FmPreset, static_cast<std::uint16_t>(i)));
        words.push_back(word(S::FmRds));
        words.push_back(word(S::FmRegion));
        return key(k, std::move(words), slot);
    }
    void standardFm(int slot = 0) { fm(keys::kFmRadioBlock, hid::kFmBlockTagWritten, kFmPresets, slot); }
    // Speed dials 1..3 under firstKey .. firstKey + 2; an empty number is no
    // word, or one zero word where the family wants one.
    void speedDials(std::uint16_t firstKey = keys::kSpeedDial1, bool unitWhenEmpty = false) {
        // These requests carry no word list, since the length depends on the stored number;
        // speedDial tells which number to read. The third request has speedDial 2 and key firstKey
        // + 2.
        for (int i = 0; i < 3; ++i) {
            RestoreRequest r;
            r.form = Form::SpeedDial;
            r.key = static_cast<std::uint16_t>(firstKey + i);
            r.speedDial = i;
            r.unitWhenEmpty = unitWhenEmpty;
            requests.push_back(std::move(r));
        }
    }
    void psKey(std::uint16_t k, std::vector<RestoreWordSource> words) {
        RestoreRequest r;
        r.form = Form::PsKey;
        r.key = k;
        r.words = std::move(words);
        requests.push_back(std::move(r));
    }
};

// The seven HID products of the general open.
void sevenProducts(Plan& p, int code, const Record& backup) {
    // This product belongs to the general open but gets an empty plan, so the test must come
    // before anything is queued.
    if (code == 0x321D) return;
    if (code == 0x3170) p.packedWords(5);
    if (inCodes(code, codes::kSevenSwitchWord)) {
        p.key(keys::kSettingsWords, {word(S::Settings), word(S::SettingsSecond)});
        if (hasSmartVolumeKey(code)) p.key(keys::kSmartVolume, {word(S::SmartVolume)}).note = Note::SmartVolume;
        // The firmware tested here is the one stored in the backup, not the one the headset
        // reports now.
        if (hasVoxSensitivityKey(code, backup)) p.key(keys::kVoxSensitivity, {word(S::VoxSensitivity)});
    }
    p.standardFm();
    // The list that selects the switch words also decides how an empty number is handled: its
    // products get one zero word, the others no word.
    p.speedDials(keys::kSpeedDial1, inCodes(code, codes::kSevenSwitchWord));
}

// Word lists: key 0x04 with `count` words, the FM block, the speed dials.
bool wordLists(Plan& p, int code, const Record& backup) {
    // A count of 0 means no settings request at all. Only the kFmOnly products reach the end with
    // it; they get the FM block and the speed dials.
    std::size_t count = 0;
    int slot = 0;
    bool dials = true;
    Note note = Note::None;
    if (isTwoModuleProductOtherThan4210(code)) {
        count = 10, slot = 1;
    } else if (code == 0x4210) {
        // Firmware 1.0 gives 3 words, 1.1 gives 4, and 1.2 or newer gives 10. The comma binds more
        // loosely than the conditional, so slot becomes 1 in all three cases.
        count = below(backup, 1, 1) ? 3 : below(backup, 1, 2) ? 4 : 10, slot = 1;
    } else if (code == 0x3110) {
        // Firmware 2.0 gives 2 words, 2.1 to 3.4 give 4, and 3.5 or newer gives 5.
        count = below(backup, 2, 1) ? 2 : below(backup, 3, 5) ? 4 : 5;
    } else if (inCodes(code, codes::k3112)) {
        count = below(backup, 3, 0) ? 3 : 4;
    } else if (inCodes(code, codes::k3124)) {
        count = below(backup, 1, 1) ? 4 : 5, note = Note::WordList3124;
    } else if (code == 0x3146 || code == 0x3240) {
        count = below(backup, 1, 1) ? 4 : 5;
    } else if (inCodes(code, codes::k3148) || code == 0x3213) {
        count = 5;
    } else if (inCodes(code, codes::k3310)) {
        count = 4, note = Note::WordList3310;
    } else if (inCodes(code, codes::k3116)) {
        count = 4;
    } else if (inCodes(code, codes::k3142)) {
        count = 4, dials = false;
    } else if (!inCodes(code, codes::kFmOnly)) {
        // Nothing has been queued yet, so the caller can offer the same plan to the next family.
        return false;
    }
    // The two-module settings and FM block belong to the second unit; the speed dials to the main one.
    if (count > 0) p.packedWords(count, slot, note);
    p.standardFm(slot);
    if (dials) p.speedDials();
    return true;
}

// For products that keep one packed word per key instead of a list under one settings key. The
// packed index stays tied to the key: 0 is the channel, 1 and 2 the two volumes.
bool singleWordKeys(Plan& p, int code, const Record& current) {
    // The keys beyond 0x20 follow the firmware the headset has just reported.
    const bool current143 = current.compareVersionUpToMinor2ndWithMajor2nd_Minor_Minor2nd(1, 4, 3) >= 0;
    // The third version part counts here: 1.4.2 fails the test, while 1.4.3 and 1.5.0 pass.
    if (inCodes(code, codes::k3500)) {
        p.key(keys::kMeshChannel, {word(S::Packed, 0)});
    } else if (code == 0x3560) {
        p.key(keys::kMeshChannel, {word(S::Packed, 0)});
        p.key(keys::kMeshVolume1, {word(S::Packed, 1)});
        if (current143) p.key(keys::kMeshVolume2, {word(S::Packed, 2)});
    } else if (code == 0x3570) {
        p.key(keys::kMeshChannel, {word(S::Packed, 0)});
        // Here both volume keys wait for firmware 1.4.3, whereas 0x3560 gets the first one on
        // older firmware too.
        if (current143) {
            p.key(keys::kMeshVolume1, {word(S::Packed, 1)});
            p.key(keys::kMeshVolume2, {word(S::Packed, 2)});
        }
    } else {
        return false;
    }
    return true;
}

// Handles two groups that differ in the second settings word: the first group takes it from the
// second switch word, the other from packed word 1. A code is claimed by the first group that
// lists it.
bool switchWords(Plan& p, int code, const Record& backup) {
    const RestoreWordSource sw1 = word(S::Settings), sw2 = word(S::SettingsSecond), w1 = word(S::Packed, 1);
    if (inCodes(code, codes::k3030) || inCodes(code, codes::k5520) || code == 0x5510) {
        p.key(keys::kSettingsWords, {sw1, sw2});
        if (inCodes(code, codes::k5520)) p.key(keys::kVoxSensitivity, {word(S::VoxSensitivity)});
        if (code == 0x5510) {
            p.key(keys::kCameraWords01, {word(S::Camera, 0), word(S::Camera, 1)});
            // Camera words 2 and 3 go out only when the backup comes from firmware 2.0 or newer;
            // words 0 and 1 are written for older backups as well.
            if (!below(backup, 2, 0)) p.key(keys::kCameraWords23, {word(S::Camera, 2), word(S::Camera, 3)});
        }
        p.standardFm();
        p.speedDials(keys::kSpeedDial1, true);
        return true;
    }
    const bool s5534 = inCodes(code, codes::k5534), s5424 = inCodes(code, codes::k5424);
    const bool s3070 = inCodes(code, codes::k3070), s3300 = code == 0x3300;
    if (s5534 || s5424 || s3070 || s3300 || inCodes(code, codes::k4050)) {
        p.key(keys::kSettingsWords, {sw1, w1});
        if (s5424) {
            p.key(keys::kVoxSensitivity, {word(S::VoxSensitivity)});
            p.key(keys::kSmartVolume, {word(S::SmartVolume)}).note = Note::PDate;
        }
        // The two tests differ on purpose of the product groups: s3070 brings the FM block without
        // speed dials, s3300 speed dials without the FM block. A product found only in k4050 gets
        // the settings words and nothing more.
        if (s5534 || s5424 || s3070) p.standardFm();
        if (s5534 || s5424 || s3300) p.speedDials();
        return true;
    }
    return false;
}

// The settings, VOX, smart volume and FM writes of these families are each marked for the
// follow-up command. The speed dials are queued without the mark.
bool followUpFamilies(Plan& p, int code) {
    const RestoreWordSource sw1 = word(S::Settings), zero = word(S::Zero), vox0 = word(S::VoxSensitivity);
    if (code == 0x5410 || inCodes(code, codes::k5412)) {
        p.keyThenCommit(keys::kSettingsWords, {sw1, zero});
        p.keyThenCommit(keys::kVoxSensitivity, {vox0});
        p.keyThenCommit(keys::kSmartVolume, {word(S::SmartVolume)}).note = Note::PDate;
        if (code != 0x5410) p.fm(keys::kFmRadioBlock, hid::kFmBlockTagAlt).followUp = true;
        p.speedDials(keys::kSpeedDial1, true);
        return true;
    }
    if (inCodes(code, codes::k6010) || inCodes(code, codes::k6020)) {
        const bool s6010 = inCodes(code, codes::k6010);
        // The request is four words long for both lists, so unused positions are filled with zero
        // to keep the layout. Only the k6010 list puts packed word 2 in the third position.
        p.keyThenCommit(keys::kSettingsWords, {sw1, zero, s6010 ? word(S::Packed, 2) : zero, zero});
        // The same VOX word is stored under a different key for the k6020 list.
        p.keyThenCommit(s6010 ? keys::kVoxSensitivity : keys::kVoxSensitivity6020, {vox0});
        if (s6010) p.fm(keys::kFmRadioBlock, hid::kFmBlockTagAlt, kFmPresetsShort).followUp = true;
        p.speedDials(keys::kSpeedDial1, true);
        return true;
    }
    return false;
}

// These families use their own settings, FM and speed-dial keys, so the defaults of standardFm and
// speedDials do not fit and the keys are passed explicitly.
bool qccFamilies(Plan& p, int code) {
    const RestoreWordSource sw1 = word(S::Settings), w0 = word(S::Packed, 0), w1 = word(S::Packed, 1);
    const auto packed = [](std::uint16_t k) { return word(S::Packed, k); };
    if (inCodes(code, codes::kQccList) || inCodes(code, codes::kQcc3150) || inCodes(code, codes::kQcc4D06)) {
        // Only this list takes its first word from the switches; the other two take packed word 0.
        // Its note asks for a debug line before the write.
        if (inCodes(code, codes::kQccList))
            p.key(keys::kQccSettingsWords, {sw1, w1}).note = Note::Asdp;
        else
            p.key(keys::kQccSettingsWords, {w0, w1});
        if (!inCodes(code, codes::kQcc4D06)) p.fm(keys::kQccFmRadioBlock, hid::kFmBlockTagWritten);
        p.speedDials(keys::kQccSpeedDial1);
        return true;
    }
    if (inCodes(code, codes::kQcc5552)) {
        p.key(keys::kQccSettingsWords, {sw1, w1, packed(2)}).note = Note::SaveF2;
        p.fm(keys::kQccFmRadioBlock, hid::kFmBlockTagWritten);
        p.speedDials(keys::kQccSpeedDial1);
        return true;
    }
    if (inCodes(code, codes::kQcc5630)) {
        // Five words in one request complete the plan for this list; it gets neither an FM block
        // nor speed dials.
        p.key(keys::kQccSettingsWords, {sw1, w1, packed(2), packed(3), packed(4)}).note = Note::SaveF2;
        return true;
    }
    if (inCodes(code, codes::kQccSpeedDialOnly)) {
        p.speedDials(keys::kQccSpeedDial1);
        return true;
    }
    return false;
}

// Both lists send the same three packed words and differ only in request form and note. The table
// list is tested first, so it would win for a code present in both.
bool sixtyTwoByteFamilies(Plan& p, int code) {
    const bool table = inCodes(code, codes::k62Table);
    if (!table && !inCodes(code, codes::k62Exchange)) return false;
    RestoreRequest r;
    r.form = table ? Form::Key62Table : Form::Key62;
    r.key = hid::key62::kSettingsWords;
    r.note = table ? Note::HexAiroha : Note::Hex58T;
    r.words = {word(S::Packed, 0), word(S::Packed, 1), word(S::Packed, 2)};
    p.requests.push_back(std::move(r));
    return true;
}

// The CSR products: persistent-store keys of the unit on plain USB.
bool csrKeys(Plan& p, int code, const Record& backup) {
    const std::vector<RestoreWordSource> settingsWord{word(S::Settings), word(S::Zero)};
    // Same order as Plan::fm, but the first word is the magic code stored in the record rather
    // than a constant tag.
    std::vector<RestoreWordSource> fm{word(S::FmMagic), word(S::FmFrequency), word(S::FmCurrentPreset)};
    for (int i = 0; i < kFmPresets; ++i) fm.push_back(word(S::FmPreset, static_cast<std::uint16_t>(i)));
    fm.push_back(word(S::FmRds));
    fm.push_back(word(S::FmRegion));
    if (isCsrVoxKeyFamilyProduct(code)) {
        // Backups from before 4.0 restore the two VOX switches as separate one-word keys. From 4.0
        // on, one settings word followed by a zero replaces them.
        if (below(backup, 4, 0)) {
            p.psKey(pskey::kVoxWord1, {word(S::IntercomVox)});
            p.psKey(pskey::kVoxWord2, {word(S::HandsfreeVox)});
        } else {
            p.psKey(pskey::kSettingsWord, settingsWord);
        }
        // The FM block does not depend on the version split above; only membership in this list
        // counts.
        if (inCodes(code, codes::kCsrVoxFamilyWithFm)) p.psKey(pskey::kFmRadioBlock, fm);
    } else if (inCodes(code, codes::kCsrSettingsWordAndFm)) {
        p.psKey(pskey::kSettingsWord, settingsWord);
        p.psKey(pskey::kFmRadioBlock, fm);
    } else if (inCodes(code, codes::kCsrSettingsWord)) {
        p.psKey(pskey::kSettingsWord, settingsWord);
    } else if (code == 0x5210) {
        p.psKey(pskey::kRadioTransmitGain, {word(S::TransmitGain)});
        p.psKey(pskey::kAudioChannelTimeout, {word(S::ChannelTimeout)});
    } else {
        return false;
    }
    return true;
}

}  // namespace

// Each family function either claims the product and queues its requests or returns false with the
// plan untouched, and the && chain stops at the first claim. The order therefore matters if a code
// is ever listed in two families. Only singleWordKeys looks at the current record; the version
// tests elsewhere use the backup.
std::vector<RestoreRequest> restoreWriteBackPlan(std::int32_t product, const Record& backup, const Record& current) {
    Plan p;
    if (isGeneralHidOpenProduct(product)) {
        sevenProducts(p, product, backup);
    } else if (!wordLists(p, product, backup) && !singleWordKeys(p, product, current) &&
               !switchWords(p, product, backup) && !followUpFamilies(p, product) && !qccFamilies(p, product) &&
               !sixtyTwoByteFamilies(p, product)) {
        // The result is not needed: this is the last family, and a product it does not know leaves
        // the plan empty.
        csrKeys(p, product, backup);
    }
    // A member of a local object is not moved implicitly on return, so without std::move the whole
    // vector would be copied.
    return std::move(p.requests);
}

std::optional<std::uint16_t> channelTimeoutMilliseconds(std::int32_t seconds) {
    constexpr std::int32_t kFewest = 3, kMost = 60, kPerSecond = 1000;
    // The range test comes before the cast, so the largest product is 60 * 1000 = 60000, which
    // fits the 16-bit limit of 65535.
    if (seconds < kFewest || seconds > kMost) return std::nullopt;
    return static_cast<std::uint16_t>(seconds * kPerSecond);
}

bool hasVoxSensitivityKey(int code, const Record& record) {
    // Tested before the list and the version, so this product has the key whatever firmware the
    // record holds.
    if (code == 0x6400) return true;
    return inCodes(code, codes::kSevenSwitchWord) && !below(record, 1, 1);
}

// The index limits keep a bad index from reaching the record's accessors; such a word reads as 0.
// The switch has no default, which lets the compiler warn when a new source is not handled here.
std::int64_t restoreSourceValue(const RestoreWordSource& w, const Record& r) {
    switch (w.source) {
    case S::Zero: return 0;
    case S::Settings: return r.getSettings40();
    case S::SettingsSecond: return r.getSettings40Second();
    case S::Packed: return w.index < 10 ? r.basicSetting82T(w.index) : 0;
    case S::VoxSensitivity: return w.index < 2 ? r.basicSetting46VVOXSensitivityAt(w.index) : 0;
    case S::SmartVolume: return w.index < 2 ? r.basicSettingVK1SmartVolumeControlAt(w.index) : 0;
    case S::Camera: return w.index < 4 ? r.basicSetting46QCameraAt(w.index) : 0;
    case S::IntercomVox: return r.intercomVOX();
    case S::HandsfreeVox: return r.handsfreeVOX();
    case S::FmTag: return w.index;
    case S::FmMagic: return r.fmRadioMagicCode();
    case S::FmFrequency: return r.fmRadioCurrentFrequency();
    case S::FmCurrentPreset: return r.fmRadioCurrentPreset();
    case S::FmPreset: return w.index < 10 ? r.fmRadioPresetsAt(w.index) : 0;
    case S::FmRds: return r.fmRadioRDS();
    case S::FmRegion: return r.fmRadioRegion();
    case S::TransmitGain: return r.radioTransmitGain();
    // The value is widened to 64 bits before the multiplication. A stored 3000000 becomes
    // 3000000000, which is above the 32-bit maximum of 2147483647.
    case S::ChannelTimeout: return std::int64_t{r.audioChannelTimeout()} * 1000;
    }
    return 0;
}

}  // namespace vl
