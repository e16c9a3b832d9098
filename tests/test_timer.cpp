// Timer rules: fresh counts, no-op writes, zero intervals, long intervals, missed firings.
#include "test_main.h"
#include "platform/clock.h"
#include "platform/errors.h"
#include "platform/timer.h"

#include <QCoreApplication>
#include <QTest>

namespace test_timer {

using platform::FakeClock;
using platform::Timer;

// Runs platform::Timer against a fake clock that the tests move by hand, so firings can be checked
// to the millisecond. A fresh clock is installed before each test, starting with a boot time of 0,
// and taken out again afterwards. Most tests arm a Counted, which records how often and when its
// timer fired, then advance the clock and compare. One test puts the system clock back for its own
// duration.
class TimerTest : public QObject {
    Q_OBJECT

    // A timer armed the way the alarms arm theirs: disable, interval, enable.
    struct Counted {
        Timer timer;
        int fired = 0;
        QList<qint64> firedAt;
        explicit Counted(FakeClock &c, quint32 interval, bool enable = true)
        {
            // Off while the interval is written, so the count starts at the last line and not
            // before.
            timer.setEnabled(false);
            timer.setInterval(interval);
            // The handler keeps this and the clock by reference: a Counted must stay where it was
            // built and go before the clock does.
            timer.onTimer = [this, &c] {
                ++fired;
                firedAt << c.bootTimeMs();
            };
            timer.setEnabled(enable);
        }
    };

    FakeClock *clock = nullptr;

private slots:
    void init()
    {
        clock = new FakeClock(QDateTime(QDate(2026, 12, 15), QTime(8, 0)));
        platform::setClock(clock);
    }

    void cleanup()
    {
        // Uninstalled before the delete, so the platform never holds a dead clock.
        platform::setClock(nullptr);
        delete clock;
    }

    void firesPeriodicallyFromTheEnabling()
    {
        // Enabling at 250 tells a count from the enabling (1250, 2250, 3250) from one on whole
        // seconds.
        clock->advance(250);
        Counted t(*clock, 1000);
        clock->advance(3500);
        QCOMPARE(t.firedAt, (QList<qint64>{1250, 2250, 3250}));
    }

    void enablingAgainStartsAFreshCount()
    {
        Counted t(*clock, 1000);
        clock->advance(900);
        // The 900 ms already counted are dropped: the firing comes at 1900, not at 1000.
        t.timer.setEnabled(false);
        t.timer.setEnabled(true);
        clock->advance(900);
        QCOMPARE(t.fired, 0);
        clock->advance(100);
        QCOMPARE(t.fired, 1);
    }

    void writingTheSameValueDoesNotRestart()
    {
        Counted t(*clock, 1000);
        clock->advance(900);
        t.timer.setEnabled(true);
        t.timer.setInterval(1000);
        clock->advance(100);
        QCOMPARE(t.fired, 1);
    }

    void aNewIntervalRestartsTheCount()
    {
        Counted t(*clock, 1000);
        clock->advance(900);
        // Counted anew from 900, the 500 ms end at 1400.
        t.timer.setInterval(500);
        clock->advance(499);
        QCOMPARE(t.fired, 0);
        clock->advance(1);
        QCOMPARE(t.fired, 1);
    }

    void aDisabledTimerKeepsItsNewIntervalForLater()
    {
        Counted t(*clock, 1000, false);
        t.timer.setInterval(300);
        clock->advance(5000);
        QCOMPARE(t.fired, 0);
        t.timer.setEnabled(true);
        clock->advance(300);
        QCOMPARE(t.fired, 1);
    }

    void zeroNeverFires()
    {
        Counted t(*clock, 0);
        clock->advance(24LL * 3600 * 1000);
        QCOMPARE(t.fired, 0);
        // -1 stands for no firing scheduled.
        QCOMPARE(t.timer.dueAt(), -1);
    }

