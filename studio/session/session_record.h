// What the designer did since the device last started, kept so it can be saved as a scenario.
#pragma once

#include "studio/scenario/scenario.h"
#include "model/device.h"

#include <QDateTime>
#include <vector>

namespace studio {

struct RecordedPress {
    QDateTime startedAt;                     // virtual time when its handler began
    QDateTime endedAt;                       // and when it ended (a volume flash takes time)
    QString key;
    Target target = Target::Zone;
};

class SessionRecord {
public:
    // A new session: the device started at `start` (whole seconds) with this file, or none.
    void begin(const QDateTime &start, const QByteArray &zone, const QString &locale,
               const std::optional<QByteArray> &preferences);
    void add(const RecordedPress &press) { m_presses.push_back(press); }
    // The locale the device is shown in from the start, changed since.
    void setLocale(const QString &locale) { m_locale = locale; }

    QDateTime start() const { return m_start; }
    QByteArray zone() const { return m_zone; }
    const std::optional<QByteArray> &preferences() const { return m_preferences; }
    const std::vector<RecordedPress> &presses() const { return m_presses; }

    // The session as a scenario: the presses with the waits before them, a
    // last wait until `now`, and what the end looks like: the pair while the
    // device is on, else every value in the preferences file POWER wrote.
    Scenario toScenario(const QString &name, const QDateTime &now, std::optional<std::pair<TState, TDisplay>> pair,
                        const QString &preferencesFile) const;

private:
    QDateTime m_start;
    bool m_startReadTwice = false;           // the clock read the start twice: the scenario names which
    QByteArray m_zone;
    QString m_locale;
    std::optional<QByteArray> m_preferences;
    std::vector<RecordedPress> m_presses;
};

// Every Section/Key of an INI file with its value, in file order.
NamedValues savedValues(const QString &preferencesFile);

} // namespace studio
