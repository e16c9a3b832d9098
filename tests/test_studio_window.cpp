// The studio window on a virtual clock: time at the designer's hand, the
// keyboard as the remote, POWER and restarts, the live state map, screenshots
// and the studio's own settings.
#include "test_main.h"
#include "studio_fixture.h"

#include "app/TfrmMain.h"
#include "studio/explore/storyboard.h"
#include "studio/ui/device_area.h"
#include "studio/ui/key_shortcuts.h"
#include "studio/ui/map_panel.h"
#include "studio/ui/screenshot_bar.h"
#include "studio/session/time_keeper.h"
#include "studio/ui/time_panel.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDockWidget>
#include <QGraphicsRectItem>
#include <QLocale>
#include <QSpinBox>
#include <QUrl>

namespace test_studio_window {

using namespace studio;

namespace {

// The tests count on these days covering Friday, 18 December 2026. The times they use before the
// alarm are measured from 07:30.
const QByteArray kWeekdayAlarm = "[Alarm1]\nEnabled=1\nTime=07:30\nDays=2\n";

// Counts the `tmMain` events in the whole log, one for each virtual second the device ran. A test
// that wants the ticks of one action takes the count before and after and subtracts.
int ticks(const LiveDevice &device)
{
    int n = 0;
    // The comparison adds 1 or 0, and the source's name is looked up through the log that holds
    // the entry.
    for (std::size_t i = 0; i < device.log().size(); ++i)
        n += device.log().sourceOf(device.log().at(i)) == "tmMain";
    return n;
}

} // namespace

// Each test opens a StudioFixture at a virtual time, and time moves when the test says so.
// `pace().pass` hands the studio real milliseconds, which it multiplies by the speed;
// `device().advance` moves the device by virtual ones directly; `repeat().pass` drives the repeats
// of a held key. Results are read as the state and display pair, from the log or from the form.
class TestStudioWindow : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before the first test. The C locale keeps dates and numbers in texts and
    // fields the same on every machine.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void alarmRingsWithinARealSecondAt60x_data();
    void alarmRingsWithinARealSecondAt60x();
    void goToMovesOnOrRestarts_data();
    void goToMovesOnOrRestarts();
    void skipStopsJustBeforeTheNextAlarm();
    void keyboardPressesTheRemote_data();
    void keyboardPressesTheRemote();
    void aHeldKeyRepeatsAtTheDesignersRate();
    void aKeyRepeatsForAsLongAsItWasHeld_data();
    void aKeyRepeatsForAsLongAsItWasHeld();
    void powerSwitchesOffAndOn_data();
    void powerSwitchesOffAndOn();
    void liveMapFollowsTheSession();
    void theWindowExploresEveryScreenItself();
    void screenshotsGoToTheFolderPickedOnce();
    void settingsStayTheStudios();
};

// A Monday-to-Friday alarm at 07:30, "Go to" 07:29:50 on a Friday, 60x: ten
// virtual seconds are a sixth of a real second.
void TestStudioWindow::alarmRingsWithinARealSecondAt60x_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<bool>("restarts");
    // From Thursday evening the target lies ahead and the device can run up to it. From Saturday
    // it lies behind, and the device has to be started anew.
    QTest::newRow("forward from Thursday") << at(2026, 12, 17, 21, 0) << false;
    QTest::newRow("back from Saturday") << at(2026, 12, 19, 9, 0) << true;
}

