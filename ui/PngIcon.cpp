#include "PngIcon.h"

#include <QImageReader>
#include <QPixmap>

namespace zentrel {

QIcon pngIcon(const QStringList& paths) {
    QIcon icon;
    for (const QString& path : paths) {
        QImageReader reader(path, "png");
        reader.setAutoDetectImageFormat(false);
        const QImage picture = reader.read();
        if (picture.isNull()) {
            return QIcon();
        }
        icon.addPixmap(QPixmap::fromImage(picture));
    }
    return icon;
}

}  // namespace zentrel
