// What the headset gets is what the restore page shows. For a product of
// every write-back family, every row the restore page shows (the preview
// table's rows from the row catalogue, the label rows of the main tab, the
// speed dials and the FM radio rows) is tried with its values in range, at
// each edge, one past each edge, -1, INT_MIN, INT_MAX and beyond 32 bits: a
// backup written by Python's plistlib goes through the page's reading and
// texts, then through a recognition run after a restore that writes it into
// the simulated headset and reads the headset back. A row that shows a value
// reads back that text; a row that says the headset keeps its own reads back
// what the headset held before. A new row of the catalogue is covered here
// without a new case.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "app_fakes/recording_app_services.h"
#include "core/restore_row_catalogue.h"
#include "core/restore_row_kinds.h"
#include "core/restore_write_back.h"
#include "core/settings_tab_model.h"
#include "link/hid_link.h"
#include "link/usb_link.h"
#include "products/restore_products.h"
#include "recognition/recognition_worker.h"
#include "restore_round_trip/backup_keys.h"
#include "restore_round_trip/page_rows.h"
#include "restore_round_trip/seeded_headset.h"
#include "sim/csr_families.h"
#include "sim/hid_families.h"
#include "sim/hid_families_other.h"
#include "sim/hid_sim.h"
#include "sim/usb_sim.h"
#include "sim/virtual_clock.h"
#include "update/pages/backup_reading.h"
#include "update/pages/backup_rows.h"
#include "update/pages/restore_preview_table.h"

