// Lint conditions: the widest dates measured in the design's fonts, fixed times, a leap day, a zone's two changes.
#include "studio/lint/conditions.h"
#include "model/texts.h"
#include "platform/datetime.h"
#include "platform/fonts.h"

#include <QFontMetrics>
#include <QMap>
#include <QRegularExpression>
#include <QTimeZone>
#include <stdexcept>

namespace studio {

namespace {

// Works out which moments and locales a design is to be checked under. lintLocales turns the
// user's choice into locales, and lintConditions then makes the list of moments for one locale. It
// measures every candidate date of a year in the fonts of the two date elements, takes the
// extremes at set times of day, and adds a leap day and the clock changes of a zone. The default
// locale is shared state that lintConditions changes while it measures and then puts back.
constexpr int Year = 2027;                   // a year without 29 February; the leap day is 2028's
const QByteArray DefaultDstZone = "Europe/Paris";

QFont fontOf(const Design &design, const QString &element)
{
    // An element the design lacks is measured in 12 point bold.
    const ElementLook *e = design.element(element);
    return platform::arialFont(e ? e->fontSize : 12, e ? e->bold : true);
}

QDateTime utc(const QDate &date, const QTime &time)
{
    return QDateTime(date, time, Qt::UTC);
}

QTimeZone::OffsetDataList changesIn(const QTimeZone &tz, int year)
{
    // The year is bounded in UTC, both ends included. A zone that keeps one offset all year gives
    // an empty list.
    return tz.transitions(utc(QDate(year, 1, 1), QTime(0, 0)), utc(QDate(year, 12, 31), QTime(23, 59, 59)));
}

// A zone of the locale's territory whose clocks change in `year`.
QByteArray dstZone(const QLocale &locale, int year)
{
    // The first such zone is enough; a territory's other zones are not tried after it.
    for (const QByteArray &id : QTimeZone::availableTimeZoneIds(locale.territory()))
        if (!changesIn(QTimeZone(id), year).isEmpty())
            return id;
    // Where no zone of the territory changes its clocks, the clock change conditions still have a
    // zone to come from.
    return DefaultDstZone;
}

} // namespace

QString Condition::label() const
{
    const QTimeZone tz(zone);
    // The moment is shown as a clock in the zone reads it: 01:00 UTC on 28 March 2027 becomes
    // "dst-start@2027-03-28T03:00:00[Europe/Paris]".
    const QString local = at.toTimeZone(tz).toString("yyyy-MM-ddTHH:mm:ss");
    return name + "@" + local + (zone == "UTC" ? QString() : "[" + QString::fromLatin1(zone) + "]");
}

QString localeName(const QLocale &locale)
{
    const QString plain = locale.name();
    // name() leaves out the script. Where the plain name reads back as another script, the script
    // is put in: Serbian in Latin letters is "sr_Latn_RS", since "sr_RS" alone means Cyrillic.
    if (QLocale(plain).script() == locale.script())
        return plain;
    const QStringList parts = plain.split('_');
    return parts.value(0) + "_" + QLocale::scriptToCode(locale.script())
           + (parts.size() > 1 ? "_" + parts.value(1) : QString());
}

QList<QLocale> allLocales()
{
    QList<QLocale> out;
    QMap<QString, bool> seen;
    for (const QLocale &l : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        const QString name = localeName(l);
        // C is no language to check, and a name already seen would repeat the same conditions.
        if (l.language() == QLocale::C || seen.contains(name))
            continue;
        seen.insert(name, true);
        // Built from the name again, so the entry is the same locale a user gets by giving that
        // name.
        out << QLocale(name);
    }
    return out;
}

LintLocale lintLocale(const QString &name)
{
    // Pseudo locales come first, before their names are put to the QLocale checks below.
    if (const PseudoLocaleRow *pseudo = pseudoLocale(name))
        return LintLocale(*pseudo);
    // QLocale reads the start of a name it knows and drops the rest ("de_DE,fr_FR" as de_DE).
    static const QRegularExpression word("^[A-Za-z]{2,3}([_-][A-Za-z0-9]+)*$");
    const QLocale l(name);
    // QLocale answers an unknown name with C, so C counts as found only when it was asked for by
    // name.
    if ((l.language() == QLocale::C && name != "C") || (name != "C" && !word.match(name).hasMatch()))
        throw std::invalid_argument(
            QString("there is no locale '%1'; give names such as fr_FR, de_CH or en_XA, or all").arg(name).toStdString());
    return l;
}

QList<LintLocale> lintLocales(const std::optional<QString> &asked)
{
    if (!asked)
        return {QLocale::system()};
    QList<LintLocale> out;
    if (*asked == "all") {
        for (const QLocale &l : allLocales())
            out << l;
        for (const PseudoLocaleRow &row : PseudoLocaleRows)
            out << LintLocale(row);
        return out;
    }
    // Empty parts are skipped, so "de_DE,,fr_FR" gives two locales, while "," alone gives none and
    // ends in the error below.
    for (const QString &name : asked->split(',', Qt::SkipEmptyParts))
        out << lintLocale(name.trimmed());
    if (out.isEmpty())
        throw std::invalid_argument("--locales names no locale");
    return out;
}

DateExtremes extremeDates(const char *form, const QFont &font, int year)
{
    const QFontMetrics fm(font);
    DateExtremes found;
    int widest = -1, narrowest = -1;
    for (int month = 1; month <= 12; ++month) {
        const QDate first(year, month, 1);
        // Only days of two digits are measured, so the narrowest date is the narrowest from the
        // 10th on, not of the whole month.
        for (int day = 10; day <= first.daysInMonth(); ++day) {
            const QDate date(year, month, day);
            const int w = fm.horizontalAdvance(platform::formatDateTime(form, platform::toDateTime(date.startOfDay())));
            // A width of -1 means nothing measured yet. Only a strictly wider date replaces the
            // one found, so the earliest of equals stays; the same holds for the narrowest.
            if (widest < 0 || w > widest) {
                widest = w;
                found.widest = date;
            }
            if (narrowest < 0 || w < narrowest) {
                narrowest = w;
                found.narrowest = date;
            }
        }
    }
    return found;
}

std::vector<Condition> lintConditions(const QLocale &locale, const Design &design)
{
    // A default constructed QLocale is the current default. It is kept because extremeDates takes
    // no locale, so the one to measure in is set as the default until both forms are done.
    const QLocale previous;
    QLocale::setDefault(locale);
    const DateExtremes longDates = extremeDates(DateForm::LongDate, fontOf(design, "lblDate"), Year);
    const QDate longDate = longDates.widest, shortDate = longDates.narrowest;
    const QDate weatherDate = extremeDates(DateForm::WeatherDate, fontOf(design, "lblWeatherDate"), Year).widest;
    QLocale::setDefault(previous);

    std::vector<Condition> out = {
        {"widest-date-midnight", utc(longDate, QTime(0, 0, 0)), "UTC"},
        {"widest-date-noon", utc(longDate, QTime(12, 0, 0)), "UTC"},
        {"widest-date-last-second", utc(longDate, QTime(23, 59, 59)), "UTC"},
    };
    // When one date is the widest in both forms, the noon condition above already covers it.
    if (weatherDate != longDate)
        out.push_back({"widest-weather-date", utc(weatherDate, QTime(12, 0, 0)), "UTC"});
    out.push_back({"narrowest-date", utc(shortDate, QTime(12, 0, 0)), "UTC"});
    // Tied to Year: the year after it must be a leap year, or this date is invalid.
    out.push_back({"leap-day", utc(QDate(Year + 1, 2, 29), QTime(12, 0, 0)), "UTC"});

    // The moments the clock jumps: the first reading after each change.
    const QByteArray zone = dstZone(locale, Year);
    // An offset of daylight time above zero means summer time has just begun: Paris in 2027 gives
    // dst-start in March, reading 03:00, and dst-end in October, reading 02:00.
    for (const QTimeZone::OffsetData &change : changesIn(QTimeZone(zone), Year))
        out.push_back({change.daylightTimeOffset > 0 ? "dst-start" : "dst-end", change.atUtc.toUTC(), zone});
    return out;
}

} // namespace studio
