// The event log's storage: element names kept once, entries as plain numbers.
#include "studio/session/event_log.h"

namespace studio {

namespace {
// The local reading of the clock, kept as it read then: a later change of
// time zone must not change what the log says.
qint64 wallMs(const QDateTime &t) { return t.toMSecsSinceEpoch() + qint64(t.offsetFromUtc()) * 1000; }
} // namespace

void EventLog::add(const DeviceEvent &event)
{
    qsizetype name = m_names.indexOf(event.source);
    if (name < 0) {
        name = m_names.size();
        m_names << event.source;
    }
    m_entries.push_back({wallMs(event.at), int(name), -1, event.depth, event.state, event.display});
}

void EventLog::note(const QDateTime &at, const QString &text)
{
    m_notes << text;
    LogEntry e;
    e.atMs = wallMs(at);
    e.note = int(m_notes.size() - 1);
    m_entries.push_back(e);
}

QDateTime EventLog::timeOf(const LogEntry &e) const { return QDateTime::fromMSecsSinceEpoch(e.atMs, Qt::UTC); }

} // namespace studio
