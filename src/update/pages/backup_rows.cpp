/*
 * Turns a settings backup into the caption and value texts of the restore page's tabs. The device
 * target gives a family; the family and the selected tab decide whether main rows, speed dials, FM
 * radio fields or nothing are written. Values pass through a RestoreDecoding first, and where it
 * yields no value the row shows the kept text instead of a number. The main-tab rows also depend
 * on the firmware version held in the backup. Captions, value texts and row lists are available
 * separately as well, and those take a record or a plain value without the decoding.
 */
#include "update/pages/backup_rows.h"

#include <algorithm>
#include <charconv>

#include "core/restore_decoding.h"
#include "core/restore_row_kinds.h"
#include "core/settings_tab_model.h"
#include "core/texts/controller_texts.h"
#include "core/texts/format_text.h"
#include "core/texts/setting_labels.h"
#include "core/texts/text_macros.h"
#include "record/KUVOBluetoothDeviceData.h"
#include "record/utf8_text.h"
#include "settings/main_settings_texts.h"
#include "settings/radio_dial_page_texts.h"
#include "update/pages/restore_value_text.h"

namespace vl {
namespace {

using Record = KUVOBluetoothDeviceData;
using Family = BackupRowsFamily;
using K = BackupRowKind;

VL_TEXT_TABLE(kRadioRegionCaption, "Radio Region", "Région Radio", "Radioregion", "Regione Radio", "ラジオ地域",
              "라디오 지역", "Zona Radio", "Radioregio", "Радиодиапазон", "无线电区域", "Radion kuuluvuusalue",
              "Rádiová oblast", "Region radia");

// The presets of the FM radio tab; the six-preset family writes rows 1 to 3.
constexpr int kPresetsFull = 10;
// Six presets fill three rows of two, which leaves the fourth and fifth rows unwritten; the RDS
// row keeps its place.
constexpr int kPresetsShort = 6;
// Odd presets stand in the caption column, indented under the caption text.
constexpr std::string_view kOddPresetIndent = "                    ";  // twenty blanks
// The gains whose level words the motion sensor row shows for 2 and 3.
constexpr std::int32_t kLowGain = 12;
constexpr std::int32_t kHighGain = 17;
// The whole basicSetting82T words the motion sensor and the Audio Concurra
// sensitivity rows show.
constexpr int kAudioConcurraSensitivityWord = 0;
// An index into the packed words, like the one above, not a value that is shown.
constexpr int kMotionSensorWord = 3;

// Takes the meaning "on", not the stored value; callers must already have turned round the
// settings that are held inverted.
std::string switchText(bool on, int language) {
    return std::string(on ? TavkTexts::tavk_string_enabled_in(language) : TavkTexts::tavk_string_disabled_in(language));
}

// Kinds that differ only in where their value is stored share a caption, such as VP with VP8 and
// ST with ST8. The FM station guide takes its caption from the general labels instead of the main
// settings rows.
std::string_view captionText(BackupRowKind kind, int language) {
    namespace T = MainSettingsTexts;
    switch (kind) {
    case K::VP:
    case K::VP8: return T::rowLabel(BasicRow::HandsfreeVOX, language);
    case K::VI: return T::rowLabel(BasicRow::IntercomVOX, language);
    case K::EDR: return T::rowLabel(BasicRow::EDR, language);
    case K::PLC: return T::rowLabel(BasicRow::PLC, language);
    case K::HQ: return T::rowLabel(BasicRow::BitpoolRate, language);
    case K::ST:
    case K::ST8: return T::rowLabel(BasicRow::Sidetone, language);
    case K::MB: return T::rowLabel(BasicRow::MicrophoneBoost, language);
    case K::HC: return T::rowLabel(BasicRow::HushwellControl, language);
    case K::AB: return T::rowLabel(BasicRow::AudioBoost, language);
    case K::FS: return labels::FMStationGuide.in(language);
    case K::AGC: return T::rowLabel(BasicRow::AutoGainControl, language);
    case K::MS8: return T::rowLabel(BasicRow::MotionSensorSensitivity, language);
    case K::AC8: return T::rowLabel(BasicRow::AudioConcurra, language);
    case K::IV8: return T::rowLabel(BasicRow::AudioConcurraSensitivity, language);
    case K::NA8: return T::rowLabel(BasicRow::NavigationAppOverlay, language);
    case K::RTG: return T::rowLabel(BasicRow::RTG, language);
    case K::ACT: return T::rowLabel(BasicRow::ACT, language);
    }
    // Reached only by a value outside the listed kinds. The switch has no default, so a compiler
    // can warn when a new kind is added without a caption.
    return {};
}

// The characters a text field would break a line at or not draw as text:
// C0 controls, DEL, the C1 controls (NEL among them) and the Unicode line and
// paragraph separators.
bool breaksTheLine(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029; }

std::string keptText(int language) { return std::string(restoreKeptText(language)); }

// The FM radio tab's field of preset i (1-based) holding `value`.
std::string presetField(int i, std::string_view value) {
    // Numbers below 10 get two extra blanks to make up for the missing digit. Preset 2 holding X
    // gives "  2: X", preset 10 gives "10: X", and preset 1 has the twenty-blank indent in front
    // as well.
    return formatText("%@%@%d: %@",
                      {i % 2 == 1 ? kOddPresetIndent : std::string_view{}, i < 10 ? "  " : "", decimalText(i), value});
}

// A speed dial as the headset gets it, or the kept text.
std::string speedDialValue(const RestoreDecoding& d, int index, int language) {
    // Three results are kept apart: no number means the headset keeps its own, an empty number
    // shows the empty-entry word, and another number is prepared for display.
    const std::optional<std::string> number = d.speedDial(index);
    if (!number) return keptText(language);
    if (number->empty()) return std::string(backupEmptyEntryText(language));
    return backupSpeedDialText(*number);
}

// The value a main-tab row shows as the decoding gives it: nothing for a
// value the headset keeps.
std::optional<std::int32_t> decodedValue(BackupRowKind kind, const RestoreDecoding& d) {
    // Shortens the calls for settings that the decoding addresses by a row code rather than by a
    // record field.
    const auto row = [&d](RestoreRowCode code) { return d.row(restoreRowKind(code)); };
    switch (kind) {
    // The record's getter is handed over as a member pointer, so the decoding itself reads the
    // field and decides whether it applies. A new kind needs matching entries here and in
    // backupRowValueOf, captionText and backupRowText.
    case K::VP: return d.switchValue(&Record::handsfreeVOX);
    case K::VI: return d.switchValue(&Record::intercomVOX);
    case K::EDR: return d.switchValue(&Record::edr);
    case K::PLC: return d.switchValue(&Record::plc);
    case K::HQ: return d.switchValue(&Record::bitpoolRate);
    case K::ST: return d.switchValue(&Record::sidetone);
    case K::MB: return d.switchValue(&Record::microphoneBoost);
    case K::HC: return d.switchValue(&Record::hushwellControl);
    case K::AB: return d.switchValue(&Record::audioBoost);
    case K::FS: return d.switchValue(&Record::fmStationGuide);
    case K::AGC: return d.switchValue(&Record::autoGainControl);
    case K::VP8: return row(RestoreRowCode::k8VP);
    case K::ST8: return row(RestoreRowCode::k8ST);
    case K::MS8: return d.packedWord(kMotionSensorWord);
    case K::AC8: return row(RestoreRowCode::k8AC);
    case K::IV8: return d.packedWord(kAudioConcurraSensitivityWord);
    case K::NA8: return row(RestoreRowCode::k8NA);
    case K::RTG: return d.transmitGain();
    case K::ACT: return d.channelTimeoutSeconds();
    }
    return std::nullopt;
}

void writeMainRows(BackupRowsDisplay& out, Family family, const RestoreDecoding& d, int language) {
    const std::vector<BackupRowKind> rows = backupMainTabRows(family, d.backup());
    // Rows beyond the display's capacity are dropped instead of being written past the array.
    for (std::size_t i = 0; i < rows.size() && i < out.captions.size(); ++i) {
        out.captions[i] = backupRowCaption(rows[i], language);
        const std::optional<std::int32_t> v = decodedValue(rows[i], d);
        // Tests whether a value is present, not whether it is zero: a decoded 0 is a real setting
        // and gets its own text, while only an absent value gets the kept text.
        out.values[i] = v ? backupRowText(rows[i], *v, language) : keptText(language);
    }
}

// speedDialDataShow: rows 1 to 3.
void writeSpeedDials(BackupRowsDisplay& out, const RestoreDecoding& d, int language) {
    for (int n = 1; n <= 3; ++n) {
        // The caption counts from 1, while the arrays and the decoding count from 0.
        out.captions[n - 1] = formatText("%@ %d: ", {backupSpeedDialCaption(language), decimalText(n)});
        out.values[n - 1] = speedDialValue(d, n - 1, language);
    }
}

// Uses the date row for the radio region, the first rows for the presets in two columns, and the
// sixth row for RDS. The presets argument must not exceed ten, or preset 11 would land in the
// caption that RDS uses.
void writeFmRadio(BackupRowsDisplay& out, Family family, int presets, const RestoreDecoding& d, int language) {
    out.captionsLeftAligned = true;
    // Only these two families have a blank after the colon of the region caption.
    const bool blankAfterColon = family == Family::D13 || family == Family::D14;
    out.dateCaption = formatText(blankAfterColon ? "%@: " : "%@:", {backupRadioRegionCaption(language)});
    const std::optional<std::int32_t> region = d.fmRegion();
    out.dateValue = region ? std::string(RadioDialTexts::regionName(*region, language)) : keptText(language);
    for (int i = 1; i <= presets; ++i) {
        const std::optional<std::int32_t> frequency = d.fmPreset(i - 1);
        // A frequency of 0 is still a decoded value and becomes the empty-entry word inside
        // backupPresetText; the kept text stands for no value at all.
        const std::string text =
            frequency ? backupPresetText(i, *frequency, language) : presetField(i, keptText(language));
        if (i % 2 == 1) {
            // Odd presets go to the caption column: 1 to index 0, 3 to index 1, 9 to index 4.
            out.captions[static_cast<std::size_t>((i + 1) / 2 - 1)] = text;
        } else {
            // Even presets go beside them in the value column: 2 to index 0, 10 to index 4.
            out.values[static_cast<std::size_t>(i / 2 - 1)] = text;
        }
    }
    // Index 5 is fixed for both preset counts, just behind the last row that ten presets can fill.
    out.captions[5] = formatText("%@:", {RadioDialTexts::rdsCaption(language)});
    const std::optional<std::int32_t> rds = d.fmRds();
    out.values[5] = rds ? switchText(*rds != 0, language) : keptText(language);
}

// The two FM entries differ only in how many presets are written.
enum class TabContent { none, mainRows, speedDial, fm10, fm6 };

// What a family writes on each tab; `other` is an entry other than 1 to 3.
struct FamilyTabs {
    TabContent main, speedDial, fm, other;
};

// Some families repeat their main rows on every tab, and some write FM fields for an entry outside
// the three tabs. A family not named here gets main rows and speed dials only.
FamilyTabs familyTabs(Family family) {
    using C = TabContent;
    switch (family) {
    case Family::D1:
    case Family::D4:
    case Family::D19: return {C::mainRows, C::mainRows, C::mainRows, C::mainRows};
    case Family::D3:
    case Family::D5:
    case Family::D6:
    case Family::D7:
    case Family::D11:
    case Family::D20: return {C::mainRows, C::speedDial, C::fm10, C::none};
    case Family::D12:
    case Family::D13:
    case Family::D14:
    case Family::D17: return {C::mainRows, C::speedDial, C::fm10, C::fm10};
    case Family::D22: return {C::mainRows, C::speedDial, C::fm6, C::none};
    case Family::D8: return {C::mainRows, C::none, C::none, C::none};
    case Family::D26: return {C::none, C::none, C::none, C::none};
    default: return {C::mainRows, C::speedDial, C::none, C::none};
    }
}

}  // namespace

// Makes a stored number fit for a one-line field. Length is counted in characters, not bytes, so a
// multi-byte character is not cut in half.
std::string backupSpeedDialText(const std::string& number) {
    std::string out;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < number.size();) {
        const Utf8Character c = utf8CharacterAt(number, i);
        // Tested before appending, with a further character already at hand: a number of exactly
        // the limit stays whole, and the ellipsis appears only when something is left out.
        if (characters == kBackupSpeedDialLongestText) return out + "…";
        // A blank replaces such a character one for one, so it still counts towards the limit.
        if (breaksTheLine(c.code))
            out.push_back(' ');
        else if (c.code == kReplacementCharacter)
            out += "\uFFFD";
        else
            out.append(number, i, c.length);
        ++characters;
        // The loop ends only because the decoded length is at least one byte, also for malformed
        // input.
        i += c.length;
    }
    return out;
}