namespace {

using Record = KUVOBluetoothDeviceData;
using vl::RecordText;
using vl::test::ArchiveKeys;
using vl::test::PageRow;
using vl::test::WideInteger;

constexpr int kEnglish = 0;
constexpr std::int64_t kBeyond32Bits = std::int64_t{1} << 32;
constexpr std::uint64_t kSixteenByte = ~std::uint64_t{0} - 3;  // 2^64 - 4

// ---- the products, one of every write-back family -------------------------------

enum class Road { SevenHid, OtherHid, Csr };

struct Product {
    const char* family;
    std::uint16_t code;
    int major, minor;  // the backup's firmware, which the restore puts back
    Road road;
    vl::sim::OtherHidTraits traits{};
};

void PrintTo(const Product& p, std::ostream* os) { *os << p.family; }

const vl::sim::OtherHidTraits kGeneral{vl::sim::HidShape::Report1023, 0x1D, 0x5A, 0, false};
const vl::sim::OtherHidTraits kQcc{vl::sim::HidShape::Report1023, 0x3C, 0x37, 0, false, 0x44};
const vl::sim::OtherHidTraits k62{vl::sim::HidShape::Report62, 0x02, 0x05, 0, false, 0x08};

const Product kProducts[] = {
    {"HidSwitchWord", 0x5623, 2, 0, Road::SevenHid},
    {"CommitFamily", 0x5412, 1, 1, Road::OtherHid, kGeneral},
    {"Camera", 0x5510, 3, 0, Road::OtherHid, kGeneral},
    {"Mesh", 0x3170, 1, 2, Road::SevenHid},
    {"Qcc", 0x3400, 1, 0, Road::OtherHid, kQcc},
    // Unit languages that read by the headset's language pack.
    {"QccLanguagePack", 0x3340, 1, 0, Road::OtherHid, kQcc},
    {"WordListLanguagePack", 0x3310, 1, 0, Road::OtherHid, kGeneral},
    {"TwoModule", 0x4310, 1, 0, Road::OtherHid, kGeneral},
    {"SixtyTwoSeries", 0x6806, 1, 0, Road::OtherHid, k62},
    {"SixtyTwo6A85", 0x6A85, 1, 0, Road::OtherHid, k62},
    {"CsrSettingsWordAndFm", 0x4D15, 2, 0, Road::Csr},
    {"CsrVoxKeys", 0x4D10, 3, 5, Road::Csr},
    {"CsrGainAndTimeout", 0x5210, 1, 0, Road::Csr},
};

// ---- a case: one row of the page with one value ------------------------------------

enum class Range { In, Out };

struct Case {
    std::string row;           // the page row (vl::test::PageRow::name)
    std::string value;         // the value tried, for messages
    Range range = Range::Out;  // In: a value of the row's field that the row shows
    ArchiveKeys keys;
    bool refused = false;  // the backup holds a value no record takes: the reading refuses it
    // A value the page does not show: its text after the restore, from the backup (nullopt: kept).
    std::function<std::optional<std::string>()> hidden;
    std::function<std::string(const Record&)> hiddenReadBack;
};

std::string decimal(std::int64_t v) {
    char s[32];
    std::snprintf(s, sizeof s, "%lld", static_cast<long long>(v));
    return s;
}

// Where a row's value lives in the record: a switch, or a word of an array.
struct Place {
    enum Kind { None, Scalar, Packed, Vox, Volume, Camera } kind = None;
    int index = 0;
    std::uint32_t mask = 0;  // the bits of the word the row's setter touches
    std::string key;         // the archive key of the scalar or word
    void (Record::*setScalar)(std::int32_t) = nullptr;
};

struct ScalarKey {
    std::int32_t (Record::*get)() const;
    void (Record::*set)(std::int32_t);
    const char* key;
};
const ScalarKey kScalarKeys[] = {
    {&Record::intercomVOX, &Record::setIntercomVOX, "keyIntercomVOX"},
    {&Record::handsfreeVOX, &Record::setHandsfreeVOX, "keyHandsfreeVOX"},
    {&Record::edr, &Record::setEdr, "keyEDR"},
    {&Record::voicePrompt, &Record::setVoicePrompt, "keyVoicePrompt"},
    {&Record::plc, &Record::setPlc, "keyPLC"},
    {&Record::bitpoolRate, &Record::setBitpoolRate, "keyBitpoolRate"},
    {&Record::microphoneBoost, &Record::setMicrophoneBoost, "keyMicrophoneBoost"},
    {&Record::sidetone, &Record::setSidetone, "keySidetone"},
    {&Record::hushwellControl, &Record::setHushwellControl, "keyHushwellControl"},
    {&Record::autoGainControl, &Record::setAutoGainControl, "keyAutoGainControl"},
    {&Record::audioBoost, &Record::setAudioBoost, "keyAudioBoost"},
    {&Record::hdIntercom, &Record::setHdIntercom, "keyHDIntercom"},
    {&Record::fmStationGuide, &Record::setFmStationGuide, "keyFMStationGuide"},
    {&Record::hdVoice, &Record::setHdVoice, "keyHDVoice"},
    {&Record::audioSourcePriority, &Record::setAudioSourcePriority, "keyAudioSourcePriority"},
    {&Record::audioVelunde, &Record::setAudioVelunde, "keyAudioVelunde"},
    {&Record::autoOnOff, &Record::setAutoOnOff, "keyAutoOnOff"},
    {&Record::autoStartRecording, &Record::setAutoStartRecording, "keyAutoStartRecording"},
    {&Record::smartNaviSystem, &Record::setSmartNaviSystem, "keySmartNaviSystem"},
    {&Record::smartNaviSystem2, &Record::setSmartNaviSystem2, "keySmartNaviSystem2"},
    {&Record::autoOff, &Record::setAutoOff, "keyAutoOff"},
    {&Record::simpleUI, &Record::setSimpleUI, "keySimpleUI"},
};

std::int32_t wordOf(const Record& r, Place::Kind kind, int i) {
    switch (kind) {
    case Place::Packed: return r.basicSetting82T(i);
    case Place::Vox: return r.basicSetting46VVOXSensitivityAt(i);
    case Place::Volume: return r.basicSettingVK1SmartVolumeControlAt(i);
    case Place::Camera: return r.basicSetting46QCameraAt(i);
    default: return 0;
    }
}
void setWord(Record& r, Place::Kind kind, int i, std::int32_t v) {
    switch (kind) {
    case Place::Packed: r.setBasicSetting82At_with(i, v); break;
    case Place::Vox: r.setBasicSetting46VVOXSensitivity_with(i, v); break;
    case Place::Volume: r.setBasicSettingVK1SmartVolumeControl_with(i, v); break;
    case Place::Camera: r.setBasicSetting46QCamera_with(i, v); break;
    default: break;
    }
}
std::string wordKey(Place::Kind kind, int i) {
    switch (kind) {
    case Place::Packed: return vl::test::suffixedKey("keyBasicSetting82T", i + 1);
    case Place::Vox: return vl::test::suffixedKey("keyBasicSetting46VVOXSensitivity", i + 1);
    case Place::Volume: return vl::test::suffixedKey("keyBasicSettingVK1SmartVolumeControl", i + 1);
    case Place::Camera: return vl::test::suffixedKey("keyBasicSetting46QCamera", i + 1);
    default: return {};
    }
}
struct Array {
    Place::Kind kind;
    int words;
};
constexpr Array kArrays[] = {{Place::Packed, 10}, {Place::Vox, 2}, {Place::Volume, 2}, {Place::Camera, 2}};

// Finds what a row kind's setter changes, by setting each value it names on
// the base and on a record whose words are all ones.
Place placeOf(const vl::RestoreRowKind& kind, const Record& base, std::int32_t code) {
    const auto values = vl::restoreRenderingValues(kind.rendering);
    const std::vector<std::int32_t> probes =
        values.empty() ? std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0xFFFF}
                       : std::vector<std::int32_t>(values.begin(), values.end());
    Record ones = base;
    for (const Array& a : kArrays)
        for (int i = 0; i < a.words; ++i) setWord(ones, a.kind, i, 0xFFFF);
    Place place;
    for (const Record* start : {&base, static_cast<const Record*>(&ones)}) {
        for (const std::int32_t u : probes) {
            Record r = *start;
            kind.write(r, code, u);
            for (const ScalarKey& s : kScalarKeys) {
                if ((r.*s.get)() != ((*start).*s.get)()) {
                    place.kind = Place::Scalar;
                    place.key = s.key;
                    place.setScalar = s.set;
                }
            }
            for (const Array& a : kArrays) {
                for (int i = 0; i < a.words; ++i) {
                    const auto diff = static_cast<std::uint32_t>(wordOf(r, a.kind, i) ^ wordOf(*start, a.kind, i));
                    if (diff == 0) continue;
                    place.kind = a.kind;
                    place.index = i;
                    place.mask |= diff;
                    place.key = wordKey(a.kind, i);
                }
            }
        }
    }
    return place;
}

