// The log's rows: only new entries are scanned, and the view hears of them in one batch.
#include "studio/ui/event_log_model.h"

#include <QBrush>
#include <QColor>
#include <QFont>

namespace studio {

// Presents the log as a filtered table without copying entries: m_rows holds, for each table row,
// the entry's index in the log. update() appends the entries from m_scanned onwards, while
// setShowTicks() rebuilds the rows from the start. The log is held by reference, so it must
// outlive the model, and its entries must keep their indexes.
EventLogModel::EventLogModel(const EventLog &log, QObject *parent) : QAbstractTableModel(parent), m_log(log) {}

bool EventLogModel::shown(const LogEntry &e) const { return m_showTicks || m_log.sourceOf(e) != "tmMain"; }

void EventLogModel::update()
{
    // Gathered before m_rows changes, because beginInsertRows() must be told the number of new
    // rows first.
    std::vector<std::size_t> added;
    for (; m_scanned < m_log.size(); ++m_scanned)
        if (shown(m_log.at(m_scanned)))
            added.push_back(m_scanned);
    // An empty batch would give a last row before the first, which is no valid range. Entries left
    // out are still counted in m_scanned and are not looked at again.
    if (added.empty())
        return;
    const int first = int(m_rows.size());
    // The last row is inclusive: with 5 rows shown and 3 added, the range is 5 to 7.
    beginInsertRows(QModelIndex(), first, first + int(added.size()) - 1);
    m_rows.insert(m_rows.end(), added.begin(), added.end());
    endInsertRows();
}

void EventLogModel::setShowTicks(bool show)
{
    if (show == m_showTicks)
        return;
    // A reset, since ticks come and go between the rows that stay, not only at the end.
    beginResetModel();
    m_showTicks = show;
    m_rows.clear();
    m_scanned = 0;
    for (; m_scanned < m_log.size(); ++m_scanned)
        if (shown(m_log.at(m_scanned)))
            m_rows.push_back(m_scanned);
    endResetModel();
}

// A table's cells have no children, so a valid parent has no rows.
int EventLogModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

int EventLogModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant EventLogModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const LogEntry &e = entry(index.row());
    if (role == Qt::FontRole && e.isNote()) {
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    if (role == Qt::ForegroundRole && !e.isNote() && e.depth > 0)
        return QBrush(QColor("#757575"));    // run inside another event
    if (role == Qt::ToolTipRole && e.isNote())
        return m_log.noteOf(e);
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case Time:
        return m_log.timeOf(e).toString("yyyy-MM-dd HH:mm:ss.zzz");
    case Event:
        // One space for each level of depth: at depth 2 the source starts after two spaces.
        return e.isNote() ? m_log.noteOf(e) : QString(e.depth, QChar(' ')) + m_log.sourceOf(e);
    case State:
        return e.isNote() ? QVariant() : QVariant(StateNames.value(e.state));
    case Display:
        return e.isNote() ? QVariant() : QVariant(DisplayNames.value(e.display));
    }
    return {};
}

QVariant EventLogModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // In the order of the Column enum; the check on section below keeps the index within these
    // names.
    static const char *const names[] = {"Virtual time", "Key or timer", "State after", "Display after"};
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return {};
    return QString(names[section]);
}

} // namespace studio
