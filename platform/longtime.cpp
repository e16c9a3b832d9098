// The regional long time of day: how it is written, read and separated.
#include "platform/datetime.h"

#include <QList>
#include <QLocale>
#include <QTime>
#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

namespace {

// The time of day of t taken to the nearest millisecond, the way the date
// conversions split a value (the fraction of a negative value reads forward).
// Values far outside any date read as midnight rather than overflow.
QTime timeOfValue(TDateTime t)
{
    if (!std::isfinite(t) || std::fabs(t) >= 1e9)
        return QTime(0, 0);
    const qint64 ms = std::llround(t * double(MsPerDay));
    return QTime::fromMSecsSinceStartOfDay(int((ms < 0 ? -ms : ms) % MsPerDay));
}

// The regional time of day, read from the short time format of QLocale():
// Qt's long format may carry a time zone, which a stored time must not.
struct TimeForm {
    bool twelveHour = false;
    bool hourLeadingZero = true;
    QString separator = QStringLiteral(":");
    bool wordBefore = false;       // AM/PM word ahead of the hour
    QString gap;                   // text between the word and the digits
    QString amText;
    QString pmText;
};

enum class Piece { Text, Hour, Minute, Word, Other };

struct Token {
    Piece piece;
    QString text;                  // literal text, or the format letters
};

// Splits a Qt time format into its fields and literal texts; neighbouring
// literals merge into one token.
QList<Token> tokenize(const QString &format)
{
    QList<Token> tokens;
    auto literal = [&](const QString &text) {
        if (!tokens.isEmpty() && tokens.last().piece == Piece::Text)
            tokens.last().text += text;
        else
            tokens.append({Piece::Text, text});
    };
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\'')) {
            const qsizetype close = format.indexOf(QLatin1Char('\''), i + 1);
            const qsizetype end = close < 0 ? format.size() : close;
            literal(end == i + 1 ? QStringLiteral("'") : format.mid(i + 1, end - i - 1));
            i = end + 1;
        } else if (c == QLatin1Char('a') || c == QLatin1Char('A')) {
            const bool pair = i + 1 < format.size() && format.at(i + 1).toLower() == QLatin1Char('p');
            tokens.append({Piece::Word, QString(c)});
            i += pair ? 2 : 1;
        } else if (QStringLiteral("hHmszt").contains(c)) {
            qsizetype end = i;
            while (end < format.size() && format.at(end) == c)
                ++end;
            const Piece piece = c.toLower() == QLatin1Char('h') ? Piece::Hour
                : c == QLatin1Char('m')                         ? Piece::Minute
                                                                : Piece::Other;
            tokens.append({piece, format.mid(i, end - i)});
            i = end;
        } else {
            literal(QString(c));
            ++i;
        }
    }
    return tokens;
}

qsizetype indexOf(const QList<Token> &tokens, Piece piece)
{
    for (qsizetype i = 0; i < tokens.size(); ++i)
        if (tokens[i].piece == piece)
            return i;
    return -1;
}

QString textBetween(const QList<Token> &tokens, qsizetype from, qsizetype to)
{
    QString text;
    for (qsizetype i = from + 1; i < to; ++i)
        if (tokens[i].piece == Piece::Text)
            text += tokens[i].text;
    return text;
}

TimeForm readTimeForm(const QLocale &locale)
{
    const QList<Token> tokens = tokenize(locale.timeFormat(QLocale::ShortFormat));
    TimeForm form;
    const qsizetype hour = indexOf(tokens, Piece::Hour);
    const qsizetype minute = indexOf(tokens, Piece::Minute);
    const qsizetype word = indexOf(tokens, Piece::Word);
    if (hour < 0)
        return form;
    const QString &hourLetters = tokens[hour].text;
    form.hourLeadingZero = hourLetters.size() > 1;
    // Some regions write a unit between hour and minute ("19 h 05"); that is
    // no separator, and the colon stands in for it.
    if (minute > hour) {
        const QString separator = textBetween(tokens, hour, minute);
        const bool hasLetter =
            std::any_of(separator.begin(), separator.end(), [](QChar c) { return c.isLetter(); });
        if (!separator.isEmpty() && !hasLetter)
            form.separator = separator;
    }
    // Qt's "H" stays 0 to 23 even beside an AM/PM field.
    form.twelveHour = word >= 0 && hourLetters.at(0) == QLatin1Char('h');
    if (form.twelveHour) {
        const bool upper = tokens[word].text.at(0).isUpper();
        form.amText = upper ? locale.amText().toUpper() : locale.amText().toLower();
        form.pmText = upper ? locale.pmText().toUpper() : locale.pmText().toLower();
        form.wordBefore = word < hour;
        const qsizetype beside = form.wordBefore ? word + 1 : word - 1;
        if (beside >= 0 && beside < tokens.size() && tokens[beside].piece == Piece::Text)
            form.gap = tokens[beside].text;
    }
    return form;
}

