#include "PictureBox.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>
#include <vector>

#include "Scene.h"

namespace zentrel {

namespace {

int buttonNumber(Qt::MouseButton b) {
    switch (b) {
        case Qt::LeftButton:
            return kLeftButton;
        case Qt::RightButton:
            return kRightButton;
        case Qt::MiddleButton:
            return kMiddleButton;
        default:
            return 0;
    }
}

int buttonsNumber(Qt::MouseButtons held) {
    return (held & Qt::LeftButton ? kLeftButton : 0) | (held & Qt::RightButton ? kRightButton : 0) |
           (held & Qt::MiddleButton ? kMiddleButton : 0);
}

}  // namespace

PictureBox::PictureBox(QWidget* parent)
    : QWidget(parent),
      surface_(0, 0, TwipsScale::of(*this).perPixelX(), TwipsScale::of(*this).perPixelY()) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The right button opens the window's own context menu from the press
    // handler; Qt's separate context-menu event would open it a second time.
    setContextMenuPolicy(Qt::PreventContextMenu);
    setMouseTracking(false);
    setFocusPolicy(Qt::StrongFocus);
}

float PictureBox::Left() const {
    return scale().fromPixelsX(x());
}
float PictureBox::Top() const {
    return scale().fromPixelsY(y());
}
float PictureBox::Width() const {
    return scale().fromPixelsX(width());
}
float PictureBox::Height() const {
    return scale().fromPixelsY(height());
}

void PictureBox::Move(float Left, float Top, float Width, float Height) {
    const TwipsScale s = scale();
    const int left = s.toPixelsX(Left).value_or(x());
    const int top = s.toPixelsY(Top).value_or(y());
    const int w = std::max(0, s.toPixelsX(Width).value_or(0));
    const int h = std::max(0, s.toPixelsY(Height).value_or(0));
    setGeometry(left, top, w, h);
    fitSurface();
}

QRectF PictureBox::exactInWindow() const {
    const double ratio = devicePixelRatioF();
    const QPointF corner = QPointF(mapTo(window(), QPoint(0, 0))) * ratio;
    return QRectF(corner, QSizeF(size()) * ratio);
}

// The picture's size follows the area's place in its window as well as its
// size: where an edge falls between device pixels decides which way it rounds.
void PictureBox::fitSurface() {
    const TwipsScale s = scale();
    const double ratio = devicePixelRatioF();
    surface_.setTwipsPerPixel(single(double{s.perPixelX()} / ratio),
                              single(double{s.perPixelY()} / ratio));
    const QSize pixels = devicePixels(exactInWindow()).size();
    surface_.resize(pixels.width(), pixels.height());
}

void PictureBox::showEvent(QShowEvent* event) {
    // The screen, and with it the pixel ratio, is settled once the area shows.
    fitSurface();
    wholeNext_ = true;
    QWidget::showEvent(event);
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    wholeNext_ = true;
    QWidget::resizeEvent(event);
}

// The changed region is in picture pixels; update() takes logical pixels, so
// at a fractional pixel ratio each box is rounded outward to whole logical
// pixels. Qt paints and copies to the screen only the region's rectangles;
// past a few hundred of them its own bookkeeping costs more than the pixels
// that fewer, larger ones would copy as well.
void PictureBox::showChanges() {
    constexpr std::size_t kMostBoxes = 256;
    const PixelRegion changed = surface_.takeChanged();
    const double ratio = devicePixelRatioF();
    if (wholeNext_ || ratio != shownRatio_) {
        wholeNext_ = false;
        shownRatio_ = ratio;
        update();
        return;
    }
    const std::vector<PixelBox> boxes = changed.boxes(kMostBoxes);
    if (boxes.empty()) {
        return;
    }
    const QRectF exact = exactInWindow();
    const QPointF shift = devicePixels(exact).topLeft() - exact.topLeft();
    std::vector<QRect> rects;
    rects.reserve(boxes.size());
    for (const PixelBox& box : boxes) {
        rects.push_back(logicalBox(ImageSurface::rectOf(box), ratio, shift));
    }
    QRegion region;
    if (ratio == 1 && shift.isNull()) {
        // The boxes as they are: banded, sorted, none overlapping or abutting.
        region.setRects(rects.data(), static_cast<int>(rects.size()));
    } else {
        // Rounded outward, neighbouring bands' rectangles overlap.
        for (const QRect& r : rects) {
            region += r;
        }
    }
    update(region);
}