void TestStudioWindow::alarmRingsWithinARealSecondAt60x()
{
    QFETCH(QDateTime, start);
    QFETCH(bool, restarts);
    StudioFixture studio(start, "Europe/Paris", kWeekdayAlarm);
    // The zone is the one the device already has, so a restart can come from the direction of the
    // move alone.
    studio.window->timePanel()->goTo(QDate(2026, 12, 18), QTime(7, 29, 50), "Europe/Paris");
    QCOMPARE(studio.device().now(), at(2026, 12, 18, 7, 29, 50));
    QCOMPARE(studio.window->timePanel()->message().startsWith("Restarted"), restarts);
    click(studio.window.get(), "speed60");
    QCOMPARE(studio.window->time().speed(), 60);

    qint64 realMs = 0;
    // At 60x each pass of 15 ms is 900 virtual milliseconds. Eleven passes make 9.9 s and fall
    // short of the alarm; the twelfth reaches it at 180 ms. The bound of 1000 ms ends the loop if
    // the alarm does not ring.
    while (studio.pair() != "tsClockRadioAlarm-tdClockRadio" && realMs < 1000) {
        studio.pace().pass(15);
        realMs += 15;
    }
    QCOMPARE(studio.pair(), QString("tsClockRadioAlarm-tdClockRadio"));
    // The ideal is 167 ms, and steps of 15 ms cannot hit it exactly. The range lets the alarm come
    // in passes 10 to 13, so a speed clearly off 60 fails.
    QVERIFY2(realMs >= 150 && realMs <= 200, qPrintable(QString::number(realMs)));
    QCOMPARE(studio.device().rig().form()->lblPreset->caption(), QString("Preset: AL-1"));
}

void TestStudioWindow::goToMovesOnOrRestarts_data()
{
    // Dates and times apart: a QDateTime would be read in whatever zone is set when the row is made.
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("ticksRun");
    QTest::addColumn<int>("volume");        // after UP in the radio: 101 until a restart reads the file again

    const QDate saturday(2026, 3, 28), sunday(2026, 3, 29);
    // Moving on runs the device through the hour, one tick a second, and keeps the unsaved volume.
    // A restart begins at the target without running up to it.
    QTest::newRow("an hour on") << saturday << QTime(11, 0) << QByteArray("Europe/Paris") << "Moved on" << 3600 << 101;
    QTest::newRow("an hour back") << saturday << QTime(9, 0) << QByteArray("Europe/Paris") << "Restarted" << 0 << 100;
    // 11:00 in New York is later than 10:00 in Paris, so the move is forward in time. It restarts
    // all the same, because the zone changes.
    QTest::newRow("another zone") << saturday << QTime(11, 0) << QByteArray("America/New_York") << "Restarted" << 0
                                  << 100;
    // In this row and the next the move is refused: no tick runs and the volume stays at 101, as
    // the device must be left untouched.
    QTest::newRow("a time the clock skips") << sunday << QTime(2, 30) << QByteArray("Europe/Paris")
                                            << "the local clock in Europe/Paris never reads 02:30:00" << 0 << 101;
    QTest::newRow("an unknown zone") << saturday << QTime(11, 0) << QByteArray("Mars/Olympus")
                                     << "unknown time zone" << 0 << 101;
}

void TestStudioWindow::goToMovesOnOrRestarts()
{
    QFETCH(QDate, date);
    QFETCH(QTime, time);
    QFETCH(QByteArray, zone);
    QFETCH(QString, message);
    QFETCH(int, ticksRun);
    QFETCH(int, volume);
    StudioFixture studio(at(2026, 3, 28, 10, 0), "Europe/Paris", "[Configuration]\nVolume=100\n");
    // Paused, so that `goTo` is the one thing that can move the clock and add ticks.
    studio.window->time().pause();
    // RIGHT opens the radio and UP makes the volume 101 while the file still says 100. That
    // difference is how the test later tells a device that went on from one that read its file
    // again.
    studio.type({Qt::Key_Right, Qt::Key_Up});   // the radio, volume up, not saved
    QCOMPARE(studio.device().rig().form()->Volume, 101);
    const QDateTime before = studio.device().now();
    const int ticksBefore = ticks(studio.device());

    studio.window->timePanel()->goTo(date, time, zone);
    QVERIFY2(studio.window->timePanel()->message().startsWith(message), qPrintable(studio.window->timePanel()->message()));
    QCOMPARE(ticks(studio.device()) - ticksBefore, ticksRun);
    QCOMPARE(studio.device().rig().form()->Volume, volume);
    // Derived from the row: a restart would give volume 100, and moving on would give ticks, so
    // 101 without ticks leaves a refusal. A new row has to keep these three cases apart.
    const bool refused = volume == 101 && ticksRun == 0;
    QCOMPARE(studio.device().zone(), refused ? QByteArray("Europe/Paris") : zone);
    // The expected time is built after `goTo` because QDateTime(date, time) is read in the local
    // zone, which by then must be the zone of the row.
    QCOMPARE(studio.device().now(), refused ? before : QDateTime(date, time));
}

