// The pacing: each tick moves the device on by the real time elapsed times the speed.
#include "studio/session/time_keeper.h"
#include "studio/session/live_device.h"

namespace studio {

namespace {
// Often enough for the clock's seconds to turn on time at 1x.
constexpr int kTickMs = 15;
// A stall of the machine (a debugger, a suspend) is not made up for.
constexpr qint64 kLongestStepMs = 250;
} // namespace

const QList<int> &TimeKeeper::speeds()
{
    static const QList<int> list = {1, 10, 60, 600, 3600};
    return list;
}

TimeKeeper::TimeKeeper(LiveDevice &device, Ticker &ticker) : m_device(device), m_ticker(ticker)
{
    m_ticker.onTick = [this](qint64 elapsed) { tick(elapsed); };
}

void TimeKeeper::run()
{
    if (!running()) {
        m_ticker.start(kTickMs);
        emit changed();
    }
}

void TimeKeeper::pause()
{
    if (running()) {
        m_ticker.stop();
        emit changed();
    }
}

void TimeKeeper::setSpeed(int speed)
{
    if (!speeds().contains(speed) || speed == m_speed)
        return;
    m_speed = speed;
    emit changed();
}

void TimeKeeper::tick(qint64 elapsedMs)
{
    if (m_device.isOpen())
        m_device.advance(std::min(elapsedMs, kLongestStepMs) * m_speed);
}

} // namespace studio
