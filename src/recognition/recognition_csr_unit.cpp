// One CSR unit's keys: bounded reads that notice a unit gone silent, the
// settings read per product and the power-table fix-up.
#include "recognition/recognition_csr_unit.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "link/bccmd.h"
#include "link/link_log.h"
#include "link/pskey_catalogue.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "record/utf8_text.h"

namespace vl::csr {
namespace {

// Room for 128 words. The FM block, the longest key checked for an exact size here, needs 30
// bytes.
constexpr size_t kKeyBuffer = 256;
constexpr int kProductWhenUnknown = 0x4D10;
constexpr const char* kNameWhenUnknown = "TVQ10";

// Word k of a key reply, low byte first: bytes 34 12 give 0x1234. The caller keeps 2k+1 inside the
// buffer.
uint16_t word(const uint8_t* b, size_t k) { return static_cast<uint16_t>(b[2 * k] | b[2 * k + 1] << 8); }

}  // namespace

// A key the unit does not hold comes back with a BCCMD error status (ENXIO);
// a key longer than the buffer or a request is refused by the link before
// anything is sent (EMSGSIZE, EINVAL). Anything else is a unit that no
// longer answers.
void UnitLink::judgeErrno(int err) {
    if (err == 0 || err == ENXIO || err == EMSGSIZE || err == EINVAL) return;
    // Logged on the first loss only. No method sets lost_ back to false, so use a new UnitLink for
    // the next unit.
    if (!lost_) linkLog("CSR unit stopped answering (errno %d)\n", err);
    lost_ = true;
}

void UnitLink::judge(int rc, int err) {
    // Only -1 comes with an errno worth judging; any other non-zero result fails the one request
    // and leaves the unit in use.
    if (rc == -1) judgeErrno(err);
}

int UnitLink::read(uint16_t key, uint8_t* out, size_t size) {
    // Returns before the buffer is cleared, so callers must pass one that already holds zeros if
    // they use it without checking the count.
    if (lost_) return 0;
    std::memset(out, 0, size);
    int count = 0;
    // A successful call need not reset errno, so a value left from earlier work could otherwise be
    // taken for a lost unit.
    errno = 0;
    const int rc = bt_csr_ps_key_read(key, out, size, &count);
    judge(rc, errno);
    // The clamp keeps the count within the caller's buffer, which deviceName relies on when it
    // scans that many bytes.
    return rc == 0 ? std::clamp(count, 0, static_cast<int>(size)) : 0;
}

std::optional<uint16_t> UnitLink::readWord(uint16_t key) {
    std::array<uint8_t, kKeyBuffer> b{};
    // The count is in bytes: a key of two words returns 4 and is treated as unreadable, not cut to
    // its first word.
    if (read(key, b.data(), b.size()) != 2) return std::nullopt;
    return word(b.data(), 0);
}

bool UnitLink::write(uint16_t key, std::span<const uint16_t> words) {
    if (lost_) return false;
    errno = 0;
    const int rc = bt_csr_ps_key_write(key, words.data(), static_cast<int>(words.size()));
    judge(rc, errno);
    return rc == 0;
}

int UnitLink::productId() {
    if (lost_) return kProductWhenUnknown;
    errno = 0;
    const int p = bt_csr_read_product_id();
    // Judged whatever the product number is, since this call returns no separate result code.
    judgeErrno(errno);
    return p < 1 ? kProductWhenUnknown : p;
}

void UnitLink::firmwareVersion(int product, int& major, int& minor, int& secondaryType, int& secondary) {
    // Cleared before the lost check, so the caller gets zeros even when nothing is sent.
    major = minor = secondaryType = secondary = 0;
    if (lost_) return;
    errno = 0;
    bt_csr_read_firmware_version(product, &major, &minor, &secondaryType, &secondary);
    judgeErrno(errno);
}

std::string UnitLink::deviceName() {
    std::array<uint8_t, kKeyBuffer> b{};
    // The last byte stays NUL, so the text always ends inside the buffer.
    const int n = read(pskey::kLocalName, b.data(), b.size() - 1);
    if (n <= 0) return kNameWhenUnknown;
    std::string name(reinterpret_cast<const char*>(b.data()),
                     strnlen(reinterpret_cast<const char*>(b.data()), static_cast<size_t>(n)));
    // A name that is not valid UTF-8 is replaced as a whole, not trimmed to its valid part.
    return vl::isValidUtf8(name) ? name : kNameWhenUnknown;
}

void UnitLink::bdAddress(std::array<uint8_t, 256>& address) {
    // Needed although read() clears the buffer as well: on a lost unit read() returns before doing
    // so.
    address.fill(0);
    read(pskey::kBdAddress, address.data(), address.size());
}

// Stores every field, including those the product's rule did not read; these go onto the record as
// zeros or empty texts.
void UnitSettings::store(KUVOBluetoothDeviceData& r) const {
    r.setHandsfreeVOX(switches.handsfreeVOX);
    r.setIntercomVOX(switches.intercomVOX);
    r.setEdr(switches.edr);
    r.setVoicePrompt(switches.voicePrompt);
    r.setPlc(switches.plc);
    r.setBitpoolRate(switches.bitpoolRate);
    r.setMicrophoneBoost(switches.microphoneBoost);
    r.setSidetone(switches.sidetone);
    r.setHushwellControl(switches.hushwellControl);
    r.setAutoGainControl(switches.autoGainControl);
    r.setRadioTransmitGain(radioTransmitGain);
    r.setAudioChannelTimeout(audioChannelTimeout);
    r.setFmRadioMagicCode(fm[0]);
    r.setFmRadioCurrentFrequency(fm[1]);
    r.setFmRadioCurrentPreset(fm[2]);
    // The ten presets are words 3 to 12 of the block, between the current preset (2) and RDS (13).
    for (int i = 0; i < 10; ++i) r.setFmRadioPresetsAt_with(i, fm[static_cast<size_t>(3 + i)]);
    r.setFmRadioRDS(fm[13]);
    r.setFmRadioRegion(fm[14]);
    for (int i = 0; i < 3; ++i) r.setSpeedDialAt_with(i, speedDials[static_cast<size_t>(i)]);
}

namespace {

// For firmware without the settings word. The two VOX words are stored as read, not reduced to 0
// or 1, and a key that cannot be read counts as 0.
Switches oldVoxKeys(UnitLink& link) {
    Switches s;
    s.intercomVOX = link.readWord(pskey::kVoxWord1).value_or(0);
    s.handsfreeVOX = link.readWord(pskey::kVoxWord2).value_or(0);
    std::array<uint8_t, kKeyBuffer> b{};
    // Four words are eight bytes; a block of another length leaves edr at 0 without being
    // compared.
    if (link.read(pskey::kEdrBlock, b.data(), b.size()) == 8) {
        const auto clear = edrFeaturesClearBlock();
        bool same = true;
        for (size_t k = 0; k < clear.size(); ++k) same = same && word(b.data(), k) == clear[k];
        s.edr = same ? 1 : 0;
    }
    return s;
}

Switches settingsWord(UnitLink& link, const SettingsRule& rule) {
    std::array<uint8_t, kKeyBuffer> b{};
    // The key must hold two words (4 bytes), though only the first is decoded. With mask 0x007F a
    // word of 0x01FF becomes 0x007F; the failure image is used without masking.
    const bool read = link.read(pskey::kSettingsWord, b.data(), b.size()) == 4;
    return Switches::fromWord(read ? static_cast<uint16_t>(word(b.data(), 0) & rule.mask) : rule.failure);
}

std::array<uint16_t, kFmBlockWords> fmBlock(UnitLink& link) {
    std::array<uint16_t, kFmBlockWords> fm{};
    fm[0] = kFmMagic;
    std::array<uint8_t, kKeyBuffer> b{};
    // Returns an empty block with the magic word but does not write it: a failed read says nothing
    // about the stored presets, which a write would erase.
    if (link.read(pskey::kFmRadioBlock, b.data(), b.size()) != 2 * kFmBlockWords) return fm;
    for (size_t k = 0; k < fm.size(); ++k) fm[k] = word(b.data(), k);
    if (fm[0] != kFmMagic && fm[0] != kFmMagicAlt) {
        // A block the headset never initialised: replaced by an empty one.
        fm.fill(0);
        fm[0] = kFmMagic;
        // A failed repair is only logged; the record gets the empty block either way.
        if (!link.write(pskey::kFmRadioBlock, fm)) linkLog("FM block repair failed\n");
    }
    return fm;
}

std::string speedDial(UnitLink& link, int i) {
    std::array<uint8_t, kKeyBuffer> b{};
    // The three speed dials sit under consecutive keys, so i must stay within 0 to 2.
    const int n = link.read(static_cast<uint16_t>(pskey::kSpeedDial1 + i), b.data(), b.size());
    if (n < 1) return std::string();
    std::array<uint16_t, kKeyBuffer / 2> units{};
    // Converts the whole buffer, not just n bytes; read() cleared the rest, so the units after the
    // text are zero.
    for (size_t k = 0; k < units.size(); ++k) units[k] = word(b.data(), k);
    RecordText text;
    KUVOBluetoothDeviceData::getSpeedDialString_FromArray(text, units);
    return text.value_or(std::string());
}

}  // namespace

// Asks the rule first, then runs only the steps it allows. If the unit is lost halfway, the
// remaining steps return their fallback values at once, and these look like ordinary settings, so
// check link.lost() before relying on the result.
UnitSettings readSettings(UnitLink& link, int p, int major, int minor, int deviceTarget, UnitAddress address) {
    const SettingsRule rule = settingsRule(p, major, minor);
    UnitSettings s;
    switch (rule.word) {
    case SettingsRule::Word::None: break;
    case SettingsRule::Word::Bits: s.switches = settingsWord(link, rule); break;
    case SettingsRule::Word::OldVoxKeys: s.switches = oldVoxKeys(link); break;
    }
    if (rule.secondPowerTable) {
        // A failed second read keeps the address the first one gave.
        std::array<uint8_t, 256> again{};
        link.bdAddress(again);
        // The bytes are a reference, so this updates the caller's array. lastSix is not rebuilt
        // from them: the check below still uses the record's address.
        if (again != std::array<uint8_t, 256>{}) address.bytes = again;
        // The counterpart of fixPowerTable, which acts on addresses above the threshold. A
        // deviceTarget without a threshold also gives false here and so gets the table.
        if (!changePSKeyPowerTableWith(deviceTarget, address.lastSix)) link.write(secondPowerTable());
    }
    if (rule.fmBlock) s.fm = fmBlock(link);
    if (rule.speedDials)
        for (int i = 0; i < 3; ++i) s.speedDials[static_cast<size_t>(i)] = speedDial(link, i);
    if (rule.gainAndTimeout) {
        // Keys that cannot be read give gain 15 and a timeout of 5 seconds, not the zeros other
        // products keep.
        s.radioTransmitGain = radioTransmitGainFrom(link.readWord(pskey::kRadioTransmitGain));
        s.audioChannelTimeout = audioChannelTimeoutFrom(link.readWord(pskey::kAudioChannelTimeout));
    }
    return s;
}

void fixPowerTable(UnitLink& link, int deviceTarget, const std::string& lastSix) {
    if (!changePSKeyPowerTableWith(deviceTarget, lastSix)) return;
    linkLog("power table rewritten for %s\n", lastSix.c_str());
    // Once the unit is lost, write() returns false without sending, so the remaining keys are only
    // logged.
    for (const PsKeyWords& k : powerTableWrites(deviceTarget))
        if (!link.write(k)) linkLog("power table key %04X not written\n", k.key);
}

}  // namespace vl::csr
