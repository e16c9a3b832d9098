// The languages a lint visits and, for each, the clock conditions that make its texts widest and shortest.
#pragma once

#include "model/design.h"
#include "studio/rig/pseudo_locale.h"

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace studio {

// One clock reading the screens are checked at.
struct Condition {
    QString name;                            // "widest-date-noon", "leap-day", "dst-start"...
    QDateTime at;                            // the moment, in UTC
    QByteArray zone;                         // the time zone the device runs in
    // One word: name@2027-09-15T12:00:00, the local time, and [zone] where it is not UTC.
    QString label() const;
};

// A locale's name with its script where the language has several:
// "fr_FR", "sr_Latn_RS". QLocale reads it back.
QString localeName(const QLocale &locale);
// Every locale Qt knows, once each, by name.
QList<QLocale> allLocales();

// A locale a lint visits: one Qt knows, or a pseudo-locale, its texts transformed, over the real
// locale its dates and numbers are shown in.
struct LintLocale {
    LintLocale(const QLocale &locale) : name(localeName(locale)), locale(locale) {}
    explicit LintLocale(const PseudoLocaleRow &row) : name(row.name), locale(row.dates), pseudo(row.pseudo) {}
    QString name;                            // localeName(), or en_XA
    QLocale locale;
    std::optional<Pseudo> pseudo;
};
inline QString localeName(const LintLocale &locale) { return locale.name; }
// A locale by its name, a pseudo-locale's too; std::invalid_argument for a name neither.
LintLocale lintLocale(const QString &name);
// "all" (every locale Qt knows, then the pseudo-locales), or names separated by commas; an
// unknown name is an error (std::invalid_argument). None: the user's locale.
QList<LintLocale> lintLocales(const std::optional<QString> &asked);

// The conditions of `locale`: its widest date (long date and weather date,
// each measured in its element's font in `design`, over every month and
// weekday with two-digit days) at 00:00:00, 12:00:00 and 23:59:59; its
// narrowest long date; a 29 February; and the two daylight-saving changes of
// a zone of its territory, or of Europe/Paris where it has none.
std::vector<Condition> lintConditions(const QLocale &locale, const Design &design);

// The dates of `year` with a two-digit day whose `form` (DateForm) is widest
// and narrowest in `font` under the default locale; the earliest of equals.
struct DateExtremes {
    QDate widest, narrowest;
};
DateExtremes extremeDates(const char *form, const QFont &font, int year);

} // namespace studio
