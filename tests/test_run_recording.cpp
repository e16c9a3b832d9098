// `run --record`, a fresh process each time: each scenario's animated WebP read back by libwebp's own
// tools (webpmux for the frames' durations, its decoder through Pillow for the whole pictures), a
// frame for each change of the screen matching the screenshots taken then, the key just pressed lit,
// a long wait cut short with its caption; the same files from worker processes; a minute under 1 MB.
#include "test_main.h"
#include "studio_command.h"
#include "studio/rig/keys.h"
#include "studio/scenario/recording_frame.h"
#include "studio/scenario/recording_timing.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace test_run_recording {

namespace {

using namespace studio;

// Two ticks of the seconds, a page and back, a night's wait cut short, and the screen the next morning.
const QByteArray kPresses = "name: Presses and a night\nstart: \"2026-12-18 07:29:40\"\nsteps:\n"
                            "  - wait: 2s\n"
                            "  - press: UP\n"
                            "  - screenshot: alarm-page\n"
                            "  - press: DOWN\n"
                            "  - screenshot: clock\n"
                            "  - wait: 2h14m\n"
                            "  - screenshot: morning\n";

// The frames' durations in milliseconds, as libwebp's webpmux lists them.
QList<int> durations(const QString &webp)
{
    QProcess mux;
    mux.start("webpmux", {"-info", webp});
    mux.waitForFinished();
    QList<int> ms;
    // "  1:   481   359    no        0     0     1000  background  no  ..." after the header line.
    static const QRegularExpression row(R"(^\s*\d+:\s+\d+\s+\d+\s+\w+\s+\d+\s+\d+\s+(\d+)\s)");
    for (const QByteArray &line : mux.readAllStandardOutput().split('\n'))
        if (const QRegularExpressionMatch m = row.match(QString::fromUtf8(line)); m.hasMatch())
            ms << m.captured(1).toInt();
    return ms;
}

// Every frame whole, as a viewer shows it.
QList<QImage> frames(const QString &webp, const QString &dir)
{
    QProcess decode;
    decode.start("/usr/bin/python3", {HP_WEBP_FRAMES, webp, dir});
    decode.waitForFinished();
    QList<QImage> pictures;
    const int count = decode.readAllStandardOutput().trimmed().toInt();
    for (int n = 1; n <= count; ++n)
        pictures << QImage(QString("%1/frame-%2.png").arg(dir).arg(n)).convertToFormat(QImage::Format_RGB32);
    return pictures;
}

QImage screenPart(const QImage &frame, QSize screen) { return frame.copy(QRect(QPoint(), screen)); }

// Where two pictures of a size differ, in blocks of 8 x 8 whose colours differ by more than lossy
// coding's noise on average: the bounds of those blocks, or an empty rectangle.
QRect differences(const QImage &a, const QImage &b)
{
    constexpr int Block = 8;
    QRect changed;
    for (int top = 0; top + Block <= a.height(); top += Block)
        for (int left = 0; left + Block <= a.width(); left += Block) {
            int sum = 0;
            for (int y = top; y < top + Block; ++y)
                for (int x = left; x < left + Block; ++x) {
                    const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                    sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
                }
            if (sum > Block * Block * 3 * 40)
                changed |= QRect(left, top, Block, Block);
        }
    return changed;
}

// The keys whose cell in the strip below the screen is lit, read at the cell's left edge, clear of its word.
QStringList litKeys(const QImage &frame, QSize screen)
{
    QStringList lit;
    const double width = double(screen.width()) / keyNames().size();
    for (int i = 0; i < keyNames().size(); ++i) {
        const QColor c = frame.pixelColor(int(i * width + 8), screen.height() + KeyStripHeight / 2);
        if (c.red() > 200 && c.green() > 140 && c.green() < 220 && c.blue() < 60)   // amber
            lit << keyNames()[i];
    }
    return lit;
}

} // namespace

