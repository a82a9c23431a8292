#pragma once
#include <QIcon>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

// Application pictures by resource name ("vostrelin.icns", "VOSTRELIN_bg.bmp").
// The one place the shell loads pictures from; a null pixmap when missing.
namespace vl::ui {
QPixmap loadImage(const QString& name);

// The part of a picture of size `image` that fills `target` at one scale for
// both axes: the full width or height, the rest cut off; horizontally centred,
// vertically the bottom band (where the header picture keeps its wordmark).
QRect bottomCoverCrop(QSize image, QSize target);
// The picture cropped by bottomCoverCrop and scaled to exactly `target`.
QPixmap coverPixmap(const QPixmap& image, QSize target);

// A language button flag as an icon of kLanguageFlagWidth x kLanguageFlagHeight
// points, its pixels at kLanguageFlagImageScale per point (sharp on a 2x
// screen, halved on a 1x one); a null icon when the flag is missing.
QIcon languageFlagIcon(const QString& name);
QSize languageFlagSize();

// The application's icon (the partner's emblem): the window and the desktop
// entry show the same picture.
QIcon applicationIcon();
}  // namespace vl::ui
