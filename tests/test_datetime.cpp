// Day-count conversions, clock readings, time arithmetic and date patterns.
#include "test_main.h"
#include "platform/clock.h"
#include "platform/datetime.h"

#include <QLocale>
#include <QTest>
#include <QTimeZone>
#include <cmath>
#include <ctime>
#include <limits>

namespace test_datetime {

using namespace platform;

namespace {

// 2026-03-10, a Tuesday, as a day count.
constexpr double Mar10 = 46091;

// Builds a moment in the process's local zone, which initMain sets to Paris, so its UTC offset
// follows the date: one hour on 10 March, two hours in July.
QDateTime local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms));
}

// A time of day as a fraction of a day: at(7, 30) is 27000000 / 86400000 = 0.3125. The
// milliseconds are summed as integers and divided once, so the sum itself adds no rounding error.
double at(int h, int mi, int s = 0, int ms = 0)
{
    return (h * 3600000 + mi * 60000 + s * 1000 + ms) / 86400000.0;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the table of rows for
// its namesake. init and cleanup run around each row, so a locale set by one row does not reach
// the next.
class TestDateTime : public QObject {
    Q_OBJECT

public:
    // Daylight-saving changes need a zone that has them, before anything reads the zone.
    static void initMain()
    {
        qputenv("TZ", "Europe/Paris");
        // Changing the variable does not by itself make the C library look at it again; tzset
        // does.
        tzset();
    }

private slots:
    void init() { QLocale::setDefault(QLocale::c()); }
    void cleanup()
    {
        // The fake clock is a local variable of the test that installs it, so its address must not
        // stay installed for later tests.
        setClock(nullptr);
        QLocale::setDefault(QLocale::c());
    }

    // Two digits from 0 to 99, the number as it is outside them.
    void twoDigitsPadsOnlyWhatFits()
    {
        const QList<QPair<int, QString>> cases{{0, "00"}, {7, "07"}, {10, "10"}, {59, "59"},
                                               {99, "99"}, {100, "100"}, {-3, "-3"}, {-12, "-12"}};
        for (const auto &[n, text] : cases)
            QCOMPARE(twoDigits(n), text);
    }

    void convertsBothWays_data()
    {
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<double>("value");
        QTest::newRow("day zero") << local(1899, 12, 30) << 0.0;
        QTest::newRow("next day noon") << local(1899, 12, 31, 12) << 1.5;
        QTest::newRow("recent morning") << local(2026, 3, 10, 6) << Mar10 + 0.25;
        QTest::newRow("recent evening") << local(2026, 3, 10, 18) << Mar10 + 0.75;
        // Below zero the whole part counts days back while the fraction still runs forward from
        // midnight: -1.25 is day -1 plus a quarter day, 06:00 on 29 December. On a plain number
        // line it would be 18:00 on 28 December.
        QTest::newRow("day before zero, 06:00") << local(1899, 12, 29, 6) << -1.25;
        QTest::newRow("two days before, 18:00") << local(1899, 12, 28, 18) << -2.75;
    }
    void convertsBothWays()
    {
        QFETCH(QDateTime, when);
        QFETCH(double, value);
        // QCOMPARE allows doubles a relative difference of about 1e-12, which near 46091 is some 4
        // ms. The comparison of QDateTime values on the way back is exact to the millisecond.
        QCOMPARE(toDateTime(when), value);
        QCOMPARE(toQDateTime(value), when);
    }

    // The moment is converted, not its digits: 05:00 taken as it stands would give about 0.2083
    // instead of 0.25.
    void toDateTimeReadsOtherZonesAsLocal()
    {
        const QDateTime utc(QDate(2026, 3, 10), QTime(5, 0), Qt::UTC);   // 06:00 in Paris
        QCOMPARE(toDateTime(utc), Mar10 + 0.25);
    }

    void roundsToTheNearestMillisecond_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QDateTime>("expected");
        QTest::newRow("just under a ms rounds up")
            << Mar10 + 25199999.6 / 86400000.0 << local(2026, 3, 10, 7);
        QTest::newRow("just over a ms rounds down")
            << Mar10 + 27000000.3 / 86400000.0 << local(2026, 3, 10, 7, 30);
        // 86399999.7 ms rounds to 86400000, a full day, which no QTime can hold, so the rounding
        // has to carry into the date.
        QTest::newRow("end of day is next midnight")
            << Mar10 + 86399999.7 / 86400000.0 << local(2026, 3, 11);
        // 1e-10 of a day is about 0.009 ms, still more than the spacing of doubles near 46092, so
        // the value really lies below 06:00. Cutting off instead of rounding would show
        // 05:59:59.999.
        QTest::newRow("a hair under the hour")
            << (Mar10 + 1) + 0.25 - 1e-10 << local(2026, 3, 11, 6);
    }
    void roundsToTheNearestMillisecond()
    {
        QFETCH(double, value);
        QFETCH(QDateTime, expected);
        QCOMPARE(toQDateTime(value), expected);
    }

    void valuesOutsideAnyDateAreInvalid_data()
    {
        QTest::addColumn<double>("value");
        // NaN compares false with any bound, so a check for "too small or too large" does not
        // catch it.
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity();
        QTest::newRow("huge") << 1e300;
        QTest::newRow("hugely negative") << -1e300;
    }
    // Converting a double to an integer type that cannot hold it is undefined in C++, so such
    // values must be turned away before any conversion of that kind.
    void valuesOutsideAnyDateAreInvalid()
    {
        QFETCH(double, value);
        QVERIFY(!toQDateTime(value).isValid());
    }

    void clockReadingsTakeTheClockEachTime()
    {
        FakeClock fake(local(2026, 3, 10, 7, 29, 59, 999));
        // The clock is handed over by address, so the setNow below changes what the readings
        // return without a second setClock.
        setClock(&fake);
        QCOMPARE(toQDateTime(now()), local(2026, 3, 10, 7, 29, 59, 999));
        QCOMPARE(today(), Mar10);
        QCOMPARE(timeOfDay(), at(7, 29, 59, 999));

        fake.setNow(local(2026, 3, 11, 23, 59, 59, 999));
        QCOMPARE(toQDateTime(now()), local(2026, 3, 11, 23, 59, 59, 999));
        QCOMPARE(today(), Mar10 + 1);
        const double t = timeOfDay();
        // The exact fraction is 86399999 / 86400000, about 0.99999999. It must stay under 1,
        // because 1 would already be the next midnight.
        QVERIFY(t > 0.999 && t < 1);
    }

    void millisecondsBetweenTruncates_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("06:00 to 07:30") << Mar10 + at(6, 0) << Mar10 + at(7, 30) << qint64(5400000);
        // The result is a distance without a sign, so swapping the two values changes nothing.
        QTest::newRow("either order") << Mar10 + at(7, 30) << Mar10 + at(6, 0) << qint64(5400000);
        // 23/24 has no exact binary form, and the double nearest to 46091 + 23/24 lies slightly
        // above it. The gap is then a hair under 7 hours, 25200000 ms, and truncation drops the
        // last millisecond.
        QTest::newRow("23:00 to tomorrow 06:00, one short")
            << toDateTime(local(2026, 3, 10, 23)) << (Mar10 + 1) + 0.25 << qint64(25199999);
        // Here the nearest double lies slightly below 23:59:30, so the gap is a hair over 30
        // seconds and truncation gives the full 30000.
        QTest::newRow("23:59:30 to midnight")
            << toDateTime(local(2026, 3, 10, 23, 59, 30)) << Mar10 + 1 << qint64(30000);
        QTest::newRow("same moment") << Mar10 + 0.3 << Mar10 + 0.3 << qint64(0);
    }
    void millisecondsBetweenTruncates()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(qint64, expected);
        QCOMPARE(millisecondsBetween(a, b), expected);
    }

    void utcOffsetShift_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<qint64>("expected");
        const double mar29 = Mar10 + 19;
        // The shift is the offset at the start minus the offset at the end: 3600 s - 7200 s =
        // -3600000 ms. Added to the 7 hours between the two wall times, it gives the 6 hours that
        // really pass.
        QTest::newRow("spring forward") << mar29 - 1 + at(23, 0) << mar29 + 0.25 << qint64(-3600000);
        QTest::newRow("fall back") << toDateTime(local(2026, 10, 24, 23)) << toDateTime(local(2026, 10, 25, 6))
                                   << qint64(3600000);
        QTest::newRow("back across spring forward") << mar29 + 0.25 << mar29 - 1 + at(23, 0) << qint64(3600000);
        QTest::newRow("winter night") << toDateTime(local(2026, 1, 10, 23)) << toDateTime(local(2026, 1, 11, 6))
                                      << qint64(0);
        QTest::newRow("summer night") << toDateTime(local(2026, 7, 10, 23)) << toDateTime(local(2026, 7, 11, 6))
                                      << qint64(0);
        // 02:30 does not exist that night; it counts at the offset before the change.
        QTest::newRow("into the skipped hour") << mar29 - 1 + at(23, 0) << mar29 + at(2, 30) << qint64(0);
    }
    void utcOffsetShift()
    {
        QFETCH(double, from);
        QFETCH(double, to);
        QFETCH(qint64, expected);
        QCOMPARE(utcOffsetShiftMs(from, to), expected);
    }

    void skippedWallTimeMovesForward()
    {
        // 02:30 at the winter offset of one hour is 01:30 UTC, which the local clock already shows
        // as 03:30 summer time.
        QCOMPARE(toQDateTime((Mar10 + 19) + at(2, 30)), local(2026, 3, 29, 3, 30));
    }

    // A reading the clock shows twice has two moments, earliest first, and one it
    // skips has none, whichever moment was converted before.
    void localReadingsAroundClockChanges_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QList<int>>("offsets");
        QTest::newRow("summer") << QDate(2026, 7, 1) << QTime(2, 30) << QList<int>{7200};
        // 02:30 at +7200 s is 00:30 UTC and at +3600 s is 01:30 UTC, so the summer reading comes
        // first.
        QTest::newRow("repeated hour") << QDate(2026, 10, 25) << QTime(2, 30) << QList<int>{7200, 3600};
        QTest::newRow("skipped hour") << QDate(2026, 3, 29) << QTime(2, 30) << QList<int>{};
    }

    void localReadingsAroundClockChanges()
    {
        QFETCH(QDate, date);
        QFETCH(QTime, time);
        QFETCH(QList<int>, offsets);
        const QDateTime summer(date, time, QTimeZone(7200)), winter(date, time, QTimeZone(3600));
        // The two conversions at the top of the loop are made for their side effects and their
        // results dropped. localReadings must give the same answer after the summer moment as
        // after the winter one.
        for (const QDateTime &before : {summer, winter}) {
            (void)before.toLocalTime().offsetFromUtc();
            (void)QDateTime(date, time).offsetFromUtc();
            QList<int> found;
            for (const QDateTime &t : localReadings(date, time)) {
                QCOMPARE(t.date(), date);
                QCOMPARE(t.time(), time);
                found << t.offsetFromUtc();
            }
            QCOMPARE(found, offsets);
        }
    }

    void fracKeepsTheSign_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("expected");
        QTest::newRow("positive") << 46091.75 << 0.75;
        // Taking the floor instead would give 0.25 here, since the floor of -2.75 is -3.
        QTest::newRow("negative") << -2.75 << -0.75;
        QTest::newRow("whole") << 3.0 << 0.0;
    }
    void fracKeepsTheSign()
    {
        QFETCH(double, x);
        QFETCH(double, expected);
        QCOMPARE(frac(x), expected);
    }

    void stepsLandOnTheClockFace_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("hour up") << at(7, 30) << 1 << 0 << "08:30";
        QTest::newRow("hour down") << at(7, 30) << -1 << 0 << "06:30";
        QTest::newRow("minute up to the hour") << at(7, 59) << 0 << 1 << "08:00";
        QTest::newRow("minute up past midnight") << at(23, 59) << 0 << 1 << "00:00";
        QTest::newRow("minutes down") << at(7, 29) << 0 << -30 << "06:59";
    }
    void stepsLandOnTheClockFace()
    {
        QFETCH(double, start);
        QFETCH(int, hours);
        QFETCH(int, minutes);
        QFETCH(QString, expected);
        // Only hours and minutes are compared, so a step past midnight may leave a value of 1 or
        // more and still read 00:00.
        QCOMPARE(formatDateTime("hh:nn", stepMinutes(stepHours(start, hours), minutes)), expected);
    }

    void manySmallStepsStayOnTheMinute()
    {
        double t = 0;
        for (int i = 0; i < 1440; ++i)
            t = stepMinutes(t, 1);
        // 1/1440 has no exact binary form, so 1440 plain additions could drift. The sum must end
        // within half a millisecond of 1, a whole day, and is not wrapped back to 0.
        QVERIFY(std::fabs(t - 1.0) * 86400000 < 0.5);
    }

    void isoDayOfWeek_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected");
        QTest::newRow("monday") << Mar10 - 1 << 1;
        QTest::newRow("tuesday late") << Mar10 + 0.99 << 2;
        QTest::newRow("sunday") << Mar10 + 5 << 7;
        QTest::newRow("day zero, a saturday") << 0.0 << 6;
        // The weekday is taken after rounding to the millisecond: 86399999.8 becomes midnight,
        // which belongs to Wednesday.
        QTest::newRow("last ms rounds to wednesday") << Mar10 + 86399999.8 / 86400000.0 << 3;
    }
    void isoDayOfWeek()
    {
        QFETCH(double, value);
        QFETCH(int, expected);
        // The qualifier is needed because this slot has the same name and would hide the function
        // under test.
        QCOMPARE(platform::isoDayOfWeek(value), expected);
    }

    void formatsPatterns_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        const double morning = Mar10 + at(7, 5, 9);
        QTest::newRow("hh:nn") << "en_US" << "hh:nn" << morning << "07:05";
        QTest::newRow(":ss") << "en_US" << ":ss" << morning << ":09";
        QTest::newRow("hh afternoon") << "en_US" << "hh" << Mar10 + at(19, 5) << "19";
        QTest::newRow("nn") << "en_US" << "nn" << morning << "05";
        QTest::newRow("long date") << "en_US" << "dddddd" << morning << "Tuesday, March 10, 2026";
        QTest::newRow("spelled out") << "en_US" << "dddd dd mmmm yyyy" << Mar10 - 7 << "Tuesday 03 March 2026";
        QTest::newRow("german names") << "de_DE" << "dddd dd mmmm yyyy" << morning << "Dienstag 10 März 2026";
        QTest::newRow("german long date") << "de_DE" << "dddddd" << morning << "Dienstag, 10. März 2026";
        // The colon in a pattern stands for the locale's own time separator, which is a full stop
        // in Finnish.
        QTest::newRow("finnish separator") << "fi_FI" << "hh:nn" << morning << "07.05";
        QTest::newRow("finnish seconds") << "fi_FI" << ":ss" << morning << ".09";
        QTest::newRow("other text kept") << "C" << "[hh] at nn!" << morning << "[07] at 05!";
        // The value is 07:29:59.9996. Rounding must come before the split into fields, so that the
        // carry reaches the minutes.
        QTest::newRow("rounds up to the minute") << "C" << "hh:nn:ss" << Mar10 + at(7, 29, 59, 999) + 0.6 / 86400000
                                                 << "07:30:00";
        QTest::newRow("rounds into the next day") << "en_US" << "dddd dd mmmm yyyy hh:nn"
                                                  << Mar10 + 86399999.6 / 86400000 << "Wednesday 11 March 2026 00:00";
        QTest::newRow("four-digit year") << "C" << "dd mmmm yyyy" << toDateTime(local(999, 1, 2)) << "02 January 0999";
    }
    void formatsPatterns()
    {
        QFETCH(QString, locale);
        QFETCH(QString, pattern);
        QFETCH(double, value);
        QFETCH(QString, expected);
        // formatDateTime takes no locale argument and follows the default one, so this has to be
        // set before the call; cleanup sets it back.
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(formatDateTime(pattern, value), expected);
    }
};

HP_TEST_GUILESS_MAIN(TestDateTime)

} // namespace test_datetime

#include "test_datetime.moc"
