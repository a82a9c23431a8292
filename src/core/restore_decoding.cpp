// One decoding of a backup: the value each field gets, or the headset's own.
#include "core/restore_decoding.h"

#include <algorithm>
#include <functional>

#include "record/speed_dial_number.h"

namespace vl {
namespace {

using Record = KUVOBluetoothDeviceData;
using S = RestoreSource;
using Form = RestoreRequest::Form;

constexpr std::uint16_t kWhole = 0xFFFF;
// The FM magic codes a CSR unit takes as a block it has set up; the first is
// the one it writes into a block it sets up itself.
constexpr std::int32_t kFmMagicSetUp = 0x56E9;
constexpr std::int32_t kFmMagicWritten = 0x66E9;
constexpr int kFmRegions = 6;
constexpr std::int32_t kTransmitGains[] = {12, 15, 17};
// Values tried on a row whose rendering prints numbers: every code of a small
// field and the edges of a 16-bit word.
const std::vector<std::int32_t> kNumberProbes = {0,  1,  2,  3,  4,  5,  6,      7,      8,     9,
                                                 10, 11, 12, 13, 14, 15, 0x00FF, 0x7FFF, 0xFFFF};
const std::vector<std::int32_t> kSwitchProbes = {0, 1};

struct SwitchField {
    RestoreDecoding::Switch get;
    void (Record::*set)(std::int32_t);
};
constexpr SwitchField kSwitchFields[] = {
    {&Record::intercomVOX, &Record::setIntercomVOX},
    {&Record::handsfreeVOX, &Record::setHandsfreeVOX},
    {&Record::edr, &Record::setEdr},
    {&Record::voicePrompt, &Record::setVoicePrompt},
    {&Record::plc, &Record::setPlc},
    {&Record::bitpoolRate, &Record::setBitpoolRate},
    {&Record::microphoneBoost, &Record::setMicrophoneBoost},
    {&Record::sidetone, &Record::setSidetone},
    {&Record::hushwellControl, &Record::setHushwellControl},
    {&Record::autoGainControl, &Record::setAutoGainControl},
    {&Record::audioBoost, &Record::setAudioBoost},
    {&Record::autoStartRecording, &Record::setAutoStartRecording},
    {&Record::hdIntercom, &Record::setHdIntercom},
    {&Record::fmStationGuide, &Record::setFmStationGuide},
    {&Record::hdVoice, &Record::setHdVoice},
    {&Record::audioSourcePriority, &Record::setAudioSourcePriority},
    {&Record::audioVelunde, &Record::setAudioVelunde},
    {&Record::autoOnOff, &Record::setAutoOnOff},
    {&Record::smartNaviSystem, &Record::setSmartNaviSystem},
    {&Record::smartNaviSystem2, &Record::setSmartNaviSystem2},
    {&Record::autoOff, &Record::setAutoOff},
    {&Record::simpleUI, &Record::setSimpleUI},
    {&Record::TROLKFMRadio, &Record::setTROLKFMRadio},
    {&Record::TROLKSmartphoneConnet, &Record::setTROLKSmartphoneConnet},
};

const SwitchField* switchField(RestoreDecoding::Switch getter) {
    for (const SwitchField& f : kSwitchFields)
        if (f.get == getter) return &f;
    return nullptr;
}

std::vector<std::int32_t> probesOf(RestoreValueRendering rendering) {
    const std::span<const std::int32_t> named = restoreRenderingValues(rendering);
    return named.empty() ? kNumberProbes : std::vector<std::int32_t>(named.begin(), named.end());
}

bool isSwitch(std::int64_t v) { return v == 0 || v == 1; }

// The word of a source as a 16-bit word would carry it.
std::uint16_t low16(std::int64_t v) { return static_cast<std::uint16_t>(static_cast<std::uint64_t>(v) & 0xFFFF); }

// The base of the probes that shows the bits a setter clears.
Record allOnes(const Record& backup) {
    Record r = backup;
    for (const SwitchField& f : kSwitchFields) (r.*f.set)(1);
    for (int i = 0; i < 10; ++i) r.setBasicSetting82At_with(i, kWhole);
    for (int i = 0; i < 2; ++i) r.setBasicSetting46VVOXSensitivity_with(i, kWhole);
    for (int i = 0; i < 2; ++i) r.setBasicSettingVK1SmartVolumeControl_with(i, kWhole);
    for (int i = 0; i < 4; ++i) r.setBasicSetting46QCamera_with(i, kWhole);
    return r;
}

// A word of the write-back as the backup gives it, by what its field holds.
RestoredWord restoredWord(const RestoreWordSource& w, const Record& backup) {
    const std::int64_t v = restoreSourceValue(w, backup);
    const RestoredWord kept{0, kWhole};
    switch (w.source) {
    case S::FmMagic:
        // A block the unit would take as never set up is emptied by its next
        // read: it is written with the code the unit gives a block it sets up.
        return {low16(v == kFmMagicSetUp || v == kFmMagicWritten ? v : kFmMagicSetUp), 0};
    case S::IntercomVox:
    case S::HandsfreeVox:
    case S::FmRds: return isSwitch(v) ? RestoredWord{low16(v), 0} : kept;
    case S::FmRegion: return v >= 0 && v < kFmRegions ? RestoredWord{low16(v), 0} : kept;
    case S::TransmitGain:
        return std::find(std::begin(kTransmitGains), std::end(kTransmitGains), v) != std::end(kTransmitGains)
                   ? RestoredWord{low16(v), 0}
                   : kept;
    case S::ChannelTimeout: {
        const std::optional<std::uint16_t> ms = channelTimeoutMilliseconds(backup.audioChannelTimeout());
        return ms ? RestoredWord{*ms, 0} : kept;
    }
    default: return v >= 0 && v <= kWhole ? RestoredWord{low16(v), 0} : kept;
    }
}

}  // namespace

RestoreDecoding::RestoreDecoding(std::int32_t product, const Record& backup, std::int32_t fmRadioShowAndHide)
    : RestoreDecoding(product, backup, fmRadioShowAndHide, backup) {}

RestoreDecoding::RestoreDecoding(std::int32_t product, const Record& backup, std::int32_t fmRadioShowAndHide,
                                 const Record& current)
    : product_(product),
      backup_(backup),
      ones_(allOnes(backup)),
      plan_(restoreWriteBackPlan(product, backup, current)),
      line_(restoreRowLine(product, &backup_, fmRadioShowAndHide)) {
    decodeWords();
}

void RestoreDecoding::decodeWords() {
    for (std::size_t r = 0; r < plan_.size(); ++r) {
        const RestoreRequest& request = plan_[r];
        for (std::size_t k = 0; k < request.words.size(); ++k)
            slots_.push_back(
                {r, k, restoredWord(request.words[k], backup_), !restoreRequestReachesSecondUnit(request)});
    }
    // A switch holding anything but 0 or 1 is shown as a setting it is not.
    for (const SwitchField& f : kSwitchFields) {
        if (isSwitch((backup_.*f.get)())) continue;
        keep(footprint([&f](Record& r, std::int32_t v) { (r.*f.set)(v); }, kSwitchProbes));
    }
    // The preview rows of this product: a value its row cannot show, or that
    // its field's setter never stores, is kept.
    if (!line_) return;
    for (const RestoreRowCode code : line_->shown()) {
        const RestoreRowKind& kind = restoreRowKind(code);
        if (holds(kind)) continue;
        keep(footprint([&kind, this](Record& r, std::int32_t v) { kind.write(r, product_, v); },
                       probesOf(kind.rendering)));
    }
}

bool RestoreDecoding::holds(const RestoreRowKind& kind) const {
    const std::int32_t v = kind.read(backup_, product_);
    if (!restoreRenderingNames(kind.rendering, v)) return false;
    // Some unit languages read by the headset's language pack, which a
    // backup does not hold: a code that reads otherwise with a pack is not
    // a language the page can name.
    Record otherPack = backup_;
    otherPack.setDevicelanguagePackType(backup_.devicelanguagePackType() == 0 ? 1 : 0);
    if (kind.read(otherPack, product_) != v) return false;
    Record again = backup_;
    kind.write(again, product_, v);
    return again.fields() == backup_.fields();
}

RestoreDecoding::Footprint RestoreDecoding::footprint(const std::function<void(Record&, std::int32_t)>& write,
                                                      const std::vector<std::int32_t>& probes) const {
    Footprint f(slots_.size(), 0);
    for (const Record* base : {&backup_, &ones_}) {
        std::vector<std::uint16_t> before(slots_.size());
        for (std::size_t s = 0; s < slots_.size(); ++s)
            before[s] = low16(restoreSourceValue(plan_[slots_[s].request].words[slots_[s].word], *base));
        for (const std::int32_t u : probes) {
            Record probe = *base;
            write(probe, u);
            for (std::size_t s = 0; s < slots_.size(); ++s) {
                const auto& source = plan_[slots_[s].request].words[slots_[s].word];
                f[s] = static_cast<std::uint16_t>(f[s] | (low16(restoreSourceValue(source, probe)) ^ before[s]));
            }
        }
    }
    return f;
}

void RestoreDecoding::keep(const Footprint& f) {
    for (std::size_t s = 0; s < slots_.size(); ++s)
        slots_[s].restored.kept = static_cast<std::uint16_t>(slots_[s].restored.kept | f[s]);
}

std::optional<std::int32_t> RestoreDecoding::valueOver(const Footprint& f, std::int32_t v) const {
    bool written = false;
    for (std::size_t s = 0; s < slots_.size(); ++s) {
        if (f[s] == 0) continue;
        // Part of the value would go where no open reaches, or the headset keeps it.
        if (!slots_[s].reaches || (f[s] & slots_[s].restored.kept) != 0) return std::nullopt;
        written = true;
    }
    if (!written) return std::nullopt;
    return v;
}

std::optional<std::int32_t> RestoreDecoding::row(const RestoreRowKind& kind) const {
    if (!holds(kind)) return std::nullopt;
    return valueOver(
        footprint([&kind, this](Record& r, std::int32_t u) { kind.write(r, product_, u); }, probesOf(kind.rendering)),
        kind.read(backup_, product_));
}

std::optional<std::int32_t> RestoreDecoding::switchValue(Switch getter) const {
    const SwitchField* f = switchField(getter);
    if (!f) return std::nullopt;
    const std::int32_t v = (backup_.*getter)();
    if (!isSwitch(v)) return std::nullopt;
    return valueOver(footprint([f](Record& r, std::int32_t u) { (r.*f->set)(u); }, kSwitchProbes), v);
}

std::optional<std::int32_t> RestoreDecoding::wordOf(RestoreSource source, std::uint16_t index) const {
    std::optional<std::int32_t> value;
    for (const Slot& s : slots_) {
        const RestoreWordSource& w = plan_[s.request].words[s.word];
        if (w.source != source || w.index != index) continue;
        if (!s.reaches || s.restored.kept != 0) return std::nullopt;
        value = s.restored.value;
    }
    return value;
}

std::optional<std::int32_t> RestoreDecoding::packedWord(int index) const {
    if (index < 0 || index >= 10) return std::nullopt;
    return wordOf(S::Packed, static_cast<std::uint16_t>(index));
}

std::optional<std::int32_t> RestoreDecoding::transmitGain() const { return wordOf(S::TransmitGain); }

std::optional<std::int32_t> RestoreDecoding::channelTimeoutSeconds() const {
    if (!wordOf(S::ChannelTimeout)) return std::nullopt;
    return backup_.audioChannelTimeout();
}

std::optional<std::int32_t> RestoreDecoding::fmRegion() const { return wordOf(S::FmRegion); }
std::optional<std::int32_t> RestoreDecoding::fmRds() const { return wordOf(S::FmRds); }

std::optional<std::int32_t> RestoreDecoding::fmPreset(int index) const {
    if (index < 0 || index >= 10) return std::nullopt;
    return wordOf(S::FmPreset, static_cast<std::uint16_t>(index));
}

std::optional<std::string> RestoreDecoding::speedDial(int index) const {
    const bool written = std::any_of(plan_.begin(), plan_.end(), [index](const RestoreRequest& r) {
        return r.form == Form::SpeedDial && r.speedDial == index && !restoreRequestReachesSecondUnit(r);
    });
    if (!written || index < 0 || index > 2) return std::nullopt;
    const RecordText& number = backup_.speedDialAt(index);
    if (!number || number->empty()) return std::string();
    // What the speed-dial page would refuse stays as the headset has it; a
    // longer number is cut to what the headset stores, as the page cuts it.
    if (!holdsOnlySpeedDialCharacters(*number)) return std::nullopt;
    return number->substr(0, static_cast<std::size_t>(kSpeedDialMaxLength));
}

std::vector<RestoredWord> RestoreDecoding::words(const RestoreRequest& request) const {
    std::vector<RestoredWord> out;
    for (const Slot& s : slots_)
        if (&plan_[s.request] == &request) out.push_back(s.restored);
    return out;
}

bool RestoreDecoding::keepsAll(const RestoreRequest& request) const {
    if (request.form == Form::SpeedDial) return !speedDial(request.speedDial).has_value();
    const std::vector<RestoredWord> w = words(request);
    return !w.empty() && std::all_of(w.begin(), w.end(), [](const RestoredWord& x) { return x.keptWhole(); });
}

std::optional<std::vector<std::uint16_t>> RestoreDecoding::speedDialUnits(const RestoreRequest& request) const {
    if (request.form != Form::SpeedDial) return std::nullopt;
    const std::optional<std::string> number = speedDial(request.speedDial);
    if (!number) return std::nullopt;
    SpeedDialUnits units{};
    const int bytes = Record::getSpeedDialArray_FromString(units, RecordText(*number));
    std::vector<std::uint16_t> out(units.begin(), units.begin() + std::clamp(bytes / 2, 0, kSpeedDialUnits));
    if (out.empty() && request.unitWhenEmpty) out.push_back(0);
    return out;
}

}  // namespace vl
