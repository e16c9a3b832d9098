// Timer waits that count the time the machine spends suspended.
#include "platform/boottimewait.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <sys/timerfd.h>
#include <unistd.h>

namespace platform {

BootTimeWait::BootTimeWait(std::function<void()> onDue, QObject *parent)
    : QObject(parent), m_onDue(std::move(onDue))
{
    m_fd = ::timerfd_create(CLOCK_BOOTTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_fd < 0)
        throw std::runtime_error(std::string("Cannot create a timer: ") + std::strerror(errno));
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] { onReadable(); });
}

BootTimeWait::~BootTimeWait()
{
    delete m_notifier;
    ::close(m_fd);
}

// A span from now rather than an absolute moment: tools that move the clocks
// of a program under test (libfaketime) shift absolute timer moments too.
void BootTimeWait::start(qint64 ms)
{
    itimerspec when = {};
    // A zero it_value would disarm the timer; the shortest wait is 1 ns.
    const qint64 span = ms > 0 ? ms : 0;
    when.it_value.tv_sec = time_t(span / 1000);
    when.it_value.tv_nsec = long(span % 1000) * 1000000 + (span == 0 ? 1 : 0);
    ::timerfd_settime(m_fd, 0, &when, nullptr);
    m_armed = true;
}

// A timer on the fake clock stops its wait at every event: without the
// flag that would be a system call a tick.
void BootTimeWait::stop()
{
    if (!m_armed)
        return;
    const itimerspec never = {};
    ::timerfd_settime(m_fd, 0, &never, nullptr);
    m_armed = false;
}

void BootTimeWait::onReadable()
{
    // The count of expirations is read to clear the descriptor; a one-shot
    // timer expires once however long the machine slept.
    quint64 expirations = 0;
    if (::read(m_fd, &expirations, sizeof expirations) != sizeof expirations)
        return;
    m_armed = false;
    m_onDue();
}

} // namespace platform
