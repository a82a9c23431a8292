/*
 * Pins the pattern language of formatText: sequential and positional placeholders, escaped percent
 * signs, and what stays literal. Fixed cases run through FillsPattern one by one, and a random
 * test then checks bounds that hold for patterns of any shape. placeholdersOf is tested beside
 * them because its numbering has to agree with the arguments the formatter picks.
 */
#include "core/texts/format_text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

struct FormatCase {
    // Streamed on failure, since the parameterized cases are otherwise told apart only by their
    // index.
    const char* label;
    std::string pattern;
    std::vector<std::string> args;
    std::string expected;
};

// The views point into `args`, which therefore has to outlive the call; the returned string owns
// its text.
std::string format(const std::string& pattern, const std::vector<std::string>& args) {
    std::vector<std::string_view> views(args.begin(), args.end());
    return vl::formatText(pattern, views);
}

class FormatTextCases : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatTextCases, FillsPattern) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(format(c.pattern, c.args), c.expected) << c.label;
}

// A positional placeholder does not move the sequential count: "%@ %1$@ %@" with a and b takes a,
// then a again, then b. A missing argument leaves nothing behind, while an unknown conversion is
// copied as it stands.
INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatTextCases,
    testing::Values(
        FormatCase{"two in order", "%@ %@", {"a", "b"}, "a b"},
        FormatCase{"join", "%@. %@", {"Device recognized", "Ready"}, "Device recognized. Ready"},
        FormatCase{"fewer args than placeholders", "%@ and %@", {"a"}, "a and "},
        FormatCase{"no args", "x %@ y %d", {}, "x  y "},
        FormatCase{"more args than placeholders", "%@!", {"a", "b", "c"}, "a!"},
        FormatCase{"no placeholder", "Press NEXT to proceed.", {"MODE"}, "Press NEXT to proceed."},
        FormatCase{"escaped percent", "100%% sure", {}, "100% sure"},
        FormatCase{"escaped placeholder kept for later", "Ready for %%@. %@", {"warning"}, "Ready for %@. warning"},
        FormatCase{"decimal", "[58][erase][%d]", {"7"}, "[58][erase][7]"},
        FormatCase{"reordered", "%2$@ %1$@", {"a", "b"}, "b a"},
        FormatCase{"positional repeated", "%1$@-%1$@", {"x"}, "x-x"},
        FormatCase{"positional out of range", "<%3$@>", {"a"}, "<>"},
        FormatCase{"positional zero", "<%0$@>", {"a"}, "<>"},
        FormatCase{"too many digits stays literal", "%12345$@", {"a"}, "%12345$@"},
        FormatCase{"mixed positional and sequential", "%@ %1$@ %@", {"a", "b"}, "a a b"},
        FormatCase{"trailing percent", "50%", {"a"}, "50%"},
        FormatCase{"unknown conversions stay literal", "%s %x %", {"a"}, "%s %x %"},
        FormatCase{"positional without conversion", "%2$", {"a", "b"}, "%2$"},
        FormatCase{"argument is never a pattern", "<%@>", {"%@%d%%%1$@"}, "<%@%d%%%1$@>"},
        FormatCase{"empty pattern", "", {"a"}, ""},
        FormatCase{"utf8 around placeholder", "%@の準備完了", {"デバイス認識"}, "デバイス認識の準備完了"},
        FormatCase{"translation missing a placeholder", "Prêt", {"MODE", "x"}, "Prêt"}));

TEST(FormatText, DecimalTextFillsDecimalPlaceholder) {
    EXPECT_EQ(vl::decimalText(-5), "-5");
    EXPECT_EQ(vl::decimalText(0), "0");
    // The value needs more than 32 bits, so narrowing on the way would change the digits.
    EXPECT_EQ(vl::formatText("[%d]", {vl::decimalText(1234567890123LL)}), "[1234567890123]");
}

TEST(FormatText, PlaceholdersAreNumberedLikeTheFormatter) {
    using P = vl::Placeholder;
    EXPECT_EQ(vl::placeholdersOf("%@ x %d"), (std::vector<P>{{1, '@'}, {2, 'd'}}));
    EXPECT_EQ(vl::placeholdersOf("%2$@ %1$@"), (std::vector<P>{{2, '@'}, {1, '@'}}));
    // The escaped "%%" uses up its percent sign, so the "@" after it is plain text and the later
    // "%@" is number 1.
    EXPECT_EQ(vl::placeholdersOf("%%@ %@"), (std::vector<P>{{1, '@'}}));
    EXPECT_TRUE(vl::placeholdersOf("100%% %s").empty());
}

// Arbitrary patterns made of the formatter's special characters: the output may
// only be built from the pattern and the arguments (the sanitizers catch any read
// outside them).
TEST(FormatText, ArbitraryPatternsStayInsideTheirArguments) {
    // The fixed seed repeats the same engine sequence on each run, so a failing pattern comes up
    // again with the same standard library.
    std::mt19937 rng(20261219);
    const std::string alphabet = "%@d$0123x.";
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 12);
    std::uniform_int_distribution<int> argCount(0, 3);
    for (int round = 0; round < 20000; ++round) {
        std::string pattern;
        for (int i = length(rng); i > 0; --i) pattern += alphabet[pick(rng)];
        std::vector<std::string> args;
        // Counts down, so three arguments are "D", "C" and "B". These capitals are not in the
        // alphabet, which tells inserted text from pattern text.
        for (int i = argCount(rng); i > 0; --i) args.push_back(std::string(1, static_cast<char>('A' + i)));
        const std::string out = format(pattern, args);
        std::size_t budget = pattern.size();
        // A loose bound that allows each argument once per pattern character: 12 characters and
        // three one-letter arguments allow 12 + 3 * 12 = 48.
        for (const auto& a : args) budget += a.size() * pattern.size();
        ASSERT_LE(out.size(), budget) << pattern;
        for (char ch : out) {
            ASSERT_TRUE(alphabet.find(ch) != std::string::npos || (ch >= 'A' && ch <= 'D')) << pattern;
        }
    }
}

}  // namespace
