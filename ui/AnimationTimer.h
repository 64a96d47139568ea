// Timer1: the animation clock. Enabled and Interval behave as a person sees
// them in the menus; the QTimer underneath runs only when ticks can be due.
//
// An Interval of 0 or below gives no ticks at all while Enabled stays true:
// a QTimer with interval 0 would fire on every pass of the event loop and
// keep a core busy, and Qt refuses negative intervals. Raising the interval
// again brings the ticks back without touching Enabled.
//
// Ticks are also held back until the owner allows them, so that the first
// frame is on the screen before the first tick draws over it.
#pragma once

#include <QObject>
#include <QTimer>
#include <cstdint>

namespace zentrel {

class AnimationTimer : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled)
    Q_PROPERTY(std::int32_t Interval READ Interval WRITE setInterval)

  public:
    explicit AnimationTimer(QObject* parent);

    bool Enabled() const { return enabled_; }
    void setEnabled(bool on);
    std::int32_t Interval() const { return interval_; }
    void setInterval(std::int32_t ms);

    void allowTicks(bool allowed);
    bool ticksAllowed() const { return allowed_; }

    // Whether ticks are due at all: enabled, allowed and a positive interval.
    bool isTicking() const { return clock_.isActive(); }

  signals:
    void Timer();

  private:
    void follow();

    QTimer clock_;
    bool enabled_ = true;
    std::int32_t interval_ = 25;
    bool allowed_ = false;
};

}  // namespace zentrel
