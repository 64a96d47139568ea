// A top-level widget's outer bounds (frame and title bar included) in twips,
// over Qt's pixels.
//
// A bound written stays as written while the widget still has the pixel value
// it was given, so a value read back does not creep by a rounding every run.
// The frame's size is known only once a window manager has decorated the
// widget; until then the client area is sized as if there were no frame, and
// followFrame() sizes it again when the frame turns out to be there.
#pragma once

#include <QMargins>
#include <array>

#include "Twips.h"

class QWidget;

namespace zentrel {

class OuterBounds {
  public:
    explicit OuterBounds(QWidget& window) : window_(window) {}

    float left() const;
    float top() const;
    float width() const;
    float height() const;

    // False, and nothing changes, when the widget cannot take the value: not
    // finite, beyond a widget coordinate, or a size that leaves the client
    // area no pixel or is below the widget's least size.
    bool setLeft(float twips) { return write(kLeft, twips); }
    bool setTop(float twips) { return write(kTop, twips); }
    bool setWidth(float twips) { return write(kWidth, twips); }
    bool setHeight(float twips) { return write(kHeight, twips); }

    // For the widget's show and move events.
    void followFrame();

  private:
    enum Bound { kLeft, kTop, kWidth, kHeight };
    struct WrittenBound {
        bool set = false;
        float twips = 0;
        int px = 0;
    };

    TwipsScale scale() const { return TwipsScale::of(window_); }
    QMargins frameMargins() const;
    float read(Bound b, int px) const;
    bool write(Bound b, float twips);
    void apply();

    QWidget& window_;
    std::array<WrittenBound, 4> written_{};
    QMargins marginsApplied_;
};

}  // namespace zentrel
