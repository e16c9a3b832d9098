// One scenario file of a run, and its form on a line of JSON, as worker processes send it back.
#pragma once

#include "studio/scenario/runner.h"

#include <QByteArray>
#include <QJsonObject>
#include <optional>

namespace studio {

// Its result and how long it took, or why there is none.
struct RunRecord {
    enum class Problem {
        None,
        Unreadable,                          // the file could not be read: bad input
        Crashed,                             // the process running it ended before it did
    };
    QString file;
    std::optional<ScenarioResult> result;
    Problem problem = Problem::None;
    QString error;                           // what the problem was
    double seconds = 0;
};

// How a run's records came out, as its summary line and its exit status say it.
struct RunTally {
    int passed = 0, failed = 0, unreadable = 0;  // a crashed file is a failed one
    bool unwritten = false;                      // a picture not written
    explicit RunTally(const std::vector<RunRecord> &records);
    // "7 passed, 1 failed", and ", 1 unreadable" where one was.
    QString line() const;
    // 2 for an unreadable file or a picture not written, else 1 for a failure, else 0.
    int status() const { return unreadable || unwritten ? 2 : failed ? 1 : 0; }
};

// Reads and runs `file` on `runner`, its pictures in `folder`, and times it.
RunRecord runFile(Runner &runner, const QString &file, const QString &folder);

// Every field, so that a record read back is the record written; the times
// keep their offset from UTC, so that they read the same in any time zone.
QJsonObject toJson(const RunRecord &record);
RunRecord runRecordFromJson(const QJsonObject &json);

} // namespace studio
