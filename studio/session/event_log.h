// Everything that happened to the device in the studio: each handled event, and notes such as restarts.
#pragma once

#include "studio/rig/device_rig.h"

#include <QStringList>
#include <vector>

namespace studio {

struct LogEntry {
    qint64 atMs = 0;                         // the local clock's reading, as milliseconds of a UTC clock
    int source = -1;                         // index into EventLog::names(); -1 for a note
    int note = -1;                           // index into the notes, for a note
    int depth = 0;
    TState state = tsClock;
    TDisplay display = tdClock;
    bool isNote() const { return source < 0; }
};

// Kept small, since a fast run logs thousands of clock ticks a second.
class EventLog {
public:
    void add(const DeviceEvent &event);
    void note(const QDateTime &at, const QString &text);

    std::size_t size() const { return m_entries.size(); }
    const LogEntry &at(std::size_t i) const { return m_entries[i]; }
    QString sourceOf(const LogEntry &e) const { return e.isNote() ? QString() : m_names[e.source]; }
    QString noteOf(const LogEntry &e) const { return e.isNote() ? m_notes[e.note] : QString(); }
    QDateTime timeOf(const LogEntry &e) const;   // the local reading, as a UTC date and time

private:
    std::vector<LogEntry> m_entries;
    QStringList m_names;                     // the elements seen, each once
    QStringList m_notes;
};

} // namespace studio
