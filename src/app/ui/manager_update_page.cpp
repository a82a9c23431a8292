/*
 * Shows the placeholder at construction and again from both overrides, so the page keeps no state
 * of its own.
 */
#include "app/ui/manager_update_page.h"

#include "app/app_state.h"

ManagerUpdateViewController::ManagerUpdateViewController(QWidget* parent)
    : DetailViewController(vl::kModeManagerUpdate, parent) {
    showPlaceholder();
}

void ManagerUpdateViewController::initializeObject() { showPlaceholder(); }

void ManagerUpdateViewController::setControls() { showPlaceholder(); }
