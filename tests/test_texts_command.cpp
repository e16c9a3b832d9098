// `texts export` as a translator's tools read it, a fresh process each time: every text of the
// design with the elements, screens and room of each, as a .ts file and as XLIFF, both read by
// Debian's own lconvert and lrelease; and exit status 2 for bad usage.
#include "test_main.h"
#include "studio_command.h"

#include "model/design.h"

#include <QDomDocument>
#include <QTemporaryDir>
#include <QTranslator>
#include <map>

namespace test_texts_command {

namespace {

const QString QtTools = "/usr/lib/qt6/bin/";

struct Message {
    QString comment;                         // <extracomment> in a .ts, the developer's note in XLIFF
    QString maxwidth;                        // XLIFF only
};

QDomDocument document(const QString &path)
{
    QDomDocument doc;
    doc.setContent(fileContents(path));
    return doc;
}

// The messages of a .ts file or an XLIFF file, by source.
std::map<QString, Message> messages(const QString &path)
{
    const QDomDocument doc = document(path);
    const bool ts = doc.documentElement().tagName() == "TS";
    std::map<QString, Message> out;
    const QDomNodeList units = doc.elementsByTagName(ts ? "message" : "trans-unit");
    for (int i = 0; i < units.size(); ++i) {
        const QDomElement unit = units.at(i).toElement();
        out[unit.firstChildElement("source").text()] = {unit.firstChildElement(ts ? "extracomment" : "note").text(),
                                                        unit.attribute("maxwidth")};
    }
    return out;
}

QStringList sources(const std::map<QString, Message> &messages)
{
    QStringList out;
    for (const auto &[source, m] : messages)
        out << source;
    return out;
}

// Runs one of Qt's tools; its output where it fails.
QString tool(const QString &name, const QStringList &args)
{
    QProcess p;
    p.start(QtTools + name, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return name + " failed: " + QString::fromUtf8(p.readAllStandardError() + p.readAllStandardOutput());
    return {};
}

} // namespace

class TestTextsCommand : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString ts;

private slots:
    void initTestCase()
    {
        QVERIFY2(QFile::exists(QtTools + "lconvert") && QFile::exists(QtTools + "lrelease"),
                 "install qt6-l10n-tools (tools/install-deps.sh test)");
        ts = dir.filePath("device_de.ts");
        const StudioResult r = runStudio({"texts", "export", "--out", ts, "--locale", "de_DE"});
        QVERIFY2(r.status == 0, qPrintable(r.errors));
    }

    // The rooms the built-in design leaves, as its elements' places give them: a label of fixed
    // size its width, one sized to its text what lies before its right neighbour (lblAlarm1 before
    // lblTimeAlarm1, which the snooze label covers) or its parent's edge.
    void everyTextHasItsPlacesAndRoom_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("comment");
        QTest::newRow("fixed size") << "Brightness" << "lblBrightness (37 px bold) room: 195 px on tsDisplay-tdBrightness";
        QTest::newRow("radio item") << "Run Once"
                                    << "rgAlarmDays (27 px bold) room: 465 px on tsClockAlarm1-tdDays, tsClockAlarm2-tdDays";
        QTest::newRow("filled, %1 a number") << "Time left: %1'"
                                             << "lblTimeLeft (16 px bold) room: 105 px on tsClockRadioSleeptimer-tdClockRadio";
        QTest::newRow("sized to its text, a neighbour") << "SD" << "lblSD (32 px bold) room: 64 px on tsClock-tdClock, ";
        QTest::newRow("sized to its text, the page's edge") << "@larm 2" << "lblAlarmAlarm (64 px bold) room: 473 px on tsClockAlarm2-tdAlarm, ";
        // Shown for a moment after a key: in the design's element, on no screen the explorer keeps.
        QTest::newRow("shown for a moment") << "Vol: %1" << "lblVolume (21 px bold) room: 96 px on no screen the explorer reaches";
    }
    void everyTextHasItsPlacesAndRoom()
    {
        QFETCH(QString, source);
        QFETCH(QString, comment);
        const std::map<QString, Message> found = messages(ts);
        QVERIFY(found.count(source));
        QVERIFY2(found.at(source).comment.startsWith(comment), qPrintable(found.at(source).comment));
    }