std::string_view backupSpeedDialCaption(int language) { return labels::SpeedDial.in(language); }
std::string_view backupEmptyEntryText(int language) { return RadioDialTexts::empty(language); }
std::string_view backupRadioRegionCaption(int language) { return kRadioRegionCaption.in(language); }

std::string backupRowCaption(BackupRowKind kind, int language) {
    return formatText("%@:", {captionText(kind, language)});
}

// Reads the record as it stands, without asking whether the headset would take the value;
// decodedValue is the counterpart that does ask.
std::int32_t backupRowValueOf(BackupRowKind kind, const Record& b) {
    switch (kind) {
    case K::VP: return b.handsfreeVOX();
    case K::VI: return b.intercomVOX();
    case K::EDR: return b.edr();
    case K::PLC: return b.plc();
    case K::HQ: return b.bitpoolRate();
    case K::ST: return b.sidetone();
    case K::MB: return b.microphoneBoost();
    case K::HC: return b.hushwellControl();
    case K::AB: return b.audioBoost();
    case K::FS: return b.fmStationGuide();
    case K::AGC: return b.autoGainControl();
    case K::VP8: return b.getBasicSetting82TVOXPhone();
    case K::ST8: return b.getBasicSetting82TSidetone();
    case K::MS8: return b.getBasicSetting82TMotionSensorSensitivity();
    case K::AC8: return b.getBasicSetting82TAudioConcurra();
    case K::IV8: return b.getBasicSetting82TAudioConcurraSensitivity();
    case K::NA8: return b.getBasicSetting82TNavigationAppOverlay();
    case K::RTG: return b.radioTransmitGain();
    case K::ACT: return b.audioChannelTimeout();
    }
    return 0;
}

