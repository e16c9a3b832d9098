// The key map and the key-availability table in design files: every mistake at its line and
// column, a row that the rows before it hide as a warning, and a rewired device, however its
// actions are dealt over the rows, explored and driven without a crash or a hang.
#include "test_main.h"
#include "studio/design/design_yaml.h"
#include "studio/explore/explorer.h"
#include "studio/rig/device_rig.h"
#include "studio/rig/key_actions.h"
#include "studio/rig/keys.h"

#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <random>

namespace test_design_keys {

using namespace studio;

namespace {

// A null design explores the device with its built-in keys and availability table; no preferences
// leaves the explorer to start without a preferences text. The tests use the null design as the
// reference that a design read from YAML is held against.
StateMap exploredWith(std::shared_ptr<const Design> design, std::optional<QByteArray> preferences = std::nullopt)
{
    // Dates and numbers in captions follow the default locale, so it is fixed to C before anything
    // is explored; otherwise the result could vary with the machine's language settings.
    QLocale::setDefault(QLocale::c());
    return explore({defaultExploreStart(), std::move(preferences), std::move(design)});
}

// Turns problems or warnings into "line:column: message" strings, so that one comparison covers
// position, wording, number and order at once.
QStringList lines(const std::vector<DesignProblem> &problems)
{
    QStringList l;
    // The message goes in last on purpose: a chained arg() looks for place markers in the text
    // built so far, so a %1 inside a message inserted earlier would be taken for a marker.
    for (const DesignProblem &p : problems)
        l << QString("%1:%2: %3").arg(p.line).arg(p.column).arg(p.message);
    return l;
}

// Both alarms on a minute or two after the start, every day: the explorer and the sessions reach them ringing.
const QByteArray AlarmsSoon = "[Alarm1]\nEnabled=1\nTime=07:30:00\nDays=4\n[Alarm2]\nEnabled=1\nTime=07:31:00\nDays=4\n";

} // namespace

class TestDesignKeys : public QObject {
    Q_OBJECT

private slots:
    void theExportHoldsTheDevicesMapAndTablesWhole()
    {
        // Written with true, the text carries the keys and availability sections although they
        // equal the device's own; the check that both optionals are set, further down, rests on
        // this.
        const DesignReading read = checkDesign(writeDesign(builtInDesign(), true));
        QVERIFY2(read.problems.empty(), qPrintable(lines(read.problems).join('\n')));
        QVERIFY2(read.warnings.empty(), qPrintable(lines(read.warnings).join('\n')));
        QVERIFY(read.design.keys && read.design.availability);
        QVERIFY(*read.design.keys == builtInKeyMap());
        // The table is compared by its answers, for each pair of state and display, and not row by
        // row. The overload without a table argument answers from the device's own table and
        // serves as the reference.
        for (int s = 0; s < StateNames.size(); ++s)
            for (int d = 0; d < DisplayNames.size(); ++d)
                QVERIFY2(keyAvailability(*read.design.availability, TState(s), TDisplay(d)) ==
                             keyAvailability(TState(s), TDisplay(d)),
                         qPrintable(StateNames[s] + "-" + DisplayNames[d]));
        // The device's tables as they were: the screen keys first, then the menu's, then the alarm's.
        QCOMPARE(builtInKeyMap().size(), std::size_t(21 + 28 + 3));
        QCOMPARE(builtInKeyMap().front().action, QString("enterRadio"));
        // Rows 0 to 20 are the 21 screen keys, so row 21 is the first of the menu's. Together with
        // the first and last rows this pins the order as well as the total of 52, and order
        // matters because an earlier row takes a key before a later one.
        QCOMPARE(builtInKeyMap()[21].action, QString("openAlarm1Page"));
        QCOMPARE(builtInKeyMap().back().action, QString("stopByReturn"));
    }

