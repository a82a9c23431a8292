/*
 * Turns an operation name into its settings text in one language. The lookup tries the
 * firmware-dependent video mode first, then the registry joined from five per-area lists, then a
 * short list of operations without tables. The first match wins, and an unknown name gives an
 * empty string.
 */
#include <vector>

#include "settings/information_text_registry.h"
#include "settings/information_texts.h"
#include "settings/main_settings_texts.h"
#include "settings/radio_dial_page_texts.h"

namespace vl {

namespace {

// Operations without a table of their own.
struct PlainOperation {
    std::string_view name;
    std::string_view (*op)(int language);
};
constexpr PlainOperation kPlainOperations[] = {
    {"stringInformationAutomaticPowerOff", &MainSettingsTexts::stringInformationAutomaticPowerOff},
    {"stringInformationChannel", &MainSettingsTexts::stringInformationChannel},
    {"stringInformationVolume", &MainSettingsTexts::stringInformationVolume},
    {"stringInformationMicGain", &MainSettingsTexts::stringInformationMicGain},
    // The FM radio page's one information text.
    {"stringInformationRDS", &RadioDialTexts::stringInformationRDS},
};

// Handled apart because its function also needs the device record, which a pointer taking one int
// cannot pass.
constexpr std::string_view kVideoMode = "stringInformationVideoMode";

}  // namespace

std::span<const RegisteredText> informationTextTables() {
    // Built once; static initialisation is thread-safe.
    static const std::vector<RegisteredText> all = [] {
        std::vector<RegisteredText> joined;
        for (auto part :
             {detail::basicPageInformationTexts(), detail::audioInformationTexts(), detail::intercomInformationTexts(),
              detail::unitInformationTexts(), detail::cameraInformationTexts()}) {
            joined.insert(joined.end(), part.begin(), part.end());
        }
        return joined;
    }();
    // The vector is static and const, so the returned span stays valid after the call.
    return all;
}

std::string pageInformationText(std::string_view op, int language, const KUVOBluetoothDeviceData& data) {
    if (op == kVideoMode) return std::string(MainSettingsTexts::stringInformationVideoMode(language, data));
    // Entries with a null op are passed over, which keeps the call through the pointer valid.
    for (const RegisteredText& text : informationTextTables())
        if (text.op != nullptr && text.name == op) return std::string(text.op(language));
    for (const PlainOperation& plain : kPlainOperations)
        if (plain.name == op) return std::string(plain.op(language));
    return {};
}

}  // namespace vl
