// Reading scenarios with yaml-cpp: every error names the file, line and column.
#include "studio/scenario/scenario_yaml.h"
#include "studio/rig/keys.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTimeZone>
#include <yaml-cpp/yaml.h>

namespace studio {

namespace {

// A date and a time of day, read apart: a local time that the current time
// zone skips is still a time a scenario may name.
struct DateAndTime {
    QDate date;
    QTime time;
    std::optional<int> offset;               // seconds east of UTC: "+02:00"
};

// "+hh:mm" or "-hh:mm".
std::optional<int> utcOffset(const QString &text)
{
    // The sign is cut off before it is checked, which does no harm: the next test refuses a text
    // without one, and an empty text gives an invalid time.
    const QTime t = QTime::fromString(text.mid(1), "HH:mm");
    if ((!text.startsWith('+') && !text.startsWith('-')) || !t.isValid())
        return std::nullopt;
    // "-03:30" gives -(3 * 3600 + 30 * 60) = -12600.
    return (text.startsWith('-') ? -1 : 1) * (t.hour() * 3600 + t.minute() * 60);
}

// "hh:mm:ss" or "hh:mm"; invalid for anything else.
QTime timeOfDay(const QString &text)
{
    const QTime time = QTime::fromString(text, "HH:mm:ss");
    return time.isValid() ? time : QTime::fromString(text, "HH:mm");
}

// "yyyy-mm-dd hh:mm:ss", and with `offsetAllowed` an offset from UTC after it.
std::optional<DateAndTime> dateAndTime(const QString &text, bool offsetAllowed = false)
{
    // Empty parts are skipped, so extra spaces between date and time do not count as parts.
    const QStringList parts = text.split(' ', Qt::SkipEmptyParts);
    if (parts.size() != 2 && !(offsetAllowed && parts.size() == 3))
        return std::nullopt;
    const QDate date = QDate::fromString(parts[0], "yyyy-MM-dd");
    const QTime time = timeOfDay(parts[1]);
    const std::optional<int> offset = parts.size() == 3 ? utcOffset(parts[2]) : std::nullopt;
    // An empty `offset` may mean that none was given or that it was malformed; the number of parts
    // tells the two apart, so "2026-12-18 07:29:40 +2" is refused instead of losing its offset.
    if (!date.isValid() || !time.isValid() || (parts.size() == 3 && !offset))
        return std::nullopt;
    return DateAndTime{date, time, offset};
}

// Turns the tree that yaml-cpp has parsed into a Scenario. scenario() hands each entry of the
// steps to step(), which picks the method for its kind; those rest on text(), list(), pairs() and
// key(). Each either returns a complete value or leaves through fail(), so callers need no checks
// of their own. The file name, used in messages, is the only state.
class Reader {
public:
    explicit Reader(const QString &file) : m_file(file) {}

    [[noreturn]] void fail(const YAML::Mark &mark, const QString &message) const
    {
        // An empty document has no place of its own: its mistakes are at its start.
        throw ScenarioError(QString("%1:%2:%3: %4")
                                .arg(m_file)
                                .arg(std::max(mark.line, 0) + 1)
                                .arg(std::max(mark.column, 0) + 1)
                                .arg(message)
                                .toStdString());
    }

    // Gives the scalar's text as written, without turning it into a number or a truth value. A key
    // with nothing after it holds a null, which is not a scalar, and fails here.
    QString text(const YAML::Node &node, const char *what) const
    {
        if (!node.IsScalar())
            fail(node.Mark(), QString("%1 must be a single value").arg(what));
        return QString::fromStdString(node.Scalar());
    }

    // A single value counts as a list of one, so "shown: A" and "shown: [A]" read the same.
    QStringList list(const YAML::Node &node, const char *what) const
    {
        if (node.IsScalar())
            return {text(node, what)};
        if (!node.IsSequence())
            fail(node.Mark(), QString("%1 must be a value or a list").arg(what));
        QStringList items;
        for (const YAML::Node &item : node)
            items << text(item, what);
        return items;
    }

    // Both sides must be single values; a list or map nested as a value is reported at its own
    // place.
    NamedValues pairs(const YAML::Node &node, const char *what) const
    {
        if (!node.IsMap())
            fail(node.Mark(), QString("%1 must map names to values, as {name: value}").arg(what));
        NamedValues values;
        for (const auto &entry : node)
            values.append({text(entry.first, what), text(entry.second, what)});
        return values;
    }

