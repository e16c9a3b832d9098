// `texts report` as a translator runs it, a fresh process each time: a German .ts with a text too
// long for its label, one that fits, one with markup characters and one unfinished, and a French
// .qm made by Debian's lrelease. The page lists each language in the order of its locale, the
// texts too long first with the room they lack, the untranslated next; its pictures are the
// screens in that language. Bad input is status 2 with nothing written.
#include "test_main.h"
#include "studio_command.h"

#include "model/design.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace test_texts_report {

namespace {

// Wraps the given message elements in a TS document with a single context, Device. Both arguments
// are pasted in as they are, so a caller must already have escaped any markup characters, as
// kGerman does with &lt;b&gt;.
QByteArray ts(const QByteArray &language, const QByteArray &messages)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS version=\"2.1\" language=\"" + language
         + "\">\n<context><name>Device</name>\n" + messages + "</context>\n</TS>\n";
}

// Five messages that give the German summary its counts: Brightness is too long, Weather, the
// Mirelle title and Vol: %1 fit, and SD is unfinished. With 29 texts in the design, 24 are absent
// here; with SD that makes 25 untranslated. Adding or changing a message means changing those
// counts in the tests too.
const QByteArray kGerman = ts("de", "<message><source>Brightness</source><translation>Bildschirmhelligkeitsstufe</translation></message>\n"
                                    "<message><source>Weather</source><translation>Wetter</translation></message>\n"
                                    "<message><source>@ Mirelle, Gard, France</source>"
                                    "<translation>&lt;b&gt;Mirelle &amp; Gard&lt;/b&gt;</translation></message>\n"
                                    "<message><source>SD</source><translation type=\"unfinished\">SD-Karte</translation></message>\n"
                                    "<message><source>Vol: %1</source><translation>Lautstärke: %1</translation></message>\n");
// A single message, so the French page has 28 of 29 texts untranslated. Brightness must stay out
// of it: the picture test uses the French screen as the one with the built-in wording.
const QByteArray kFrench = ts("fr_FR", "<message><source>snooze</source><translation>sieste</translation></message>\n");

// One text of the page as its HTML has it, markup and escapes kept.
struct Text {
    QString standing;                        // too-long, untranslated or fits
    // The source is the inside of its cell, while the translation keeps the whole td element, so
    // that tests can check its class and lang attributes as well.
    QString source, translation;             // the cells
    QString verdict;
    // Filled together, one pair for each figure: the caption at an index belongs to the picture at
    // the same index.
    QStringList pictures, captions;
};

struct Language {
    QString locale, summary;
    std::vector<Text> texts;
    // Looks a text up by its source as the HTML spells it, so a source with markup characters
    // would have to be given escaped. The pointer leads into texts and holds only as long as that
    // vector is left unchanged; a source not on the page gives null.
    const Text *find(const QString &source) const
    {
        for (const Text &t : texts)
            if (t.source == source)
                return &t;
        return nullptr;
    }
};

// The first match's first group, or an empty string where nothing matches. The dot also matches
// line breaks, so an element may span lines; callers use lazy patterns to stop at the first
// closing tag instead of the page's last.
QString captured(const QString &html, const QString &pattern)
{
    return QRegularExpression(pattern, QRegularExpression::DotMatchesEverythingOption).match(html).captured(1);
}

// Takes the page apart by splitting at fixed opening tags instead of parsing it, so the tests
// depend on the exact attribute order and spacing of these tags.
std::vector<Language> readPage(const QString &html)
{
    std::vector<Language> out;
    // The split eats the tag up to the opening quote of the id, so each piece begins with the
    // locale itself. The first piece is the page's head, before any section, and mid(1) drops it.
    for (const QString &section : html.split("<section class=\"language\" id=\"").mid(1)) {
        Language l{section.section('"', 0, 0), captured(section, "<p class=\"summary\">(.*?)</p>"), {}};
        // The same split one level down: a piece begins with the rest of the class attribute, such
        // as too-long, which ends at the next quote.
        for (const QString &div : section.split("<div class=\"text ").mid(1)) {
            Text t{div.section('"', 0, 0), captured(div, "<td class=\"source\">(.*?)</td>"),
                   captured(div, "<th>" + QRegularExpression::escape(l.locale) + "</th>(<td.*?</td>)"),
                   captured(div, "<p class=\"verdict\">(.*?)</p>"), {}, {}};
            static const QRegularExpression figure("<img src=\"([^\"]+)\".*?<figcaption>(.*?)</figcaption>",
                                                   QRegularExpression::DotMatchesEverythingOption);
            for (auto it = figure.globalMatch(div); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                t.pictures << m.captured(1);
                t.captions << m.captured(2);
            }
            l.texts.push_back(t);
        }
        out.push_back(l);
    }
    return out;
}

