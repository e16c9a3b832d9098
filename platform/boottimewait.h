// A wait in the event loop until a moment of the boot-time clock, asleep or awake.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace platform {

// A timerfd on CLOCK_BOOTTIME, watched by the event loop. That clock goes on
// while the machine is suspended, so a wait that ends during a suspend is
// reported as soon as the machine wakes (a QTimer counts on CLOCK_MONOTONIC,
// which stops, and would come late by the time spent asleep). However long
// the machine slept, one report is made.
class BootTimeWait : public QObject {
public:
    explicit BootTimeWait(std::function<void()> onDue, QObject *parent = nullptr);
    ~BootTimeWait() override;

    // Reports once, ms milliseconds of boot time from now; 0 or less
    // reports at the next pass of the event loop.
    void start(qint64 ms);
    void stop();

    int descriptor() const { return m_fd; }   // for tests that read its settings

private:
    void onReadable();

    std::function<void()> m_onDue;
    int m_fd = -1;
    bool m_armed = false;                    // set until it expires or stops
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace platform
