// Killing the program while POWER saves leaves the old file or the new one, whole.
#include "test_main.h"
#include "power_values.h"

#include <QDir>
#include <QProcess>
#include <QTest>
#include <cmath>
#include <csignal>
#include <random>
#include <thread>

namespace test_power_kill {

namespace {

// Kills tried per run; more in a longer run, by running this test again.
constexpr int kTries = 200;
// A save takes from a millisecond (tmpfs) to some tens of milliseconds (a
// disk, sanitizers, a busy machine); the first one after the fork is the
// slowest. Kills land anywhere in the first of them, most of them early:
// the later a kill, the more saves that ran whole before it, spinning a core.
constexpr int kLatestKillUs = 100000;

QByteArray fileIn(const QString &folder)
{
    QFile f(folder + "/harlonpell.Ini");
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(no file)");
}

QByteArray lineFrom(QProcess &driver)
{
    while (!driver.canReadLine())
        if (!driver.waitForReadyRead(10000))
            return "(no answer: " + driver.readAllStandardError() + ")";
    return driver.readLine().trimmed();
}

} // namespace

class PowerKillTest : public QObject {
    Q_OBJECT

private slots:
    void aKillMidSaveLeavesTheOldFileOrTheNewOne()
    {
        QLocale::setDefault(QLocale::c());
        QTemporaryDir dir;
        // Foreign lines, crlf breaks and a byte-order mark, all to be kept.
        const QByteArray first = "\xEF\xBB\xBF; the bedroom clock\r\n[Alarm1]\r\nTime=6:00\r\nColour=blue\r\n\r\n"
                                 "[Other]\r\nx=1\r\n";
        const QByteArray saved[2] = {writtenOneByOne(first, kSavedValues[0]),
                                     writtenOneByOne(writtenOneByOne(first, kSavedValues[0]), kSavedValues[1])};
        // Once every key is there a save only changes values: the whole
        // files are these three.
        QCOMPARE(writtenOneByOne(saved[1], kSavedValues[0]), saved[0]);
        {
            QFile f(dir.filePath("harlonpell.Ini"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(first);
        }

        QProcess driver;
        driver.setProcessChannelMode(QProcess::SeparateChannels);
        driver.start(QStringLiteral(HP_POWER_KILL_DRIVER), {dir.path()});
        QCOMPARE(lineFrom(driver), QByteArray("ready"));

        const unsigned seed = std::random_device{}();
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> spread(0, 1);
        const auto delayUs = [&] { return int(kLatestKillUs * std::pow(spread(random), 3)); };
        int whole[3] = {0, 0, 0};              // first, saved[0], saved[1]
        int leftovers = 0;
        for (int tried = 0; tried < kTries; ++tried) {
            driver.write("\n");
            bool ok = false;
            const pid_t saver = lineFrom(driver).toInt(&ok);
            QVERIFY(ok && saver > 0);
            std::this_thread::sleep_for(std::chrono::microseconds(delayUs()));
            QCOMPARE(::kill(saver, SIGKILL), 0);
            QCOMPARE(lineFrom(driver), QByteArray("ended by SIGKILL"));

            const QByteArray now = fileIn(dir.path());
            const int which = now == first ? 0 : now == saved[0] ? 1 : now == saved[1] ? 2 : -1;
            QVERIFY2(which >= 0, qPrintable(QString("kill %1 (seed %2) left:\n%3")
                                                .arg(tried).arg(seed).arg(QString::fromUtf8(now))));
            ++whole[which];
            const QStringList entries = QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
            leftovers += int(entries.size()) - 1;
            for (const QString &name : entries)
                if (name != "harlonpell.Ini")
                    QFile::remove(dir.filePath(name));
        }
        driver.closeWriteChannel();
        QVERIFY(driver.waitForFinished(10000));
        QCOMPARE(driver.exitCode(), 0);

        qInfo("%d kills: %d files as before the first save, %d and %d as after a save of either set; "
              "%d temporary files left", kTries, whole[0], whole[1], whole[2], leftovers);
        // Kills landed both in saves of the first set and of the second.
        QVERIFY(whole[1] > 0 && whole[2] > 0);
    }
};

HP_TEST_GUILESS_MAIN(PowerKillTest)

} // namespace test_power_kill

#include "test_power_kill.moc"
