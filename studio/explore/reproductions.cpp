// An alarm event of the map becomes a wait until that timer is due: what the runner can replay.
#include "studio/explore/reproductions.h"
#include "platform/datetime.h"
#include "studio/scenario/scenario_yaml.h"

#include <QDir>
#include <QSaveFile>

namespace studio {

// Any input but the two alarm timers is taken as the name of a key and pressed through its zone on
// the remote.
std::optional<Step> routeStep(const QString &input, qint64 msUntilTimer)
{
    if (input != "Alarm1Timer" && input != "Alarm2Timer")
        return Step{0, 0, Press{{input}, Target::Zone, false}};
    // A negative time means the timer is not due, so no wait can bring the event about; 0 is still
    // a valid wait.
    if (msUntilTimer < 0)
        return std::nullopt;
    return Step{0, 0, Wait{msUntilTimer, std::nullopt, std::nullopt}};
}

Scenario reproduction(const ExploreStart &start, Pair pair, const std::vector<Step> &steps)
{
    Scenario s;
    s.name = QString("Reaches %1 from the storyboard's start").arg(pairName(pair));
    s.startDate = start.at.date();
    s.startTime = start.at.time();
    // The start is given as a plain date and time of day, so the zone it is to be read in is
    // recorded with it.
    s.timezone = platform::localTimeZone();
    s.locale = start.locale;
    s.preferences = start.preferences;
    s.steps = steps;
    Expect expect;
    expect.state = StateNames.value(pair.state);
    expect.display = DisplayNames.value(pair.display);
    // The expectation goes after the route and before the screenshot, so the screen is checked at
    // the point where it is photographed.
    s.steps.push_back({0, 0, expect});
    s.steps.push_back({0, 0, Screenshot{pairName(pair), false}});
    return s;
}

// Stops at the first failure; scenarios written before it stay in the folder.
QString writeReproductions(const QMap<Pair, Scenario> &scenarios, const QString &folder)
{
    const QString dir = folder + "/scenarios";
    if (!QDir().mkpath(dir))
        return "cannot make the folder " + dir;
    for (auto it = scenarios.begin(); it != scenarios.end(); ++it) {
        QSaveFile file(dir + "/" + pairName(it.key()) + ".yaml");
        QByteArray yaml;
        // The text is made before the file is opened, so a scenario that cannot be written as YAML
        // leaves any older file of that name untouched.
        try {
            yaml = writeScenario(it.value());
        } catch (const ScenarioError &e) {
            return QString::fromUtf8(e.what());
        }
        if (!file.open(QIODevice::WriteOnly) || file.write(yaml) != yaml.size() || !file.commit())
            return "cannot write " + file.fileName();
    }
    return {};
}

} // namespace studio
