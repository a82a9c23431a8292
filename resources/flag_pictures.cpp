#include "resources/flag_pictures.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

namespace vl::pictures {
namespace {

const QColor kWhite(255, 255, 255);

// Equal stripes, across (horizontal bands, top first) or along the hoist
// (vertical bands, hoist first).
void stripes(QPainter& p, const QRectF& r, std::initializer_list<QColor> colours, bool horizontal) {
    const double n = static_cast<double>(colours.size());
    int i = 0;
    for (const QColor& c : colours) {
        const QRectF band = horizontal ? QRectF(r.left(), r.top() + r.height() * i / n, r.width(), r.height() / n)
                                       : QRectF(r.left() + r.width() * i / n, r.top(), r.width() / n, r.height());
        p.fillRect(band, c);
        ++i;
    }
}

// A five-pointed star of outer radius `radius` around `centre`, one point
// towards `towards` (straight up when `towards` is the centre itself).
QPolygonF star(QPointF centre, double radius, QPointF towards) {
    double up = -M_PI / 2;
    if (towards != centre) up = std::atan2(towards.y() - centre.y(), towards.x() - centre.x());
    QPolygonF poly;
    for (int i = 0; i < 10; ++i) {
        const double r = (i % 2 == 0) ? radius : radius * 0.382;
        const double a = up + i * M_PI / 5;
        poly << QPointF(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
    }
    return poly;
}

// The Union Flag on a 60 x 30 grid stretched over the box: the saltires with
// the red one counterchanged, then the cross of St George with its white edge.
void unitedKingdom(QPainter& p, const QRectF& r) {
    const QColor blue(1, 33, 105), red(200, 16, 46);
    p.save();
    p.translate(r.topLeft());
    p.scale(r.width() / 60.0, r.height() / 30.0);
    p.fillRect(QRectF(0, 0, 60, 30), blue);
    QPainterPath saltire;
    saltire.moveTo(0, 0);
    saltire.lineTo(60, 30);
    saltire.moveTo(60, 0);
    saltire.lineTo(0, 30);
    p.setPen(QPen(kWhite, 6));
    p.drawPath(saltire);
    // The red saltire lies on the clockwise side of each white arm.
    QPainterPath counterchange;
    counterchange.addPolygon(QPolygonF({QPointF(30, 15), QPointF(60, 15), QPointF(60, 30)}));
    counterchange.addPolygon(QPolygonF({QPointF(30, 15), QPointF(30, 30), QPointF(0, 30)}));
    counterchange.addPolygon(QPolygonF({QPointF(30, 15), QPointF(0, 15), QPointF(0, 0)}));
    counterchange.addPolygon(QPolygonF({QPointF(30, 15), QPointF(30, 0), QPointF(60, 0)}));
    p.setClipPath(counterchange);
    p.setPen(QPen(red, 4));
    p.drawPath(saltire);
    p.setClipping(false);
    p.setPen(Qt::NoPen);
    p.fillRect(QRectF(25, 0, 10, 30), kWhite);
    p.fillRect(QRectF(0, 10, 60, 10), kWhite);
    p.fillRect(QRectF(27, 0, 6, 30), red);
    p.fillRect(QRectF(0, 12, 60, 6), red);
    p.restore();
}

// The taegeuk (red above, blue below, divided along the flag's diagonal) and
// the four trigrams towards the corners.
void korea(QPainter& p, const QRectF& r) {
    p.fillRect(r, kWhite);
    const QColor red(205, 46, 58), blue(0, 71, 160), black(0, 0, 0);
    const double h = r.height();
    const double radius = h / 4;
    const QPointF c = r.center();
    const double tilt = qRadiansToDegrees(std::atan2(r.height(), r.width()));
    p.save();
    p.translate(c);
    p.rotate(tilt);  // the x axis now runs along the diagonal, upper left to lower right
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    p.drawEllipse(QPointF(0, 0), radius, radius);
    p.setBrush(red);
    p.drawPie(QRectF(-radius, -radius, 2 * radius, 2 * radius), 0, 180 * 16);
    p.drawEllipse(QPointF(-radius / 2, 0), radius / 2, radius / 2);
    p.setBrush(blue);
    p.drawEllipse(QPointF(radius / 2, 0), radius / 2, radius / 2);
    p.restore();

    // Bars from the inside out: solid (true) or broken.
    using Trigram = std::array<bool, 3>;
    struct Place {
        double sx, sy;  // towards which corner
        Trigram bars;
    };
    const Place places[] = {{-1, -1, {true, true, true}},   // geon, upper left
                            {1, -1, {false, true, false}},  // gam, upper right
                            {1, 1, {false, false, false}},  // gon, lower right
                            {-1, 1, {true, false, true}}};  // ri, lower left
    const double barLength = h / 4, barWidth = h / 24, gap = h / 48;
    const double diagonal = std::hypot(r.width(), r.height()) / 2;
    const double centreDistance = radius + h / 12 + (3 * barWidth + 2 * gap) / 2;
    for (const Place& place : places) {
        const double angle = std::atan2(place.sy * r.height() / 2, place.sx * r.width() / 2);
        p.save();
        p.translate(c);
        p.rotate(qRadiansToDegrees(angle));
        p.translate(std::min(centreDistance, diagonal - barLength / 2), 0);
        p.setPen(Qt::NoPen);
        p.setBrush(black);
        const double depth = 3 * barWidth + 2 * gap;
        for (int i = 0; i < 3; ++i) {
            const double x = -depth / 2 + i * (barWidth + gap);
            if (place.bars[static_cast<size_t>(i)]) {
                p.drawRect(QRectF(x, -barLength / 2, barWidth, barLength));
            } else {
                const double half = (barLength - barLength / 12) / 2;
                p.drawRect(QRectF(x, -barLength / 2, barWidth, half));
                p.drawRect(QRectF(x, barLength / 2 - half, barWidth, half));
            }
        }
        p.restore();
    }
}

// Red, yellow twice as wide, red; a simplified crowned shield towards the hoist.
void spain(QPainter& p, const QRectF& r) {
    const QColor red(170, 21, 27), yellow(241, 191, 0);
    const double h = r.height();
    p.fillRect(r, yellow);
    p.fillRect(QRectF(r.left(), r.top(), r.width(), h / 4), red);
    p.fillRect(QRectF(r.left(), r.bottom() - h / 4, r.width(), h / 4), red);
    const double cx = r.left() + h / 2 * 0.72, top = r.top() + h * 0.33;
    const double w = h * 0.22, sh = h * 0.28;
    // Pillars either side.
    p.fillRect(QRectF(cx - w * 0.95, top + sh * 0.1, w * 0.18, sh * 0.85), QColor(170, 170, 170));
    p.fillRect(QRectF(cx + w * 0.77, top + sh * 0.1, w * 0.18, sh * 0.85), QColor(170, 170, 170));
    QPainterPath shield;
    shield.moveTo(cx - w / 2, top);
    shield.lineTo(cx + w / 2, top);
    shield.lineTo(cx + w / 2, top + sh * 0.6);
    shield.quadTo(cx + w / 2, top + sh, cx, top + sh);
    shield.quadTo(cx - w / 2, top + sh, cx - w / 2, top + sh * 0.6);
    shield.closeSubpath();
    p.setPen(QPen(QColor(120, 80, 0), h / 96));
    p.setBrush(red);
    p.drawPath(shield);
    p.setPen(Qt::NoPen);
    p.setBrush(yellow.darker(110));
    p.drawRect(QRectF(cx, top, w / 2, sh * 0.5));
    // Crown.
    QPainterPath crown;
    const double ct = top - h * 0.09;
    crown.moveTo(cx - w * 0.45, top - h * 0.01);
    crown.lineTo(cx - w * 0.5, ct);
    crown.lineTo(cx - w * 0.2, ct + h * 0.04);
    crown.lineTo(cx, ct - h * 0.02);
    crown.lineTo(cx + w * 0.2, ct + h * 0.04);
    crown.lineTo(cx + w * 0.5, ct);
    crown.lineTo(cx + w * 0.45, top - h * 0.01);
    crown.closeSubpath();
    p.setBrush(QColor(230, 170, 0));
    p.drawPath(crown);
}

// Red with a large yellow star and four small ones turned towards it (a 30 x
// 20 grid).
void china(QPainter& p, const QRectF& r) {
    const QColor red(222, 41, 16), yellow(255, 222, 0);
    p.fillRect(r, red);
    const double u = r.width() / 30.0;
    auto at = [&](double x, double y) { return QPointF(r.left() + x * u, r.top() + y * r.height() / 20.0); };
    p.setPen(Qt::NoPen);
    p.setBrush(yellow);
    const QPointF big = at(5, 5);
    p.drawPolygon(star(big, 3 * u, big));
    for (const QPointF& small : {at(10, 2), at(12, 4), at(12, 7), at(10, 9)}) p.drawPolygon(star(small, u, big));
}

// A Nordic cross on an 18 x 11 grid.
void finland(QPainter& p, const QRectF& r) {
    const QColor blue(0, 47, 108);
    p.fillRect(r, kWhite);
    const double ux = r.width() / 18.0, uy = r.height() / 11.0;
    p.fillRect(QRectF(r.left() + 5 * ux, r.top(), 3 * ux, r.height()), blue);
    p.fillRect(QRectF(r.left(), r.top() + 4 * uy, r.width(), 3 * uy), blue);
}

void czechia(QPainter& p, const QRectF& r) {
    stripes(p, r, {kWhite, QColor(215, 20, 26)}, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(17, 69, 126));
    p.drawPolygon(QPolygonF({r.topLeft(), QPointF(r.center().x(), r.center().y()), r.bottomLeft()}));
}

void japan(QPainter& p, const QRectF& r) {
    p.fillRect(r, kWhite);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(188, 0, 45));
    const double radius = r.height() * 0.3;
    p.drawEllipse(r.center(), radius, radius);
}

}  // namespace

QImage languageFlag(int language, QSize size) {
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0, 0, size.width(), size.height());
    switch (language) {
    case 1: stripes(p, r, {QColor(0, 85, 164), kWhite, QColor(239, 65, 53)}, false); break;
    case 2: stripes(p, r, {QColor(0, 0, 0), QColor(221, 0, 0), QColor(255, 206, 0)}, true); break;
    case 3: stripes(p, r, {QColor(0, 146, 70), kWhite, QColor(206, 43, 55)}, false); break;
    case 4: japan(p, r); break;
    case 5: korea(p, r); break;
    case 6: spain(p, r); break;
    case 7: stripes(p, r, {QColor(174, 28, 40), kWhite, QColor(33, 70, 139)}, true); break;
    case 8: stripes(p, r, {kWhite, QColor(0, 57, 166), QColor(213, 43, 30)}, true); break;
    case 9: china(p, r); break;
    case 10: finland(p, r); break;
    case 11: czechia(p, r); break;
    case 12: stripes(p, r, {kWhite, QColor(220, 20, 60)}, true); break;
    default: unitedKingdom(p, r); break;
    }
    // A one-pixel frame inside the edge.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(110, 116, 128), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(0, 0, size.width() - 1, size.height() - 1));
    return img;
}

}  // namespace vl::pictures
