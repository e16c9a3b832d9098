// Window timers counted on the injectable clock's boot-time count.
#include "platform/timer.h"
#include "platform/clock.h"
#include "platform/errors.h"

namespace platform {

namespace {
QList<Timer *> &registry()
{
    static QList<Timer *> timers;
    return timers;
}
} // namespace

const QList<Timer *> &Timer::all() { return registry(); }

Timer::Timer(QObject *parent) : QObject(parent), m_clock(&platform::clock()), m_wait([this] { fireIfDue(); })
{
    registry().append(this);
    restart();
}

Timer::~Timer() { registry().removeOne(this); }

void Timer::setEnabled(bool on)
{
    if (on == m_enabled)
        return;
    m_enabled = on;
    restart();
}

void Timer::setInterval(quint32 ms)
{
    if (ms == m_interval)
        return;
    m_interval = ms;
    restart();
}

void Timer::setSchedule(const Schedule &s)
{
    m_enabled = s.enabled;
    m_interval = s.interval;
    m_dueAt = s.dueAt;
    if (m_dueAt < 0)
        stop();
    else
        waitForDue();
}

void Timer::restart()
{
    if (!m_enabled || m_interval == 0) {
        stop();
        return;
    }
    m_dueAt = m_clock->bootTimeMs() + qint64(m_interval);
    waitForDue();
}

void Timer::stop()
{
    m_dueAt = -1;
    m_wait.stop();
}

void Timer::waitForDue()
{
    if (m_clock->firesTimers())
        m_wait.stop();
    else
        m_wait.start(m_dueAt - m_clock->bootTimeMs());
}

void Timer::fireIfDue()
{
    if (m_dueAt < 0)
        return;
    const qint64 now = m_clock->bootTimeMs();
    if (now < m_dueAt) {
        waitForDue();
        return;
    }
    // The next count runs from this due time; firings missed while the
    // thread was busy or the machine asleep collapse into this one, and the
    // count goes on from now.
    m_dueAt += qint64(m_interval);
    if (m_dueAt <= now)
        m_dueAt = now + qint64(m_interval);
    waitForDue();
    fire();
}

void Timer::fire()
{
    if (onTimer)
        guarded(onTimer, this);
}

} // namespace platform
