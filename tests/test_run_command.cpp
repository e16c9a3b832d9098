// `run` as CI and people use it, each a fresh process: JUnit XML valid against the common form,
// the exit statuses 0, 1, 2 and 130, a huge wait refused before anything runs, worker processes
// giving what one process gives, Ctrl+C ending a long wait with the report of what ran, a worker
// that dies costing only its scenario.
#include "test_main.h"
#include "studio_command.h"

#include <QDirIterator>
#include <QDomDocument>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <csignal>

namespace test_run_command {

namespace {

const QByteArray kPasses = "name: The clock at the start\nstart: \"2026-12-18 07:29:40\"\nsteps:\n"
                           "  - expect: {state: tsClock, display: tdClock}\n";
const QByteArray kFails = "name: The weather at the start\nstart: \"2026-12-18 07:29:40\"\nsteps:\n"
                          "  - press: UP\n"
                          "  - expect: {state: tsWeather}\n";
const QByteArray kPictures = "name: Two pictures in Paris\nstart: \"2026-10-25 02:30:00\"\ntimezone: Europe/Paris\n"
                             "steps:\n"
                             "  - screenshot: clock\n"
                             "  - wait: 1h\n"
                             "  - screenshot: {window: window}\n"
                             "  - expect: {state: tsWeather}\n";
const QByteArray kLong = "name: Eight years of nights\nstart: \"2026-12-18 07:29:40\"\nsteps:\n"
                         "  - wait: 3000d\n";

struct Files {
    QTemporaryDir dir;
    QString path(const QString &name, const QByteArray &yaml)
    {
        writeFile(dir.filePath(name), yaml);
        return dir.filePath(name);
    }
};

// The JUnit file checked against tests/junit.xsd by xmllint, then read.
QDomDocument validJunit(const QString &file)
{
    QProcess lint;
    lint.start("xmllint", {"--noout", "--schema", HP_JUNIT_XSD, file});
    lint.waitForFinished();
    if (lint.exitCode() != 0)
        qWarning("%s", lint.readAllStandardError().constData());
    QDomDocument doc;
    if (lint.exitCode() == 0)
        doc.setContent(fileContents(file));
    return doc;
}

// The PASS and FAIL lines, the summary and the report's path, with the output folder's name taken out.
QByteArray printed(const StudioResult &r, const QString &dir)
{
    return QByteArray(r.output).replace(dir.toUtf8(), "DIR");
}

QStringList filesUnder(const QString &dir)
{
    QStringList files;
    QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(dir).relativeFilePath(it.next());
    files.sort();
    return files;
}

// The children of a process, as the kernel lists them.
QList<pid_t> childrenOf(qint64 pid)
{
    QList<pid_t> children;
    for (const QByteArray &child : fileContents(QString("/proc/%1/task/%1/children").arg(pid)).split(' '))
        if (!child.trimmed().isEmpty())
            children << pid_t(child.trimmed().toInt());
    return children;
}

} // namespace

class TestRunCommand : public QObject {
    Q_OBJECT
private slots:
    void junitHoldsEachScenarioWithItsFailureOrError()
    {
        Files f;
        const QString junit = f.dir.filePath("results.xml");
        const StudioResult r = runStudio({"run", "--junit", junit, f.path("passes.yaml", kPasses),
                                          f.path("fails.yaml", kFails), f.dir.filePath("missing.yaml")});
        QCOMPARE(r.status, 2);                   // an unreadable file outweighs a failure
        const QDomDocument doc = validJunit(junit);
        const QDomElement suites = doc.documentElement();
        QCOMPARE(suites.tagName(), QString("testsuites"));
        QCOMPARE(suites.attribute("tests"), QString("3"));
        QCOMPARE(suites.attribute("failures"), QString("1"));
        QCOMPARE(suites.attribute("errors"), QString("1"));
        const QDomNodeList cases = doc.elementsByTagName("testcase");
        QCOMPARE(cases.size(), 3);
        QCOMPARE(cases.at(0).toElement().attribute("name"), QString("The clock at the start"));
        QVERIFY(cases.at(0).firstChildElement().isNull());
        const QDomElement failure = cases.at(1).firstChildElement("failure");
        QCOMPARE(cases.at(1).toElement().attribute("line"), QString("5"));
        QVERIFY2(failure.attribute("message").startsWith("expected state tsWeather"), qPrintable(failure.attribute("message")));
        QVERIFY(failure.text().startsWith(f.dir.filePath("fails.yaml") + ":5: "));
        QVERIFY(cases.at(2).firstChildElement("error").attribute("message").contains("missing.yaml"));

        QCOMPARE(runStudio({"run", f.path("passes.yaml", kPasses), f.path("fails.yaml", kFails)}).status, 1);
        QCOMPARE(runStudio({"run", f.path("passes.yaml", kPasses)}).status, 0);
    }

