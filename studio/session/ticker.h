// Ticks in real time for the studio's pacing and key repeat; tests step their own by hand.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <functional>

namespace studio {

class Ticker {
public:
    virtual ~Ticker() = default;
    // Ticks about every `intervalMs` until stopped; a running ticker restarts its count.
    virtual void start(int intervalMs) = 0;
    virtual void stop() = 0;
    virtual bool running() const = 0;

    // Real milliseconds since the start or the previous tick.
    std::function<void(qint64 elapsedMs)> onTick;
};

// The real one: a precise timer, and the time that really passed between its ticks.
class RealTicker : public Ticker {
public:
    RealTicker();
    void start(int intervalMs) override;
    void stop() override;
    bool running() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
    QElapsedTimer m_elapsed;
};

} // namespace studio
