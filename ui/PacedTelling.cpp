/*
 * Stores each new value and lets decide(), called directly or by the single-shot timer, either
 * tell it or arm the timer.
 */
#include "PacedTelling.h"

#include <algorithm>
#include <utility>

namespace zentrel {

PacedTelling::PacedTelling(QObject* parent, std::int64_t gapMs, Tell tell, Same same)
    : QObject(parent), pace_(gapMs), tell_(std::move(tell)), same_(std::move(same)) {
    clock_.start();
    due_.setSingleShot(true);
    connect(&due_, &QTimer::timeout, this, &PacedTelling::decide);
}

void PacedTelling::follow(const QString& value) {
    latest_ = value;
    if (!due_.isActive()) {
        decide();
    }
}

void PacedTelling::decide() {
    const bool differs = same_ ? !same_(told_, latest_) : told_ != latest_;
    const std::int64_t now = clock_.elapsed();
    if (pace_.tellNow(differs, now)) {
        // told_ is replaced first, so told() read inside the callback already gives the new value.
        const QString before = std::exchange(told_, latest_);
        tell_(before, told_);
    } else if (pace_.waiting()) {
        // With a gap of 500, told at 1000 and changed at 1200, this waits 300 ms.
        due_.start(static_cast<int>(std::max<std::int64_t>(0, pace_.dueAt() - now)));
    }
}

}  // namespace zentrel
