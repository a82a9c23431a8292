/*
 * Passes the language number on to the controller's text tables and hands back their two texts
 * unchanged.
 */
#include "recognition/recognition_csr_texts.h"

#include "core/texts/controller_texts.h"

namespace vl::RecognitionTexts {

std::string_view cannotOpenUsb(int language) { return TavkTexts::tavk_string_cannot_open_usb_in(language); }
std::string_view checkSdCard(int language) { return TavkTexts::tavk_string_check_sd_card_in(language); }

}  // namespace vl::RecognitionTexts
