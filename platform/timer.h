// A window timer: periodic events on the GUI thread, one-shot use by disabling.
#pragma once

#include "platform/boottimewait.h"

#include <QObject>
#include <functional>

namespace platform {

class Clock;

// Behaves as the clock's timers are expected to:
//  - enabling a disabled timer starts a fresh count of one interval;
//  - setting the enabled flag or the interval to the value it already has does nothing;
//  - a new interval on an enabled timer restarts the count;
//  - an interval of 0 never fires;
//  - any 32-bit unsigned interval works, far beyond QTimer's int range;
//  - the count goes on while the machine is suspended: an event due meanwhile
//    comes as soon as it wakes, and later events keep their schedule;
//  - firings missed while the thread was busy or the machine asleep are
//    delivered as one.
class Timer : public QObject {
    Q_OBJECT
public:
    // Counts on the clock of the context it is built in.
    explicit Timer(QObject *parent = nullptr);
    ~Timer() override;

    bool enabled() const { return m_enabled; }
    void setEnabled(bool on);
    quint32 interval() const { return m_interval; }
    void setInterval(quint32 ms);

    std::function<void()> onTimer;           // runs guarded and observed: an error is reported, not thrown on

    // Boot-time clock time (Clock::bootTimeMs) of the next event, or -1 when none is pending.
    qint64 dueAt() const { return m_dueAt; }
    // Whether and when it fires next, as a whole: kept and put back by a host
    // that returns a window to an earlier moment.
    struct Schedule {
        bool enabled = true;
        quint32 interval = 1000;
        qint64 dueAt = -1;
    };
    Schedule schedule() const { return {m_enabled, m_interval, m_dueAt}; }
    void setSchedule(const Schedule &s);
    // Runs the event if it is due by the boot-time clock; used by FakeClock.
    void fireIfDue();

    Clock &clock() const { return *m_clock; }
    static const QList<Timer *> &all();      // live timers, for FakeClock

private:
    void restart();
    void stop();
    void waitForDue();
    void fire();

    Clock *m_clock;
    bool m_enabled = true;
    quint32 m_interval = 1000;
    qint64 m_dueAt = -1;
    BootTimeWait m_wait;                     // system clock: the event loop's wait for dueAt
};

} // namespace platform
