// The event log as a table: virtual time, key or timer, and the pair after it;
// clock ticks can be left out. Rows appear as the log grows, never all at once.
#pragma once

#include "studio/session/event_log.h"

#include <QAbstractTableModel>
#include <vector>

namespace studio {

class EventLogModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Time, Event, State, Display, ColumnCount };

    explicit EventLogModel(const EventLog &log, QObject *parent = nullptr);

    // Shows the entries added since the last call.
    void update();
    void setShowTicks(bool show);
    bool showTicks() const { return m_showTicks; }
    const LogEntry &entry(int row) const { return m_log.at(m_rows[std::size_t(row)]); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    bool shown(const LogEntry &e) const;

    const EventLog &m_log;
    std::vector<std::size_t> m_rows;         // the log entries shown, in order
    std::size_t m_scanned = 0;               // entries of the log looked at so far
    bool m_showTicks = true;
};

} // namespace studio
