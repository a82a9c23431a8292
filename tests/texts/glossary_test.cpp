// One word per concept in each language: the words of the status lines, button
// captions and row labels. A text anywhere in the sources that uses a word the
// glossary replaces fails here, named with its place and the word to use.
//
// The replaced words are words only their own language uses here, so a text
// needs no language tag to be checked.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/texts/language_names.h"
#include "core/texts/text_table.h"
#include "texts/source_texts.h"

namespace {

struct Term {
    std::string_view meaning;
    int language;
    // The word to use, in the forms the texts need (inflections, compounds).
    std::vector<std::string_view> kept;
    // Words it replaces. A word ending in '*' stands for every word it begins;
    // any other must stand alone. Letters A-Z compare without case.
    std::vector<std::string_view> replaced;
    // Phrases in which a replaced word means something else and stays.
    std::vector<std::string_view> otherSenses = {};
};

const Term kGlossary[] = {
    // The words of the page names and status lines.
    {"restore", vl::kJapanese, {"復旧"}, {"復元"}},
    {"restore", vl::kKorean, {"복구"}, {"복원"}},
    {"restore", vl::kChinese, {"还原"}, {"恢复"}},
    {"update", vl::kJapanese, {"更新"}, {"アップデート"}},
    {"firmware",
     vl::kPolish,
     {"oprogramowanie układowe", "oprogramowania układowego", "oprogramowaniu układowym", "oprogramowaniem układowym"},
     {"oprogramowani*"},
     {"menedżera oprogramowania"}},  // the manager software, as the language button says
    {"firmware", vl::kRussian, {"прошивк"}, {"микропрограмм*"}},
    // The words of the settings rows.
    {"intercom", vl::kFrench, {"intercom"}, {"interphone*"}},
    {"intercom", vl::kGerman, {"Intercom"}, {"Gegensprech*"}},
    {"intercom", vl::kJapanese, {"インターコム"}, {"インカム"}},
    {"intercom", vl::kKorean, {"인터컴"}, {"인터콤"}},
    {"treble boost", vl::kDutch, {"Hogetonen"}, {"Hogeboost"}},
    // A text names a button by the caption the box shows (Korean: 확인).
    {"the OK button", vl::kKorean, {"[확인] 버튼"}, {"[OK] 버튼", "[OK]버튼"}},
    // The word desktops use for the Quit button.
    {"quit", vl::kDutch, {"Afsluiten"}, {"Stoppen"}},
    // A setting is a "paramètre" in French; "réglage" stays only where it means adjusting.
    {"setting", vl::kFrench, {"paramètre"}, {"réglage*"}, {"Réglage du canal", "Réglage du niveau"}},
    // Hearing one's own voice, not eavesdropping.
    {"sidetone", vl::kPolish, {"Odsłuch własnego głosu"}, {"Podsłuch*", "podsłuch*"}},
    {"voice prompt", vl::kFinnish, {"puheopaste"}, {"puheopastu*", "Ääniopastu*", "ääniopastu*"}},
    // The speed dial as the settings tab and the backup rows name it.
    {"speed dial", vl::kKorean, {"스피드 다이얼"}, {"단축 다이얼"}},
    {"speed dial", vl::kFrench, {"Appel Rapide", "appel rapide"}, {"numérotation rapide"}},
    // The recognition page as its title reads.
    {"the recognition page", vl::kFrench, {"[DÉTECTION APPAREIL]"}, {"[DÉTECTION DE L'APPAREIL]"}},
    {"the recognition page", vl::kRussian, {"[РАСПОЗН. УСТР-ВА]"}, {"[РАСПОЗНАВАНИЕ УСТРОЙСТВА]"}},
    {"the recognition page", vl::kFinnish, {"[LAITETUNNISTUS]"}, {"[LAITTEEN TUNNISTUS]"}},
    // A button on the screen is a "Schaltfläche"; a "Taste" is one of the headset's.
    {"an on-screen button", vl::kGerman, {"Schaltfläche"}, {"Taste [%@", "Taste [OK"}},
    // Download is "скачать"; "загрузить" would read as loading, and stays only in rebooting.
    {"download", vl::kRussian, {"скач"}, {"загруз*"}, {"перезагруз"}},
    // Not the device that was recognised (rather than "an unrecognised device").
    {"not the recognized device", vl::kFinnish, {"Laite ei ole sama kuin tunnistettu"}, {"Ei tunnistettu laite"}},
    {"computer", vl::kJapanese, {"コンピューター"}, {"コンピュータ"}},
    {"computer", vl::kChinese, {"电脑"}, {"计算机"}},
    // The FM radio as its settings tab names it.
    {"FM radio", vl::kChinese, {"FM 广播"}, {"收音机"}},
    // Instructions in the infinitive, as "Premere %@ per procedere." of the status line.
    {"the user addressed",
     vl::kItalian,
     {"Premere"},
     {"Premete", "Selezionate il", "Spegnete", "Accendete", "Seguite", "riprovate", "potete", "dovete", "volete",
      "vostro", "vostra", "vostri", "vostre", "vuoi", "puoi", "Riprova"}},
};

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::string folded(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// `text` with every occurrence of `phrase` blanked out.
void blank(std::string& text, std::string_view phrase) {
    const std::string p = folded(phrase);
    for (size_t at = text.find(p); at != std::string::npos; at = text.find(p, at + p.size()))
        text.replace(at, p.size(), std::string(p.size(), ' '));
}

// Whether `text` (folded) uses the replaced word `word`.
bool uses(const std::string& text, std::string_view word) {
    const bool stem = word.back() == '*';
    const std::string w = folded(stem ? word.substr(0, word.size() - 1) : word);
    for (size_t at = text.find(w); at != std::string::npos; at = text.find(w, at + 1)) {
        const bool starts = at == 0 || !isLetter(text[at - 1]) || !isLetter(w.front());
        const size_t end = at + w.size();
        const bool ends = stem || end == text.size() || !isLetter(text[end]) || !isLetter(w.back());
        if (starts && ends) return true;
    }
    return false;
}

// The replaced word of `term` that `text` uses, or empty.
std::string_view replacedWordIn(std::string_view text, const Term& term) {
    std::string t = folded(text);
    for (std::string_view phrase : term.kept) blank(t, phrase);
    for (std::string_view phrase : term.otherSenses) blank(t, phrase);
    for (std::string_view word : term.replaced)
        if (uses(t, word)) return word;
    return {};
}

TEST(Glossary, NoTextUsesAReplacedWord) {
    const auto texts = vl::test::sourceTexts();
    ASSERT_FALSE(texts.empty());  // that the scan reads the texts at all, EveryKeptWordIsInUse shows
    for (const vl::test::SourceText& text : texts) {
        for (const Term& term : kGlossary) {
            const std::string_view word = replacedWordIn(text.text, term);
            EXPECT_TRUE(word.empty()) << text.file << ":" << text.line << " \"" << text.text << "\" uses \"" << word
                                      << "\" for " << term.meaning << "; the "
                                      << vl::interfaceLanguageName(term.language) << " texts say \""
                                      << term.kept.front() << "\"";
        }
    }
}

// A kept word that no text uses is a slip in the glossary itself.
TEST(Glossary, EveryKeptWordIsInUse) {
    const auto texts = vl::test::sourceTexts();
    for (const Term& term : kGlossary) {
        const std::string kept = folded(term.kept.front());
        bool found = false;
        for (const vl::test::SourceText& text : texts)
            found = found || folded(text.text).find(kept) != std::string::npos;
        EXPECT_TRUE(found) << term.meaning << " in " << vl::interfaceLanguageName(term.language) << ": \""
                           << term.kept.front() << "\"";
    }
}

// The glossary's row for a meaning in a language.
const Term& termFor(std::string_view meaning, int language) {
    for (const Term& term : kGlossary)
        if (term.meaning == meaning && term.language == language) return term;
    throw std::logic_error("no such term");
}

// The matching itself, on made-up texts.
TEST(Glossary, MatchesWordsAndStemsButNotOtherSenses) {
    const Term& firmware = termFor("firmware", vl::kPolish);
    const Term& italian = termFor("the user addressed", vl::kItalian);
    struct Case {
        const Term& term;
        std::string_view text;
        std::string_view expected;
    };
    const Case cases[] = {
        {firmware, "Nie można otworzyć oprogramowania", "oprogramowani*"},
        {firmware, "Oprogramowanie jest uszkodzone", "oprogramowani*"},
        {firmware, "Nie można otworzyć oprogramowania układowego", ""},
        {firmware, "Oprogramowanie układowe jest uszkodzone", ""},
        {firmware, "Język menedżera oprogramowania", ""},
        {italian, "Potete scegliere", "potete"},
        {italian, "Premere il pulsante", ""},
        {italian, "Le lingue selezionate", ""},
        {italian, "il vostrogoto", ""},
        {termFor("restore", vl::kJapanese), "%@を復元できません", "復元"},
        {termFor("intercom", vl::kGerman), "HD-Gegensprechanlage", "Gegensprech*"},
        {termFor("quit", vl::kDutch), "Stoppen", "Stoppen"},
        {termFor("quit", vl::kDutch), "Afsluiten", ""},
        {termFor("setting", vl::kFrench), "Certains réglages n'ont pas été écrits", "réglage*"},
        {termFor("setting", vl::kFrench), "[Réglage du canal]", ""},
        {termFor("download", vl::kRussian), "Не удалось загрузить прошивку", "загруз*"},
        {termFor("download", vl::kRussian), "Компьютер перезагрузится", ""},
        {termFor("an on-screen button", vl::kGerman), "Drücken Sie die Taste [OK].", "Taste [OK"},
        {termFor("an on-screen button", vl::kGerman), "Halten Sie die Taste [+] gedrückt", ""},
        {termFor("computer", vl::kJapanese), "お使いのコンピュータ用", "コンピュータ"},
        {termFor("computer", vl::kJapanese), "お使いのコンピューター用", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(replacedWordIn(c.text, c.term), c.expected) << c.text;
}

}  // namespace
