// The keys on the clock, radio, sleep-timer and weather screens, row by row.
#include "test_main.h"
#include "screen_snapshot.h"

#include <QTest>

namespace test_screen_keys {

namespace {

using Handler = void (TfrmMain::*)();

// The result is a pointer to a member function, which the caller applies to a form with ->*. A
// name missing from the table yields a null pointer that must not be called, so the key names in
// the rows have to match the table letter for letter.
Handler handler(const QString &key)
{
    static const QMap<QString, Handler> handlers = {
        {"Up", &TfrmMain::btnUPClick},       {"Down", &TfrmMain::btnDOWNClick},
        {"Left", &TfrmMain::btnLEFTClick},   {"Right", &TfrmMain::btnRIGHTClick},
        {"Enter", &TfrmMain::btnENTERClick}, {"Return", &TfrmMain::btnRETURNClick},
        {"Stop", &TfrmMain::btnSTOPClick},
    };
    return handlers.value(key);
}

// Alarm 1 rings every day at 09:00; the test starts a minute before.
const QByteArray kIni = "[Preferences]\nSleepTime=37\n[Alarm1]\nEnabled=1\nDays=4\nTime=09:00\n";
// This day is a Wednesday, as the expected weather date spells out. A start at 08:59 keeps the
// alarm silent while keys are pressed, and puts 09:00 exactly 60000 ms ahead, the step reach()
// takes.
const QDateTime kStart = at(2026, 12, 16, 8, 59);

// Walks from the clock to a screen with the keys a user would press.
void reach(FormFixture &f, const QString &screen)
{
    // Each list is pressed in order on a fresh form that shows the clock. For "weather7J", Right
    // opens the radio, Enter the weather and Right the next days. A name without an entry gives an
    // empty list, so the form stays on the clock.
    static const QMap<QString, QStringList> paths = {
        {"clock", {}},
        {"radio", {"Right"}},
        {"sleep", {"Enter"}},
        {"weather", {"Right", "Enter"}},
        {"weatherSat", {"Right", "Enter", "Left"}},
        {"weather7J", {"Right", "Enter", "Right"}},
    };
    // Keys alone can't bring these two about: the virtual clock has to reach the alarm's time
    // first.
    if (screen == "ringing" || screen == "snoozing") {
        f.clock.advance(60000);
        // Enter on a ringing alarm starts the snooze: the state remains tsClockRadioAlarm while
        // the display falls back to tdClock.
        if (screen == "snoozing")
            f.form->btnENTERClick();
        return;
    }
    // This pair is set straight into the fields, past the key handlers, so the mirrors and buttons
    // still stand as they did for the clock when the key under test arrives.
    if (screen == "declared") {
        f.form->State = tsRadio;
        f.form->Display = tdRadio;
        return;
    }
    for (const QString &key : paths.value(screen))
        (f.form.get()->*handler(key))();
}

} // namespace

// Drives the form through its key handlers on a virtual clock and checks where each key leads.
// keyRows takes a screen and a key from its table, walks there with reach(), and compares the
// state, the display and the difference between two snapshots. The other tests take the edges that
// the table leaves out: volume and preset limits, the way back from the weather, and midnight.
// Each case builds its own form, so none depends on what an earlier one left behind.
class ScreenKeysTest : public QObject {
    Q_OBJECT

private slots:
    // The weather date is compared as English text with the day before the month, so the locale is
    // fixed here, before a form is built, and not taken from the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom)); }

    void keyRows_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("key");
        // State and display travel as int because a row's values must have exactly the column's
        // type; the unary plus in the rows turns the enumerators into int.
        QTest::addColumn<int>("state");
        QTest::addColumn<int>("display");
        // Holds what snapshotDiff() must return, as name=value parts. An empty string is a check
        // too: the key may change nothing that the snapshot records.
        QTest::addColumn<QString>("changes");

        // The volume starts at its default of 100. %1 is the virtual time that has passed: the key
        // itself takes 500 ms, during which the label flashes, and it is hidden again by the end.
        // After the 60000 ms wait for the alarm the figure is 60500.
        const QString volUp = "Volume=101 slept=%1 volLabel=Vol: 101/hidden volText=Vol: 101";
        const QString volDown = "Volume=99 slept=%1 volLabel=Vol: 99/hidden volText=Vol: 99";
        const QString date = "Wednesday 16 December 2026";

