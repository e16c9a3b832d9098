// The design on the command line, each command a fresh process: the export draws what no design
// draws, --design reaches run and explore, and a file with an error stops before anything runs.
#include "test_main.h"
#include "studio_command.h"

#include <QDir>
#include <QTemporaryDir>

namespace test_design_command {

class TestDesignCommand : public QObject {
    Q_OBJECT
private slots:
    void theExportExploresAsTheBuiltInDesign()
    {
        QTemporaryDir dir;
        const QString design = dir.filePath("design.yaml");
        StudioResult r = runStudio({"design", "export", "--out", design});
        QVERIFY2(r.status == 0, qPrintable(r.errors));
        QCOMPARE(runStudio({"design", "export"}).output, fileContents(design));

        r = runStudio({"explore", "--out", dir.filePath("without")});
        QVERIFY2(r.status == 0, qPrintable(r.errors));
        r = runStudio({"explore", "--design", design, "--out", dir.filePath("with")});
        QVERIFY2(r.status == 0, qPrintable(r.errors));
        const QStringList screens = QDir(dir.filePath("without")).entryList({"ts*.png"});
        QVERIFY(screens.size() >= 17);
        QCOMPARE(QDir(dir.filePath("with")).entryList({"ts*.png"}), screens);
        for (const QString &screen : screens)
            QVERIFY2(fileContents(dir.filePath("with/" + screen)) == fileContents(dir.filePath("without/" + screen)),
                     qPrintable(screen));
        QCOMPARE(fileContents(dir.filePath("with/transitions.md")), fileContents(dir.filePath("without/transitions.md")));
    }

    void aDesignReachesTheScenarios()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath("french.yaml"), "texts:\n  \"Time left: %1'\": \"Reste : %1'\"\n");
        writeFile(dir.filePath("sleep.yaml"), "name: Sleep timer in French\n"
                                          "start: \"2026-12-16 23:00:00\"\n"
                                          "steps:\n"
                                          "  - press: ENTER\n"
                                          "  - expect: {caption: {lblTimeLeft: \"Reste : 60'\"}}\n");
        StudioResult r = runStudio({"run", "--design", dir.filePath("french.yaml"), dir.filePath("sleep.yaml"), "--out",
                           dir.filePath("french")});
        QVERIFY2(r.status == 0 && r.output.contains("1 passed, 0 failed"), r.output.constData());
        r = runStudio({"run", dir.filePath("sleep.yaml"), "--out", dir.filePath("built-in")});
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
        writeFile(bad, "elements:\n  lblDate: {font: {size: big}}\n");
        writeFile(dir.filePath("scenario.yaml"), "name: x\nstart: \"2026-12-16 23:00:00\"\nsteps:\n  - press: UP\n");
        args.replaceInStrings("OUT", dir.filePath("out")).replaceInStrings("SCENARIO", dir.filePath("scenario.yaml"));
        const StudioResult r = runStudio(args << "--design" << bad);
        QCOMPARE(r.status, 2);
        QVERIFY2(r.errors.contains(bad + ":2:26: font.size must be a whole number"), qPrintable(r.errors));
        QVERIFY(!QDir(dir.filePath("out")).exists());
    }
};

HP_TEST_MAIN(TestDesignCommand)

} // namespace test_design_command

#include "test_design_command.moc"
