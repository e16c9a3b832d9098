// Comparing folders: the same screens say so; a changed, added or removed screen or transition is listed;
// accepting copies the screens named, or the whole storyboard.
#include "test_main.h"
#include "studio/explore/accept.h"
#include "studio/explore/compare.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace test_compare {

using namespace studio;

namespace {

// Every test picture is 48 x 32, and the positions checked in the difference picture are worked
// out from that size.
QImage screen(QRgb colour)
{
    QImage image(48, 32, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Replaces the whole table, since opening WriteOnly truncates the file. A failing QVERIFY in here
// returns from this helper only, so the calling test runs on with its failure recorded.
void writeTable(const QString &dir, const QByteArray &rows)
{
    QFile file(dir + "/transitions.md");
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("# Transitions\n\n| From | Input | To |\n|---|---|---|\n" + rows);
}

// Two storyboards alike: two screens and a transition each.
struct Folders {
    QTemporaryDir before, after;
    Folders()
    {
        // Both folders get the same pictures and rows, so a test starts from no difference and
        // whatever it then alters on one side is all that compare() may report.
        for (const QTemporaryDir *d : {&before, &after}) {
            screen(qRgb(0, 128, 128)).save(d->filePath("tsClock-tdClock.png"));
            // The screen in a subfolder makes the comparison descend and name it by its relative
            // path, friday/ringing.png.
            QDir(d->path()).mkdir("friday");
            screen(qRgb(160, 160, 164)).save(d->filePath("friday/ringing.png"));
            writeTable(d->path(), "| tsClock-tdClock | UP | tsClockAlarm1-tdAlarm |\n");
        }
    }
    // The pictures go inside the new folder itself, so a second call meets those of the first.
    Comparison compare() { return compareFolders(before.path(), after.path(), after.filePath("differences")); }
};

} // namespace

// Each test builds its own Folders, so the tests share no files and can run in any order.
class TestCompare : public QObject {
    Q_OBJECT

private slots:
    void alikeFoldersAreTheSame()
    {
        Folders f;
        QVERIFY(f.compare().same());
        QVERIFY(!QDir(f.after.filePath("differences")).exists());
    }

    // As a shell passes them: folders named from the working folder.
    void foldersNamedRelativeToTheWorkingFolder()
    {
        Folders f;
        screen(qRgb(0, 0, 0)).save(f.after.filePath("friday/ringing.png"));
        const QString before = QDir::currentPath();
        // Both temporary folders are made side by side in the system's temporary folder, so from
        // there their bare names find them.
        QVERIFY(QDir::setCurrent(QFileInfo(f.before.path()).path()));
        const Comparison c = compareFolders(QFileInfo(f.before.path()).fileName(),
                                            QFileInfo(f.after.path()).fileName(), f.after.filePath("differences"));
        // The working folder belongs to the whole process. It is put back before the checks,
        // because a failing QCOMPARE returns at once and would leave it changed for the later
        // tests.
        QDir::setCurrent(before);
        QCOMPARE(c.changed, QStringList{"friday/ringing.png"});
        QVERIFY(c.added.isEmpty() && c.removed.isEmpty());
    }

    void aChangedPixelIsAChangedScreenWithItsPicture()
    {
        Folders f;
        QImage changed = screen(qRgb(160, 160, 164));
        changed.setPixel(7, 5, qRgb(0, 0, 128));
        changed.save(f.after.filePath("friday/ringing.png"));
        const Comparison c = f.compare();
        QCOMPARE(c.changed, QStringList{"friday/ringing.png"});
        QVERIFY(c.added.isEmpty() && c.removed.isEmpty());
        const QImage picture(f.after.filePath("differences/friday/ringing.png"));
        // Three panels of 48 with two gaps of 8 make 3 * 48 + 16 = 160 columns.
        QCOMPARE(picture.size(), QSize(3 * 48 + 16, 32));
        // The third panel starts at 2 * (48 + 8) = 112, so the changed pixel (7, 5) is at column
        // 119 there, marked in pure red.
        QCOMPARE(picture.pixel(2 * (48 + 8) + 7, 5), qRgb(255, 0, 0));
        // The next pixel did not change, so it must carry no red tint: its red equals its blue.
        QCOMPARE(QColor(picture.pixel(2 * (48 + 8) + 8, 5)).red(), QColor(picture.pixel(2 * (48 + 8) + 8, 5)).blue());

        // The difference pictures kept in the new folder are not compared next time.
        QCOMPARE(f.compare().changed, QStringList{"friday/ringing.png"});
    }

    void screensAndTransitionsInOneFolderOnly()
    {
        Folders f;
        QFile::remove(f.after.filePath("tsClock-tdClock.png"));
        screen(qRgb(0, 0, 0)).save(f.after.filePath("tsWeather-tdWeather.png"));
        writeTable(f.after.path(), "| tsClock-tdClock | UP | tsDisplay-tdDisplay |\n");
        const Comparison c = f.compare();
        QCOMPARE(c.removed, QStringList{"tsClock-tdClock.png"});
        QCOMPARE(c.added, QStringList{"tsWeather-tdWeather.png"});
        QCOMPARE(c.removedTransitions, QStringList{"tsClock-tdClock --UP--> tsClockAlarm1-tdAlarm"});
        QCOMPARE(c.addedTransitions, QStringList{"tsClock-tdClock --UP--> tsDisplay-tdDisplay"});
        QVERIFY(!c.same());
    }

    // Accepting by name takes those screens only; accepting all makes the folders the same.
    void acceptingOneScreenLeavesTheOthers()
    {
        Folders f;
        screen(qRgb(0, 0, 0)).save(f.after.filePath("tsClock-tdClock.png"));
        screen(qRgb(0, 0, 128)).save(f.after.filePath("tsWeather-tdWeather.png"));
        writeTable(f.after.path(), "| tsClock-tdClock | UP | tsDisplay-tdDisplay |\n");

        // The name is given without .png here; the removal test below gives it with the ending,
        // and both forms must work.
        QCOMPARE(acceptScreens(f.before.path(), f.after.path(), {"tsClock-tdClock"}), QString());
        Comparison c = f.compare();
        QVERIFY(c.changed.isEmpty());
        QCOMPARE(c.added, QStringList{"tsWeather-tdWeather.png"});
        QCOMPARE(c.addedTransitions.size(), 1);   // the table goes with all the screens only

        // An empty list of names stands for the whole storyboard, table included.
        QCOMPARE(acceptScreens(f.before.path(), f.after.path(), {}), QString());
        QVERIFY(f.compare().same());
    }

    void acceptingARemovedScreenRemovesItsReference()
    {
        Folders f;
        QFile::remove(f.after.filePath("tsClock-tdClock.png"));
        // The screen exists only in the old folder, so accepting it means deleting it there.
        QCOMPARE(acceptScreens(f.before.path(), f.after.path(), {"tsClock-tdClock.png"}), QString());
        QVERIFY(!QFileInfo::exists(f.before.filePath("tsClock-tdClock.png")));
        QVERIFY(f.compare().same());
    }

    void acceptingAnUnknownScreenCopiesNothing()
    {
        Folders f;
        screen(qRgb(0, 0, 0)).save(f.after.filePath("tsClock-tdClock.png"));
        // One good name beside an unknown one: all names must be checked before the first copy, or
        // the clock would already be replaced and no longer listed as changed below.
        const QString problem = acceptScreens(f.before.path(), f.after.path(), {"tsClock-tdClock", "tsNothing-tdNone"});
        QVERIFY2(problem.startsWith("no screen tsNothing-tdNone in "), qPrintable(problem));
        QCOMPARE(f.compare().changed, QStringList{"tsClock-tdClock.png"});
        // The friday folder holds a picture but no transitions.md.
        QVERIFY(!acceptScreens(f.before.path(), f.before.filePath("friday"), {}).isEmpty());   // not a storyboard
    }

    void aResizedScreenIsChanged()
    {
        Folders f;
        // The pixels are never filled in; the width of 40 against 48 is what the test relies on.
        QImage(40, 32, QImage::Format_RGB32).save(f.after.filePath("tsClock-tdClock.png"));
        QCOMPARE(f.compare().changed, QStringList{"tsClock-tdClock.png"});
    }
};

HP_TEST_MAIN(TestCompare)

} // namespace test_compare

#include "test_compare.moc"
