/*
 * Checks the text that asks the user about an update: that the translations agree with English on
 * their placeholders, and that the filled text names both the published and the running version.
 */
#include "core/manager_update_texts.h"

#include <gtest/gtest.h>

#include "core/texts/format_text.h"

namespace vl {
namespace {

TEST(ManagerUpdateTexts, EveryLanguageFillsTheSamePlaceholdersInTheSameOrder) {
    // Language 0 is English and serves as the reference. Comparing the whole sequence catches a
    // placeholder that is missing, doubled or moved in a translation.
    const auto english = placeholdersOf(managerUpdateInstructionPattern(0));
    ASSERT_EQ(english.size(), 11u);
    for (int language = 1; language <= 12; ++language) {
        const auto pattern = managerUpdateInstructionPattern(language);
        EXPECT_NE(pattern, managerUpdateInstructionPattern(0)) << "language " << language << " is not translated";
        EXPECT_EQ(placeholdersOf(pattern), english) << "language " << language;
    }
    // A language number outside 0 to 12 falls back to English, on both sides of the range.
    for (int outside : {-1, 13, 1000})
        EXPECT_EQ(managerUpdateInstructionPattern(outside), managerUpdateInstructionPattern(0));
}

// A secondary number of 0 is left out, so 2.0.0 shows as "v2.0", while 1.6.3 shows in full as
// "v1.6.3".
TEST(ManagerUpdateTexts, InstructionShowsBothVersions) {
    ManagerVersion published;
    published.major = 2;
    published.minor = 0;
    published.secondary = 0;
    EXPECT_EQ(managerUpdateInstruction(0, "VOSTRELIN Device Manager", published, "YES", "NO"),
              "Newer version of VOSTRELIN Device Manager is available. Would you like to update VOSTRELIN Device "
              "Manager to v2.0?\n\nPressing the [YES] button will close this program and start downloading the "
              "update. Install the update after downloading.\nPressing the [NO] button will start VOSTRELIN "
              "Device Manager v1.6.2 without updating.");
    published = ManagerVersion{1, 6, 3, {}};
    const std::string german = managerUpdateInstruction(2, "T", published, "JA", "NEIN");
    EXPECT_NE(german.find("T auf v1.6.3 aktualisieren"), std::string::npos) << german;
    EXPECT_NE(german.find("[NEIN]"), std::string::npos);
    EXPECT_NE(german.find("T v1.6.2 ohne"), std::string::npos);
}

}  // namespace
}  // namespace vl
