// The event log tab: every key press and timer event with its virtual time and
// the pair after it, the session so far, and "Save as scenario".
#pragma once

#include <QWidget>

class QLabel;
class QTableView;

namespace studio {

class EventLogModel;
class LiveDevice;

class EventLogPanel : public QWidget {
    Q_OBJECT
public:
    EventLogPanel(LiveDevice &device, QWidget *parent = nullptr);

    // Follows the device: call after it changed.
    void refresh();
    EventLogModel *model() const { return m_model; }

signals:
    void saveRequested();

private:
    LiveDevice &m_device;
    EventLogModel *m_model;
    QTableView *m_table;
    QLabel *m_session;
};

} // namespace studio
