// The system clock's timers: the boot-time reading, the timerfd they wait on, a real firing.
#include "test_main.h"
#include "platform/clock.h"
#include "platform/timer.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <ctime>

namespace test_boottime {

namespace {

qint64 readMs(clockid_t id)
{
    timespec ts = {};
    clock_gettime(id, &ts);
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// What /proc tells of a timerfd of this process: its clock and the time
// left, in seconds.
struct TimerFdState {
    int clockId = -1;
    qint64 secondsLeft = -1;
};

QList<TimerFdState> timerFds()
{
    static const QRegularExpression clockLine(QStringLiteral("^clockid: (\\d+)$"), QRegularExpression::MultilineOption);
    static const QRegularExpression valueLine(QStringLiteral("^it_value: \\((\\d+), (\\d+)\\)$"),
                                              QRegularExpression::MultilineOption);
    QList<TimerFdState> found;
    const QDir fdinfo(QStringLiteral("/proc/self/fdinfo"));
    for (const QString &fd : fdinfo.entryList(QDir::Files)) {
        QFile file(fdinfo.filePath(fd));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString info = QString::fromLatin1(file.readAll());
        const auto clock = clockLine.match(info);
        const auto value = valueLine.match(info);
        if (clock.hasMatch() && value.hasMatch())
            found.append({clock.captured(1).toInt(), value.captured(1).toLongLong()});
    }
    return found;
}

} // namespace

class BootTimeTest : public QObject {
    Q_OBJECT

private slots:
    void init() { platform::setClock(nullptr); }

    // Where the machine has been suspended (or a time namespace says so) the
    // boot-time and the monotonic clock part; the reading must be the first.
    void theSystemClockReadsBootTime()
    {
        const qint64 before = readMs(CLOCK_BOOTTIME);
        const qint64 reading = platform::clock().bootTimeMs();
        const qint64 after = readMs(CLOCK_BOOTTIME);
        QVERIFY2(before <= reading && reading <= after,
                 qPrintable(QString("%1 not within %2..%3 (monotonic %4)")
                                .arg(reading).arg(before).arg(after).arg(readMs(CLOCK_MONOTONIC))));
    }

    // A long wait is one timerfd on CLOCK_BOOTTIME set to end when the timer
    // is due: it counts the time the machine sleeps.
    void aTimerWaitsOnABootTimeTimerFdUntilItsDueMoment()
    {
        platform::Timer t;
        t.setEnabled(false);
        t.setInterval(4000000000u);
        t.setEnabled(true);
        const qint64 left = (t.dueAt() - platform::clock().bootTimeMs()) / 1000;
        QList<TimerFdState> waiting;
        for (const TimerFdState &s : timerFds())
            if (s.secondsLeft >= left - 2 && s.secondsLeft <= left)
                waiting.append(s);
        QCOMPARE(waiting.size(), 1);
        QCOMPARE(waiting[0].clockId, int(CLOCK_BOOTTIME));
        t.setEnabled(false);
        for (const TimerFdState &s : timerFds())
            QVERIFY(s.secondsLeft < left - 2);     // disarmed
    }

    // The event loop hears the timerfd, and the timer sets it again after
    // each event.
    void aTimerFiresThroughTheEventLoop()
    {
        platform::Timer t;
        int fired = 0;
        t.onTimer = [&] { ++fired; };
        t.setEnabled(false);
        t.setInterval(30);
        t.setEnabled(true);
        QTRY_VERIFY_WITH_TIMEOUT(fired >= 3, 10000);
    }
};

HP_TEST_GUILESS_MAIN(BootTimeTest)

} // namespace test_boottime

#include "test_boottime.moc"
