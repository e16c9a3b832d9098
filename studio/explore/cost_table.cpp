// costs.tsv: a header line, then one row a task: task, best, mean, worst, worst case, by tabs.
#include "studio/explore/cost_table.h"

#include <QFile>
#include <map>

namespace studio {

namespace {

// Stands for a missing figure in costs.tsv. It is not a number, so readNumber turns it back into
// an empty optional and a table survives being written and read.
const QString Impossible = "-";
// The leading "#" is what makes readCosts pass over this line; the column order must match
// TaskCost::figures and the cell numbers in readCosts.
const QByteArray Header = "# task\tbest\tmean\tworst\tworst case\n";

QString number(const std::optional<int> &n) { return n ? QString::number(*n) : Impossible; }

// One decimal, none for a whole number: "26.9", "3".
QString meanText(const std::optional<double> &m)
{
    if (!m)
        return Impossible;
    // 26.94 becomes "26.9", while 3.04 becomes "3.0" and then "3".
    const QString text = QString::number(*m, 'f', 1);
    return text.endsWith(".0") ? text.chopped(2) : text;
}

std::optional<int> readNumber(const QString &text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

// The short form of a cost for a list of changes; null means the task is not in that table.
QString summary(const TaskCost *cost)
{
    if (!cost)
        return "(none)";
    if (!cost->possible())
        return cost->worstCase.isEmpty() ? Impossible : Impossible + " (" + cost->worstCase + " unreachable)";
    const QStringList f = cost->figures();
    // Equal best and worst leave no room for another mean, so one figure is enough: "3", but "3 /
    // 4.5 / 6" when they differ.
    QString text = f[0] == f[2] ? f[0] : QString("%1 / %2 / %3").arg(f[0], f[1], f[2]);
    return cost->worstCase.isEmpty() ? text : text + " (worst " + cost->worstCase + ")";
}

} // namespace

QStringList TaskCost::figures() const { return {number(best), meanText(mean), number(worst), worstCase}; }

// A row without a worst case still ends in a tab before its line break, which keeps it at the five
// cells readCosts asks for.
QByteArray costsTsv(const std::vector<TaskCost> &costs)
{
    QByteArray tsv = Header;
    for (const TaskCost &c : costs)
        tsv += (QStringList{c.task} + c.figures()).join('\t').toUtf8() + '\n';
    return tsv;
}

std::optional<std::vector<TaskCost>> readCosts(const QString &folder)
{
    QFile file(folder + "/costs.tsv");
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    std::vector<TaskCost> costs;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QStringList cells = QString::fromUtf8(line).split('\t');
        // Drops the header, the empty piece after the last line break and any row of another
        // width, without an error.
        if (line.startsWith('#') || cells.size() != 5)
            continue;
        bool hasMean = false;
        const double mean = cells[2].toDouble(&hasMean);
        // TaskCost declares worst before mean while the file has the mean first, hence cell 3
        // ahead of cell 2.
        costs.push_back({cells[0], readNumber(cells[1]), readNumber(cells[3]),
                         hasMean ? std::optional<double>(mean) : std::nullopt, cells[4]});
    }
    return costs;
}

QString costsHtml(const std::vector<TaskCost> &costs)
{
    QString html = "<h2 id=\"costs\">What each task costs, in key presses</h2>\n"
                   "<p>The fewest presses from the clock screen; for a task over many values, the best, the mean "
                   "and the worst value. <a href=\"costs.tsv\">costs.tsv</a></p>\n"
                   "<table class=\"costs\"><tr><th>Task</th><th>Best</th><th>Mean</th><th>Worst</th>"
                   "<th>Worst case</th></tr>\n";
    for (const TaskCost &c : costs) {
        html += QString("<tr%1><td>%2</td>").arg(c.possible() ? "" : " class=\"impossible\"", c.task.toHtmlEscaped());
        for (const QString &figure : c.figures())
            html += "<td>" + figure.toHtmlEscaped() + "</td>";
        html += "</tr>\n";
    }
    return html + "</table>\n";
}

std::vector<CostChange> costChanges(const std::vector<TaskCost> &before, const std::vector<TaskCost> &after)
{
    // The maps point into the two vectors, which outlive them, so no row is copied. Of two rows
    // for the same task, the later one is kept.
    std::map<QString, const TaskCost *> old, now;
    for (const TaskCost &c : before)
        old[c.task] = &c;
    for (const TaskCost &c : after)
        now[c.task] = &c;
    std::vector<CostChange> changes;
    for (const TaskCost &c : after) {
        // Asked with count first, because operator[] would add a null entry for a task the old
        // table lacks.
        const TaskCost *was = old.count(c.task) ? old[c.task] : nullptr;
        // Compared as shown text, not as numbers: a fresh mean of 26.94 and the 26.9 read back
        // from a file are alike. It is a failure only when the task is impossible now and was not
        // listed as impossible before.
        if (!was || was->figures() != c.figures())
            changes.push_back({c.task, summary(was), summary(&c), !c.possible() && (!was || was->possible())});
    }
    // Tasks only in the old table come last, each a failure whatever its figures were.
    for (const TaskCost &c : before)
        if (!now.count(c.task))
            changes.push_back({c.task, summary(&c), summary(nullptr), true});
    return changes;
}

} // namespace studio