    void theShardsRunEachFileOnce()
    {
        Files f;
        QStringList files;
        for (int i = 1; i <= 5; ++i)
            files << f.path(QString("s%1.yaml").arg(i), kPasses);
        const auto passed = [](const StudioResult &r) {
            QStringList lines;
            for (const QByteArray &line : r.output.split('\n'))
                if (line.startsWith("PASS "))
                    lines << QString::fromUtf8(line);
            return lines;
        };
        // In one process each: the parts are cut before any worker would start.
        const QStringList whole = passed(runStudio(QStringList{"run", "--jobs", "1"} + files));
        QCOMPARE(whole.size(), 5);
        for (int parts : {2, 3, 7}) {
            QStringList joined;
            for (int k = 1; k <= parts; ++k) {
                const StudioResult r =
                    runStudio(QStringList{"run", "--jobs", "1", "--shard", QString("%1/%2").arg(k).arg(parts)} + files);
                QVERIFY2(r.status == 0, qPrintable(r.errors));
                joined += passed(r);
            }
            QCOMPARE(joined, whole);
        }
        QCOMPARE(runStudio(QStringList{"run", "--shard", "3/2"} + files).status, 2);
    }

    // Same lines, same report, same JUnit results but for the times, same pictures, same status.
    void anyNumberOfJobsGivesWhatOneProcessGives()
    {
        Files f;
        QVERIFY(QDir(f.dir.path()).mkpath("more"));
        const QStringList files{f.path("passes.yaml", kPasses), f.path("pictures.yaml", kPictures),
                                f.dir.filePath("missing.yaml"), f.path("more/pictures.yaml", kPictures),
                                f.path("fails.yaml", kFails), f.path("more/passes.yaml", kPasses)};
        struct Run {
            StudioResult result;
            QByteArray report;
            QString junit;
            QStringList pictures;
        };
        const auto run = [&](const QString &jobs) {
            const QString out = f.dir.filePath("out-" + jobs), junit = f.dir.filePath("junit-" + jobs + ".xml");
            Run r{runStudio(QStringList{"run", "--jobs", jobs, "--out", out, "--junit", junit} + files), {}, {}, {}};
            r.report = fileContents(out + "/report.html");
            r.junit = QString::fromUtf8(fileContents(junit)).remove(QRegularExpression(" time=\"[^\"]*\"")).replace(out, "DIR");
            r.pictures = filesUnder(out);
            r.result.output = printed(r.result, out);
            return r;
        };
        const Run one = run("1");
        QCOMPARE(one.result.status, 2);
        QVERIFY2(one.result.output.contains("2 passed, 3 failed, 1 unreadable"), one.result.output.constData());
        QVERIFY(one.pictures.contains("pictures-2/window.png"));
        QVERIFY(one.report.contains("2026-10-25 02:30:00"));   // the first of the two readings, in Paris
        for (const QString &jobs : QStringList{"2", "3"}) {
            const Run many = run(jobs);
            QCOMPARE(many.result.status, one.result.status);
            QCOMPARE(many.result.output, one.result.output);
            QCOMPARE(many.report, one.report);
            QCOMPARE(many.junit, one.junit);
            QCOMPARE(many.pictures, one.pictures);
        }
        for (const QString &bad : QStringList{"0", "two", "-1"})
            QCOMPARE(runStudio(QStringList{"run", "--jobs", bad} + files).status, 2);
    }

    void aHugeWaitIsRefusedBeforeAnythingRuns()
    {
        Files f;
        const StudioResult r = runStudio({"run", f.path("huge.yaml", QByteArray(kPasses) + "  - wait: 99999999d\n")});
        QCOMPARE(r.status, 2);
        QVERIFY2(r.errors.contains("huge.yaml:5:11: wait: 99999999d is longer than the longest wait"), qPrintable(r.errors));
        QVERIFY(!r.output.contains("PASS"));
    }