void TestStudioWindow::skipStopsJustBeforeTheNextAlarm()
{
    StudioFixture studio(at(2026, 12, 18, 6, 0), "UTC", kWeekdayAlarm);
    studio.window->time().pause();
    studio.window->timePanel()->skipToNextAlarm();
    QCOMPARE(studio.device().now(), at(2026, 12, 18, 7, 29, 55));
    QCOMPARE(studio.pair(), QString("tsClock-tdClock"));
    studio.window->timePanel()->skipToNextAlarm();   // five seconds away already: stays
    QCOMPARE(studio.device().now(), at(2026, 12, 18, 7, 29, 55));
    QVERIFY(studio.window->timePanel()->message().contains("away already"));
    // Moves the device itself, as the studio's own clock is paused. The five seconds left bring it
    // to 07:30 exactly.
    studio.device().advance(5000);
    QCOMPARE(studio.pair(), QString("tsClockRadioAlarm-tdClockRadio"));
}

// Studio keys press the remote through the zones; other keys, and keys typed
// into a field of a panel, keep their own meaning; so also in a dock floating on its own.
void TestStudioWindow::keyboardPressesTheRemote_data()
{
    QTest::addColumn<QList<Qt::Key>>("keys");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("intoField");
    QTest::addColumn<QString>("pair");
    QTest::addColumn<QStringList>("pressed");
    QTest::addColumn<bool>("floating");      // the time panel's dock floats on its own, and has the keyboard

    const auto none = Qt::KeyboardModifiers();
    // The sources expected begin with `img`, the zones, where a click on a visible button would
    // log one with `btn`. The pair is the one after the row's last key.
    QTest::newRow("up: alarm 1") << QList<Qt::Key>{Qt::Key_Up} << none << false << "tsClockAlarm1-tdAlarm"
                                 << QStringList{"imgUP"} << false;
    QTest::newRow("down: display page") << QList<Qt::Key>{Qt::Key_Down} << none << false << "tsDisplay-tdDisplay"
                                        << QStringList{"imgDOWN"} << false;
    QTest::newRow("right, enter: weather") << QList<Qt::Key>{Qt::Key_Right, Qt::Key_Return} << none << false
                                           << "tsWeather-tdWeather" << QStringList{"imgRIGHT", "imgENTER"} << false;
    // Qt sends the keypad's Enter as a key of its own with the keypad modifier. It has to count as
    // ENTER, though Ctrl, two groups of rows further on, takes a key away from the remote.
    QTest::newRow("keypad enter: sleep timer") << QList<Qt::Key>{Qt::Key_Enter} << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                               << false << "tsClockRadioSleeptimer-tdClockRadio"
                                               << QStringList{"imgENTER"} << false;
    QTest::newRow("left, backspace: radio and back") << QList<Qt::Key>{Qt::Key_Left, Qt::Key_Backspace} << none
                                                     << false << "tsClock-tdClock"
                                                     << QStringList{"imgLEFT", "imgRETURN"} << false;
    // STOP leaves the clock page as it is, so the pair alone could not tell it from a key that was
    // ignored. The logged source does.
    QTest::newRow("s: stop") << QList<Qt::Key>{Qt::Key_S} << none << false << "tsClock-tdClock"
                             << QStringList{"imgSTOP"} << false;
    QTest::newRow("ctrl+up is not the remote's") << QList<Qt::Key>{Qt::Key_Up} << Qt::KeyboardModifiers(Qt::ControlModifier)
                                                 << false << "tsClock-tdClock" << QStringList{} << false;
    QTest::newRow("x is not a studio key") << QList<Qt::Key>{Qt::Key_X} << none << false << "tsClock-tdClock"
                                           << QStringList{} << false;
    QTest::newRow("up in the date field") << QList<Qt::Key>{Qt::Key_Up} << none << true << "tsClock-tdClock"
                                          << QStringList{} << false;
    // A floating dock is a window of its own, and Qt does not pass a key event on from a window to
    // its parent. The remote's keys must therefore be caught there separately.
    QTest::newRow("up in the floating time dock") << QList<Qt::Key>{Qt::Key_Up} << none << false
                                                  << "tsClockAlarm1-tdAlarm" << QStringList{"imgUP"} << true;
    QTest::newRow("up in its date field") << QList<Qt::Key>{Qt::Key_Up} << none << true << "tsClock-tdClock"
                                          << QStringList{} << true;
}

