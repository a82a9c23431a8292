/*
 * Holds the wording for FM radio and speed-dial settings in thirteen languages and hands it out by
 * language number. Fixed captions go straight from a table, or from the shared setting labels, to
 * the caller as string views. Texts with numbers or a setting name in them are built on each call
 * and returned as new strings: frequencies go through one small pattern filler, names and entry
 * numbers through formatText. The tables are constant and the functions keep no state between
 * calls, so they can be called in any order.
 */
#include "settings/radio_dial_page_texts.h"

#include <cstdio>

#include "core/texts/format_text.h"
#include "core/texts/setting_labels.h"
#include "core/texts/text_macros.h"

namespace vl::RadioDialTexts {
namespace {

// The texts are positional: English, French, German, Italian, Japanese, Korean, Spanish, Dutch,
// Russian, Chinese, Finnish, Czech, Polish. The tables below keep the same order, so a text put in
// the wrong place shows up under another language.
VL_TEXT_TABLE(kWorldwide, "Worldwide", "Monde entier", "Weltweit", "Tutto il mondo", "全世界", "전 세계", "Mundial",
              "Wereldwijd", "Весь мир", "全球", "Maailmanlaajuinen", "Celosvětově", "Cały świat");
// Equal words are still written out once per language (German, Dutch and Czech all have
// "Amerika"), because dropping one would move the later languages forward by a place.
VL_TEXT_TABLE(kAmericas, "Americas", "Amériques", "Amerika", "Americhe", "南北アメリカ", "아메리카", "América",
              "Amerika", "Америка", "美洲", "Amerikka", "Amerika", "Ameryka");
VL_TEXT_TABLE(kAsia, "Asia", "Asie", "Asien", "Asia", "アジア", "아시아", "Asia", "Azië", "Азия", "亚洲", "Aasia",
              "Asie", "Azja");
VL_TEXT_TABLE(kAustralia, "Australia", "Australie", "Australien", "Australia", "オーストラリア", "오스트레일리아",
              "Australia", "Australië", "Австралия", "澳大利亚", "Australia", "Austrálie", "Australia");
VL_TEXT_TABLE(kEurope, "Europe", "Europe", "Europa", "Europa", "ヨーロッパ", "유럽", "Europa", "Europa", "Европа",
              "欧洲", "Eurooppa", "Evropa", "Europa");
VL_TEXT_TABLE(kJapan, "Japan", "Japon", "Japan", "Giappone", "日本", "일본", "Japón", "Japan", "Япония", "日本",
              "Japani", "Japonsko", "Japonia");
// The position here is the region number that regionName takes: 0 Worldwide, 1 Americas, 2 Asia, 3
// Australia, 4 Europe, 5 Japan. Reordering changes the name shown for an existing number.
// Worldwide has to stay first, since it also stands in for numbers out of range.
constexpr const TextTable* kRegions[] = {&kWorldwide, &kAmericas, &kAsia, &kAustralia, &kEurope, &kJapan};

// The caption for the region setting itself; the names of the single regions are reached through
// kRegions.
VL_TEXT_TABLE(kRegion, "Region", "Région", "Region", "Regione", "地域", "지역", "Región", "Regio", "Регион", "地区",
              "Alue", "Oblast", "Region");
VL_TEXT_TABLE(kPresets, "FM Radio Presets", "Présélections radio FM", "UKW-Radio-Speicherplätze",
              "Preselezioni radio FM", "FMラジオプリセット", "FM 라디오 프리셋", "Presintonías de radio FM",
              "FM-radiovoorkeuzes", "Предустановки FM-радио", "FM 广播预设", "FM-radion esivalinnat",
              "Předvolby rádia FM", "Zapisane stacje radia FM");
// "RDS AF" is the same in all languages and only the part in parentheses is translated, matching
// the heading of kInformationRds.
VL_TEXT_TABLE(kRds, "RDS AF (Alternative Frequencies)", "RDS AF (fréquences alternatives)",
              "RDS AF (Alternativfrequenzen)", "RDS AF (frequenze alternative)", "RDS AF (代替周波数)",
              "RDS AF (대체 주파수)", "RDS AF (frecuencias alternativas)", "RDS AF (alternatieve frequenties)",
              "RDS AF (альтернативные частоты)", "RDS AF（备选频率）", "RDS AF (vaihtoehtoiset taajuudet)",
              "RDS AF (alternativní frekvence)", "RDS AF (częstotliwości alternatywne)");
// An empty preset or speed-dial entry, as the settings backup's rows show it
// too (Polish: "Puste", the entry is empty, not "Opróżnij", empty it).
VL_TEXT_TABLE(kEmpty, "Empty", "Vide", "Leer", "Vuoto", "未入力", "미설정", "Vacío", "Leeg", "Пусто", "空", "Tyhjä",
              "Prázdné", "Puste");
// Stored in capitals where the script has them, so no case conversion is needed at run time.
VL_TEXT_TABLE(kSave, "SAVE", "ENREGISTRER", "SPEICHERN", "SALVA", "保存", "저장", "GUARDAR", "OPSLAAN", "СОХРАНИТЬ",
              "保存", "TALLENNA", "ULOŽIT", "ZAPISZ");
VL_TEXT_TABLE(kDefault, "DEFAULT", "PAR DÉFAUT", "STANDARD", "PREDEFINITO", "初期設定", "기본값", "POR DEFECTO",
              "STANDAARD", "СБРОС", "默认", "OLETUS", "VÝCHOZÍ", "DOMYŚLNE");

// Each text is a heading in square brackets, one line break, then the body. Neighbouring literals
// join into one text and a comma starts the next language: a lost comma would merge two languages
// and shift the rest, and a lost space at the end of a piece would run two words together.
VL_TEXT_TABLE(kInformationRds,
              "[RDS (Radio Data System) AF (Alternative Frequencies)]\nRDS AF (Radio Data System Alternative "
              "Frequencies) enables the headset to re-tune to an alternative frequency for the same radio station if "
              "the primary frequency loses signal strength. Please check that your local radio stations support the "
              "RDS AF feature.",
              "[RDS (Radio Data System) AF (fréquences alternatives)]\nLa fonction RDS AF (fréquences alternatives du "
              "Radio Data System) permet au casque de se régler sur une autre fréquence de la même station de radio "
              "lorsque le signal de la fréquence principale s'affaiblit. Vérifiez que vos stations de radio locales "
              "prennent en charge la fonction RDS AF.",
              "[RDS (Radio Data System) AF (Alternativfrequenzen)]\nMit RDS AF (Alternativfrequenzen des Radio Data "
              "System) stellt das Headset auf eine andere Frequenz desselben Senders um, wenn das Signal der "
              "Hauptfrequenz schwächer wird. Bitte prüfen Sie, ob Ihre örtlichen Radiosender RDS AF unterstützen.",
              "[RDS (Radio Data System) AF (frequenze alternative)]\nLa funzione RDS AF (frequenze alternative del "
              "Radio Data System) consente all'auricolare di sintonizzarsi su una frequenza alternativa della stessa "
              "stazione radio quando il segnale della frequenza principale si indebolisce. Verificare che le stazioni "
              "radio locali supportino la funzione RDS AF.",
              "[RDS（ラジオデータシステム）AF（代替周波数）]\nRDS AF（ラジオデータシステム代替周波数）を使用すると、"
              "メインの周波数の電波が弱くなったときに、ヘッドセットが同じ放送局の別の周波数に自動で切り替わります。"
              "お住まいの地域のラジオ局がRDS AF機能に対応しているかご確認ください。",
              "[RDS(라디오 데이터 시스템) AF(대체 주파수)]\nRDS AF(라디오 데이터 시스템 대체 주파수)를 사용하면 "
              "기본 주파수의 신호가 약해질 때 헤드셋이 같은 방송국의 다른 주파수로 다시 맞춰집니다. 지역 "
              "라디오 방송국이 RDS AF 기능을 지원하는지 확인하십시오.",
              "[RDS (Radio Data System) AF (frecuencias alternativas)]\nRDS AF (frecuencias alternativas del Radio "
              "Data System) permite que el auricular se sintonice en una frecuencia alternativa de la misma emisora "
              "cuando la señal de la frecuencia principal se debilita. Compruebe que sus emisoras locales admiten la "
              "función RDS AF.",
              "[RDS (Radio Data System) AF (alternatieve frequenties)]\nMet RDS AF (alternatieve frequenties van het "
              "Radio Data System) stemt de headset af op een andere frequentie van dezelfde zender wanneer het "
              "signaal van de hoofdfrequentie zwakker wordt. Controleer of uw lokale radiozenders RDS AF "
              "ondersteunen.",
              "[RDS (Radio Data System) AF (альтернативные частоты)]\nФункция RDS AF (альтернативные частоты Radio "
              "Data System) позволяет гарнитуре перестроиться на другую частоту той же радиостанции, если сигнал "
              "основной частоты ослабевает. Убедитесь, что местные радиостанции поддерживают функцию RDS AF.",
              "[RDS（无线电数据系统）AF（备选频率）]\nRDS AF（无线电数据系统备选频率）可在主频率信号减弱时，"
              "让耳机自动切换到同一电台的备选频率。请确认您当地的电台支持 RDS AF 功能。",
              "[RDS (Radio Data System) AF (vaihtoehtoiset taajuudet)]\nRDS AF (Radio Data Systemin vaihtoehtoiset "
              "taajuudet) antaa kuulokkeen virittyä saman radioaseman toiselle taajuudelle, kun päätaajuuden signaali "
              "heikkenee. Tarkista, että paikalliset radioasemasi tukevat RDS AF -toimintoa.",
              "[RDS (Radio Data System) AF (alternativní frekvence)]\nFunkce RDS AF (alternativní frekvence systému "
              "Radio Data System) umožňuje náhlavní soupravě přeladit na jinou frekvenci téže stanice, když signál "
              "hlavní frekvence zeslábne. Ověřte, zda místní rozhlasové stanice funkci RDS AF podporují.",
              "[RDS (Radio Data System) AF (częstotliwości alternatywne)]\nFunkcja RDS AF (częstotliwości "
              "alternatywne systemu Radio Data System) pozwala zestawowi słuchawkowemu przestroić się na inną "
              "częstotliwość tej samej stacji, gdy sygnał częstotliwości głównej słabnie. Sprawdź, czy lokalne "
              "stacje radiowe obsługują funkcję RDS AF.");

// Two "%0.1f": the band's lowest and highest frequency in MHz.
VL_TEXT_TABLE(
    kMessagePreset, " FM Radio preset should be between %0.1f\n MHz and %0.1f MHz. Enter valid value\n again.",
    " La présélection radio FM doit être comprise\n entre %0.1f MHz et %0.1f MHz. Saisissez\n une valeur valide.",
    " Der UKW-Speicherplatz muss zwischen %0.1f\n MHz und %0.1f MHz liegen. Geben Sie\n einen gültigen Wert ein.",
    " La preselezione radio FM deve essere tra %0.1f\n MHz e %0.1f MHz. Inserire di nuovo\n un valore valido.",
    " FMラジオプリセットは%0.1f MHzから\n %0.1f MHzの範囲で入力してください。\n 有効な値を再入力してください。",
    " FM 라디오 프리셋은 %0.1f MHz에서\n %0.1f MHz 사이여야 합니다. 올바른 값을\n 다시 입력하십시오.",
    " La presintonía de radio FM debe estar entre\n %0.1f MHz y %0.1f MHz. Introduzca\n de nuevo un valor válido.",
    " De FM-radiovoorkeuze moet tussen %0.1f\n MHz en %0.1f MHz liggen. Voer opnieuw\n een geldige waarde in.",
    " Предустановка FM-радио должна быть от %0.1f\n МГц до %0.1f МГц. Введите допустимое\n значение ещё раз.",
    " FM 广播预设应在 %0.1f MHz\n 到 %0.1f MHz 之间。请重新输入\n 有效的值。",
    " FM-radion esivalinnan on oltava %0.1f\n MHz:n ja %0.1f MHz:n välillä. Anna\n kelvollinen arvo uudelleen.",
    " Předvolba rádia FM musí být mezi %0.1f\n MHz a %0.1f MHz. Zadejte znovu\n platnou hodnotu.",
    " Zapisana stacja radia FM musi mieć od %0.1f\n MHz do %0.1f MHz. Wprowadź ponownie\n prawidłową wartość.");

// The shortcut hints stay as they are; %@ takes "FM Radio Setting".
VL_TEXT_TABLE(kShortcutPreset, "Check Box: [O]-No.     %@: [S][C]-No.", "Case à cocher : [O]-N°     %@ : [S][C]-N°",
              "Kontrollkästchen: [O]-Nr.     %@: [S][C]-Nr.", "Casella: [O]-N.     %@: [S][C]-N.",
              "チェックボックス: [O]-番号     %@: [S][C]-番号", "확인란: [O]-번호     %@: [S][C]-번호",
              "Casilla: [O]-N.º     %@: [S][C]-N.º", "Selectievakje: [O]-Nr.     %@: [S][C]-Nr.",
              "Флажок: [O]-№     %@: [S][C]-№", "复选框: [O]-编号     %@: [S][C]-编号",
              "Valintaruutu: [O]-Nro     %@: [S][C]-Nro", "Zaškrtávací pole: [O]-Č.     %@: [S][C]-Č.",
              "Pole wyboru: [O]-Nr     %@: [S][C]-Nr");

// Formats with one digit after the decimal mark, so 108 gives "108.0". The mark follows the C
// locale's LC_NUMERIC setting. The buffer holds 31 characters and the terminator; snprintf cuts
// anything longer instead of writing past the end.
std::string oneDecimal(double value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%0.1f", value);
    return buf;
}

// Fills the "%0.1f" places of a table text in order; a missing place leaves
// its number out, an extra one stays as written.
std::string fillOneDecimals(std::string_view pattern, double first, double second) {
    // Matched literally, character by character. A translation written with "%.1f" or "%0.2f"
    // would not be found and would appear on screen as it stands. The pattern itself is never used
    // as a printf format, so other percent signs in it are plain text.
    static constexpr std::string_view kPlace = "%0.1f";
    std::string out;
    const double values[] = {first, second};
    size_t from = 0;
    for (double v : values) {
        // Searching from the end of the last place keeps the numbers in order and never looks at
        // inserted text. For "(%0.1f MHz ~ %0.1f MHz)" the first place is at 1, so from becomes 6;
        // the second is at 13, so from becomes 18.
        const size_t at = pattern.find(kPlace, from);
        if (at == std::string_view::npos) break;
        out.append(pattern.substr(from, at - from));
        out += oneDecimal(v);
        from = at + kPlace.size();
    }
    // Copies what follows the last filled place, or the whole pattern if it had none. from is at
    // most the pattern's length, where substr gives an empty view rather than throwing.
    out.append(pattern.substr(from));
    return out;
}

}  // namespace

std::string_view regionName(int region, int language) {
    // Negative numbers and those from 6 up become 0, so an unknown region reads as Worldwide and
    // the array is never indexed out of bounds.
    const int r = region >= 0 && region < static_cast<int>(std::size(kRegions)) ? region : 0;
    return kRegions[r]->in(language);
}
// This and the plain accessors below return the table's text as it is, without building a string.
std::string_view region(int language) { return kRegion.in(language); }
std::string_view fmRadioPresets(int language) { return kPresets.in(language); }
std::string_view rdsCaption(int language) { return kRds.in(language); }
std::string_view empty(int language) { return kEmpty.in(language); }
// Taken from the shared setting labels rather than a table here. stringShortCutFMRadioPreset
// inserts the same text, so the hint and the caption cannot drift apart.
std::string_view fmRadioSetting(int language) { return labels::FMRadioSetting.in(language); }
std::string_view speedDial(int language) { return labels::SpeedDial.in(language); }
std::string_view tavk_string_save_in(int language) { return kSave.in(language); }
std::string_view tavk_string_default_in(int language) { return kDefault.in(language); }
std::string_view stringInformationRDS(int language) { return kInformationRds.in(language); }

// The numbers are filled in by position, so each translation has to name the lowest frequency
// first. With 87.5 and 108 the English text reads "between 87.5", a line break, then "MHz and
// 108.0 MHz". The limits are not compared or swapped here.
std::string stringMessageFMRadioPreset(double lowestMHz, double highestMHz, int language) {
    return fillOneDecimals(kMessagePreset.in(language), lowestMHz, highestMHz);
}
// Takes no language, as the pattern holds only numbers, "MHz" and a tilde: 87.5 and 108 give
// "(87.5 MHz ~ 108.0 MHz)".
std::string presetRange(double lowestMHz, double highestMHz) {
    return fillOneDecimals("(%0.1f MHz ~ %0.1f MHz)", lowestMHz, highestMHz);
}
// The preset counts hundredths of a MHz, unlike the limits above, which are already in MHz: 8750
// gives "87.5". Dividing by 100.0 keeps the fraction; an integer division would give "87.0". The
// second decimal is rounded away, so 8754 also shows as "87.5".
std::string presetMHz(int preset) { return oneDecimal(preset / 100.0); }
std::string stringShortCutFMRadioPreset(int language) {
    return formatText(kShortcutPreset.in(language), {fmRadioSetting(language)});
}
std::string speedDialCaption(int number, int language) {
    // formatText is given texts here, so the number is turned into decimal text first and fills
    // the %d place in that form. For 3 the result is the speed-dial label, a space and "3".
    const std::string n = decimalText(number);
    return formatText("%@ %d", {speedDial(language), n});
}

}  // namespace vl::RadioDialTexts
