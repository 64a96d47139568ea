#include "PictureDescription.h"

#include <QCoreApplication>
#include <QStringList>

namespace zentrel {

namespace {

// In the window's translation context, where these sentences were first.
QString tr(const char* text) {
    return QCoreApplication::translate("zentrel::frmMain", text);
}

}  // namespace

QString pictureDescription(const Marks& marks, bool turning) {
    QStringList on;
    for (const Option& o : kOptions) {
        if (o.rendering && marks.checked(o.mark)) {
            on.append(QString::fromUtf8(o.caption));
        }
    }
    QStringList sentences;
    sentences.append(on.isEmpty() ? tr("No stage on: a wire frame.")
                                  : tr("Stages on: %1.").arg(on.join(tr(", "))));
    if (marks.checked(Mark::Shade)) {
        sentences.append(marks.checked(Mark::API) ? tr("Faces filled by a fan of lines.")
                                                  : tr("Faces filled by a flood fill."));
    }
    sentences.append(turning ? tr("Turning.") : tr("Stopped."));
    return sentences.join(u' ');
}

}  // namespace zentrel