class TestRunRecording : public QObject {
    Q_OBJECT
private slots:
    void aFrameIsShownAsLongAsTheDeviceShowedIt_data()
    {
        QTest::addColumn<qint64>("virtualMs");
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<bool>("last");
        QTest::addColumn<qint64>("shownMs");
        QTest::addColumn<QString>("caption");
        QTest::newRow("a tick") << 1000LL << false << false << 1000LL << QString("");
        QTest::newRow("the longest shown whole") << 3000LL << false << false << 3000LL << QString("");
        QTest::newRow("just over, cut") << 3001LL << false << false << 1500LL << QString("+ 3 s");
        QTest::newRow("seconds") << 45999LL << false << false << 1500LL << QString("+ 45 s");
        QTest::newRow("minutes and seconds") << 90000LL << false << false << 1500LL << QString("+ 1 min 30 s");
        QTest::newRow("whole minutes") << 120000LL << false << false << 1500LL << QString("+ 2 min");
        QTest::newRow("hours, seconds left out") << 8045000LL << false << false << 1500LL << QString("+ 2 h 14 min");
        QTest::newRow("days and hours") << 97200000LL << true << true << 1500LL << QString("+ 1 d 3 h");
        QTest::newRow("a press at once, seen") << 0LL << true << false << PressShownMs << QString("");
        QTest::newRow("a press, then a tick") << 700LL << true << false << 700LL << QString("");
        QTest::newRow("the last, held") << 0LL << false << true << LastShownMs << QString("");
        QTest::newRow("the last, longer") << 2500LL << true << true << 2500LL << QString("");
    }
    void aFrameIsShownAsLongAsTheDeviceShowedIt()
    {
        QFETCH(qint64, virtualMs);
        QFETCH(bool, pressed);
        QFETCH(bool, last);
        const FrameTime time = frameTime(virtualMs, pressed, last);
        QTEST(time.ms, "shownMs");
        QTEST(time.caption, "caption");
    }

    void eachChangeOfTheScreenIsAFrameAtItsTime()
    {
        QTemporaryDir dir;
        writeFile(dir.filePath("presses.yaml"), kPresses);
        const QString out = dir.filePath("out");
        const StudioResult r = runStudio({"run", "--jobs", "1", "--out", out, "--record", dir.filePath("presses.yaml")});
        QVERIFY2(r.status == 0, qPrintable(r.errors + r.output));
        const QString webp = out + "/presses/recording.webp";
        // :40 and :41 a second each; :42 gone at once under UP's page, shown for the press; DOWN's clock
        // held through the night, cut short; the morning's clock at the end.
        QCOMPARE(durations(webp), (QList<int>{1000, 1000, PressShownMs, CutShownMs, LastShownMs}));

        const QList<QImage> shown = frames(webp, dir.path());
        QCOMPARE(shown.size(), 5);
        const auto shot = [&](const QString &name) {
            return QImage(out + "/presses/" + name + ".png").convertToFormat(QImage::Format_RGB32);
        };
        const QImage page = shot("alarm-page"), clock = shot("clock"), morning = shot("morning");
        const QSize screen = page.size();
        QCOMPARE(shown[0].size(), QSize(screen.width(), screen.height() + KeyStripHeight));
        QVERIFY(!differences(screenPart(shown[0], screen), screenPart(shown[1], screen)).isEmpty());   // a tick
        QCOMPARE(differences(screenPart(shown[2], screen), page), QRect());
        QCOMPARE(differences(screenPart(shown[4], screen), morning), QRect());
        QCOMPARE(litKeys(shown[1], screen), QStringList());
        QCOMPARE(litKeys(shown[2], screen), QStringList{"UP"});
        QCOMPARE(litKeys(shown[3], screen), QStringList{"DOWN"});
        QCOMPARE(litKeys(shown[4], screen), QStringList());
        // The night's frame is the clock after DOWN but for its caption, in the screen's top right corner.
        const QRect caption = differences(screenPart(shown[3], screen), clock);
        QVERIFY(!caption.isEmpty());
        QVERIFY2(caption.left() > screen.width() / 2 && caption.bottom() < screen.height() / 4,
                 qPrintable(QString("%1,%2 %3x%4").arg(caption.x()).arg(caption.y()).arg(caption.width()).arg(caption.height())));
    }

