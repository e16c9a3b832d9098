// The explorer in one process: every screen and transition from the storyboard's
// fixed start, then the storyboard written; the median of several runs of each.
// Prints rows of the benchmark table: figure, value, unit, separated by tabs.
#include "bench/median.h"
#include "platform/datetime.h"
#include "studio/explore/explorer.h"
#include "studio/explore/storyboard.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    platform::setLocalTimeZone("UTC");
    QLocale::setDefault(QLocale::c());
    const int runs = qEnvironmentVariableIntValue("BENCH_EXPLORE_RUNS") > 0
                         ? qEnvironmentVariableIntValue("BENCH_EXPLORE_RUNS") : 7;
    const studio::ExploreStart start{studio::defaultExploreStart(), std::nullopt, nullptr};
    std::vector<double> walks, writes, totals;
    studio::StateMap map;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        map = studio::explore(start);
        walks.push_back(t.nsecsElapsed() / 1e6);
        QTemporaryDir out;
        t.restart();
        const QString problem = studio::writeStoryboard(map, out.path());
        writes.push_back(t.nsecsElapsed() / 1e6);
        totals.push_back(walks.back() + writes.back());
        if (!problem.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(problem));
            return 1;
        }
    }
    std::printf("explore: screens reached\t%zu\tscreens\n", map.pairs.size());
    std::printf("explore: transitions found\t%zu\ttransitions\n", map.transitions.size());
    std::printf("explore: walk over every screen\t%.1f\tms\n", median(walks));
    std::printf("explore: storyboard written\t%.1f\tms\n", median(writes));
    std::printf("explore: every screen walked and written\t%.1f\tms\t500\n", median(totals));
    return 0;
}
