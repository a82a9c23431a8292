/*
 * Turns the Qt name into a std::string for productPixmap.
 */
#include "app/ui/images.h"

#include "resources/product_pixmap.h"

namespace vl::ui {

QPixmap loadImage(const QString& name) { return vl::productPixmap(name.toStdString()); }

}  // namespace vl::ui