// Reading the regional format costs more than the rest of a clock tick, so
// it is read again only when the regional settings have changed.
const TimeForm &regionalTimeForm()
{
    static QLocale readFor;
    static TimeForm form = readTimeForm(readFor);
    const QLocale locale;
    if (!(locale == readFor)) {
        readFor = locale;
        form = readTimeForm(locale);
    }
    return form;
}

// Reads the text a little at a time; every step either consumes or leaves pos.
struct Scanner {
    const QString &text;
    qsizetype pos = 0;

    void skipBlanks()
    {
        while (pos < text.size() && text.at(pos).isSpace())
            ++pos;
    }
    bool take(const QString &token)
    {
        if (token.isEmpty() || !QStringView(text).mid(pos).startsWith(token))
            return false;
        pos += token.size();
        return true;
    }
    // Digits up to maxDigits; the value saturates far above any valid field.
    bool number(int &value, int maxDigits)
    {
        const qsizetype start = pos;
        value = 0;
        while (pos < text.size() && text.at(pos).isDigit() && pos - start < maxDigits) {
            value = std::min(value * 10 + text.at(pos).digitValue(), 1000000);
            ++pos;
        }
        return pos > start && !(pos < text.size() && text.at(pos).isDigit());
    }
    // An AM or PM word: 0 for none, 1 for AM, 2 for PM; the longest match wins.
    int word()
    {
        const QLocale locale;
        const std::pair<QString, int> words[] = {{locale.amText(), 1}, {locale.pmText(), 2},
                                                 {QStringLiteral("AM"), 1}, {QStringLiteral("PM"), 2}};
        const QStringView rest = QStringView(text).mid(pos);
        qsizetype length = 0;
        int found = 0;
        for (const auto &[w, kind] : words) {
            if (w.size() > length && rest.startsWith(w, Qt::CaseInsensitive)) {
                length = w.size();
                found = kind;
            }
        }
        pos += length;
        return found;
    }
};

} // namespace

QString timeSeparator()
{
    return regionalTimeForm().separator;
}

QString formatLongTime(TDateTime t)
{
    const TimeForm &form = regionalTimeForm();
    const QTime time = timeOfValue(t);
    int hour = time.hour();
    if (form.twelveHour)
        hour = hour % 12 == 0 ? 12 : hour % 12;
    QString digits = form.hourLeadingZero ? twoDigits(hour) : QString::number(hour);
    digits += form.separator + twoDigits(time.minute()) + form.separator + twoDigits(time.second());
    if (!form.twelveHour)
        return digits;
    const QString &word = time.hour() < 12 ? form.amText : form.pmText;
    return form.wordBefore ? word + form.gap + digits : digits + form.gap + word;
}

bool parseTime(const QString &text, TDateTime &result)
{
    const TimeForm &form = regionalTimeForm();
    Scanner in{text};
    in.skipBlanks();
    int word = in.word();
    in.skipBlanks();
    int hour = 0, minute = 0, second = 0, ms = 0;
    if (!in.number(hour, 9))
        return false;
    if (in.take(form.separator)) {
        if (!in.number(minute, 9))
            return false;
        if (in.take(form.separator)) {
            if (!in.number(second, 9))
                return false;
            if (in.take(QLocale().decimalPoint()) && !in.number(ms, 3))
                return false;
        }
    }
    in.skipBlanks();
    if (word == 0) {
        word = in.word();
        in.skipBlanks();
    }
    if (in.pos != text.size() || minute > 59 || second > 59)
        return false;
    if (word != 0) {
        if (hour < 1 || hour > 12)
            return false;
        hour = hour % 12 + (word == 2 ? 12 : 0);
    } else if (hour > 23) {
        return false;
    }
    result = (hour * 3600000 + minute * 60000 + second * 1000 + ms) / double(MsPerDay);
    return true;
}

} // namespace platform
