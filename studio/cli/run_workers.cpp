// Worker processes over pipes: a job out, progress and a record back, each a line of JSON.
#include "studio/cli/run_workers.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonDocument>
#include <QProcess>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

namespace studio {

namespace {

// Shares a list of jobs among child processes of this same program, and does the work on the
// children's side. A child gets one line of JSON naming a file and a folder, answers with progress
// lines and then a line holding the record, and that record earns it the next job. Pool moves a
// single index through the list, so no job is handed out twice. After the start, the work goes on
// through QProcess signals, which the event loop in runInWorkers delivers until no child is left.
QByteArray line(const QJsonObject &object) { return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n'; }

void send(const QJsonObject &object)
{
    const QByteArray bytes = line(object);
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stdout);
    // Standard output to a pipe is buffered in blocks: without the flush the record could stay
    // here while this process waits for a job and the parent waits for the record.
    std::fflush(stdout);
}

class Pool {
public:
    Pool(const std::vector<RunJob> &jobs, const QStringList &arguments, const RunEvents &events)
        : m_jobs(jobs), m_arguments(arguments), m_events(events)
    {
    }

    // Each startWorker takes a job from the list, so 3 jobs with 8 workers start 3 processes.
    void start(int workers)
    {
        for (int i = 0; i < workers && m_next < m_jobs.size(); ++i)
            startWorker();
    }

    bool done() const { return m_running == 0; }

    // No job starts any more; the workers stop after the one they are running, told by SIGINT.
    void interrupt()
    {
        // Set before the workers are told, so that give and ended, called later as they answer,
        // hand out no job and start no replacement.
        m_interrupted = true;
        for (const auto &w : m_workers)
            if (w->process.state() == QProcess::Running) {
                ::kill(pid_t(w->process.processId()), SIGINT);
                // A worker waiting in std::getline for a job sees the end of its input and leaves
                // its loop.
                w->process.closeWriteChannel();
            }
    }

private:
    struct Worker {
        QProcess process;
        // The index in m_jobs of the job it is running, -1 between jobs; ended takes any other
        // value for a job lost with the process.
        int job = -1;
    };

    void startWorker()
    {
        // The signal handlers keep a reference to the Worker, so it must stay at its address while
        // the vector grows. Ended workers stay in the list too.
        m_workers.push_back(std::make_unique<Worker>());
        Worker &w = *m_workers.back();
        w.process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QObject::connect(&w.process, &QProcess::readyReadStandardOutput, [this, &w] { read(w); });
        QObject::connect(&w.process, &QProcess::finished, [this, &w](int code, QProcess::ExitStatus status) {
            ended(w, status == QProcess::CrashExit ? QString("it crashed") : QString("exit status %1").arg(code));
        });
        // Counted before the start, because a failed start also goes through ended, which counts
        // down.
        ++m_running;
        w.process.start(QCoreApplication::applicationFilePath(), m_arguments);
        if (!w.process.waitForStarted()) {
            // Only when this program cannot be started again: the job it would have had is lost with it.
            w.job = int(m_next++);
            m_events.started(w.job);
            ended(w, "it could not start: " + w.process.errorString());
            return;
        }
        give(w);
    }

    void give(Worker &w)
    {
        // With nothing to hand out, the closed channel ends the worker's input; it then exits, and
        // its finished signal brings done() nearer.
        if (m_interrupted || m_next >= m_jobs.size() || w.process.state() != QProcess::Running) {
            w.process.closeWriteChannel();
            return;
        }
        w.job = int(m_next++);
        const RunJob &job = m_jobs[std::size_t(w.job)];
        w.process.write(line({{"file", job.file}, {"folder", job.folder}}));
        m_events.started(w.job);
    }

    void read(Worker &w)
    {
        while (w.process.canReadLine()) {
            const QByteArray text = w.process.readLine();
            const QJsonObject message = QJsonDocument::fromJson(text).object();
            if (w.job < 0 || message.isEmpty()) {
                std::fputs(text.constData(), stderr);   // not ours: a library's word, kept
            } else if (message.contains("record")) {
                const int job = w.job;
                // Cleared before give may set the next job, so that a process ending after its
                // record is not also reported as crashed.
                w.job = -1;
                m_events.finished(job, runRecordFromJson(message["record"].toObject()));
                give(w);
            } else {
                m_events.waiting(w.job, message["line"].toInt(), qint64(message["done"].toDouble()),
                                 qint64(message["total"].toDouble()));
            }
        }
    }

    void ended(Worker &w, const QString &how)
    {
        if (w.process.state() != QProcess::NotRunning)
            return;
        // The last output may still hold the record. Reading it first clears w.job, and give hands
        // nothing to a process that has ended.
        read(w);
        --m_running;
        if (w.job >= 0 && !m_interrupted) {
            RunRecord record;
            record.file = m_jobs[std::size_t(w.job)].file;
            record.problem = RunRecord::Problem::Crashed;
            record.error = QString("%1: the process running it ended before it did: %2").arg(record.file, how);
            const int job = w.job;
            w.job = -1;
            m_events.finished(job, record);
        }
        // Each new process takes a job at once, so that one which cannot run ends the run all the same.
        if (!m_interrupted && m_next < m_jobs.size())
            startWorker();
    }

    const std::vector<RunJob> &m_jobs;
    const QStringList m_arguments;
    const RunEvents &m_events;
    std::vector<std::unique_ptr<Worker>> m_workers;
    std::size_t m_next = 0;
    int m_running = 0;
    bool m_interrupted = false;
};

} // namespace

void runInWorkers(const std::vector<RunJob> &jobs, int workers, const QStringList &arguments,
                  const RunEvents &events, const std::function<bool()> &interrupted)
{
    Pool pool(jobs, arguments, events);
    QEventLoop loop;
    QTimer watch;                            // a signal handler may only set a flag; this reads it
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (interrupted()) {
            pool.interrupt();
            watch.stop();
        }
    });
    watch.start(50);
    pool.start(workers);
    while (!pool.done())
        loop.processEvents(QEventLoop::WaitForMoreEvents);
}

int serveAsWorker(Runner &runner, const std::function<bool()> &interrupted)
{
    runner.progress = [](int line, qint64 doneMs, qint64 totalMs) {
        send({{"line", line}, {"done", double(doneMs)}, {"total", double(totalMs)}});
    };
    std::string text;
    // The flag is read after a line has come, so a job that arrives after the interrupt is
    // dropped, not run.
    while (std::getline(std::cin, text) && !interrupted()) {
        const QJsonObject job = QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
        send({{"record", toJson(runFile(runner, job["file"].toString(), job["folder"].toString()))}});
    }
    return 0;
}

} // namespace studio