    // Explored in the export's key map and table, run by the rig's own rows, the device reaches
    // the same screens by the same transitions, alarms ringing and snoozing included.
    void theExportedMapExploresAsTheDevice()
    {
        auto exported = std::make_shared<const Design>(parseDesign(writeDesign(builtInDesign(), true), "export.yaml"));
        // Without this check a design whose keys went unread would behave as the device itself,
        // and the comparison below would pass without having tried a single row from the file.
        QVERIFY(exported->keys);
        const StateMap device = exploredWith(nullptr, AlarmsSoon);
        const StateMap designed = exploredWith(exported, AlarmsSoon);
        // Two explorations that both stopped early would also be equal; the lower bound makes sure
        // that there is something to compare.
        QVERIFY(device.pairs.size() >= 17);
        QVERIFY(designed.pairs == device.pairs);
        QVERIFY(designed.transitions == device.transitions);
        QCOMPARE(toDot(designed), toDot(device));
        QVERIFY(designed.errors.isEmpty());
    }

    void eachMistakeNamesItsLineAndColumn_data()
    {
        QTest::addColumn<QByteArray>("yaml");
        QTest::addColumn<QStringList>("problems");
        // The typed parameters let each row below give its problems as a braced list, which the <<
        // of a test row could not take directly.
        const auto row = [](const char *name, const QByteArray &yaml, const QStringList &problems) {
            QTest::newRow(name) << yaml << problems;
        };
        const QByteArray keys = "keys:\n  - ";
        row("state", keys + "{on: {states: [tsClok]}, key: ENTER, do: enterSleepTimer}\n",
            {"2:20: 'tsClok' is not a state; did you mean tsClock?"});
        row("display", keys + "{on: {states: [tsClock], displays: [tdHuor]}, key: UP, do: hourUp}\n",
            {"2:41: 'tdHuor' is not a display; did you mean tdHour?"});
        row("key", keys + "{on: {states: [tsClock]}, key: ENTRE, do: nothing}\n",
            {"2:36: 'ENTRE' is not a key; did you mean ENTER?"});
        // POWER is spelled correctly, so the refusal gives its own reason in place of a
        // suggestion. The position is still that of the key's value.
        row("POWER", keys + "{on: {states: [tsClock]}, key: POWER, do: nothing}\n",
            {"2:36: POWER is not in the key map: it always saves and ends the program"});
        row("action", keys + "{on: {states: [tsClock]}, key: ENTER, do: enterSleepTimmer}\n",
            {"2:47: 'enterSleepTimmer' is not an action; did you mean enterSleepTimer?"});
        row("action far from any", keys + "{on: {states: [tsClock]}, key: ENTER, do: fly}\n",
            {"2:47: 'fly' is not an action; `harlonpell-studio design actions` lists them"});
        // One wrong word gives two problems: the missing do is reported where the row begins,
        // column 5, and the unknown part where it stands, column 43. They are expected in the
        // order of their positions.
        row("a part of no row", keys + "{on: {states: [tsClock]}, key: ENTER, action: nothing}\n",
            {"2:5: this row of keys has no do", "2:43: 'action' is not part of a row of keys: a row has on, key, do"});
        row("no states", keys + "{on: {displays: [tdHour]}, key: UP, do: hourUp}\n",
            {"2:10: on must name its states, as {states: [tsClock]}"});
        row("states not a list", keys + "{on: {states: tsClock}, key: UP, do: hourUp}\n",
            {"2:19: states must be a list of states, as [tsClock]"});
        row("keys not a list", "keys: {}\n", {"1:7: keys must be a list of rows {on: {states: [...]}, key: KEY, do: ACTION}"});
        row("a button", "availability:\n  - {on: {states: [tsClock]}, enabled: [UP, STOP]}\n",
            {"2:45: 'STOP' is not a key button of the availability table; the buttons are UP, DOWN, LEFT, RIGHT, "
             "ENTER, RETURN, POWER"});
        row("a row of availability", "availability:\n  - {on: {states: [tsClock]}, enable: [UP]}\n",
            {"2:5: this row of availability has no enabled",
             "2:31: 'enable' is not part of a row of availability; did you mean enabled?"});
        row("a part of no design", "key: []\n", {"1:1: 'key' is not part of a design; did you mean keys?"});
    }

