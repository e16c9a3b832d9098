// `prototype` as a designer runs it, a fresh process each time: the page of the built-in design is
// one file under 3 MB whose screens are the accepted storyboard's pictures and whose table leads
// where the storyboard's transitions do; --translations adds a language for each file, --locale
// picks the first (alone without --translations). Bad input is status 2 with nothing written.
#include "test_main.h"
#include "studio_command.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace test_prototype_command {

namespace {

// Serves under two file names, device_de.ts and device_qq.ts; the second is expected to be refused
// for its name, although the language attribute says "de" in both.
const QByteArray kGerman = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"de\">\n"
                           "<context><name>Device</name>\n<message><source>Brightness</source>"
                           "<translation>Helligkeit</translation></message>\n</context>\n</TS>\n";

// The JSON the page's script reads.
QJsonObject pageData(const QByteArray &html)
{
    // The lazy group stops at the first closing tag, and the dot has to match line breaks in case
    // the JSON spans lines. Without a match the result is an empty object, so the callers'
    // comparisons fail instead of crashing.
    const QRegularExpression script("<script type=\"application/json\" id=\"prototype-data\">(.*?)</script>",
                                    QRegularExpression::DotMatchesEverythingOption);
    return QJsonDocument::fromJson(script.match(QString::fromUtf8(html)).captured(1).toUtf8()).object();
}

// Gives a null image for anything but a base64 PNG data URI, so a missing picture fails the
// caller's size or pixel comparison.
QImage picture(const QString &dataUri)
{
    const QString prefix = "data:image/png;base64,";
    if (!dataUri.startsWith(prefix))
        return QImage();
    return QImage::fromData(QByteArray::fromBase64(dataUri.mid(prefix.size()).toLatin1()), "PNG");
}

// Keeps the page's order, since which language comes first is part of what is tested.
QStringList locales(const QJsonObject &data)
{
    QStringList out;
    for (const QJsonValue &l : data.value("languages").toArray())
        out << l.toObject().value("locale").toString();
    return out;
}

} // namespace

// Each test runs the program, then reads the page back through pageData, or checks the error text
// and that nothing was written. The folder with the German file is made once, before the tests,
// and they only read it; pages go into the shared folder under a name for each test.
class TestPrototypeCommand : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString translations;