    // The keys of a map, each checked against the allowed ones.
    void onlyKeys(const YAML::Node &map, const QStringList &allowed, const char *what) const
    {
        // The methods that follow look settings up by name and would pass over a misspelt one in
        // silence, so it has to be caught here.
        for (const auto &entry : map) {
            const QString key = text(entry.first, what);
            if (!allowed.contains(key))
                fail(entry.first.Mark(),
                     QString("unknown %1 \"%2\"; expected one of: %3").arg(what, key, allowed.join(", ")));
        }
    }

    // Case does not matter, "enter" being read as ENTER, but the message quotes the name as the
    // file has it.
    QString key(const YAML::Node &node) const
    {
        const QString name = text(node, "a key").toUpper();
        if (!keyNames().contains(name))
            fail(node.Mark(), QString("unknown key \"%1\"; keys are %2").arg(text(node, "a key"),
                                                                              keyNames().join(", ")));
        return name;
    }

    // Leaves the target and `twice` at their defaults, the zone and a single click. click() uses
    // it for its "keys" as well, and so also takes a single name there.
    Press press(const YAML::Node &node) const
    {
        Press p;
        if (node.IsScalar()) {
            p.keys << key(node);
        } else if (node.IsSequence()) {
            for (const YAML::Node &k : node)
                p.keys << key(k);
        } else {
            fail(node.Mark(), "press takes a key or a list of keys, as press: ENTER or press: [UP, ENTER]");
        }
        return p;
    }

    Press click(const YAML::Node &node) const
    {
        if (!node.IsMap())
            fail(node.Mark(), "click takes {key: KEY, on: zone|button, double: true|false}");
        onlyKeys(node, {"key", "keys", "on", "double"}, "click setting");
        Press p;
        // Looking up a missing key in a const Node gives one that tests false and adds nothing to
        // the map, so each optional setting can simply be asked for.
        if (node["key"])
            p.keys << key(node["key"]);
        if (node["keys"])
            p.keys << press(node["keys"]).keys;
        // Tested after both settings are read, since either will do; with both given, the one
        // under "key" is pressed before those under "keys". An empty "keys" list alone ends here
        // too.
        if (p.keys.isEmpty())
            fail(node.Mark(), "click needs a key");
        if (const YAML::Node on = node["on"]) {
            const QString where = text(on, "on");
            if (where != "zone" && where != "button")
                fail(on.Mark(), QString("on must be zone or button, not \"%1\"").arg(where));
            p.target = where == "button" ? Target::Button : Target::Zone;
        }
        if (const YAML::Node twice = node["double"]) {
            bool value = false;
            // decode() reports a bad value by returning false, where as<bool>() would throw, so
            // the message can say what was expected.
            if (!YAML::convert<bool>::decode(twice, value))
                fail(twice.Mark(), "double must be true or false");
            p.twice = value;
        }
        return p;
    }

    // The text is either "until " with a time or a date and time, or a duration. The two fields
    // for a moment stay empty for a duration, and that is how describe() and the writer tell the
    // forms apart.
    Wait wait(const YAML::Node &node) const
    {
        const QString given = text(node, "wait").trimmed();
        Wait w;
        if (given.startsWith("until ")) {
            const QString at = given.mid(6).trimmed();
            const QTime time = timeOfDay(at);
            // The two forms cannot be confused: a date and time has two parts with a space
            // between, a time alone has none. No offset is allowed here, so a third part is
            // refused.
            if (const std::optional<DateAndTime> d = dateAndTime(at)) {
                w.untilDate = d->date;
                w.untilTime = d->time;
            } else if (time.isValid()) {
                w.untilTime = time;
            } else {
                fail(node.Mark(), QString("\"%1\" is not a time (hh:mm:ss) or a date and time "
                                          "(yyyy-mm-dd hh:mm:ss)").arg(at));
            }
            return w;
        }
        const std::optional<qint64> ms = parseDuration(given);
        if (!ms)
            fail(node.Mark(), QString("\"%1\" is not a duration such as 90s, 5m, 2h or 3d, "
                                      "nor \"until hh:mm:ss\"").arg(given));
        // parseDuration() answers a length it will not add up with one millisecond over the limit,
        // so such texts end here as too long and not as malformed.
        if (*ms > LongestWaitMs)
            fail(node.Mark(), QString("wait: %1 is longer than the longest wait, ten years (3653d)").arg(given));
        w.ms = *ms;
        return w;
    }

