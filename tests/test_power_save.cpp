// POWER's save: the bytes of eleven single writes, and a full disk that leaves the old file.
#include "test_main.h"
#include "form_fixture.h"
#include "power_values.h"

#include <QDir>
#include <QScopeGuard>
#include <QTest>
#include <csignal>
#include <sys/mount.h>
#include <sys/resource.h>

namespace test_power_save {

namespace {

// One fixed moment for each form made here, so no expected result depends on when the test runs.
const QDateTime kMorning = at(2026, 12, 15, 8, 5, 42);

enum class FullDisk { SizeLimit, FullTmpfs };

} // namespace

// Both tests press POWER on a form with known values and compare the ini file byte for byte with
// what writtenOneByOne makes of the same starting bytes, so no expected file is spelled out by
// hand.
class PowerSaveTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void powerWritesWhatElevenSingleWritesWould_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::newRow("no file") << QByteArray();
        // This file comes from the other set of values, so the save under test has old values to
        // replace.
        QTest::newRow("written by POWER before") << writtenOneByOne(QByteArray(), kSavedValues[1]);
        // The section is in lower case and the key in upper case with spaces around it, so the row
        // also covers how existing lines are matched.
        QTest::newRow("foreign lines, crlf, byte-order mark")
            << QByteArray("\xEF\xBB\xBF; kept\r\n[alarm1]\r\n  TIME = 7:29 \r\nColour=blue\r\n\r\n[Other]\r\nx=1\r\n");
        QTest::newRow("unbroken last line") << QByteArray("[Configuration]\nVolume=3");
        QTest::newRow("unbroken last line ending in cr") << QByteArray("; note\r");
        QTest::newRow("sections repeated") << QByteArray("[Alarm2]\n[Preferences]\nSleepTime=5\n[Alarm2]\nDays=1\n");
    }

    void powerWritesWhatElevenSingleWritesWould()
    {
        QFETCH(QByteArray, before);
        FormFixture f(kMorning, before);
        setSavedValues(*f.form, kSavedValues[0]);
        f.form->btnPOWERClick();
        QCOMPARE(f.iniText(), writtenOneByOne(before, kSavedValues[0]));
        QVERIFY(f.errors.isEmpty());
    }

    // The disk fills up while POWER saves: the error names the file, the old
    // file stays as it was, and the program goes on; once there is room
    // again, POWER saves.
    void aFullDiskKeepsTheOldFileAndTheProgramGoesOn_data()
    {
        QTest::addColumn<FullDisk>("disk");
        QTest::newRow("file size limit") << FullDisk::SizeLimit;
        QTest::newRow("full tmpfs") << FullDisk::FullTmpfs;
    }

    void aFullDiskKeepsTheOldFileAndTheProgramGoesOn()
    {
        QFETCH(FullDisk, disk);
        QTemporaryDir mountPoint;
        if (disk == FullDisk::FullTmpfs
            && ::mount("tmpfs", QFile::encodeName(mountPoint.path()), "tmpfs", 0, "size=64k") != 0)
            QSKIP(qPrintable("cannot mount a tmpfs here: " + QString::fromLocal8Bit(strerror(errno))));
        // Made only once the mount has succeeded or was not needed, and destroyed after the form
        // and the filler but before mountPoint, so the tmpfs is detached before its folder is
        // removed, even when a check returns early.
        const auto unmount = qScopeGuard([&] {
            if (disk == FullDisk::FullTmpfs)
                ::umount2(QFile::encodeName(mountPoint.path()), MNT_DETACH);
        });
        const QByteArray before = "[Configuration]\nVolume=7\n";
        FormFixture f(kMorning, before, mountPoint.path());
        f.form->show();
        setSavedValues(*f.form, kSavedValues[0]);

        QFile filler(mountPoint.filePath("filler"));
        struct rlimit saved = {};
        // Going past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process; ignored, it
        // lets the write fail with an error the program can report.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        if (disk == FullDisk::FullTmpfs) {
            // Unbuffered, so a full disk shows at once as a short or failed write, which ends the
            // loop.
            QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
            const QByteArray block(4096, 'x');
            while (filler.write(block) == block.size()) {
            }
        } else {
            // Only the soft limit is lowered, here to 25 + 60 = 85 bytes, so it can be raised
            // again without privileges.
            QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
            struct rlimit small = saved;
            // Room for the first few keys alone, as single writes would add them.
            small.rlim_cur = before.size() + 60;
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        }
        f.form->btnPOWER->performClick();
        // Room is given back before the checks, as the size limit holds for the whole process and
        // a failed check returns at once.
        if (disk == FullDisk::FullTmpfs)
            filler.remove();
        else
            setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);

        QCOMPARE(f.errors.size(), 1);
        QVERIFY2(f.errors[0].contains(f.iniPath()), qPrintable(f.errors[0]));
        QCOMPARE(f.iniText(), before);
        // The listing also shows that the failed save left no temporary file behind.
        QCOMPARE(QDir(f.folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"harlonpell.Ini"});
        QVERIFY(f.form->isVisible());
        QVERIFY(f.form->IniFile);
        QCOMPARE(f.form->State, tsClock);

        // The error count stays at one, and this time the form hides, which it does not do after a
        // failed save.
        f.form->btnPOWER->performClick();
        QCOMPARE(f.errors.size(), 1);
        QCOMPARE(f.iniText(), writtenOneByOne(before, kSavedValues[0]));
        QVERIFY(!f.form->isVisible());
    }
};

HP_TEST_MAIN(PowerSaveTest)

} // namespace test_power_save

#include "test_power_save.moc"
