/*
 * Turns named resources into the pixmaps and icons the shell shows. A missing picture travels on
 * as a null pixmap or a null icon, so callers test for that.
 */
#include "shell/images.h"

#include <algorithm>
#include <cmath>

#include "core/texts/product_images.h"
#include "resources/product_pixmap.h"

namespace vl::ui {

QPixmap loadImage(const QString& name) { return vl::productPixmap(name.toStdString()); }

QRect bottomCoverCrop(QSize image, QSize target) {
    if (image.isEmpty() || target.isEmpty()) return {};
    // The larger ratio covers both sides. A 1000x200 picture for a 900x84 target has ratios 0.9
    // and 0.42; 0.9 keeps the full width and 93 rows, starting at y = 107.
    const double scale = std::max(static_cast<double>(target.width()) / image.width(),
                                  static_cast<double>(target.height()) / image.height());
    // The limit keeps rounding from asking for more pixels than the picture has.
    const int w = std::min(image.width(), static_cast<int>(std::lround(target.width() / scale)));
    const int h = std::min(image.height(), static_cast<int>(std::lround(target.height() / scale)));
    return QRect((image.width() - w) / 2, image.height() - h, w, h);
}

QPixmap coverPixmap(const QPixmap& image, QSize target) {
    const QRect crop = bottomCoverCrop(image.size(), target);
    if (crop.isEmpty()) return {};
    // The crop already has the target's proportions but for rounding, so ignoring the ratio
    // distorts next to nothing and meets the size exactly.
    return image.copy(crop).scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QSize languageFlagSize() { return QSize(vl::kLanguageFlagWidth, vl::kLanguageFlagHeight); }

QIcon languageFlagIcon(const QString& name) {
    QPixmap flag = loadImage(name);
    if (flag.isNull()) return {};
    // The one-pixel-per-point size too, halved here once rather than at each paint.
    QPixmap single = flag.scaled(languageFlagSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
    single.setDevicePixelRatio(1);
    // The full picture keeps its pixels and just counts as denser, so both entries measure the
    // same in points.
    flag.setDevicePixelRatio(vl::kLanguageFlagImageScale);
    QIcon icon;
    icon.addPixmap(single);
    icon.addPixmap(flag);
    return icon;
}

QIcon applicationIcon() {
    const QPixmap emblem = loadImage(QStringLiteral("vostrelin.icns"));
    return emblem.isNull() ? QIcon() : QIcon(emblem);
}

}  // namespace vl::ui