        // The first Left or Right just opens the radio: the preset stays at 1 and is not stepped.
        QTest::newRow("clock Left") << "clock" << "Left" << +tsClockRadio << +tdClockRadio << "infos=shown preset=Preset: 1 timeLeft=hidden";
        QTest::newRow("clock Right") << "clock" << "Right" << +tsClockRadio << +tdClockRadio << "infos=shown preset=Preset: 1 timeLeft=hidden";
        QTest::newRow("clock Enter") << "clock" << "Enter" << +tsClockRadioSleeptimer << +tdClockRadio
                                     << "infos=shown timeLeftText=Time left: 37'";
        QTest::newRow("clock Return") << "clock" << "Return" << +tsClock << +tdClock << "";
        QTest::newRow("clock Stop") << "clock" << "Stop" << +tsClock << +tdClock << "";

        QTest::newRow("radio Up") << "radio" << "Up" << +tsClockRadio << +tdClockRadio << volUp.arg(500);
        QTest::newRow("radio Down") << "radio" << "Down" << +tsClockRadio << +tdClockRadio << volDown.arg(500);
        QTest::newRow("radio Left") << "radio" << "Left" << +tsClockRadio << +tdClockRadio << "Preset=10 preset=Preset: 10";
        QTest::newRow("radio Right") << "radio" << "Right" << +tsClockRadio << +tdClockRadio << "Preset=2 preset=Preset: 2";
        QTest::newRow("radio Enter") << "radio" << "Enter" << +tsWeather << +tdWeather
                                     << "clock=hidden weather=shown weatherDate=" + date;
        // Leaving for the clock sets the sleep time to 60, in place of the 37 read from the file.
        QTest::newRow("radio Return") << "radio" << "Return" << +tsClock << +tdClock << "SleepTime=60 infos=hidden";
        QTest::newRow("radio Stop") << "radio" << "Stop" << +tsClockRadio << +tdClockRadio << "";

        QTest::newRow("sleep Up") << "sleep" << "Up" << +tsClockRadioSleeptimer << +tdClockRadio << volUp.arg(500);
        QTest::newRow("sleep Down") << "sleep" << "Down" << +tsClockRadioSleeptimer << +tdClockRadio << volDown.arg(500);
        // With the sleep timer on, Left and Right don't step the preset, unlike on the plain radio
        // screen.
        QTest::newRow("sleep Left") << "sleep" << "Left" << +tsClockRadioSleeptimer << +tdClockRadio << "";
        QTest::newRow("sleep Right") << "sleep" << "Right" << +tsClockRadioSleeptimer << +tdClockRadio << "";
        // SleepTime goes from 37 to 60, but the time-left caption is not among the changes, so it
        // must still read as it did before the key.
        QTest::newRow("sleep Enter") << "sleep" << "Enter" << +tsClockRadioSleeptimer << +tdClockRadio << "SleepTime=60";
        QTest::newRow("sleep Return") << "sleep" << "Return" << +tsClock << +tdClock
                                      << "SleepTime=60 infos=hidden timeLeft=hidden";
        QTest::newRow("sleep Stop") << "sleep" << "Stop" << +tsClockRadioSleeptimer << +tdClockRadio << "";

        QTest::newRow("ringing Up") << "ringing" << "Up" << +tsClockRadioAlarm << +tdClockRadio << volUp.arg(60500);
        QTest::newRow("ringing Down") << "ringing" << "Down" << +tsClockRadioAlarm << +tdClockRadio << volDown.arg(60500);
        // During the snooze the volume keys do nothing, although the state is the same as while
        // ringing; the display makes the difference.
        QTest::newRow("snoozing Up") << "snoozing" << "Up" << +tsClockRadioAlarm << +tdClock << "";
        QTest::newRow("snoozing Down") << "snoozing" << "Down" << +tsClockRadioAlarm << +tdClock << "";