void TestStudioWindow::keyboardPressesTheRemote()
{
    QFETCH(QList<Qt::Key>, keys);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, intoField);
    QFETCH(QString, pair);
    QFETCH(QStringList, pressed);
    QFETCH(bool, floating);
    StudioFixture studio(at(2026, 1, 5, 10, 0), "UTC");
    auto *field = studio.window->findChild<QDateTimeEdit *>("goToWhen");
    // Kept to show at the end whether the field took the key.
    const QDateTime fieldBefore = field->dateTime();
    QWidget *target = studio.window.get();
    if (floating) {
        auto *dock = studio.window->findChild<QDockWidget *>("timeDock");
        QVERIFY(dock);
        dock->setFloating(true);
        dock->activateWindow();
        // The dock must really have the keyboard before keys are sent, and the window system
        // grants that some time after the request.
        QVERIFY(QTest::qWaitForWindowActive(dock));
        target = dock;
    }
    if (intoField) {
        field->setFocus();
        // UP changes the section that is selected, so choosing the year makes the change certain
        // to show in the field's value.
        field->setSelectedSection(QDateTimeEdit::YearSection);
        target = field;
    }
    for (Qt::Key k : keys)
        QTest::keyClick(target, k, modifiers);

    QCOMPARE(studio.pair(), pair);
    QStringList seen;
    for (std::size_t i = 0; i < studio.device().log().size(); ++i) {
        const LogEntry &e = studio.device().log().at(i);
        // Notes and the clock's ticks are skipped, which leaves the presses in the order they
        // arrived.
        if (!e.isNote() && studio.device().log().sourceOf(e) != "tmMain")
            seen << studio.device().log().sourceOf(e);
    }
    QCOMPARE(seen, pressed);
    // Compares two truths: the field must have changed when the keys went into it, and must not
    // have changed otherwise.
    QCOMPARE(field->dateTime() != fieldBefore, intoField);   // the year went up in the field
}

