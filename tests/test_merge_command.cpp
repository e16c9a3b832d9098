// `merge` as CI uses it, each a fresh process: three shards of a run of the project's
// scenarios (one of them failing, two of one name) and of a lint in three locales, joined,
// give what the whole gives in one piece, but for times; parts that make no whole are
// refused, naming the part.
#include "test_main.h"
#include "studio_command.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace test_merge_command {

namespace {

const QByteArray kFails = "name: The weather at the start\nstart: \"2026-12-18 07:29:40\"\nsteps:\n"
                          "  - press: UP\n"
                          "  - expect: {state: tsWeather}\n";

// Every file under `dir` by its path there, with its bytes, the times and `dir` itself taken out.
std::map<QString, QByteArray> contentsUnder(const QString &dir)
{
    std::map<QString, QByteArray> files;
    QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files[QDir(dir).relativeFilePath(path)] = QString::fromUtf8(fileContents(path))
                                                      .remove(QRegularExpression("\"seconds\":[0-9.e-]+,?"))
                                                      .replace(dir, "DIR")
                                                      .toUtf8();
    }
    return files;
}

QString withoutTimes(const QString &junit, const QString &dir)
{
    return QString::fromUtf8(fileContents(junit)).remove(QRegularExpression(" time=\"[^\"]*\"")).replace(dir, "DIR");
}

// A list of names as lines, so that QCOMPARE shows the first that differs.
QStringList names(const std::map<QString, QByteArray> &files)
{
    QStringList list;
    for (const auto &[name, bytes] : files)
        list << name;
    return list;
}

} // namespace

