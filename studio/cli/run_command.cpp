// `run`: the list of jobs, who runs them, and what is printed and written of their records.
#include "studio/cli/run_command.h"
#include "studio/cli/console.h"
#include "studio/cli/interrupt.h"
#include "studio/cli/part_folder.h"
#include "studio/cli/progress.h"
#include "studio/cli/run_workers.h"
#include "studio/cli/translations_option.h"
#include "studio/cli/writable.h"
#include "platform/datetime.h"
#include "studio/scenario/junit.h"
#include "studio/scenario/report.h"
#include "studio/scenario/run_part.h"
#include "studio/scenario/shard.h"

#include <QDir>
#include <QJsonArray>
#include <QThread>
#include <map>

namespace studio {

namespace {

// The records as they come, each printed in the order of the list, whichever
// process finishes first; the jobs running on the progress line.
class RunBoard {
public:
    // One empty slot is made for each job, and events and records refer to jobs by that index. The
    // list is held by reference, so it must outlive the board.
    RunBoard(const std::vector<RunJob> &jobs, bool quiet) : m_jobs(jobs), m_records(jobs.size()), m_progress(quiet) {}

    // The three callbacks are, in order: job started, job waiting, job finished. They capture
    // `this`, so the board must stay in place for as long as anyone may call them.
    RunEvents events()
    {
        return {[this](int job) { m_running[job] = m_jobs[std::size_t(job)].file; show(); },
                [this](int job, int line, qint64 doneMs, qint64 totalMs) {
                    // Days done round down and the total rounds up, so a wait never looks finished
                    // early: 1.5 of 2.25 days shows as "1 of 3".
                    m_running[job] = QString("%1:%2: waiting, %3 of %4 virtual days")
                                         .arg(m_jobs[std::size_t(job)].file).arg(line).arg(doneMs / platform::MsPerDay)
                                         .arg((totalMs + platform::MsPerDay - 1) / platform::MsPerDay);
                    show();
                },
                [this](int job, const RunRecord &record) {
                    // The job leaves the running list before the line is redrawn, so a finished
                    // job is not shown as still running.
                    m_running.erase(job);
                    m_records[std::size_t(job)] = record;
                    ++m_done;
                    printReady();
                    show();
                }};
    }

    // The records of the jobs that ran, in the list's order, the rest printed.
    std::vector<RunRecord> finish()
    {
        // After an interruption some slots may be empty. With records 0 and 2 but no 1, printReady
        // has stopped at 1; this loop steps over the gap and prints 2.
        m_progress.clear();
        std::vector<RunRecord> ran;
        for (; m_printed < m_records.size(); ++m_printed)
            if (m_records[m_printed])
                print(*m_records[m_printed]);
        for (const auto &record : m_records)
            if (record)
                ran.push_back(*record);
        return ran;
    }

private:
    void show()
    {
        if (m_running.empty())
            return;
        QStringList running;
        for (const auto &[job, text] : m_running)
            running << text;
        m_progress.show(QString("[%1/%2] %3").arg(m_done).arg(m_jobs.size()).arg(running.join("; ")));
    }

    // Prints the unbroken stretch of records from `m_printed` on. If job 1 finishes before job 0,
    // nothing is printed; when job 0 finishes, both are, in order.
    void printReady()
    {
        // The progress line is erased first, or a result would be printed onto the end of it when
        // both streams share a terminal.
        m_progress.clear();
        for (; m_printed < m_records.size() && m_records[m_printed]; ++m_printed)
            print(*m_records[m_printed]);
    }

    // `result` is dereferenced only once the two problem cases are ruled out, so a record with
    // neither problem must carry a result.
    static void print(const RunRecord &record)
    {
        if (record.problem == RunRecord::Problem::Unreadable) {
            err() << record.error << Qt::endl;
        } else if (record.problem == RunRecord::Problem::Crashed) {
            out() << "FAIL " << record.error << Qt::endl;
        } else if (record.result->passed()) {
            out() << "PASS " << record.file << " (" << record.result->name << ")" << Qt::endl;
        } else {
            out() << "FAIL " << record.result->failure << Qt::endl;
            if (!record.result->failureShot.isEmpty())
                out() << "     the screen at that moment: " << record.result->failureShot << Qt::endl;
        }
    }