    // The signal goes to the run alone, as `kill -INT` sends it; its workers are told by the run.
    void ctrlCEndsALongWaitWithTheReportOfWhatRan_data()
    {
        QTest::addColumn<QString>("jobs");
        QTest::newRow("in one process") << "1";
        QTest::newRow("in two workers") << "2";
    }

    void ctrlCEndsALongWaitWithTheReportOfWhatRan()
    {
        QFETCH(QString, jobs);
        Files f;
        const QString junit = f.dir.filePath("results.xml");
        QProcess run;
        run.start(HP_STUDIO_BINARY, {"run", "--jobs", jobs, "--junit", junit, f.path("first.yaml", kPasses),
                                     f.path("long.yaml", kLong), f.path("last.yaml", kPasses)});
        QByteArray output;
        while (!output.contains("PASS") && run.waitForReadyRead(60000))
            output += run.readAllStandardOutput();
        QVERIFY2(output.contains("PASS"), output.constData());
        ::kill(pid_t(run.processId()), SIGINT);   // the second scenario is in its wait now, or about to be
        QVERIFY(run.waitForFinished(120000));
        output += run.readAllStandardOutput();
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.exitCode(), 130);
        const QDomDocument doc = validJunit(junit);
        const QDomNodeList cases = doc.elementsByTagName("testcase");
        QVERIFY(output.contains("PASS " + f.dir.filePath("first.yaml").toUtf8()));
        QVERIFY(!output.contains("PASS " + f.dir.filePath("long.yaml").toUtf8()));
        // Almost always the signal finds the long wait running; should the studio not have gone
        // on to it yet, it is not run. In two workers the last may have run beside it.
        const bool longRan = doc.elementsByTagName("failure").size() == 1;
        if (longRan)
            QVERIFY(doc.elementsByTagName("failure").at(0).toElement().attribute("message").startsWith("interrupted"));
        const int notRun = 3 - cases.size();
        QVERIFY2(output.contains(QString("%1 passed, %2 failed; interrupted, %3 not run")
                                     .arg(cases.size() - int(longRan)).arg(int(longRan)).arg(notRun).toUtf8()),
                 output.constData());
        QVERIFY(notRun >= (jobs == "1" ? 1 : 0));
    }

    // Both workers killed, each in a long wait: those two scenarios are crashes, and a new
    // worker runs the one left.
    void aWorkerThatDiesCostsOnlyItsScenario()
    {
        Files f;
        const QString junit = f.dir.filePath("results.xml");
        QProcess run;
        run.start(HP_STUDIO_BINARY, {"run", "--jobs", "2", "--junit", junit, f.path("first.yaml", kPasses),
                                     f.path("long.yaml", kLong), f.path("long-too.yaml", kLong),
                                     f.path("last.yaml", kPasses)});
        QByteArray output;
        while (!output.contains("PASS") && run.waitForReadyRead(60000))
            output += run.readAllStandardOutput();
        QVERIFY2(output.contains("PASS"), output.constData());
        const QList<pid_t> workers = childrenOf(run.processId());
        QCOMPARE(workers.size(), 2);
        for (const pid_t worker : workers)
            ::kill(worker, SIGKILL);
        QVERIFY(run.waitForFinished(120000));
        output += run.readAllStandardOutput();
        QCOMPARE(run.exitCode(), 1);
        for (const char *crashed : {"long.yaml", "long-too.yaml"})
            QVERIFY2(output.contains("FAIL " + f.dir.filePath(crashed).toUtf8() +
                                     ": the process running it ended before it did: it crashed"),
                     output.constData());
        QVERIFY(output.contains("PASS " + f.dir.filePath("last.yaml").toUtf8()));
        QVERIFY(output.contains("2 passed, 2 failed"));
        const QDomDocument doc = validJunit(junit);
        const QDomNodeList cases = doc.elementsByTagName("testcase");
        QCOMPARE(cases.size(), 4);
        for (const int crashed : {1, 2})
            QCOMPARE(cases.at(crashed).firstChildElement("error").attribute("type"), QString("crash"));
    }
};

HP_TEST_MAIN(TestRunCommand)

} // namespace test_run_command

#include "test_run_command.moc"
