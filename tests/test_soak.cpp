// Thirty virtual days: every due alarm rings once, none on a day its rule excludes.
#include "test_main.h"
#include "soak_days.h"

#include <QTest>

namespace test_soak {

namespace {

constexpr int kDays = 30;

QString shown(const SoakDays::Ring &r)
{
    // To the nearest second: an event may come a millisecond early.
    return QString("%1 alarm %2%3").arg(r.at.addMSecs(500).toString("ddd yyyy-MM-dd hh:mm:ss")).arg(r.alarm)
        .arg(r.afterSnooze ? " after the snooze" : "");
}

} // namespace

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // The machine sleeps when idle, which keeps the run short and makes each
    // day wake it twice; on Sundays the alarm rings on waking at 09:00.
    void thirtyDaysRingAsTheRulesSay()
    {
        const QDate first(2026, 11, 30);                 // a Monday
        FormFixture f(QDateTime(first, QTime(0, 0)), kSoakPreferences);
        SoakDays days(f, true);
        days.runDay();
        const qsizetype objects = f.form->findChildren<QObject *>().size();
        const qsizetype timers = platform::Timer::all().size();
        for (int d = 1; d < kDays; ++d)
            days.runDay();

        QStringList expected;
        for (QDate date = first; date < first.addDays(kDays); date = date.addDays(1)) {
            const int weekday = date.dayOfWeek();
            const int alarm = weekday >= 6 ? 2 : 1;
            const QTime time = weekday == 7 ? QTime(9, 0) : weekday == 6 ? QTime(8, 0) : QTime(6, 30);
            expected << shown({QDateTime(date, time), alarm, false});
            if (date.day() % 2 == 0)
                expected << shown({QDateTime(date, time.addSecs(6 * 60)), alarm, true});
        }
        QStringList rang;
        for (const SoakDays::Ring &r : std::as_const(days.rings))
            rang << shown(r);
        QCOMPARE(rang, expected);
        QCOMPARE(days.sleepTimersEnded, kDays);
        QCOMPARE(f.form->State, tsClock);
        QCOMPARE(f.clock.now(), QDateTime(first.addDays(kDays), QTime(0, 0)));
        // Nothing piles up day by day.
        QCOMPARE(f.form->findChildren<QObject *>().size(), objects);
        QCOMPARE(platform::Timer::all().size(), timers);
        QVERIFY(f.errors.isEmpty());
        qInfo("%d days: %lld rings, %d sleep timers run out", kDays, qint64(rang.size()), days.sleepTimersEnded);
    }
};

HP_TEST_MAIN(SoakTest)

} // namespace test_soak

#include "test_soak.moc"
