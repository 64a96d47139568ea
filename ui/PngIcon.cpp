/*
 * Loads icons all or nothing: one unreadable picture discards those already added, and an empty
 * list gives a null icon too.
 */
#include "PngIcon.h"

#include <QDirIterator>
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

QIcon programIcon() {
    QStringList pictures;
    // Does not descend into subdirectories; a file here that is not a readable PNG makes the whole
    // icon null.
    for (QDirIterator it(QStringLiteral(":/icons"), QDir::Files); it.hasNext();) {
        pictures.append(it.next());
    }
    return pngIcon(pictures);
}

}  // namespace zentrel
