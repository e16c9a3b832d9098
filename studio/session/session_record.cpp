// A session turned into scenario steps: waits measured between presses, then an expectation.
#include "studio/session/session_record.h"
#include "platform/datetime.h"
#include "platform/inidocument.h"

#include <QFile>

namespace studio {

namespace {

// Turns what was done on the device since it started into a list of steps that can be played
// again. begin() stores the start conditions and drops earlier presses; presses are then appended
// in order, and toScenario() walks them, puts waits into the gaps and closes with one expectation.
// That comes from the given pair or, without one, from what savedValues() reads out of the
// preferences file.
Step step(const std::variant<Press, Wait, Expect, Screenshot> &what)
{
    Step s;
    s.what = what;
    return s;
}

Step waitStep(qint64 ms)
{
    Wait w;
    w.ms = ms;
    return step(w);
}

} // namespace

void SessionRecord::begin(const QDateTime &start, const QByteArray &zone, const QString &locale,
                          const std::optional<QByteArray> &preferences)
{
    m_start = start;
    // A local time that occurs twice, as when clocks go back an hour, has two readings; only then
    // does toScenario() store the UTC offset, without which the start would be ambiguous.
    m_startReadTwice = platform::localReadings(start.date(), start.time()).size() > 1;
    m_zone = zone;
    m_locale = locale;
    m_preferences = preferences;
    m_presses.clear();
}

Scenario SessionRecord::toScenario(const QString &name, const QDateTime &now,
                                   std::optional<std::pair<TState, TDisplay>> pair,
                                   const QString &preferencesFile) const
{
    Scenario s;
    s.name = name;
    s.startDate = m_start.date();
    s.startTime = m_start.time();
    if (m_startReadTwice)
        s.startOffset = m_start.offsetFromUtc();
    s.timezone = m_zone;
    s.locale = m_locale;
    s.preferences = m_preferences;
    QDateTime last = m_start;
    for (const RecordedPress &p : m_presses) {
        // The gap runs from the end of the last press to the start of this one: a press ending at
        // 300 ms and the next starting at 1000 ms give a wait of 700 ms. A gap of zero or less
        // adds no step.
        if (last.msecsTo(p.startedAt) > 0)
            s.steps.push_back(waitStep(last.msecsTo(p.startedAt)));
        Press press;
        press.keys << p.key;
        press.target = p.target;
        s.steps.push_back(step(press));
        last = p.endedAt;
    }
    Expect end;
    if (pair) {
        if (last.msecsTo(now) > 0)
            s.steps.push_back(waitStep(last.msecsTo(now)));
        end.state = StateNames.value(pair->first);
        end.display = DisplayNames.value(pair->second);
    } else {
        end.saved = savedValues(preferencesFile);
    }
    // Without a pair, a preferences file that cannot be opened or has no keys leaves nothing to
    // expect, so no step is added.
    if (end.state || !end.saved.isEmpty())
        s.steps.push_back(step(end));
    return s;
}

NamedValues savedValues(const QString &preferencesFile)
{
    QFile file(preferencesFile);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray text = file.readAll();
    NamedValues values;
    for (const auto &[section, key] : platform::iniKeys(text))
        values.append({section + '/' + key, platform::iniValue(text, section, key)});
    return values;
}

} // namespace studio
