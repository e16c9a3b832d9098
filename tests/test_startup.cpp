// Start-up, the preferences file and POWER.
#include "test_main.h"
#include "form_fixture.h"
#include "platform/colors.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTimer>
#include <QTest>

namespace test_startup {

// Runs the form against a preferences file in a folder of its own and checks both directions: what
// start-up makes of the file's text, and what POWER writes back. The fixture supplies the starting
// time and the file's contents, and collects reported errors in place of a dialog. IniFile links
// the two halves: it is set while a save is still due and null once one has succeeded, which
// decides whether a further POWER writes.
class StartupTest : public QObject {
    Q_OBJECT

    const QDateTime morning = at(2026, 12, 15, 8, 5, 42);

private slots:
    // Fixes the format of dates and times in the captions, whatever the machine's settings are.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void startsFromAMissingFileWithDefaults()
    {
        FormFixture f(morning);
        TfrmMain &m = *f.form;
        QCOMPARE(m.lblVolume->caption(), QString("Vol: 100"));
        QCOMPARE(m.lblVolumeControl->caption(), QString("Vol: 100"));
        QCOMPARE(m.lblBrightnessControl->caption(), QString("Light: 100"));
        QCOMPARE(m.lblTimeAlarm1->caption(), QString("00:00"));
        QCOMPARE(m.lblTimeAlarm2->caption(), QString("00:00"));
        // Both alarms are off by default, and an alarm that is off has its three labels in gray.
        for (auto *l : {m.lblAlarm1, m.lblTimeAlarm1, m.lblSnoozeAlarm1, m.lblAlarm2, m.lblTimeAlarm2,
                        m.lblSnoozeAlarm2})
            QCOMPARE(l->fontColour(), platform::clGray);
        QCOMPARE(m.lblHourMinute->caption(), QString("08:05"));
        QCOMPARE(m.lblSecond->caption(), QString(":42"));
        QCOMPARE(m.lblDate->caption(), QLocale().toString(morning.date(), QLocale::LongFormat));
        QCOMPARE(m.rgStates->itemIndex(), 0);
        QCOMPARE(m.rgDisplays->itemIndex(), 0);
        QCOMPARE(f.buttonFlags(), QString("0111111"));
        // The alarm page lies exactly over the display panel, so the two must share one position.
        QCOMPARE(m.pnAlarm->pos(), m.pnDisplay->pos());
        QCOMPARE(m.pnAlarm->pos(), QPoint(8, 264));
        QVERIFY(m.Alarm1Timer->enabled() && m.Alarm2Timer->enabled());
        // Starting up must not create the file; that is left to POWER.
        QVERIFY(!QFile::exists(f.iniPath()));
        QVERIFY(f.errors.isEmpty());
    }

    // Numbers are cut to the width of their field: -1 becomes 65535, 70000 becomes 70000 - 65536 =
    // 4464, and for Days 260 becomes 260 - 256 = 4. Text that is no number gives the default, so
    // "abc" leaves the volume at 100 and "true" leaves the alarm off. Both 0x20 and $20 are
    // hexadecimal for 32, and section and key names ignore case.
    void readsOddValuesByTheFileRules_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("expected");
        QTest::newRow("volume -1") << QByteArray("[Configuration]\nVolume=-1\n") << "Volume" << 65535.0;
        QTest::newRow("volume 0x20") << QByteArray("[Configuration]\nVolume=0x20\n") << "Volume" << 32.0;
        QTest::newRow("volume $20") << QByteArray("[configuration]\nVOLUME= $20\n") << "Volume" << 32.0;
        QTest::newRow("volume abc") << QByteArray("[Configuration]\nVolume=abc\n") << "Volume" << 100.0;
        QTest::newRow("volume 70000") << QByteArray("[Configuration]\nVolume=70000\n") << "Volume" << 4464.0;
        QTest::newRow("preset 0") << QByteArray("[Configuration]\nCurrentPreset=0\n") << "CurrentPreset" << 0.0;
        QTest::newRow("sleep 0") << QByteArray("[Preferences]\nSleepTime=0\n") << "SleepTime" << 0.0;
        QTest::newRow("snooze 65535") << QByteArray("[Preferences]\nSnoozeDelay=65535\n") << "SnoozeDelay" << 65535.0;
        QTest::newRow("enabled 2") << QByteArray("[Alarm1]\nEnabled=2\n") << "Enabled" << 1.0;
        QTest::newRow("enabled true") << QByteArray("[Alarm1]\nEnabled=true\n") << "Enabled" << 0.0;
        QTest::newRow("days 260") << QByteArray("[Alarm1]\nDays=260\n") << "Days" << 4.0;
        // A time is a fraction of a day: 7:29 is 449 of 1440 minutes, about 0.312. An impossible
        // time such as 25:00 reads as 0, midnight.
        QTest::newRow("time 7:29") << QByteArray("[Alarm1]\nTime=7:29\n") << "Time" << (7 * 60 + 29) / 1440.0;
        QTest::newRow("time 7:29 PM") << QByteArray("[Alarm1]\nTime=7:29 PM\n") << "Time" << (19 * 60 + 29) / 1440.0;
        QTest::newRow("time 25:00") << QByteArray("[Alarm1]\nTime=25:00\n") << "Time" << 0.0;
    }