// The system's auto-repeat is ignored; the studio repeats after a delay at its
// own rate, and stops when the key is let go.
void TestStudioWindow::aHeldKeyRepeatsAtTheDesignersRate()
{
    StudioFixture studio(at(2026, 1, 5, 10, 0), "UTC");
    studio.window->time().pause();
    auto *rate = studio.window->findChild<QSpinBox *>("repeatRate");
    // The count is per second, so 20 means a repeat every 50 ms, and the 100 ms passes below are
    // worth two presses each.
    rate->setValue(20);                      // every 50 ms
    // Asks for the session's presses afresh at each call. The size is unsigned, hence the `u` on
    // the numbers it is compared with.
    const auto presses = [&] { return studio.device().session().presses().size(); };

    QTest::keyPress(studio.window.get(), Qt::Key_Up);
    QCOMPARE(presses(), 1u);
    // The last argument marks the event as an auto-repeat. The press before it already counted, so
    // this one must add nothing.
    QKeyEvent systemRepeat(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(studio.window.get(), &systemRepeat);
    QCOMPARE(presses(), 1u);
    // X's repeat as Qt may pass it on: a release and a press at one time, neither flagged.
    for (QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
        QKeyEvent unflagged(type, Qt::Key_Up, Qt::NoModifier);
        // Release and press share one timestamp, which is the sign that the key never came up.
        // They must neither end the hold nor count as a new press.
        unflagged.setTimestamp(4747748);
        QApplication::sendEvent(studio.window.get(), &unflagged);
    }
    QCOMPARE(presses(), 1u);
    // Ten milliseconds short of the delay there is still one press. The next ten complete it and
    // bring the second, and 100 ms more bring two at 50 ms each, making 4.
    studio.repeat().pass(KeyShortcuts::kRepeatDelayMs - 10);
    QCOMPARE(presses(), 1u);
    studio.repeat().pass(10);
    QCOMPARE(presses(), 2u);
    studio.repeat().pass(100);
    QCOMPARE(presses(), 4u);
    // A studio busy for longer than the grace hears X's repeated press late, flagged or
    // not: the key was held all along and repeats on.
    for (bool flagged : {true, false}) {
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier);
        // Each round has its own time, and the late press takes over the release's, so that the
        // two can be matched although the studio hears them 100 ms apart.
        release.setTimestamp(flagged ? 4747900 : 4748000);
        QApplication::sendEvent(studio.window.get(), &release);
        studio.repeat().pass(100);
        // The release has been believed by now: the repeats have stopped, and the 100 ms added no
        // press.
        QVERIFY(!studio.repeat().running());
        QKeyEvent late(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier, QString(), flagged);
        late.setTimestamp(release.timestamp());
        QApplication::sendEvent(studio.window.get(), &late);
        // The late press resumes the hold without counting itself. The first round goes from 4 to
        // 6 and the second from 6 to 8, both in the 100 ms that follow, so the long first delay is
        // not waited for again.
        QCOMPARE(presses(), flagged ? 4u : 6u);
        studio.repeat().pass(100);
        QCOMPARE(presses(), flagged ? 6u : 8u);
    }
    QTest::keyRelease(studio.window.get(), Qt::Key_Up);
    // A second without any event passes the grace, and the count must stay at 8. This release has
    // no press after it and so ends the hold.
    studio.repeat().pass(1000);
    QCOMPARE(presses(), 8u);
    QCOMPARE(studio.pair(), QString("tsClock-tdClock"));   // eight UPs walk the ring twice
}

// X's times of the press and the release say how long the key was down, also
// when the studio was too busy to tick through it: 8 a second after 0.4 s.
void TestStudioWindow::aKeyRepeatsForAsLongAsItWasHeld_data()
{
    QTest::addColumn<qint64>("heldMs");
    QTest::addColumn<qint64>("tickedMs");   // how much of it the studio ticked through
    QTest::addColumn<int>("presses");
    QTest::newRow("a tap") << qint64(100) << qint64(100) << 1;
    // One press at once, then repeats at 400 ms and every 125 ms after: 400, 525 and so on to 1400
    // are nine, which makes 10. The next would come at 1525, after the release.
    QTest::newRow("held 1.5 s, ticked through") << qint64(1500) << qint64(1500) << 10;
    // No tick runs while the key is down, so the nine repeats have to be worked out from the
    // timestamps of press and release.
    QTest::newRow("held 1.5 s, the studio busy") << qint64(1500) << qint64(0) << 10;
    // The ticks produce the repeats at 400 and 525 ms, three presses in all with the first. The
    // other seven are made up afterwards, and those already made must not be counted twice.
    QTest::newRow("held 1.5 s, busy after 0.6 s") << qint64(1500) << qint64(600) << 10;
}

