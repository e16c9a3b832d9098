// The preferences file: value forms, edits that spare other bytes, failed writes.
#include "platform/inifile.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;

namespace {
// The write calls this process has made, as the kernel counts them.
qint64 writeCalls()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1000;
    for (const QByteArray &line : io.readAll().split('\n'))
        if (line.startsWith("syscw:"))
            return line.mid(6).trimmed().toLongLong();
    return -1000;
}
} // namespace

class TestIniFile : public QObject {
    Q_OBJECT

    QTemporaryDir *m_dir = nullptr;

    QString path(const QString &name = QStringLiteral("harlonpell.Ini")) const { return m_dir->filePath(name); }

    void put(const QByteArray &bytes, const QString &name = QStringLiteral("harlonpell.Ini"))
    {
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bytes), bytes.size());
    }

    QByteArray contents(const QString &name = QStringLiteral("harlonpell.Ini")) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void init()
    {
        m_dir = new QTemporaryDir;
        QVERIFY(m_dir->isValid());
        QLocale::setDefault(QLocale::c());
    }
    void cleanup()
    {
        delete m_dir;
        QLocale::setDefault(QLocale::c());
    }

    void parsesIntegers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint32>("value");
        QTest::newRow("leading blank") << " 42" << true << 42;
        QTest::newRow("blanks around") << "  -12  " << true << -12;
        QTest::newRow("minus one") << "-1" << true << -1;
        QTest::newRow("plus") << "+7" << true << 7;
        QTest::newRow("minus zero") << "-0" << true << 0;
        QTest::newRow("leading zeros") << "000000000000000042" << true << 42;
        QTest::newRow("dollar hex") << "$20" << true << 32;
        QTest::newRow("0x hex") << "0x20" << true << 32;
        QTest::newRow("0X mixed case digits") << "0X1f" << true << 31;
        QTest::newRow("dollar mixed case") << "$fF" << true << 255;
        QTest::newRow("sign before dollar") << "-$20" << true << -32;
        QTest::newRow("sign before 0x") << "+0x10" << true << 16;
        QTest::newRow("max") << "2147483647" << true << 2147483647;
        QTest::newRow("max plus one") << "2147483648" << false << 0;
        QTest::newRow("min") << "-2147483648" << true << qint32(-2147483647 - 1);
        QTest::newRow("min minus one") << "-2147483649" << false << 0;
        QTest::newRow("hex max") << "$7FFFFFFF" << true << 2147483647;
        QTest::newRow("hex min") << "-0x80000000" << true << qint32(-2147483647 - 1);
        QTest::newRow("hex all ones") << "$FFFFFFFF" << false << 0;
        QTest::newRow("very long") << "99999999999999999999999" << false << 0;
        QTest::newRow("empty") << "" << false << 0;
        QTest::newRow("blank") << "   " << false << 0;
        QTest::newRow("letters") << "abc" << false << 0;
        QTest::newRow("blank inside") << "12 3" << false << 0;
        QTest::newRow("exponent") << "1e3" << false << 0;
        QTest::newRow("decimal point") << "1.5" << false << 0;
        QTest::newRow("trailing letters") << "12abc" << false << 0;
        QTest::newRow("word") << "true" << false << 0;
        QTest::newRow("0x alone") << "0x" << false << 0;
        QTest::newRow("dollar alone") << "$" << false << 0;
        QTest::newRow("sign alone") << "-" << false << 0;
        QTest::newRow("two signs") << "+-5" << false << 0;
        QTest::newRow("blank after sign") << "- 5" << false << 0;
        QTest::newRow("sign after dollar") << "$-20" << false << 0;
        QTest::newRow("hex digit in decimal") << "1f" << false << 0;
        QTest::newRow("bad hex digit") << "0x1g" << false << 0;
        QTest::newRow("full-width digits") << QString::fromUtf8("１２") << false << 0;
    }
    void parsesIntegers()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(qint32, value);
        qint32 result = 12345;
        QCOMPARE(parseInteger(text, result), ok);
        QCOMPARE(result, ok ? value : 12345);
    }

    void findsKeys_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<qint32>("expected");
        QTest::newRow("plain") << QByteArray("[Configuration]\nVolume=7\n") << 7;
        QTest::newRow("blanks and hex") << QByteArray("[Configuration]\n  Volume =  0x20  \n") << 32;
        QTest::newRow("odd casing") << QByteArray("[cONFIGURATION]\nVOLUME=7\n") << 7;
        QTest::newRow("blanks in brackets") << QByteArray("[ Configuration ]\nVolume=7\n") << 7;
        QTest::newRow("crlf") << QByteArray("[Configuration]\r\nVolume=7\r\n") << 7;
        QTest::newRow("no final break") << QByteArray("[Configuration]\nVolume=7") << 7;
        QTest::newRow("first of two wins") << QByteArray("[Configuration]\nVolume=7\nVolume=8\n") << 7;
        QTest::newRow("section repeated") << QByteArray("[Configuration]\nx=1\n[Other]\n[Configuration]\nVolume=7\n")
                                          << 7;
        QTest::newRow("other section") << QByteArray("[Preferences]\nVolume=7\n[Configuration]\n") << 100;
        QTest::newRow("before any section") << QByteArray("Volume=7\n[Configuration]\n") << 100;
        QTest::newRow("semicolon comment") << QByteArray("[Configuration]\n;Volume=7\n") << 100;
        QTest::newRow("hash comment") << QByteArray("[Configuration]\n  # Volume=7\n") << 100;
        QTest::newRow("no equals sign") << QByteArray("[Configuration]\nVolume\n") << 100;
        QTest::newRow("longer key") << QByteArray("[Configuration]\nVolumeX=7\n") << 100;
        QTest::newRow("empty value") << QByteArray("[Configuration]\nVolume=\n") << 100;
        QTest::newRow("not a number") << QByteArray("[Configuration]\nVolume=abc\n") << 100;
        QTest::newRow("minus one") << QByteArray("[Configuration]\nVolume=-1\n") << -1;
        QTest::newRow("empty file") << QByteArray() << 100;
        QTest::newRow("byte-order mark") << QByteArray("\xEF\xBB\xBF[Configuration]\r\nVolume=7\r\n") << 7;
        QTest::newRow("only a byte-order mark") << QByteArray("\xEF\xBB\xBF") << 100;
    }
    void findsKeys()
    {
        QFETCH(QByteArray, file);
        QFETCH(qint32, expected);
        put(file);
        QCOMPARE(IniFile(path()).readInteger("Configuration", "Volume", 100), expected);
    }

    void readsBooleans_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("def");
        QTest::addColumn<bool>("expected");
        QTest::newRow("1") << QByteArray("1") << false << true;
        QTest::newRow("0") << QByteArray("0") << true << false;
        QTest::newRow("2") << QByteArray("2") << false << true;
        QTest::newRow("-1") << QByteArray("-1") << false << true;
        QTest::newRow("$0") << QByteArray("$0") << true << false;
        QTest::newRow("true, default false") << QByteArray("true") << false << false;
        QTest::newRow("true, default true") << QByteArray("true") << true << true;
        QTest::newRow("yes, default false") << QByteArray("yes") << false << false;
        QTest::newRow("empty, default true") << QByteArray("") << true << true;
    }
    void readsBooleans()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, def);
        QFETCH(bool, expected);
        put("[Alarm1]\nEnabled=" + value + "\n");
        QCOMPARE(IniFile(path()).readBool("Alarm1", "Enabled", def), expected);
    }

    void missingFileGivesDefaults()
    {
        const IniFile ini(path("absent.ini"));
        QCOMPARE(ini.readInteger("Configuration", "Volume", 100), 100);
        QCOMPARE(ini.readBool("Alarm1", "Enabled", true), true);
        QCOMPARE(ini.readTime("Alarm1", "Time", 0.25), 0.25);
        QVERIFY(ini.readString("Configuration", "Volume").isNull());
        QVERIFY(!QFile::exists(path("absent.ini")));
    }

    void unreadableFileGivesDefaults()
    {
        QVERIFY(QDir(m_dir->path()).mkdir("folder.ini"));
        QCOMPARE(IniFile(path("folder.ini")).readInteger("Configuration", "Volume", 100), 100);
    }

    void emptyValueIsNotMissing()
    {
        put("[A]\nx=\n");
        const IniFile ini(path());
        QVERIFY(!ini.readString("A", "x").isNull());
        QVERIFY(ini.readString("A", "x").isEmpty());
        QVERIFY(ini.readString("A", "y").isNull());
    }

    void readsTheFileEveryTime()
    {
        IniFile ini(path());
        ini.writeInteger("Configuration", "Volume", 5);
        put("[Configuration]\nVolume=9\n");
        QCOMPARE(ini.readInteger("Configuration", "Volume", 100), 9);
        IniFile(path()).writeInteger("Configuration", "Volume", 11);
        QCOMPARE(ini.readInteger("Configuration", "Volume", 100), 11);
        ini.writeInteger("Configuration", "Brightness", 3);
        QCOMPARE(contents(), QByteArray("[Configuration]\nVolume=11\nBrightness=3\n"));
    }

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
        QTest::newRow("replace among comments") << full << "Configuration" << "Volume"
                                                << QByteArray(full).replace("  Volume = 100  ", "Volume=7");
        QTest::newRow("replace keeps crlf")
            << QByteArray("[A]\r\nx=1\r\ny=2\r\n") << "A" << "x" << QByteArray("[A]\r\nx=7\r\ny=2\r\n");
        QTest::newRow("key casing kept") << QByteArray("[cONFIG]\nvOLUME=1\n") << "Config" << "Volume"
                                         << QByteArray("[cONFIG]\nvOLUME=7\n");
        QTest::newRow("first duplicate changed") << QByteArray("[A]\nx=1\nX=2\n") << "A" << "x"
                                                 << QByteArray("[A]\nx=7\nX=2\n");
        QTest::newRow("last line without break") << QByteArray("[A]\nx=1") << "A" << "x" << QByteArray("[A]\nx=7");
        QTest::newRow("commented key skipped") << QByteArray("[A]\n;x=1\nx=5\n") << "A" << "x"
                                               << QByteArray("[A]\n;x=1\nx=7\n");
        QTest::newRow("foreign bytes kept") << QByteArray("[A]\nname=\xff\xfe caf\xc3\xa9\t \nx=1\n") << "A" << "x"
                                            << QByteArray("[A]\nname=\xff\xfe caf\xc3\xa9\t \nx=7\n");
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
        QTest::newRow("section appended after unbroken line")
            << QByteArray("[A]\nx=1") << "C" << "z" << QByteArray("[A]\nx=1\n[C]\nz=7\n");
        QTest::newRow("section appended in crlf style")
            << QByteArray("; note\r\n[A]\nx=1\n") << "C" << "z" << QByteArray("; note\r\n[A]\nx=1\n[C]\r\nz=7\r\n");
        QTest::newRow("empty file") << QByteArray() << "A" << "z" << QByteArray("[A]\nz=7\n");
        QTest::newRow("byte-order mark kept")
            << QByteArray("\xEF\xBB\xBF[A]\r\nx=1\r\n") << "A" << "x" << QByteArray("\xEF\xBB\xBF[A]\r\nx=7\r\n");
        QTest::newRow("byte-order mark, key added to its first section")
            << QByteArray("\xEF\xBB\xBF[A]\n") << "A" << "z" << QByteArray("\xEF\xBB\xBF[A]\nz=7\n");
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
        const auto writeAll = [](auto &&target) {
            target.writeInteger("A", "x", 7);
            target.writeString("A", "y", "text");
            target.writeInteger("C", "w", -1);
            target.writeBool("B", "z", true);
            target.writeTime("C", "t", 0.25);
        };
        if (!before.isNull())
            put(before, "single.Ini");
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
        update.writeInteger("A", "x", 2);
        put("[A]\nx=1\nkept=yes\n");
        update.commit();
        QCOMPARE(contents(), QByteArray("[A]\nx=2\nkept=yes\n"));
    }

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
        QLocale::setDefault(QLocale(locale));
        IniFile ini(path());
        const double time = (7 * 60 + 29) / 1440.0;
        ini.writeTime("Alarm1", "Time", time);
        QCOMPARE(contents(), "[Alarm1]\n" + line + "\n");
        QCOMPARE(qRound64(ini.readTime("Alarm1", "Time", 0.5) * 86400000), qRound64(time * 86400000));
    }

    void readsTimes_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<qint64>("expectedMs");
        const qint64 def = 3600000;
        QTest::newRow("hour and minute") << QByteArray("[Alarm1]\nTime=7:29\n") << qint64(26940000);
        QTest::newRow("pm") << QByteArray("[Alarm1]\nTime=7:29 PM\n") << qint64(70140000);
        QTest::newRow("12 AM") << QByteArray("[Alarm1]\nTime= 12:00 AM \n") << qint64(0);
        QTest::newRow("out of range") << QByteArray("[Alarm1]\nTime=25:00\n") << def;
        QTest::newRow("empty") << QByteArray("[Alarm1]\nTime=\n") << def;
        QTest::newRow("missing") << QByteArray("[Alarm1]\n") << def;
    }
    void readsTimes()
    {
        QFETCH(QByteArray, file);
        QFETCH(qint64, expectedMs);
        put(file);
        const double t = IniFile(path()).readTime("Alarm1", "Time", 1 / 24.0);
        QCOMPARE(qRound64(t * 86400000), expectedMs);
    }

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
        QVERIFY(QDir(m_dir->path()).mkdir("folder.Ini"));
        IniFile ini(path(name));
        try {
            ini.writeInteger("Configuration", "Volume", 7);
            QFAIL("the write went through");
        } catch (const IniFileError &e) {
            const QString message = QString::fromStdString(e.what());
            QVERIFY2(message.startsWith("Cannot write the preferences file \"" + path(name) + "\": "),
                     qPrintable(message));
        }
        QCOMPARE(contents("plain"), QByteArray("not a folder"));
        QVERIFY(QFileInfo(path("folder.Ini")).isDir());
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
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
        const QString folder = path("device");
        QVERIFY(QDir().mkdir(folder));
        put("[Configuration]\nVolume=100\n", "device/harlonpell.Ini");
        const QByteArray file = QFile::encodeName(path("device/harlonpell.Ini"));
        QCOMPARE(::chmod(QFile::encodeName(m_dir->path()), 0755), 0);
        QCOMPARE(::chmod(file, 0666), 0);
        QCOMPARE(::chmod(QFile::encodeName(folder), folderWritable ? 0777 : 0555), 0);
        struct stat before = {};
        QCOMPARE(::stat(file, &before), 0);

        // The child's exit status is the number of write calls it made.
        const pid_t child = fork();
        if (child == 0) {
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
                _exit(100);
            prctl(PR_SET_DUMPABLE, 1);         // lets the new user read its own /proc entries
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
            _exit(int(writeCalls() - writesBefore));
        }
        int status = -1;
        QCOMPARE(waitpid(child, &status, 0), child);
        ::chmod(QFile::encodeName(folder), 0755);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 1);

        QCOMPARE(contents("device/harlonpell.Ini"),
                 QByteArray("[Configuration]\nVolume=7\nBrightness=9\n[Alarm1]\nEnabled=1\n"));
        struct stat after = {};
        QCOMPARE(::stat(file, &after), 0);
        QCOMPARE(after.st_ino == before.st_ino, !folderWritable);
        QCOMPARE(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 QStringList({"harlonpell.Ini"}));
    }

    // A disk that fills up halfway: the old file must survive whole.
    void fullDiskLeavesTheOldFile()
    {
        const QByteArray before = "[Configuration]\nVolume=100\n";
        put(before);
        IniFile ini(path());
        const QString big(4096, QLatin1Char('x'));

        struct rlimit saved;
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = saved;
        small.rlim_cur = 1024;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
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
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList({"harlonpell.Ini"}));
    }
};

QTEST_GUILESS_MAIN(TestIniFile)
#include "test_inifile.moc"
