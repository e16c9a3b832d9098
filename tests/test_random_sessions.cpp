// Random studio sessions over random preferences files, saved as scenarios,
// replay to the same pairs, the same times and the same file: by the runner in
// this process and by `harlonpell-studio run` in a fresh one. A scenario with
// one press taken out is caught by both.
#include "test_main.h"
#include "random_sessions.h"

#include "studio/scenario/scenario_yaml.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace test_random_sessions {

using namespace randomsessions;

namespace {

// A copy of the stretch without the first press that changed the pair, its
// expectations kept: a session the scenario no longer tells truly.
std::optional<Stretch> withoutAPress(const Stretch &stretch)
{
    studio::Scenario scenario = studio::readScenario(stretch.yaml, stretch.file);
    std::optional<After> before;
    std::size_t action = 0;
    for (std::size_t i = 0; i < scenario.steps.size(); ++i) {
        if (std::holds_alternative<studio::Expect>(scenario.steps[i].what))
            continue;
        const After after = stretch.steps[action++].after;
        if (std::holds_alternative<studio::Press>(scenario.steps[i].what) && before && after.on && *before != after) {
            scenario.steps.erase(scenario.steps.begin() + qsizetype(i));
            Stretch changed = stretch;
            changed.file.replace(".yaml", "-without-a-press.yaml");
            changed.yaml = studio::writeScenario(scenario);
            QFile file(changed.file);
            if (!file.open(QIODevice::WriteOnly) || file.write(changed.yaml) != changed.yaml.size())
                return std::nullopt;
            return changed;
        }
        before = after;
    }
    return std::nullopt;
}

} // namespace

class TestRandomSessions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }
    void sessionsReplayAsTheyRan();
    void aStartInTheRepeatedHourReplays();
};

// Seeds 1076 and 1077: a session in New York goes back into the hour that the
// change to winter time repeats; its start is saved with its offset and replays
// there, whatever conversions ran before.
void TestRandomSessions::aStartInTheRepeatedHourReplays()
{
    QTemporaryDir dir;
    Outcome outcome;
    recordSessions(2, 1076, dir.path(), outcome);
    replayAll(HP_STUDIO_BINARY, dir.path() + "/report", outcome);
    for (const Mismatch &m : outcome.mismatches)
        qInfo().noquote() << m.report();
    QVERIFY(outcome.mismatches.empty());
    const QRegularExpression named(R"(start: "2026-11-01 01:\d\d:\d\d -0[45]:00")");
    QVERIFY2(std::any_of(outcome.stretches.begin(), outcome.stretches.end(),
                         [&](const Stretch &s) { return named.match(QString::fromUtf8(s.yaml)).hasMatch(); }),
             "no saved start in the repeated hour names its offset");
}

void TestRandomSessions::sessionsReplayAsTheyRan()
{
    const int count = sessionCount(24);
    const std::uint32_t seed = firstSeed(1);
    qInfo("%d random sessions, seeds %u to %u (HP_RANDOM_SEED=%u HP_RANDOM_SESSIONS=%d runs them again)", count,
          seed, seed + std::uint32_t(count - 1), seed, count);
    QTemporaryDir dir;
    Outcome outcome;
    recordSessions(count, seed, dir.path(), outcome);

    // A few dozen sessions reach far enough to mean something; one seed run again alone need not.
    const Totals &t = outcome.totals;
    qInfo("%d stretches, %d presses and waits compared, %d presses, %d POWER, %d restarts, %d sessions with an alarm ringing",
          t.stretches, t.steps, t.presses, t.powers, t.restarts, t.ringing);
    QCOMPARE(t.sessions, count);
    if (count >= 20) {
        QVERIFY(t.presses > 10 * count);
        QVERIFY(t.powers > 0);
        QVERIFY(t.restarts > count / 2);
        QVERIFY(t.ringing > 0);
    }

    std::optional<Stretch> changed;
    for (const Stretch &s : outcome.stretches)
        if (!changed)
            changed = withoutAPress(s);
    QVERIFY2(changed, "no session pressed a key that changed the pair");
    outcome.stretches.push_back(*changed);

    replayAll(HP_STUDIO_BINARY, dir.path() + "/report", outcome);
    qInfo("processor time: sessions %.1f s, replays here %.1f s, in a fresh process %.1f s",
          outcome.times.recordSeconds, outcome.times.hereSeconds, outcome.times.freshSeconds);

    QStringList caught, reports;
    for (const Mismatch &m : outcome.mismatches) {
        if (m.file == changed->file)
            caught << m.where;
        else
            reports << m.report();
    }
    // QtTest cuts a failure's message short: each scenario is printed whole before.
    for (const QString &report : reports)
        qInfo().noquote() << report;
    QVERIFY2(reports.isEmpty(), qPrintable(QString("%1 replays differ from their sessions").arg(reports.size())));
    caught.sort();
    QCOMPARE(caught, QStringList({"in a fresh process", "in this process"}));
}

HP_TEST_MAIN(TestRandomSessions)

} // namespace test_random_sessions

#include "test_random_sessions.moc"
