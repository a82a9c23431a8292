/*
 * The whole text is kept apart from the shown one, and each new text, resize or font change cuts
 * it afresh, so a label that grows wider regains what an earlier cut dropped.
 */
#include "update/pages/ui/elided_label.h"

#include <algorithm>

#include <QEvent>
#include <QFontMetrics>

namespace vl {

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    // The label takes the width its frame gives; its text never widens it.
    setMinimumWidth(0);
    setSizePolicy(QSizePolicy::Ignored, sizePolicy().verticalPolicy());
}

void ElidedLabel::setFullText(const QString& text) {
    full_ = text;
    elide();
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    elide();
}

void ElidedLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) elide();
}

void ElidedLabel::elide() {
    const QString shown = fontMetrics().elidedText(full_, Qt::ElideRight, std::max(contentsRect().width(), 0));
    // An unchanged cut is not set again, which spares the label a needless repaint and layout
    // update.
    if (shown != text()) setText(shown);
}

}  // namespace vl
