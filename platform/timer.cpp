// Window timers on top of precise QTimers, counted on the injectable steady clock.
#include "platform/timer.h"
#include "platform/clock.h"
#include "platform/errors.h"

#include <algorithm>

namespace platform {

namespace {
// QTimer takes an int; long waits are cut into slices and re-checked.
constexpr qint64 kSliceMs = 3600 * 1000;

QList<Timer *> &registry()
{
    static QList<Timer *> timers;
    return timers;
}
} // namespace

const QList<Timer *> &Timer::all() { return registry(); }

Timer::Timer(QObject *parent) : QObject(parent)
{
    registry().append(this);
    // Coarse timers may fire up to 5 % early: an hour early for a day-long wait.
    m_wait.setTimerType(Qt::PreciseTimer);
    m_wait.setSingleShot(true);
    connect(&m_wait, &QTimer::timeout, this, [this] { fireIfDue(); });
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

void Timer::restart()
{
    if (!m_enabled || m_interval == 0) {
        stop();
        return;
    }
    m_dueAt = clock().steadyMs() + qint64(m_interval);
    waitForDue();
}

void Timer::stop()
{
    m_dueAt = -1;
    m_wait.stop();
}

void Timer::waitForDue()
{
    if (clock().firesTimers()) {
        m_wait.stop();
        return;
    }
    const qint64 left = m_dueAt - clock().steadyMs();
    m_wait.start(int(std::clamp<qint64>(left, 0, kSliceMs)));
}

void Timer::fireIfDue()
{
    if (m_dueAt < 0)
        return;
    const qint64 now = clock().steadyMs();
    if (now < m_dueAt) {
        waitForDue();
        return;
    }
    // The next count runs from this due time; firings missed while the
    // thread was busy collapse into this one.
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