    // What is left out stays empty in the result, which means it is not expected. States, displays
    // and element names are kept as text and not checked against known ones here.
    Expect expect(const YAML::Node &node) const
    {
        if (!node.IsMap())
            fail(node.Mark(), "expect takes a map, as {state: tsClock, display: tdClock}");
        onlyKeys(node, {"state", "display", "caption", "shown", "hidden", "font", "background", "saved"},
                 "expectation");
        Expect e;
        if (node["state"])
            e.state = text(node["state"], "state");
        if (node["display"])
            e.display = text(node["display"], "display");
        if (node["caption"])
            e.captions = pairs(node["caption"], "caption");
        if (node["shown"])
            e.shown = list(node["shown"], "shown");
        if (node["hidden"])
            e.hidden = list(node["hidden"], "hidden");
        if (node["font"])
            e.fonts = pairs(node["font"], "font");
        if (node["background"])
            e.backgrounds = pairs(node["background"], "background");
        if (node["saved"])
            e.saved = pairs(node["saved"], "saved");
        return e;
    }

    Screenshot screenshot(const YAML::Node &node) const
    {
        Screenshot s;
        if (node.IsMap()) {
            onlyKeys(node, {"screen", "window"}, "screenshot kind");
            // With the names already checked, a size of one means exactly one of the two is there,
            // so the lookup of the name below always finds it.
            if (node.size() != 1)
                fail(node.Mark(), "screenshot takes one of {screen: NAME} or {window: NAME}");
            s.window = bool(node["window"]);
            s.name = text(s.window ? node["window"] : node["screen"], "screenshot");
        } else {
            s.name = text(node, "screenshot");
        }
        // The name becomes a file name in the scenario's folder. The set holds no slash, and
        // refusing a leading dot keeps out "..", whose characters are all in the set.
        static const QRegularExpression plain("^[A-Za-z0-9_.-]+$");
        if (!plain.match(s.name).hasMatch() || s.name.startsWith('.'))
            fail(node.Mark(), QString("screenshot name \"%1\" may hold only letters, digits, '-', '_' and '.'")
                                  .arg(s.name));
        return s;
    }

    Step step(const YAML::Node &node) const
    {
        // A step is a map with a single key, its kind; the test also makes sure that begin() below
        // has an entry to point at.
        if (!node.IsMap() || node.size() != 1)
            fail(node.Mark(), "each step is one of press, click, wait, expect, screenshot");
        const auto entry = *node.begin();
        const QString kind = text(entry.first, "step");
        Step s;
        // Marks count from zero, the place kept in a Step from one, the same as in messages.
        s.line = int(node.Mark().line) + 1;
        s.column = int(node.Mark().column) + 1;
        const YAML::Node &value = entry.second;
        if (kind == "press")
            s.what = press(value);
        else if (kind == "click")
            s.what = click(value);
        else if (kind == "wait")
            s.what = wait(value);
        else if (kind == "expect")
            s.what = expect(value);
        else if (kind == "screenshot")
            s.what = screenshot(value);
        else
            fail(entry.first.Mark(),
                 QString("unknown step \"%1\"; steps are press, click, wait, expect, screenshot").arg(kind));
        return s;
    }

