/*
 * Builds two shared calls on the virtual interface: the controller refreshes before the page, and
 * a status is stored in every language before it is shown.
 */
#include "update/pages/ui/update_page_host.h"

#include "page_base/app_controller_interface.h"

namespace vl {

void UpdatePageHost::refreshBoth() {
    if (app()) app()->setControls();
    setControls();
}

void UpdatePageHost::writeStatus(const std::function<std::string(int)>& line, bool warning) const {
    AppControllerInterface* a = app();
    if (!a) return;
    for (int i = 0; i < kLanguageCount; ++i) a->setStrStatus_In(line(i), i);
    a->setStatus_withWarning(a->getStrStatus(), warning);
}

}  // namespace vl
