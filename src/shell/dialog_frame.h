#pragma once
#include <QDialog>

namespace vl::ui {

// The window frame of the manager's dialogs: a title and a close button,
// nothing to minimise or maximise.
inline void useDialogFrame(QDialog* dialog) {
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
}

}  // namespace vl::ui
