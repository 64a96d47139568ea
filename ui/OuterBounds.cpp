#include "OuterBounds.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace zentrel {

namespace {

int rightOf(const QRect& r) {
    return r.x() + r.width();
}
int bottomOf(const QRect& r) {
    return r.y() + r.height();
}

}  // namespace

bool withinReach(const QRect& outer, const Grip& grip, const QList<QRect>& areas) {
    const QRect& title = grip.firstTitle;
    const int band = std::max(grip.titleBar, title.isEmpty() ? 0 : bottomOf(title));
    return std::any_of(areas.begin(), areas.end(), [&](const QRect& area) {
        const int across = std::min({kGrabWidth, outer.width(), area.width()});
        const int down = std::min({band, outer.height(), area.height()});
        const int shown = std::min(rightOf(outer), rightOf(area)) - std::max(outer.x(), area.x());
        return !area.isEmpty() && shown >= across && outer.y() >= area.y() &&
               outer.y() + down <= bottomOf(area);
    });
}

QRect ontoNearestArea(const QRect& outer, const QList<QRect>& areas) {
    std::optional<QRect> nearest;
    std::int64_t leastSquare = 0;
    for (const QRect& area : areas) {
        if (area.isEmpty()) {
            continue;
        }
        const QSize size = outer.size().boundedTo(area.size());
        const int x = std::clamp(outer.x(), area.x(), rightOf(area) - size.width());
        const int y = std::clamp(outer.y(), area.y(), bottomOf(area) - size.height());
        const std::int64_t dx = x - outer.x();
        const std::int64_t dy = y - outer.y();
        if (!nearest || dx * dx + dy * dy < leastSquare) {
            nearest = QRect(QPoint(x, y), size);
            leastSquare = dx * dx + dy * dy;
        }
    }
    return nearest.value_or(outer);
}

QSize sizeWithinReach(const QSize& outer, const QList<QRect>& areas) {
    const QRect* largest = nullptr;
    for (const QRect& area : areas) {
        if (outer.width() <= area.width() && outer.height() <= area.height()) {
            return outer;
        }
        const auto size = [](const QRect& r) { return std::int64_t{r.width()} * r.height(); };
        if (!largest || size(area) > size(*largest)) {
            largest = &area;
        }
    }
    return largest ? outer.boundedTo(largest->size()) : outer;
}

QMargins OuterBounds::frameMargins() const {
    const QRect outer = window_.frameGeometry();
    const QRect inner = window_.geometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                    outer.right() - inner.right(), outer.bottom() - inner.bottom());
}

bool OuterBounds::stillAsWritten(Bound b, int px) const {
    const WrittenBound& w = written_[b];
    const bool size = b == kWidth || b == kHeight;
    const int slack = size && window_.devicePixelRatioF() != 1.0 ? 1 : 0;
    return w.set && std::abs(px - w.px) <= slack;
}

float OuterBounds::read(Bound b, int px) const {
    if (stillAsWritten(b, px)) {
        return written_[b].twips;
    }
    const TwipsScale s = scale();
    return (b == kLeft || b == kWidth) ? s.fromPixelsX(px) : s.fromPixelsY(px);
}

float OuterBounds::left() const {
    return read(kLeft, window_.frameGeometry().x());
}
float OuterBounds::top() const {
    return read(kTop, window_.frameGeometry().y());
}
float OuterBounds::width() const {
    return read(kWidth, window_.frameGeometry().width());
}
float OuterBounds::height() const {
    return read(kHeight, window_.frameGeometry().height());
}

bool OuterBounds::write(Bound b, float twips) {
    const TwipsScale s = scale();
    const bool across = b == kLeft || b == kWidth;
    const std::optional<int> px = across ? s.toPixelsX(twips) : s.toPixelsY(twips);
    if (!px) {
        return false;
    }
    if (b == kWidth || b == kHeight) {
        // The client area must keep at least one pixel inside the frame, and
        // the widget must be able to shrink that far (a menu bar sets a floor).
        const QMargins m = frameMargins();
        const int client = *px - (across ? m.left() + m.right() : m.top() + m.bottom());
        const QSize least = window_.minimumSizeHint();
        if (client < std::max(1, across ? least.width() : least.height()) ||
            client > QWIDGETSIZE_MAX) {
            return false;
        }
    }
    written_[b] = WrittenBound{true, twips, *px};
    apply();
    return true;
}

