// `run`: scenario files, in this process or in worker processes, with their report and JUnit results.
#pragma once

#include "model/design.h"

#include <QStringList>
#include <memory>

namespace studio {

struct RunArguments {
    QStringList files;
    QString shard;                           // "K/N", or empty for the whole list
    QString out;                             // the report's folder, or empty
    QString junit;                           // the JUnit file, or empty
    QString jobs;                            // how many processes; empty: one for each core
    bool quiet = false;
    bool record = false;                     // each scenario's recording into its folder under `out`
    bool worker = false;                     // a worker process of another run: jobs on standard input
    QString designFile;                      // passed on to the workers
    std::shared_ptr<const Design> design;
    QString translations;                    // a folder of translations, or empty; passed on to the workers
};

// Exit status 0 when all passed, 1 when one failed, 2 for bad usage, an
// unreadable file or an output not written (checked before anything runs),
// 130 when Ctrl+C ended it. The results are the same for any number of processes.
// With `out`, the folder is also a part `merge` joins with the other shards:
// part.json and records.jsonl.
int runCommand(const RunArguments &args);

} // namespace studio
