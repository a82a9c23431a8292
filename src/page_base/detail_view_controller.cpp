#include "page_base/detail_view_controller.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "core/shell_texts.h"
#include "page_base/page_layout.h"

DetailViewController::DetailViewController(int pageMode, QWidget* parent)
    : QWidget(parent), pageMode_(pageMode) {
    setObjectName(QStringLiteral("page%1").arg(pageMode));
}

DetailViewController::~DetailViewController() = default;

int DetailViewController::languageManager() const {
    return appController_ ? appController_->state().languageManager.load() : 0;
}

QString DetailViewController::pageTitle() const {
    return QString::fromStdString(vl::shell_texts::modeName(pageMode_, languageManager()));
}

bool DetailViewController::endEditing() {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || !isAncestorOf(focus)) return true;
    if (auto* edit = qobject_cast<QLineEdit*>(focus); edit && !edit->hasAcceptableInput()) return false;
    focus->clearFocus();
    return true;
}

void DetailViewController::showPlaceholder() {
    if (!placeholderTitle_) {
        auto* layout = new QVBoxLayout(this);
        placeholderTitle_ = vl::ui::makePageTitle(this);
        placeholderTitle_->setObjectName(QStringLiteral("placeholderTitle"));
        layout->addStretch(1);
        layout->addWidget(placeholderTitle_);
        layout->addStretch(1);
    }
    placeholderTitle_->setText(pageTitle());
}
