// The log's table kept scrolled to the end while the designer has not scrolled away.
#include "studio/ui/event_log_panel.h"
#include "studio/ui/event_log_model.h"
#include "studio/session/live_device.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

namespace studio {

// Puts the log's table above a bar with the session's summary, the tick filter and the save
// button. Nothing here listens to the device: refresh() has the model fetch new entries and
// rewrites the summary, so both stand still between calls. The check box works on the model
// directly, and the save button only passes its click on as saveRequested().
EventLogPanel::EventLogPanel(LiveDevice &device, QWidget *parent) : QWidget(parent), m_device(device)
{
    m_model = new EventLogModel(device.log(), this);
    m_table = new QTableView;
    m_table->setModel(m_model);
    // The table never takes the keyboard focus, so a click on a row leaves the focus where it was.
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 4);
    // The display column takes the width left over, which is why no width is set for it below.
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setColumnWidth(EventLogModel::Time, 175);
    m_table->setColumnWidth(EventLogModel::Event, 150);
    m_table->setColumnWidth(EventLogModel::State, 170);

    auto *ticks = new QCheckBox("Clock ticks");
    ticks->setObjectName("showTicks");
    // Matches the model's own starting value, and is set before the connection, so it causes no
    // reset.
    ticks->setChecked(true);
    connect(ticks, &QCheckBox::toggled, m_model, &EventLogModel::setShowTicks);
    m_session = new QLabel;
    m_session->setObjectName("sessionSummary");
    m_session->setWordWrap(true);            // the log's dock may be narrow
    auto *save = new QPushButton("Save as scenario…");
    save->setObjectName("saveScenario");
    connect(save, &QPushButton::clicked, this, &EventLogPanel::saveRequested);

    auto *bar = new QHBoxLayout;
    bar->addWidget(m_session, 1);
    bar->addWidget(ticks);
    bar->addWidget(save);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_table, 1);
    layout->addLayout(bar);
}

void EventLogPanel::refresh()
{
    QScrollBar *scroll = m_table->verticalScrollBar();
    // Read before update(), because new rows can raise the maximum: a bar at 40 of 40 would then
    // stand at 40 of 43 and seem scrolled away. An empty table has both at 0 and so counts as at
    // the end.
    const bool atEnd = scroll->value() == scroll->maximum();
    m_model->update();
    if (atEnd)
        m_table->scrollToBottom();
    const SessionRecord &session = m_device.session();
    m_session->setText(QString("Session since %1: %2 key presses")
                           .arg(session.start().toString("yyyy-MM-dd HH:mm:ss"))
                           .arg(session.presses().size()));
}

} // namespace studio