    Scenario scenario(const YAML::Node &root) const
    {
        if (!root.IsMap())
            fail(root.Mark(), "a scenario is a map with name, start and steps");
        onlyKeys(root, {"name", "start", "timezone", "locale", "preferences", "steps"}, "setting");
        Scenario s;
        s.file = m_file;
        // Only absence is caught here. A "steps:" with nothing after it is present, as a null, and
        // fails later as not being a list.
        for (const char *required : {"name", "start", "steps"})
            if (!root[required])
                fail(root.Mark(), QString("the scenario has no %1").arg(required));
        s.name = text(root["name"], "name");
        // Only the start may carry an offset, hence the `true`.
        const std::optional<DateAndTime> start = dateAndTime(text(root["start"], "start"), true);
        if (!start)
            fail(root["start"].Mark(), "start must be a local date and time, as \"2026-12-18 07:29:40\", "
                                       "with its offset from UTC where the clock reads it twice (\"+02:00\")");
        s.startDate = start->date;
        s.startTime = start->time;
        s.startOffset = start->offset;
        // Without the key the Scenario keeps its own default, "UTC" here and "C" for the locale.
        if (root["timezone"])
            s.timezone = text(root["timezone"], "timezone").toUtf8();
        if (root["locale"])
            s.locale = text(root["locale"], "locale");
        if (root["preferences"]) {
            text(root["preferences"], "preferences");   // one value, not a list or a map
            // Byte for byte: a QString would drop a leading byte-order mark, which the device keeps.
            s.preferences = QByteArray::fromStdString(root["preferences"].Scalar());
        }
        const YAML::Node steps = root["steps"];
        if (!steps.IsSequence())
            fail(steps.Mark(), "steps must be a list");
        for (const YAML::Node &node : steps) {
            s.steps.push_back(step(node));
            // A dated wait is checked here and not in wait(), which sees only its own node: the
            // check needs the start and the time zone, so both must be read before this loop. The
            // pointer into the vector is used only until the next push_back(), which may move the
            // steps.
            if (const Wait *w = std::get_if<Wait>(&s.steps.back().what); w && w->untilDate)
                checkDatedWait(s, *w, node);
        }
        return s;
    }

private:
    // A wait until a date and time: within ten years of the start, and a time
    // the clock of the scenario's zone reads that day.
    void checkDatedWait(const Scenario &s, const Wait &w, const YAML::Node &node) const
    {
        // The step's map has a single entry, so this is the wait's value, and messages point at it
        // instead of at the step.
        const YAML::Node at = node.begin()->second;
        // Both are taken as UTC, so the difference is one between clock readings, and changes of
        // the zone's offset neither lengthen it nor make a time invalid.
        const QDateTime start(s.startDate, s.startTime, Qt::UTC), until(*w.untilDate, *w.untilTime, Qt::UTC);
        if (start.msecsTo(until) > LongestWaitMs)
            fail(at.Mark(), QString("wait: %1 is more than ten years after the start, %2; the longest wait is 3653d")
                                .arg(until.toString("yyyy-MM-dd HH:mm:ss"), start.toString("yyyy-MM-dd HH:mm:ss")));
        const QTimeZone zone(s.timezone.isEmpty() ? QByteArray("UTC") : s.timezone);
        const QDateTime local(*w.untilDate, *w.untilTime, zone);
        // For a time the zone skips, Qt gives an invalid date-time or one moved to a time that
        // exists, so 02:30 may come back as 03:30; either shows that the clock never reads it. A
        // zone Qt does not know cannot be tested this way and passes.
        if (zone.isValid() && (!local.isValid() || local.time() != *w.untilTime))
            fail(at.Mark(), QString("wait: the clock in %1 never reads %2: it skips that time")
                                .arg(QString::fromUtf8(zone.id()), until.toString("yyyy-MM-dd HH:mm:ss")));
    }

    QString m_file;
};

} // namespace

// Gives nothing for a text that is no duration, and LongestWaitMs + 1 for one that is too long, so
// the caller can tell the two apart. Units may come in any order and repeat: "30s1m" is 90000.
std::optional<qint64> parseDuration(const QString &text)
{
    static const QRegularExpression whole("^(\\d+(ms|s|m|h|d))+$");
    // "ms" has to stand before "m": this pattern is not anchored, and with "m" first "5ms" would
    // match as five minutes.
    static const QRegularExpression part("(\\d+)(ms|s|m|h|d)");
    if (!whole.match(text).hasMatch())
        return std::nullopt;
    static const QHash<QString, qint64> msPerUnit = {
        {"ms", 1}, {"s", 1000}, {"m", 60 * 1000}, {"h", 3600 * 1000}, {"d", 86400 * 1000}};
    qint64 ms = 0;
    for (auto it = part.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        bool ok = false;
        const qint64 n = m.captured(1).toLongLong(&ok);
        const qint64 unit = msPerUnit.value(m.captured(2));
        // Dividing what is left of the limit avoids multiplying first, which could overflow. As
        // `ms` never passes the limit, the difference is never negative. `ok` is false for digits
        // beyond 64 bits, which are too long as well.
        if (!ok || n > (LongestWaitMs - ms) / unit)
            return LongestWaitMs + 1;
        // "1h30m" adds 3600000 and then 1800000, giving 5400000.
        ms += n * unit;
    }
    return ms;
}

// yaml-cpp can throw while parsing the text and again while the tree is walked. Both are caught
// and passed to fail(), so callers see the same error, with its place, as for the mistakes Reader
// finds itself.
Scenario readScenario(const QByteArray &yaml, const QString &fileName)
{
    const Reader reader(fileName);
    YAML::Node root;
    try {
        root = YAML::Load(yaml.toStdString());
    } catch (const YAML::Exception &e) {
        reader.fail(e.mark, QString::fromStdString(e.msg));
    }
    try {
        return reader.scenario(root);
    } catch (const YAML::Exception &e) {
        reader.fail(e.mark, QString::fromStdString(e.msg));
    }
}

// The path is also the name used in messages and kept in Scenario::file. A file that cannot be
// opened has no line to name, so that error gives only the path and the reason.
Scenario readScenarioFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ScenarioError(QString("%1: cannot read: %2").arg(path, file.errorString()).toStdString());
    return readScenario(file.readAll(), path);
}

} // namespace studio
