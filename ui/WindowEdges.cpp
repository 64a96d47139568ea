#include "WindowEdges.h"

#include <xcb/xcb.h>

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace zentrel {

WindowEdges::WindowEdges(QWidget* window) : QObject(window), window_(window) {
    window->installEventFilter(this);
}

// A resize the program asks for reaches the X server after the widget has
// its new size, so the edges are cleared again after Qt's next paint.
bool WindowEdges::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_) {
        return false;
    }
    if (event->type() == QEvent::Resize) {
        pending_ = true;
        QMetaObject::invokeMethod(this, &WindowEdges::clearEdges, Qt::QueuedConnection);
    } else if (event->type() == QEvent::UpdateRequest && pending_) {
        pending_ = false;
        QMetaObject::invokeMethod(this, &WindowEdges::clearEdges, Qt::QueuedConnection);
    }
    return false;
}

void WindowEdges::clearEdges() {
    // Other platforms (the offscreen one too) may offer an X connection of
    // their own, with no X window behind the widget.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || x11 == nullptr ||
        x11->connection() == nullptr || !window_->testAttribute(Qt::WA_WState_Created)) {
        return;
    }
    xcb_connection_t* connection = x11->connection();
    const auto window = static_cast<xcb_window_t>(window_->winId());
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr),
        &std::free);
    if (!geometry) {
        return;
    }
    // Qt's picture has every device pixel up to the logical edge rounded to
    // the nearest one, halves up.
    const double ratio = window_->devicePixelRatioF();
    const auto painted = [ratio](int edge) {
        return static_cast<int>(std::floor(edge * ratio + 0.5));
    };
    const int width = painted(window_->width());
    const int height = painted(window_->height());
    const std::uint32_t background = 0xFF000000u | window_->palette().color(QPalette::Window).rgb();
    xcb_change_window_attributes(connection, window, XCB_CW_BACK_PIXEL, &background);
    if (geometry->width > width) {
        xcb_clear_area(connection, 0, window, static_cast<std::int16_t>(width), 0,
                       static_cast<std::uint16_t>(geometry->width - width), geometry->height);
    }
    if (geometry->height > height) {
        xcb_clear_area(connection, 0, window, 0, static_cast<std::int16_t>(height), geometry->width,
                       static_cast<std::uint16_t>(geometry->height - height));
    }
    xcb_flush(connection);
}

}  // namespace zentrel
