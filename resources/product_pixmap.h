#pragma once
#include <QImage>
#include <QPixmap>
#include <QString>

#include <string_view>

// Access to the application's embedded images by resource name (the names of
// src/core/texts/product_images.h, e.g. "tvq10.png", "vostrelin.icns").
namespace vl {

// Registers the embedded images; called by the functions below, idempotent and
// thread-safe. Call it directly before loading ":/images/..." paths yourself.
void ensureImageResources();

// ":/images/<name>"; an empty string for an empty name or one that is not a
// plain file name.
QString imageResourcePath(std::string_view imageName);

// Whether an image of that name is embedded.
bool hasImageResource(std::string_view imageName);

// The image decoded (a null image for an unknown or empty name). Any thread.
QImage imageResource(std::string_view imageName);

// The image as a pixmap for a widget (main thread, with a QGuiApplication); a
// null pixmap for an unknown or empty name, which shows an empty picture area.
QPixmap productPixmap(std::string_view imageName);

}  // namespace vl
