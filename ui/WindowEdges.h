// At a fractional pixel ratio a window's last device column (or row) can lie
// past its last whole logical pixel: Qt's picture of the window ends at the
// logical edge rounded to the nearest device pixel, so that column belongs to
// no widget and is never painted or copied to the screen. On X11 the server
// keeps a shrinking window's pixels, so the column goes on showing whatever
// was there before the window shrank (a larger drawing, say). This gives the
// X window the window's colour as its background and clears those pixels to
// it whenever the size changes.
#pragma once

#include <QObject>

class QWidget;

namespace zentrel {

class WindowEdges : public QObject {
    Q_OBJECT

  public:
    // Follows `window`, a top-level widget, as its child.
    explicit WindowEdges(QWidget* window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void clearEdges();

    QWidget* window_;
    bool pending_ = false;  // resized, and not cleared since Qt painted
};

}  // namespace zentrel
