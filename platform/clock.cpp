// The system clock and the fake clock that tests move by hand.
#include "platform/clock.h"
#include "platform/context.h"
#include "platform/timer.h"

#include <QElapsedTimer>
#include <QMetaObject>
#include <QThread>
#include <ctime>

namespace platform {

namespace {

class SystemClock : public Clock {
public:
    SystemClock() { m_steady.start(); }
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    qint64 steadyMs() const override { return m_steady.elapsed(); }
    // The system's own count since the machine started, suspended time included.
    qint64 bootTimeMs() const override
    {
        timespec ts = {};
        clock_gettime(CLOCK_BOOTTIME, &ts);
        return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
    }
    void sleep(int ms) override { QThread::msleep(ms > 0 ? ms : 0); }

private:
    QElapsedTimer m_steady;
};

} // namespace

Clock &clock()
{
    static SystemClock system;
    Clock *chosen = Context::inherited(&Context::clock);
    return chosen ? *chosen : system;
}

void setClock(Clock *c) { Context::process().clock = c; }

FakeClock::FakeClock(const QDateTime &start) : m_start(start) {}

FakeClock::~FakeClock()
{
    if (Context::process().clock == this)
        Context::process().clock = nullptr;
}

QDateTime FakeClock::now() const { return m_start.addMSecs(bootTimeMs() + m_wallOffset); }

void FakeClock::setNow(const QDateTime &t) { m_wallOffset = m_start.msecsTo(t) - bootTimeMs(); }

void FakeClock::sleep(int ms)
{
    // A blocked thread misses nothing: what fell due meanwhile waits in the
    // event queue and runs at the next pass of the loop.
    m_steady += ms > 0 ? ms : 0;
    QMetaObject::invokeMethod(&m_context, [this] { fireDueTimers(); }, Qt::QueuedConnection);
}

void FakeClock::advance(qint64 ms)
{
    const qint64 target = bootTimeMs() + ms;
    for (;;) {
        Timer *next = nullptr;
        for (Timer *t : Timer::all())
            if (&t->clock() == this && t->dueAt() >= 0 && t->dueAt() <= target &&
                (!next || t->dueAt() < next->dueAt()))
                next = t;
        if (!next)
            break;
        m_steady = std::max(m_steady, next->dueAt() - m_suspended);
        next->fireIfDue();
    }
    m_steady = target - m_suspended;
}

void FakeClock::setReading(const Reading &r)
{
    m_steady = r.steady;
    m_suspended = r.suspended;
    m_wallOffset = r.wallOffset;
}

void FakeClock::suspend(qint64 ms)
{
    m_suspended += ms > 0 ? ms : 0;
    fireDueTimers();
}

void FakeClock::fireDueTimers()
{
    const QList<Timer *> timers = Timer::all();
    for (Timer *t : timers)
        if (Timer::all().contains(t) && &t->clock() == this)
            t->fireIfDue();
}

} // namespace platform
