// The table of what each task costs in key presses: its rows, costs.tsv written and read, the
// storyboard page's table, and the tasks whose cost changed between two tables.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace studio {

// One task's figures over the values it sets: the fewest key presses for each value, from the start.
struct TaskCost {
    QString task;                            // "screen:tsClockRadio-tdClockRadio", "alarm1-time"...
    std::optional<int> best, worst;          // none: a value no key press reaches
    std::optional<double> mean;
    QString worstCase;                       // over many values: the one costing most, or the first none reaches

    bool possible() const { return worst.has_value(); }
    // best, mean, worst and worst case as costs.tsv and the page show them; "-" for a figure there is not.
    QStringList figures() const;
};

// A task whose figures differ between two tables. A task gone, or made impossible, is a failure.
struct CostChange {
    QString task;
    QString before, after;                   // "3 / 3 / 3", "-" when impossible, "(none)" when not in the table
    bool failure = false;
};

QByteArray costsTsv(const std::vector<TaskCost> &costs);
// The rows of FOLDER/costs.tsv; none when the folder has no such file.
std::optional<std::vector<TaskCost>> readCosts(const QString &folder);
// The table as an HTML section of the storyboard page.
QString costsHtml(const std::vector<TaskCost> &costs);
// Every task whose figures changed, in the new table's order, then the tasks it no longer has.
std::vector<CostChange> costChanges(const std::vector<TaskCost> &before, const std::vector<TaskCost> &after);

} // namespace studio