class CaseMaker {
public:
    CaseMaker(const Record& base, std::vector<Case>& out) : base_(base), out_(out) {}

    // Cases that set a scalar: in range 0 and 1, then values no switch holds.
    void scalar(const std::string& row, const std::string& key, void (Record::*set)(std::int32_t)) {
        for (const std::int64_t v : {std::int64_t{0}, std::int64_t{1}, std::int64_t{2}, std::int64_t{-1},
                                     std::int64_t{INT_MIN}, std::int64_t{INT_MAX}, kBeyond32Bits}) {
            Record b = base_;
            (b.*set)(static_cast<std::int32_t>(v));
            add(row, b, v == 0 || v == 1 ? Range::In : Range::Out, key, v);
        }
    }
    // Cases over the word a row's field lives in: the words the row's setter
    // makes of each value it names (in range), every other code of the field,
    // and words beyond 16 and 32 bits.
    void word(const std::string& row, const vl::RestoreRowKind& kind, const Place& place, std::int32_t code) {
        std::set<std::int64_t> inRange, packBound;
        const auto values = vl::restoreRenderingValues(kind.rendering);
        const std::vector<std::int32_t> named = values.empty()
                                                    ? std::vector<std::int32_t>{0, 1, 2, 3, 5, 10, 0x7FFF, 0xFFFF}
                                                    : std::vector<std::int32_t>(values.begin(), values.end());
        for (const std::int32_t v : named) {
            Record b = base_;
            kind.write(b, code, v);
            if (kind.read(b, code) != v) continue;  // a value the field does not take
            // A unit language whose code reads otherwise with a language pack
            // (which no backup holds) names no language for certain.
            Record otherPack = b;
            otherPack.setDevicelanguagePackType(b.devicelanguagePackType() == 0 ? 1 : 0);
            (kind.read(otherPack, code) == v ? inRange : packBound).insert(wordOf(b, place.kind, place.index));
        }
        for (const std::int64_t w : inRange) addWord(row, place, w, Range::In);
        for (const std::int64_t w : packBound)
            if (inRange.count(w) == 0) addWord(row, place, w, Range::Out);
        inRange.insert(packBound.begin(), packBound.end());
        // Every code of the field (the first 32 of a wide one) that no named value gives.
        int shift = 0;
        while (shift < 32 && ((place.mask >> shift) & 1u) == 0) ++shift;
        const std::uint32_t width = place.mask >> shift;
        const std::int64_t baseWord = wordOf(base_, place.kind, place.index);
        // (A whole word holds every code: its edges are the words beyond 16 bits below.)
        for (std::uint32_t c = 0; width < 0xFFFF && c <= std::min<std::uint32_t>(width, 31); ++c) {
            const std::int64_t w = (baseWord & ~static_cast<std::int64_t>(place.mask)) | (std::int64_t{c} << shift);
            if ((c & ~width) == 0 && inRange.count(w) == 0) addWord(row, place, w, Range::Out);
        }
        for (const std::int64_t w :
             {std::int64_t{0x10000}, std::int64_t{-1}, std::int64_t{INT_MIN}, std::int64_t{INT_MAX}, kBeyond32Bits})
            addWord(row, place, w, Range::Out);
        Case c = make(row, base_, Range::Out, "2^64-4");
        c.keys[place.key] = WideInteger{kSixteenByte};
        c.refused = true;
        out_.push_back(std::move(c));
    }
    // Cases of a value given as it stands.
    void value(const std::string& row, const std::string& key, const std::function<void(Record&, std::int32_t)>& set,
               std::initializer_list<std::int64_t> in, std::initializer_list<std::int64_t> out) {
        for (const auto& [values, range] : {std::pair{in, Range::In}, std::pair{out, Range::Out}}) {
            for (const std::int64_t v : values) {
                Record b = base_;
                set(b, static_cast<std::int32_t>(v));
                add(row, b, range, key, v);
            }
        }
    }
    // Cases of a speed dial's text (nullopt: no text at all).
    void speedDial(int index) {
        struct Text {
            RecordText text;
            Range range;
            const char* name;
        };
        const Text texts[] = {
            {std::nullopt, Range::In, "absent"},
            {std::string(), Range::In, "empty"},
            {std::string("5551234"), Range::In, "digits"},
            {std::string("+*#0123456789"), Range::In, "signs"},
            {std::string(20, '7'), Range::In, "twenty"},
            {std::string(21, '7'), Range::Out, "twenty-one"},
            {std::string(25, '9'), Range::Out, "twenty-five"},
            {std::string(19, '1') + "é", Range::Out, "accent at the 20th"},
            {std::string("０１２３４５６"), Range::Out, "seven full-width digits"},
            {std::string("+49\n30"), Range::Out, "line break"},
            {std::string("555 1234"), Range::Out, "blank"},
        };
        for (const Text& t : texts) {
            Record b = base_;
            b.setSpeedDialAt_with(index, t.text);
            Case c = make("speed dial " + std::to_string(index + 1), b, t.range, t.name);
            if (!t.text) c.keys[vl::test::suffixedKey("keySpeedDial", index + 1)] = nullptr;
            out_.push_back(std::move(c));
        }
    }
    // The one case of a row whose word no backup holds: as the archive gives it.
    void asArchived(const std::string& row) { out_.push_back(make(row, base_, Range::In, "as archived")); }