    void readsOddValuesByTheFileRules()
    {
        QFETCH(QByteArray, lines);
        QFETCH(QString, field);
        QFETCH(double, expected);
        FormFixture f(morning, lines);
        TfrmMain &m = *f.form;
        // One double serves all the fields, so a single table can cover them. A field name not
        // listed here falls through to the alarm's time.
        const double value = field == "Volume"          ? m.Volume
                             : field == "CurrentPreset" ? m.CurrentPreset
                             : field == "SleepTime"     ? m.SleepTime
                             : field == "SnoozeDelay"   ? m.SnoozeDelay
                             : field == "Enabled"       ? m.Alarm1.Enabled
                             : field == "Days"          ? m.Alarm1.Days
                                                        : m.Alarm1.Time;
        // A day has 86400000 ms, so times are compared to the millisecond, free of rounding noise
        // in the fractions. The whole numbers are merely scaled by the same factor.
        QCOMPARE(qRound64(value * 86400000), qRound64(expected * 86400000));
        if (field == "Volume")
            QCOMPARE(m.lblVolumeControl->caption(), QString("Vol: %1").arg(m.Volume));
    }

    // With no file to begin with, the text shows the bare writing order and the defaults. A
    // successful save also hides the window and drops IniFile.
    void powerWritesTheElevenKeysInOrderAndEnds()
    {
        FormFixture f(morning);
        f.form->show();
        f.form->btnPOWER->performClick();
        QCOMPARE(f.iniText(), QByteArray("[Preferences]\nSleepTime=60\nSnoozeDelay=1\n"
                                         "[Configuration]\nVolume=100\nBrightness=100\nCurrentPreset=1\n"
                                         "[Alarm1]\nEnabled=0\nTime=00:00:00\nDays=0\n"
                                         "[Alarm2]\nEnabled=0\nTime=00:00:00\nDays=0\n"));
        QVERIFY(!f.form->isVisible());
        QVERIFY(!f.form->IniFile);
    }

    void powerWritesBackWhatWasReadKeepingForeignLines()
    {
        // The file has CRLF line ends, a comment, an unknown key and an unknown section, all of
        // which must survive the save.
        const QByteArray before = "; kept\r\n[Alarm1]\r\nEnabled=2\r\nTime=7:29\r\nDays=260\r\nColour=blue\r\n"
                                  "\r\n[Other]\r\nx=1\r\n";
        FormFixture f(morning, before);
        // Changed in memory after reading, so the 37 in the result proves that POWER writes the
        // current value.
        f.form->SleepTime = 37;
        f.form->btnPOWERClick();
        // Known keys are rewritten where they stand, in their normal form: 2 becomes 1, 7:29
        // becomes 07:29:00 and 260 becomes 4. Missing sections follow at the end, with the file's
        // own CRLF.
        QCOMPARE(f.iniText(), QByteArray("; kept\r\n[Alarm1]\r\nEnabled=1\r\nTime=07:29:00\r\nDays=4\r\n"
                                         "Colour=blue\r\n\r\n[Other]\r\nx=1\r\n"
                                         "[Preferences]\r\nSleepTime=37\r\nSnoozeDelay=1\r\n"
                                         "[Configuration]\r\nVolume=100\r\nBrightness=100\r\nCurrentPreset=1\r\n"
                                         "[Alarm2]\r\nEnabled=0\r\nTime=00:00:00\r\nDays=0\r\n"));
    }

