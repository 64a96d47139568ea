// A top-level widget's outer bounds (frame and title bar included) in twips,
// over Qt's pixels.
//
// A bound written stays as written while the widget still has the pixel value
// it was given, so a value read back does not creep by a rounding every run.
// Where the platform's pixels are not Qt's (a pixel ratio other than 1), the
// platform may give a size a pixel more or less than asked (Qt's Wayland
// client drawing its own decorations rounds their margins in scaled pixels),
// so there a size within a pixel of the written one still counts as written.
// The frame's size is known only once a window manager has decorated the
// widget; until then the client area is sized as if there were no frame, and
// followFrame() sizes it again when the frame turns out to be there.
//
// Bounds are applied as written, partly off the screens included, except
// where they would leave the window out of reach (bringWithinReach).
#pragma once

#include <QList>
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>

#include "Twips.h"

class QMenuBar;
class QWidget;

namespace zentrel {

// How much of the title bar must show for a person to grab it, in pixels
// across; the whole of its height must show too.
inline constexpr int kGrabWidth = 48;

// Where a person takes hold of a window, relative to its outer top-left
// corner: the title bar across the top, and the menu bar's first title.
struct Grip {
    int titleBar = 0;  // height
    QRect firstTitle;  // empty without a menu bar
};

// True when one of `areas` shows a piece of the window's top band (the title
// bar, and the menu bar down to its first title) kGrabWidth wide, or as wide
// as the window when it is narrower, and as high as the band.
bool withinReach(const QRect& outer, const Grip& grip, const QList<QRect>& areas);

// Where a window out of reach is brought: wholly onto the area it needs the
// least move to stand wholly on, shrunk first to that area's size where it
// is larger. Unchanged when there is no area.
QRect ontoNearestArea(const QRect& outer, const QList<QRect>& areas);

// `outer` shrunk to the largest of `areas` when it fits in none of them;
// unchanged when it fits in one, or there is no area.
QSize sizeWithinReach(const QSize& outer, const QList<QRect>& areas);

class OuterBounds {
  public:
    // The grab band is the title bar and, when one is given, the menu bar
    // under it with its first title.
    explicit OuterBounds(QWidget& window, const QMenuBar* menuBar = nullptr)
        : window_(window), menuBar_(menuBar) {}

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

    // False on a platform that neither reports nor applies the positions of
    // top-level windows (Wayland), where a written place has no effect.
    static bool platformPlacesWindows();
    // The same for the platform Qt names so.
    static bool placesWindows(const QString& platformName);

    // For the widget's show and move events.
    void followFrame();

    // Shrinks a window that no screen's available area could take to the
    // largest area; then, when no area shows enough of its title bar to grab
    // it, brings it wholly onto the nearest area, shrunk to that area first
    // where larger (the screens as they are now: one unplugged since the
    // bounds were stored counts for nothing). A place within reach stays
    // exactly as written, partly off the screens included.
    void bringWithinReach();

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
    bool stillAsWritten(Bound b, int px) const;
    bool write(Bound b, float twips);
    void apply();
    Grip grip() const;

    QWidget& window_;
    const QMenuBar* menuBar_;
    std::array<WrittenBound, 4> written_{};
    QMargins marginsApplied_;
};

}  // namespace zentrel
