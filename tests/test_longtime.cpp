// The regional long time: separator, writing, reading and the round trip.
#include "test_main.h"
#include "platform/datetime.h"

#include <QLocale>
#include <QTest>

namespace test_longtime {

using namespace platform;

namespace {

qint64 ms(int h, int mi, int s = 0, int msec = 0)
{
    return h * 3600000 + mi * 60000 + s * 1000 + msec;
}

double at(int h, int mi, int s = 0)
{
    return ms(h, mi, s) / 86400000.0;
}

qint64 toMs(double dayFraction)
{
    return qRound64(dayFraction * 86400000);
}

} // namespace

class TestLongTime : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale::c()); }

    void timeSeparator_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");
        // fr_CA writes "19 h 05": a unit, not a separator.
        for (const char *name : {"C", "en_US", "de_DE", "fr_FR", "ko_KR", "fr_CA"})
            QTest::newRow(name) << name << ":";
        QTest::newRow("fi_FI") << "fi_FI" << ".";
        QTest::newRow("da_DK") << "da_DK" << ".";
    }
    void timeSeparator()
    {
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(platform::timeSeparator(), expected);
    }

    void formatLongTime_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("C") << "C" << at(7, 29) << "07:29:00";
        QTest::newRow("german") << "de_DE" << at(7, 29) << "07:29:00";
        QTest::newRow("german evening") << "de_DE" << at(19, 5, 7) << "19:05:07";
        QTest::newRow("us morning") << "en_US" << at(7, 29) << "7:29:00 AM";
        QTest::newRow("us evening") << "en_US" << at(19, 5, 7) << "7:05:07 PM";
        QTest::newRow("us midnight") << "en_US" << 0.0 << "12:00:00 AM";
        QTest::newRow("us noon") << "en_US" << 0.5 << "12:00:00 PM";
        QTest::newRow("finnish") << "fi_FI" << at(7, 29) << "7.29.00";
        QTest::newRow("korean word first") << "ko_KR" << at(19, 5, 7) << QString::fromUtf8("오후 7:05:07");
        QTest::newRow("day period letter left out") << "zh_TW" << at(19, 5, 7) << "19:05:07";
        QTest::newRow("date part ignored") << "C" << 46091.75 << "18:00:00";
        QTest::newRow("rounds to the ms first") << "C" << at(7, 28, 59) + 999.6 / 86400000 << "07:29:00";
    }
    void formatLongTime()
    {
        QFETCH(QString, locale);
        QFETCH(double, value);
        QFETCH(QString, expected);
        QLocale::setDefault(QLocale(locale));
        QCOMPARE(platform::formatLongTime(value), expected);
    }

    void parseTime_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("hour and minute") << "C" << "7:29" << true << ms(7, 29);
        QTest::newRow("pm after") << "C" << "7:29 PM" << true << ms(19, 29);
        QTest::newRow("hour out of range") << "C" << "25:00" << false << qint64(0);
        QTest::newRow("24 is no hour") << "C" << "24:00" << false << qint64(0);
        QTest::newRow("12 AM is midnight") << "C" << "12:00 AM" << true << qint64(0);
        QTest::newRow("12 PM is noon") << "C" << "12:00 PM" << true << ms(12, 0);
        QTest::newRow("hour alone") << "C" << "7" << true << ms(7, 0);
        QTest::newRow("seconds") << "C" << "23:59:59" << true << ms(23, 59, 59);
        QTest::newRow("milliseconds") << "C" << "7:29:30.125" << true << ms(7, 29, 30, 125);
        QTest::newRow("one-digit ms") << "C" << "7:29:30.5" << true << ms(7, 29, 30, 5);
        QTest::newRow("four-digit ms") << "C" << "7:29:30.1234" << false << qint64(0);
        QTest::newRow("blanks at both ends") << "C" << " \t7:29:30  " << true << ms(7, 29, 30);
        QTest::newRow("no-break spaces") << "C" << QString::fromUtf8("\u00a07:29\u202fPM\u00a0") << true << ms(19, 29);
        QTest::newRow("word first, lower case") << "C" << "pm 7:29" << true << ms(19, 29);
        QTest::newRow("word without blank") << "C" << "PM7" << true << ms(19, 0);
        QTest::newRow("am keeps the morning") << "C" << "7:29 am" << true << ms(7, 29);
        QTest::newRow("two words") << "C" << "AM 7:29 PM" << false << qint64(0);
        QTest::newRow("zero hour with word") << "C" << "0:30 AM" << false << qint64(0);
        QTest::newRow("13 with word") << "C" << "13:00 PM" << false << qint64(0);
        QTest::newRow("minute 60") << "C" << "7:60" << false << qint64(0);
        QTest::newRow("second 60") << "C" << "7:29:60" << false << qint64(0);
        QTest::newRow("empty") << "C" << "" << false << qint64(0);
        QTest::newRow("blank") << "C" << "   " << false << qint64(0);
        QTest::newRow("dangling separator") << "C" << "7:" << false << qint64(0);
        QTest::newRow("no hour") << "C" << ":29" << false << qint64(0);
        QTest::newRow("double separator") << "C" << "7::29" << false << qint64(0);
        QTest::newRow("dangling decimal") << "C" << "7:29:30." << false << qint64(0);
        QTest::newRow("ms without seconds") << "C" << "7:29.5" << false << qint64(0);
        QTest::newRow("sign") << "C" << "-7:29" << false << qint64(0);
        QTest::newRow("unknown word") << "C" << "7:29 XM" << false << qint64(0);
        QTest::newRow("blank inside") << "C" << "7 :29" << false << qint64(0);
        QTest::newRow("finnish dots") << "fi_FI" << "7.29.30,250" << true << ms(7, 29, 30, 250);
        QTest::newRow("finnish rejects colon") << "fi_FI" << "7:29" << false << qint64(0);
        QTest::newRow("korean word first") << "ko_KR" << QString::fromUtf8("오후 7:29") << true << ms(19, 29);
        QTest::newRow("korean word after") << "ko_KR" << QString::fromUtf8("7:29 오후") << true << ms(19, 29);
        QTest::newRow("english words anywhere") << "ko_KR" << "7:29 PM" << true << ms(19, 29);
        QTest::newRow("greek upper case") << "el_GR" << QString::fromUtf8("7:29:00 Μ.Μ.") << true << ms(19, 29);
        QTest::newRow("word with a blank") << "sq_AL" << "7:29 e pasdites" << true << ms(19, 29);
        QTest::newRow("arabic digits") << "ar_EG" << QString::fromUtf8("٧:٢٩ م") << true << ms(19, 29);
    }
    void parseTime()
    {
        QFETCH(QString, locale);
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(qint64, expected);
        QLocale::setDefault(QLocale(locale));
        double result = -1;
        QCOMPARE(platform::parseTime(text, result), ok);
        if (ok)
            QCOMPARE(toMs(result), expected);
        else
            QCOMPARE(result, -1.0);
    }

    void readsBackWhatItWrites_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<qint64>("time");
        const char *locales[] = {"C", "en_US", "en_AU", "de_DE", "fr_FR", "fi_FI", "da_DK", "ko_KR", "zh_CN",
                                 "zh_TW", "ta_IN", "el_GR", "sq_AL", "es_MX", "fr_CA", "bg_BG", "ar_EG", "fa_IR"};
        const qint64 times[] = {0, ms(0, 0, 1), ms(7, 29), ms(11, 59, 59), ms(12, 0), ms(12, 34, 56),
                                ms(13, 0), ms(23, 59, 59)};
        for (const char *locale : locales)
            for (qint64 time : times)
                QTest::addRow("%s %s", locale, qPrintable(QTime::fromMSecsSinceStartOfDay(int(time)).toString()))
                    << locale << time;
    }
    void readsBackWhatItWrites()
    {
        QFETCH(QString, locale);
        QFETCH(qint64, time);
        QLocale::setDefault(QLocale(locale));
        const QString text = platform::formatLongTime(46091 + time / 86400000.0);
        double result = -1;
        QVERIFY2(platform::parseTime(text, result), qPrintable(text));
        QCOMPARE(toMs(result), time);
    }
};

HP_TEST_GUILESS_MAIN(TestLongTime)

} // namespace test_longtime

#include "test_longtime.moc"
