// The preferences file written: edits that spare other bytes, updates in one rewrite, failed writes.
#include "test_main.h"
#include "ini_folder_test.h"
#include "platform/inifile.h"

#include <QDir>
#include <csignal>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test_inifile_write {

using namespace platform;

namespace {
// The write calls this process has made, as the kernel counts them.
qint64 writeCalls()
{
    QFile io(QStringLiteral("/proc/self/io"));
    // If neither reading works, the caller's difference is 0, which is not the 1 it expects, so
    // the test fails instead of passing unmeasured.
    if (!io.open(QIODevice::ReadOnly))
        return -1000;
    // The wanted line has the form "syscw: 123"; mid(6) cuts off the label with its colon.
    for (const QByteArray &line : io.readAll().split('\n'))
        if (line.startsWith("syscw:"))
            return line.mid(6).trimmed().toLongLong();
    return -1000;
}
} // namespace

// Writes preferences and compares the whole file byte for byte, so a change to any line that was
// not asked for shows up. Single writes through IniFile come first; IniFile::Update, which holds
// its writes until commit(), is then measured against them. The last tests make writing fail or
// restrict it, through folders, user rights and a file size limit, and check that the old file
// survives and nothing is left beside it. Some of them change state of the whole process, which
// has to be put back before the next test.
class TestIniFileWrite : public IniFolderTest {
    Q_OBJECT

private slots:
    void init() { newFolder(); }
    void cleanup() { dropFolder(); }