// Expects the stored value, including the inverted ones. Most switches treat every nonzero value
// as on, but the EDR group is on at 0 and the station guide only at 1, so a 2 reads as enabled for
// VP and disabled for FS. IV8 runs backwards, with a stored 3 shown as 8.
std::string backupRowText(BackupRowKind kind, std::int32_t v, int language) {
    switch (kind) {
    case K::VP:
    case K::VI:
    case K::PLC:
    case K::HQ:
    case K::ST:
    case K::MB:
    case K::VP8:
    case K::ST8:
    case K::AC8:
    case K::NA8: return switchText(v != 0, language);
    // Held 1 when switched off.
    case K::EDR:
    case K::HC:
    case K::AB:
    case K::AGC: return switchText(v == 0, language);
    case K::FS: return switchText(v == 1, language);
    // The levels 2 and 3 borrow the words of the gains 12 and 17. Other values, 0 included, are
    // shown as plain numbers so that an unexpected one stays visible.
    case K::MS8: {
        if (v == 1) return std::string(TavkTexts::tavk_string_disable_in(language));
        if (v == 2) return Record::getRTGStringFromRTG_In(kLowGain, language);
        if (v == 3) return Record::getRTGStringFromRTG_In(kHighGain, language);
        return decimalText(v);
    }
    // 64-bit arithmetic: a damaged backup's word cannot overflow the difference.
    case K::IV8: return decimalText(11 - static_cast<long long>(v));
    case K::RTG: return Record::getRTGStringFromRTG_In(v, language);
    case K::ACT: return formatText("%d %@", {decimalText(v), TavkTexts::tavk_string_seconds_in(language)});
    }
    return {};
}

