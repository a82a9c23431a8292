// Names of the headset's voice languages in each interface language.
#include "core/texts/headset_language_names.h"

#include <array>

#include "config/ui_languages.h"

namespace vl {

namespace {

// Looks up the name of a headset voice language in a given interface language, from a constant
// table with one row per interface language and one column per voice language. The lookup checks
// the column first, then replaces an unknown row by the English one, so both indexes are in range
// when the table is read. The names are string literals, so a returned view stays valid for the
// whole run and nothing is allocated. The array types reject surplus rows or names at compile
// time, but a name left out shifts the later ones of its row left and leaves an empty view at the
// end.
constexpr int kNames = kHeadsetLanguageNameCount;
using Row = std::array<std::string_view, kNames>;

// Row = interface language (0 English ... 12 Polish); column = the headset's
// language in fixed order. Entry 22 stays "Slovene" in every language.
// clang-format off
constexpr std::array<Row, kUiLanguageCount> kHeadsetLanguageNames = {{
    {"English", "French", "Spanish", "Italian", "German", "Dutch", "Russian", "Chinese", "Korean", "Japanese",
     "Finnish", "Czech", "Brazilian Portuguese", "Danish", "Norwegian", "Swedish", "Polish", "Turkish", "Hungarian",
     "European Portuguese", "Hebrew", "Greek", "Slovene", "Hindi"},
    {"Anglais", "Français", "Espagnol", "Italien", "Allemand", "Néerlandais", "Russe", "Chinois", "Coréen",
     "Japonais", "Finnois", "Tchèque", "Portugais brésilien", "Danois", "Norvégien", "Suédois", "Polonais", "Turc",
     "Hongrois", "Portugais européen", "Hébreu", "Grec", "Slovene", "Hindi"},
    {"Englisch", "Französisch", "Spanisch", "Italienisch", "Deutsch", "Niederländisch", "Russisch", "Chinesisch",
     "Koreanisch", "Japanisch", "Finnisch", "Tschechisch", "Brasilianisches Portugiesisch", "Dänisch", "Norwegisch",
     "Schwedisch", "Polnisch", "Türkisch", "Ungarisch", "Europäisches Portugiesisch", "Hebräisch", "Griechisch",
     "Slovene", "Hindi"},
    {"Inglese", "Francese", "Spagnolo", "Italiano", "Tedesco", "Olandese", "Russo", "Cinese", "Coreano",
     "Giapponese", "Finlandese", "Ceco", "Portoghese brasiliano", "Danese", "Norvegese", "Svedese", "Polacco",
     "Turco", "Ungherese", "Portoghese europeo", "Ebraico", "Greco", "Slovene", "Hindi"},
    {"英語", "フランス語", "スペイン語", "イタリア語", "ドイツ語", "オランダ語", "ロシア語", "中国語", "韓国語",
     "日本語", "フィンランド語", "チェコ語", "ブラジルポルトガル語", "デンマーク語", "ノルウェー語", "スウェーデン語",
     "ポーランド語", "トルコ語", "ハンガリー語", "ヨーロッパポルトガル語", "ヘブライ語", "ギリシャ語", "Slovene",
     "ヒンディー語"},
    {"영어", "프랑스어", "스페인어", "이탈리아어", "독일어", "네덜란드어", "러시아어", "중국어", "한국어", "일본어",
     "핀란드어", "체코어", "브라질 포르투갈어", "덴마크어", "노르웨이어", "스웨덴어", "폴란드어", "터키어", "헝가리어",
     "유럽 포르투갈어", "히브리어", "그리스어", "Slovene", "힌디어"},
    {"Inglés", "Francés", "Español", "Italiano", "Alemán", "Neerlandés", "Ruso", "Chino", "Coreano", "Japonés",
     "Finés", "Checo", "Portugués de Brasil", "Danés", "Noruego", "Sueco", "Polaco", "Turco", "Húngaro",
     "Portugués europeo", "Hebreo", "Griego", "Slovene", "Hindi"},
    {"Engels", "Frans", "Spaans", "Italiaans", "Duits", "Nederlands", "Russisch", "Chinees", "Koreaans", "Japans",
     "Fins", "Tsjechisch", "Braziliaans Portugees", "Deens", "Noors", "Zweeds", "Pools", "Turks", "Hongaars",
     "Europees Portugees", "Hebreeuws", "Grieks", "Slovene", "Hindi"},
    {"Английский", "Французский", "Испанский", "Итальянский", "Немецкий", "Нидерландский", "Русский", "Китайский",
     "Корейский", "Японский", "Финский", "Чешский", "Бразильский португальский", "Датский", "Норвежский",
     "Шведский", "Польский", "Турецкий", "Венгерский", "Европейский португальский", "Иврит", "Греческий", "Slovene",
     "Хинди"},
    {"英语", "法语", "西班牙语", "意大利语", "德语", "荷兰语", "俄语", "中文", "韩语", "日语", "芬兰语", "捷克语",
     "巴西葡萄牙语", "丹麦语", "挪威语", "瑞典语", "波兰语", "土耳其语", "匈牙利语", "欧洲葡萄牙语", "希伯来语",
     "希腊语", "Slovene", "印地语"},
    {"Englanti", "Ranska", "Espanja", "Italia", "Saksa", "Hollanti", "Venäjä", "Kiina", "Korea", "Japani", "Suomi",
     "Tšekki", "Brasilian portugali", "Tanska", "Norja", "Ruotsi", "Puola", "Turkki", "Unkari",
     "Euroopan portugali", "Heprea", "Kreikka", "Slovene", "Hindi"},
    {"Angličtina", "Francouzština", "Španělština", "Italština", "Němčina", "Nizozemština", "Ruština", "Čínština",
     "Korejština", "Japonština", "Finština", "Čeština", "Brazilská portugalština", "Dánština", "Norština",
     "Švédština", "Polština", "Turečtina", "Maďarština", "Evropská portugalština", "Hebrejština", "Řečtina",
     "Slovene", "Hindština"},
    {"Angielski", "Francuski", "Hiszpański", "Włoski", "Niemiecki", "Niderlandzki", "Rosyjski", "Chiński",
     "Koreański", "Japoński", "Fiński", "Czeski", "Portugalski brazylijski", "Duński", "Norweski", "Szwedzki",
     "Polski", "Turecki", "Węgierski", "Portugalski europejski", "Hebrajski", "Grecki", "Slovene", "Hindi"},
}};
// clang-format on

}  // namespace

// The two arguments are treated differently when out of range: a bad position yields an empty
// view, a bad language still yields a name. A caller can therefore test the result for emptiness
// to detect a bad position, but cannot tell that the language was replaced.
std::string_view headsetLanguageName(int position, int language) {
    // Must come before the table access, because operator[] of std::array does no range check.
    // Position 23 is the last accepted value; 24 and -1 both return the empty view.
    if (position < 0 || position >= kNames) return {};
    // Row 0 holds the English names, so language -1 or 40 with position 4 gives "German".
    const int lang = language >= 0 && language < kUiLanguageCount ? language : 0;
    // The row is chosen first, then the column: position 12 in language 2 reads the thirteenth
    // name of the German row, "Brasilianisches Portugiesisch". The casts cannot wrap, since both
    // values are known to be non-negative here.
    return kHeadsetLanguageNames[static_cast<std::size_t>(lang)][static_cast<std::size_t>(position)];
}

}  // namespace vl
