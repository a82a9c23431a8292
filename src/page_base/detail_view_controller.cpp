/*
 * Names a page after its mode and gives its title, its language and the check made before it
 * leaves the screen.
 */
#include "page_base/detail_view_controller.h"

#include <QApplication>
#include <QLineEdit>

#include "core/shell_texts.h"

DetailViewController::DetailViewController(int pageMode, QWidget* parent) : QWidget(parent), pageMode_(pageMode) {
    setObjectName(QStringLiteral("page%1").arg(pageMode));
}

DetailViewController::~DetailViewController() = default;

// Language 0 applies until setAppController has supplied a controller.
int DetailViewController::languageManager() const {
    return appController_ ? appController_->state().languageManager.load() : 0;
}

QString DetailViewController::pageTitle() const {
    return QString::fromStdString(vl::shell_texts::modeName(pageMode_, languageManager()));
}

bool DetailViewController::endEditing() {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || !isAncestorOf(focus)) return true;
    // The refused editor keeps its focus, so the user stays in the field that holds the page.
    if (auto* edit = qobject_cast<QLineEdit*>(focus); edit && !edit->hasAcceptableInput()) return false;
    focus->clearFocus();
    return true;
}
