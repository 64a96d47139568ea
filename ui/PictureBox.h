// PictureBox1: the drawing area. It owns the retained picture the frame is
// drawn into and shows it; it never draws a frame itself. Positions, sizes
// and mouse coordinates are in twips from its top-left corner.
//
// The picture has one pixel per device pixel, so the drawing is as sharp as
// the screen allows; the frame's twips-per-pixel is that of device pixels.
// At a fractional pixel ratio the area's edges fall between device pixels,
// and Qt gives the area every device pixel between its edges rounded to the
// nearest one: the picture is sized to exactly those pixels and shown one to
// one on them, so that none of them is left showing an earlier picture.
//
// Mouse movements are reported only while a button is held: a drag is a
// press, movements and a release, and a pointer merely passing over the
// picture is no drag. (The widget has no mouse tracking.)
//
// The area takes the keyboard focus, so that the keyboard's context-menu
// request (the context-menu key, Shift+F10) reaches it; the right button's
// menu is opened by the press handler, never by Qt's context-menu event.
#pragma once

#include <QWidget>

#include "ImageSurface.h"
#include "MouseButtons.h"
#include "Twips.h"

namespace zentrel {

class PictureBox : public QWidget {
    Q_OBJECT

  public:
    explicit PictureBox(QWidget* parent);

    ImageSurface& surface() { return surface_; }
    const QImage& image() const { return surface_.image(); }
    TwipsScale scale() const { return TwipsScale::of(*this); }

    // Position in the parent and size, in twips, as whole pixels give them.
    float Left() const;
    float Top() const;
    float Width() const;
    float Height() const;
    // Places and sizes the area. A size that is not positive leaves it (and its
    // picture) empty.
    void Move(float Left, float Top, float Width, float Height);

    // After a frame: repaints the rectangles of the area whose pixels the
    // frame may have changed (what it erased and what it drew), or the whole
    // area where nothing smaller is known to be enough.
    void showChanges();
    // A box of picture pixels as the smallest box of whole logical pixels
    // that holds it at the given pixel ratio, for a picture whose first pixel
    // lies `shift` device pixels right of and below the area's exact corner.
    static QRect logicalBox(const QRect& pixels, double ratio, QPointF shift = QPointF());
    // The device pixels an area with these exact device edges is given: each
    // edge rounded to the nearest pixel, halves up.
    static QRect devicePixels(const QRectF& exact);

  signals:
    void MouseDown(int Button, float X, float Y);
    void MouseMove(int Button, float X, float Y);
    void MouseUp(int Button, float X, float Y);
    // The context menu asked for from the keyboard, while the area has the focus.
    void ContextMenuKey();
    // An arrow key with no modifier, while the area has the focus: Left, Right,
    // Up, Down as 0 to 3.
    void ArrowKey(int key);

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void fitSurface();
    // The area's exact edges in its window's device pixels.
    QRectF exactInWindow() const;
    float xTwips(const QMouseEvent& e) const;
    float yTwips(const QMouseEvent& e) const;

    ImageSurface surface_;
    // The next showChanges repaints everything (set on show and resize).
    bool wholeNext_ = true;
    double shownRatio_ = 0;  // the pixel ratio of the last showChanges
};

}  // namespace zentrel