    // Cases of a value the page does not show (the current frequency and
    // preset): the headset gets it where the FM block is written and the word
    // holds it, and keeps its own otherwise.
    void hidden(const std::string& row, const std::function<void(Record&, std::int32_t)>& set,
                std::int32_t (Record::*get)() const, bool fmWritten, std::initializer_list<std::int64_t> values) {
        for (const std::int64_t v : values) {
            Record b = base_;
            set(b, static_cast<std::int32_t>(v));
            const bool held = v >= 0 && v <= 0xFFFF;
            const bool written = fmWritten && held;
            Case c = make(row, b, held ? Range::In : Range::Out, decimal(v));
            c.hidden = [written, v]() { return written ? std::optional<std::string>(decimal(v)) : std::nullopt; };
            c.hiddenReadBack = [get](const Record& r) { return decimal((r.*get)()); };
            out_.push_back(std::move(c));
        }
    }

private:
    Case make(const std::string& row, const Record& b, Range range, const std::string& value) {
        Case c;
        c.row = row;
        c.value = value;
        c.range = range;
        c.keys = vl::test::archiveKeysOf(b);
        return c;
    }
    void add(const std::string& row, const Record& b, Range range, const std::string& key, std::int64_t v) {
        Case c = make(row, b, range, decimal(v));
        if (v < INT_MIN || v > INT_MAX) {
            c.keys[key] = v;
            c.refused = true;
        }
        out_.push_back(std::move(c));
    }
    void addWord(const std::string& row, const Place& place, std::int64_t w, Range range) {
        Record b = base_;
        setWord(b, place.kind, place.index, static_cast<std::int32_t>(w));
        add(row, b, range, place.key, w);
    }

