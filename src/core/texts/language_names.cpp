// Voice-prompt and interface language names, and the lookups between a
// language's stored English name and its index.
#include "core/texts/language_names.h"

#include <array>
#include <iterator>

#include "core/texts/controller_texts.h"

namespace vl {
namespace {

using NameTable = std::array<std::string_view, kVoicePromptLanguageCount>;

// Entries 22 to 35 are the same in every translated table apart from Hindi (24)
// and Taiwanese (28): the others stay in English (with spaces, unlike the stored
// names) or are written in Chinese characters.
#define VL_LANGUAGE_TAIL(hindi, taiwanese)                                                                       \
    "Chinese Singapore", "Filipino", hindi, "Indonesian", "Malay", "Modern Standard Arabic", taiwanese, "Tamil", \
        "Thai", "东北话", "广东话", "江浙沪", "四川话", "陕西话"

// The stored names. They are keys of the configuration archive and are matched
// against the firmware catalogue: never change them.
// clang-format off
constexpr NameTable kStoredNames = {
    "French", "German", "Italian", "Japanese", "Korean", "Spanish", "Dutch",
    "Russian", "Chinese", "Finnish", "Czech", "Polish", "Danish", "Norwegian",
    "Swedish", "Turkish", "Hungarian", "Portuguese", "Hebrew", "Greek", "English",
    "ChineseSingapore", "Filipino", "Hindi", "Indonesian", "Malay", "ModernStandardArabic",
    "Taiwanese", "Tamil", "Thai", "NorthEasternMandarin", "Cantonese", "Shanghainese",
    "Sichuanese", "ShaanxiMandarin"};

// clang-format on
// Tables of interface languages 1 to 12, in index order.
// clang-format off
constexpr std::array<NameTable, 12> kTranslatedNames = {{
    {"Français", "Allemand", "Italien", "Japonais", "Coréen", "Espagnol", "Néerlandais",
     "Russe", "Chinois", "Finnois", "Tchèque", "Polonais", "Danois", "Norvégien",
     "Suédois", "Turc", "Hongrois", "Portugais européen", "Hébreu", "Grec", "Anglais",
     VL_LANGUAGE_TAIL("Hindi", "Taïwanais")},
    {"Französisch", "Deutsch", "Italienisch", "Japanisch", "Koreanisch", "Spanisch",
     "Niederländisch", "Russisch", "Chinesisch", "Finnisch", "Tschechisch", "Polnisch",
     "Dänisch", "Norwegisch", "Schwedisch", "Türkisch", "Ungarisch", "Portugiesisch (Europa)",
     "Hebräisch", "Griechisch", "Englisch", VL_LANGUAGE_TAIL("Hindi", "Taiwanesisch")},
    {"Francese", "Tedesco", "Italiano", "Giapponese", "Coreano", "Spagnolo", "Olandese",
     "Russo", "Cinese", "Finlandese", "Ceco", "Polacco", "Danese", "Norvegese", "Svedese",
     "Turco", "Ungherese", "Portoghese europeo", "Ebraico", "Greco", "Inglese",
     VL_LANGUAGE_TAIL("Hindi", "Taiwanese")},
    {"フランス語", "ドイツ語", "イタリア語", "日本語", "韓国語", "スペイン語", "オランダ語",
     "ロシア語", "中国語", "フィンランド語", "チェコ語", "ポーランド語", "デンマーク語",
     "ノルウェー語", "スウェーデン語", "トルコ語", "ハンガリー語", "ポルトガル語（ヨーロッパ）",
     "ヘブライ語", "ギリシャ語", "英語", VL_LANGUAGE_TAIL("ヒンディー語", "台湾語")},
    {"프랑스어", "독일어", "이탈리아어", "일본어", "한국어", "스페인어", "네덜란드어",
     "러시아어", "중국어", "핀란드어", "체코어", "폴란드어", "덴마크어", "노르웨이어",
     "스웨덴어", "터키어", "헝가리어", "포르투갈어(유럽)", "히브리어", "그리스어", "영어",
     VL_LANGUAGE_TAIL("힌디어", "대만어")},
    {"Francés", "Alemán", "Italiano", "Japonés", "Coreano", "Español", "Neerlandés",
     "Ruso", "Chino", "Finlandés", "Checo", "Polaco", "Danés", "Noruego", "Sueco",
     "Turco", "Húngaro", "Portugués europeo", "Hebreo", "Griego", "Inglés",
     VL_LANGUAGE_TAIL("Hindi", "Taiwanés")},
    {"Frans", "Duits", "Italiaans", "Japans", "Koreaans", "Spaans", "Nederlands",
     "Russisch", "Chinees", "Fins", "Tsjechisch", "Pools", "Deens", "Noors", "Zweeds",
     "Turks", "Hongaars", "Europees Portugees", "Hebreeuws", "Grieks", "Engels",
     VL_LANGUAGE_TAIL("Hindi", "Taiwanees")},
    {"Французский", "Немецкий", "Итальянский", "Японский", "Корейский", "Испанский",
     "Нидерландский", "Русский", "Китайский", "Финский", "Чешский", "Польский",
     "Датский", "Норвежский", "Шведский", "Турецкий", "Венгерский",
     "Португальский (Европа)", "Иврит", "Греческий", "Английский",
     VL_LANGUAGE_TAIL("Хинди", "Тайваньский")},
    {"法语", "德语", "意大利语", "日语", "韩语", "西班牙语", "荷兰语", "俄语", "中文",
     "芬兰语", "捷克语", "波兰语", "丹麦语", "挪威语", "瑞典语", "土耳其语", "匈牙利语",
     "葡萄牙语（欧洲）", "希伯来语", "希腊语", "英语", VL_LANGUAGE_TAIL("印地语", "繁体中文")},
    {"Ranska", "Saksa", "Italia", "Japani", "Korea", "Espanja", "Hollanti", "Venäjä",
     "Kiina", "Suomi", "Tšekki", "Puola", "Tanska", "Norja", "Ruotsi", "Turkki", "Unkari",
     "Portugali (Eurooppa)", "Heprea", "Kreikka", "Englanti",
     VL_LANGUAGE_TAIL("Hindi", "Taiwanin kieli")},
    {"Francouzština", "Němčina", "Italština", "Japonština", "Korejština", "Španělština",
     "Nizozemština", "Ruština", "Čínština", "Finština", "Čeština", "Polština", "Dánština",
     "Norština", "Švédština", "Turečtina", "Maďarština", "Evropská portugalština",
     "Hebrejština", "Řečtina", "Angličtina", VL_LANGUAGE_TAIL("Hindi", "Tchajwanština")},
    {"Francuski", "Niemiecki", "Włoski", "Japoński", "Koreański", "Hiszpański",
     "Holenderski", "Rosyjski", "Chiński", "Fiński", "Czeski", "Polski", "Duński",
     "Norweski", "Szwedzki", "Turecki", "Węgierski", "Portugalski (europejski)",
     "Hebrajski", "Grecki", "Angielski", VL_LANGUAGE_TAIL("Hinduski", "Tajwański")},
}};
// clang-format on

#undef VL_LANGUAGE_TAIL

// The word for "English" of each interface language, 0 to 12.
constexpr std::array<std::string_view, kUiLanguageCount> kEnglishWord = {
    "English", "Anglais",    "Englisch", "Inglese",  "英語",       "영어",     "Inglés",
    "Engels",  "Английский", "英语",     "Englanti", "Angličtina", "Angielski"};

// The bounds match the twelve tables in kTranslatedNames. A caller that passes this test may use
// language - 1 there and language itself in kEnglishWord, so adding a table means changing 12 here
// and in the lookups below.
bool isTranslated(int language) { return language >= 1 && language <= 12; }

// Only A to Z change. Bytes of multi-byte UTF-8 characters pass through untouched, and the result
// does not depend on the locale as std::tolower would.
char lowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    // The loop indexes b with a's length, so unequal lengths must be ruled out first. Two empty
    // views count as equal.
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lowerAscii(a[i]) != lowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

// The span views a constexpr table with static storage, so it stays valid for the whole program
// and nobody has to free it.
std::span<const std::string_view> voicePromptLanguageTable(int language) {
    if (isTranslated(language)) {
        // Interface language 0 has no translated table, hence the shift by one: language 1 reads
        // kTranslatedNames[0], the French names.
        return kTranslatedNames[static_cast<std::size_t>(language - 1)];
    }
    return kStoredNames;
}

std::string_view englishWordIn(int language) {
    // No shift here, unlike the name tables, because kEnglishWord keeps English itself at position
    // 0: language 2 reads element 2, "Englisch".
    return isTranslated(language) ? kEnglishWord[static_cast<std::size_t>(language)] : kEnglishWord[0];
}

std::string_view interfaceLanguageName(int language) {
    // kStoredNames starts with French, so index 1 reads position 0 and index 12 reads position 11,
    // "Polish". Index 0 has no position before French and falls to the constant, as do negative
    // and larger indexes.
    return (language >= 1 && language <= 12) ? kStoredNames[static_cast<std::size_t>(language - 1)] : kEnglishWord[0];
}

int interfaceLanguageIndex(std::string_view name) {
    // Passing false keeps an unknown name apart from English: it comes back as -1, where true
    // would turn it into 0.
    const int index = TavkTexts::tavk_language_manager_index_with_default(name, false);
    // The search covers all voice-prompt languages, so a valid name can still lie beyond the
    // interface languages: "Danish" is found at 13 and becomes -1. A -1 from the search passes
    // through unchanged.
    return index <= 12 ? index : -1;
}

// Index i picks the language being named and language picks the one it is written in: i = 2 with
// language = 1 gives "Allemand".
std::string_view TavkTexts::tavk_string_language_in(int i, int language) {
    if (i >= 1 && i <= kVoicePromptLanguageCount) {
        return voicePromptLanguageTable(language)[static_cast<std::size_t>(i - 1)];
    }
    // Index 0, negative indexes and those above 35 all end here, so the function returns a name
    // for every int instead of reporting a bad index.
    return englishWordIn(language);
}

// The name search below compares against what this returns, so kEnglish has to select the stored
// names, not a translated table.
std::string_view TavkTexts::tavk_language_manager(int i) { return tavk_string_language_in(i, kEnglish); }

// Scans upward and returns the first match. "English" is stored at index 21 too, but index 0
// already yields it, so the search gives 0 for it and never 21.
int TavkTexts::tavk_language_manager_index_with_default(std::optional<std::string_view> name, bool withDefault) {
    if (!name) {
        // An absent name means English even when withDefault is false. The flag only decides the
        // result for a name that is present but unknown.
        return 0;
    }
    // Indexes above 35 name "English" again and never match first, so 0 to 35 suffice.
    for (int i = 0; i <= kVoicePromptLanguageCount; ++i) {
        if (equalsIgnoringCase(*name, tavk_language_manager(i))) {
            return i;
        }
    }
    return withDefault ? 0 : -1;
}

std::string TavkTexts::tavk_language_manager_from_language_in(std::string_view name, int language) {
    // An unknown name must show up as -1 here. With the default switched on it would be translated
    // as if it were English.
    const int index = tavk_language_manager_index_with_default(name, false);
    if (index < 0) {
        // A name that is not a stored one is handed back as it came, so the caller still has some
        // text to show.
        return std::string(name);
    }
    // The result is an owned copy, independent of name. For example, "chinesesingapore" finds
    // index 22 and, with language 1, becomes "Chinese Singapore" with a space.
    return std::string(tavk_string_language_in(index, language));
}

}  // namespace vl
