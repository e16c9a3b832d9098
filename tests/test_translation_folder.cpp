// A folder of translations: the locale's own file before its language's, a .ts before the .qm of
// the same name; in a .ts only finished, non-empty translations count, as `lrelease -nounfinished`
// keeps them; a .qm is read by Qt's translator.
#include "test_main.h"
#include "studio_command.h"

#include "studio/rig/translations.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace test_translation_folder {

using namespace studio;

namespace {

// A .ts of the device's context: each row a source, its translation and its type attribute.
QByteArray ts(const std::vector<std::array<QString, 3>> &messages)
{
    QString out = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\">\n"
                  "<context><name>Device</name>\n";
    for (const auto &[source, translation, type] : messages)
        out += QString("<message><source>%1</source><translation%2>%3</translation></message>\n")
                   .arg(source, type.isEmpty() ? QString() : " type=\"" + type + "\"", translation);
    return (out + "</context>\n</TS>\n").toUtf8();
}

QString wording(const std::shared_ptr<const TranslationFolder> &folder, const QString &locale, const char *source)
{
    const std::shared_ptr<const QTranslator> t = folder->forLocale(locale);
    return t ? t->translate("Device", source) : QString("(no file)");
}

} // namespace

class TestTranslationFolder : public QObject {
    Q_OBJECT
private slots:
    void eachLocaleFindsItsFile()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath("device_de.ts"), ts({{"snooze", "Schlummern", ""}, {"Weather", "Wetter", "unfinished"},
                                                   {"Display", "", ""}, {"Brightness", "Helligkeit", "vanished"}}));
        writeFile(dir.filePath("device_de_CH.ts"), ts({{"snooze", "Nickerchen", ""}}));
        // A .qm made by lrelease, and a .ts of the same name that wins over it.
        const QString source = dir.filePath("made.ts");
        writeFile(source, ts({{"snooze", "Pisolino", ""}}));
        QProcess lrelease;
        lrelease.start("/usr/lib/qt6/bin/lrelease", {source, "-qm", dir.filePath("device_it.qm")});
        QVERIFY(lrelease.waitForFinished(60000) && lrelease.exitCode() == 0);
        QVERIFY(QFile::copy(dir.filePath("device_it.qm"), dir.filePath("device_fr.qm")));
        writeFile(dir.filePath("device_fr.ts"), ts({{"snooze", "Somnoler", ""}}));

        QString error;
        const std::shared_ptr<const TranslationFolder> folder = TranslationFolder::read(dir.path(), &error);
        QVERIFY2(folder, qPrintable(error));
        const struct {
            const char *locale, *source, *expected;
        } rows[] = {
            {"de_CH", "snooze", "Nickerchen"},   // the locale's own file
            {"de_AT", "snooze", "Schlummern"},   // its language's
            {"de_DE", "Weather", ""},            // unfinished: the design's wording shows
            {"de_DE", "Display", ""},            // empty
            {"de_DE", "Brightness", ""},         // vanished
            {"de_DE", "Vol: %1", ""},            // not in the file
            {"it_IT", "snooze", "Pisolino"},     // a .qm
            {"fr_FR", "snooze", "Somnoler"},     // the .ts before the .qm
            {"es_ES", "snooze", "(no file)"},
        };
        for (const auto &row : rows)
            QVERIFY2(wording(folder, row.locale, row.source) == QString::fromUtf8(row.expected),
                     qPrintable(QString("%1 %2: %3").arg(row.locale, row.source, wording(folder, row.locale, row.source))));
    }

    void aFileQtCannotReadIsAnError_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("said");
        QTest::newRow("not XML") << "device_de.ts" << QByteArray("<TS><context>") << "device_de.ts:1:";
        QTest::newRow("not a .ts") << "device_de.ts" << QByteArray("<?xml version=\"1.0\"?><html/>") << "its root is not <TS>";
        QTest::newRow("not a .qm") << "device_de.qm" << QByteArray("garbage") << "not a translation file Qt reads";
    }
    void aFileQtCannotReadIsAnError()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, contents);
        QFETCH(QString, said);
        QTemporaryDir dir;
        writeFile(dir.filePath(file), contents);
        QString error;
        QVERIFY(!TranslationFolder::read(dir.path(), &error));
        QVERIFY2(error.contains(said), qPrintable(error));
    }
};

HP_TEST_GUILESS_MAIN(TestTranslationFolder)

} // namespace test_translation_folder

#include "test_translation_folder.moc"
