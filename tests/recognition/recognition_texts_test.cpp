// The recognition texts: every language fills the same placeholders as
// English, untranslated indexes fall back to English, and the worker's
// lines read as the rider sees them.
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "core/texts/format_text.h"
#include "recognition/recognition_texts.h"

namespace {

namespace rt = vl::RecognitionTexts;

std::vector<vl::Placeholder> sortedPlaceholders(std::string_view pattern) {
    auto p = vl::placeholdersOf(pattern);
    std::sort(p.begin(), p.end());
    return p;
}

struct TextCase {
    const char* name;
    std::function<std::string(int)> text;
    int translatedUpTo;  // languages 1 .. this one are translated
};

const std::vector<TextCase>& cases() {
    static const std::vector<TextCase> all{
        {"stringInstruction", [](int n) { return rt::stringInstruction(n); }, 12},
        {"stringMessageDeviceOtherThan", [](int n) { return std::string(rt::stringMessageDeviceOtherThan(n)); }, 12},
        {"stringMessageRestartingManager", [](int n) { return std::string(rt::stringMessageRestartingManager(n)); },
         10},
        {"stringNODeviceSelected", [](int n) { return std::string(rt::stringNODeviceSelected(n)); }, 12},
        {"deviceNotAvailable", [](int n) { return std::string(rt::deviceNotAvailable(n)); }, 12},
        {"deviceStoppedResponding", [](int n) { return std::string(rt::deviceStoppedResponding(n)); }, 12},
        {"cannot restore VOX Phone", [](int n) { return rt::tavk_string_cannot_restore_in(665, n); }, 12},
        {"for_status recognised",
         [](int n) { return *rt::tavk_string_for_status_in("Device recognized successfully", n); }, 12},
    };
    return all;
}

TEST(RecognitionTexts, TranslationsKeepThePlaceholdersAndFallBackToEnglish) {
    for (const TextCase& c : cases()) {
        SCOPED_TRACE(c.name);
        const std::string english = c.text(0);
        ASSERT_FALSE(english.empty());
        for (int n = 1; n <= 12; ++n) {
            const std::string t = c.text(n);
            EXPECT_EQ(sortedPlaceholders(t), sortedPlaceholders(english)) << "language " << n;
            if (n <= c.translatedUpTo) {
                EXPECT_NE(t, english) << "language " << n << " is not translated";
            } else {
                EXPECT_EQ(t, english) << "language " << n;
            }
        }
        for (int n : {-1, 13, 1000}) EXPECT_EQ(c.text(n), english);
    }
}

TEST(RecognitionTexts, InstructionEndsWithTheNextStep) {
    EXPECT_THAT(rt::stringInstruction(0), ::testing::EndsWith("\n\n3. Press the [NEXT >] button."));
    EXPECT_THAT(rt::stringInstruction(0), ::testing::StartsWith("1. Power off your product"));
    EXPECT_EQ(rt::stringInstructionPressNextButtonAt(4, 0), "4. Press the [NEXT >] button.");
}

TEST(RecognitionTexts, CannotRestoreNamesTheSetting) {
    EXPECT_EQ(rt::tavk_string_cannot_restore_in(654, 0), "Cannot restore Device Setting");
    EXPECT_EQ(rt::tavk_string_cannot_restore_in(671, 2), "UKW-Radio-Einstellung kann nicht wiederhergestellt werden");
    // Languages 11 and 12 keep the English pattern with their own name.
    EXPECT_EQ(rt::tavk_string_cannot_restore_in(682, 12), "Cannot restore Limit czasu kanału audio");
    EXPECT_EQ(rt::tavk_string_cannot_restore_in(239, 5), "EDR을(를) 복구할 수 없습니다");
    EXPECT_EQ(rt::tavk_string_cannot_restore_in(1, 0), "Cannot restore PS key 1");
}

TEST(RecognitionTexts, StatusOfTheLink) {
    EXPECT_EQ(rt::tavk_string_for_status_in("Device recognized successfully", 0), "Device recognized successfully");
    EXPECT_EQ(rt::tavk_string_for_status_in("Firmware management mode", 0), "Firmware management mode");
    EXPECT_EQ(rt::tavk_string_for_status_in("Device not available", 0), std::nullopt);
    EXPECT_EQ(rt::tavk_string_for_status_in("", 3), std::nullopt);
}

TEST(RecognitionTexts, RecognisedLineOnTheRecognitionPage) {
    const std::string line = rt::recognizedStatusLine(4, 0x5623, "Device recognized successfully", 0);
    EXPECT_THAT(line, ::testing::StartsWith("Device recognized successfully. "));
    EXPECT_THAT(line, ::testing::HasSubstr("FIRMWARE UPDATE"));
    for (int n = 0; n < 13; ++n) {
        const std::string l = rt::recognizedStatusLine(4, 0x5623, "Device recognized successfully", n);
        EXPECT_EQ(l.find("%@"), std::string::npos) << n;
    }
}

}  // namespace
