// A thousand random studio sessions saved as scenarios and replayed, here and in
// one fresh `harlonpell-studio run`: how long it takes, and how many differ.
// The count is the first argument, else HP_RANDOM_SESSIONS, else 1000; the
// first seed HP_RANDOM_SEED ("random" for a fresh one), else 1.
// Prints rows of the benchmark table: figure, value, unit, separated by tabs.
#include "random_sessions.h"

#include <QApplication>
#include <QLocale>
#include <QTemporaryDir>
#include <cstdio>

using namespace randomsessions;

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale::c());
    const int count = argc > 1 && QByteArray(argv[1]).toInt() > 0 ? QByteArray(argv[1]).toInt() : sessionCount(1000);
    const std::uint32_t seed = firstSeed(1);
    std::printf("%d random sessions, seeds %u to %u (HP_RANDOM_SEED=%u HP_RANDOM_SESSIONS=%d runs them again)\n",
                count, seed, seed + std::uint32_t(count - 1), seed, count);

    QTemporaryDir dir;
    Outcome outcome;
    recordSessions(count, seed, dir.path(), outcome);
    replayAll(HP_STUDIO_BINARY, dir.path() + "/report", outcome);

    for (const Mismatch &m : outcome.mismatches)
        std::printf("\n%s\n", qPrintable(m.report()));
    const Totals &t = outcome.totals;
    std::printf("%d scenarios, %d presses and waits compared, %d presses, %d POWER, %d restarts, "
                "%d sessions with an alarm ringing\n", t.stretches, t.steps, t.presses, t.powers, t.restarts, t.ringing);

    std::printf("Random sessions replayed\t%d\tsessions\n", t.sessions);
    std::printf("Random sessions, scenarios saved and replayed both ways\t%d\tscenarios\n", t.stretches);
    std::printf("Random sessions, replays that differ\t%zu\treplays\t1\n", outcome.mismatches.size());
    std::printf("Random sessions, the sessions, processor time\t%.2f\ts\n", outcome.times.recordSeconds);
    std::printf("Random sessions, replayed by the runner here, processor time\t%.2f\ts\n",
                outcome.times.hereSeconds);
    std::printf("Random sessions, replayed in one fresh process, processor time\t%.2f\ts\n",
                outcome.times.freshSeconds);
    std::printf("Random sessions, all of it, real time\t%.2f\ts\n", outcome.times.realSeconds);
    return 0;
}
