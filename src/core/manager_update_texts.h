#pragma once
#include <string>
#include <string_view>

#include "core/manager_update_worker.h"

// Texts of the manager update page in the thirteen interface languages.
namespace vl {

// The question of the page, as a pattern with, in this order: the window title
// twice, the published major and minor numbers, the published secondary suffix,
// the YES caption, the NO caption, the window title, and the built-in major,
// minor and secondary suffix. English for 0 and for any index outside 1 to 12.
std::string_view managerUpdateInstructionPattern(int language);

// The filled question (stringInstruction): the secondary suffix is ".N" when the
// published secondary number is 1 or more, else empty.
std::string managerUpdateInstruction(int language, std::string_view title, const ManagerVersion& published,
                                     std::string_view yesCaption, std::string_view noCaption);

// The release-notes button's caption (the button stays hidden in this edition).
inline constexpr std::string_view kManagerUpdateReleaseNotesCaption = "Release Notes";

}  // namespace vl
