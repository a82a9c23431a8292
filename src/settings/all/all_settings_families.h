#pragma once
#include <vector>

#include "settings/all/all_settings_rows.h"

// One function per product family of the catalogue: fills `out` and returns
// true when the family lists the code; false leaves `out` untouched.
namespace vl::families {

bool hidSingleModuleRows(const RowChoiceInputs& in, std::vector<AllSettingsRow>& out);
bool twoModuleRows(const RowChoiceInputs& in, std::vector<AllSettingsRow>& out);

}  // namespace vl::families