    // The workers record as the one process does, the report showing each from its record.
    void workersRecordWhatOneProcessRecords()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("more"));
        writeFile(dir.filePath("presses.yaml"), kPresses);
        writeFile(dir.filePath("more/presses.yaml"), kPresses + "  - press: RIGHT\n");
        const QStringList files{dir.filePath("presses.yaml"), dir.filePath("more/presses.yaml")};
        const auto run = [&](const QString &jobs) {
            const QString out = dir.filePath("out-" + jobs);
            const StudioResult r = runStudio(QStringList{"run", "--jobs", jobs, "--out", out, "--record"} + files);
            return std::make_tuple(r.status, fileContents(out + "/report.html"),
                                   fileContents(out + "/presses/recording.webp"),
                                   fileContents(out + "/presses-2/recording.webp"));
        };
        const auto [status, report, first, second] = run("1");
        QCOMPARE(status, 0);
        QVERIFY(report.contains("<img class=\"recording\" src=\"presses/recording.webp\""));
        QVERIFY(report.contains("<img class=\"recording\" src=\"presses-2/recording.webp\""));
        QVERIFY(!first.isEmpty() && !second.isEmpty() && first != second);
        QCOMPARE(run("2"), std::make_tuple(status, report, first, second));

        // Without it, nothing is recorded and the report shows none; without --out, there is nowhere to.
        const QString plain = dir.filePath("plain");
        QCOMPARE(runStudio(QStringList{"run", "--jobs", "1", "--out", plain} + files).status, 0);
        QVERIFY(!QFileInfo::exists(plain + "/presses/recording.webp"));
        QVERIFY(!fileContents(plain + "/report.html").contains("recording"));
        const StudioResult refused = runStudio(QStringList{"run", "--record"} + files);
        QCOMPARE(refused.status, 2);
        QVERIFY2(refused.errors.contains("--record") && refused.errors.contains("--out"), qPrintable(refused.errors));
    }

    // The busiest minute the device has: a page every two seconds, the weather's pictures among them.
    void aMinuteOfPagesStaysUnderAMegabyte()
    {
        QByteArray yaml = "name: A minute of pages\nstart: \"2026-12-16 12:00:00\"\nsteps:\n";
        for (int round = 0; round < 6; ++round)
            yaml += "  - press: RIGHT\n  - wait: 2s\n  - press: ENTER\n  - wait: 2s\n  - press: LEFT\n  - wait: 2s\n"
                    "  - press: RIGHT\n  - wait: 2s\n  - press: [LEFT, ENTER, RETURN, RETURN]\n  - wait: 2s\n";
        yaml += "  - expect: {state: tsClock, display: tdClock}\n";
        QTemporaryDir dir;
        writeFile(dir.filePath("minute.yaml"), yaml);
        const StudioResult r = runStudio({"run", "--out", dir.filePath("out"), "--record", dir.filePath("minute.yaml")});
        QVERIFY2(r.status == 0, qPrintable(r.errors + r.output));
        const QString webp = dir.filePath("out/minute/recording.webp");
        const QList<int> ms = durations(webp);
        QVERIFY2(ms.size() > 60, qPrintable(QString::number(ms.size())));
        const qint64 size = QFileInfo(webp).size();
        qInfo("a minute of pages: %d frames, %lld bytes", int(ms.size()), size);
        QVERIFY(size > 0 && size < 1000 * 1000);
    }
};

HP_TEST_MAIN(TestRunRecording)

} // namespace test_run_recording

#include "test_run_recording.moc"
