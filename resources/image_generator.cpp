// Draws the application's images at build time: one stylised picture per
// product picture name (a helmet shell with the clamp unit, dial and boom
// microphone, labelled with the product's display name), the partner's emblem,
// the home and background images, the padlock and caution signs, the window's
// button images and the language button's flags. Writes them
// with a Qt resource collection file (images.qrc) into the folder given as the
// only argument. The names come from the picture table, so a name the table can
// return always has an image.
#include <QColor>
#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSaveFile>
#include <QString>
#include <QTextStream>

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>

#include "core/texts/product_catalogue.h"
#include "core/texts/product_images.h"
#include "resources/flag_pictures.h"
#include "resources/sign_pictures.h"

namespace {

const QColor kAccent(238, 116, 33);  // the main buttons' "on" colour
const QColor kNavy(28, 36, 52);

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Stable colour per picture name, so revisions sharing a picture look alike
// and neighbouring products differ.
QColor accentFor(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return QColor::fromHsv(static_cast<int>(h % 360), 150 + static_cast<int>((h >> 9) % 80),
                           170 + static_cast<int>((h >> 17) % 60));
}

// Largest bold font (up to maxPixel) that fits the text into width.
QFont fittingFont(QString text, int width, int maxPixel) {
    QFont f;
    f.setBold(true);
    for (int px = maxPixel; px > 8; --px) {
        f.setPixelSize(px);
        if (QFontMetrics(f).horizontalAdvance(text) <= width) break;
    }
    return f;
}

QImage productPicture(std::string_view imageName, const QString& label) {
    QImage img(256, 256, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor accent = accentFor(imageName);

    // Helmet shell, seen from the side.
    QPainterPath shell;
    shell.moveTo(30, 170);
    shell.cubicTo(26, 70, 110, 22, 170, 34);
    shell.cubicTo(222, 44, 240, 100, 232, 150);
    shell.lineTo(200, 176);
    shell.cubicTo(150, 160, 90, 164, 30, 170);
    QLinearGradient shellFill(0, 30, 0, 180);
    shellFill.setColorAt(0, QColor(236, 238, 242));
    shellFill.setColorAt(1, QColor(188, 192, 200));
    p.setPen(QPen(QColor(90, 96, 108), 4));
    p.setBrush(shellFill);
    p.drawPath(shell);

    // Clamp unit with its face plate and dial.
    const QRectF unit(120, 96, 92, 62);
    p.setPen(QPen(QColor(20, 22, 26), 3));
    p.setBrush(QColor(44, 48, 56));
    p.drawRoundedRect(unit, 14, 14);
    p.setPen(Qt::NoPen);
    p.setBrush(accent);
    p.drawRoundedRect(unit.adjusted(8, 8, -42, -8), 8, 8);
    // Controls: a dial or a column of three buttons, and an antenna on some
    // models, chosen from the name so each picture stays the same across builds.
    std::uint32_t variant = 0;
    for (unsigned char c : imageName) variant = variant * 31u + c;
    if (variant & 1u) {
        QRadialGradient dial(QPointF(188, 127), 20);
        dial.setColorAt(0, QColor(120, 126, 138));
        dial.setColorAt(1, QColor(30, 32, 38));
        p.setBrush(dial);
        p.setPen(QPen(accent.darker(140), 2));
        p.drawEllipse(QPointF(188, 127), 16, 16);
    } else {
        p.setPen(QPen(accent.darker(140), 2));
        p.setBrush(QColor(96, 102, 114));
        for (int i = 0; i < 3; ++i) p.drawRoundedRect(QRectF(176, 104 + i * 16, 24, 12), 4, 4);
    }
    if (variant & 2u) {
        p.setPen(QPen(QColor(30, 32, 38), 7, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(200, 98), QPointF(210, 74));
    }

    // Boom microphone with its foam ball.
    QPainterPath boom;
    boom.moveTo(124, 150);
    boom.cubicTo(100, 190, 70, 196, 44, 190);
    p.setPen(QPen(QColor(30, 32, 38), 6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(boom);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(24, 24, 28));
    p.drawEllipse(QPointF(40, 189), 11, 11);

    // Model label.
    const QRectF band(8, 204, 240, 44);
    p.setBrush(QColor(255, 255, 255, 220));
    p.setPen(QPen(accent.darker(130), 2));
    p.drawRoundedRect(band, 10, 10);
    p.setFont(fittingFont(label, 224, 26));
    p.setPen(kNavy);
    p.drawText(band, Qt::AlignCenter, label);
    return img;
}

void drawChevron(QPainter& p, const QRectF& r, const QColor& colour) {
    QPainterPath v;
    const double w = r.width(), h = r.height();
    v.moveTo(r.left(), r.top());
    v.lineTo(r.left() + w * 0.28, r.top());
    v.lineTo(r.left() + w * 0.5, r.top() + h * 0.62);
    v.lineTo(r.left() + w * 0.72, r.top());
    v.lineTo(r.right(), r.top());
    v.lineTo(r.left() + w * 0.62, r.bottom());
    v.lineTo(r.left() + w * 0.38, r.bottom());
    v.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(v);
}

QImage emblem() {
    QImage img(256, 256, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kAccent, 10));
    p.setBrush(kNavy);
    p.drawEllipse(QPointF(128, 128), 116, 116);
    drawChevron(p, QRectF(62, 66, 132, 124), kAccent);
    return img;
}

QImage homeImage() {
    QImage img(96, 96, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kAccent);
    p.drawRoundedRect(QRectF(4, 4, 88, 88), 18, 18);
    QPainterPath house;
    house.moveTo(48, 18);
    house.lineTo(78, 46);
    house.lineTo(70, 46);
    house.lineTo(70, 76);
    house.lineTo(26, 76);
    house.lineTo(26, 46);
    house.lineTo(18, 46);
    house.closeSubpath();
    p.setBrush(Qt::white);
    p.drawPath(house);
    drawChevron(p, QRectF(38, 50, 20, 20), kAccent);
    return img;
}

// The window's header shows the bottom band of this picture (scaled to the
// window's width, its proportions kept): the wordmark and the accent line
// lie in that band.
QImage backgroundImage() {
    QImage img(1024, 640, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 640);
    g.setColorAt(0, QColor(58, 62, 70));
    g.setColorAt(1, QColor(16, 18, 22));
    p.fillRect(img.rect(), g);
    p.setPen(QPen(QColor(255, 255, 255, 14), 2));
    for (int x = -640; x < 1024; x += 24) p.drawLine(x, 640, x + 640, 0);
    p.setPen(QPen(kAccent, 4));
    p.drawLine(0, 632, 1024, 632);
    QFont f;
    f.setBold(true);
    f.setPixelSize(50);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 12);
    p.setFont(f);
    p.setPen(QColor(255, 255, 255, 170));
    p.drawText(QRectF(0, 556, 990, 68), Qt::AlignRight | Qt::AlignVCenter, "VOSTRELIN");
    return img;
}

// Main button images are named after their colour ("RRRGGGBBB" run together).
QImage mainButtonImage(std::string_view name) {
    QColor c = QColor(219, 219, 230);
    if (name == "23811633.png") c = QColor(238, 116, 33);
    if (name == "238238238.png") c = QColor(238, 238, 238);
    QImage img(64, 64, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

bool save(const QImage& img, const QString& dir, std::string_view name, const char* format) {
    QSaveFile f(dir + '/' + qs(name));
    if (!f.open(QIODevice::WriteOnly) || !img.save(&f, format) || !f.commit()) {
        std::fprintf(stderr, "image_generator: cannot write %.*s\n", static_cast<int>(name.size()), name.data());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);  // the font database needs it
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(dir)) {
        std::fprintf(stderr, "image_generator: cannot create %s\n", argv[1]);
        return 1;
    }

    // Label each picture with the display name of the first code that shows it.
    std::map<std::string_view, QString> labels;
    for (const vl::ProductImageRow& row : vl::productImageTable()) {
        if (row.imageName.empty() || labels.count(row.imageName)) continue;
        labels[row.imageName] = qs(vl::productDisplayName(row.code).value_or(row.imageName));
    }
    labels[vl::k82TevoImageName] = qs(vl::productDisplayName(vl::k82TProductCode).value_or("82T")) + " EVO";

    bool ok = true;
    for (std::string_view name : vl::productImageNames()) {
        ok = save(productPicture(name, labels[name]), dir, name, "PNG") && ok;
    }
    // The emblem keeps its historical name; the data is PNG, which image
    // readers recognise by content.
    ok = save(emblem(), dir, vl::kEmblemImageName, "PNG") && ok;
    ok = save(homeImage(), dir, vl::kHomeImageName, "PNG") && ok;
    ok = save(backgroundImage(), dir, vl::kBackgroundImageName, "BMP") && ok;
    for (std::string_view name : vl::mainButtonImageNames()) {
        ok = save(mainButtonImage(name), dir, name, "PNG") && ok;
    }
    const auto languages = vl::languageButtonImageNames();
    const QSize flag(vl::kLanguageFlagWidth * vl::kLanguageFlagImageScale,
                     vl::kLanguageFlagHeight * vl::kLanguageFlagImageScale);
    for (std::size_t i = 0; i < languages.size(); ++i) {
        ok = save(vl::pictures::languageFlag(static_cast<int>(i), flag), dir, languages[i], "PNG") && ok;
    }
    ok = save(vl::pictures::lockedPadlock(), dir, vl::kLockedPadlockImageName, "PNG") && ok;
    ok = save(vl::pictures::cautionSign(), dir, vl::kCautionImageName, "PNG") && ok;
    if (!ok) return 1;

    QSaveFile qrc(dir + "/images.qrc");
    if (!qrc.open(QIODevice::WriteOnly)) return 1;
    QTextStream out(&qrc);
    out << "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/images\">\n";
    for (std::string_view name : vl::applicationImageNames()) {
        out << "  <file>" << qs(name) << "</file>\n";
    }
    out << "</qresource>\n</RCC>\n";
    out.flush();
    return qrc.commit() ? 0 : 1;
}