    const std::vector<RunJob> &m_jobs;
    std::vector<std::optional<RunRecord>> m_records;
    std::map<int, QString> m_running;        // by job, so the line keeps the list's order
    // The first slot not yet dealt with. It only moves forward, which keeps a record from being
    // printed twice by printReady and finish.
    std::size_t m_printed = 0;
    int m_done = 0;
    Progress m_progress;
};

void runHere(const std::vector<RunJob> &jobs, const RunArguments &args,
             const std::shared_ptr<const TranslationFolder> &translations, const RunEvents &events)
{
    Runner runner(args.out, args.design);
    runner.setTranslations(translations);
    runner.setRecording(args.record);
    // Captured by reference in the progress callback below, so a wait is reported under whichever
    // job the loop has reached.
    int current = 0;
    runner.interrupted = CatchInterrupt::interrupted;
    runner.progress = [&](int line, qint64 doneMs, qint64 totalMs) {
        events.waiting(current, line, doneMs, totalMs);
    };
    // The interrupt is looked at before each job, so none is started after Ctrl+C; the slots of
    // the jobs left stay empty on the board.
    for (; current < int(jobs.size()) && !CatchInterrupt::interrupted(); ++current) {
        events.started(current);
        events.finished(current, runFile(runner, jobs[std::size_t(current)].file, jobs[std::size_t(current)].folder));
    }
}

// Only what affects how a single scenario runs is passed on. The file list, shard, number of
// processes and JUnit file stay with the parent, which hands out the jobs and writes the reports.
QStringList workerArguments(const RunArguments &args)
{
    QStringList arguments{"run", "--worker"};
    if (!args.out.isEmpty())
        arguments << "--out" << args.out;
    if (!args.designFile.isEmpty())
        arguments << "--design" << args.designFile;
    if (!args.translations.isEmpty())
        arguments << "--translations" << args.translations;
    if (args.record)
        arguments << "--record";
    return arguments;
}

} // namespace

int runCommand(const RunArguments &args)
{
    std::shared_ptr<const TranslationFolder> translations;
    if (!readTranslationsOption("run", args.translations, translations))
        return 2;
    // A worker is started without files on its command line, so this branch has to return before
    // the checks below, which would refuse it.
    if (args.worker) {
        CatchInterrupt interrupt;
        Runner runner(args.out, args.design);
        runner.setTranslations(translations);
        runner.setRecording(args.record);
        runner.interrupted = CatchInterrupt::interrupted;
        return serveAsWorker(runner, CatchInterrupt::interrupted);
    }
    if (args.files.isEmpty()) {
        err() << "run: name one or more scenario files" << Qt::endl;
        return 2;
    }
    if (args.record && args.out.isEmpty()) {
        err() << "run: --record writes each recording into the scenario's folder: give --out DIR too" << Qt::endl;
        return 2;
    }
    const std::optional<Shard> shard = args.shard.isEmpty() ? Shard{} : parseShard(args.shard);
    if (!shard) {
        err() << "run: --shard takes K/N, the K-th of N parts, 1 <= K <= N; not \"" << args.shard << "\"" << Qt::endl;
        return 2;
    }
    bool isNumber = false;
    // An empty --jobs means the thread count Qt suggests. Text that is no number leaves `isNumber`
    // false and is refused below, as is 0.
    const int processes = args.jobs.isEmpty() ? QThread::idealThreadCount() : args.jobs.toInt(&isNumber);
    if (!args.jobs.isEmpty() && (!isNumber || processes < 1)) {
        err() << "run: --jobs takes the number of processes, 1 or more; not \"" << args.jobs << "\"" << Qt::endl;
        return 2;
    }
    // The range is half open: from 4 to 7 takes files 4, 5 and 6.
    const auto [from, to] = shardRange(std::size_t(args.files.size()), *shard);
    const QStringList files = args.files.mid(qsizetype(from), qsizetype(to - from));
    if ((!args.out.isEmpty() && (!canWriteFolder("run", args.out) || !makeFolder(args.out))) ||
        (!args.junit.isEmpty() && !canWriteFile("run", args.junit)))
        return 2;
    // Named among all the files, so that each shard names its folders as the whole run does.
    const QStringList folders = scenarioFolders(args.files).mid(qsizetype(from), qsizetype(to - from));
    std::vector<RunJob> jobs;
    for (int i = 0; i < files.size(); ++i)
        jobs.push_back({files[i], folders[i]});

    RunBoard board(jobs, args.quiet);
    std::vector<RunRecord> records;
    bool interrupted = false;
    {
        CatchInterrupt interrupt;
        // No more processes than jobs. With more parts than files a shard may have no jobs at all;
        // runHere then does nothing, and the report and part.json are still written, so merge does
        // not find the part missing.
        const int workers = std::min(processes, int(jobs.size()));
        if (workers > 1)
            runInWorkers(jobs, workers, workerArguments(args), board.events(), CatchInterrupt::interrupted);
        else
            runHere(jobs, args, translations, board.events());
        records = board.finish();
        // Read while the catcher is still in scope; the code below uses only this copy.
        interrupted = CatchInterrupt::interrupted();
    }

    bool written = true;
    if (!args.out.isEmpty()) {
        std::vector<ScenarioResult> results;
        for (const RunRecord &r : records)
            if (r.result)
                results.push_back(*r.result);
        // A part counts as whole only if every job left a record, and readParts refuses one that
        // is not. The options hold the full file list rather than this shard's, since they must be
        // equal in all parts, and the design goes in by digest so that its path may differ between
        // machines.
        const PartHeader header{"run", *shard, !interrupted && records.size() == jobs.size(),
                                {{"files", QJsonArray::fromStringList(args.files)},
                                 {"design", fileDigest(args.designFile)},
                                 {"translations", args.translations}}};
        // The header comes last in the chain, so it is written only after the report and the
        // records have been.
        written = writeReport(results, args.out) && writeRunPart(args.out, records) && writePartHeader(args.out, header);
        if (written)
            out() << "report: " << QDir(args.out).absoluteFilePath("report.html") << Qt::endl;
        else
            err() << "run: cannot write " << args.out << "/report.html, records.jsonl or part.json" << Qt::endl;
    }
    // Tried even when the report could not be written; either failure makes the final status 2
    // unless the run was interrupted.
    if (const QString problem = args.junit.isEmpty() ? QString() : writeJunitFile(args.junit, records); !problem.isEmpty()) {
        err() << "run: " << problem << Qt::endl;
        written = false;
    }
    const RunTally tally(records);
    out() << tally.line();
    // Completes the tally's line, which is left open above. With 7 files in this shard and 4
    // records it says 3 not run.
    if (interrupted)
        out() << "; interrupted, " << files.size() - qsizetype(records.size()) << " not run";
    out() << Qt::endl;
    // 130 is the shell's customary status for a program ended by Ctrl+C (128 plus signal 2). It
    // takes precedence over failed scenarios and unwritten files.
    if (interrupted)
        return 130;
    return written ? tally.status() : 2;
}

} // namespace studio