// Shows what the backup holds even where backupRowsDisplay would show the kept text.
std::string backupRowValue(BackupRowKind kind, const Record& b, int language) {
    return backupRowText(kind, backupRowValueOf(kind, b), language);
}

// The order of each list is the order of the rows on the page. Versions are tested from old to
// new, so a later test may rely on the earlier ones having returned.
std::vector<BackupRowKind> backupMainTabRows(Family family, const Record& b) {
    const auto older = [&](int major, int minor) { return b.compareVersionUpToMinorWithMajor_Minor(major, minor) < 0; };
    const auto at = [&](int major, int minor) { return b.compareVersionUpToMinorWithMajor_Minor(major, minor) == 0; };
    switch (family) {
    case Family::D1: return {K::VP, K::EDR, K::HQ};
    case Family::D2:
        // From 1.1 on the HC row is added at the end; the first five stay where they were.
        if (older(1, 1)) return {K::VP, K::VI, K::EDR, K::HQ, K::ST};
        return {K::VP, K::VI, K::EDR, K::HQ, K::ST, K::HC};
    case Family::D3: return {K::VP8, K::ST8, K::MS8, K::AC8, K::IV8, K::NA8};
    case Family::D4:
    case Family::D25: return {K::VP};
    case Family::D5: return {K::FS, K::HC};
    case Family::D7:
    case Family::D22: return {K::AB, K::VP, K::VI, K::HQ, K::ST, K::HC};
    case Family::D8:
    case Family::D15: return {K::ST};
    case Family::D9: return {K::EDR, K::HQ};
    case Family::D10: return {K::EDR, K::HQ, K::ST, K::HC, K::AGC};
    case Family::D11:
        // Versions before 1.1 lack the MS8 and NA8 rows. Later ones share the D3 list, and the
        // call goes one level deep because D3 returns its list directly.
        if (older(1, 1)) return {K::VP8, K::ST8, K::AC8, K::IV8};
        return backupMainTabRows(Family::D3, b);
    case Family::D12:
        if (older(1, 2)) return {K::VP, K::EDR, K::PLC};
        // Reached from 1.2 on, so 1.5 shows HQ where 1.1 showed PLC; ST joins at 2.0.
        if (older(2, 0)) return {K::VP, K::EDR, K::HQ};
        return {K::VP, K::EDR, K::HQ, K::ST};
    case Family::D13:
        if (older(4, 0)) return {K::VP, K::VI, K::EDR};
        if (at(4, 0)) return {K::VP, K::VI, K::EDR, K::PLC};
        if (at(4, 1)) return {K::VP, K::VI, K::EDR, K::PLC, K::HQ, K::MB};
        // Covers versions after 4.1 and before 5.0, since 4.0 and 4.1 have returned above. PLC is
        // gone again here, and from 5.0 on ST stands between HQ and MB.
        if (older(5, 0)) return {K::VP, K::VI, K::EDR, K::HQ, K::MB};
        return {K::VP, K::VI, K::EDR, K::HQ, K::ST, K::MB};
    case Family::D14:
    case Family::D18:
        if (older(4, 0)) return {K::VP, K::VI, K::EDR};
        if (at(4, 0)) return {K::VP, K::VI, K::EDR, K::PLC};
        if (at(4, 1)) return {K::VP, K::VI, K::EDR, K::PLC, K::HQ};
        // D18 stops here for every version after 4.1, while D14 gains the ST row at 5.0.
        if (family == Family::D18 || older(5, 0)) return {K::VP, K::VI, K::EDR, K::HQ};
        return {K::VP, K::VI, K::EDR, K::HQ, K::ST};
    case Family::D16: return {K::VP, K::VI, K::EDR, K::HQ, K::ST};
    case Family::D17:
    case Family::D21: return {K::VP, K::EDR, K::HQ, K::ST};
    case Family::D19: return {K::RTG, K::ACT};
    case Family::D20: return {K::AB, K::HQ, K::HC};
    case Family::D23: return {K::EDR, K::HQ, K::ST, K::HC};
    case Family::D24: return {K::VP, K::EDR};
    case Family::D6:
    case Family::D26: return {};
    }
    return {};
}

