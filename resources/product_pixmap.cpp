#include "resources/product_pixmap.h"

#include <QFile>
#include <QImageReader>

#include <mutex>

// The resource registration is a global symbol made by rcc; calling it also
// keeps the linker from dropping the embedded data out of the static library.
static void registerImageResources() { Q_INIT_RESOURCE(vl_images); }

namespace vl {

void ensureImageResources() {
    static std::once_flag once;
    std::call_once(once, registerImageResources);
}

QString imageResourcePath(std::string_view imageName) {
    if (imageName.empty() || imageName.find('/') != std::string_view::npos ||
        imageName.find('\\') != std::string_view::npos || imageName == "." || imageName == "..") {
        return {};
    }
    ensureImageResources();
    return QStringLiteral(":/images/") + QString::fromUtf8(imageName.data(), static_cast<qsizetype>(imageName.size()));
}

bool hasImageResource(std::string_view imageName) {
    const QString path = imageResourcePath(imageName);
    return !path.isEmpty() && QFile::exists(path);
}

QImage imageResource(std::string_view imageName) {
    const QString path = imageResourcePath(imageName);
    if (path.isEmpty()) return {};
    // By content: the emblem's name carries a foreign extension.
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

QPixmap productPixmap(std::string_view imageName) {
    const QImage image = imageResource(imageName);
    return image.isNull() ? QPixmap() : QPixmap::fromImage(image);
}

}  // namespace vl