    const Record& base_;
    std::vector<Case>& out_;
};

// Every case of one product, from the rows its backup shows.
// clang-format off
std::vector<Case> casesOf(std::int32_t code, const Record& base, int fm) {
    std::vector<Case> cases;
    CaseMaker make(base, cases);
    using K = vl::BackupRowKind;
    const std::vector<PageRow> rows = vl::test::pageRows(code, base, fm);
    const auto shows = [&rows](const std::string& name) {
        return std::any_of(rows.begin(), rows.end(), [&name](const PageRow& r) { return r.name == name; });
    };

    // The preview table's rows, as the row catalogue gives them.
    if (const vl::RestoreRowLine* line = vl::restorePreviewLine({code, kEnglish, fm, &base})) {
        const std::span<const vl::RestoreRowCode> shown = line->shown();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const vl::RestoreRowKind& kind = vl::restoreRowKind(shown[i]);
            const std::string name = "table " + std::to_string(i + 1) + " " + std::string(kind.code);
            const Place place = placeOf(kind, base, code);
            if (place.kind == Place::Scalar) make.scalar(name, place.key, place.setScalar);
            else if (place.kind != Place::None) make.word(name, kind, place, code);
            else make.asArchived(name);  // camera words 2 and 3: a backup never holds them
        }
    }

    // The main tab's label rows.
    const std::vector<K> labels = vl::backupMainTabRows(vl::backupRowsFamily(code), base);
    const std::map<K, const char*> switches = {
        {K::VP, "keyHandsfreeVOX"},    {K::VI, "keyIntercomVOX"},     {K::EDR, "keyEDR"},
        {K::PLC, "keyPLC"},            {K::HQ, "keyBitpoolRate"},     {K::ST, "keySidetone"},
        {K::MB, "keyMicrophoneBoost"}, {K::HC, "keyHushwellControl"}, {K::AB, "keyAudioBoost"},
        {K::FS, "keyFMStationGuide"},  {K::AGC, "keyAutoGainControl"}};
    using C = vl::RestoreRowCode;
    const std::map<K, C> words82 = {{K::VP8, C::k8VP}, {K::ST8, C::k8ST}, {K::AC8, C::k8AC},
                                    {K::NA8, C::k8NA}, {K::MS8, C::k8MS}, {K::IV8, C::k8IS}};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const std::string name = "label " + std::to_string(i + 1);
        if (!shows(name)) continue;
        const K kind = labels[i];
        if (kind == K::RTG) {
            make.value(name, "keyRadioTransmitGain", [](Record& r, std::int32_t v) { r.setRadioTransmitGain(v); },
                       {12, 15, 17}, {11, 13, 14, 16, 18, 0, -1, INT_MIN, INT_MAX, kBeyond32Bits});
        } else if (kind == K::ACT) {
            make.value(name, "keyAudioChannelTimeout", [](Record& r, std::int32_t v) { r.setAudioChannelTimeout(v); },
                       {3, 4, 30, 59, 60}, {2, 61, 65, 66, 70, 0, -1, INT_MIN, INT_MAX, kBeyond32Bits});
        } else if (words82.count(kind) != 0) {
            const vl::RestoreRowKind& v = vl::restoreRowKind(words82.at(kind));
            make.word(name, v, placeOf(v, base, code), code);
        } else {
            const std::string key = switches.at(kind);
            for (const auto& s : kScalarKeys)
                if (key == s.key) make.scalar(name, key, s.set);
        }
    }

    // The speed-dial tab.
    if (shows("speed dial 1")) {
        make.speedDial(0);
        make.speedDial(2);
    }

    // The FM radio tab: region, the first and last preset, RDS, and the
    // current frequency and preset the page does not show.
    if (shows("FM region")) {
        const int presets = shows("FM preset 10") ? 10 : 6;
        make.value("FM region", "keyFMRadioRegion", [](Record& r, std::int32_t v) { r.setFmRadioRegion(v); },
                   {0, 1, 5}, {6, -1, 99, INT_MIN, INT_MAX, kBeyond32Bits});
        for (const int i : {1, presets}) {
            make.value("FM preset " + std::to_string(i), vl::test::suffixedKey("keyFMRadioPreset", i),
                       [i](Record& r, std::int32_t v) { r.setFmRadioPresetsAt_with(i - 1, v); },
                       {0, 7600, 8750, 10800, 65535}, {65536, 75646, -1, INT_MIN, INT_MAX, kBeyond32Bits});
        }
        // The presets through a block of every magic code: they survive the restore.
        make.value("FM preset 1", "keyFMRadioMagicCode",
                   [](Record& r, std::int32_t v) {
                       r.setFmRadioPresetsAt_with(0, 8810);
                       r.setFmRadioPresetsAt_with(1, 10150);
                       r.setFmRadioMagicCode(v);
                   },
                   {0x56E9, 0x66E9, 0}, {0x1234, -1, INT_MIN, INT_MAX});
        make.value("FM RDS", "keyFMRadioRDS", [](Record& r, std::int32_t v) { r.setFmRadioRDS(v); }, {0, 1},
                   {2, -1, INT_MIN, INT_MAX, kBeyond32Bits});
        const auto preset1 = std::find_if(rows.begin(), rows.end(), [](const PageRow& r) { return r.name == "FM preset 1"; });
        const bool fmWritten = !vl::test::isKeptText(preset1->shown);
        make.hidden("FM current frequency",
                    [](Record& r, std::int32_t v) { r.setFmRadioCurrentFrequency(v); }, &Record::fmRadioCurrentFrequency,
                    fmWritten, {0, 8750, 0xFFFF, 0x10000, -1, INT_MIN, INT_MAX});
        make.hidden("FM current preset",
                    [](Record& r, std::int32_t v) { r.setFmRadioCurrentPreset(v); }, &Record::fmRadioCurrentPreset,
                    fmWritten, {0, 9, 0xFFFF, 0x10000, -1, INT_MIN});
    }
    return cases;
}
// clang-format on