// Places the frame at the written position and sizes the client area so that
// the frame's outer size is the written one, for the frame as it is known now.
void OuterBounds::apply() {
    const QMargins m = frameMargins();
    const QRect outer = window_.frameGeometry();
    const auto wanted = [&](Bound b, int current) {
        return written_[b].set ? written_[b].px : current;
    };
    const int left = wanted(kLeft, outer.x());
    const int top = wanted(kTop, outer.y());
    const int width = wanted(kWidth, outer.width()) - m.left() - m.right();
    const int height = wanted(kHeight, outer.height()) - m.top() - m.bottom();
    marginsApplied_ = m;
    if (written_[kLeft].set || written_[kTop].set) {
        window_.move(left, top);
    }
    window_.resize(std::max(1, width), std::max(1, height));
}

// Once a window manager has put its frame around the widget, the frame's size
// is known: what was written as outer bounds is applied again for that frame.
// A bound the person or the window manager has changed since is forgotten.
// Only that first decoration is followed: later changes of the frame come from
// the window manager itself (it drops the borders while maximized), and a
// resize asked for in the middle of its restoring a window would fight it.
void OuterBounds::followFrame() {
    if (window_.windowState() &
        (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) {
        return;
    }
    if (!marginsApplied_.isNull()) {
        return;  // the frame was already known when the bounds were applied
    }
    const QMargins m = frameMargins();
    if (m.isNull()) {
        return;  // not decorated (yet)
    }
    // The bounds were applied without a frame, so the client area stood where
    // the outer bounds were written. A position counts as kept when either the
    // frame or the client area still stands at it: window managers differ in
    // which of the two they keep when they add the frame.
    const QRect inner = window_.geometry();
    const QRect outer = window_.frameGeometry();
    const auto forgetUnless = [&](Bound b, bool stillAsWritten) {
        if (!stillAsWritten) {
            written_[b].set = false;
        }
    };
    forgetUnless(kLeft, outer.x() == written_[kLeft].px || inner.x() == written_[kLeft].px);
    forgetUnless(kTop, outer.y() == written_[kTop].px || inner.y() == written_[kTop].px);
    forgetUnless(kWidth, stillAsWritten(kWidth, inner.width()));
    forgetUnless(kHeight, stillAsWritten(kHeight, inner.height()));
    if (std::any_of(written_.begin(), written_.end(),
                    [](const WrittenBound& w) { return w.set; })) {
        apply();
    } else {
        marginsApplied_ = m;
    }
    // Only now is the title bar's height known.
    bringWithinReach();
}

bool OuterBounds::platformPlacesWindows() {
    return placesWindows(QGuiApplication::platformName());
}

bool OuterBounds::placesWindows(const QString& platformName) {
    // Qt names its Wayland platforms "wayland", "wayland-egl" and so on.
    return !platformName.startsWith(QLatin1String("wayland"));
}

Grip OuterBounds::grip() const {
    const QMargins m = frameMargins();
    Grip grip{m.top(), QRect()};
    if (!menuBar_) {
        return grip;
    }
    const QList<QAction*> titles = menuBar_->actions();
    const auto first =
        std::find_if(titles.begin(), titles.end(), [](const QAction* a) { return a->isVisible(); });
    if (first == titles.end()) {
        return grip;
    }
    // Until the menu bar is laid out, only the first title's place across is
    // known; its height is the one the bar asks for.
    QRect title = menuBar_->actionGeometry(*first);
    if (!menuBar_->isVisible()) {
        title.setRect(title.x(), 0, title.width(), menuBar_->sizeHint().height());
    }
    grip.firstTitle = title.translated(menuBar_->pos() + QPoint(m.left(), m.top()));
    return grip;
}

void OuterBounds::bringWithinReach() {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) {
        areas.append(screen->availableGeometry());
    }
    const QRect outer = window_.frameGeometry();
    QRect mended(outer.topLeft(), sizeWithinReach(outer.size(), areas));
    // Where the platform places no window, no place can be mended.
    if (platformPlacesWindows() && !withinReach(mended, grip(), areas)) {
        mended = ontoNearestArea(outer, areas);
    }
    const TwipsScale s = scale();
    const auto mend = [&](Bound b, int was, int px) {
        if (px != was) {
            const bool across = b == kLeft || b == kWidth;
            written_[b] = WrittenBound{true, across ? s.fromPixelsX(px) : s.fromPixelsY(px), px};
        }
    };
    mend(kWidth, outer.width(), mended.width());
    mend(kHeight, outer.height(), mended.height());
    mend(kLeft, outer.x(), mended.x());
    mend(kTop, outer.y(), mended.y());
    if (mended != outer) {
        apply();
    }
}

}  // namespace zentrel
