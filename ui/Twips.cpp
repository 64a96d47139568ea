/*
 * Converts through a twips-per-pixel factor for each axis, kept in single precision, while the
 * arithmetic itself runs in double.
 */
#include "Twips.h"

#include <QWidget>
#include <cmath>

#include "Scene.h"

namespace zentrel {

namespace {
constexpr double kTwipsPerInch = 1440;
}

TwipsScale TwipsScale::of(const QWidget& w) {
    return atDpi(w.logicalDpiX(), w.logicalDpiY());
}

TwipsScale TwipsScale::atDpi(double dpiX, double dpiY) {
    return TwipsScale(single(kTwipsPerInch / dpiX), single(kTwipsPerInch / dpiY));
}

float TwipsScale::fromPixels(double px, float perPixel) {
    return single(px * double{perPixel});
}

std::optional<int> TwipsScale::toPixels(float twips, float perPixel) {
    // At 15 twips per pixel, 37.5 twips are 2.5 pixels and round to 2.
    const double px = std::nearbyint(double{twips} / double{perPixel});
    // QWIDGETSIZE_MAX: no widget coordinate or size lies beyond it.
    if (!std::isfinite(px) || std::fabs(px) > QWIDGETSIZE_MAX) {
        return std::nullopt;
    }
    // Cast only after the check: converting NaN or an out-of-range double to int is undefined.
    return static_cast<int>(px);
}

}  // namespace zentrel