// ---- the runs -----------------------------------------------------------------------

class RoundTrip : public ::testing::Test {
protected:
    void SetUp() override {
        app.state().mode = vl::kModeDeviceRecognition;
        usb.install();
    }
    void TearDown() override {
        vl::LinkSession session;
        bt_hid_close();
        bt_usb_close();
        bt_usb_compat_close();
        vl::resetHidOpenCodes();
    }

    // A headset of the product as it left the factory, in place of the last one.
    void plugFresh(const Product& p) {
        if (hid_) hub.remove(*hid_);
        hid_.reset();
        if (csrId_) usb.unplug(*csrId_);
        csrId_.reset();
        switch (p.road) {
        case Road::SevenHid:
            hid_ = vl::sim::addHidHeadset(hub, p.code, {static_cast<uint8_t>(p.major), static_cast<uint8_t>(p.minor)});
            break;
        case Road::OtherHid: {
            const std::uint16_t codes[] = {p.code};
            vl::setHidOpenCodes(codes, 1);
            auto h = vl::sim::addOtherHidHeadset(hub, p.code, p.traits,
                                                 {static_cast<uint8_t>(p.major), static_cast<uint8_t>(p.minor)});
            Record firmware;
            firmware.setDeviceVersionMajor_Minor(p.major, p.minor);
            vl::test::holdEveryWrittenKey(*h, vl::restoreWriteBackPlan(p.code, firmware, firmware));
            hid_ = h;
            break;
        }
        case Road::Csr: {
            vl::sim::CsrHeadsetSpec spec;
            spec.usbCode = p.code;
            spec.major = p.major;
            spec.minor = p.minor;
            csr_ = vl::sim::makeCsrHeadset(spec);
            csrId_ = vl::sim::CsrHeadset::plug(usb, csr_);
            break;
        }
        }
    }

