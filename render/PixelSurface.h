// The drawing surface over a plain view of pixels: Cls, Line and FloodFill
// work straight on the view's pixels; this class maps twips to pixels and
// clips, LinePixels and SpanFill set pixels. It owns no pixels: whoever owns
// them (the window's QImage, a page's canvas buffer) hands it a view.
//
// The surface keeps where drawing has set pixels since the last clear, as
// bands of rows (the segments) and the flood fills' own runs; every pixel
// outside them is background, so Cls erases only those. A frame's fill
// mostly covers the last frame's, so the last frame's fill runs are not
// erased at Cls but after the frame: only the parts the new fills left out
// are set back to background, and the pixels both fills cover are never
// touched twice. The surface also keeps the region of what changed since the
// picture was last shown.
#pragma once

#include <cstdint>
#include <vector>

#include "DrawingSurface.h"
#include "LinePixels.h"
#include "PixelRegion.h"
#include "PixelView.h"
#include "SpanFill.h"

namespace zentrel {

class PixelSurface : public DrawingSurface {
  public:
    // Clears the view's pixels to background: every pixel outside the touched
    // box must be. On an empty view every operation does nothing. Twips per
    // pixel are those of the view's own pixels.
    PixelSurface(const PixelView& view, float twipsPerPixelX, float twipsPerPixelY);

    const PixelView& view() const { return view_; }
    // The same picture's pixels, now at another address (its owner copied
    // them on write): nothing else about the picture changes.
    void movePixels(std::uint32_t* pixels) { view_.pixels = pixels; }
    // Moves to a picture of another size, which the surface clears: the part
    // of the old picture that fits is copied to its top-left, and the rest is
    // background. The old pixels must still be there during the call.
    void resize(const PixelView& next);
    void setTwipsPerPixel(float x, float y);

    // The region outside which every pixel is background.
    PixelRegion touched() const;
    // The region of every pixel that may have changed since the last call:
    // what was cleared and what was drawn. A resize counts as the whole
    // picture. Whatever is held back is drawn first.
    PixelRegion takeChanged();
    // Before the pixels are drawn on by other means: whatever is held back is
    // drawn now, and the whole picture counts as touched.
    void touchAll();

    // The pixel value of a blue-green-red colour in this view's format.
    std::uint32_t pixelOf(std::int32_t bgr) const { return pixelValue(bgr, view_.format); }

    void Cls() override;
    void Line(float X1, float Y1, float X2, float Y2, std::int32_t color) override;
    void FloodFill(std::int32_t x, std::int32_t y, std::int32_t borderColor) override;
    void Span(int y, int x0, int x1, std::int32_t color) override;
    void EndFrame() override;
    float TwipsPerPixelX() const override { return twipsPerPixelX_; }
    float TwipsPerPixelY() const override { return twipsPerPixelY_; }
    int widthPx() const override { return view_.isEmpty() ? 0 : view_.width; }
    int heightPx() const override { return view_.isEmpty() ? 0 : view_.height; }

  private:
    void clearAll();
    // Sets back to background what the last frame's fill left that this
    // frame's fills did not cover, and counts the fills' changes.
    void settleFills();
    void clipRuns(std::vector<RowRun>& runs) const;

    struct DrawnSegment {
        int x0, y0, x1, y1;
    };
    void eraseDrawn();

    PixelView view_;
    PixelRegion drawn_;  // segments and other painting since the last clear
    // The segments drawn since the last clear, while they are all of drawn_,
    // and their pixels: a few segments are erased faster by setting their
    // own pixels again than by clearing the bands they lie in.
    std::vector<DrawnSegment> segments_;
    double segmentPixels_ = 0;
    bool segmentsAreAll_ = true;
    std::vector<RowRun> filled_;      // fill runs since the last clear
    std::vector<RowRun> lastFilled_;  // the fill runs before it, not yet erased
    std::size_t filledShown_ = 0;     // how many of filled_ changed_ holds
    PixelRegion changed_;             // since takeChanged, besides drawn_ and unsettled fills
    std::vector<PixelBox> boxes_;     // scratch of eraseDrawn
    // Scratch of settleFills: each fill's runs ordered by row.
    std::vector<int> lastStart_, start_, next_;
    std::vector<SpanFill::Run> lastRuns_, runs_;
    LinePixels lines_;
    SpanFill fill_;
    float twipsPerPixelX_;
    float twipsPerPixelY_;
};

}  // namespace zentrel
