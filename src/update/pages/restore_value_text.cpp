/*
 * Words a decoded settings value as the text shown in the preview. The rendering picks the rule: a
 * switch word, a shifted number, a gain level, a choice among text tables, a headset language or a
 * channel name. Values without a case of their own fall to a default in each rule, so a value from
 * a damaged backup still gets a text. All functions depend only on their arguments and constant
 * tables, and the language is passed along to every lookup.
 */
#include "update/pages/restore_value_text.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "core/texts/controller_texts.h"
#include "core/texts/headset_language_names.h"
#include "core/texts/setting_labels.h"
#include "core/texts/text_macros.h"
#include "record/KUVOBluetoothDeviceData.h"

namespace vl {
namespace {

using Record = KUVOBluetoothDeviceData;
using R = RestoreValueRendering;

// ---- Value texts -------------------------------------------------------------
// The value words are the all-settings sheet's own tables.
constexpr const TextTable& kValMusic = labels::Music;
constexpr const TextTable& kValIntercom = labels::Intercom;
constexpr const TextTable& kValOff = labels::EqOff;
constexpr const TextTable& kValBalance = labels::EqBalance;
constexpr const TextTable& kValBassBoost = labels::EqBassBoost;
// The TZ tables give the boost wording of kEqMusic; the plain boost tables belong to kEq. The two
// renderings also number their choices differently, so their tables can't be swapped.
constexpr const TextTable& kValBassBoostTZ = labels::EqBassBoostTZ;
constexpr const TextTable& kValMidBoost = labels::EqMidBoost;
constexpr const TextTable& kValTrebleBoost = labels::EqTrebleBoost;
constexpr const TextTable& kValTrebleBoostTZ = labels::EqTrebleBoostTZ;
constexpr const TextTable& kValMusicBalance = labels::EqMusicBalance;
constexpr const TextTable& kValMusicEnhanced = labels::EqMusicEnhanced;
constexpr const TextTable& kValVoice = labels::EqVoice;
constexpr const TextTable& kValESSLight = labels::ESSLight;
constexpr const TextTable& kValHeadlightPlusESS = labels::HeadlightESS;
constexpr const TextTable& kValFlashingLightPlusESS = labels::FlashingLightESS;
constexpr const TextTable& kValDisabledFunction = labels::DisabledFunction;
constexpr const TextTable& kValSingleShot = labels::SingleShot;
constexpr const TextTable& kValBurstShot = labels::BurstShot;
constexpr const TextTable& kValVideoMode = labels::VideoMode;
constexpr const TextTable& kValTimelapseMode = labels::TimelapseMode;
constexpr const TextTable& kVal1080p30fps = labels::Resolution1080p30;
constexpr const TextTable& kVal720p60fps = labels::Resolution720p60;
constexpr const TextTable& kVal720p30fps = labels::Resolution720p30;
constexpr const TextTable& kVal1Sec = labels::OneSecond;
constexpr const TextTable& kVal10Secs = labels::TenSeconds;
constexpr const TextTable& kVal1Min = labels::OneMinute;
constexpr const TextTable& kVal3Mins = labels::ThreeMinutes;
constexpr const TextTable& kVal5Mins = labels::FiveMinutes;

// A value the restore does not write: the headset keeps its own setting.
VL_TEXT_TABLE(kValKept, "Kept as on the headset", "Conservé comme sur le casque", "Bleibt wie im Headset",
              "Resta come sull'auricolare", "ヘッドセットの設定のまま", "헤드셋 설정 유지",
              "Queda como en el auricular", "Blijft zoals op de headset", "Остаётся как на гарнитуре",
              "保持耳机上的设置", "Pysyy kuten kuulokkeessa", "Zůstává jako v soupravě", "Zostaje jak w zestawie");

// ---- Headset languages and channels ----------------------------------------------
constexpr std::array<std::string_view, 13> kFirstChannelName = {
    "CH 1 (Common)",    "Canal 1 (commun)", "Kanal 1 (gemeinsam)", "Canale 1 (comune)",
    "CH 1 (共通)",      "CH 1 (공용)",      "Canal 1 (común)",     "Kanaal 1 (gemeenschappelijk)",
    "Канал 1 (общий)",  "频道 1 (公共)",    "Kanava 1 (yhteinen)", "Kanál 1 (společný)",
    "Kanał 1 (wspólny)"};
// Indexed by interface language in the same order as kFirstChannelName. The size of this array is
// the language bound for both, so they must grow together.
constexpr std::array<std::string_view, 13> kChannelWord = {
    "CH", "Canal", "Kanal", "Canale", "CH", "CH", "Canal", "Kanaal", "Канал", "频道", "Kanava", "Kanál", "Kanał"};

// The longest 64-bit value takes 20 characters with its sign, plus the terminator, so 24 bytes are
// enough.
std::string number(std::int64_t v) {
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%lld", static_cast<long long>(v));
    return buffer;
}

std::string text(const TextTable& table, int language) { return std::string(table.in(language)); }

// The index is not checked here and must be 0, 1 or 2; the callers narrow every value to one of
// these first.
std::string levelText(int index, int language) {
    // The level words are the record's texts of the gains 12, 15 and 17.
    static constexpr std::int32_t kGains[] = {12, 15, 17};
    return Record::getRTGStringFromRTG_In(kGains[index], language);
}

// Maps a headset language value to its entry in the language names.
int languageEntry(R rendering, std::int32_t v) {
    // Each rendering numbers the languages in its own way, while the name list has a single order.
    // Values a numbering does not know map to entry 0, English.
    switch (rendering) {
    case R::kLangA: return (v >= 1 && v <= 10) ? v : 0;
    case R::kLangB:
        // Values 1 to 10 match the name list; the last three are out of order: 11 gives entry 14,
        // 12 gives 15 and 13 gives 12.
        if (v >= 1 && v <= 10) return v;
        if (v == 11) return 14;
        if (v == 12) return 15;
        if (v == 13) return 12;
        return 0;
    case R::kLangC:
        if (v >= 1 && v <= 5) return v;
        // This numbering has no value for entry 6, so later values move up by one: 5 stays 5, 6
        // gives 7 and 10 gives 11.
        if (v >= 6 && v <= 10) return v + 1;
        return 0;
    case R::kLangD:
        if (v >= 1 && v <= 8) return v;
        // 9 and 10 are not in this numbering and read as entry 0, though 11 and 12 map to
        // themselves.
        if (v == 11 || v == 12) return v;
        return 0;
    default: return 0;
    }
}

}  // namespace

std::string_view restoreKeptText(int language) { return kValKept.in(language); }

std::string_view restoreHeadsetLanguageName(int entry, int language) {
    // The sheet's names; an entry outside the list reads as the first.
    return headsetLanguageName(entry >= 0 && entry < kHeadsetLanguageCount ? entry : 0, language);
}

std::string restoreChannelName(std::int32_t channel, int language) {
    // The channel arrays are indexed directly, so an unknown language must become 0 before the
    // lookup.
    if (language < 0 || language >= static_cast<int>(kChannelWord.size())) {
        language = 0;
    }
    const auto index = static_cast<std::size_t>(language);
    if (channel == 1) {
        return std::string(kFirstChannelName[index]);
    }
    // Channel 3 in language 1 gives "Canal 3"; only channel 1 has a full name of its own.
    return std::string(kChannelWord[index]) + " " + number(channel);
}

std::string renderRestoreValue(RestoreValueRendering rendering, std::int32_t v, int language) {
    const auto enabled = [&] { return std::string(TavkTexts::tavk_string_enabled_in(language)); };
    const auto disabled = [&] { return std::string(TavkTexts::tavk_string_disabled_in(language)); };
    const auto disable = [&] { return std::string(TavkTexts::tavk_string_disable_in(language)); };
    switch (rendering) {
    case R::kSwitch: return v != 0 ? enabled() : disabled();
    // Inverted switch in which only 1 means off. It agrees with kSwitch0On for 0 and 1 but differs
    // beyond: 2 reads as enabled here and as disabled there.
    case R::kSwitch1Off: return v == 1 ? disabled() : enabled();
    case R::kSwitch0On: return v == 0 ? enabled() : disabled();
    // 64-bit arithmetic: a corrupt backup value near the int32 limits must not overflow.
    case R::kNum: return number(v);
    case R::kNumPlus1: return number(static_cast<std::int64_t>(v) + 1);
    case R::kNumMinus1: return number(static_cast<std::int64_t>(v) - 1);
    case R::kNumMinus7: return number(static_cast<std::int64_t>(v) - 7);
    // Reverses a scale: 1 shows as 10, 10 as 1, and 0 as 11.
    case R::kElevenMinusNum: return number(11 - static_cast<std::int64_t>(v));
    case R::kLevel:
        if (v == 0) return disable();
        // 1, 2 and 3 select the gains 12, 15 and 17; any other nonzero value also gets the highest
        // level.
        return levelText(v == 1 ? 0 : v == 2 ? 1 : 2, language);
    // Here 1 is the off value, not 0. 2 gives the lowest level and everything else, 0 included,
    // the highest; the middle level is not used.
    case R::kMotion:
        if (v == 1) return disable();
        return levelText(v == 2 ? 0 : 2, language);
    // Counts from 0 and has no off value: 0, 1 and 2 select the gains 12, 15 and 17, and other
    // values read as 17.
    case R::kGain: return levelText(v == 0 ? 0 : v == 1 ? 1 : 2, language);
    // The default is the middle level: 1 is lowest, 3 is highest, and 0, 2 or an unlisted value
    // gives the middle one.
    case R::kEssLevel: return levelText(v == 1 ? 0 : v == 3 ? 2 : 1, language);
    // 0 and unlisted values show the plain ESS light text.
    case R::kEssMode:
        return text(v == 1   ? kValHeadlightPlusESS
                    : v == 2 ? kValFlashingLightPlusESS
                    : v == 3 ? kValDisabledFunction
                             : kValESSLight,
                    language);
    // Only 1 reads as music; 0, which is also the value used without a backup, reads as intercom.
    case R::kSource: return text(v == 1 ? kValMusic : kValIntercom, language);
    case R::kEq:
        return text(v == 1   ? kValBalance
                    : v == 2 ? kValBassBoost
                    : v == 3 ? kValMidBoost
                    : v == 4 ? kValTrebleBoost
                             : kValOff,
                    language);
    case R::kEqMusic:
        return text(v == 1   ? kValMusicEnhanced
                    : v == 2 ? kValVoice
                    : v == 3 ? kValBassBoostTZ
                    : v == 4 ? kValTrebleBoostTZ
                             : kValMusicBalance,
                    language);
    case R::kLangA:
    case R::kLangB:
    case R::kLangC:
    // Two steps: the value becomes a list entry under its own numbering, then the entry is named
    // in the interface language. For example, 6 under kLangC names entry 7.
    case R::kLangD: return std::string(restoreHeadsetLanguageName(languageEntry(rendering, v), language));
    case R::kChannel: return restoreChannelName(v, language);
    case R::kPhoto: return text(v == 0 ? kValSingleShot : kValBurstShot, language);
    case R::kVideoMode: return text(v == 0 ? kValVideoMode : kValTimelapseMode, language);
    // 0 and 1 have their own text and all other values share the last one; kInterval works the
    // same way.
    case R::kResolution: return text(v == 0 ? kVal1080p30fps : v == 1 ? kVal720p60fps : kVal720p30fps, language);
    case R::kTimelapse: return text(v == 0 ? kVal1Sec : kVal10Secs, language);
    case R::kInterval: return text(v == 0 ? kVal1Min : v == 1 ? kVal3Mins : kVal5Mins, language);
    }
    // Reached only when the rendering matches no case above; the result is then an empty text.
    // With no default label, compilers that warn about unhandled enumerators can point out a newly
    // added rendering.
    return {};
}

}  // namespace vl