private slots:
    void initTestCase()
    {
        translations = dir.filePath("translations");
        QVERIFY(QDir().mkpath(translations));
        writeFile(translations + "/device_de.ts", kGerman);
    }

    void theBuiltInDesignIsOneFileUnderThreeMegabytesOfTheStoryboardsScreens()
    {
        const QString page = dir.filePath("proto.html");
        const StudioResult r = runStudio({"prototype", "--out", page});
        QVERIFY2(r.status == 0, qPrintable(r.errors));
        const QByteArray html = fileContents(page);
        // The size printed has to be that of the file as it is on disk, in bytes.
        QCOMPARE(QString::fromUtf8(r.output), QString("%1 (%2 bytes)\n").arg(page).arg(html.size()));
        QVERIFY2(html.size() < 3 * 1024 * 1024, qPrintable(QString::number(html.size())));
        // No address of anything outside: base64 has no colon, so "://" is only ever a URL's.
        QVERIFY(!html.contains("://") && !html.contains("<link"));

        const QJsonObject data = pageData(html);
        // With neither --translations nor --locale the page holds one language, named "C".
        QCOMPARE(locales(data), QStringList{"C"});
        const QJsonObject pictures = data.value("languages").toArray().at(0).toObject().value("pictures").toObject();
        // Comparing the whole lists finds both a screen the page lacks and one the storyboard does
        // not have. The list is not const because replaceInStrings changes it in place, turning
        // "tsClock-tdClock.png" into "tsClock-tdClock".
        QStringList accepted = QDir(HP_STORYBOARD_DIR).entryList({"ts*-td*.png"});
        QCOMPARE(pictures.keys(), accepted.replaceInStrings(".png", ""));
        for (const QString &screen : pictures.keys()) {
            const QImage shown = picture(pictures.value(screen).toString());
            // Both sides are brought to one format, so the pixels are compared and not the way
            // each PNG happens to store them.
            QVERIFY2(shown.convertToFormat(QImage::Format_RGB32) ==
                         QImage(QString(HP_STORYBOARD_DIR "/%1.png").arg(screen)).convertToFormat(QImage::Format_RGB32),
                     qPrintable(screen));
        }
        // A move of the accepted storyboard; of an alarm event that rings or not by whether the alarm is
        // on, the ring; and an event as it is called on the snoozing screen.
        const QJsonObject moves = data.value("moves").toObject();
        // Moves are looked up by screen, then by event, and give the screen led to: RIGHT on
        // tsClockAlarm1-tdDays leads to tsClockAlarm1-tdHour.
        QCOMPARE(moves.value("tsClockAlarm1-tdDays").toObject().value("RIGHT").toString(), QString("tsClockAlarm1-tdHour"));
        QCOMPARE(moves.value("tsClock-tdClock").toObject().value("Alarm1Timer").toString(),
                 QString("tsClockRadioAlarm-tdClockRadio"));
        QCOMPARE(data.value("events").toObject().value("tsClockRadioAlarm-tdClock").toObject().value("Alarm2Timer").toString(),
                 QString("alarm 2's snooze ends"));
    }

    void theLanguagesAreTheTranslationsWithTheLocaleFirst_data()
    {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QStringList>("languages");
        // TRANSLATIONS stands for the folder made in initTestCase; the test puts the path in
        // before running the program.
        QTest::newRow("translations") << QStringList{"--translations", "TRANSLATIONS"} << QStringList{"C", "de"};
        // Asking for "de" names the language in full as "de_DE" and moves it ahead of "C"; the
        // German file does not add a second entry "de".
        QTest::newRow("translations, de first") << QStringList{"--translations", "TRANSLATIONS", "--locale", "de"}
                                               << QStringList{"de_DE", "C"};
        // Without --translations the chosen locale replaces "C" instead of joining it.
        QTest::newRow("a pseudo-locale alone") << QStringList{"--locale", "en_XA"} << QStringList{"en_XA"};
    }
    void theLanguagesAreTheTranslationsWithTheLocaleFirst()
    {
        QFETCH(QStringList, options);
        QFETCH(QStringList, languages);
        const QString page = dir.filePath("languages.html");
        const StudioResult r = runStudio(QStringList{"prototype", "--out", page} + options.replaceInStrings("TRANSLATIONS", translations));
        QVERIFY2(r.status == 0, qPrintable(r.errors));
        const QJsonObject data = pageData(fileContents(page));
        QCOMPARE(locales(data), languages);
        // Each language's screens drawn in it: the brightness screen shows its own wording.
        const QImage builtIn(HP_STORYBOARD_DIR "/tsDisplay-tdBrightness.png");
        for (const QJsonValue &l : data.value("languages").toArray()) {
            const QImage shown = picture(l.toObject().value("pictures").toObject().value("tsDisplay-tdBrightness").toString());
            // A picture that is missing or cannot be decoded has size 0 by 0 and stops here,
            // before it could pass below as merely different from the built-in screen.
            QCOMPARE(shown.size(), QSize(481, 329));
            const bool same = shown.convertToFormat(QImage::Format_RGB32) == builtIn.convertToFormat(QImage::Format_RGB32);
            // Works both ways: "C" must match the accepted picture and every other locale must
            // differ from it. For "de_DE", same has to be false, which shows that the translated
            // wording reached the drawing.
            QVERIFY2(same == (l.toObject().value("locale").toString() == "C"), qPrintable(l.toObject().value("locale").toString()));
        }
    }

    void badInputIsStatusTwoAndWritesNothing_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("said");
        // Words in capitals, such as OUT or LOCKED, stand for paths that exist only once the test
        // has made its folder; they are filled in both in the arguments and in the expected
        // message.
        QTest::newRow("no --out") << QStringList{"prototype"} << "prototype: say where the page goes with --out FILE";
        QTest::newRow("a file named") << QStringList{"prototype", "x.yaml", "--out", "OUT"} << "prototype takes no files";
        QTest::newRow("--out under a file") << QStringList{"prototype", "--out", "AFILE/proto.html"}
                                            << "prototype: cannot write AFILE/proto.html: not a directory";
        QTest::newRow("--out in a locked folder") << QStringList{"prototype", "--out", "LOCKED/proto.html"}
                                                  << "prototype: cannot write LOCKED/proto.html: permission denied";
        QTest::newRow("two locales") << QStringList{"prototype", "--out", "OUT", "--locale", "de,fr"}
                                     << "prototype: --locale takes one locale";
        QTest::newRow("missing translations") << QStringList{"prototype", "--out", "OUT", "--translations", "MISSING"}
                                              << "prototype: there is no folder MISSING";
        QTest::newRow("file named for no locale") << QStringList{"prototype", "--out", "OUT", "--translations", "NOLOCALE"}
                                                  << "prototype: no locale Qt knows is named \"qq\"";
        QTest::newRow("broken design") << QStringList{"prototype", "--out", "OUT", "--design", "BROKEN"} << "BROKEN:2:1: ";
    }
    void badInputIsStatusTwoAndWritesNothing()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, said);
        // A new folder for each row, so a file found after the run can only come from that run.
        QTemporaryDir here;
        const std::vector<std::pair<QString, QString>> places = {
            {"MISSING", here.filePath("missing")}, {"NOLOCALE", here.filePath("nolocale")},
            {"LOCKED", here.filePath("locked")}, {"AFILE", here.filePath("a-file")},
            {"BROKEN", here.filePath("broken.yaml")}, {"OUT", here.filePath("out.html")}};
        QVERIFY(QDir().mkpath(here.filePath("nolocale")) && QDir().mkpath(here.filePath("locked")));
        writeFile(here.filePath("nolocale/device_qq.ts"), kGerman);
        writeFile(here.filePath("a-file"), "");
        writeFile(here.filePath("broken.yaml"), "elements: [\n");
        // Leaves reading and entering but no writing, not even for the owner. Such bits do not
        // hold back root, so the row depends on the program running as an ordinary user.
        QVERIFY(QFile::setPermissions(here.filePath("locked"), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther
                                                                   | QFile::ExeOther));
        letAnyoneWrite(here.path());         // OUT
        // Changes the expected text in place, so "AFILE/proto.html" becomes the full path the
        // program is given and should repeat in its error.
        for (const auto &[name, path] : places)
            said.replace(name, path);
        const StudioResult r = runStudioAsUser(filled(args, places), plainEnvironment());
        QCOMPARE(r.status, 2);
        // Only the start is compared, so a row may leave out what follows, as the broken design's
        // does after the position.
        QVERIFY2(r.errors.startsWith(said), qPrintable(r.errors));
        QCOMPARE(r.output, QByteArray());
        QVERIFY(!QFile::exists(here.filePath("out.html")));
        // The locked folder is looked at on its own, since the row that aims there would not leave
        // its page at out.html.
        QVERIFY(QDir(here.filePath("locked")).isEmpty());
    }
};

HP_TEST_MAIN(TestPrototypeCommand)

} // namespace test_prototype_command

#include "test_prototype_command.moc"
