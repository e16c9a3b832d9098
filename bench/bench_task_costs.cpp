// The table of what each task costs, from the storyboard's fixed start: the storyboard's walk,
// which the search reads, then every task's search; the median of several runs.
// Prints rows of the benchmark table: figure, value, unit, separated by tabs; then the table of costs.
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
    // The table itself, without tabs: the runner keeps it beside the figures.
    std::printf("%-42s %5s %6s %5s  %s\n", "task", "best", "mean", "worst", "worst case");
    for (const studio::TaskCost &c : costs.tasks) {
        const QStringList f = c.figures();
        std::printf("%-42s %5s %6s %5s  %s\n", qPrintable(c.task), qPrintable(f[0]), qPrintable(f[1]), qPrintable(f[2]),
                    qPrintable(f[3]));
    }
    return 0;
}
