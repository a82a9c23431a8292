// The settings pages' information texts as the sheet's source.
#include "settings/all/all_settings_rows.h"
#include "settings/information_text_registry.h"

namespace vl {

void installPageInformationTexts() { setInformationTextSource(&pageInformationText); }

}  // namespace vl
