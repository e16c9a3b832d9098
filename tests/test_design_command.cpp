// The design on the command line, each command a fresh process: the export draws what no design
// draws, --design reaches run and explore, and a file with an error stops before anything runs.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Result {
    int status = -1;
    QByteArray output;                       // standard output
    QString errors;                          // standard error
};

Result studio(const QStringList &args)
{
    QProcess p;
    p.start(HP_STUDIO_BINARY, args);
    if (!p.waitForFinished(120000))
        return {};
    return {p.exitCode(), p.readAllStandardOutput(), QString::fromUtf8(p.readAllStandardError())};
}

QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void write(const QString &path, const QByteArray &text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

} // namespace

class TestDesignCommand : public QObject {
    Q_OBJECT
private slots:
    void theExportExploresAsTheBuiltInDesign()
    {
        QTemporaryDir dir;
        const QString design = dir.filePath("design.yaml");
        Result r = studio({"design", "export", "--out", design});
        QVERIFY2(r.status == 0, qPrintable(r.errors));
        QCOMPARE(studio({"design", "export"}).output, contents(design));

        r = studio({"explore", "--out", dir.filePath("without")});
        QVERIFY2(r.status == 0, qPrintable(r.errors));
        r = studio({"explore", "--design", design, "--out", dir.filePath("with")});
        QVERIFY2(r.status == 0, qPrintable(r.errors));
        const QStringList screens = QDir(dir.filePath("without")).entryList({"ts*.png"});
        QVERIFY(screens.size() >= 17);
        QCOMPARE(QDir(dir.filePath("with")).entryList({"ts*.png"}), screens);
        for (const QString &screen : screens)
            QVERIFY2(contents(dir.filePath("with/" + screen)) == contents(dir.filePath("without/" + screen)),
                     qPrintable(screen));
        QCOMPARE(contents(dir.filePath("with/transitions.md")), contents(dir.filePath("without/transitions.md")));
    }

    void aDesignReachesTheScenarios()
    {
        QTemporaryDir dir;
        write(dir.filePath("french.yaml"), "texts:\n  \"Time left: %1'\": \"Reste : %1'\"\n");
        write(dir.filePath("sleep.yaml"), "name: Sleep timer in French\n"
                                          "start: \"2026-12-16 23:00:00\"\n"
                                          "steps:\n"
                                          "  - press: ENTER\n"
                                          "  - expect: {caption: {lblTimeLeft: \"Reste : 60'\"}}\n");
        Result r = studio({"run", "--design", dir.filePath("french.yaml"), dir.filePath("sleep.yaml"), "--out",
                           dir.filePath("french")});
        QVERIFY2(r.status == 0 && r.output.contains("1 passed, 0 failed"), r.output.constData());
        r = studio({"run", dir.filePath("sleep.yaml"), "--out", dir.filePath("built-in")});
        QVERIFY2(r.status == 1 && r.output.contains("found \"Time left: 60'\""), r.output.constData());
    }

    void aDesignWithAnErrorStopsTheCommand_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("explore") << QStringList{"explore", "--out", "OUT"};
        QTest::newRow("run") << QStringList{"run", "SCENARIO"};
    }

    void aDesignWithAnErrorStopsTheCommand()
    {
        QFETCH(QStringList, args);
        QTemporaryDir dir;
        const QString bad = dir.filePath("bad.yaml");
        write(bad, "elements:\n  lblDate: {font: {size: big}}\n");
        write(dir.filePath("scenario.yaml"), "name: x\nstart: \"2026-12-16 23:00:00\"\nsteps:\n  - press: UP\n");
        args.replaceInStrings("OUT", dir.filePath("out")).replaceInStrings("SCENARIO", dir.filePath("scenario.yaml"));
        const Result r = studio(args << "--design" << bad);
        QCOMPARE(r.status, 2);
        QVERIFY2(r.errors.contains(bad + ":2:26: font.size must be a whole number"), qPrintable(r.errors));
        QVERIFY(!QDir(dir.filePath("out")).exists());
    }
};

QTEST_MAIN(TestDesignCommand)
#include "test_design_command.moc"
