// The table of what each task costs, from the storyboard's fixed start: the storyboard's walk,
// which the search reads, then every task's search; the median of several runs.
// Prints rows of the benchmark table: figure, value, unit, separated by tabs; then the table itself.
#include "bench/median.h"
#include "platform/datetime.h"
#include "studio/explore/explorer.h"
#include "studio/explore/task_costs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    platform::setLocalTimeZone("UTC");
    QLocale::setDefault(QLocale::c());
    const int runs = qEnvironmentVariableIntValue("BENCH_COSTS_RUNS") > 0 ? qEnvironmentVariableIntValue("BENCH_COSTS_RUNS") : 3;
    const studio::ExploreStart start{studio::defaultExploreStart(), std::nullopt, nullptr};
    std::vector<double> searches, totals;
    studio::TaskCosts costs;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        const studio::StateMap map = studio::explore(start);
        const double walk = t.nsecsElapsed() / 1e6;
        t.restart();
        costs = studio::taskCosts(start, map);
        searches.push_back(t.nsecsElapsed() / 1e6);
        totals.push_back(walk + searches.back());
        if (!costs.error.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(costs.error));
            return 1;
        }
    }
    std::printf("task costs: device states searched\t%d\tstates\n", costs.states);
    std::printf("task costs: every task searched\t%.1f\tms\n", median(searches));
    std::printf("task costs: the whole table, the walk included\t%.1f\tms\t5000\n", median(totals));
    std::fputs(studio::costsTsv(costs.tasks).constData(), stdout);
    return 0;
}