// The frequency comes in hundredths of a MHz, and 0 marks an unused preset. For preset 2, 8750
// gives "  2:   87.5 MHz".
std::string backupPresetText(int i, std::int32_t frequency, int language) {
    std::string value;
    if (frequency != 0) {
        // The frequency in MHz as the headset's single-precision division gives
        // it; written without the locale so a decimal comma never appears.
        const float mhz = static_cast<float>(frequency) / 100.0f;
        // More than enough: the widest 32-bit value, divided by 100 and written with one decimal,
        // takes about eleven characters. The result has no terminator, so the length comes from
        // the returned end pointer.
        char number[48];
        const auto [end, ec] =
            std::to_chars(number, number + sizeof number, static_cast<double>(mhz), std::chars_format::fixed, 1);
        // The written length, held to the buffer so the optimiser sees it bounded.
        const std::size_t written = ec == std::errc{} ? std::min<std::size_t>(end - number, sizeof number) : 0;
        const std::string_view digits(number, written);
        // Below 10000, that is below 100 MHz, two blanks make up for the missing digit: 10170
        // gives "101.7 MHz" without them.
        value = std::string(frequency < 10000 ? "  " : "") + std::string(digits) + " MHz";
    } else {
        value = std::string(backupEmptyEntryText(language));
    }
    return presetField(i, value);
}