    // A recognition run; after a restore with `backup` written back.
    std::optional<Record> recognize(const Product& p, std::shared_ptr<const Record> backup = nullptr) {
        app.state().deviceTarget = p.code;
        vl::RecognitionRequest request;
        request.callerMode = backup ? vl::kModeFirmwareRestore : 0;
        request.backup = std::move(backup);
        auto run = std::make_unique<vl::RecognitionRun>();
        vl::threadMethodRecognize(app, *run, request);
        status = run->strStatusThreadRecognize[kEnglish];
        writeBackIncomplete = run->writeBackIncomplete;
        if (run->result() != vl::kRecognitionRecognized) return std::nullopt;
        return run->record;
    }

    vl::sim::ScopedVirtualClock clock;
    vl::sim::HidSimHub hub;
    vl::sim::UsbSimBus usb{&*clock};
    vl::test::RecordingAppServices app;
    std::shared_ptr<vl::sim::HidSimDevice> hid_;
    std::shared_ptr<vl::sim::CsrHeadset> csr_;
    std::optional<int> csrId_;
    std::string status;                // the last run's status line in English
    bool writeBackIncomplete = false;  // the last run noted a write that failed
};

class RestoreRoundTrip : public RoundTrip, public ::testing::WithParamInterface<Product> {};