        // Both captions are written, but the volume label stays hidden: no flash.
        const QString quietUp = "Volume=101 volLabel=Vol: 101/hidden volText=Vol: 101";
        // There is no slept part here: on the weather pages the key must return without moving the
        // clock on.
        const QString quietDown = "Volume=99 volLabel=Vol: 99/hidden volText=Vol: 99";
        // The three pages share the state tsWeather and differ by display, so they get the same
        // rows. addRow() formats the name, as in "weatherSat Up".
        for (const char *page : {"weather", "weatherSat", "weather7J"}) {
            const int display = QString(page) == "weather" ? tdWeather : QString(page) == "weatherSat" ? tdWeatherSat : tdWeather7J;
            QTest::addRow("%s Up", page) << page << "Up" << +tsWeather << display << quietUp;
            QTest::addRow("%s Down", page) << page << "Down" << +tsWeather << display << quietDown;
            QTest::addRow("%s Stop", page) << page << "Stop" << +tsWeather << display << "";
        }
        QTest::newRow("weather Left") << "weather" << "Left" << +tsWeather << +tdWeatherSat << "sat=shown";
        QTest::newRow("weather Right") << "weather" << "Right" << +tsWeather << +tdWeather7J << "next=shown";
        QTest::newRow("weather Enter") << "weather" << "Enter" << +tsWeather << +tdWeather << "";
        // Return leaves the weather from its main page. On the satellite and next-days pages it
        // does nothing, and Enter leads back to the main page first.
        QTest::newRow("weather Return") << "weather" << "Return" << +tsClockRadio << +tdClockRadio << "clock=shown weather=hidden";
        QTest::newRow("weatherSat Left") << "weatherSat" << "Left" << +tsWeather << +tdWeatherSat << "";
        QTest::newRow("weatherSat Right") << "weatherSat" << "Right" << +tsWeather << +tdWeather7J << "next=shown sat=hidden";
        QTest::newRow("weatherSat Enter") << "weatherSat" << "Enter" << +tsWeather << +tdWeather << "sat=hidden";
        QTest::newRow("weatherSat Return") << "weatherSat" << "Return" << +tsWeather << +tdWeatherSat << "";
        QTest::newRow("weather7J Left") << "weather7J" << "Left" << +tsWeather << +tdWeatherSat << "next=hidden sat=shown";
        QTest::newRow("weather7J Right") << "weather7J" << "Right" << +tsWeather << +tdWeather7J << "";
        QTest::newRow("weather7J Enter") << "weather7J" << "Enter" << +tsWeather << +tdWeather << "next=hidden";
        QTest::newRow("weather7J Return") << "weather7J" << "Return" << +tsWeather << +tdWeather7J << "";

        // No key may move this pair or change the snapshot.
        for (const char *key : {"Up", "Down", "Left", "Right", "Enter", "Return", "Stop"})
            QTest::addRow("declared %s", key) << "declared" << key << +tsRadio << +tdRadio << "";
    }

    void keyRows()
    {
        QFETCH(QString, screen);
        QFETCH(QString, key);
        QFETCH(int, state);
        QFETCH(int, display);
        QFETCH(QString, changes);

        FormFixture f(kStart, kIni);
        reach(f, screen);
        // Both records are taken after the walk and before the key, so the difference shows the
        // work of this one key.
        const QString flagsBefore = f.buttonFlags();
        const auto before = screenSnapshot(f);
        (f.form.get()->*handler(key))();

        QCOMPARE(int(f.form->State), state);
        QCOMPARE(int(f.form->Display), display);
        QCOMPARE(snapshotDiff(before, screenSnapshot(f)), changes);
        // The key closed with ReflectState: mirrors follow, buttons follow their row.
        QCOMPARE(f.form->rgStates->itemIndex(), state);
        QCOMPARE(f.form->rgDisplays->itemIndex(), display);
        // The flags date from before the key, when they were still the clock's. Equal flags mean
        // that this pair leaves the buttons alone.
        if (screen == "declared")
            QCOMPARE(f.buttonFlags(), flagsBefore);
    }

