// Virtual time at the designer's hand: running or paused, at a chosen speed,
// moved on by the real time that passes between the ticks of a ticker.
#pragma once

#include "studio/session/ticker.h"

#include <QList>
#include <QObject>

namespace studio {

class LiveDevice;

class TimeKeeper : public QObject {
    Q_OBJECT
public:
    // 1x, 10x, 60x, 600x and 3600x.
    static const QList<int> &speeds();

    TimeKeeper(LiveDevice &device, Ticker &ticker);

    void run();
    void pause();
    bool running() const { return m_ticker.running(); }
    void setSpeed(int speed);                // one of speeds()
    int speed() const { return m_speed; }

signals:
    void changed();                          // ran, paused or changed speed

private:
    void tick(qint64 elapsedMs);

    LiveDevice &m_device;
    Ticker &m_ticker;
    int m_speed = 1;
};

} // namespace studio
