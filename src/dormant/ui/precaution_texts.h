#pragma once
#include <string_view>

// The precaution page's texts by interface language. Each returns English for
// language 0 and for every language its table has no entry for.
namespace vl {

struct PrecautionTexts {
    static std::string_view stringPrecaution(int language);
    static std::string_view stringMakeSafe(int language);
    static std::string_view stringEnterPassword(int language);
    static std::string_view stringConfirmPassword(int language);
    static std::string_view stringNote(int language);
    static std::string_view stringShowPrecaution(int language);
    static std::string_view stringMore(int language);
    static std::string_view stringErrorMessageEmptyPassword(int language);
    static std::string_view stringErrorMessageConfirmPassword(int language);
    static std::string_view stringAboutDeviceConversionPrecaution(int language);
    static std::string_view stringAboutDeviceConversionNote(int language);
};

}  // namespace vl