TEST_P(RestoreRoundTrip, WhatThePageShowsIsWhatTheHeadsetGets) {
    const Product& p = GetParam();
    plugFresh(p);
    const std::optional<Record> before = recognize(p);
    ASSERT_TRUE(before) << "the headset as it left the factory is recognised";
    const int fm = app.state().fmRadioShowAndHide.load();

    // The backups start from what the headset holds, as an update backs it up.
    Record base = *before;
    base.setManagerVersionMajor(1);
    base.setManagerVersionMinor(6);
    base.setDeviceRecognized(p.code);
    const std::vector<Case> cases = casesOf(p.code, base, fm);
    ASSERT_FALSE(cases.empty());

    const std::string folder = std::string(VL_TEST_ARTIFACTS) + "/restore-round-trip/" + p.family;
    std::filesystem::remove_all(folder);
    std::map<std::string, ArchiveKeys> files;
    for (std::size_t i = 0; i < cases.size(); ++i) files["case" + std::to_string(i)] = cases[i].keys;
    ASSERT_TRUE(vl::test::writeBackupsWithPlistlib(folder, files));

    // Per row: whether any value in range was written, and every in-range outcome.
    std::map<std::string, std::vector<bool>> inRangeWritten;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.row + " = " + c.value);
        const vl::SettingsBackupInfo info =
            vl::readSettingsBackup(folder + "/case" + std::to_string(i) + ".tavkarch", p.code, p.code, kEnglish);
        if (c.refused) {
            EXPECT_FALSE(info.ok()) << "a value beyond 32 bits is no setting of a record";
            continue;
        }
        ASSERT_TRUE(info.ok()) << vl::backupReadingReason(info.outcome);
        const std::vector<PageRow> rows = vl::test::pageRows(p.code, *info.record, fm);
        const auto row = std::find_if(rows.begin(), rows.end(), [&c](const PageRow& r) { return r.name == c.row; });
        ASSERT_TRUE(c.hidden || row != rows.end()) << "the row is on the page";

        plugFresh(p);
        const std::optional<Record> after = recognize(p, std::make_shared<const Record>(*info.record));
        ASSERT_TRUE(after) << "recognised after the restore";
        // Every key was taken, but those of a second unit that no open reaches.
        const auto plan = vl::restoreWriteBackPlan(p.code, *info.record, *info.record);
        const bool secondUnit = std::any_of(plan.begin(), plan.end(), vl::restoreRequestReachesSecondUnit);
        EXPECT_EQ(writeBackIncomplete, secondUnit) << "the write-back's failed writes are noted";
        // Every row of the page, not only the one the case varies: a value
        // kept must not take a neighbour of its word with it.
        for (const PageRow& r : rows) {
            EXPECT_TRUE(vl::test::rowHolds(r, *before, *after))
                << r.name << ": shown \"" << r.shown << "\", before \"" << r.readBack(*before) << "\", after \""
                << r.readBack(*after) << "\"";
        }
        bool written;
        if (c.hidden) {
            const std::optional<std::string> gets = c.hidden();
            written = gets.has_value();
            EXPECT_EQ(c.hiddenReadBack(*after), gets.value_or(c.hiddenReadBack(*before)));
        } else {
            written = !vl::test::isKeptText(row->shown);
        }
        if (c.range == Range::In) inRangeWritten[c.row].push_back(written);
        if (std::getenv("VL_ROUND_TRIP_LOG"))
            std::printf("%s | %s = %s | %s\n", p.family, c.row.c_str(), c.value.c_str(), written ? "written" : "kept");
    }
    // A row the write-back brings back at all brings back every value in its range.
    for (const auto& [row, written] : inRangeWritten) {
        const bool any = std::find(written.begin(), written.end(), true) != written.end();
        if (any) {
            EXPECT_EQ(std::count(written.begin(), written.end(), false), 0) << row << ": a value in range kept";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Families, RestoreRoundTrip, ::testing::ValuesIn(kProducts),
                         [](const ::testing::TestParamInfo<Product>& info) { return std::string(info.param.family); });

// A backup of 0x4D15 as an earlier manager may have left it, without the FM
// magic code: the presets the page shows survive the restore (the unit's next
// read would have emptied a block written with magic 0).
TEST_F(RoundTrip, ABackupWithoutAMagicCodeKeepsItsPresetsThroughTheRestore) {
    const Product p{"CsrSettingsWordAndFm", 0x4D15, 2, 0, Road::Csr};
    plugFresh(p);
    ASSERT_TRUE(recognize(p));
    Record b;
    b.setManagerVersionMajor(1);
    b.setManagerVersionMinor(6);
    b.setDeviceRecognized(p.code);
    b.setDeviceVersionMajor_Minor(p.major, p.minor);
    b.setFmRadioPresetsAt_with(0, 8810);
    b.setFmRadioPresetsAt_with(1, 10150);
    b.setFmRadioRegion(1);
    ArchiveKeys keys = vl::test::archiveKeysOf(b);
    keys.erase("keyFMRadioMagicCode");
    const std::string folder = std::string(VL_TEST_ARTIFACTS) + "/restore-round-trip/no-magic";
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(vl::test::writeBackupsWithPlistlib(folder, {{"backup", keys}}));
    const vl::SettingsBackupInfo info = vl::readSettingsBackup(folder + "/backup.tavkarch", p.code, p.code, kEnglish);
    ASSERT_TRUE(info.ok());
    ASSERT_EQ(info.record->fmRadioMagicCode(), 0) << "no magic key reads 0";
    const vl::BackupRowsDisplay fmTab = vl::backupRowsDisplay(p.code, vl::kTabFmRadio, *info.record, kEnglish);
    EXPECT_EQ(fmTab.captions[0], std::string(20, ' ') + "  1:   88.1 MHz");
    EXPECT_EQ(fmTab.values[0], "  2: 101.5 MHz");

    plugFresh(p);
    const std::optional<Record> after = recognize(p, std::make_shared<const Record>(*info.record));
    ASSERT_TRUE(after);
    EXPECT_EQ(status.rfind("Device recognized successfully", 0), 0u) << status;
    EXPECT_EQ(after->fmRadioPresetsAt(0), 8810);
    EXPECT_EQ(after->fmRadioPresetsAt(1), 10150);
    EXPECT_EQ(after->fmRadioRegion(), 1);
    ASSERT_TRUE(csr_->key(0x029F));
    EXPECT_EQ(csr_->key(0x029F)->at(0), 0x56E9) << "the block the unit holds is one it takes as set up";
}

}  // namespace