class TestMergeCommand : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QStringList m_files;                     // the run's, in order
    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    // The scenarios, then a copy of the first under its own name in another folder, and one that
    // fails: the whole run names the copy's folder "-2", and its part alone would not.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        for (const QString &name : QDir(HP_SCENARIOS_DIR).entryList({"*.yaml"}, QDir::Files, QDir::Name))
            m_files << QString(HP_SCENARIOS_DIR "/") + name;
        QVERIFY(m_files.size() >= 6);
        QVERIFY(QDir(m_dir.path()).mkpath("more"));
        QVERIFY(QFile::copy(m_files.first(), path("more/" + QFileInfo(m_files.first()).fileName())));
        m_files << path("more/" + QFileInfo(m_files.first()).fileName());
        writeFile(path("fails.yaml"), kFails);
        m_files << path("fails.yaml");
    }

    void threeShardsOfARunMergeToTheWholeRun()
    {
        const StudioResult whole =
            runStudio(QStringList{"run", "--quiet", "--out", path("whole"), "--junit", path("whole.xml")} + m_files);
        QCOMPARE(whole.status, 1);
        QVERIFY(QFileInfo(path("whole/" + QFileInfo(m_files.first()).completeBaseName() + "-2")).isDir());
        for (int k = 1; k <= 3; ++k) {
            const StudioResult part = runStudio(QStringList{"run", "--quiet", "--jobs", "1", "--shard",
                                                            QString("%1/3").arg(k), "--out", path(QString("run-%1").arg(k))}
                                                + m_files);
            QVERIFY2(part.status == (k == 3 ? 1 : 0), qPrintable(part.errors));
        }
        // In any order.
        const StudioResult merged = runStudio({"merge", "--out", path("merged"), "--junit", path("merged.xml"),
                                               path("run-3"), path("run-1"), path("run-2")});
        QVERIFY2(merged.status == 1, qPrintable(merged.errors));
        QVERIFY2(merged.output.contains(whole.output.trimmed().split('\n').last()), merged.output.constData());

        QCOMPARE(withoutTimes(path("merged.xml"), path("merged")), withoutTimes(path("whole.xml"), path("whole")));
        const auto wholeFiles = contentsUnder(path("whole")), mergedFiles = contentsUnder(path("merged"));
        QCOMPARE(names(mergedFiles), names(wholeFiles));
        for (const auto &[name, bytes] : wholeFiles)
            QVERIFY2(mergedFiles.at(name) == bytes, qPrintable(name));
        QVERIFY(wholeFiles.count("fails/fails-failure-line-5.png"));

        // The parts and the output named from the working folder, as on a command line; the JUnit file
        // may go into the folder merge makes, as it may into run's.
        const StudioResult inside = runStudio({"merge", "--out", "merged-2", "--junit", "merged-2/junit.xml", "run-1",
                                               "run-2", "run-3"},
                                              QProcessEnvironment::systemEnvironment(), m_dir.path());
        QVERIFY2(inside.status == 1, qPrintable(inside.errors));
        QCOMPARE(withoutTimes(path("merged-2/junit.xml"), "merged-2"), withoutTimes(path("whole.xml"), path("whole")));
        QStringList withJunit = names(wholeFiles) << "junit.xml";
        withJunit.sort();
        QCOMPARE(names(contentsUnder(path("merged-2"))), withJunit);
    }

    void threeShardsOfALintMergeToTheWholeLint()
    {
        const QStringList lint{"lint", "--quiet", "--locales", "fr_FR,de_DE,pt_BR", "--accepted", HP_LINT_DIR "/accepted.txt"};
        const StudioResult whole = runStudio(lint + QStringList{"--out", path("lint-whole")});
        QVERIFY2(whole.status == 0, qPrintable(whole.errors));
        for (int k = 1; k <= 3; ++k) {
            const StudioResult part =
                runStudio(lint + QStringList{"--shard", QString("%1/3").arg(k), "--out", path(QString("lint-%1").arg(k))});
            QVERIFY2(part.status == 0, qPrintable(part.errors));
        }
        const StudioResult merged =
            runStudio({"merge", "--out", path("lint-merged"), path("lint-2"), path("lint-3"), path("lint-1")});
        QVERIFY2(merged.status == 0, qPrintable(merged.errors));
        QCOMPARE(merged.output, whole.output);       // the findings' lines
        const auto wholeFiles = contentsUnder(path("lint-whole")), mergedFiles = contentsUnder(path("lint-merged"));
        QCOMPARE(names(mergedFiles), names(wholeFiles));
        for (const auto &[name, bytes] : wholeFiles)
            QVERIFY2(mergedFiles.at(name) == bytes, qPrintable(name));
        QVERIFY(wholeFiles.at("findings.tsv").count('\n') > 10);
        QVERIFY(wholeFiles.at("findings.tsv").contains("\tyes\t"));   // judged by the accepted file
    }

    // Each refused before anything is written, naming the part.
    void partsThatMakeNoWholeAreRefused_data()
    {
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<QString>("error");
        QTest::newRow("missing") << QStringList{"small-1", "small-3"} << "merge: part 2/3 is missing";
        QTest::newRow("twice") << QStringList{"small-1", "small-2", "small-3", "small-2"} << "part 2/3 is given twice: ";
        QTest::newRow("a lint among runs") << QStringList{"small-1", "small-2", "lint-en"}
                                           << "lint-en (part 3/3 of a lint) is not of the same kind";
        QTest::newRow("another N") << QStringList{"small-1", "small-2", "small-3", "other-n"}
                                   << "other-n (part 1/2 of a run) is not one of 3 parts";
        QTest::newRow("other files") << QStringList{"small-1", "small-2", "other-files"}
                                     << "other-files (part 3/3 of a run) was made with other options than";
        QTest::newRow("no part") << QStringList{"small-1", "more"} << "more is no part of a run";
    }

    void partsThatMakeNoWholeAreRefused()
    {
        QFETCH(QStringList, parts);
        QFETCH(QString, error);
        // Parts of a run of three small files, one a part, and of runs not of that run.
        const QStringList small{m_files.last(), m_files[m_files.size() - 2], m_files.last()};
        for (int k = 1; k <= 3 && !QFileInfo::exists(path("small-3")); ++k)
            QCOMPARE(runStudio(QStringList{"run", "--quiet", "--shard", QString("%1/3").arg(k), "--out",
                                           path(QString("small-%1").arg(k))} + small).status, k == 2 ? 0 : 1);
        if (!QFileInfo::exists(path("other-n"))) {
            QCOMPARE(runStudio(QStringList{"run", "--quiet", "--shard", "1/2", "--out", path("other-n")} + small).status, 1);
            QCOMPARE(runStudio({"run", "--quiet", "--shard", "3/3", "--out", path("other-files"), m_files[0],
                                m_files[1], m_files[2]}).status, 0);
            const int lint = runStudio({"lint", "--quiet", "--locales", "en_US", "--shard", "3/3", "--out", path("lint-en")}).status;
            QVERIFY(lint == 0 || lint == 1);
        }
        QStringList args{"merge", "--out", path("refused")};
        for (const QString &part : parts)
            args << path(part);
        const StudioResult r = runStudio(args);
        QCOMPARE(r.status, 2);
        QVERIFY2(r.errors.contains(error), qPrintable(r.errors));
        QVERIFY(!QFileInfo::exists(path("refused")));
    }
};

HP_TEST_MAIN(TestMergeCommand)

} // namespace test_merge_command

#include "test_merge_command.moc"
