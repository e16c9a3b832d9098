// `run` as CI and people use it, each a fresh process: JUnit XML valid against the common form,
// the exit statuses 0, 1, 2 and 130, a huge wait refused before anything runs, Ctrl+C ending a
// long wait with the report of what ran.
#include "studio_command.h"

#include <QDomDocument>
#include <QTemporaryDir>
#include <csignal>

namespace {

const QByteArray kPasses = "name: The clock at the start\nstart: \"2026-12-18 07:29:40\"\nsteps:\n"
                           "  - expect: {state: tsClock, display: tdClock}\n";
const QByteArray kFails = "name: The weather at the start\nstart: \"2026-12-18 07:29:40\"\nsteps:\n"
                          "  - press: UP\n"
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
        const QStringList whole = passed(runStudio(QStringList{"run"} + files));
        QCOMPARE(whole.size(), 5);
        for (int parts : {2, 3, 7}) {
            QStringList joined;
            for (int k = 1; k <= parts; ++k) {
                const StudioResult r = runStudio(QStringList{"run", "--shard", QString("%1/%2").arg(k).arg(parts)} + files);
                QVERIFY2(r.status == 0, qPrintable(r.errors));
                joined += passed(r);
            }
            QCOMPARE(joined, whole);
        }
        QCOMPARE(runStudio(QStringList{"run", "--shard", "3/2"} + files).status, 2);
    }

    void aHugeWaitIsRefusedBeforeAnythingRuns()
    {
        Files f;
        const StudioResult r = runStudio({"run", f.path("huge.yaml", QByteArray(kPasses) + "  - wait: 99999999d\n")});
        QCOMPARE(r.status, 2);
        QVERIFY2(r.errors.contains("huge.yaml:5:11: wait: 99999999d is longer than the longest wait"), qPrintable(r.errors));
        QVERIFY(!r.output.contains("PASS"));
    }

    void ctrlCEndsALongWaitWithTheReportOfWhatRan()
    {
        Files f;
        const QString junit = f.dir.filePath("results.xml");
        QProcess run;
        run.start(HP_STUDIO_BINARY, {"run", "--junit", junit, f.path("first.yaml", kPasses),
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
        // Almost always the signal finds the long wait running; should the studio not have
        // gone on from the first scenario yet, the second is not started at all.
        if (output.contains("1 passed, 0 failed; interrupted, 2 not run")) {
            QCOMPARE(doc.elementsByTagName("testcase").size(), 1);
            return;
        }
        QVERIFY2(output.contains("1 passed, 1 failed; interrupted, 1 not run"), output.constData());
        QCOMPARE(doc.elementsByTagName("testcase").size(), 2);
        QVERIFY(doc.elementsByTagName("failure").at(0).toElement().attribute("message").startsWith("interrupted"));
    }
};

QTEST_MAIN(TestRunCommand)
#include "test_run_command.moc"
