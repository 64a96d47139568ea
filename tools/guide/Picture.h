// The guide's pictures in the picture maker: the pictures of PictureCore.h,
// and the program's image surface, on which the figures draw frames to count
// their pixels.
#pragma once

#include <QImage>

#include "Frame.h"
#include "ImageSurface.h"
#include "PictureCore.h"