    // Up stops from 255 on and Down stops at 0. A stored value above 255 is not pulled back: 300
    // stays 300 on Up and becomes 299 on Down. 65535 must not roll over to 0.
    void volumeStopsAtItsLimits_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("afterUp");
        QTest::addColumn<int>("afterDown");
        QTest::newRow("255") << 255 << 255 << 254;
        QTest::newRow("0") << 0 << 1 << 0;
        QTest::newRow("above the range") << 300 << 300 << 299;
        QTest::newRow("largest") << 65535 << 65535 << 65534;
    }

    void volumeStopsAtItsLimits()
    {
        QFETCH(int, stored);
        QFETCH(int, afterUp);
        QFETCH(int, afterDown);
        for (const char *screen : {"radio", "weather"}) {
            // Up and Down each get a new form, so both start from the stored value and not from
            // the other's result.
            for (bool up : {true, false}) {
                FormFixture f(kStart, QString("[Configuration]\nVolume=%1\n").arg(stored).toLatin1());
                reach(f, screen);
                up ? f.form->btnUPClick() : f.form->btnDOWNClick();
                const int expected = up ? afterUp : afterDown;
                QCOMPARE(int(f.form->Volume), expected);
                QCOMPARE(f.form->lblVolumeControl->caption(), QString("Vol: %1").arg(expected));
                QCOMPARE(f.form->lblVolume->caption(), QString("Vol: %1").arg(expected));
            }
        }
    }

    // Right goes to 1 from 10 or more, and Left goes to 10 from 1 or less; otherwise they step by
    // one. So a stored 15 gives 1 on Right but 14 on Left.
    void presetsWrap_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("afterRight");
        QTest::addColumn<int>("afterLeft");
        QTest::newRow("10") << 10 << 1 << 9;
        QTest::newRow("1") << 1 << 2 << 10;
        QTest::newRow("0 from the file") << 0 << 1 << 10;
        QTest::newRow("above 10") << 15 << 1 << 14;
    }

    void presetsWrap()
    {
        QFETCH(int, stored);
        QFETCH(int, afterRight);
        QFETCH(int, afterLeft);
        for (bool right : {true, false}) {
            FormFixture f(kStart, QString("[Configuration]\nCurrentPreset=%1\n").arg(stored).toLatin1());
            f.form->btnLEFTClick();   // into the radio: the preset is shown, not stepped
            QCOMPARE(f.form->lblPreset->caption(), QString("Preset: %1").arg(stored));
            right ? f.form->btnRIGHTClick() : f.form->btnLEFTClick();
            QCOMPARE(int(f.form->CurrentPreset), right ? afterRight : afterLeft);
            QCOMPARE(f.form->lblPreset->caption(), QString("Preset: %1").arg(right ? afterRight : afterLeft));
        }
    }

    // The preset goes from 1 to 2 before the weather opens. Enter comes before Return because
    // Return has no effect on the satellite page.
    void leavingTheWeatherKeepsTheRadioAsItWas()
    {
        FormFixture f(kStart, kIni);
        reach(f, "radio");
        f.form->btnRIGHTClick();
        f.form->btnENTERClick();
        f.form->btnLEFTClick();
        f.form->btnENTERClick();
        f.form->btnRETURNClick();
        QCOMPARE(f.form->lblPreset->caption(), QString("Preset: 2"));
        QVERIFY(!f.form->pnRightInfos->isHidden());
        QVERIFY(f.form->imgSatView->isHidden() && f.form->lblWeatherNextDays->isHidden());
    }

    void theWeatherDateIsWrittenOnEntryOnly()
    {
        // Five seconds after 23:59:58 it is already the 17th, yet the caption must keep the date
        // of the 16th.
        FormFixture f(at(2026, 12, 16, 23, 59, 58), kIni);
        reach(f, "weather");
        QCOMPARE(f.form->lblWeatherDate->caption(), QString("Wednesday 16 December 2026"));
        f.clock.advance(5000);
        QCOMPARE(f.form->lblWeatherDate->caption(), QString("Wednesday 16 December 2026"));
    }
};

HP_TEST_MAIN(ScreenKeysTest)

} // namespace test_screen_keys

#include "test_screen_keys.moc"
