// Day-count date values: conversions, clock readings, arithmetic and date patterns.
#include "platform/datetime.h"

#include "platform/clock.h"

#include <QLocale>
#include <QTime>
#include <QTimeZone>
#include <algorithm>
#include <cmath>
#include <ctime>

namespace platform {

namespace {

// Day 0 of the count; 0001-01-01 and 10000-01-01 bound the values we convert.
const qint64 EpochJulianDay = QDate(1899, 12, 30).toJulianDay();
constexpr double FirstDay = -693593.0;
constexpr double EndDay = 2958466.0;

// A value taken to the nearest millisecond, as a date and a time of day.
// Below zero the whole part counts days back and the fraction still reads
// forward from that day's midnight (-1.25 is 1899-12-29 06:00).
struct Split {
    QDate date;
    int msOfDay = 0;
};

Split split(TDateTime t)
{
    if (!std::isfinite(t) || t <= FirstDay - 1 || t >= EndDay)
        return {};
    const qint64 ms = std::llround(t * double(MsPerDay));
    const qint64 days = ms / MsPerDay;
    const qint64 time = (ms < 0 ? -ms : ms) % MsPerDay;
    return {QDate::fromJulianDay(EpochJulianDay + days), int(time)};
}

QTime timeFromMs(int ms)
{
    return QTime::fromMSecsSinceStartOfDay(ms);
}

// The UTC offset in force a day before a wall time, that is before any
// spring-forward change that skipped it.
int offsetBefore(const QDate &date, const QTime &time)
{
    const qint64 wall = QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch();
    return QDateTime::fromMSecsSinceEpoch(wall - MsPerDay).offsetFromUtc();
}

// Qt 6.4 gives an invalid QDateTime for a wall time skipped by a
// spring-forward change; such a time is read with the offset in force before
// the change, which moves it forward by the length of the gap.
QDateTime localDateTime(const QDate &date, const QTime &time)
{
    const QDateTime local(date, time);
    if (local.isValid() || !date.isValid())
        return local;
    const qint64 wall = QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch();
    return QDateTime::fromMSecsSinceEpoch(wall - qint64(offsetBefore(date, time)) * 1000);
}

// The offset by which a wall time counts; a skipped one counts by the offset
// before the change, so that an alarm set in the gap rings after it.
int wallOffset(TDateTime t)
{
    const Split s = split(t);
    const QTime time = timeFromMs(s.msOfDay);
    const QDateTime local(s.date, time);
    return local.isValid() || !s.date.isValid() ? local.offsetFromUtc() : offsetBefore(s.date, time);
}

} // namespace

std::vector<QDateTime> localReadings(const QDate &date, const QTime &time)
{
    // The reading taken as UTC, moved back by each offset in force around it:
    // a day before and a day after cover any one clock change.
    const QDateTime asUtc(date, time, Qt::UTC);
    std::vector<QDateTime> found;
    for (qint64 side : {-86400, 86400}) {
        const int offset = asUtc.addSecs(side).toLocalTime().offsetFromUtc();
        const QDateTime local = asUtc.addSecs(-offset).toLocalTime();
        if (local.date() == date && local.time() == time &&
            std::find(found.begin(), found.end(), local) == found.end())
            found.push_back(local);
    }
    std::sort(found.begin(), found.end());
    return found;
}

QString twoDigits(int n)
{
    // Each tick formats the clock's texts: two characters, without a format string to parse.
    if (n < 0 || n > 99)
        return QString::number(n);
    const QChar digits[2] = {QChar(u'0' + n / 10), QChar(u'0' + n % 10)};
    return QString(digits, 2);
}

TDateTime toDateTime(const QDateTime &local)
{
    const QDateTime wall = local.toLocalTime();
    const double days = double(wall.date().toJulianDay() - EpochJulianDay);
    const double time = wall.time().msecsSinceStartOfDay() / double(MsPerDay);
    return days < 0 ? days - time : days + time;
}

QDateTime toQDateTime(TDateTime t)
{
    const Split s = split(t);
    if (!s.date.isValid())
        return {};
    return localDateTime(s.date, timeFromMs(s.msOfDay));
}

TDateTime now()
{
    return toDateTime(clock().now());
}

TDateTime today()
{
    return double(clock().now().toLocalTime().date().toJulianDay() - EpochJulianDay);
}

TDateTime timeOfDay()
{
    return clock().now().toLocalTime().time().msecsSinceStartOfDay() / double(MsPerDay);
}

qint64 millisecondsBetween(TDateTime a, TDateTime b)
{
    return qint64(std::fabs(a - b) * double(MsPerDay));
}

qint64 utcOffsetShiftMs(TDateTime from, TDateTime to)
{
    return qint64(wallOffset(from) - wallOffset(to)) * 1000;
}

double frac(double x)
{
    return x - std::trunc(x);
}

TDateTime stepHours(TDateTime t, int n)
{
    return (t * 24 + n) / 24;
}

TDateTime stepMinutes(TDateTime t, int n)
{
    return (t * 1440 + n) / 1440;
}

int isoDayOfWeek(TDateTime t)
{
    return split(t).date.dayOfWeek();
}

// The locale's long date, kept for the day: the clock asks for it every second.
static QString longDate(const QLocale &locale, QDate date)
{
    thread_local QLocale lastLocale;
    thread_local QDate lastDate;
    thread_local QString last;
    if (date != lastDate || locale != lastLocale) {
        last = locale.toString(date, QLocale::LongFormat);
        lastLocale = locale;
        lastDate = date;
    }
    return last;
}

QString formatDateTime(const QString &pattern, TDateTime t)
{
    const Split s = split(t);
    const QTime time = timeFromMs(s.msOfDay);
    const QLocale locale;
    QString out;
    for (qsizetype i = 0; i < pattern.size();) {
        const QStringView rest = QStringView(pattern).mid(i);
        auto take = [&](QLatin1String token) {
            if (!rest.startsWith(token))
                return false;
            i += token.size();
            return true;
        };
        if (take(QLatin1String("dddddd")))
            out += longDate(locale, s.date);
        else if (take(QLatin1String("dddd")))
            out += locale.dayName(s.date.dayOfWeek(), QLocale::LongFormat);
        else if (take(QLatin1String("dd")))
            out += twoDigits(s.date.day());
        else if (take(QLatin1String("mmmm")))
            out += locale.monthName(s.date.month(), QLocale::LongFormat);
        else if (take(QLatin1String("yyyy")))
            out += QStringLiteral("%1").arg(s.date.year(), 4, 10, QLatin1Char('0'));
        else if (take(QLatin1String("hh")))
            out += twoDigits(time.hour());
        else if (take(QLatin1String("nn")))
            out += twoDigits(time.minute());
        else if (take(QLatin1String("ss")))
            out += twoDigits(time.second());
        else if (take(QLatin1String(":")))
            out += timeSeparator();
        else
            out += pattern.at(i++);
    }
    return out;
}

QByteArray localTimeZone() { return qgetenv("TZ"); }

bool setLocalTimeZone(const QByteArray &zone)
{
    if (!QTimeZone(zone).isValid())
        return false;
    // Local dates go through the C library, which reads TZ when told to.
    qputenv("TZ", zone);
    tzset();
    return true;
}

void restoreLocalTimeZone(const QByteArray &zone)
{
    if (zone.isEmpty())
        qunsetenv("TZ");
    else
        qputenv("TZ", zone);
    tzset();
}

} // namespace platform
