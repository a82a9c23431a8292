/*
 * Paints two 256 x 256 signs, a closed padlock and a caution triangle, at fixed pixel coordinates.
 * Both functions take a blank image from canvas() and build the picture from back to front, so the
 * order of the draw calls decides what covers what. They share no state and return the finished
 * image by value.
 */
#include "resources/sign_pictures.h"

#include <QColor>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace vl::pictures {
namespace {

QImage canvas() {
    QImage img(256, 256, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so the ground is cleared before anything is
    // painted.
    img.fill(Qt::transparent);
    return img;
}

}  // namespace

QImage lockedPadlock() {
    QImage img = canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);

    // Shackle: a steel arch whose two legs enter the body (closed, so locked).
    QPainterPath shackle;
    shackle.moveTo(80, 124);
    shackle.lineTo(80, 88);
    // Starts at the left, (80, 88); the negative sweep runs clockwise over the top to (176, 88),
    // where the right leg begins.
    shackle.arcTo(QRectF(80, 36, 96, 104), 180, -180);
    shackle.lineTo(176, 124);
    QLinearGradient steel(60, 0, 196, 0);
    steel.setColorAt(0, QColor(112, 118, 128));
    steel.setColorAt(0.45, QColor(214, 218, 224));
    steel.setColorAt(1, QColor(98, 104, 114));
    p.setBrush(Qt::NoBrush);
    // One path stroked twice: 30 wide in dark, then 22 wide in steel, leaving a dark edge of (30 -
    // 22) / 2 = 4 pixels on both sides.
    p.setPen(QPen(QColor(58, 62, 70), 30, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(shackle);
    p.setPen(QPen(QBrush(steel), 22, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(shackle);

    // Body with the keyhole.
    const QRectF body(44, 112, 168, 128);
    QLinearGradient brass(0, body.top(), 0, body.bottom());
    brass.setColorAt(0, QColor(250, 196, 72));
    brass.setColorAt(1, QColor(206, 140, 28));
    p.setPen(QPen(QColor(120, 78, 10), 6));
    p.setBrush(brass);
    // Painted after the shackle to hide its flat leg ends, which reach y 124 while the body starts
    // at 112.
    p.drawRoundedRect(body, 22, 22);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 70));
    p.drawRoundedRect(QRectF(56, 122, 144, 22), 10, 10);
    QPainterPath keyhole;
    keyhole.addEllipse(QPointF(128, 166), 17, 17);
    QPainterPath slot;
    slot.moveTo(118, 172);
    slot.lineTo(138, 172);
    slot.lineTo(144, 214);
    slot.lineTo(112, 214);
    slot.closeSubpath();
    p.setBrush(QColor(52, 36, 8));
    // United, because overlapping shapes in one path would cancel out under the default odd-even
    // fill.
    p.drawPath(keyhole.united(slot));
    return img;
}

QImage cautionSign() {
    QImage img = canvas();
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath triangle;
    triangle.moveTo(128, 22);
    triangle.lineTo(238, 224);
    triangle.lineTo(18, 224);
    triangle.closeSubpath();
    // A white rim keeps the sign clear on the warning box's orange band.
    p.setPen(QPen(Qt::white, 34, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // Half the stroke, 17, lies outside the path, so the rim spans x 1 to 255 and just fits. The
    // 18-wide stroke drawn next leaves 8 pixels of white showing.
    p.drawPath(triangle);
    p.setPen(QPen(QColor(34, 34, 38), 18, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 204, 0));
    p.drawPath(triangle);
    // Exclamation mark.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(34, 34, 38));
    QPainterPath bar;
    bar.moveTo(114, 86);
    bar.lineTo(142, 86);
    bar.lineTo(136, 170);
    bar.lineTo(120, 170);
    bar.closeSubpath();
    p.drawPath(bar);
    p.drawEllipse(QPointF(128, 194), 13, 13);
    return img;
}

}  // namespace vl::pictures
