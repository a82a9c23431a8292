#pragma once
#include <QPixmap>
#include <QString>

// Application pictures by resource name ("vostrelin.icns", "VOSTRELIN_bg.bmp").
// The one place the shell loads pictures from; a null pixmap when missing.
namespace vl::ui {
QPixmap loadImage(const QString& name);
}
