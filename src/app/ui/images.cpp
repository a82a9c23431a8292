#include "app/ui/images.h"

#include <QFile>

namespace vl::ui {

QPixmap loadImage(const QString& name) {
    for (const QString& path : {QStringLiteral(":/images/") + name, QStringLiteral(":/") + name}) {
        if (QFile::exists(path)) {
            QPixmap p(path);
            if (!p.isNull()) return p;
        }
    }
    return {};
}

}  // namespace vl::ui
