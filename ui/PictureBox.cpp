#include "PictureBox.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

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

void PictureBox::fitSurface() {
    const TwipsScale s = scale();
    const double ratio = devicePixelRatioF();
    surface_.setTwipsPerPixel(single(s.perPixelX() / ratio), single(s.perPixelY() / ratio));
    surface_.resize(static_cast<int>(std::lround(width() * ratio)),
                    static_cast<int>(std::lround(height() * ratio)));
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

// The changed box is in picture pixels; update() takes logical pixels, so a
// fractional pixel ratio rounds the box outward to whole logical pixels.
void PictureBox::showChanges() {
    const QRect changed = surface_.takeChanged();
    const double ratio = devicePixelRatioF();
    if (wholeNext_ || ratio != shownRatio_) {
        wholeNext_ = false;
        shownRatio_ = ratio;
        update();
        return;
    }
    if (!changed.isEmpty()) {
        update(logicalBox(changed, ratio));
    }
}

// Division rounding can only widen the box by a pixel, never narrow it.
QRect PictureBox::logicalBox(const QRect& pixels, double ratio) {
    const int left = static_cast<int>(std::floor(pixels.left() / ratio));
    const int top = static_cast<int>(std::floor(pixels.top() / ratio));
    const int right = static_cast<int>(std::ceil((pixels.right() + 1) / ratio));
    const int bottom = static_cast<int>(std::ceil((pixels.bottom() + 1) / ratio));
    return QRect(left, top, right - left, bottom - top);
}

void PictureBox::paintEvent(QPaintEvent* event) {
    const QRect r = event->rect();
    const double ratio = devicePixelRatioF();
    const QRectF source(r.x() * ratio, r.y() * ratio, r.width() * ratio, r.height() * ratio);
    QPainter painter(this);
    painter.drawImage(QRectF(r), surface_.image(), source);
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
// only the context-menu key into a context-menu event.
void PictureBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        event->accept();
        emit ContextMenuKey();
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
