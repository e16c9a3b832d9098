// Replays of the random sessions' scenarios: by the runner in this process and
// by one `harlonpell-studio run` of them all, each compared with its session.
#include "random_sessions.h"

#include "studio/scenario/runner.h"
#include "studio/scenario/scenario_yaml.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTimeZone>
#include <algorithm>
#include <ctime>
#include <sys/resource.h>

namespace randomsessions {

using namespace studio;

namespace {

// Processor time of all this process's threads, not time on the wall; callers use the difference
// between two readings.
double processSeconds()
{
    timespec ts = {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + ts.tv_nsec / 1e9;
}

// User and system time together. The system counts a child only once it has ended and been waited
// for, so the second reading must come after the replay process is finished with.
double childrenSeconds()
{
    rusage usage = {};
    getrusage(RUSAGE_CHILDREN, &usage);
    const auto seconds = [](const timeval &t) { return double(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The reading of the clock in the zone, with its offset, whatever the process's zone is now.
QString reading(const QDateTime &at, const QByteArray &zone)
{
    return at.toTimeZone(QTimeZone(zone)).toString(Qt::ISODateWithMs);
}

} // namespace

// Returns an empty string when the replay matches the session, else what differed. A scenario that
// cannot be read back is reported as a difference too, rather than thrown.
QString replayHere(const Stretch &stretch)
{
    Scenario scenario;
    try {
        scenario = readScenario(stretch.yaml, stretch.file);
    } catch (const ScenarioError &e) {
        return QString("the scenario does not read back: %1").arg(e.what());
    }
    const ScenarioResult result = Runner().run(scenario);
    QStringList differences;
    // Counts presses and waits apart from i, because Expect steps have no moment in the session:
    // for a press, an Expect and a wait, i goes 0, 1, 2 while the press and the wait meet moments
    // 0 and 1.
    std::size_t action = 0;
    // Stops at the first difference, as the steps after it would mostly differ as a consequence.
    for (std::size_t i = 0; i < result.steps.size() && differences.isEmpty(); ++i) {
        if (std::holds_alternative<Expect>(scenario.steps[i].what))
            continue;
        const StepResult &r = result.steps[i];
        const After seen{r.on, r.state, r.display};
        // Must come before the lookup below, which would otherwise read past the session's last
        // moment.
        if (action == stretch.steps.size()) {
            differences << "the replay took more presses and waits than the session";
            break;
        }
        const Moment &then = stretch.steps[action++];
        // Both the state shown and the exact time must agree; the same display at another moment
        // is a difference.
        if (seen != then.after || r.at != then.at)
            differences << QString("after line %1 (%2) the session showed %3 at %4, the replay %5 at %6")
                               .arg(r.line)
                               .arg(r.description, text(then.after), reading(then.at, stretch.zone), text(seen),
                                    reading(r.at, stretch.zone));
    }
    // A failed run is reported even when a step already differed. The counts are compared only if
    // all else agreed, which catches a replay that stopped short without failing.
    if (!result.passed())
        differences << "the replay failed at " + result.failure;
    else if (differences.isEmpty() && action != stretch.steps.size())
        differences << QString("the session took %1 presses and waits, the replay %2")
                           .arg(stretch.steps.size())
                           .arg(action);
    return differences.join("; ");
}

// Runs all the files in one command and returns the failed ones with their reasons; an empty map
// means that all passed. The empty key stands for the command as a whole.
std::map<QString, QString> replayInFreshProcess(const QString &studio, const std::vector<Stretch> &stretches,
                                                const QString &outDir)
{
    QStringList arguments{"run"};
    for (const Stretch &s : stretches)
        arguments << s.file;
    arguments << "--out" << outDir;
    QProcess run;
    run.start(studio, arguments);
    // If the command doesn't start, the second wait is skipped. The limit is 30 minutes for all
    // files together.
    const bool finished = run.waitForStarted() && run.waitForFinished(30 * 60 * 1000);
    const QString said = QString::fromUtf8(run.readAllStandardOutput() + run.readAllStandardError());
    const QStringList lines = said.split('\n');
    std::map<QString, QString> failed;
    for (const Stretch &s : stretches) {
        // A file passes only by its own PASS line, so silence counts as failure. The " (" after
        // the name keeps a longer name with the same beginning from matching.
        if (std::any_of(lines.begin(), lines.end(), [&](const QString &l) { return l.startsWith("PASS " + s.file + " ("); }))
            continue;
        QStringList why;
        for (const QString &l : lines)
            if (l.startsWith("FAIL " + s.file + ':') || l.startsWith(s.file + ':'))
                why << l;
        failed[s.file] = !why.isEmpty() ? why.join('\n')
                         : finished     ? QString("the command said nothing of it")
                                        : "the command did not finish: " + run.errorString();
    }
    // The exit code must agree with the lines: 0 if every file passed, 1 if any failed. So a code
    // of 1 with nothing but PASS lines is itself a failure, as is a crash after the last of them.
    if (finished && (run.exitStatus() != QProcess::NormalExit || run.exitCode() != (failed.empty() ? 0 : 1)))
        failed[QString()] = QString("the command ended with %1:\n%2")
                                .arg(run.exitStatus() == QProcess::NormalExit ? QString("code %1").arg(run.exitCode())
                                                                              : QString("a crash"),
                                     said.right(4000));
    return failed;
}

QString Mismatch::report() const
{
    // The last four values go in with a single call, so a percent sign in the scenario's text is
    // not taken for a placeholder.
    return QString("Seed %1: %2 replays differently %3: %4\n--- %2\n%5")
        .arg(seed)
        .arg(file, where, what, QString::fromUtf8(yaml));
}

// Uses the seeds from first to first + count - 1, each with a folder of its own, so one session
// can be repeated from its seed alone. A session may yield several stretches; they and the times
// are added to what outcome already holds.
void recordSessions(int count, std::uint32_t first, const QString &folder, Outcome &outcome)
{
    QElapsedTimer wall;
    wall.start();
    const double cpu = processSeconds();
    for (int i = 0; i < count; ++i) {
        const std::uint32_t seed = first + std::uint32_t(i);
        for (Stretch &s : recordSession(seed, QString("%1/session-%2").arg(folder).arg(seed), outcome.totals))
            outcome.stretches.push_back(std::move(s));
    }
    outcome.times.recordSeconds += processSeconds() - cpu;
    outcome.times.realSeconds += wall.elapsed() / 1000.0;
}

// Replays what recordSessions() has gathered, first here and then in one fresh process, and adds a
// mismatch for each difference. The stretches must be recorded first, as they are the list of
// files to run.
void replayAll(const QString &studio, const QString &outDir, Outcome &outcome)
{
    QElapsedTimer wall;
    wall.start();
    const double cpu = processSeconds();
    for (const Stretch &s : outcome.stretches) {
        const QString what = replayHere(s);
        if (!what.isEmpty())
            outcome.mismatches.push_back({s.seed, s.file, "in this process", what, s.yaml});
    }
    outcome.times.hereSeconds += processSeconds() - cpu;
    // Read just before the command starts, so that children which ended earlier are not counted in
    // its time.
    const double children = childrenSeconds();
    for (const auto &[file, why] : replayInFreshProcess(studio, outcome.stretches, outDir)) {
        const auto s = std::find_if(outcome.stretches.begin(), outcome.stretches.end(),
                                    [&](const Stretch &st) { return st.file == file; });
        // The empty key matches no stretch, so a failure of the command itself is reported with
        // seed 0, the command's name and no scenario.
        const bool known = s != outcome.stretches.end();
        outcome.mismatches.push_back({known ? s->seed : 0, known ? file : QString("harlonpell-studio run"),
                                      "in a fresh process", why, known ? s->yaml : QByteArray()});
    }
    outcome.times.freshSeconds += childrenSeconds() - children;
    outcome.times.realSeconds += wall.elapsed() / 1000.0;
}

} // namespace randomsessions
