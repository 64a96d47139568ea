// Every picture the maker draws (the program's own, or with the extras of
// PictureExtras) as an image, ready to be written as a PNG file.
#pragma once

#include <QImage>

#include "Picture.h"

namespace zentrel::guide {

QImage makePicture(const PictureOptions& o);

}  // namespace zentrel::guide
