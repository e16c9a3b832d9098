// The clock every time reading goes through, so tests can stand at any moment.
#pragma once

#include <QDateTime>
#include <QObject>

namespace platform {

class Timer;

// Source of wall-clock time, of two steady millisecond counts and of the
// blocking wait. The system clock is the default; tests install a FakeClock
// and move time by hand.
//
// Timers count on the boot-time count, which goes on while the machine is
// suspended (CLOCK_BOOTTIME on Linux), as the device's own timers do: an
// event that fell due while the machine slept comes once, as soon as it
// wakes. The steady count (CLOCK_MONOTONIC) stops during a suspend.
class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;       // local date and time, to the millisecond
    virtual qint64 steadyMs() const = 0;     // never jumps; stops while the machine is suspended
    virtual qint64 bootTimeMs() const = 0;   // never jumps; counts suspended time too; timers count on it
    virtual void sleep(int ms) = 0;          // blocks the calling thread
    // True when the clock itself fires due timers (a fake clock); the
    // system clock leaves that to the event loop.
    virtual bool firesTimers() const { return false; }
};

// The clock of the context device code runs in (platform/context.h).
Clock &clock();
// Installs c as the process's clock (not owned); nullptr goes back to the system clock.
void setClock(Clock *c);

// A clock that stands still until moved. advance() fires every timer on it that
// falls due on the way, in order of its due time; sleep() moves time without
// firing and leaves due timers to the next pass of the event loop, as a
// blocked thread would; suspend() moves the wall clock and the boot-time
// count but not the steady count, as a machine asleep does.
class FakeClock : public Clock {
public:
    explicit FakeClock(const QDateTime &start);
    ~FakeClock() override;
    QDateTime now() const override;
    qint64 steadyMs() const override { return m_steady; }
    qint64 bootTimeMs() const override { return m_steady + m_suspended; }
    void sleep(int ms) override;
    bool firesTimers() const override { return true; }

    void advance(qint64 ms);
    void setNow(const QDateTime &t);         // wall clock jump; timers unaffected
    void fireDueTimers();                    // fires what is due now
    // The machine sleeps for ms and wakes: nothing runs meanwhile; on waking
    // each timer that fell due fires once, as the event loop's first pass.
    void suspend(qint64 ms);

    // The clock's reading as a whole, put back by a host that returns a
    // window to an earlier moment; timers keep their own schedules.
    struct Reading {
        qint64 steady = 0, suspended = 0, wallOffset = 0;
    };
    Reading reading() const { return {m_steady, m_suspended, m_wallOffset}; }
    void setReading(const Reading &r);

private:
    QDateTime m_start;
    QObject m_context;                       // drops queued firings when the clock goes
    qint64 m_steady = 0;
    qint64 m_suspended = 0;                  // time spent asleep
    qint64 m_wallOffset = 0;
};

} // namespace platform
