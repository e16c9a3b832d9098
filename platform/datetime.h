// Dates and times as days since 1899-12-30 in local time, with the regional texts.
#pragma once

#include <QDateTime>
#include <QString>
#include <vector>

// Whole part: the date; fraction: the time of day (0.5 is 12:00).
using TDateTime = double;

namespace platform {

constexpr qint64 MsPerDay = 86400000;
QString twoDigits(int n);                    // 7 -> "07"

TDateTime toDateTime(const QDateTime &local);
QDateTime toQDateTime(TDateTime t);          // taken to the nearest millisecond

// Clock readings; each call is a reading of its own.
TDateTime now();                             // date and time
TDateTime today();                           // date, fraction zero
TDateTime timeOfDay();                       // 0 <= t < 1

// |a - b| in days times 86,400,000, truncated toward zero.
qint64 millisecondsBetween(TDateTime a, TDateTime b);
// Correction for a UTC offset that differs at `to` from the one at `from`
// (a daylight-saving change between them), in milliseconds; 0 when equal.
qint64 utcOffsetShiftMs(TDateTime from, TDateTime to);
double frac(double x);                       // x minus x truncated toward zero
TDateTime stepHours(TDateTime t, int n);     // (t * 24 + n) / 24
TDateTime stepMinutes(TDateTime t, int n);   // (t * 1440 + n) / 1440
int isoDayOfWeek(TDateTime t);               // Monday 1 .. Sunday 7

// Formats with the patterns the screens use: "hh:nn", ":ss", "hh", "nn",
// "dddddd" (regional long date), "dddd dd mmmm yyyy". A colon stands for
// the regional time separator; names and formats come from QLocale().
QString formatDateTime(const QString &pattern, TDateTime t);

// The regional long time: hours, minutes and seconds, 12- or 24-hour form
// with the AM/PM words where the region uses them.
QString formatLongTime(TDateTime t);
// Reads a time of day written by a person or by formatLongTime. Returns
// false for text that is not a time.
bool parseTime(const QString &text, TDateTime &result);

QString timeSeparator();                     // regional, e.g. ":" or "."

// Makes `zone` (an IANA name such as "Europe/Paris") the local time zone of
// every clock reading and date of this process; false, and no change, for a
// zone this system does not know.
bool setLocalTimeZone(const QByteArray &zone);
// The zone set last, or empty for the system's own.
QByteArray localTimeZone();
// The moments at which the local clock reads `time` on `date`, earliest first:
// none where a clock change skips it, two where one repeats it. Unlike
// QDateTime(date, time), the answer does not depend on earlier conversions.
std::vector<QDateTime> localReadings(const QDate &date, const QTime &time);
// Puts back a zone that localTimeZone() gave, the system's own included.
void restoreLocalTimeZone(const QByteArray &zone);

} // namespace platform
