// The storyboard: every pair the device can enter is reached, nothing else; two runs draw the same.
#include "test_main.h"
#include "default_state_map.h"
#include "app/TfrmMain.h"
#include "model/design.h"
#include "model/key_availability.h"
#include "studio/explore/explorer.h"
#include "studio/explore/storyboard.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <set>

namespace test_explorer {

using namespace studio;

namespace {

std::set<Pair> pairsOfTheModel()
{
    std::set<Pair> pairs;
    for (int s = 0; s < StateNames.size(); ++s)
        for (int d = 0; d < DisplayNames.size(); ++d)
            if (keyAvailability(TState(s), TDisplay(d)))
                pairs.insert({TState(s), TDisplay(d)});
    return pairs;
}

// Each value of the controller, side by side in two copies. The binding names
// every member: a value added to ControllerState does not compile here until
// it is listed.
template <class F> void forEachValue(ControllerState &a, const ControllerState &b, F f)
{
    auto &[State, Display, SleepTime, SnoozeDelay, Volume, Brightness, CurrentPreset, SleepTickCount, Alarm1,
           Alarm2, SavedAlarmTime] = a;
    const auto &[bState, bDisplay, bSleepTime, bSnoozeDelay, bVolume, bBrightness, bCurrentPreset,
                 bSleepTickCount, bAlarm1, bAlarm2, bSavedAlarmTime] = b;
    f("State", State, bState);
    f("Display", Display, bDisplay);
    f("SleepTime", SleepTime, bSleepTime);
    f("SnoozeDelay", SnoozeDelay, bSnoozeDelay);
    f("Volume", Volume, bVolume);
    f("Brightness", Brightness, bBrightness);
    f("CurrentPreset", CurrentPreset, bCurrentPreset);
    f("SleepTickCount", SleepTickCount, bSleepTickCount);
    f("Alarm1", Alarm1, bAlarm1);
    f("Alarm2", Alarm2, bAlarm2);
    f("SavedAlarmTime", SavedAlarmTime, bSavedAlarmTime);
}

// The window's own members, besides its ControllerState, are its elements,
// timers and resources: 70 pointers. A value kept in the window itself would
// escape every snapshot; it belongs in ControllerState. (An element added to
// the window changes the count here.)
static_assert(sizeof(TfrmMain) == sizeof(platform::Form) + sizeof(ControllerState) + 70 * sizeof(void *),
              "a member added to TfrmMain: controller values go into ControllerState");

void change(TState &v) { v = TState(v + 1); }
void change(TDisplay &v) { v = TDisplay(v + 1); }
void change(std::uint16_t &v) { v = std::uint16_t(v + 7); }
void change(double &v) { v += 0.25; }
void change(TAlarm &a)
{
    a.Enabled = !a.Enabled;
    a.Time += 0.125;
    ++a.Days;
    a.Ringing = !a.Ringing;
}
template <class T> bool same(const T &a, const T &b) { return a == b; }

} // namespace

class TestExplorer : public QObject {
    Q_OBJECT

private slots:
    void reachesEveryPairOfTheModelAndNothingElse()
    {
        const StateMap &map = defaultMap();
        QVERIFY2(map.errors.isEmpty(), qPrintable(map.errors.join("\n")));
        QCOMPARE(std::set<Pair>(map.pairs.begin(), map.pairs.end()), pairsOfTheModel());
        QCOMPARE(map.pairs.front(), Pair({tsClock, tdClock}));
        for (const Transition &t : map.transitions) {
            QVERIFY(map.contains(t.from));
            QVERIFY(map.contains(t.to));
        }
        for (Pair p : map.pairs)
            QCOMPARE(map.screens.value(p).size(), QSize(481, 329));
    }

