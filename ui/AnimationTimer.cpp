#include "AnimationTimer.h"

namespace zentrel {

AnimationTimer::AnimationTimer(QObject* parent) : QObject(parent), clock_(this) {
    clock_.setTimerType(Qt::PreciseTimer);
    connect(&clock_, &QTimer::timeout, this, &AnimationTimer::Timer);
}

void AnimationTimer::setEnabled(bool on) {
    enabled_ = on;
    follow();
}

void AnimationTimer::setInterval(std::int32_t ms) {
    interval_ = ms;
    follow();
}

void AnimationTimer::allowTicks(bool allowed) {
    allowed_ = allowed;
    follow();
}

void AnimationTimer::follow() {
    if (!enabled_ || !allowed_ || interval_ <= 0) {
        clock_.stop();
        return;
    }
    // Restarting a running clock at the same interval would postpone its next
    // tick, which a stream of resizes (each putting back 25 ms) would starve.
    if (clock_.isActive() && clock_.interval() == interval_) {
        return;
    }
    clock_.start(interval_);
}

}  // namespace zentrel
