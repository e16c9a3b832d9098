// The real ticker: a precise QTimer measured with QElapsedTimer, since timer events come late.
#include "studio/session/ticker.h"

namespace studio {

RealTicker::RealTicker()
{
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        const qint64 elapsed = m_elapsed.restart();
        if (onTick)
            onTick(elapsed);
    });
}

void RealTicker::start(int intervalMs)
{
    m_elapsed.start();
    m_timer.start(intervalMs);
}

void RealTicker::stop() { m_timer.stop(); }

} // namespace studio