    void transitionsFollowTheKeysAndAlarms_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QStringList>("to");
        QTest::newRow("menu") << "tsClock-tdClock" << "UP" << QStringList{"tsClockAlarm1-tdAlarm"};
        QTest::newRow("nothing") << "tsClock-tdClock" << "STOP" << QStringList{"tsClock-tdClock"};
        // An alarm rings only when it was switched on first: both outcomes are on the map.
        QTest::newRow("alarm") << "tsClock-tdClock" << "Alarm1Timer"
                               << QStringList{"tsClock-tdClock", "tsClockRadioAlarm-tdClockRadio"};
        QTest::newRow("snooze") << "tsClockRadioAlarm-tdClockRadio" << "ENTER"
                                << QStringList{"tsClockRadioAlarm-tdClock"};
        QTest::newRow("weather") << "tsWeather-tdWeather7J" << "RIGHT" << QStringList{"tsWeather-tdWeather7J"};
    }
    void transitionsFollowTheKeysAndAlarms()
    {
        QFETCH(QString, from);
        QFETCH(QString, input);
        QFETCH(QStringList, to);
        QStringList found;
        for (Pair p : defaultMap().targets(*pairFromName(from), input))
            found << pairName(p);
        QCOMPARE(found, to);
    }

    void twoRunsDrawTheSame()
    {
        const StateMap again = explore({defaultExploreStart(), std::nullopt, nullptr});
        QCOMPARE(again.pairs, defaultMap().pairs);
        QCOMPARE(again.transitions, defaultMap().transitions);
        for (Pair p : again.pairs)
            QVERIFY2(again.screens.value(p) == defaultMap().screens.value(p), qPrintable(pairName(p)));
    }

    // The walk returns one window to each state it reached instead of building
    // the window again: a fresh device given the same inputs must show the same.
    void aFreshDeviceShowsWhatTheWalkFound()
    {
        const StateMap &map = defaultMap();
        QTemporaryDir dir;
        DeviceRig rig(dir.path());
        const auto follow = [&](const QStringList &inputs) {
            rig.start(defaultExploreStart(), std::nullopt);
            for (const QString &input : inputs)
                applyMapInput(rig, input);
            return Pair{rig.state(), rig.display()};
        };
        for (Pair p : map.pairs) {
            QCOMPARE(follow(map.routes.value(p)), p);
            QVERIFY2(rig.screen() == map.screens.value(p), qPrintable(pairName(p)));
        }
        for (const Transition &t : map.transitions) {
            const std::vector<Pair> targets = map.targets(t.from, t.input);
            const Pair found = follow(map.routes.value(t.from) + QStringList{t.input});
            QVERIFY2(std::find(targets.begin(), targets.end(), found) != targets.end(),
                     qPrintable(pairName(t.from) + " " + t.input + " led to " + pairName(found)));
        }
    }

    // Returned to a snapshot, the window shows what it showed then and goes on as it went on then.
    void aSnapshotReturnsTheWindowToItsMoment()
    {
        QTemporaryDir dir;
        DeviceRig rig(dir.path());
        rig.start(QDateTime(QDate(2026, 1, 5), QTime(7, 29, 50)),
                  QByteArray("[Alarm1]\nEnabled=1\nTime=07:30:00\nDays=4\n"));
        const auto walk = [&] {
            QList<QImage> screens;
            // Through alarm 1's page, its day list and time editor back to the
            // clock, changing nothing; then the alarm rings and is snoozed.
            for (const char *key : {"UP", "RIGHT", "DOWN", "UP", "RIGHT", "LEFT", "LEFT", "DOWN"}) {
                rig.press(key, Target::Zone);
                screens << rig.screen();
            }
            rig.advance(15000);
            screens << rig.screen();
            rig.press("ENTER", Target::Zone);
            screens << rig.screen();
            return screens;
        };
        const QImage before = rig.screen();
        const auto moment = rig.snapshot();
        const QList<QImage> first = walk();
        QVERIFY(rig.alarm(1).ringing);
        rig.restore(*moment);
        QVERIFY(rig.screen() == before);
        QCOMPARE(rig.now(), QDateTime(QDate(2026, 1, 5), QTime(7, 29, 50)));
        QVERIFY(!rig.alarm(1).ringing);
        const QList<QImage> second = walk();
        QCOMPARE(second.size(), first.size());
        for (int i = 0; i < first.size(); ++i)
            QVERIFY2(second[i] == first[i], qPrintable(QString("screen %1").arg(i)));
    }

