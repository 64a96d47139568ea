// Every picture the maker draws: the program's own, or with the extras of
// PictureExtras (the correct pipeline, face colours, start pixels, a sheet).
#pragma once

#include <QImage>

#include "Picture.h"

namespace zentrel::guide {

QImage makePicture(const PictureOptions& o);

}  // namespace zentrel::guide
