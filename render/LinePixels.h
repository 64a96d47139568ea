// Sets the pixels of one-pixel segments whose two ends lie inside an image
// (Format_RGB32): the integer midpoint line, both end pixels included.
#pragma once

#include <QImage>
#include <QRgb>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zentrel {

class LinePixels {
  public:
    // Both ends must be pixels of the image. Steep segments may be queued and
    // drawn at the next finish(); the order between colours is kept.
    void draw(QImage& image, int x0, int y0, int x1, int y1, QRgb color);
    // Draws whatever is queued. Call at the end of a frame, and before the
    // pixels are read, painted over by other means or the image changes size.
    void finish(QImage& image);
    // Forgets what is queued: the whole picture is about to be overwritten.
    void discard() { queued_.clear(); }

  private:
    __extension__ using Fixed = unsigned __int128;  // 64.64 fixed point

    // The pixels still to set of one segment, walked along its major axis.
    struct Segment {
        std::ptrdiff_t base;  // index of the next pixel, less its minor offset
        std::ptrdiff_t majorStep;
        std::ptrdiff_t minorStep;
        std::int64_t remaining;
        Fixed offset;  // minor offset of the next pixel, in pixels
        Fixed slope;   // minor offset added per pixel
        int nextRow;   // row of the next pixel (used for steep segments)
        bool steep;
    };

    static Segment segmentOf(const QImage& image, int x0, int y0, int x1, int y1);
    static void setPixels(QRgb* bits, Segment& s, std::int64_t count, QRgb color);

    std::vector<Segment> queued_;  // steep segments, all of queuedColor_
    QRgb queuedColor_ = 0;
};

}  // namespace zentrel
