/*
 * Pins the names of the voice-prompt languages in two forms: the stored English names at indexes 0
 * to 35, and the same languages written in one of the interface languages 0 to 12. The kStored
 * array is the reference for both groups, since the interface languages are its first thirteen
 * entries. The tests go from index to name, from name back to index, and from a stored name to its
 * written form. Indexes out of range fall back to English, while a failed name lookup gives -1, 0
 * or the name itself, depending on the call.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <string>

#include "core/texts/controller_texts.h"
#include "core/texts/language_names.h"
#include "texts/text_check.h"

namespace {

using vl::TavkTexts;

// The stored names are the configuration archive's keys and the firmware
// catalogue's language field: they must stay exactly these.
// clang-format off
const std::array<std::string_view, 36> kStored = {
    "English", "French", "German", "Italian", "Japanese", "Korean", "Spanish", "Dutch", "Russian",
    "Chinese", "Finnish", "Czech", "Polish", "Danish", "Norwegian", "Swedish", "Turkish", "Hungarian",
    "Portuguese", "Hebrew", "Greek", "English", "ChineseSingapore", "Filipino", "Hindi", "Indonesian",
    "Malay", "ModernStandardArabic", "Taiwanese", "Tamil", "Thai", "NorthEasternMandarin", "Cantonese",
    "Shanghainese", "Sichuanese", "ShaanxiMandarin"};

// clang-format on
TEST(LanguageNames, StoredNamesAreFixed) {
    // English stands at index 0 and again at index 21, so the 36 indexes give 35 different names.
    // The reverse lookup below has to allow for that.
    for (int i = 0; i <= 35; ++i) {
        EXPECT_EQ(TavkTexts::tavk_language_manager(i), kStored[static_cast<std::size_t>(i)]) << i;
    }
    // The values -1 and 36 lie just past either end, and INT_MIN catches a range check that does
    // arithmetic on the index before comparing it.
    for (int i : {-1, 36, 38, 1000, INT_MIN}) {
        EXPECT_EQ(TavkTexts::tavk_language_manager(i), "English") << i;
    }
}

// The first argument is the language to be named, the second the language to write the name in.
// Each falls back separately: (36, 2) names English but still writes it in German, while (1, 13)
// names French but writes it in English.
TEST(LanguageNames, NamesWrittenInALanguage) {
    EXPECT_EQ(TavkTexts::tavk_string_language_in(0, 1), "Anglais");
    EXPECT_EQ(TavkTexts::tavk_string_language_in(36, 2), "Englisch");
    // Written in language 0, a name is the stored key without spaces, whereas language 1 takes the
    // entry from its translated table.
    EXPECT_EQ(TavkTexts::tavk_string_language_in(31, 0), "NorthEasternMandarin");
    EXPECT_EQ(TavkTexts::tavk_string_language_in(31, 1), "东北话");
    EXPECT_EQ(TavkTexts::tavk_string_language_in(2, 1), "Allemand");
    EXPECT_EQ(TavkTexts::tavk_string_language_in(1, 1), "Français");
    EXPECT_EQ(TavkTexts::tavk_string_language_in(18, 1), "Portugais européen");
    EXPECT_EQ(TavkTexts::tavk_string_language_in(18, 2), "Portugiesisch (Europa)");
    EXPECT_EQ(TavkTexts::tavk_string_language_in(0, 4), "英語");
    EXPECT_EQ(TavkTexts::tavk_string_language_in(28, 9), "繁体中文");
    // A language index outside 1 to 12 chooses the English table.
    EXPECT_EQ(TavkTexts::tavk_string_language_in(1, 13), "French");
    EXPECT_EQ(TavkTexts::tavk_string_language_in(-5, -1), "English");
}

TEST(LanguageNames, EnglishWordOfEveryLanguage) {
    // Position n holds the word for English as written in interface language n, so the order must
    // follow the first thirteen entries of kStored.
    const char* words[] = {"English", "Anglais",    "Englisch", "Inglese",  "英語",       "영어",     "Inglés",
                           "Engels",  "Английский", "英语",     "Englanti", "Angličtina", "Angielski"};
    for (int n = 0; n <= 12; ++n) {
        for (int i : {0, -1, 36, INT_MAX}) {
            EXPECT_EQ(TavkTexts::tavk_string_language_in(i, n), words[n]) << i << " in " << n;
        }
        // Index 21 is a valid entry rather than a fall-back, yet it must read the same as index 0.
        EXPECT_EQ(TavkTexts::tavk_string_language_in(21, n), words[n]) << n;
    }
}

TEST(LanguageNames, TranslatedTablesFollowTheSharedRules) {
    // Entries 22 and 27 carry spaces here, unlike their stored keys ChineseSingapore and
    // ModernStandardArabic, so the stored name cannot stand in for the written one.
    const std::array<std::pair<int, std::string_view>, 7> keptInEnglish = {{{22, "Chinese Singapore"},
                                                                            {23, "Filipino"},
                                                                            {25, "Indonesian"},
                                                                            {26, "Malay"},
                                                                            {27, "Modern Standard Arabic"},
                                                                            {29, "Tamil"},
                                                                            {30, "Thai"}}};
    // Holds the names of languages 31 to 35 in order, so language 33 is element 2. These five read
    // the same in every translated table.
    const std::array<std::string_view, 5> chinese = {"东北话", "广东话", "江浙沪", "四川话", "陕西话"};
    // Indexed by the writing language. Element 0 only keeps the positions aligned, because the
    // loop below starts at 1.
    const std::array<std::string_view, 13> hindi = {"Hindi",  "Hindi", "Hindi",   "Hindi", "ヒンディー語",
                                                    "힌디어", "Hindi", "Hindi",   "Хинди", "印地语",
                                                    "Hindi",  "Hindi", "Hinduski"};
    for (int n = 1; n <= 12; ++n) {
        const auto table = vl::voicePromptLanguageTable(n);
        // The table leaves out language 0, so language i sits at element i - 1 and 36 languages
        // need 35 entries. The assertion ends the test on a wrong size, because the pair
        // comparison below reads elements up to 34.
        ASSERT_EQ(table.size(), 35u);
        for (std::size_t k = 0; k < table.size(); ++k) {
            EXPECT_FALSE(table[k].empty());
            EXPECT_TRUE(vl::test::isValidUtf8(table[k])) << n << "/" << k + 1;
        }
        for (const auto& [i, name] : keptInEnglish) {
            EXPECT_EQ(TavkTexts::tavk_string_language_in(i, n), name) << i << " in " << n;
        }
        for (int i = 31; i <= 35; ++i) {
            EXPECT_EQ(TavkTexts::tavk_string_language_in(i, n), chinese[static_cast<std::size_t>(i - 31)]);
        }
        EXPECT_EQ(TavkTexts::tavk_string_language_in(24, n), hindi[static_cast<std::size_t>(n)]) << n;
        // Entries 1 to 21 are translated everywhere.
        for (int i = 1; i <= 21; ++i) {
            EXPECT_NE(TavkTexts::tavk_string_language_in(i, n), TavkTexts::tavk_language_manager(i))
                << i << " in " << n;
        }
        // A table never names two languages alike, apart from the repeated English.
        for (int i = 1; i <= 35; ++i) {
            // Starting j at i + 1 compares each pair once and keeps an entry from being compared
            // with itself.
            for (int j = i + 1; j <= 35; ++j) {
                if (i == 21 || j == 21) continue;
                EXPECT_NE(table[static_cast<std::size_t>(i - 1)], table[static_cast<std::size_t>(j - 1)])
                    << i << " and " << j << " in " << n;
            }
        }
    }
    // Comparing data pointers shows that both indexes outside 1 to 12 give the very same table,
    // not merely one with equal contents.
    EXPECT_EQ(vl::voicePromptLanguageTable(0).data(), vl::voicePromptLanguageTable(13).data());
}

// The second argument decides what an unknown name gives: 0, which is English, when true and -1
// when false. Callers that pass false must therefore handle -1 before using the result as an
// index.
TEST(LanguageNames, IndexByNameIgnoresCase) {
    EXPECT_EQ(TavkTexts::tavk_language_manager_index_with_default("french", false), 1);
    EXPECT_EQ(TavkTexts::tavk_language_manager_index_with_default("ENGLISH", false), 0);
    EXPECT_EQ(TavkTexts::tavk_language_manager_index_with_default("English", true), 0);
    EXPECT_EQ(TavkTexts::tavk_language_manager_index_with_default("shaanximandarin", false), 35);
    EXPECT_EQ(TavkTexts::tavk_language_manager_index_with_default("ModernStandardArabic", false), 27);
    // The written form with spaces is not a stored name.
    EXPECT_EQ(TavkTexts::tavk_language_manager_index_with_default("Modern Standard Arabic", false), -1);
    EXPECT_EQ(TavkTexts::tavk_language_manager_index_with_default("Klingon", false), -1);
    EXPECT_EQ(TavkTexts::tavk_language_manager_index_with_default("Klingon", true), 0);
    // An empty name counts as unknown and gives -1, unlike the absent name below, which gives 0
    // even though the flag is false.
    EXPECT_EQ(TavkTexts::tavk_language_manager_index_with_default("", false), -1);
    // A prefix of a stored name must not match; the comparison covers the whole name.
    EXPECT_EQ(TavkTexts::tavk_language_manager_index_with_default("Frenc", false), -1);
    EXPECT_EQ(TavkTexts::tavk_language_manager_index_with_default(std::nullopt, false), 0);
    for (int i = 0; i <= 35; ++i) {
        // The name at index 21 is found first at index 0, so this one index does not survive the
        // round trip.
        const int expected = i == 21 ? 0 : i;
        EXPECT_EQ(TavkTexts::tavk_language_manager_index_with_default(TavkTexts::tavk_language_manager(i), false),
                  expected);
    }
}

TEST(LanguageNames, StoredNameWrittenInALanguage) {
    EXPECT_EQ(TavkTexts::tavk_language_manager_from_language_in("Korean", 4), "韓国語");
    EXPECT_EQ(TavkTexts::tavk_language_manager_from_language_in("korean", 5), "한국어");
    EXPECT_EQ(TavkTexts::tavk_language_manager_from_language_in("English", 1), "Anglais");
    // An unknown name comes back unchanged, so the caller still has something to show.
    EXPECT_EQ(TavkTexts::tavk_language_manager_from_language_in("Klingon", 4), "Klingon");
    EXPECT_EQ(TavkTexts::tavk_language_manager_from_language_in("Cantonese", 0), "Cantonese");
}

TEST(InterfaceLanguages, NamesAndLookupRoundTrip) {
    for (int n = 0; n <= 12; ++n) {
        EXPECT_EQ(vl::interfaceLanguageName(n), kStored[static_cast<std::size_t>(n)]);
        EXPECT_EQ(vl::interfaceLanguageIndex(vl::interfaceLanguageName(n)), n);
        std::string upper(vl::interfaceLanguageName(n));
        // The cast to unsigned char is needed because std::toupper is undefined for negative
        // values other than EOF, which a plain char may hold.
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(vl::interfaceLanguageIndex(upper), n) << upper;
    }
    for (int n : {-1, 13, 100}) {
        EXPECT_EQ(vl::interfaceLanguageName(n), "English");
    }
    // Voice-prompt-only languages and unknown names are no interface language.
    EXPECT_EQ(vl::interfaceLanguageIndex("Danish"), -1);
    // Danish is index 13, the first entry past the interface languages, and Cantonese lies further
    // on. Both are valid stored names, so this lookup must stop after index 12.
    EXPECT_EQ(vl::interfaceLanguageIndex("Cantonese"), -1);
    EXPECT_EQ(vl::interfaceLanguageIndex(""), -1);
    // Only the stored English name is accepted, not the name as the language itself writes it.
    EXPECT_EQ(vl::interfaceLanguageIndex("Français"), -1);
}

}  // namespace
