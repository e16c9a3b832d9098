// The clock tick, the sleep timer's count-down, and events that run inside the volume flash.
#include "test_main.h"
#include "form_fixture.h"

#include <QMouseEvent>
#include <QTest>

namespace test_tick {

// Each test builds its own form with the clock at start and moves time by hand in milliseconds.
// One tick is 1000 ms, and the sleep timer takes five ticks for each minute it counts down.
class TickTest : public QObject {
    Q_OBJECT

    const QDateTime start = at(2026, 12, 16, 10, 20, 30);

    // Settings text that gives the form its stored sleep time, in minutes.
    static QByteArray sleepTime(int minutes) { return QString("[Preferences]\nSleepTime=%1\n").arg(minutes).toLatin1(); }

    static int minutesShown(TfrmMain &m)
    {
        // Reduces a caption such as Time left: 60' to 60. Any other wording is not a number and
        // reads as 0, so this depends on the built-in English text.
        QString text = m.lblTimeLeft->caption();
        return text.remove("Time left: ").remove("'").toInt();
    }

    // Posts a real click on a widget, to wait in the queue like a user's.
    static void postClick(QWidget *w)
    {
        // Press and release are queued in this order and nothing runs yet; they are delivered when
        // events are next processed. The queue takes ownership of both events. The release names
        // the left button as its cause but none as still held.
        const QPointF centre(w->width() / 2.0, w->height() / 2.0);
        const QPointF global = w->mapToGlobal(centre);
        QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonPress, centre, global, Qt::LeftButton,
                                                       Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton,
                                                       Qt::NoButton, Qt::NoModifier));
    }

