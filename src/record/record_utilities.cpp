// Class operations shared by pages and workers: transmit-gain texts, FM
// preset checks, settings tab captions and the speed-dial unit form.
#include <algorithm>

#include "record/KUVOBluetoothDeviceData.h"
#include "record/utf8_text.h"

namespace vl {

// Low, Medium, High per interface language, in language order.
const std::array<const char*, kUiLanguageCount* 3> kRadioTransmitGainTexts = {
    "Low",     "Medium",     "High",     // English
    "Faible",  "Moyen",      "Élevé",    // French
    "Niedrig", "Mittel",     "Hoch",     // German
    "Basso",   "Medio",      "Alto",     // Italian
    "低",      "中",         "高",       // Japanese
    "낮음",    "보통",       "높음",     // Korean
    "Baja",    "Media",      "Alta",     // Spanish
    "Laag",    "Gemiddeld",  "Hoog",     // Dutch
    "Низкий",  "Средний",    "высокий",  // Russian
    "低",      "中",         "高",       // Chinese
    "Matala",  "Keskisuuri", "Korkea",   // Finnish
    "Nízká",   "Střední",    "Vysoká",   // Czech
    "Niskie",  "Średnie",    "Wysokie",  // Polish
};

const std::array<FmRegionBand, kFmRegionCount> kFmRegionBands = {{
    {7600, 10800, 10},
    {8750, 10790, 20},
    {8750, 10800, 10},
    {8750, 10790, 20},
    {8750, 10800, 10},
    {7600, 9500, 10},
}};

}  // namespace vl

namespace {

struct TabCaption {
    const char* key;  // keyboard shortcut, with Shift and Command
    const char* shortcutText;
    std::array<const char*, vl::kUiLanguageCount> titles;
};

// Settings tabs 1 (main), 2 (speed dial) and 3 (FM radio).
const std::array<TabCaption, 3> kTabCaptions = {{
    {"B",
     "[S][C]-B",
     {"Basic", "Basique", "Basic", "Base", "基本", "기본", "Básico", "Basis", "Основной", "基本", "Perus", "Základní",
      "Podstawowe"}},
    {"S",
     "[S][C]-S",
     {"Speed Dial", "Appel Rapide", "Kurzwahl", "Chiamata Rapida", "Speedダイヤル", "스피드 다이얼", "Marcación Rápida",
      "Snelkeuze", "Быстрый Набор", "快速拨号", "Pikavalinta", "Rychlé vytáčení", "Szybkie wybieranie"}},
    {"F",
     "[S][C]-F",
     {"FM Radio", "Radio FM", "UKW-Radio", "Radio FM", "FMラジオ", "FM 라디오", "Radio FM", "FM-radio", "FM-радио",
      "FM 广播", "Radio", "FM rádio", "Radio FM"}},
}};

// Decodes UTF-8 strictly (no overlongs, no surrogates, at most U+10FFFF)
// and counts the UTF-16 units the text takes; false for invalid input.
bool utf16LengthOf(const std::string& bytes, int32_t& length) {
    length = 0;
    size_t i = 0;
    while (i < bytes.size()) {
        const auto b0 = static_cast<unsigned char>(bytes[i]);
        int extra;
        uint32_t cp;
        if (b0 < 0x80) {
            extra = 0;
            cp = b0;
        } else if ((b0 & 0xE0) == 0xC0) {
            extra = 1;
            cp = b0 & 0x1F;
        } else if ((b0 & 0xF0) == 0xE0) {
            extra = 2;
            cp = b0 & 0x0F;
        } else if ((b0 & 0xF8) == 0xF0) {
            extra = 3;
            cp = b0 & 0x07;
        } else {
            return false;
        }
        if (i + static_cast<size_t>(extra) >= bytes.size()) return false;  // truncated sequence
        for (int k = 1; k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(bytes[i + static_cast<size_t>(k)]);
            if ((b & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (b & 0x3F);
        }
        static constexpr uint32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        length += cp >= 0x10000 ? 2 : 1;
        i += static_cast<size_t>(extra) + 1;
    }
    return true;
}

}  // namespace

int32_t KUVOBluetoothDeviceData::getIndexFromRTG(int32_t gain) {
    if (gain == 12) return 0;  // Low
    if (gain == 17) return 2;  // High
    return 1;                  // Medium
}

std::string KUVOBluetoothDeviceData::getRTGStringFromRTG_In(int32_t gain, int32_t language) {
    // A language outside the table reads English rather than past its end.
    const int32_t lang = (language >= 0 && language < vl::kUiLanguageCount) ? language : 0;
    return vl::kRadioTransmitGainTexts[static_cast<size_t>(lang * 3 + getIndexFromRTG(gain))];
}

int32_t KUVOBluetoothDeviceData::checkFMPresetValidWithRegion_FMRadioPreset(int32_t region, int32_t preset) {
    // An unknown region has no band: nothing is inside it.
    if (region < 0 || region >= vl::kFmRegionCount) return 1;
    const vl::FmRegionBand& band = vl::kFmRegionBands[static_cast<size_t>(region)];
    if (preset < band.lowest || preset > band.highest) return 1;
    if (band.lowest % band.step != preset % band.step) return 2;
    return 0;
}

vl::RecordText KUVOBluetoothDeviceData::getTabText_With_In_SetEquivalentTo(int32_t tab, bool shortcut, int32_t language,
                                                                           vl::KeyEquivalentTarget* button) {
    if (language < 0 || language >= vl::kUiLanguageCount) return std::nullopt;
    if (tab < 1 || tab > static_cast<int32_t>(kTabCaptions.size())) return std::nullopt;
    const TabCaption& caption = kTabCaptions[static_cast<size_t>(tab - 1)];
    if (button != nullptr) {
        button->setKeyEquivalentModifierMask(vl::kShiftKeyMask | vl::kCommandKeyMask);
        button->setKeyEquivalent(caption.key);
    }
    if (shortcut) return std::string(caption.shortcutText);
    return std::string(caption.titles[static_cast<size_t>(language)]);
}

int32_t KUVOBluetoothDeviceData::getSpeedDialString_FromArray(vl::RecordText& text, std::span<const uint16_t> units) {
    std::string bytes;
    const size_t count = std::min<size_t>(units.size(), vl::kSpeedDialUnits);
    for (size_t i = 0; i < count; ++i) {
        const auto byte = static_cast<char>(units[i] & 0xFF);
        if (byte == 0) break;
        bytes.push_back(byte);
    }
    int32_t length = 0;
    if (!utf16LengthOf(bytes, length)) {
        text = std::nullopt;
        return 0;
    }
    text = std::move(bytes);
    return length;
}

int32_t KUVOBluetoothDeviceData::getSpeedDialArray_FromString(std::span<uint16_t> units, const vl::RecordText& text) {
    if (!text.has_value() || text->empty()) return 0;
    const std::string& bytes = *text;
    const size_t count = std::min<size_t>(units.size(), vl::kSpeedDialUnits);
    // Whole characters only: a character cut in two would make the number
    // unreadable when the headset gives it back.
    size_t taken = 0;
    while (taken < bytes.size()) {
        const size_t length = vl::utf8CharacterAt(bytes, taken).length;
        if (taken + length > count) break;
        taken += length;
    }
    for (size_t i = 0; i < count; ++i) {
        // Each byte widened as a signed byte, as the headset's form has it.
        units[i] = i < taken ? static_cast<uint16_t>(static_cast<int16_t>(static_cast<signed char>(bytes[i]))) : 0;
    }
    return static_cast<int32_t>(taken * 2);
}