// Division rounding can only widen the box by a pixel, never narrow it; a
// logical box so found gives, rounded as Qt rounds it, every device pixel of
// the picture's box.
QRect PictureBox::logicalBox(const QRect& pixels, double ratio, QPointF shift) {
    const int left = static_cast<int>(std::floor((pixels.left() + shift.x()) / ratio));
    const int top = static_cast<int>(std::floor((pixels.top() + shift.y()) / ratio));
    const int right = static_cast<int>(std::ceil((pixels.right() + 1 + shift.x()) / ratio));
    const int bottom = static_cast<int>(std::ceil((pixels.bottom() + 1 + shift.y()) / ratio));
    return QRect(left, top, right - left, bottom - top);
}

QRect PictureBox::devicePixels(const QRectF& exact) {
    const auto nearest = [](double edge) { return static_cast<int>(std::floor(edge + 0.5)); };
    const QPoint first(nearest(exact.left()), nearest(exact.top()));
    const QPoint beyond(nearest(exact.right()), nearest(exact.bottom()));
    return QRect(first, QSize(beyond.x() - first.x(), beyond.y() - first.y()));
}

// Painted in the device's own pixels: picture pixel (0, 0) on the area's
// first device pixel, each on one, whatever fraction the area's corner has.
// Where the area has pixels the picture does not yet cover (its place in the
// window changed since it was sized), they show the background.
void PictureBox::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QTransform toDevice = painter.deviceTransform();
    const QRect area = devicePixels(toDevice.mapRect(QRectF(rect())));
    painter.setWorldTransform(toDevice.inverted());
    const QImage& picture = surface_.image();
    const QRect covered(area.topLeft(), picture.size());
    for (const QRect& r : event->region()) {
        const QRect exposed = devicePixels(toDevice.mapRect(QRectF(r)));
        const QRect shown = exposed & covered;
        painter.drawImage(shown.topLeft(), picture, shown.translated(-area.topLeft()));
        if (shown != (exposed & area)) {
            const QRegion uncovered = QRegion(exposed & area) - QRegion(shown);
            for (const QRect& u : uncovered) {
                painter.fillRect(u, QColor::fromRgb(ImageSurface::background()));
            }
        }
    }
}

// The policy that keeps the right button's menu from opening twice also drops
// the keyboard's context-menu event, so that one is taken here, before it.
bool PictureBox::event(QEvent* event) {
    if (event->type() == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent*>(event)->reason() != QContextMenuEvent::Mouse) {
        event->accept();
        emit ContextMenuKey();
        return true;
    }
    return QWidget::event(event);
}

// Shift+F10 is the other keyboard route to a context menu; the platform turns
// only the context-menu key into a context-menu event. The arrow keys turn
// the cube by hand, where the model lets them.
void PictureBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        event->accept();
        emit ContextMenuKey();
        return;
    }
    const auto arrow =
        QList<int>{Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down}.indexOf(event->key());
    if (arrow >= 0 && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        emit ArrowKey(static_cast<int>(arrow));
        return;
    }
    QWidget::keyPressEvent(event);
}

float PictureBox::xTwips(const QMouseEvent& e) const {
    return scale().fromPixelsX(e.position().x());
}
float PictureBox::yTwips(const QMouseEvent& e) const {
    return scale().fromPixelsY(e.position().y());
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    emit MouseDown(buttonNumber(event->button()), xTwips(*event), yTwips(*event));
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    emit MouseMove(buttonsNumber(event->buttons()), xTwips(*event), yTwips(*event));
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    emit MouseUp(buttonNumber(event->button()), xTwips(*event), yTwips(*event));
}

}  // namespace zentrel
