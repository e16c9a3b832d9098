// Arming the alarm timers: the interval to the next occurrence, daylight-saving nights,
// and the event coming at the alarm's wall-clock time.
#include "test_main.h"
#include "form_fixture.h"

#include <QTest>
#include <ctime>

namespace test_arming {

// Every form starts at a chosen moment and arms its timers as it is built; the tests read the
// interval or run the fixture's clock up to it. `Days=4` lets the alarm ring on the Tuesday and
// the two Sundays used below.
class ArmingTest : public QObject {
    Q_OBJECT

    static QByteArray alarm1At(const char *time) { return QByteArray("[Alarm1]\nEnabled=1\nDays=4\nTime=") + time + "\n"; }

private slots:
    void initTestCase()
    {
        // The changeover rows depend on this zone's rules. It is set before the first `at()`, and
        // `tzset()` makes the C library take it up.
        qputenv("TZ", "Europe/Paris");
        tzset();
        QLocale::setDefault(QLocale::c());
    }

    void intervalToTheNextOccurrence_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QByteArray>("time");
        QTest::addColumn<qint64>("interval");
        QTest::newRow("later today") << at(2026, 12, 15, 6, 0) << QByteArray("07:30") << 5400000LL;
        // An alarm set for this very minute is armed for the next day, a full 24 hours ahead, and
        // not with an interval of 0.
        QTest::newRow("equal counts as past") << at(2026, 12, 15, 7, 30) << QByteArray("07:30") << 86400000LL;
        // Seven hours are 25200000 ms; the armed interval is one less, as in the two changeover
        // rows below.
        QTest::newRow("tomorrow, one short") << at(2026, 12, 15, 23, 0) << QByteArray("06:00") << 25199999LL;
        QTest::newRow("midnight") << at(2026, 12, 15, 23, 59, 30) << QByteArray("00:00") << 30000LL;
        // The clocks skip an hour in this night, so 23:00 to 06:00 lasts six hours: 21600000 less
        // 1.
        QTest::newRow("spring forward") << at(2026, 3, 28, 23, 0) << QByteArray("06:00") << 21599999LL;
        QTest::newRow("fall back") << at(2026, 10, 24, 23, 0) << QByteArray("06:00") << 28799999LL;
        // Five hours by the clock face, six in fact, because the repeated hour still lies ahead at
        // 01:00.
        QTest::newRow("fall back, today") << at(2026, 10, 25, 1, 0) << QByteArray("06:00") << 6LL * 3600000;
        QTest::newRow("due within the millisecond") << at(2026, 12, 15, 7, 29, 59, 999) << QByteArray("07:30") << 1LL;
    }

    void intervalToTheNextOccurrence()
    {
        QFETCH(QDateTime, now);
        QFETCH(QByteArray, time);
        QFETCH(qint64, interval);
        FormFixture f(now, alarm1At(time));
        QVERIFY(f.form->Alarm1Timer->enabled());
        QCOMPARE(qint64(f.form->Alarm1Timer->interval()), interval);
    }

    // The event comes at the alarm's wall-clock time on ordinary and daylight-saving nights.
    void theEventComesAtTheWallClockTime_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::newRow("ordinary night") << at(2026, 12, 14, 23, 0);
        QTest::newRow("spring forward") << at(2026, 3, 28, 23, 0);
        QTest::newRow("fall back") << at(2026, 10, 24, 23, 0);
    }

    void theEventComesAtTheWallClockTime()
    {
        QFETCH(QDateTime, now);
        FormFixture f(now, alarm1At("06:00"));
        f.clock.advance(f.form->Alarm1Timer->interval());
        const QTime rang = f.clock.now().time();
        // One millisecond of slack admits 05:59:59.999, where an interval that is one short ends.
        // Ignoring the changeover would miss by a whole hour.
        QVERIFY2(qAbs(rang.msecsTo(QTime(6, 0))) <= 1, qPrintable(rang.toString("HH:mm:ss.zzz")));
        QCOMPARE(f.form->State, tsClockRadioAlarm);
    }

    void aDisabledAlarmIsArmedToo()
    {
        // `Enabled=0` does not stop the timer: it runs the same 90 minutes to 07:30.
        FormFixture f(at(2026, 12, 15, 6, 0), "[Alarm2]\nEnabled=0\nTime=07:30\n");
        QVERIFY(f.form->Alarm2Timer->enabled());
        QCOMPARE(f.form->Alarm2Timer->interval(), 5400000u);
    }

    void scheduleIgnoresOtherAlarmNumbers()
    {
        FormFixture f(at(2026, 12, 15, 6, 0), alarm1At("07:30"));
        // Moves the clock off its start at 0, so that a timer armed afresh for its old interval
        // would be due 1000 ms late.
        f.clock.advance(1000);
        // 0 and 3 border the valid numbers 1 and 2; 65535 is the largest the type holds.
        for (std::uint16_t n : {0, 3, 65535})
            f.form->ScheduleAlarm(n);
        QCOMPARE(f.form->Alarm1Timer->dueAt(), 5400000LL);
        QCOMPARE(f.form->Alarm2Timer->dueAt(), qint64(f.form->Alarm2Timer->interval()));
    }
};

HP_TEST_MAIN(ArmingTest)

} // namespace test_arming

#include "test_arming.moc"
