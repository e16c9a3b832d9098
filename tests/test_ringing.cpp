// Alarms falling due: day rules, refusals, re-arming, snooze and both stops.
#include "test_main.h"
#include "form_fixture.h"
#include "platform/colors.h"

#include <QTest>

namespace test_ringing {

using namespace platform;

namespace {

// Gives one alarm's section of the preferences text, so that two results can be joined with + for
// both alarms. The default time goes with the many tests that start at 07:29:59 and move the clock
// on by 1000 ms.
QByteArray alarmIni(int n, int days, const char *time = "07:30", bool enabled = true)
{
    return QString("[Alarm%1]\nEnabled=%2\nTime=%3\nDays=%4\n").arg(n).arg(int(enabled)).arg(time).arg(days).toLatin1();
}

// 2026-12-14 is a Monday.
QDateTime onWeekday(int isoDay, int h, int m, int s = 0) { return at(2026, 12, 13 + isoDay, h, m, s); }

// Both parts are needed: a snoozed alarm keeps the state tsClockRadioAlarm and only its display
// goes back to tdClock, so it does not count as ringing here.
bool ringing(const TfrmMain &m) { return m.State == tsClockRadioAlarm && m.Display == tdClockRadio; }

} // namespace

// Each case builds its own FormFixture at a chosen date and time and moves f.clock by hand, so
// that timers fall due inside advance() and days of waiting cost no real time.
class RingingTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void dayRules_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("weekdays");   // Monday to Sunday: 1 rings, 0 does not
        QTest::newRow("run once") << 0 << "1111111";
        QTest::newRow("weekend") << 1 << "0000011";
        QTest::newRow("Monday to Friday") << 2 << "1111100";
        QTest::newRow("Monday to Saturday") << 3 << "1111110";
        QTest::newRow("all days") << 4 << "1111111";
        // A rule outside 0 to 4 rings on no day, but the alarm stays enabled and its timer is
        // still armed for the next day.
        QTest::newRow("no such rule") << 9 << "0000000";
    }

    void dayRules()
    {
        QFETCH(int, days);
        QFETCH(QString, weekdays);
        for (int day = 1; day <= 7; ++day) {
            // A new form for each weekday, started one second before the alarm: day 1 is Monday 14
            // December, day 7 Sunday the 20th.
            FormFixture f(onWeekday(day, 7, 29, 59), alarmIni(1, days));
            f.clock.advance(1000);
            const bool rings = weekdays[day - 1] == '1';
            QVERIFY2(ringing(*f.form) == rings, qPrintable(QString("weekday %1").arg(day)));
            if (rings) {
                QCOMPARE(f.form->lblPreset->caption(), QString("Preset: AL-1"));
                QVERIFY(!f.form->pnRightInfos->isHidden() && f.form->lblTimeLeft->isHidden());
                QCOMPARE(f.form->rgStates->itemIndex(), int(tsClockRadioAlarm));
                QCOMPARE(f.buttonFlags(), QString("1111001"));
            }
            // Checked on silent days too: only rule 0 switches the alarm off once it has fallen
            // due.
            QCOMPARE(f.form->Alarm1.Enabled, days != 0);
            // 24 x 60 x 60 x 1000 ms, one whole day. The timer must be armed again even on a day
            // the rule leaves out, or the alarm would never reach a day that the rule allows.
            QCOMPARE(f.form->Alarm1Timer->interval(), 86400000u);
            QVERIFY(f.form->Alarm1Timer->enabled());
        }
    }

    void anAlarmAtMidnightGoesByTheDayJustBegun()
    {
        // The second that passes leads from Friday into Saturday. The weekend rule is silent on
        // Friday, so ringing shows that the weekday is read after midnight.
        FormFixture f(onWeekday(5, 23, 59, 59), alarmIni(1, 1, "00:00"));   // Friday night, weekend rule
        f.clock.advance(1000);
        QVERIFY(ringing(*f.form));
    }

    void aRunOnceAlarmSwitchesItselfOff()
    {
        FormFixture f(onWeekday(3, 7, 29, 59), alarmIni(2, 0));
        f.clock.advance(1000);
        QVERIFY(ringing(*f.form));
        QCOMPARE(f.form->lblPreset->caption(), QString("Preset: AL-2"));
        QVERIFY(!f.form->Alarm2.Enabled);
        for (auto *l : {f.form->lblAlarm2, f.form->lblTimeAlarm2, f.form->lblSnoozeAlarm2})
            QCOMPARE(l->fontColour(), builtInDesign().colours.alarmOff.rgb());
    }

    void bothAlarmsDueAtOnce()
    {
        FormFixture f(onWeekday(2, 7, 29, 59), alarmIni(1, 4) + alarmIni(2, 4));
        f.clock.advance(1000);
        QVERIFY(ringing(*f.form));
        QCOMPARE(f.form->lblPreset->caption(), QString("Preset: AL-1"));
        // The second alarm neither takes over nor waits for the first to end: it is passed over
        // and armed for the next day.
        QVERIFY(f.form->Alarm1.Ringing && !f.form->Alarm2.Ringing);
        QCOMPARE(f.form->Alarm2Timer->interval(), 86400000u);
    }

    void dueElsewhereNothingStarts_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("state");
        // The unary plus turns the enumerator into an int, the type its column was declared with;
        // QtTest takes no other type there.
        QTest::newRow("settings menu") << "U" << +tsClockAlarm1;
        QTest::newRow("radio") << "R" << +tsClockRadio;
        QTest::newRow("sleep timer") << "E" << +tsClockRadioSleeptimer;
        QTest::newRow("weather") << "RE" << +tsWeather;
    }

    void dueElsewhereNothingStarts()
    {
        QFETCH(QString, keys);
        QFETCH(int, state);
        // Ten seconds ahead of the alarm, so that the keys have brought the device to its other
        // state before 07:30.
        FormFixture f(onWeekday(4, 7, 29, 50), alarmIni(1, 0));
        TfrmMain &m = *f.form;
        press(m, keys);
        f.clock.advance(10000);
        QCOMPARE(int(m.State), state);
        QVERIFY(!m.Alarm1.Ringing);
        // A run-once alarm is used up by falling due, even when nothing rang.
        QVERIFY(!m.Alarm1.Enabled);
        QCOMPARE(m.lblAlarm1->fontColour(), builtInDesign().colours.alarmOff.rgb());
        QVERIFY(m.Alarm1Timer->enabled());
        // Due exactly a day after this moment: the missed alarm is not tried again when the user
        // comes back to the clock.
        QCOMPARE(m.Alarm1Timer->dueAt(), f.clock.bootTimeMs() + 86400000);
    }

    void snoozeAndItsEnd_data()
    {
        QTest::addColumn<int>("days");
        QTest::newRow("every day") << 4;
        QTest::newRow("run once") << 0;
    }

    // The end of a snooze rings again, also for a run-once alarm already switched off.
    void snoozeAndItsEnd()
    {
        QFETCH(int, days);
        FormFixture f(onWeekday(1, 7, 29, 59), "[Preferences]\nSnoozeDelay=5\n" + alarmIni(1, days));
        TfrmMain &m = *f.form;
        f.clock.advance(1000);
        QVERIFY(ringing(m));
        // ENTER on a ringing alarm snoozes it: the state and the Ringing flag stay, while the
        // display returns to the clock and the timer is set to the delay, 5 x 60000 = 300000 ms.
        m.btnENTERClick();
        QCOMPARE(m.State, tsClockRadioAlarm);
        QCOMPARE(m.Display, tdClock);
        QVERIFY(m.pnRightInfos->isHidden());
        QVERIFY(!m.lblSnoozeAlarm1->isHidden() && m.lblSnoozeAlarm2->isHidden());
        QCOMPARE(m.lblSnoozeAlarm1->fontColour(), m.lblAlarm1->fontColour());
        QCOMPARE(m.Alarm1Timer->interval(), 300000u);
        QCOMPARE(f.buttonFlags(), QString("1100001"));
        QVERIFY(m.Alarm1.Ringing);

        // One millisecond short of the end and then the last one, which pins the end of the snooze
        // exactly.
        f.clock.advance(299999);
        QCOMPARE(m.Display, tdClock);
        f.clock.advance(1);
        QVERIFY(ringing(m));
        QVERIFY(m.lblSnoozeAlarm1->isHidden());
        QCOMPARE(m.lblPreset->caption(), QString("Preset: AL-1"));
        // The snooze is taken off the day, 86400000 - 300000 = 86100000 ms, so that the next alarm
        // comes at 07:30 again and not at 07:35.
        QCOMPARE(m.Alarm1Timer->interval(), 86400000u - 300000u);
    }

    void snoozeLengths_data()
    {
        QTest::addColumn<int>("delay");
        QTest::addColumn<quint32>("interval");
        QTest::newRow("zero snoozes a minute") << 0 << 60000u;
        QTest::newRow("one") << 1 << 60000u;
        // 65535 x 60000 = 3932100000 ms, about 45 days: it fits an unsigned 32-bit interval, but
        // would overflow a signed one.
        QTest::newRow("largest") << 65535 << 3932100000u;
    }

    void snoozeLengths()
    {
        QFETCH(int, delay);
        QFETCH(quint32, interval);
        // Alarm 2 here, as snoozeAndItsEnd goes through alarm 1.
        FormFixture f(onWeekday(1, 7, 29, 59),
                      QString("[Preferences]\nSnoozeDelay=%1\n").arg(delay).toLatin1() + alarmIni(2, 4));
        f.clock.advance(1000);
        f.form->btnENTERClick();
        QCOMPARE(f.form->Alarm2Timer->interval(), interval);
        QVERIFY(!f.form->lblSnoozeAlarm2->isHidden());
        f.form->tmMain->setEnabled(false);   // spares the test millions of clock ticks
        f.clock.advance(qint64(interval) - 1);
        QCOMPARE(f.form->Display, tdClock);
        f.clock.advance(1);
        QVERIFY(ringing(*f.form));
    }

    void stops_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("sleepTime");
        QTest::addColumn<bool>("timeLeftShown");
        QTest::newRow("RETURN while ringing") << "T" << 37 << true;
        // The first E snoozes and the second stops, so the sleep time goes from the 37 of the
        // preferences to 60.
        QTest::newRow("ENTER while snoozing") << "EE" << 60 << false;
        QTest::newRow("RETURN while snoozing") << "ET" << 37 << true;
    }

    // Both stops end in the clock; only the stop by ENTER resets the sleep time
    // and hides the minutes-left line. Either cancels a pending snooze.
    void stops()
    {
        QFETCH(QString, keys);
        QFETCH(int, sleepTime);
        QFETCH(bool, timeLeftShown);
        FormFixture f(onWeekday(1, 7, 29, 59), "[Preferences]\nSleepTime=37\n" + alarmIni(1, 4));
        TfrmMain &m = *f.form;
        f.clock.advance(1000);
        // Ringing hides this line, so it is shown by hand; otherwise a stop that leaves it alone
        // could not be told from one that hides it.
        m.lblTimeLeft->show();
        press(m, keys);
        QCOMPARE(m.State, tsClock);
        QCOMPARE(m.Display, tdClock);
        QCOMPARE(int(m.SleepTime), sleepTime);
        QCOMPARE(!m.lblTimeLeft->isHidden(), timeLeftShown);
        QVERIFY(m.pnRightInfos->isHidden() && m.lblSnoozeAlarm1->isHidden() && m.lblSnoozeAlarm2->isHidden());
        QVERIFY(!m.Alarm1.Ringing && !m.Alarm2.Ringing);
        QCOMPARE(f.buttonFlags(), QString("0111111"));
        QCOMPARE(m.Alarm1Timer->interval(), 86400000u);
        // A snooze of up to ten minutes left running would ring within this wait.
        f.clock.advance(10 * 60000);
        QCOMPARE(m.State, tsClock);
    }

    void otherKeysChangeNothingWhileTheAlarmIsOn_data()
    {
        QTest::addColumn<bool>("snoozed");
        QTest::newRow("ringing") << false;
        QTest::newRow("snoozing") << true;
    }

    void otherKeysChangeNothingWhileTheAlarmIsOn()
    {
        QFETCH(bool, snoozed);
        FormFixture f(onWeekday(1, 7, 29, 59), alarmIni(1, 4));
        TfrmMain &m = *f.form;
        f.clock.advance(1000);
        if (snoozed)
            m.btnENTERClick();
        const TDisplay display = m.Display;
        const auto preset = m.lblPreset->caption();
        // Compared after each key and not once at the end, where a change by LEFT could be undone
        // by RIGHT.
        for (auto key : {&TfrmMain::btnLEFTClick, &TfrmMain::btnRIGHTClick, &TfrmMain::btnSTOPClick}) {
            (m.*key)();
            QCOMPARE(m.State, tsClockRadioAlarm);
            QCOMPARE(m.Display, display);
            QCOMPARE(int(m.CurrentPreset), 1);
            QCOMPARE(m.lblPreset->caption(), preset);
        }
    }

    // Armed for the next day, the event may come a millisecond early; the
    // follow-up at the alarm time starts nothing more and arms the next day.
    void theEventAMillisecondEarlyAndItsFollowUp_data()
    {
        QTest::addColumn<int>("days");
        QTest::newRow("every day") << 4;
        QTest::newRow("run once") << 0;
    }

    void theEventAMillisecondEarlyAndItsFollowUp()
    {
        QFETCH(int, days);
        FormFixture f(onWeekday(2, 23, 0), alarmIni(1, days, "06:00"));
        TfrmMain &m = *f.form;
        // From 23:00 to 06:00 is 7 hours, 25200000 ms, less the one millisecond.
        QCOMPARE(m.Alarm1Timer->interval(), 25199999u);
        f.clock.advance(25199999);
        QVERIFY(ringing(m));
        // Rung at 05:59:59.999, the alarm is armed for the millisecond that remains and not for a
        // day, which keeps the next day's event from drifting earlier.
        QCOMPARE(m.Alarm1Timer->interval(), 1u);
        f.clock.advance(1);
        QVERIFY(ringing(m));
        QCOMPARE(m.lblPreset->caption(), QString("Preset: AL-1"));
        QCOMPARE(m.Alarm1.Enabled, days != 0);
        QCOMPARE(m.Alarm1Timer->interval(), 86400000u);
    }
};

HP_TEST_MAIN(RingingTest)

} // namespace test_ringing

#include "test_ringing.moc"
