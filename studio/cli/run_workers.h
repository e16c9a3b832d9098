// The scenarios of a run shared among worker processes, each a harlonpell-studio of its own.
#pragma once

#include "studio/scenario/run_record.h"

#include <QStringList>
#include <functional>
#include <vector>

namespace studio {

struct RunJob {
    QString file;
    QString folder;                          // where its pictures go, fixed before the run
};

// What becomes of the jobs, by their index in the list, as it happens.
struct RunEvents {
    std::function<void(int job)> started;
    std::function<void(int job, int line, qint64 doneMs, qint64 totalMs)> waiting;
    std::function<void(int job, const RunRecord &)> finished;
};

// Runs the jobs in up to `workers` processes of this program started with
// `arguments`, each given the next job when it is done with one, and returns
// when all are done. Once `interrupted` says so, no job starts and the workers
// are told to stop; a job they give up is not finished. A job whose process
// ends before it finishes is a crashed record, and another process takes the
// rest.
void runInWorkers(const std::vector<RunJob> &jobs, int workers, const QStringList &arguments,
                  const RunEvents &events, const std::function<bool()> &interrupted);

// The worker's side: a job a line of JSON on standard input, its progress
// and its record lines of JSON on standard output, until the input ends or
// `interrupted` says so. Returns the exit status.
int serveAsWorker(Runner &runner, const std::function<bool()> &interrupted);

} // namespace studio
