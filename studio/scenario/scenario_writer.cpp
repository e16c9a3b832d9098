// Writing scenarios as YAML with yaml-cpp's emitter, so quoting is always right.
#include "studio/scenario/scenario_yaml.h"
#include "platform/datetime.h"

#include <QStringDecoder>
#include <yaml-cpp/yaml.h>

namespace studio {

namespace {

// QString holds UTF-16 and yaml-cpp takes UTF-8, which toStdString() gives.
std::string str(const QString &text) { return text.toStdString(); }

// An empty list writes no key at all, and the reader leaves the list empty when the key is absent,
// so both directions agree. Values are quoted whatever they hold, while names are quoted only
// where the emitter finds it needed.
void emitPairs(YAML::Emitter &out, const char *key, const NamedValues &values)
{
    if (values.isEmpty())
        return;
    out << YAML::Key << key << YAML::Value << YAML::Flow << YAML::BeginMap;
    for (const auto &[name, value] : values)
        out << YAML::Key << str(name) << YAML::Value << YAML::DoubleQuoted << str(value);
    out << YAML::EndMap;
}

void emitList(YAML::Emitter &out, const char *key, const QStringList &items)
{
    if (items.isEmpty())
        return;
    out << YAML::Key << key << YAML::Value << YAML::Flow << YAML::BeginSeq;
    for (const QString &item : items)
        out << str(item);
    out << YAML::EndSeq;
}

// Each overload writes exactly one key with its value, into the map that writeScenario() has
// opened for the step. The reader refuses a step with any other number of keys, so an extra
// setting has to go inside the value.
struct StepWriter {
    YAML::Emitter &out;

    void operator()(const Press &p) const
    {
        // "press" has no place for a target or a double click: the reader gives it the zone and
        // single clicks. Any other Press has to be written as "click", or those settings would be
        // lost on reading.
        if (p.target == Target::Zone && !p.twice) {
            out << YAML::Key << "press" << YAML::Value;
            if (p.keys.size() == 1)
                out << str(p.keys.first());
            else
                emitKeys(p.keys);
            return;
        }
        out << YAML::Key << "click" << YAML::Value << YAML::Flow << YAML::BeginMap;
        if (p.keys.size() == 1) {
            out << YAML::Key << "key" << YAML::Value << str(p.keys.first());
        } else {
            out << YAML::Key << "keys" << YAML::Value;
            emitKeys(p.keys);
        }
        // The target is written even when it is the zone, but "double" only when true, since the
        // reader takes its absence as false. A double click on the zone gives {key: UP, on: zone,
        // double: true}.
        out << YAML::Key << "on" << YAML::Value << (p.target == Target::Button ? "button" : "zone");
        if (p.twice)
            out << YAML::Key << "double" << YAML::Value << true;
        out << YAML::EndMap;
    }

    void operator()(const Wait &w) const
    {
        out << YAML::Key << "wait" << YAML::Value;
        // The date comes first because a dated wait carries a time too. The space that ends the
        // date's format parts it from the time, as in "until 2026-12-18 07:30:00", which the
        // reader splits at that space.
        if (w.untilDate)
            out << str("until " + w.untilDate->toString("yyyy-MM-dd ") + w.untilTime->toString("HH:mm:ss"));
        else if (w.untilTime)
            out << str("until " + w.untilTime->toString("HH:mm:ss"));
        else
            out << str(formatDuration(w.ms));
    }

    void operator()(const Expect &e) const
    {
        // The map is written even when nothing is expected, because the reader insists on a map
        // here and takes an empty one.
        out << YAML::Key << "expect" << YAML::Value << YAML::Flow << YAML::BeginMap;
        if (e.state)
            out << YAML::Key << "state" << YAML::Value << str(*e.state);
        if (e.display)
            out << YAML::Key << "display" << YAML::Value << str(*e.display);
        emitPairs(out, "caption", e.captions);
        emitList(out, "shown", e.shown);
        emitList(out, "hidden", e.hidden);
        emitPairs(out, "font", e.fonts);
        emitPairs(out, "background", e.backgrounds);
        emitPairs(out, "saved", e.saved);
        out << YAML::EndMap;
    }

    void operator()(const Screenshot &s) const
    {
        out << YAML::Key << "screenshot" << YAML::Value;
        // A bare name means the simulated screen to the reader, so only a picture of the window
        // needs the map form.
        if (s.window)
            out << YAML::Flow << YAML::BeginMap << YAML::Key << "window" << YAML::Value << str(s.name)
                << YAML::EndMap;
        else
            out << str(s.name);
    }

