// The clock every time reading goes through, so tests can stand at any moment.
#pragma once

#include <QDateTime>
#include <QObject>

namespace platform {

class Timer;

// Source of wall-clock time, of a steady millisecond count for timers,
// and of the blocking wait. The system clock is the default; tests install
// a FakeClock and move time by hand.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;       // local date and time, to the millisecond
    virtual qint64 steadyMs() const = 0;     // never jumps; timers count on it
    virtual void sleep(int ms) = 0;          // blocks the calling thread
    // True when the clock itself fires due timers (a fake clock); the
    // system clock leaves that to the event loop.
    virtual bool firesTimers() const { return false; }
};

Clock &clock();
// Installs c as the clock (not owned); nullptr goes back to the system clock.
void setClock(Clock *c);

// A clock that stands still until moved. advance() fires every timer that
// falls due on the way, in order of its due time; sleep() moves time without
// firing and leaves due timers to the next pass of the event loop, as a
// blocked thread would.
class FakeClock : public Clock {
public:
    explicit FakeClock(const QDateTime &start);
    ~FakeClock() override;
    QDateTime now() const override;
    qint64 steadyMs() const override { return m_steady; }
    void sleep(int ms) override;
    bool firesTimers() const override { return true; }

    void advance(qint64 ms);
    void setNow(const QDateTime &t);         // wall clock jump; timers unaffected
    void fireDueTimers();                    // fires what is due now

private:
    QDateTime m_start;
    QObject m_context;                       // drops queued firings when the clock goes
    qint64 m_steady = 0;
    qint64 m_wallOffset = 0;
};

} // namespace platform