    void theFileHoldsEveryTextOfTheDesign()
    {
        const QDomDocument doc = document(ts);
        QCOMPARE(doc.documentElement().attribute("language"), QString("de_DE"));
        QCOMPARE(doc.documentElement().firstChildElement("context").firstChildElement("name").text(), QString("Device"));
        const std::map<QString, Message> found = messages(ts);
        QCOMPARE(sources(found), builtInDesign().texts.keys());
        int placed = 0;
        for (const auto &[source, m] : found)
            placed += m.comment.contains(" room: ") ? 1 : 0;
        // Only two of the device's texts are in no element the explorer or the design shows them in.
        QCOMPARE(placed, int(found.size()) - 2);
    }

    void qtsToolsReadTheTsFile()
    {
        const QString xlf = dir.filePath("converted.xlf"), back = dir.filePath("back.ts");
        QString failed = tool("lconvert", {"-i", ts, "-o", xlf});
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        failed = tool("lconvert", {"-i", xlf, "-o", back});
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        const std::map<QString, Message> before = messages(ts), after = messages(back);
        QCOMPARE(sources(after), sources(before));
        for (const auto &[source, m] : before)
            QCOMPARE(after.at(source).comment, m.comment);

        // A translation put in by hand, as Linguist would, becomes a .qm that Qt's translator reads.
        QDomDocument doc = document(ts);
        const QDomNodeList list = doc.elementsByTagName("message");
        for (int i = 0; i < list.size(); ++i) {
            QDomElement message = list.at(i).toElement();
            if (message.firstChildElement("source").text() == "snooze") {
                QDomElement translation = message.firstChildElement("translation");
                translation.removeAttribute("type");
                translation.appendChild(doc.createTextNode("Schlummern"));
            }
        }
        const QString translated = dir.filePath("translated.ts"), qm = dir.filePath("translated.qm");
        writeFile(translated, doc.toByteArray());
        failed = tool("lrelease", {translated, "-qm", qm});
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QTranslator translator;
        QVERIFY(translator.load(qm));
        QCOMPARE(translator.translate("Device", "snooze"), QString("Schlummern"));
    }

    void theXliffExportGivesEachRoomAsMaxwidth()
    {
        const QString xlf = dir.filePath("device_de.xlf");
        const StudioResult r = runStudio({"texts", "export", "--out", xlf, "--format", "xliff", "--locale", "de_DE"});
        QVERIFY2(r.status == 0, qPrintable(r.errors));
        const QDomElement file = document(xlf).documentElement().firstChildElement("file");
        QCOMPARE(file.attribute("target-language"), QString("de-DE"));
        const std::map<QString, Message> exported = messages(xlf), asTs = messages(ts);
        QCOMPARE(sources(exported), sources(asTs));
        QCOMPARE(exported.at("Brightness").maxwidth, QString("195"));
        QCOMPARE(exported.at("Vol: %1").maxwidth, QString("96"));
        // The narrowest of a text's elements bounds it: lblAlarm1 leaves "@1" 49 pixels where the snooze label shows.
        QCOMPARE(exported.at("@1").maxwidth, QString("49"));
        QCOMPARE(exported.at("Light: %1").maxwidth, QString());
        for (const auto &[source, m] : exported)
            QCOMPARE(m.comment, asTs.at(source).comment);

        const QString back = dir.filePath("from-xliff.ts");
        const QString failed = tool("lconvert", {"-i", xlf, "-o", back});
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QCOMPARE(sources(messages(back)), sources(asTs));
        QCOMPARE(messages(back).at("Brightness").comment, asTs.at("Brightness").comment);
    }

    void badUsageIsStatusTwo_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("said");
        QTest::newRow("no --out") << QStringList{"texts", "export"} << "--out FILE";
        QTest::newRow("no export") << QStringList{"texts", "--out", "x.ts"} << "texts export --out FILE";
        QTest::newRow("unknown format") << QStringList{"texts", "export", "--out", "x.ts", "--format", "po"} << "ts or xliff";
        QTest::newRow("unknown locale") << QStringList{"texts", "export", "--out", "x.ts", "--locale", "xx_QQ"} << "xx_QQ";
        QTest::newRow("several locales") << QStringList{"texts", "export", "--out", "x.ts", "--locale", "de_DE,fr_FR"} << "one locale";
    }
    void badUsageIsStatusTwo()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, said);
        QTemporaryDir here;
        QProcess p;
        p.setWorkingDirectory(here.path());
        p.start(HP_STUDIO_BINARY, args);
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 2);
        QVERIFY2(QString::fromUtf8(p.readAllStandardError()).contains(said), qPrintable(said));
        QVERIFY(!QFile::exists(here.filePath("x.ts")));
    }
};

HP_TEST_MAIN(TestTextsCommand)

} // namespace test_texts_command

#include "test_texts_command.moc"
