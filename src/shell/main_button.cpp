/*
 * Paints a flat push button entirely by itself. The on flag and the enabled state are combined by
 * look(), and paintEvent takes the image or its substitute colour, the border and the title colour
 * from that one result. A change of either input asks for a repaint.
 */
#include "shell/main_button.h"

#include <QEvent>
#include <QPainter>

#include "shell/images.h"

KUVOBluetoothMainButton::KUVOBluetoothMainButton(QWidget* parent) : QPushButton(parent) {
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
}

void KUVOBluetoothMainButton::setOn(bool on) {
    if (on_ == on) return;
    on_ = on;
    update();
}

KUVOBluetoothMainButton::Look KUVOBluetoothMainButton::look() const {
    // Disabled goes before on. The flag itself is kept, so a button that was on looks on again
    // once it is enabled.
    if (!isEnabled()) return Look::Disabled;
    return on_ ? Look::On : Look::Off;
}

QString KUVOBluetoothMainButton::imageName(Look look) {
    switch (look) {
    case Look::On: return QStringLiteral("23811633.png");
    case Look::Off: return QStringLiteral("238238238.png");
    case Look::Disabled: break;
    }
    return QStringLiteral("219219230.png");
}

QColor KUVOBluetoothMainButton::titleColour(Look look) {
    switch (look) {
    case Look::On: return Qt::white;
    case Look::Off: return Qt::black;
    case Look::Disabled: break;
    }
    // Greyed, as the platform dims the title of a button that cannot be pressed.
    return QColor(142, 142, 156);
}

void KUVOBluetoothMainButton::changeEvent(QEvent* event) {
    // By the time this event arrives, isEnabled() already gives the new state.
    if (event->type() == QEvent::EnabledChange) {
        // Only a button that does something offers the pointing hand.
        setCursor(isEnabled() ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update();
    }
    QPushButton::changeEvent(event);
}

// The base class's painting is not called, so an icon or focus frame set on the button would not
// appear.
void KUVOBluetoothMainButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const Look l = look();
    const QRect r = rect();
    QPixmap image = vl::ui::loadImage(imageName(l));
    if (!image.isNull()) {
        p.drawPixmap(r, image);
    } else {
        // The look's colour, as its image is named.
        QColor c = l == Look::On    ? QColor(238, 116, 33)
                   : l == Look::Off ? QColor(238, 238, 238)
                                    : QColor(219, 219, 230);
        p.fillRect(r, c);
    }
    if (l == Look::On) {
        p.setPen(QPen(Qt::white, 2.0));
        // A pen of width 2 straddles the outline; moving it in by 1 keeps the whole stroke inside
        // the button.
        p.drawRect(r.adjusted(1, 1, -1, -1));
    }
    p.setPen(titleColour(l));
    QFont f = font();
    f.setBold(true);
    p.setFont(f);
    p.drawText(r, Qt::AlignCenter, text());
}