    void eachMistakeNamesItsLineAndColumn()
    {
        QFETCH(QByteArray, yaml);
        QFETCH(QStringList, problems);
        // checkDesign collects all it finds and returns, while parseDesign throws on the same
        // text. Both ways of reading are held to each mistake.
        const DesignReading read = checkDesign(yaml);
        QCOMPARE(lines(read.problems), problems);
        // A file with a problem leaves no trace in the design: the reading falls back to the
        // built-in one whole, not to a mixture of the rows that could be read.
        QVERIFY(read.design == builtInDesign());
        QVERIFY_THROWS_EXCEPTION(DesignError, parseDesign(yaml, "keys.yaml"));
    }

    // A row that the rows before it hide wherever it holds never runs: a warning at its line that
    // keeps nothing from use. A row that holds somewhere new is no warning.
    void aHiddenRowIsAWarningAtItsLine()
    {
        const DesignReading read = checkDesign("keys:\n"
                                               "  - {on: {states: [tsClock, tsClockRadio]}, key: ENTER, do: enterSleepTimer}\n"
                                               "  - {on: {states: [tsClockRadio]}, key: LEFT, do: presetDown}\n"
                                               "  - {on: {states: [tsClock]}, key: ENTER, do: enterRadio}\n"
                                               "  - {on: {states: [tsClockRadio], displays: [tdClockRadio]}, key: ENTER, do: nothing}\n"
                                               "  - {on: {states: [tsClock, tsWeather]}, key: ENTER, do: enterRadio}\n"
                                               "  - {on: {states: [tsClock]}, key: RIGHT, do: enterRadio}\n"
                                               "availability:\n"
                                               "  - {on: {states: [tsClock]}, enabled: [UP]}\n"
                                               "  - {on: {states: [tsClock], displays: [tdClock]}, enabled: []}\n"
                                               "  - {on: {states: [tsWeather], displays: [tdClock]}, enabled: []}\n");
        QVERIFY2(read.problems.empty(), qPrintable(lines(read.problems).join('\n')));
        QCOMPARE(lines(read.warnings),
                 QStringList({"4:5: this row never runs: the rows on line 2 take ENTER wherever it holds",
                              "5:5: this row never runs: the rows on line 2 take ENTER wherever it holds",
                              "10:5: this row never applies: the rows on line 9 hold wherever it does"}));
        // The hidden rows stay in the design that was read: six rows of keys and three of
        // availability, as many as the file has.
        QCOMPARE(read.design.keys->size(), std::size_t(6));
        QCOMPARE(read.design.availability->size(), std::size_t(3));
    }

    // The clock's ENTER rebound to nothing: the sleep timer is reached no more, and the rest as before.
    void enterOnTheClockDoingNothingLosesTheSleepTimer()
    {
        QByteArray yaml = writeDesign(builtInDesign(), true);
        const QByteArray bound = "{on: {states: [tsClock]}, key: ENTER, do: enterSleepTimer}";
        // replace() does nothing when the text is not found. Should the writer ever spell this row
        // differently, the test stops here with the YAML shown, and not later with a map that was
        // never changed.
        QVERIFY2(yaml.contains(bound), yaml.constData());
        yaml.replace(bound, "{on: {states: [tsClock]}, key: ENTER, do: nothing}");
        const StateMap map = exploredWith(std::make_shared<const Design>(parseDesign(yaml, "no-sleep.yaml")));
        const StateMap device = exploredWith(nullptr);
        QVERIFY(device.contains({tsClockRadioSleeptimer, tdClockRadio}));
        QVERIFY(!map.contains({tsClockRadioSleeptimer, tdClockRadio}));
        // One pair fewer, together with the check above, means that the sleep timer is the only
        // screen lost, provided no new one came in.
        QCOMPARE(map.pairs.size(), device.pairs.size() - 1);
        // A key bound to nothing is still recorded as a transition, one that leads back to the
        // screen it was pressed on.
        QCOMPARE(map.targets({tsClock, tdClock}, "ENTER"), std::vector<Pair>({{tsClock, tdClock}}));
    }

