// A machine suspended and woken: alarms due meanwhile, the clock tick and the sleep timer.
#include "test_main.h"
#include "form_fixture.h"

#include <QTest>

namespace test_suspend {

namespace {

constexpr qint64 kHourMs = 3600 * 1000;

bool ringing(const TfrmMain &m) { return m.State == tsClockRadioAlarm && m.Display == tdClockRadio; }

// Counts the handled events of one timer.
struct EventCount {
    int events = 0;
    explicit EventCount(QObject *timer)
    {
        platform::setEventObserver([this, timer](QObject *source, int) { events += source == timer; });
    }
    ~EventCount() { platform::setEventObserver(nullptr); }
};

} // namespace

class SuspendTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // The lid is closed at 23:00 (2026-12-14 is a Monday) and opened hours
    // later; the alarm fell due in between.
    void anAlarmDueWhileAsleepRingsOnWakingByTheDayItWakesOn_data()
    {
        QTest::addColumn<int>("closedOn");       // ISO weekday of the evening
        QTest::addColumn<int>("hoursAsleep");
        QTest::addColumn<QString>("alarm");
        QTest::addColumn<int>("days");
        QTest::addColumn<bool>("rings");
        QTest::newRow("Monday to Friday, wakes on Monday") << 7 << 2 << "00:30" << +adMondayToFriday << true;
        QTest::newRow("Monday to Friday, wakes on Saturday") << 5 << 2 << "00:30" << +adMondayToFriday << false;
        QTest::newRow("weekend, wakes on Saturday") << 5 << 2 << "00:30" << +adWeekend << true;
        QTest::newRow("weekend, closed on Saturday") << 6 << 2 << "23:30" << +adWeekend << true;
        QTest::newRow("run once") << 3 << 2 << "00:30" << +adRunOnce << true;
        QTest::newRow("06:00 after a night closed until 07:00") << 2 << 8 << "06:00" << +adAllDays << true;
    }

    void anAlarmDueWhileAsleepRingsOnWakingByTheDayItWakesOn()
    {
        QFETCH(int, closedOn);
        QFETCH(int, hoursAsleep);
        QFETCH(QString, alarm);
        QFETCH(int, days);
        QFETCH(bool, rings);
        const QByteArray ini = QString("[Alarm1]\nEnabled=1\nTime=%1\nDays=%2\n").arg(alarm).arg(days).toLatin1();
        FormFixture f(at(2026, 12, 13 + closedOn, 23, 0), ini);
        TfrmMain &m = *f.form;

        f.clock.suspend(hoursAsleep * kHourMs);
        QCOMPARE(ringing(m), rings);
        if (rings)
            QCOMPARE(m.lblPreset->caption(), QString("Preset: AL-1"));
        QCOMPARE(m.Alarm1.Enabled, days != adRunOnce);
        // Armed again for the alarm's next time, counted from the moment of waking.
        const qint64 due = m.Alarm1Timer->dueAt() - f.clock.bootTimeMs();
        const QTime wake = f.clock.now().time();
        const qint64 expected = wake.msecsTo(QTime::fromString(alarm, "hh:mm")) + (alarm < wake.toString("hh:mm") ? 24 * kHourMs : 0);
        QVERIFY2(due >= expected - 1 && due <= expected, qPrintable(QString::number(due)));
    }

    // Two hours asleep make one tick, not 7,200: the clock page shows the
    // time of waking and the tick counts on each second from there.
    void theTickDoesNotBurstAfterWaking()
    {
        FormFixture f(at(2026, 12, 15, 23, 0, 0, 400));
        TfrmMain &m = *f.form;
        EventCount ticks(m.tmMain);
        f.clock.advance(1000);
        QCOMPARE(ticks.events, 1);
        f.clock.suspend(2 * kHourMs);
        QCOMPARE(ticks.events, 2);
        QCOMPARE(m.lblHourMinute->caption(), QString("01:00"));
        QCOMPARE(m.lblSecond->caption(), QString(":01"));
        f.clock.advance(999);
        QCOMPARE(ticks.events, 2);
        f.clock.advance(1);
        QCOMPARE(ticks.events, 3);
        QCOMPARE(m.lblSecond->caption(), QString(":02"));
    }

    // The sleep timer counts ticks handled, not time: two hours asleep cost
    // it one tick, and it goes on from there.
    void theSleepTimerCountsTicksNotTime()
    {
        FormFixture f(at(2026, 12, 15, 23, 0));
        TfrmMain &m = *f.form;
        press(m, "E");
        f.clock.advance(3000);
        QCOMPARE(f.form->SleepTickCount, 3);
        f.clock.suspend(2 * kHourMs);
        QCOMPARE(m.State, tsClockRadioSleeptimer);
        QCOMPARE(f.form->SleepTickCount, 4);
        QCOMPARE(m.SleepTime, 60);
        QCOMPARE(m.lblTimeLeft->caption(), QString("Time left: 60'"));
        f.clock.advance(1000);
        QCOMPARE(m.SleepTime, 59);
        QCOMPARE(m.lblTimeLeft->caption(), QString("Time left: 59'"));
    }

    // A snooze that ends while the machine sleeps rings again on waking.
    void aSnoozeEndingWhileAsleepRingsOnWaking()
    {
        FormFixture f(at(2026, 12, 15, 6, 59, 59), "[Preferences]\nSnoozeDelay=5\n[Alarm1]\nEnabled=1\nTime=07:00\nDays=4\n");
        TfrmMain &m = *f.form;
        f.clock.advance(1000);
        QVERIFY(ringing(m));
        press(m, "E");
        QVERIFY(!ringing(m));
        f.clock.suspend(2 * kHourMs);
        QVERIFY(ringing(m));
    }
};

HP_TEST_MAIN(SuspendTest)

} // namespace test_suspend

#include "test_suspend.moc"
