// Whole-table checks over every registered text: shape, encoding, placeholders
// and the English fall-back.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/texts/format_text.h"
#include "core/texts/text_registry.h"
#include "texts/text_check.h"

namespace {

using vl::RegisteredText;

// Sorting lets a translation use its placeholders in another order than English. Repeats are kept,
// so a placeholder used twice must also appear twice in the translation.
std::vector<vl::Placeholder> sortedPlaceholders(std::string_view pattern) {
    auto found = vl::placeholdersOf(pattern);
    std::sort(found.begin(), found.end());
    return found;
}

// Tables that cover fewer than the twelve translated languages: first language and count.
const std::map<std::string_view, std::pair<int, int>> kPartialTables = {
    {"tavk_string_ok_in", {5, 1}},
    {"tavk_string_version_in", {3, 10}},
    {"tavk_string_kuvo_product_in", {1, 10}},
    {"tavk_string_oem_product_in", {1, 10}},
    {"tavk_status_default_usb_in[ready, modes 2 and 4]", {10, 3}},
    {"stringDeviceConversion1UnplugUSBCableFromMac", {4, 1}},
    {"stringDeviceConversion2PlugUSBCableToMacAgain", {4, 1}},
    {"stringDeviceConversionPlugUSBCableToMac", {1, 10}},
    {"stringDeviceConversionUnPlugAndPlugUSBCableToMac", {1, 10}},
    {"stringDeviceConversionConnectAndTurnOn", {1, 10}},
    {"stringDeviceConversionDeviceIsNotFound", {1, 10}},
    {"stringDeviceConversionFailedToOpenUSB", {1, 10}},
    {"stringDeviceConversionDeviceIsInModeOfUpdating", {1, 10}},
    {"stringDeviceConversionDeviceIsSafe", {1, 10}},
    {"stringDeviceConversionDeviceIsActivated", {1, 10}},
    {"stringDeviceConversionActivatingDevice", {1, 10}},
    {"stringDeviceConversionInvalidPasswordWithhaveAlternativeInputDevices[YES]", {1, 10}},
    {"stringDeviceConversionInvalidPasswordWithhaveAlternativeInputDevices[NO]", {1, 10}},
};

// Holds only values outside the translated languages 1 to 12. Index 0 belongs here because it is
// English itself, and 13 is the first value past the end.
const int kOutside[] = {INT_MIN, -100, -1, 0, 13, 14, 100, INT_MAX};

// Runs a check over every registered text, naming the text in each failure.
template <typename Check>
void forEveryText(Check&& check) {
    // The trace lives for one pass of the loop, so a failure is labelled with the text being
    // checked. A failed assertion inside the check leaves only that call, and the loop goes on to
    // the next text.
    for (const RegisteredText& text : vl::registeredTexts()) {
        SCOPED_TRACE(text.name);
        check(text);
    }
}

// A table without a row in kPartialTables must start at language 1 and hold twelve entries. The
// row {3, 10} means languages 3 to 12, and {10, 3} means 10 to 12. Adding or removing a
// translation in a partial table therefore needs its row changed too.
TEST(EveryText, HasTheLanguagesItShould) {
    forEveryText([](const RegisteredText& text) {
        ASSERT_NE(text.table, nullptr);
        const auto partial = kPartialTables.find(text.name);
        const auto [first, count] = partial == kPartialTables.end() ? std::pair{1, 12} : partial->second;
        EXPECT_EQ(text.table->firstLanguage, first);
        EXPECT_EQ(static_cast<int>(text.table->entries.size()), count);
    });
}

TEST(EveryText, EntriesAreNonEmptyUtf8) {
    forEveryText([](const RegisteredText& text) {
        const vl::TextTable& table = *text.table;
        EXPECT_FALSE(table.english.empty());
        EXPECT_TRUE(vl::test::isValidUtf8(table.english));
        for (std::size_t i = 0; i < table.entries.size(); ++i) {
            // Entry i belongs to language firstLanguage + i, so the number in the message is the
            // language index and not the position in the table.
            EXPECT_FALSE(table.entries[i].empty()) << "language " << table.firstLanguage + static_cast<int>(i);
            EXPECT_TRUE(vl::test::isValidUtf8(table.entries[i]))
                << "language " << table.firstLanguage + static_cast<int>(i);
        }
    });
}

TEST(EveryText, TranslationsFillTheSamePlaceholdersAsEnglish) {
    forEveryText([](const RegisteredText& text) {
        const vl::TextTable& table = *text.table;
        const auto english = sortedPlaceholders(table.english);
        // Fills the pattern once with a single word and records what is left over. This is the
        // reference for texts that are formatted in two steps.
        const auto englishSecond = sortedPlaceholders(vl::formatText(table.english, {"W"}));
        for (std::size_t i = 0; i < table.entries.size(); ++i) {
            const int language = table.firstLanguage + static_cast<int>(i);
            EXPECT_EQ(sortedPlaceholders(table.entries[i]), english) << "language " << language;
            // Equal placeholders before formatting do not show that the first step leaves the same
            // ones behind, so for these texts the remainder is compared as well.
            if (text.formattedTwice) {
                EXPECT_EQ(sortedPlaceholders(vl::formatText(table.entries[i], {"W"})), englishSecond)
                    << "language " << language << " after the first formatting";
            }
        }
        if (text.formattedTwice) {
            // Exactly one placeholder must remain after the first step, for the second step to
            // fill.
            EXPECT_EQ(englishSecond.size(), 1u);
        }
    });
}

// Words that are inserted into patterns must not carry a '%' of their own.
TEST(EveryText, PlainTextsHoldNoPercent) {
    forEveryText([](const RegisteredText& text) {
        const vl::TextTable& table = *text.table;
        // The second condition also skips an English text with a percent sign that is not
        // recognised as a placeholder. The return leaves only the lambda, so the remaining texts
        // are still checked.
        if (!vl::placeholdersOf(table.english).empty() || table.english.find('%') != std::string_view::npos) {
            return;  // a pattern
        }
        for (std::string_view entry : table.entries) {
            EXPECT_EQ(entry.find('%'), std::string_view::npos) << entry;
        }
    });
}

// Looks at the table directly, without the operations that wrap it, so a failure here points to
// the table's own index handling.
TEST(EveryText, EveryOtherIndexFallsBackToEnglish) {
    forEveryText([](const RegisteredText& text) {
        const vl::TextTable& table = *text.table;
        for (int n : kOutside) {
            EXPECT_EQ(table.in(n), table.english) << n;
        }
        for (int n = 1; n <= 12; ++n) {
            // Languages 1 to 12 that a partial table lacks must also give English. With a first
            // language of 3 and ten entries, n = 2 falls back, n = 3 reads entry 0 and n = 12
            // reads entry 9.
            if (!table.covers(n)) {
                EXPECT_EQ(table.in(n), table.english) << n;
            } else {
                EXPECT_EQ(table.in(n), table.entries[static_cast<std::size_t>(n - table.firstLanguage)]) << n;
            }
        }
    });
}

// Each one-argument operation returns its own table's text for every index.
TEST(TextRegistry, OperationsReturnTheirTables) {
    // Counts the texts that have an operation, so that the check after the loop can tell a real
    // pass from one where nearly every text was skipped.
    int operations = 0;
    for (const RegisteredText& text : vl::registeredTexts()) {
        if (text.op == nullptr) {
            continue;  // reached through a parametrised operation, checked in its own tests
        }
        ++operations;
        for (int n : kOutside) {
            EXPECT_EQ(text.op(n), text.table->english) << text.name << " " << n;
        }
        for (int n = 1; n <= 12; ++n) {
            // Comparing data pointers proves that the operation reads this very table; another
            // table with the same wording would not pass.
            EXPECT_EQ(text.op(n).data(), text.table->in(n).data()) << text.name << " " << n;
        }
    }
    EXPECT_GE(operations, 50);
}

TEST(TextRegistry, NamesAreUniqueAndCoverTheOperations) {
    std::set<std::string_view> names;
    for (const RegisteredText& text : vl::registeredTexts()) {
        // The insertion reports false for a name already in the set. Names must be unique because
        // the lookup in kPartialTables goes by name alone.
        EXPECT_TRUE(names.insert(text.name).second) << text.name;
    }
    for (const auto& [name, shape] : kPartialTables) {
        // A row whose name matches no registered text would otherwise go unnoticed, because the
        // language check only looks up the names that are registered.
        EXPECT_TRUE(names.count(name)) << name;
    }
    // A few from each family, so a source file that stops registering is noticed.
    for (std::string_view expected :
         {"tavk_string_cancel_in", "tavk_string_pairing_button_in", "tavk_cannot_update_82tevo",
          "tavk_string_mode_in[7-9]", "tavk_status_failure_usb_in[2]", "stringPromptSave",
          "getMessageBoxFileCreationFailed", "stringDeviceConversionFailedBluetoothOff"}) {
        EXPECT_TRUE(names.count(expected)) << expected;
    }
}

// Pages and workers ask for texts from their own threads; the first use of the
// registry and every lookup must be safe while others do the same.
TEST(TextRegistry, UsableFromManyThreadsAtOnce) {
    // Eight threads run 200 rounds each on shifted starting points, so they reach the same texts
    // at different moments. The thread number is captured by value because the loop changes it,
    // and the counter by reference because all threads share it.
    std::vector<std::thread> threads;
    std::atomic<int> mismatches{0};
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([t, &mismatches] {
            for (int round = 0; round < 200; ++round) {
                const auto all = vl::registeredTexts();
                const RegisteredText& text = all[static_cast<std::size_t>(round + t) % all.size()];
                // The remainder runs from 0 to 13, which covers English, the twelve translations
                // and one index past the end. With t = 3 and round = 12 the sum is 15, which gives
                // language 1.
                const int n = (round + t) % 14;
                if (text.table->in(n).empty()) ++mismatches;
                // Six arguments are passed whatever the pattern needs, since the chosen text may
                // be a plain one or a pattern.
                if (vl::formatText(text.table->in(n), {"a", "b", "c", "d", "e", "f"}).empty()) ++mismatches;
            }
        });
    }
    // The threads hold a reference to the counter, so all of them must be joined before it is read
    // and goes out of scope.
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(mismatches.load(), 0);
}

}  // namespace