    // Every value the controller keeps, changed after a snapshot, comes back with it.
    void aSnapshotKeepsEveryControllerValue()
    {
        QTemporaryDir dir;
        DeviceRig rig(dir.path());
        rig.start(QDateTime(QDate(2026, 1, 5), QTime(7, 29, 50)), QByteArray("[Alarm1]\nEnabled=1\nTime=07:30:00\n"));
        for (const char *key : {"LEFT", "RIGHT", "RETURN", "ENTER"})
            rig.press(key, Target::Zone);
        rig.advance(3000);
        ControllerState &live = *rig.form();
        const ControllerState taken = live;
        const auto moment = rig.snapshot();
        QStringList unchanged, unnoticed, lost;
        forEachValue(live, taken, [&](const char *name, auto &value, const auto &then) {
            change(value);
            if (same(value, then))
                unchanged << name;
            // Equal states share every value: this one alone tells them apart.
            ControllerState one = taken;
            forEachValue(one, live, [&](const char *other, auto &v, const auto &changed) {
                if (QByteArray(other) == name)
                    v = changed;
            });
            if (one == taken)
                unnoticed << name;
        });
        rig.restore(*moment);
        forEachValue(live, taken, [&](const char *name, const auto &now, const auto &then) {
            if (!same(now, then))
                lost << name;
        });
        QCOMPARE(unnoticed, QStringList());
        QCOMPARE(unchanged, QStringList());
        QCOMPARE(lost, QStringList());
    }

    // The screen's picture is the screen's own area, wherever a design puts the pages.
    void aPageMovedOffTheScreenLeavesTheScreenPictured()
    {
        auto design = std::make_shared<Design>(builtInDesign());
        design->element("pnDisplay")->rect.moveTo(-500, 0);
        const StateMap map = explore({defaultExploreStart(), std::nullopt, design});
        QCOMPARE(map.pairs.size(), defaultMap().pairs.size());
        const QImage clock = map.screens.value({tsClock, tdClock});
        QCOMPARE(clock.size(), QSize(481, 329));
        // The clock page and the settings page, which takes its place, are gone from it.
        const QRgb page = defaultMap().screens.value({tsClock, tdClock}).pixel(240, 20);
        for (int y = 0; y < clock.height(); ++y)
            for (int x = 0; x < clock.width(); ++x)
                QVERIFY2(clock.pixel(x, y) != page, qPrintable(QString("the page's colour at %1, %2").arg(x).arg(y)));
        // The weather page, left where it was, is still seen.
        QVERIFY(map.screens.value({tsWeather, tdWeather}) == defaultMap().screens.value({tsWeather, tdWeather}));
    }

    void writesTheStoryboardFolder()
    {
        QTemporaryDir dir;
        const StateMap &map = defaultMap();
        QCOMPARE(writeStoryboard(map, dir.path()), QString());
        for (Pair p : map.pairs)
            QVERIFY(QImage(dir.filePath(pairName(p) + ".png")) == map.screens.value(p));
        QCOMPARE(*readTransitions(dir.path()), map.transitions);

        QFile dot(dir.filePath("state-map.dot"));
        QVERIFY(dot.open(QIODevice::ReadOnly));
        const QByteArray text = dot.readAll();
        for (Pair p : map.pairs)
            QCOMPARE(text.count(("\n  \"" + pairName(p) + "\" [label=").toUtf8()), 1);
        QVERIFY(text.contains("\"tsClock-tdClock\" -> \"tsClockAlarm1-tdAlarm\" [label=\"UP\"]"));
        QVERIFY(QFile::exists(dir.filePath("state-map.svg")));

        QFile cards(dir.filePath("storyboard.html"));
        QVERIFY(cards.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(cards.readAll());
        QVERIFY(html.contains("<img src=\"tsWeather-tdWeatherSat.png\""));
        QVERIFY(html.contains("<td>UP</td><td><a href=\"#tsClockAlarm1-tdAlarm\">tsClockAlarm1-tdAlarm</a></td>"));
    }
};

HP_TEST_MAIN(TestExplorer)

} // namespace test_explorer

#include "test_explorer.moc"
