// A scenario's result is its own: the same whatever ran before it in the same process.
#include "test_main.h"
#include "studio/scenario/runner.h"
#include "studio/scenario/scenario_yaml.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

namespace test_scenario_order {

using namespace studio;

namespace {

// Leaves the sleep timer three ticks into a count-down step.
const QByteArray kLeavesTheSleepTimerMidCount = R"(name: Three ticks of the sleep timer, then back to the clock
start: "2026-12-16 23:00:00"
steps:
  - press: ENTER
  - wait: 3s
  - press: RETURN
  - expect: {state: tsClock}
)";

// A fresh start counts the first step after five ticks.
const QByteArray kCountsAFreshSleepTimer = R"(name: The first minute of a sleep timer takes five ticks
start: "2026-12-16 23:00:00"
preferences: |
  [Preferences]
  SleepTime=3
steps:
  - press: ENTER
  - wait: 4s
  - expect: {caption: {lblTimeLeft: "Time left: 3'"}}
  - wait: 1s
  - expect: {caption: {lblTimeLeft: "Time left: 2'"}}
)";

// What a run saw of one scenario: each step's clock, pair and failure, and the
// pixels of each screenshot it wrote.
struct Seen {
    QString failure;
    QStringList steps;
    QList<QImage> shots;

    bool operator==(const Seen &o) const { return failure == o.failure && steps == o.steps && shots == o.shots; }
};

Seen seen(const ScenarioResult &r, const QString &out)
{
    Seen s{r.failure, {}, {}};
    for (const StepResult &step : r.steps) {
        s.steps << QString("line %1 at %2: %3 %4/%5 %6")
                       .arg(step.line)
                       .arg(step.at.toString(Qt::ISODateWithMs))
                       .arg(step.on ? "on" : "off")
                       .arg(step.state)
                       .arg(step.display)
                       .arg(step.failure);
        if (!step.screenshot.isEmpty())
            s.shots << QImage(out + "/" + r.folder + "/" + step.screenshot);
    }
    return s;
}

// Runs the scenarios one after the other in one runner, as `run a.yaml b.yaml` does.
std::vector<Seen> runInTurn(const std::vector<Scenario> &scenarios)
{
    QTemporaryDir out;
    Runner runner(out.path());
    std::vector<Seen> result;
    for (const Scenario &s : scenarios)
        result.push_back(seen(runner.run(s), out.path()));
    return result;
}

} // namespace

class TestScenarioOrder : public QObject {
    Q_OBJECT

private slots:
    void aFreshSleepTimerCountsFromZeroAfterOneLeftMidCount()
    {
        const Scenario before = readScenario(kLeavesTheSleepTimerMidCount, "before.yaml");
        const Scenario fresh = readScenario(kCountsAFreshSleepTimer, "fresh.yaml");
        const std::vector<Seen> seen = runInTurn({before, fresh});
        QVERIFY2(seen[0].failure.isEmpty(), qPrintable(seen[0].failure));
        QVERIFY2(seen[1].failure.isEmpty(), qPrintable(seen[1].failure));
    }

    void theProjectsScenariosGiveTheSameResultsInAnyOrder()
    {
        const QStringList files = QDir(HP_SCENARIOS_DIR).entryList({"*.yaml"}, QDir::Files, QDir::Name);
        QVERIFY(files.size() >= 2);
        std::vector<Scenario> scenarios;
        for (const QString &name : files)
            scenarios.push_back(readScenarioFile(QString(HP_SCENARIOS_DIR) + "/" + name));

        const std::vector<Seen> forwards = runInTurn(scenarios);
        std::vector<Scenario> reversed(scenarios.rbegin(), scenarios.rend());
        std::vector<Seen> backwards = runInTurn(reversed);
        std::reverse(backwards.begin(), backwards.end());
        for (size_t i = 0; i < scenarios.size(); ++i) {
            const Seen alone = runInTurn({scenarios[i]}).front();
            const QString name = files[int(i)];
            QVERIFY2(alone.failure.isEmpty(), qPrintable(alone.failure));
            QVERIFY2(!alone.steps.isEmpty(), qPrintable(name));
            QVERIFY2(forwards[i] == alone, qPrintable(name + " forwards"));
            QVERIFY2(backwards[i] == alone, qPrintable(name + " backwards"));
        }
    }
};

HP_TEST_MAIN(TestScenarioOrder)

} // namespace test_scenario_order

#include "test_scenario_order.moc"