BackupRowsDisplay backupRowsDisplay(std::int32_t deviceTarget, int selectedTab, const Record& backup, int language,
                                    std::int32_t fmRadioShowAndHide) {
    BackupRowsDisplay out;
    const Family family = backupRowsFamily(deviceTarget);
    const FamilyTabs tabs = familyTabs(family);
    // A tab number other than the three known ones is not an error; it takes the family's fourth
    // entry.
    const TabContent content = selectedTab == kTabMain        ? tabs.main
                               : selectedTab == kTabSpeedDial ? tabs.speedDial
                               : selectedTab == kTabFmRadio   ? tabs.fm
                                                              : tabs.other;
    // Returns the untouched display before any decoding is set up. A family with an empty row
    // list, such as D6 on its main tab, gets past this and still writes nothing.
    if (content == TabContent::none) return out;
    const RestoreDecoding decoding(deviceTarget, backup, fmRadioShowAndHide);
    switch (content) {
    // Already handled by the return above; listed so that the switch names every kind of content.
    case TabContent::none: break;
    case TabContent::mainRows: writeMainRows(out, family, decoding, language); break;
    case TabContent::speedDial: writeSpeedDials(out, decoding, language); break;
    case TabContent::fm10: writeFmRadio(out, family, kPresetsFull, decoding, language); break;
    case TabContent::fm6: writeFmRadio(out, family, kPresetsShort, decoding, language); break;
    }
    return out;
}

}  // namespace vl