void TestStudioWindow::aKeyRepeatsForAsLongAsItWasHeld()
{
    QFETCH(qint64, heldMs);
    QFETCH(qint64, tickedMs);
    QFETCH(int, presses);
    StudioFixture studio(at(2026, 1, 5, 10, 0), "UTC");
    studio.window->time().pause();
    studio.window->findChild<QSpinBox *>("repeatRate")->setValue(8);
    const quint64 down = 9000000;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    press.setTimestamp(down);
    QApplication::sendEvent(studio.window.get(), &press);
    // Stands for the part of the hold in which the studio kept up. The events below then arrive in
    // one go, with their true times still on them.
    studio.repeat().pass(tickedMs);
    // For the 100 ms tap the first repeat, at 660 ms, would come after the release, so the loop
    // does not run.
    for (quint64 at = down + 660; at < down + heldMs; at += 40) {   // X's own repeats, flagged
        for (QEvent::Type type : {QEvent::KeyRelease, QEvent::KeyPress}) {
            QKeyEvent repeat(type, Qt::Key_Up, Qt::NoModifier, QString(), true);
            repeat.setTimestamp(at);
            QApplication::sendEvent(studio.window.get(), &repeat);
        }
    }
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Up, Qt::NoModifier);
    release.setTimestamp(down + heldMs);
    QApplication::sendEvent(studio.window.get(), &release);
    // Gives a repeat that wrongly survived the release time to show up in the count.
    studio.repeat().pass(1000);
    QCOMPARE(int(studio.device().session().presses().size()), presses);
}

void TestStudioWindow::powerSwitchesOffAndOn_data()
{
    QTest::addColumn<bool>("byMouse");
    QTest::newRow("P on the keyboard") << false;
    QTest::newRow("a click on the POWER zone") << true;   // the window closes inside its own handler
}

void TestStudioWindow::powerSwitchesOffAndOn()
{
    QFETCH(bool, byMouse);
    StudioFixture studio(at(2026, 1, 5, 10, 0), "UTC");
    studio.window->time().pause();
    // There must be no settings file yet, so that the volume found later can come from nowhere but
    // POWER.
    QVERIFY(!QFile::exists(studio.iniPath()));
    studio.type({Qt::Key_Right, Qt::Key_Up});                // louder
    if (byMouse) {
        QTest::mouseClick(studio.device().rig().form()->imgPower, Qt::LeftButton);
        // Runs what the click left in the event queue before the device is looked at.
        QCoreApplication::processEvents();
    } else {
        studio.type({Qt::Key_P});
    }
    QVERIFY(!studio.device().on());
    // The area shows page 1 while the device is off and page 0 while it is on; the switch pressed
    // below is found inside this area.
    QCOMPARE(studio.window->deviceArea()->currentIndex(), 1);
    QVERIFY(studio.iniText().contains("Volume=101"));
    studio.type({Qt::Key_Up});                                // nothing to press
    QVERIFY(!studio.device().on());
    const QDateTime off = studio.device().now();
    // The clock was paused at 10:00, so one second at normal speed takes it to 10:00:01, which
    // becomes the start of the next session.
    studio.window->time().run();
    studio.pace().pass(1000);                                 // time goes on while it is off
    QCOMPARE(studio.device().now(), off.addMSecs(1000));

    click(studio.window->deviceArea(), "switchOn");
    QVERIFY(studio.device().on());
    QCOMPARE(studio.window->deviceArea()->currentIndex(), 0);
    QCOMPARE(studio.pair(), QString("tsClock-tdClock"));
    QCOMPARE(studio.device().rig().form()->Volume, 101);      // read from the file POWER wrote
    QCOMPARE(studio.device().session().start(), at(2026, 1, 5, 10, 0, 1));   // whole seconds, as a scenario starts
    // Switching on opens a new session: the RIGHT, UP and POWER of the one before are no longer in
    // its list.
    QVERIFY(studio.device().session().presses().empty());
}