    // Each row writes the number 7 to one key; the last column is the complete file expected
    // afterwards.
    void editsOnlyTheKey_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("after");
        const QByteArray full = "; written by hand\n"
                                "[Preferences]\n"
                                "SleepTime=60\n"
                                "\n"
                                "[Configuration]\n"
                                "# loudness\n"
                                "  Volume = 100  \n"
                                "Brightness=100\n"
                                "odd line\n";
        // The key's line is written anew as name=value, so the blanks around it go, while the
        // comments and the odd line stay.
        QTest::newRow("replace among comments") << full << "Configuration" << "Volume"
                                                << QByteArray(full).replace("  Volume = 100  ", "Volume=7");
        QTest::newRow("replace keeps crlf")
            << QByteArray("[A]\r\nx=1\r\ny=2\r\n") << "A" << "x" << QByteArray("[A]\r\nx=7\r\ny=2\r\n");
        // Section and key are matched without regard to case, and the spelling in the file wins
        // over the caller's.
        QTest::newRow("key casing kept") << QByteArray("[cONFIG]\nvOLUME=1\n") << "Config" << "Volume"
                                         << QByteArray("[cONFIG]\nvOLUME=7\n");
        // The first of two equal keys is the one readers get, so it is the one that must change.
        QTest::newRow("first duplicate changed") << QByteArray("[A]\nx=1\nX=2\n") << "A" << "x"
                                                 << QByteArray("[A]\nx=7\nX=2\n");
        QTest::newRow("last line without break") << QByteArray("[A]\nx=1") << "A" << "x" << QByteArray("[A]\nx=7");
        QTest::newRow("commented key skipped") << QByteArray("[A]\n;x=1\nx=5\n") << "A" << "x"
                                               << QByteArray("[A]\n;x=1\nx=7\n");
        QTest::newRow("foreign bytes kept") << QByteArray("[A]\nname=\xff\xfe caf\xc3\xa9\t \nx=1\n") << "A" << "x"
                                            << QByteArray("[A]\nname=\xff\xfe caf\xc3\xa9\t \nx=7\n");
        // A new key goes after the section's last line that is not blank, so the empty line still
        // separates the sections.
        QTest::newRow("added before next section")
            << QByteArray("[A]\nx=1\n\n[B]\ny=2\n") << "A" << "z" << QByteArray("[A]\nx=1\nz=7\n\n[B]\ny=2\n");
        QTest::newRow("added before trailing blanks")
            << QByteArray("[A]\nx=1\n\n\n") << "A" << "z" << QByteArray("[A]\nx=1\nz=7\n\n\n");
        QTest::newRow("added after a comment") << QByteArray("[A]\nx=1\n; end of A\n[B]\n") << "a" << "z"
                                               << QByteArray("[A]\nx=1\n; end of A\nz=7\n[B]\n");
        QTest::newRow("added under a bare header")
            << QByteArray("[A]\n[B]\n") << "A" << "z" << QByteArray("[A]\nz=7\n[B]\n");
        QTest::newRow("added in crlf style")
            << QByteArray("[A]\r\nx=1\r\n") << "A" << "z" << QByteArray("[A]\r\nx=1\r\nz=7\r\n");
        QTest::newRow("added after unbroken last line")
            << QByteArray("[A]\nx=1") << "A" << "z" << QByteArray("[A]\nx=1\nz=7\n");
        QTest::newRow("same key elsewhere untouched")
            << QByteArray("z=0\n[B]\nz=1\n[A]\n") << "A" << "z" << QByteArray("z=0\n[B]\nz=1\n[A]\nz=7\n");
        QTest::newRow("first of repeated sections")
            << QByteArray("[A]\nx=1\n[B]\n[A]\ny=2\n") << "A" << "z" << QByteArray("[A]\nx=1\nz=7\n[B]\n[A]\ny=2\n");
        QTest::newRow("section appended") << full << "Alarm1" << "Days" << full + "[Alarm1]\nDays=7\n";
        // The unfinished line gets its break first; otherwise the header would be glued on as
        // "x=1[C]".
        QTest::newRow("section appended after unbroken line")
            << QByteArray("[A]\nx=1") << "C" << "z" << QByteArray("[A]\nx=1\n[C]\nz=7\n");
        // The first break in the file sets the style of new lines: here it is a crlf, so the
        // section is added with crlf although the line before it ends in a bare line feed, which
        // stays.
        QTest::newRow("section appended in crlf style")
            << QByteArray("; note\r\n[A]\nx=1\n") << "C" << "z" << QByteArray("; note\r\n[A]\nx=1\n[C]\r\nz=7\r\n");
        QTest::newRow("empty file") << QByteArray() << "A" << "z" << QByteArray("[A]\nz=7\n");
        QTest::newRow("byte-order mark kept")
            << QByteArray("\xEF\xBB\xBF[A]\r\nx=1\r\n") << "A" << "x" << QByteArray("\xEF\xBB\xBF[A]\r\nx=7\r\n");
        // If the mark hid the header, a second [A] would be appended instead.
        QTest::newRow("byte-order mark, key added to its first section")
            << QByteArray("\xEF\xBB\xBF[A]\n") << "A" << "z" << QByteArray("\xEF\xBB\xBF[A]\nz=7\n");
        // A file holding nothing but the mark counts as empty: the header follows it directly,
        // with no break between.
        QTest::newRow("byte-order mark alone, section added")
            << QByteArray("\xEF\xBB\xBF") << "A" << "z" << QByteArray("\xEF\xBB\xBF[A]\nz=7\n");
    }
    void editsOnlyTheKey()
    {
        QFETCH(QByteArray, before);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(QByteArray, after);
        put(before);
        IniFile(path()).writeInteger(section, key, 7);
        QCOMPARE(contents(), after);
    }

    // Sections and keys appear in the order they were first written. Booleans become 1 and 0, and
    // time 0 is midnight.
    void newFileFollowsTheOrderOfWrites()
    {
        IniFile ini(path());
        ini.writeInteger("Preferences", "SleepTime", 60);
        ini.writeInteger("Preferences", "SnoozeDelay", 1);
        ini.writeInteger("Configuration", "Volume", 65535);
        ini.writeBool("Alarm1", "Enabled", false);
        ini.writeTime("Alarm1", "Time", 0);
        ini.writeInteger("Alarm1", "Days", 255);
        ini.writeBool("Alarm2", "Enabled", true);
        ini.writeInteger("Alarm2", "Days", -3);
        QCOMPARE(contents(), QByteArray("[Preferences]\nSleepTime=60\nSnoozeDelay=1\n"
                                        "[Configuration]\nVolume=65535\n"
                                        "[Alarm1]\nEnabled=0\nTime=00:00:00\nDays=255\n"
                                        "[Alarm2]\nEnabled=1\nDays=-3\n"));
    }

    // An update's writes reach the file together, and the file is what the
    // same writes made one by one would give, however odd the text before.
    void anUpdateWritesWhatSingleWritesWould_data()
    {
        QTest::addColumn<QByteArray>("before");
        // The null array stands for no file at all; the test asks isNull(), which an empty but
        // existing file would not satisfy.
        QTest::newRow("no file") << QByteArray();
        QTest::newRow("all keys there") << QByteArray("[A]\nx=1\ny=2\n[B]\nz=3\n");
        QTest::newRow("foreign lines, crlf, byte-order mark")
            << QByteArray("\xEF\xBB\xBF; kept\r\n[b]\r\n  Z = 9 \r\nother=1\r\n\r\n[Other]\r\nx=1\r\n");
        QTest::newRow("unbroken last line") << QByteArray("[A]\nx=1");
        // The break added after it makes the first break a crlf, and later
        // lines take that style.
        QTest::newRow("unbroken last line ending in cr") << QByteArray("note\r");
        QTest::newRow("repeated sections") << QByteArray("[A]\n[B]\n[A]\ny=5\n");
    }
    void anUpdateWritesWhatSingleWritesWould()
    {
        QFETCH(QByteArray, before);
        // The parameter is generic so that IniFile and Update get exactly the same calls. Section
        // C is written, left for B and taken up again, so an update that reordered its writes by
        // section could give another file.
        const auto writeAll = [](auto &&target) {
            target.writeInteger("A", "x", 7);
            target.writeString("A", "y", "text");
            target.writeInteger("C", "w", -1);
            target.writeBool("B", "z", true);
            target.writeTime("C", "t", 0.25);
        };
        if (!before.isNull())
            put(before, "single.Ini");
        // The file made by single writes serves as the expected result, so the rows need no
        // expected text of their own.
        IniFile single(path("single.Ini"));
        writeAll(single);

        if (!before.isNull())
            put(before);
        IniFile ini(path());
        IniFile::Update update(ini);
        writeAll(update);
        QCOMPARE(contents(), before);              // nothing reaches the file before commit()
        update.commit();
        QCOMPARE(contents(), contents("single.Ini"));
    }

    // The file is read when the update is committed: a change made to it
    // meanwhile is kept, as it would be by single writes.
    void anUpdateEditsTheFileAsItIsAtCommit()
    {
        put("[A]\nx=1\n");
        IniFile ini(path());
        IniFile::Update update(ini);
        // The update holds the key and its value, not the file's text, so the line added next is
        // still there after commit().
        update.writeInteger("A", "x", 2);
        put("[A]\nx=1\nkept=yes\n");
        update.commit();
        QCOMPARE(contents(), QByteArray("[A]\nx=2\nkept=yes\n"));
    }

    // The row's locale decides the separator, the leading zero and the day-half marker, which
    // Korean puts before the time.
    void writesTimesInTheRegionalForm_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("C") << "C" << QByteArray("Time=07:29:00");
        QTest::newRow("de_DE") << "de_DE" << QByteArray("Time=07:29:00");
        QTest::newRow("en_US") << "en_US" << QByteArray("Time=7:29:00 AM");
        QTest::newRow("fi_FI") << "fi_FI" << QByteArray("Time=7.29.00");
        QTest::newRow("ko_KR") << "ko_KR" << QString::fromUtf8("Time=오전 7:29:00").toUtf8();
    }
    void writesTimesInTheRegionalForm()
    {
        QFETCH(QString, locale);
        QFETCH(QByteArray, line);
        // IniFile is given no locale and follows the default one, which applies to the whole
        // process.
        QLocale::setDefault(QLocale(locale));
        IniFile ini(path());
        // 7:29 is minute 449 of the day's 1440.
        const double time = (7 * 60 + 29) / 1440.0;
        ini.writeTime("Alarm1", "Time", time);
        QCOMPARE(contents(), "[Alarm1]\n" + line + "\n");
        // The text must also be readable in the locale that wrote it. The default is noon, so a
        // time that could not be read would show as 43200000 instead of 26940000.
        QCOMPARE(qRound64(ini.readTime("Alarm1", "Time", 0.5) * 86400000), qRound64(time * 86400000));
    }

    // Three ways to fail: the parent folder does not exist, the parent is a plain file, and the
    // target itself is a folder.
    void failedWriteNamesTheFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing folder") << "absent/harlonpell.Ini";
        QTest::newRow("folder is a file") << "plain/harlonpell.Ini";
        QTest::newRow("file is a folder") << "folder.Ini";
    }
    void failedWriteNamesTheFile()
    {
        QFETCH(QString, name);
        put("not a folder", "plain");
        QVERIFY(QDir(folder()).mkdir("folder.Ini"));
        IniFile ini(path(name));
        try {
            ini.writeInteger("Configuration", "Volume", 7);
            // Reached only when nothing was thrown; QFAIL then ends the test.
            QFAIL("the write went through");
        } catch (const IniFileError &e) {
            const QString message = QString::fromStdString(e.what());
            // Only the start of the message is fixed; the reason after the colon may be anything.
            QVERIFY2(message.startsWith("Cannot write the preferences file \"" + path(name) + "\": "),
                     qPrintable(message));
        }
        QCOMPARE(contents("plain"), QByteArray("not a folder"));
        QVERIFY(QFileInfo(path("folder.Ini")).isDir());
        // Neither the "absent" folder nor a partly written file may have appeared.
        QCOMPARE(QDir(folder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList({"folder.Ini", "plain"}));
    }

    // Where the folder takes a new file, an update replaces the file by a new
    // one; where it does not, a writable file is written in place. Either
    // way the whole new text goes in one write call, so that the file is
    // never seen with some of the update's values only. Root may write into
    // any folder, so the update runs as an unprivileged user.
    void folderRightsChooseReplaceOrInPlace_data()
    {
        QTest::addColumn<bool>("folderWritable");
        QTest::newRow("writable folder: replaced") << true;
        QTest::newRow("read-only folder: in place") << false;
    }
    void folderRightsChooseReplaceOrInPlace()
    {
        QFETCH(bool, folderWritable);
        const QString device = path("device");
        QVERIFY(QDir().mkdir(device));
        put("[Configuration]\nVolume=100\n", "device/harlonpell.Ini");
        const QByteArray file = QFile::encodeName(path("device/harlonpell.Ini"));
        // The child's new user has to pass through the outer folder to reach the file.
        QCOMPARE(::chmod(QFile::encodeName(folder()), 0755), 0);
        QCOMPARE(::chmod(file, 0666), 0);
        // With 0555 no entry can be created or renamed in the folder, yet a file already there can
        // still be opened for writing, which its own mode 0666 allows.
        QCOMPARE(::chmod(QFile::encodeName(device), folderWritable ? 0777 : 0555), 0);
        struct stat before = {};
        QCOMPARE(::stat(file, &before), 0);

        // The child's exit status is the number of write calls it made.
        const pid_t child = fork();
        if (child == 0) {
            // The group is changed first, because a process that has given up root may no longer
            // change it. Status 100 means that the switch failed and 101 that the write did.
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
                _exit(100);
            // This has to follow the change of user, since that change clears the flag.
            prctl(PR_SET_DUMPABLE, 1);         // lets the new user read its own /proc entries
            // Counted from here, so that only the writes of the update below enter the difference.
            const qint64 writesBefore = writeCalls();
            try {
                IniFile ini(QString::fromLocal8Bit(file));
                IniFile::Update update(ini);
                update.writeInteger("Configuration", "Volume", 7);
                update.writeInteger("Configuration", "Brightness", 9);
                update.writeBool("Alarm1", "Enabled", true);
                update.commit();
            } catch (const IniFileError &) {
                _exit(101);
            }
            // _exit() leaves at once: the child neither returns into the test runner nor flushes
            // output buffers copied from the parent.
            _exit(int(writeCalls() - writesBefore));
        }
        int status = -1;
        QCOMPARE(waitpid(child, &status, 0), child);
        ::chmod(QFile::encodeName(device), 0755);
        // A child killed by a signal has no exit status to look at.
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 1);

        QCOMPARE(contents("device/harlonpell.Ini"),
                 QByteArray("[Configuration]\nVolume=7\nBrightness=9\n[Alarm1]\nEnabled=1\n"));
        struct stat after = {};
        QCOMPARE(::stat(file, &after), 0);
        // A new file put in the old one's place has another inode number; a file written in place
        // keeps its own.
        QCOMPARE(after.st_ino == before.st_ino, !folderWritable);
        // Hidden entries are listed too, so a leftover temporary file with a leading dot would be
        // found.
        QCOMPARE(QDir(device).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 QStringList({"harlonpell.Ini"}));
    }

    // A disk that fills up halfway: the old file must survive whole.
    void fullDiskLeavesTheOldFile()
    {
        const QByteArray before = "[Configuration]\nVolume=100\n";
        put(before);
        IniFile ini(path());
        // Four times the limit set below, so the new text cannot be written whole.
        const QString big(4096, QLatin1Char('x'));

        struct rlimit saved;
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        // By default this signal ends the process; when it is ignored, the write beyond the limit
        // returns an error that IniFile can report.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = saved;
        // Only the soft limit is lowered. The hard one stays, so the old value can be set again
        // without special rights.
        small.rlim_cur = 1024;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        // The outcome is noted and checked later: a failing QVERIFY returns from the test at once
        // and would leave the limit and the signal handler changed for the tests after it.
        bool thrown = false;
        try {
            ini.writeString("Configuration", "Note", big);
        } catch (const IniFileError &e) {
            thrown = QString::fromStdString(e.what()).contains(path());
        }
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);

        QVERIFY(thrown);
        QCOMPARE(contents(), before);
        // The new text that was cut short must not remain as a second file.
        QCOMPARE(QDir(folder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList({"harlonpell.Ini"}));
    }
};

HP_TEST_GUILESS_MAIN(TestIniFileWrite)

} // namespace test_inifile_write

#include "test_inifile_write.moc"
