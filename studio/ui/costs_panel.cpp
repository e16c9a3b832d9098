// The table as costs.tsv has it, the tasks whose cost changed first and in colour, each with the saved
// design's figures.
#include "studio/ui/costs_panel.h"
#include "studio/session/design_storyboard.h"

#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace studio {

namespace {

// Shows what each task costs and marks the tasks that differ from the saved design. The panel
// finds no costs itself: shown() and hidden() tell others when they are needed, and costsUpdated
// from the storyboard runs refresh(), which rebuilds the rows from the storyboard's map and saved
// costs. One colour marks a changed cost, the other a task that cannot be done.
const QColor kChangedCost(255, 224, 178), kImpossible(255, 205, 210);

} // namespace

CostsPanel::CostsPanel(DesignStoryboard &storyboard, QWidget *parent) : QWidget(parent), m_storyboard(storyboard)
{
    m_summary = new QLabel("Finding what each task costs…");
    m_summary->setObjectName("costsSummary");
    m_summary->setWordWrap(true);
    m_table = new QTableWidget(0, 5);
    m_table->setObjectName("costTable");
    m_table->setHorizontalHeaderLabels({"Task", "Best", "Mean", "Worst", "Worst case"});
    m_table->horizontalHeaderItem(0)->setToolTip("The fewest key presses from the clock screen");
    m_table->verticalHeader()->hide();
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_table->setMinimumHeight(48);
    // The label and the table were made without a parent; adding them to this panel's layout makes
    // the panel their owner.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_summary);
    layout->addWidget(m_table);
    connect(&m_storyboard, &DesignStoryboard::costsUpdated, this, &CostsPanel::refresh);
}

void CostsPanel::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Qt also sends show and hide events when the window is restored or minimised, so both signals
    // can come many times.
    emit shown();
}

void CostsPanel::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    emit hidden();
}

void CostsPanel::refresh()
{
    const std::optional<std::vector<TaskCost>> &costs = m_storyboard.map().costs;
    // Costs are absent while they are still being found or when the design has errors; the rows
    // are cleared so that no figures of an earlier design stay in view.
    if (!costs) {
        m_table->setRowCount(0);
        m_summary->setText(m_storyboard.errors().isEmpty() ? QString("Finding what each task costs…")
                                                           : m_storyboard.errors().join("\n"));
        return;
    }
    const std::vector<CostChange> changes = costChanges(m_storyboard.savedCosts().value_or(std::vector<TaskCost>{}), *costs);
    QHash<QString, const CostChange *> changeOf;
    // The hash points into `changes`, which must therefore stay alive and unaltered until the rows
    // are filled.
    for (const CostChange &c : changes)
        changeOf.insert(c.task, &c);
    // The tasks whose cost changed first, each part in the table's order.
    std::vector<const TaskCost *> rows;
    for (const TaskCost &task : *costs)
        rows.push_back(&task);
    // Stable, so neither part is reordered: of tasks A, B, C and D with B and D changed, the rows
    // become B, D, A, C.
    std::stable_partition(rows.begin(), rows.end(), [&](const TaskCost *task) { return changeOf.contains(task->task); });
    m_table->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        const TaskCost &task = *rows[std::size_t(r)];
        const CostChange *change = changeOf.value(task.task);
        const QStringList cells = QStringList{task.task} + task.figures();
        for (int c = 0; c < cells.size(); ++c) {
            auto *item = new QTableWidgetItem(cells[c]);
            // Columns 1 to 3 hold the figures; the task's name and the worst case stay aligned as
            // text.
            if (c > 0 && c < 4)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // A task that cannot be done keeps its own colour even if its cost changed; the
            // tooltip still tells of the change.
            if (!task.possible())
                item->setBackground(kImpossible);
            else if (change)
                item->setBackground(kChangedCost);
            if (change)
                item->setToolTip(QString("%1: %2 when saved, %3 now").arg(task.task, change->before, change->after));
            // The table takes ownership of the item and deletes the one it replaces.
            m_table->setItem(r, c, item);
        }
    }
    m_table->resizeColumnsToContents();
    m_summary->setText(QString("%1 tasks, in key presses from the clock screen; %2 changed since the design was saved (first).")
                           .arg(costs->size())
                           .arg(changes.size()));
}

} // namespace studio