// A small map: the clock and the two alarm pages.
void TestStudioWindow::liveMapFollowsTheSession()
{
    // Declared before the studio and so deleted after it; the pictures in it are also read by the
    // comparison in the loop below.
    QTemporaryDir board;
    const Pair clock{tsClock, tdClock}, alarm1{tsClockAlarm1, tdAlarm}, alarm2{tsClockAlarm2, tdAlarm};
    StateMap map;
    map.pairs = {clock, alarm1, alarm2};
    // Five transitions, one of them STOP leading from the clock to itself. The counts checked
    // below refer to these five and the three pairs.
    map.transitions = {{clock, "UP", alarm1}, {clock, "STOP", clock}, {alarm1, "UP", alarm2},
                       {alarm1, "DOWN", clock}, {alarm2, "DOWN", alarm1}};
    for (Pair p : map.pairs) {
        // A new QImage has undefined contents, so it is filled before it is saved and compared.
        map.screens[p] = QImage(481, 329, QImage::Format_RGB32);
        map.screens[p].fill(Qt::black);
    }
    QCOMPARE(writeStoryboard(map, board.path()), QString());

    StudioFixture studio(at(2026, 1, 5, 10, 0), "UTC", QByteArray(), board.path());
    MapPanel *panel = studio.window->mapPanel();
    QVERIFY(panel->view()->loaded());
    QCOMPARE(panel->view()->current(), QString("tsClock-tdClock"));
    // The screen the device starts on counts as visited before any key is pressed.
    QVERIFY(panel->count().startsWith("Visited 1 of 3 screens and 0 of 5 transitions"));

    // Clock to alarm 1, back, and to alarm 1 again: the third key uses a transition already taken,
    // so three presses make 2 of 5.
    studio.type({Qt::Key_Up, Qt::Key_Down, Qt::Key_Up});
    QCOMPARE(panel->view()->current(), QString("tsClockAlarm1-tdAlarm"));
    QCOMPARE(panel->view()->takenEdges(),
             QStringList({"tsClock-tdClock -> tsClockAlarm1-tdAlarm", "tsClockAlarm1-tdAlarm -> tsClock-tdClock"}));
    QVERIFY2(panel->count().startsWith("Visited 2 of 3 screens and 2 of 5 transitions"), qPrintable(panel->count()));

    // The boxes lie where dot put them, and each shows its screenshot on hover.
    int boxes = 0;
    for (QGraphicsItem *item : panel->view()->scene()->items()) {
        // The scene holds other items besides the boxes, and the cast gives null for those.
        auto *box = dynamic_cast<QGraphicsRectItem *>(item);
        if (!box)
            continue;
        ++boxes;
        QVERIFY(panel->view()->sceneRect().contains(box->rect()));
        const QString name = box->data(MapView::PairKey).toString();
        const QString tip = panel->view()->toolTipOf(name);
        QVERIFY2(tip.startsWith("<b>" + name + "</b>"), qPrintable(tip));
        // Cuts the picture out of the tip's HTML: what follows "base64," up to the next quote is
        // decoded and must equal the file of that pair, pixel for pixel.
        const QByteArray png = QByteArray::fromBase64(tip.section("base64,", 1).section('"', 0, 0).toLatin1());
        QCOMPARE(QImage::fromData(png), QImage(board.path() + "/" + name + ".png"));
    }
    // Without this count the loop would also pass on a scene that had no boxes at all.
    QCOMPARE(boxes, 3);
}

// No storyboard given: the window explores the device in its own process once it
// is up, in UTC, and the live device goes on in its own zone.
void TestStudioWindow::theWindowExploresEveryScreenItself()
{
    const QDateTime start = at(2026, 1, 5, 10, 0);
    // The empty string stands for no storyboard, and the last argument lets the window explore.
    StudioFixture studio(start, "Pacific/Auckland", QByteArray(), QString(), true);
    MapPanel *panel = studio.window->mapPanel();
    // Keeps the event loop running while it waits, for up to a minute, since the exploring goes on
    // in this same process.
    QTRY_VERIFY_WITH_TIMEOUT(panel->view()->loaded(), 60000);
    // These totals are what the exploring finds on the real device. A page or transition added to
    // the device changes them here.
    QVERIFY2(panel->count().startsWith("Visited 1 of 18 screens and 0 of 164 transitions"), qPrintable(panel->count()));
    QCOMPARE(panel->view()->current(), QString("tsClock-tdClock"));
    // The explorer works in UTC in the same process; the live device must keep both its time and
    // its own zone.
    QCOMPARE(studio.device().now(), start);
    QCOMPARE(studio.device().zone(), QByteArray("Pacific/Auckland"));
    studio.type({Qt::Key_Up});
    QCOMPARE(panel->view()->current(), QString("tsClockAlarm1-tdAlarm"));
}

