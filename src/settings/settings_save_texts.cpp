/*
 * Builds the message for a setting that could not be saved: the key selects a label, the language
 * its translation, and the label replaces the %@ of the sentence.
 */
#include "settings/settings_save_texts.h"

#include "core/texts/format_text.h"
#include "core/texts/setting_labels.h"
#include "core/texts/text_macros.h"

namespace vl::SettingsSaveTexts {
namespace {

VL_TEXT_TABLE(kCannotSave, "Cannot save %@", "Impossible d'enregistrer %@", "%@ kann nicht gespeichert werden",
              "Impossibile salvare %@", "%@を保存できません", "%@을(를) 저장할 수 없습니다", "No se puede guardar %@",
              "Kan %@ niet opslaan", "Не удалось сохранить %@", "无法保存%@", "Kohdetta %@ ei voi tallentaa",
              "Nelze uložit %@", "Nie można zapisać %@");

}  // namespace

std::string_view savedSettingName(int key, int language) {
    // A key without a label gives a null table, turned here into an empty view.
    const TextTable* names = labels::nameOfKey(key);
    return names != nullptr ? names->in(language) : std::string_view();
}

std::string tavk_string_cannot_save_in(int key, int language) {
    // With an unknown key the sentence is still returned, just without a name.
    return formatText(kCannotSave.in(language), {savedSettingName(key, language)});
}

}  // namespace vl::SettingsSaveTexts
