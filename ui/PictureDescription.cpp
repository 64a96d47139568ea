/*
 * Joins two or three translated sentences with spaces, the stage captions in the order of
 * kOptions, so equal marks and turning state give equal text in a given language.
 */
#include "PictureDescription.h"

#include <QCoreApplication>
#include <QStringList>

#include "Accessibility.h"
#include "Translatable.h"

namespace zentrel {

// The sentences' translation context.
class PictureTexts {
    Q_DECLARE_TR_FUNCTIONS(zentrel::PictureTexts)

  public:
    static QString stage(const char* caption) {
        // Looked up in kTextContext rather than this class's own context, the one the menu items
        // use, so both show the same translated caption; the access mark is then taken out.
        return withoutAccessMark(QCoreApplication::translate(kTextContext, caption));
    }
};

QString pictureDescription(const Marks& marks, bool turning) {
    QStringList on;
    for (const Option& o : kOptions) {
        if (o.rendering && marks.checked(o.mark)) {
            on.append(PictureTexts::stage(o.caption));
        }
    }
    QStringList sentences;
    sentences.append(on.isEmpty()
                         ? PictureTexts::tr("No stage on: a wire frame.")
                         : PictureTexts::tr("Stages on: %1.").arg(on.join(PictureTexts::tr(", "))));
    if (marks.checked(Mark::Shade)) {
        // API chooses only the wording here; without Shade neither fill sentence appears.
        sentences.append(marks.checked(Mark::API)
                             ? PictureTexts::tr("Faces filled by a fan of lines.")
                             : PictureTexts::tr("Faces filled by a flood fill."));
    }
    sentences.append(turning ? PictureTexts::tr("Turning.") : PictureTexts::tr("Stopped."));
    return sentences.join(u' ');
}

}  // namespace zentrel
