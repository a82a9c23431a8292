// The English texts of the update worker's status lines, and the localized
// form of a loader message.
#include <cstring>
#include <optional>
#include <string>

#include "core/texts/controller_texts.h"
#include "core/texts/format_text.h"
#include "core/texts/product_catalogue.h"
#include "update/engine/update_worker_texts.h"

namespace vl {
namespace {

// Matched as a prefix of sixteen characters, so whatever follows it in the loader's message has no
// influence on the match.
constexpr const char* kMsgNotFor = "Firmware not for";

}  // namespace

// Copies the viewed characters into a string of its own, so the result does not depend on how long
// the source of the view lives. A missing entry and an entry without characters both come back
// empty; a caller that must tell them apart has to test the optional itself.
std::string optionalText(const std::optional<std::string_view>& text) {
    return text ? std::string(*text) : std::string();
}

std::string UpdateWorkerTexts::tavk_string_checking_firmware_in(int) const { return "Checking firmware"; }
std::string UpdateWorkerTexts::tavk_string_checking_backup_firmware_in(int) const { return "Checking backup firmware"; }
std::string UpdateWorkerTexts::tavk_string_about_to_make_backup_firmware_in(int) const {
    return "about to make backup firmware";
}
std::string UpdateWorkerTexts::tavk_string_cannot_get_status_in(int) const { return "Cannot get status"; }
std::string UpdateWorkerTexts::tavk_string_cannot_use_device_in(int) const { return "Cannot use device"; }
std::string UpdateWorkerTexts::tavk_string_cannot_connect_to_the_server_in(int) const {
    return "Cannot connect to the server";
}
std::string UpdateWorkerTexts::tavk_string_cannot_download_firmware_in(int) const { return "Cannot download firmware"; }
std::string UpdateWorkerTexts::tavk_string_cannot_get_device_in(int) const { return "Cannot get device"; }
std::string UpdateWorkerTexts::tavk_string_cannot_open_device_in(int) const { return "Cannot open device"; }
std::string UpdateWorkerTexts::tavk_string_cannot_claim_device_in(int) const { return "Cannot claim device"; }
std::string UpdateWorkerTexts::tavk_string_cannot_clear_status_in(int) const { return "Cannot clear status"; }
std::string UpdateWorkerTexts::tavk_string_cannot_abort_previous_action_in(int) const {
    return "Cannot abort previous action";
}
std::string UpdateWorkerTexts::tavk_string_cannot_detach_device_in(int) const { return "Cannot detach device"; }
// Built on the virtual text above with the same language, so a page that overrides only that one
// changes this line too. The default reads "Cannot detach device(not idle)", with no blank before
// the bracket.
std::string UpdateWorkerTexts::tavk_string_cannot_detach_device_not_idle_in(int language) const {
    return formatText("%@(not idle)", {tavk_string_cannot_detach_device_in(language)});
}
std::string UpdateWorkerTexts::tavk_string_cannot_detach_device_try_again_in(int language) const {
    return formatText("%@. %@.", {tavk_string_cannot_detach_device_in(language),
                                  std::string(TavkTexts::tavk_string_try_again_in(language))});
}
std::string UpdateWorkerTexts::tavk_string_cannot_identify_device_in(int) const { return "Cannot identify device"; }
std::string UpdateWorkerTexts::tavk_string_aborting_in(int) const { return "aborting"; }
std::string UpdateWorkerTexts::tavk_string_cannot_update_next_block_in(int) const { return "Cannot update next block"; }
std::string UpdateWorkerTexts::tavk_string_cannot_send_final_block_in(int) const { return "Cannot send final block"; }
std::string UpdateWorkerTexts::tavk_string_without_backup_firmware_in(int) const { return "without backup firmware"; }

// Null and unmatched messages both give nullopt, which is distinct from an empty text. The product
// code matters only for the prefix case below; the language is left unnamed because this default
// does not use it.
std::optional<std::string> UpdateWorkerTexts::tavk_string_message_for_in(const char* message, int product, int) const {
    if (!message) return std::nullopt;
    static const char* const kPlain[] = {"Cannot access firmware", "Cannot allocate file buffer",
                                         "Cannot open firmware",   "Cannot load firmware",
                                         "Firmware corrupted",     "Finished checking firmware"};
    // These six must match to the last character: "Cannot open firmware" is found, the same words
    // with a suffix are not.
    for (const char* m : kPlain)
        if (std::strcmp(message, m) == 0) return std::string(m);
    // The tail of the loader's message is dropped and the display name of the product passed in
    // takes its place. Without a display name the text ends after "for" and a blank.
    if (std::strncmp(message, kMsgNotFor, std::strlen(kMsgNotFor)) == 0)
        return formatText("Firmware not for %@", {optionalText(productDisplayName(product))});
    return std::nullopt;
}

}  // namespace vl
