// How often a screen reader is told that something changed. A listener hears
// one sentence before the next can start, so a value that changes faster than
// that is told at most once per gap: at once when the last telling is a gap
// old, otherwise when the gap is over, and then as it is by that time (the
// last state wins). A value that is back to what was told last is not told.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>

namespace zentrel {

// The rule, on a clock of milliseconds the caller reads.
class Pace {
  public:
    explicit Pace(std::int64_t gapMs) : gap_(gapMs) {}

    // The value is now `differs` from what was told last. True: tell it now.
    // False: nothing to tell, or wait until dueAt().
    bool tellNow(bool differs, std::int64_t now) {
        waiting_ = differs && everTold_ && now - last_ < gap_;
        if (differs && !waiting_) {
            last_ = now;
            everTold_ = true;
            return true;
        }
        return false;
    }
    bool waiting() const { return waiting_; }
    std::int64_t dueAt() const { return last_ + gap_; }

  private:
    std::int64_t gap_;
    std::int64_t last_ = 0;  // when the last telling was
    bool everTold_ = false;
    bool waiting_ = false;
};

// The rule on Qt's clock: follow() is given every new value, and `tell` runs
// with the value last told and the one told now.
class PacedTelling : public QObject {
    Q_OBJECT

  public:
    using Same = std::function<bool(const QString&, const QString&)>;
    using Tell = std::function<void(const QString& before, const QString& now)>;

    PacedTelling(QObject* parent, std::int64_t gapMs, Tell tell, Same same = nullptr);

    void follow(const QString& value);
    const QString& told() const { return told_; }

  private:
    void decide();

    Pace pace_;
    Tell tell_;
    Same same_;
    QString told_;
    QString latest_;
    QTimer due_;
    QElapsedTimer clock_;
};

}  // namespace zentrel