    void anUnwritableFileIsReportedAndPowerWorksAgain()
    {
        QTemporaryDir outer;
        // The folder is named but not created, so the save has nowhere to go and fails.
        const QString folder = outer.filePath("gone");
        FormFixture f(morning, QByteArray(), folder);
        f.form->show();

        f.form->btnPOWER->performClick();
        QCOMPARE(f.errors.size(), 1);
        QVERIFY2(f.errors[0].contains(folder + "/harlonpell.Ini"), qPrintable(f.errors[0]));
        QVERIFY(f.form->isVisible());
        // After a failure the window and IniFile both stay, which is what lets the next POWER try
        // again.
        QVERIFY(f.form->IniFile);

        QVERIFY(QDir().mkpath(folder));
        f.form->btnPOWER->performClick();
        // Still the one error from the first attempt: the second save went through.
        QCOMPARE(f.errors.size(), 1);
        QVERIFY(!f.form->isVisible());
        QFile written(folder + "/harlonpell.Ini");
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll().endsWith("Days=0\n"));
    }

    // The real report: a modal error box captioned with the application title.
    void theErrorBoxNamesTheFile()
    {
        QTemporaryDir outer;
        FormFixture f(morning, QByteArray(), outer.filePath("gone"));
        // Takes the fixture's collector away, so that the real message box appears.
        platform::setErrorReporter(nullptr);
        platform::setApplicationTitle("Harlon Pell");
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // The box runs its own event loop and holds up the click until it is closed, so the check
        // is queued beforehand and fires inside that loop. The texts are copied out, because the
        // box is gone by the time they are compared.
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            box->accept();
        });
        f.form->btnPOWER->performClick();
        QCOMPARE(title, QString("Harlon Pell"));
        QCOMPARE(icon, QMessageBox::Critical);
        QVERIFY2(text.contains(f.iniPath()), qPrintable(text));
    }

    void aSecondPowerSavesNothing()
    {
        FormFixture f(morning);
        f.form->btnPOWERClick();
        // The file is deleted between the two calls, so a second save would show up as a new file.
        QVERIFY(QFile::remove(f.iniPath()));
        f.form->btnPOWERClick();
        QVERIFY(!QFile::exists(f.iniPath()));
        QVERIFY(f.errors.isEmpty());
    }

    void closingTheWindowOtherwiseWritesNothing()
    {
        FormFixture f(morning, "[Configuration]\nVolume=7\n");
        f.form->show();
        // Gives the form something unsaved. The old 7 in the file then shows that closing did not
        // write it.
        f.form->Volume = 99;
        f.form->close();
        QCOMPARE(f.iniText(), QByteArray("[Configuration]\nVolume=7\n"));
    }

    // The colour follows the day rule while the alarm is on: 1 blue, 3 yellow, 4 white. Gray
    // stands for an alarm that is off, whatever its rule, and for a rule number with no colour,
    // such as 9.
    void indicatorsTakeTheColourOfTheirRule_data()
    {
        QTest::addColumn<QByteArray>("alarm");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("on, weekend") << QByteArray("Enabled=1\nDays=1") << platform::clBlue;
        QTest::newRow("on, Monday to Saturday") << QByteArray("Enabled=1\nDays=3") << platform::clYellow;
        QTest::newRow("on, all days") << QByteArray("Enabled=1\nDays=4") << platform::clWhite;
        QTest::newRow("off, Monday to Saturday") << QByteArray("Enabled=0\nDays=3") << platform::clGray;
        QTest::newRow("on, no such rule") << QByteArray("Enabled=1\nDays=9") << platform::clGray;
    }

    void indicatorsTakeTheColourOfTheirRule()
    {
        QFETCH(QByteArray, alarm);
        QFETCH(QColor, colour);
        FormFixture f(morning, "[Alarm2]\nTime=06:45\n" + alarm + "\n");
        TfrmMain &m = *f.form;
        QCOMPARE(m.lblTimeAlarm2->caption(), QString("06:45"));
        for (auto *l : {m.lblAlarm2, m.lblTimeAlarm2, m.lblSnoozeAlarm2})
            QCOMPARE(l->fontColour(), colour);
        // The first alarm is not in the file and must stay gray, so the two alarms' colours don't
        // mix.
        QCOMPARE(m.lblAlarm1->fontColour(), platform::clGray);
    }

    // These locales write times differently, for instance with a dot in Finnish or with a
    // day-period word in Korean, but the saved text must not depend on that.
    void aSavedTimeReadsBackUnderEveryLocale_data()
    {
        QTest::addColumn<QString>("locale");
        for (const char *name : {"C", "en_US", "de_DE", "fr_FR", "fi_FI", "ko_KR", "en_GB"})
            QTest::newRow(name) << QString(name);
    }

    void aSavedTimeReadsBackUnderEveryLocale()
    {
        QFETCH(QString, locale);
        QLocale::setDefault(QLocale(locale));
        // Midnight, 07:30, noon, 19:29 and 23:59 cover both halves of the day and its ends, where
        // a 12-hour format would be ambiguous.
        const TDateTime times[] = {0, 7.5 / 24, 12.0 / 24, (19 * 60 + 29) / 1440.0, (23 * 60 + 59) / 1440.0};
        for (TDateTime t : times) {
            // A new folder for each time, shared by the form that saves and the one that reads.
            // The inner block destroys the first form before the second opens the file.
            QTemporaryDir shared;
            {
                FormFixture f(morning, QByteArray(), shared.path());
                f.form->Alarm2.Time = t;
                f.form->btnPOWERClick();
            }
            FormFixture g(morning, QByteArray(), shared.path());
            // Compared in whole minutes, 1440 to the day, since a fraction that went through text
            // need not come back bit for bit.
            QCOMPARE(qRound64(g.form->Alarm2.Time * 1440), qRound64(t * 1440));
        }
        QLocale::setDefault(QLocale::c());
    }
};

HP_TEST_MAIN(StartupTest)

} // namespace test_startup

#include "test_startup.moc"
