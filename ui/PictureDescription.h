// What the drawing shows, for a screen reader: the stages on, the fill and
// whether the cube turns.
#pragma once

#include <QString>

#include "Marks.h"

namespace zentrel {

QString pictureDescription(const Marks& marks, bool turning);

}  // namespace zentrel