void TestStudioWindow::screenshotsGoToTheFolderPickedOnce()
{
    StudioFixture studio(at(2026, 1, 5, 10, 0), "UTC");
    QTemporaryDir shots;
    int asked = 0;
    ScreenshotBar *bar = studio.window->screenshots();
    // Takes the place of the folder dialog, which would wait for a user, and counts how often it
    // is asked for.
    bar->askFolder = [&](QWidget *, const QString &) {
        ++asked;
        return shots.path();
    };
    QTest::keyClick(studio.window.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    // The virtual clock has not moved, so both pictures are taken at the same time. They must
    // still get two names, or the second would replace the first.
    QTest::keyClick(studio.window.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(asked, 1);
    const QStringList files = QDir(shots.path()).entryList({"*.png"});
    QCOMPARE(files.size(), 2);
    QCOMPARE(QImage(shots.path() + "/" + files.first()).size(), QSize(481, 329));
    QVERIFY(files.first().startsWith("tsClock-tdClock 2026-01-05 10-00-00"));
    QCOMPARE(studio.pair(), QString("tsClock-tdClock"));     // Ctrl+Shift+S is not STOP

    studio.window->findChild<QCheckBox *>("wholePanel")->setChecked(true);
    // `save` returns the path of the new picture. With the whole panel chosen it is 857 by 593
    // instead of the display's 481 by 329.
    const QString whole = bar->save();
    QCOMPARE(QImage(whole).size(), QSize(857, 593));
}

void TestStudioWindow::settingsStayTheStudios()
{
    StudioFixture studio(at(2026, 1, 5, 10, 0), "UTC");
    click(studio.window.get(), "speed3600");
    studio.window->findChild<QSpinBox *>("repeatRate")->setValue(12);
    // POWER makes the device write its settings after the studio's own were changed, so anything
    // that leaked between them would be in the file.
    studio.type({Qt::Key_P});
    const QByteArray ini = studio.iniText();
    // Shows that the file has really been written; otherwise the comparison further down could
    // hold between two empty texts.
    QVERIFY(ini.contains("[Preferences]"));

    // Opens the studio again on the same workspace, so the speed and the rate must come from what
    // it stored itself.
    studio.open(at(2026, 1, 5, 10, 0), "UTC");
    QCOMPARE(studio.window->time().speed(), 3600);
    QCOMPARE(studio.window->findChild<QSpinBox *>("repeatRate")->value(), 12);
    QVERIFY(studio.window->windowTitle().startsWith("Harlon Pell Studio"));
    QVERIFY(studio.window->windowTitle().contains(studio.workspace()));
    QCOMPARE(studio.iniText(), ini);                          // nothing of the studio's reached it

    // The program's own folder is never a workspace.
    QTemporaryDir program;
    QFile exe(program.path() + "/harlonpell");
    QVERIFY(exe.open(QIODevice::WriteOnly));
    // Makes the file a program and not just a file of that name.
    exe.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    exe.close();
    // `openWorkspace` answers with the reason for a refusal, and the device must then still be in
    // the folder it had.
    QVERIFY(studio.window->openWorkspace(program.path()).contains("holds the harlonpell program"));
    QCOMPARE(studio.device().folder(), QDir(studio.workspace()).absolutePath());
}

HP_TEST_MAIN(TestStudioWindow)

} // namespace test_studio_window

#include "test_studio_window.moc"