    void emitKeys(const QStringList &keys) const
    {
        out << YAML::Flow << YAML::BeginSeq;
        for (const QString &key : keys)
            out << str(key);
        out << YAML::EndSeq;
    }
};

// The preferences as a literal block, the way a person writes them; where a
// block cannot hold the bytes exactly (carriage returns, a byte-order mark,
// trailing blank lines), as a double-quoted string with escapes.
void emitPreferences(YAML::Emitter &out, const QByteArray &bytes)
{
    const std::string text = bytes.toStdString();
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    const QString decoded = utf8(bytes);
    // YAML holds Unicode text, so bytes that are not UTF-8 have no form in it that would read back
    // the same; writing stops here with an error.
    if (utf8.hasError())
        throw ScenarioError("the preferences file is not UTF-8 text: a scenario cannot hold it");
    // The block is tried out in an emitter of its own, so a failed attempt leaves nothing in
    // `out`. Reading it back and comparing the bytes decides whether it is exact; text that does
    // not even load counts as not exact and is quoted.
    YAML::Emitter literal;
    literal << YAML::BeginMap << YAML::Key << "preferences" << YAML::Value << YAML::Literal << text
            << YAML::EndMap;
    bool exact = false;
    try {
        exact = YAML::Load(literal.c_str())["preferences"].as<std::string>() == text;
    } catch (const YAML::Exception &) {
    }
    out << YAML::Key << "preferences" << YAML::Value << (exact ? YAML::Literal : YAML::DoubleQuoted) << text;
}

} // namespace

// Splits the time from the largest unit down, leaving out units that come to nothing: 90500 ms
// takes 1m, leaving 30500, then 30s, leaving 500, and gives "1m30s500ms". parseDuration() reads
// the result back.
QString formatDuration(qint64 ms)
{
    // The order matters: each unit takes all it can before the next, so a smaller one placed
    // earlier would leave nothing for those after it.
    static const struct {
        const char *unit;
        qint64 ms;
    } kUnits[] = {{"d", 86400000}, {"h", 3600000}, {"m", 60000}, {"s", 1000}, {"ms", 1}};
    // Without this, zero would give an empty text, which parseDuration() refuses.
    if (ms <= 0)
        return "0s";
    QString text;
    for (const auto &u : kUnits) {
        if (ms >= u.ms) {
            text += QString::number(ms / u.ms) + u.unit;
            ms %= u.ms;
        }
    }
    return text;
}

QByteArray writeScenario(const Scenario &s)
{
    YAML::Emitter out;
    out << YAML::BeginMap;
    out << YAML::Key << "name" << YAML::Value << str(s.name);
    QString start = s.startDate.toString("yyyy-MM-dd ") + s.startTime.toString("HH:mm:ss");
    if (s.startOffset) {
        // The sign is written apart, so the division works on a positive number: -12600 becomes
        // 210 minutes and then "-03:30". Only whole minutes are written, which is also all that
        // the reader yields.
        const int minutes = std::abs(*s.startOffset) / 60;
        start += QString(" %1%2:%3").arg(*s.startOffset < 0 ? '-' : '+').arg(platform::twoDigits(minutes / 60), platform::twoDigits(minutes % 60));
    }
    out << YAML::Key << "start" << YAML::Value << YAML::DoubleQuoted << str(start);
    out << YAML::Key << "timezone" << YAML::Value << s.timezone.toStdString();
    // "C" is what a Scenario has when the file names no locale, so leaving it out reads back the
    // same.
    if (s.locale != "C")
        out << YAML::Key << "locale" << YAML::Value << str(s.locale);
    // This asks whether preferences were given, not whether they hold anything: an empty file is
    // still written, and stays distinct from none.
    if (s.preferences)
        emitPreferences(out, *s.preferences);
    out << YAML::Key << "steps" << YAML::Value << YAML::BeginSeq;
    for (const Step &step : s.steps) {
        out << YAML::BeginMap;
        std::visit(StepWriter{out}, step.what);
        out << YAML::EndMap;
    }
    out << YAML::EndSeq << YAML::EndMap;
    // After an error the emitter ignores what follows and stays in its failed state, so one test
    // at the end covers every write above.
    if (!out.good())
        throw ScenarioError("cannot write the scenario: " + out.GetLastError());
    return QByteArray(out.c_str()) + '\n';
}

} // namespace studio