    void intervalsBeyondTheIntRangeFireOnTime()
    {
        // The product fits 32 unsigned bits but exceeds the largest int, 2,147,483,647.
        const quint32 snooze = 65535u * 60000u;    // 3,932,100,000 ms
        Counted t(*clock, snooze);
        clock->advance(qint64(snooze) - 1);
        QCOMPARE(t.fired, 0);
        clock->advance(1);
        QCOMPARE(t.firedAt, QList<qint64>{qint64(snooze)});
    }

    void aSystemClockTimerIsDueBeyondTheIntRange()
    {
        platform::setClock(nullptr);
        Timer t;
        t.setEnabled(false);
        t.setInterval(4000000000u);
        t.setEnabled(true);
        const qint64 due = t.dueAt() - platform::clock().bootTimeMs();
        // Real time passes between enabling and reading, so up to ten seconds less is accepted.
        QVERIFY(due > 3999990000LL && due <= 4000000000LL);
        t.setEnabled(false);
        platform::setClock(clock);
    }

    void missedFiringsAreDeliveredAsOne()
    {
        Counted t(*clock, 1000);
        clock->sleep(3500);              // the thread is blocked: nothing fires
        QCOMPARE(t.fired, 0);
        // Firings fell due at 1000, 2000 and 3000; one comes, at 3500, and the next is due at
        // 4500.
        QCoreApplication::processEvents();
        QCOMPARE(t.fired, 1);
        clock->advance(999);
        QCOMPARE(t.fired, 1);            // counts on from the late firing
        clock->advance(1);
        QCOMPARE(t.fired, 2);
    }

    // Asleep, the machine runs nothing; on waking each timer that fell due
    // fires once and counts on from then, however many intervals passed.
    void aSuspendDeliversWhatFellDueOnceOnWaking()
    {
        Counted tick(*clock, 1000);
        Counted hourly(*clock, 3600 * 1000);
        Counted later(*clock, 3 * 3600 * 1000);
        const QDateTime before = clock->now();
        clock->advance(500);
        // Suspended time counts in the boot time and the wall clock but not in the steady clock.
        clock->suspend(2 * 3600 * 1000);
        QCOMPARE(clock->steadyMs(), 500);
        QCOMPARE(clock->bootTimeMs(), 2 * 3600 * 1000 + 500);
        QCOMPARE(clock->now(), before.addMSecs(2 * 3600 * 1000 + 500));
        QCOMPARE(tick.fired, 1);
        QCOMPARE(hourly.fired, 1);
        QCOMPARE(later.fired, 0);
        QCOMPARE(tick.timer.dueAt(), clock->bootTimeMs() + 1000);
        QCOMPARE(hourly.timer.dueAt(), clock->bootTimeMs() + 3600 * 1000);
        // This ends at 10,800,000 ms of boot time. The hourly timer is next due 500 ms later, and
        // the one-second timer fits 3599 firings into 3,599,500 ms.
        clock->advance(3600 * 1000 - 500);
        QCOMPARE(later.fired, 1);                // its schedule kept: 3 hours after it started
        QCOMPARE(hourly.fired, 1);
        QCOMPARE(tick.fired, 1 + 3599);
    }

    void aHandlerMayDisableItsOwnTimer()
    {
        Timer t;
        int fired = 0;
        t.onTimer = [&] {
            ++fired;
            t.setEnabled(false);
        };
        t.setEnabled(false);
        t.setInterval(10);
        t.setEnabled(true);
        // Without the disabling, ten firings would fit in here.
        clock->advance(100);
        QCOMPARE(fired, 1);
    }

    void anErrorInTheHandlerIsReportedAndTheTimerRunsOn()
    {
        QStringList reports;
        platform::setErrorReporter([&](const QString &m) { reports << m; });
        Timer t;
        t.onTimer = [] { throw std::runtime_error("disk gone"); };
        t.setEnabled(false);
        t.setEnabled(true);
        clock->advance(2000);
        // The reporter refers to the local list, so it is removed before the list goes.
        platform::setErrorReporter(nullptr);
        QCOMPARE(reports, (QStringList{"disk gone", "disk gone"}));
    }
};

HP_TEST_GUILESS_MAIN(TimerTest)

} // namespace test_timer

#include "test_timer.moc"