    // The device's actions dealt at random over the rows of its map: whatever screens the rewired
    // device reaches, in any order, the explorer finishes, and a session of keys, waits and alarms
    // runs to its end.
    void aShuffledKeyMapNeitherCrashesNorHangs()
    {
        // An unset variable, one that is not a number, and zero or less all give the default of
        // six maps.
        const int count = qEnvironmentVariableIntValue("HP_RANDOM_SESSIONS") > 0
                              ? qEnvironmentVariableIntValue("HP_RANDOM_SESSIONS") : 6;
        // Tested for being set and not for being positive, so that seed 0 can be asked for as
        // well.
        const std::uint32_t first = qEnvironmentVariableIsSet("HP_RANDOM_SEED")
                                        ? std::uint32_t(qEnvironmentVariableIntValue("HP_RANDOM_SEED")) : 1;
        qInfo("%d shuffled key maps, seeds %u to %u (HP_RANDOM_SEED and HP_RANDOM_SESSIONS run them again)", count,
              first, first + std::uint32_t(count - 1));
        const StateMap device = exploredWith(nullptr, AlarmsSoon);
        int rewired = 0;
        for (std::uint32_t seed = first; seed < first + std::uint32_t(count); ++seed) {
            // Each map gets a generator of its own, so a failing seed can be run alone without
            // first going through the seeds before it.
            std::mt19937 draw(seed);
            std::vector<KeyBinding> keys = builtInKeyMap();
            QStringList actions = keyActionNames();
            // Only the action changes; states, displays and key stay as they were. The actions are
            // drawn with repetition, so one may land on several rows and another on none.
            for (KeyBinding &b : keys)
                b.action = actions[int(draw() % std::uint32_t(actions.size()))];
            auto design = std::make_shared<Design>(builtInDesign());
            design->keys = keys;

            const StateMap map = exploredWith(design, AlarmsSoon);
            QVERIFY(map.contains({tsClock, tdClock}));
            // Adds one when the shuffled map differs from the device's in its screens or in its
            // transitions; the sum is checked after the loop.
            rewired += map.pairs != device.pairs || map.transitions != device.transitions;

            // A fresh folder for each seed, so that nothing a session saves reaches the next one.
            QTemporaryDir dir;
            DeviceRig rig(dir.path());
            rig.setDesign(design);
            // The clock starts one minute before alarm 1 is due, so even a short run of waits can
            // bring the device to ringing.
            rig.start(QDateTime(QDate(2026, 1, 5), QTime(7, 29, 0)), "[Alarm1]\nEnabled=1\nTime=07:30:00\nDays=4\n");
            for (int step = 0; step < 300 && rig.on(); ++step) {
                const int what = int(draw() % 10);
                // Of ten values, 0 to 6 press a key, 7 and 8 let time pass, and 9 goes straight to
                // the alarm's timer. The key is drawn from the second name on: the first of
                // keyNames() is left out.
                if (what < 7)
                    rig.press(keyNames()[int(draw() % std::uint32_t(keyNames().size() - 1)) + 1],
                              draw() % 2 ? Target::Zone : Target::Button);
                else if (what < 9)
                    rig.advance(qint64(draw() % 120000));
                else
                    rig.jumpTo(rig.alarmTimer(1));
            }
            // The loop also ends when the device goes off, so this tells a session that ran
            // through its 300 steps from one that a key or an alarm ended.
            QVERIFY(rig.on());
        }
        // Guards the test itself: were the design's keys ignored, each map would explore as the
        // device's and the checks above would still pass.
        QVERIFY2(rewired == count, "a shuffled map explored as the device's own");
    }
};

HP_TEST_MAIN(TestDesignKeys)

} // namespace test_design_keys

#include "test_design_keys.moc"