// The place of a standing in the page's order: too-long 0, untranslated 1, fits 2. A standing not
// in the list gives -1, which would sort before the rest, so the test rejects it before it checks
// the order.
int rank(const QString &standing) { return QStringList{"too-long", "untranslated", "fits"}.indexOf(standing); }

// Where two pictures of one size differ: the bounding box of their differing pixels.
QRect difference(const QImage &a, const QImage &b)
{
    // Starts as a null rectangle, which adds nothing to a union, so the first differing pixel
    // becomes the whole box. It stays empty if the pictures are equal.
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

// One report is made in initTestCase, which Qt Test runs before the other tests, and the tests of
// the page only read it. The bad input cases run the command afresh, each in a folder of its own.
class TestTextsReport : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // The report's folder and the page's raw text, for checks on the page as a whole; languages
    // holds the same page taken apart by readPage.
    QString out, html;
    std::vector<Language> languages;

private slots:
    void initTestCase()
    {
        // The French source lies outside the translations folder, so the report finds only the
        // compiled .qm there, beside the German .ts. One run thus covers both kinds of file.
        const QString translations = dir.filePath("translations"), french = dir.filePath("french.ts");
        QVERIFY(QDir().mkpath(translations));
        writeFile(translations + "/device_de.ts", kGerman);
        writeFile(french, kFrench);
        QProcess lrelease;
        lrelease.start("/usr/lib/qt6/bin/lrelease", {french, "-qm", translations + "/device_fr_FR.qm"});
        // waitForFinished is also false if the tool could not be started, which is why the message
        // names the package to install.
        QVERIFY2(lrelease.waitForFinished(60000) && lrelease.exitCode() == 0, "install qt6-l10n-tools");

        out = dir.filePath("report");
        const StudioResult r = runStudio({"texts", "report", "--translations", translations, "--out", out});
        QVERIFY2(r.status == 0, qPrintable(r.errors));
        // Standard output is the page's absolute path and a newline, nothing else.
        QCOMPARE(r.output, QDir(out).absoluteFilePath("texts.html").toUtf8() + "\n");
        html = QString::fromUtf8(fileContents(out + "/texts.html"));
        languages = readPage(html);
    }

    void eachLanguageListsEveryTextProblemsFirst()
    {
        QCOMPARE(languages.size(), std::size_t(2));
        QCOMPARE(languages[0].locale, QString("de"));
        QCOMPARE(languages[1].locale, QString("fr_FR"));
        for (const Language &l : languages) {
            QStringList sources;
            for (const Text &t : l.texts) {
                sources << t.source.toHtmlEscaped();
                // Checked before the sort order below, since an unknown standing would rank as -1
                // and could pass as sorted at the front.
                QVERIFY2(rank(t.standing) >= 0, qPrintable(t.standing));
            }
            QCOMPARE(sources.size(), builtInDesign().texts.size());
            // Texts of equal rank may follow each other in any order; only a lower rank after a
            // higher one fails.
            QVERIFY(std::is_sorted(l.texts.begin(), l.texts.end(),
                                   [](const Text &a, const Text &b) { return rank(a.standing) < rank(b.standing); }));
        }
        // Only Brightness is too long; SD's translation is unfinished, and so untranslated.
        const Language &german = languages[0];
        QCOMPARE(german.texts.front().source, QString("Brightness"));
        QCOMPARE(german.texts.front().standing, QString("too-long"));
        // With the first text too long and the second already untranslated, the sorted list can
        // hold no other text that is too long.
        QCOMPARE(german.texts[1].standing, QString("untranslated"));
        // The first three counts add up to the total, 1 + 25 + 3 = 29. The four on no explored
        // screen are counted across those groups, not in addition to them.
        QCOMPARE(german.summary, QString("29 texts: 1 too long, 25 untranslated, 3 translated and fitting; "
                                         "4 on no explored screen."));
        // The unfinished wording SD-Karte is not shown as a translation: its cell is the same as
        // that of a text with no message.
        QCOMPARE(german.find("SD")->translation, QString("<td class=\"missing\">untranslated</td>"));
        QCOMPARE(languages[1].summary, QString("29 texts: 0 too long, 28 untranslated, 1 translated and fitting; "
                                               "4 on no explored screen."));
        QCOMPARE(languages[1].find("snooze")->standing, QString("fits"));
        QVERIFY(languages[1].find("snooze")->translation.contains(">sieste<"));
        QCOMPARE(languages[1].find("Brightness")->translation, QString("<td class=\"missing\">untranslated</td>"));
    }

    // The room each text has where it is shown, and what it needs there: the German too long by far
    // for its label of fixed width, the weather's title within what its neighbours leave it.
    void eachPlaceSaysItsRoomAndWhetherTheTextFits()
    {
        const Language &german = languages[0];
        const Text *brightness = german.find("Brightness");
        QCOMPARE(brightness->captions.size(), 1);
        // The pattern covers the whole caption, but leaves the needed width open and captures it:
        // that comes from measuring the font, while the room of 195 is fixed by the label.
        static const QRegularExpression tooLong("^tsDisplay-tdBrightness: lblBrightness \\(37 px bold\\), needs (\\d+) px, has 195$");
        const QRegularExpressionMatch m = tooLong.match(brightness->captions[0]);
        QVERIFY2(m.hasMatch(), qPrintable(brightness->captions[0]));
        // Twice the built-in wording's length in the same font, nearly: well past its 195 pixels.
        QVERIFY2(m.captured(1).toInt() > 400, qPrintable(m.captured(1)));
        // Built from the width captured in the caption, so the verdict and the caption must give
        // the same figure.
        QCOMPARE(brightness->verdict, "Does not fit: needs " + m.captured(1) + " px, has 195 in lblBrightness on "
                                      "tsDisplay-tdBrightness.");
        const Text *weather = german.find("Weather");
        QCOMPARE(weather->standing, QString("fits"));
        // Without this check a text with no captions would pass the loop below untested.
        QVERIFY(!weather->captions.isEmpty());
        for (const QString &caption : weather->captions)
            QVERIFY2(QRegularExpression("^tsWeather-tdWeather\\w*: Label1 \\(27 px bold\\), fits: needs \\d+ px, has \\d+$")
                         .match(caption).hasMatch(), qPrintable(caption));
        // Shown for a moment after a key: its element's room, on no screen.
        QVERIFY2(html.contains("lblVolume (21 px bold), on no explored screen; room 96 px"), qPrintable(html));
        // A text on no explored screen has no picture; its room is given in words instead.
        QCOMPARE(german.find("Vol: %1")->pictures, QStringList());
    }

    void aTranslationIsShownAsTextNeverAsMarkup()
    {
        const Text *place = languages[0].find("@ Mirelle, Gard, France");
        // The XML entities in kGerman decode to real angle brackets and an ampersand, and the page
        // must escape these again, once.
        QCOMPARE(place->translation, QString("<td class=\"translation\" lang=\"de\">&lt;b&gt;Mirelle &amp; Gard&lt;/b&gt;</td>"));
        // These look at the whole page, so the raw markup may not turn up in a caption or verdict
        // either. They also require that the page's own HTML uses no b element.
        QVERIFY(!html.contains("<b>"));
        QVERIFY(!html.contains("Mirelle & Gard"));
    }

    // Every picture is a screen of the device; the German Brightness screen differs from the French
    // one, which shows the built-in wording, only in the label that shows the text.
    void thePicturesAreTheScreensInEachLanguage()
    {
        for (const Language &l : languages)
            for (const Text &t : l.texts)
                for (const QString &picture : t.pictures) {
                    QVERIFY2(picture.startsWith("pictures/" + l.locale + "/"), qPrintable(picture));
                    // The paths are relative to the report's folder. An image that cannot be
                    // loaded has size 0 by 0, so a missing or broken file fails here as well.
                    QCOMPARE(QImage(out + "/" + picture).size(), QSize(481, 329));
                }
        // value(0) gives an empty string if there is no picture, so the comparison below fails
        // cleanly where an index would run past the end.
        const QString german = languages[0].find("Brightness")->pictures.value(0);
        const QString french = languages[1].find("Brightness")->pictures.value(0);
        QCOMPARE(german, QString("pictures/de/tsDisplay-tdBrightness-lblBrightness.png"));
        QCOMPARE(french, QString("pictures/fr_FR/tsDisplay-tdBrightness-lblBrightness.png"));
        const QRect changed = difference(QImage(out + "/" + german), QImage(out + "/" + french));
        // An empty box would mean that the German wording made no difference to the picture. The
        // rectangle below is as wide as the label's room, 195 pixels, so text drawn beyond the
        // label fails too.
        QVERIFY(!changed.isEmpty());
        // lblBrightness's place on the screen, as the accepted storyboard has it.
        QVERIFY2(QRect(143, 155, 195, 44).contains(changed), qPrintable(QString("%1,%2 %3x%4").arg(changed.x())
                     .arg(changed.y()).arg(changed.width()).arg(changed.height())));
    }

    // The words in capitals stand for paths in the temporary folder of each run; they are replaced
    // both in the arguments and in the expected message.
    void badInputIsStatusTwoAndWritesNothing_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("said");
        QTest::newRow("no --translations") << QStringList{"texts", "report", "--out", "OUT"} << "--translations DIR";
        QTest::newRow("no --out") << QStringList{"texts", "report", "--translations", "TRANSLATIONS"} << "--out DIR";
        QTest::newRow("missing folder") << QStringList{"texts", "report", "--translations", "MISSING", "--out", "OUT"}
                                        << "there is no folder MISSING";
        QTest::newRow("no translation file") << QStringList{"texts", "report", "--translations", "EMPTY", "--out", "OUT"}
                                             << "EMPTY holds no translation file";
        // This folder does hold a valid German file, so the message must come from failing to read
        // the folder, not from finding it empty.
        QTest::newRow("unreadable folder") << QStringList{"texts", "report", "--translations", "LOCKED", "--out", "OUT"}
                                           << "cannot read the folder LOCKED";
        QTest::newRow("file named for no locale") << QStringList{"texts", "report", "--translations", "NOLOCALE", "--out", "OUT"}
                                                  << "device_qq.ts is named for no locale";
        // FILE is a regular file, so no folder can be made beneath it.
        QTest::newRow("--out under a file") << QStringList{"texts", "report", "--translations", "TRANSLATIONS", "--out", "FILE/report"}
                                            << "cannot write into FILE/report: not a directory";
        QTest::newRow("--locale") << QStringList{"texts", "report", "--translations", "TRANSLATIONS", "--out", "OUT", "--locale", "de"}
                                  << "report takes no --locale";
    }
    void badInputIsStatusTwoAndWritesNothing()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, said);
        QTemporaryDir here;
        const std::vector<std::pair<QString, QString>> places = {
            {"TRANSLATIONS", here.filePath("translations")}, {"MISSING", here.filePath("missing")},
            {"EMPTY", here.filePath("empty")}, {"LOCKED", here.filePath("locked")},
            {"NOLOCALE", here.filePath("nolocale")}, {"FILE", here.filePath("a-file")}, {"OUT", here.filePath("out")}};
        // The folders for MISSING and OUT are left out on purpose: the first must not exist, and
        // the second would show that the command wrote something.
        for (const char *folder : {"translations", "empty", "locked", "nolocale"})
            QVERIFY(QDir().mkpath(here.filePath(folder)));
        writeFile(here.filePath("translations/device_de.ts"), kGerman);
        writeFile(here.filePath("locked/device_de.ts"), kGerman);
        writeFile(here.filePath("nolocale/device_qq.ts"), kGerman);
        writeFile(here.filePath("a-file"), "");
        // Without read permission the folder cannot be listed. This comes after its file is
        // written, since without the execute bit nothing can be created in it. Root passes over
        // such permissions, so the case needs a command run as an ordinary user.
        QVERIFY(QFile::setPermissions(here.filePath("locked"), QFile::WriteOwner));
        letAnyoneWrite(here.path());         // OUT
        for (const auto &[name, path] : places)
            said.replace(name, path);
        const StudioResult r = runStudioAsUser(filled(args, places), plainEnvironment());
        // Gives the permissions back so that the temporary folder can be removed with its
        // contents. It comes before the checks because a failed check returns from the test at
        // once.
        QFile::setPermissions(here.filePath("locked"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(r.status, 2);
        QVERIFY2(r.errors.startsWith("texts: ") && r.errors.contains(said), qPrintable(r.errors));
        QCOMPARE(r.output, QByteArray());
        // The test never creates this folder, so if it exists, the command made it before refusing
        // its input.
        QVERIFY(!QFile::exists(here.filePath("out")));
    }
};

HP_TEST_MAIN(TestTextsReport)

} // namespace test_texts_report

#include "test_texts_report.moc"