private slots:
    // Fixes the locale so that the long date expected below does not depend on the machine's
    // settings.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void theClockRunsOnlyOnTheClockScreens_data()
    {
        // The keys lead from the clock to the screen of the row, and an empty string stays on the
        // clock; refreshed says whether ticks update the labels there.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<bool>("refreshed");
        QTest::newRow("clock") << "" << true;
        QTest::newRow("radio") << "R" << true;
        QTest::newRow("sleep timer") << "E" << true;
        QTest::newRow("alarm 1 page") << "U" << false;
        QTest::newRow("alarm 2 page") << "UU" << false;
        QTest::newRow("display page") << "D" << false;
        QTest::newRow("weather") << "RE" << false;
    }

    void theClockRunsOnlyOnTheClockScreens()
    {
        QFETCH(QString, keys);
        QFETCH(bool, refreshed);
        FormFixture f(start);
        TfrmMain &m = *f.form;
        press(m, keys);
        f.clock.advance(1000);
        QCOMPARE(m.lblSecond->caption(), refreshed ? QString(":31") : QString(":30"));
        // From 10:20:31 this reaches 10:21:01, so the minute has changed, but only a screen that
        // is refreshed shows it.
        f.clock.advance(30000);
        QCOMPARE(m.lblHourMinute->caption(), refreshed ? QString("10:21") : QString("10:20"));
        // Jumps past midnight, and the tick after it lets the date label follow.
        f.clock.setNow(at(2026, 12, 17, 0, 0, 0));
        f.clock.advance(1000);
        const QString tomorrow = QLocale().toString(QDate(2026, 12, 17), QLocale::LongFormat);
        QCOMPARE(m.lblDate->caption() == tomorrow, refreshed);
        // Only checked where the clock stands still, since the sleep timer's own screen does count
        // ticks.
        if (!refreshed)
            QCOMPARE(int(f.form->SleepTickCount), 0);
    }

    void theSleepTimerCountsDownAndEnds()
    {
        FormFixture f(start, sleepTime(60));
        TfrmMain &m = *f.form;
        m.btnENTERClick();
        QCOMPARE(m.lblTimeLeft->caption(), QString("Time left: 60'"));
        f.clock.advance(4000);
        QCOMPARE(minutesShown(m), 60);
        f.clock.advance(1000);
        QCOMPARE(minutesShown(m), 59);
        // This makes 299 seconds in all: 59 steps of five ticks are done at 295, leaving 1 shown.
        // The next second completes the sixtieth step and ends the radio.
        f.clock.advance(294000);
        QCOMPARE(m.State, tsClockRadioSleeptimer);
        QCOMPARE(minutesShown(m), 1);
        f.clock.advance(1000);
        QCOMPARE(m.State, tsClock);
        QCOMPARE(m.Display, tdClock);
        QVERIFY(m.pnRightInfos->isHidden() && m.lblTimeLeft->isHidden());
        // The count-down leaves the setting as it was, so the next sleep timer starts from the
        // full 60 minutes.
        QCOMPARE(int(m.SleepTime), 60);
        QCOMPARE(m.rgStates->itemIndex(), int(tsClock));
        QCOMPARE(f.buttonFlags(), QString("0111111"));
    }

    void countDownEdgeCases_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("firstStep");     // minutes shown after five ticks; -1: the radio went off
        QTest::newRow("one minute left") << 1 << -1;
        // The step takes one off before the count is compared with zero, so a stored 0 becomes
        // 65535 in sixteen unsigned bits and the radio plays on, while a stored 1 reaches 0 and
        // ends it.
        QTest::newRow("zero wraps") << 0 << 65535;
        QTest::newRow("largest") << 65535 << 65534;
    }

    void countDownEdgeCases()
    {
        QFETCH(int, stored);
        QFETCH(int, firstStep);
        FormFixture f(start, sleepTime(stored));
        f.form->btnENTERClick();
        QCOMPARE(minutesShown(*f.form), stored);
        f.clock.advance(5000);
        if (firstStep < 0) {
            QCOMPARE(f.form->State, tsClock);
        } else {
            QCOMPARE(f.form->State, tsClockRadioSleeptimer);
            QCOMPARE(minutesShown(*f.form), firstStep);
        }
    }

    void enterRestartsWithoutRewritingTheCaption()
    {
        FormFixture f(start, sleepTime(60));
        TfrmMain &m = *f.form;
        m.btnENTERClick();
        f.clock.advance(5000 * 3 + 2000);          // 57 shown, two ticks into the next step
        QCOMPARE(minutesShown(m), 57);
        m.btnENTERClick();
        QCOMPARE(int(m.SleepTime), 60);
        // ENTER starts the count again from 60, but the caption keeps the old 57 until the next
        // step writes it, and the two ticks already counted stay.
        QCOMPARE(minutesShown(m), 57);
        QCOMPARE(int(f.form->SleepTickCount), 2);
        // Three ticks complete the step begun before ENTER. The result is 60 - 1 = 59, not 56,
        // which shows that the count itself did restart.
        f.clock.advance(3000);
        QCOMPARE(minutesShown(m), 59);
    }

    void theTickCountCarriesOverBetweenSleepTimers()
    {
        FormFixture f(start, sleepTime(60));
        TfrmMain &m = *f.form;
        m.btnENTERClick();
        f.clock.advance(3000);
        m.btnRETURNClick();
        // Leaving the radio does not clear the ticks, so the next timer's first step comes after
        // two ticks instead of five: the fourth still shows 60, the fifth 59.
        QCOMPARE(int(f.form->SleepTickCount), 3);
        m.btnENTERClick();
        f.clock.advance(1000);
        QCOMPARE(minutesShown(m), 60);
        f.clock.advance(1000);
        QCOMPARE(minutesShown(m), 59);
    }

    void theEndOfTheCountRunsReturnEvenOnADisabledButton()
    {
        FormFixture f(start, sleepTime(1));
        TfrmMain &m = *f.form;
        m.btnENTERClick();
        // A disabled button ignores clicks, yet the radio must still go off when the count ends.
        m.btnRETURN->setEnabled(false);
        f.clock.advance(5000);
        QCOMPARE(m.State, tsClock);
    }

    // A click waiting in the queue runs inside the flash; the volume key then
    // mirrors the state the click left.
    void aReturnClickDuringTheFlashLeavesTheRadio()
    {
        FormFixture f(start);
        TfrmMain &m = *f.form;
        m.show();
        m.btnRIGHTClick();
        // Queued before the volume key is pressed, so it is waiting when the flash processes
        // events.
        postClick(m.btnRETURN);
        m.btnUPClick();
        QCOMPARE(m.State, tsClock);
        // The volume step still counts although the radio was left midway.
        QCOMPARE(int(m.Volume), 101);
        QVERIFY(m.lblVolume->isHidden());
        QVERIFY(m.pnRightInfos->isHidden());
        // The key must mirror the state as it is after the flash; one remembered from before would
        // put the radio back here.
        QCOMPARE(m.rgStates->itemIndex(), int(tsClock));
        QCOMPARE(m.rgDisplays->itemIndex(), int(tdClock));
        QCOMPARE(f.buttonFlags(), QString("0111111"));
    }

    // The tick that falls due during the half-second pause runs after it and
    // ends the sleep timer before the volume key finishes.
    void theSleepTimerEndingDuringTheFlash()
    {
        FormFixture f(start, sleepTime(1));
        TfrmMain &m = *f.form;
        m.btnENTERClick();
        f.clock.advance(4800);                      // four ticks counted, the fifth 200 ms away
        // The half-second pause runs from 4800 to 5300 ms, past the fifth tick at 5000, which
        // takes the single minute to zero.
        m.btnDOWNClick();
        QCOMPARE(m.State, tsClock);
        QCOMPARE(int(m.Volume), 99);
        QCOMPARE(m.rgStates->itemIndex(), int(tsClock));
        // The same flags as after a sleep timer that ends undisturbed, so the key's late finish
        // must not bring back those of the radio.
        QCOMPARE(f.buttonFlags(), QString("0111111"));
        QVERIFY(m.pnRightInfos->isHidden());
    }
};

HP_TEST_MAIN(TickTest)

} // namespace test_tick

#include "test_tick.moc"
