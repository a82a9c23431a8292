/*
 * Checks the captions that TavkTexts returns for a language index, comparing them with literal
 * text. The `_in` lookups take the index as an argument, so no test sets a current language, and
 * the tests share no state and can run in any order. Indexes 0 to 12 are the languages; -1, 13 and
 * more distant values are passed to show that they give the English text of index 0. The index is
 * streamed into the looped checks, because the two compared texts alone would not tell which
 * language failed.
 */
#include "core/texts/controller_texts.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using vl::TavkTexts;

TEST(ControllerTexts, OkIsKoreanOnlyInKorean) {
    // Runs one step past each end of the languages: n = 5 must give 확인, while -1 and 13 must give
    // the same "OK" as 0.
    for (int n = -1; n <= 13; ++n) {
        EXPECT_EQ(TavkTexts::tavk_string_ok_in(n), n == 5 ? "확인" : "OK") << n;
    }
}

TEST(ControllerTexts, VersionSharesOneWordInEnglishFrenchAndGerman) {
    EXPECT_EQ(TavkTexts::tavk_string_version_in(0), "Version");
    EXPECT_EQ(TavkTexts::tavk_string_version_in(1), "Version");
    EXPECT_EQ(TavkTexts::tavk_string_version_in(2), "Version");
    EXPECT_EQ(TavkTexts::tavk_string_version_in(3), "Versione");
    EXPECT_EQ(TavkTexts::tavk_string_version_in(12), "Wersja");
    EXPECT_EQ(TavkTexts::tavk_string_version_in(13), "Version");
}

TEST(ControllerTexts, ProductGroupsAreEnglishInCzechAndPolish) {
    EXPECT_EQ(TavkTexts::tavk_string_kuvo_product_in(1), "Produit standard Kuvo");
    EXPECT_EQ(TavkTexts::tavk_string_kuvo_product_in(4), "Kuvo製品");
    EXPECT_EQ(TavkTexts::tavk_string_kuvo_product_in(10), "Kuvo-vakiotuotteet");
    EXPECT_EQ(TavkTexts::tavk_string_oem_product_in(5), "Kuvo OEM 제품");
    // Czech (11) and Polish (12) share the loop with 0, -1 and 13 because the same English text is
    // expected for them. A translation added for either has to leave this list.
    for (int n : {0, 11, 12, -1, 13}) {
        EXPECT_EQ(TavkTexts::tavk_string_kuvo_product_in(n), "Kuvo Standard Products") << n;
        EXPECT_EQ(TavkTexts::tavk_string_oem_product_in(n), "Kuvo OEM Products") << n;
    }
}

TEST(ControllerTexts, IndexesOutsideTheLanguagesGiveEnglish) {
    // INT_MIN and INT_MAX go with the near misses so that a range check covering one side only, or
    // arithmetic on the index, would show up here.
    for (int n : {0, 13, 99, -1, INT_MIN, INT_MAX}) {
        EXPECT_EQ(TavkTexts::tavk_string_cancel_in(n), "CANCEL") << n;
        EXPECT_EQ(TavkTexts::tavk_string_recognized_device_not_selected_in(n),
                  "Recognized device is not connected or is not the same as the connected device.\n"
                  "Select appropriate device.")
            << n;
        EXPECT_EQ(TavkTexts::tavk_string_date_format_in(n), "MM/dd/yyyy HH:mm:ss") << n;
    }
}

// The captions given per language land in the right language slots.
TEST(ControllerTexts, CaptionsByLanguage) {
    struct Row {
        int n;
        const char* cancel;
        const char* next;
        const char* newDevice;
        const char* dateFormat;
    };
    // The date format does not follow from the captions: rows 7 and 9 have translated captions but
    // keep the month-first order of English.
    const Row rows[] = {
        {1, "ANNULER", "SUIVANT", "NOUV. PÉRIPH", "dd/MM/yyyy HH:mm:ss"},
        {2, "ABBRECHEN", "VOR", "NEUES GERÄT", "dd.MM.yyyy HH:mm:ss"},
        {4, "取消", "次へ", "新しいデバイス", "yyyy/MM/dd HH:mm:ss"},
        {5, "취소", "다음", "새 장치", "yyyy.MM.dd HH:mm:ss"},
        {7, "ANNULEREN", "VOLGENDE", "NW.APPAR.", "MM/dd/yyyy HH:mm:ss"},
        {9, "取消", "下一步", "新设备", "MM/dd/yyyy HH:mm:ss"},
        {11, "ZRUŠIT", "DALŠÍ", "NOVÉ ZAŘÍZENÍ", "dd/MM/yyyy HH:mm:ss"},
        {12, "ANULUJ", "NASTĘPNE", "NOWE URZĄDZENIE", "dd/MM/yyyy HH:mm:ss"},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(TavkTexts::tavk_string_cancel_in(r.n), r.cancel) << r.n;
        EXPECT_EQ(TavkTexts::tavk_string_next_in(r.n), r.next) << r.n;
        EXPECT_EQ(TavkTexts::tavk_string_new_device_in(r.n), r.newDevice) << r.n;
        EXPECT_EQ(TavkTexts::tavk_string_date_format_in(r.n), r.dateFormat) << r.n;
    }
}

TEST(ControllerTexts, ControlNamesKeepTheirLanguageForms) {
    EXPECT_EQ(TavkTexts::tavk_string_phone_button_in(1), "le Bouton Téléphone");
    EXPECT_EQ(TavkTexts::tavk_string_center_button_in(6), "Botón Central ");  // ends in a blank
    EXPECT_EQ(TavkTexts::tavk_string_left_button_in(10), "[Vasen] -painike");
    EXPECT_EQ(TavkTexts::tavk_string_jog_dial_in(12), "Pokrętło szybkiego wybierania");
    EXPECT_EQ(TavkTexts::tavk_string_pairing_button_in(0), "Pairing Button");
}

TEST(ControllerTexts, TitleIsTheSameForEveryArgument) {
    for (int a : {0, 1, -7, INT_MAX}) {
        for (int n : {0, 4, 12, 13, INT_MIN}) {
            EXPECT_EQ(TavkTexts::tavk_title_in(a, n), "VOSTRELIN Bluetooth Device Manager");
        }
    }
}

}  // namespace
