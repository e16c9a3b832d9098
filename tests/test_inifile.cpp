// The preferences file read: value forms, keys found, missing and unreadable files.
#include "test_main.h"
#include "ini_folder_test.h"
#include "platform/inidocument.h"
#include "platform/inifile.h"

#include <QDir>

namespace test_inifile {

using namespace platform;

// Reads preferences text in many shapes and checks what comes back, down to the default the caller
// passes. The tests build on one another: the number forms are tried on parseInteger() alone, then
// key lookup, booleans and times go through IniFile on a file written by put(). Data rows feed the
// test function of the same name, and Qt Test runs init() and cleanup() around each row, so a row
// starts in a new folder and sees no file of an earlier one.
class TestIniFile : public IniFolderTest {
    Q_OBJECT

private slots:
    void init() { newFolder(); }
    void cleanup() { dropFolder(); }

    // Accepted text is one optional sign followed by decimal digits, or by hex digits after $ or
    // 0x, with blanks allowed only at the ends. In rows where ok is false the value column is a
    // filler that is not compared.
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
        // One past the top of qint32 has to be refused; wrapping round would give -2147483648.
        QTest::newRow("max plus one") << "2147483648" << false << 0;
        // Written as a subtraction because 2147483648 does not fit an int, and the minus would be
        // applied to it only afterwards.
        QTest::newRow("min") << "-2147483648" << true << qint32(-2147483647 - 1);
        QTest::newRow("min minus one") << "-2147483649" << false << 0;
        QTest::newRow("hex max") << "$7FFFFFFF" << true << 2147483647;
        // The magnitude 0x80000000 is allowed only because of the minus sign.
        QTest::newRow("hex min") << "-0x80000000" << true << qint32(-2147483647 - 1);
        // Hex is read as a number, not as a bit pattern: this is 4294967295, out of range, and not
        // -1.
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
        // Unicode counts these characters as digits, so a parser that asks QChar::isDigit() would
        // let them in.
        QTest::newRow("full-width digits") << QString::fromUtf8("１２") << false << 0;
    }
    void parsesIntegers()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(qint32, value);
        // No row expects 12345, so finding it afterwards proves that a refused text leaves the
        // caller's variable untouched.
        qint32 result = 12345;
        QCOMPARE(parseInteger(text, result), ok);
        QCOMPARE(result, ok ? value : 12345);
    }

    // The lookup passes 100 as its default, so 100 in the expected column means that the key was
    // not found or its value was not a number.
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
        // The search does not stop at the first section of that name: the key stands in the second
        // one.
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
        // A stored -1 is a value like any other and must not be taken for a missing key.
        QTest::newRow("minus one") << QByteArray("[Configuration]\nVolume=-1\n") << -1;
        QTest::newRow("empty file") << QByteArray() << 100;
        // The mark's three bytes stand before the bracket; unless they are skipped, the first line
        // is no section header and Volume is lost.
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

    // The names a reader can be asked for, in the file's order and spelling:
    // no comment, no line before the first section, no nameless key.
    void listsTheKeysOfEachSection()
    {
        // The x under the empty brackets is left out as well, while the note behind
        // [Configuration] does not spoil that header. Text joined directly to \xBF must not begin
        // with a hex digit, which C++ would take into the escape.
        const QByteArray text = "\xEF\xBB\xBFstray=1\r\n[Alarm1]\r\n; Time=6:00\r\n TIME = 7:29 \r\n=lost\r\n"
                                "[]\nx=1\n[Configuration]  ; note\nVolume=9\nnot a key\n[alarm1]\nDays=2";
        // Alarm1 and alarm1 stay two entries here, each in its own spelling, although a lookup
        // treats them as the same section.
        const QList<std::pair<QString, QString>> expected = {
            {"Alarm1", "TIME"}, {"Configuration", "Volume"}, {"alarm1", "Days"}};
        QCOMPARE(iniKeys(text), expected);
    }

    // A boolean is read as an integer: zero in any form is false, any other number is true. Words
    // are not numbers, so "true" and "yes" give the default, which the rows with both defaults
    // show.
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
        // A null string is how readString() reports a missing key.
        QVERIFY(ini.readString("Configuration", "Volume").isNull());
        // Reading must not create the file.
        QVERIFY(!QFile::exists(path("absent.ini")));
    }

    void unreadableFileGivesDefaults()
    {
        // A folder under the file's name exists but cannot be read as a file, and that holds for
        // root too, whom permission bits would not stop.
        QVERIFY(QDir(folder()).mkdir("folder.ini"));
        QCOMPARE(IniFile(path("folder.ini")).readInteger("Configuration", "Volume", 100), 100);
    }

    // Callers tell "x=" from an absent key by isNull() alone, since isEmpty() is true for both.
    void emptyValueIsNotMissing()
    {
        put("[A]\nx=\n");
        const IniFile ini(path());
        QVERIFY(!ini.readString("A", "x").isNull());
        QVERIFY(ini.readString("A", "x").isEmpty());
        QVERIFY(ini.readString("A", "y").isNull());
    }

    // An IniFile keeps no copy of the text between calls. The 9 and the 11 are put there behind
    // the back of ini, and its later write of Brightness must keep the 11 instead of bringing back
    // its own 5.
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

    void readsTimes_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<qint64>("expectedMs");
        // One hour in milliseconds, the same time as the 1/24 of a day passed as default below.
        const qint64 def = 3600000;
        // 7 * 3600000 + 29 * 60000 = 26940000; the PM row adds twelve hours, 43200000.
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
        // Times are fractions of a day in a double, so they are rounded to whole milliseconds
        // before comparing.
        QCOMPARE(qRound64(t * 86400000), expectedMs);
    }

};

HP_TEST_GUILESS_MAIN(TestIniFile)

} // namespace test_inifile

#include "test_inifile.moc"
