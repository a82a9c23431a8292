#pragma once
#include "core/app_state.h"
#include "core/window_state.h"

class VIDADedozurezEreraraMainWindow;

namespace vl::ui {
// Puts a computed window state on the window's widgets: title, main buttons,
// About, Close, status and language buttons, device panel, two-page header,
// drop-down tab list and menus. `tabs` is the tab model the list shows (its
// tab ids give the list buttons their keys); `language` the interface language.
void applyWindowState(VIDADedozurezEreraraMainWindow& w, const WindowState& s, const TabModel& tabs, int language);
}  // namespace vl::ui
