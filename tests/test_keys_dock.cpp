// The Keys and Costs docks: the designer rewires a key in the window, and the state map, the
// storyboard and the costs follow; the edit undoes, saves into the file, and the command line
// explores the saved file as the window did.
#include "design_window_fixture.h"
#include "studio_command.h"
#include "test_main.h"

#include "studio/explore/storyboard.h"
#include "studio/session/design_storyboard.h"
#include "studio/session/live_device.h"
#include "studio/ui/costs_panel.h"
#include "studio/ui/keys_panel.h"
#include "studio/ui/map_panel.h"
#include "studio/ui/review_panel.h"

#include <QCheckBox>
#include <QDockWidget>
#include <QLabel>
#include <QTableWidget>
#include <QTreeWidget>
#include <QTemporaryDir>
#include <QUndoStack>

namespace test_keys_dock {

using namespace studio;

namespace {

const QString kSleepTimer = "tsClockRadioSleeptimer-tdClockRadio";
const QString kComment = "# the clock's date a little smaller\n";

struct KeysFixture : DesignWindowFixture {
    KeysFixture() : DesignWindowFixture(kComment.toUtf8() + "elements:\n  lblDate: {font: {size: 24}}\n") {}
    void showDock(const char *name)
    {
        auto *dock = window->findChild<QDockWidget *>(name);
        dock->show();
        dock->raise();
        QTRY_VERIFY(dock->widget()->isVisible());
    }
    QTableWidget *keys() { return editing().keysPanel()->table(); }
    // The table's row for `key` among the rows of the screen shown, where it acts.
    int rowHere(const QString &key)
    {
        for (int r = 0; r < keys()->rowCount(); ++r)
            if (keys()->item(r, KeysPanel::KeyColumn)->text() == key && keys()->item(r, KeysPanel::KeyColumn)->font().bold())
                return r;
        return -1;
    }
    // The explored map and costs, as they stand once the window has caught up with the edits.
    const StateMap &explored()
    {
        // A window that never catches up fails the comparisons made with what this returns.
        static_cast<void>(QTest::qWaitFor([this] { return editing().storyboard().upToDate(); }, 60000));
        return editing().storyboard().map();
    }
    // The costs once found for the design as it stands: none where they were not found.
    std::vector<TaskCost> costs()
    {
        explored();
        static_cast<void>(QTest::qWaitFor([this] { return editing().storyboard().map().costs.has_value(); }, 60000));
        return editing().storyboard().map().costs.value_or(std::vector<TaskCost>{});
    }
    std::optional<TaskCost> cost(const QString &task)
    {
        for (const TaskCost &c : costs())
            if (c.task == task)
                return c;
        return std::nullopt;
    }
};

bool reaches(const StateMap &map, const QString &screen)
{
    return std::any_of(map.pairs.begin(), map.pairs.end(), [&](Pair p) { return pairName(p) == screen; });
}

QStringList targets(const StateMap &map, const QString &from, const QString &input)
{
    QStringList to;
    for (Pair p : map.targets(*pairFromName(from), input))
        to << pairName(p);
    return to;
}

} // namespace

class TestKeysDock : public QObject {
    Q_OBJECT
private slots:
    // ENTER on the clock opens the alarm 1 page: the table, the map, the storyboard and the costs
    // follow; undo takes it back; the saved file explores on the command line as in the window.
    void rewiringAKeyReachesEveryViewAndTheFile()
    {
        KeysFixture f;
        f.window->mapPanel()->follow(f.editing().storyboard());
        f.editing().exploreAlways();
        f.showDock("costsDock");
        f.showDock("keysDock");
        QTRY_VERIFY(f.keys()->rowCount() > 0);
        QVERIFY(f.editing().keysPanel()->findChild<QLabel *>("keysWhere")->text().contains("tsClock-tdClock"));
        const int enter = f.rowHere("ENTER");
        QVERIFY(enter >= 0);
        QCOMPARE(f.keys()->item(enter, KeysPanel::ActionColumn)->text(), QString("enterSleepTimer"));
        // The rows of the screen shown come first.
        for (int r = 0; r <= enter; ++r)
            QVERIFY(f.keys()->item(r, KeysPanel::ScreensColumn)->text().contains("tsClock"));
        QCOMPARE(f.explored().transitions.size() > 0, true);
        QCOMPARE(targets(f.explored(), "tsClock-tdClock", "ENTER"), QStringList{kSleepTimer});
        QCOMPARE(f.cost("sleep-timer")->best, std::optional<int>(1));
        QCOMPARE(f.cost("screen:tsClockAlarm1-tdAlarm")->best, std::optional<int>(1));

        f.keys()->item(enter, KeysPanel::ActionColumn)->setText("openAlarm1Page");
        QVERIFY(f.document().modified());
        QCOMPARE(f.document().undoStack().undoText(), QString("ENTER on tsClock: openAlarm1Page"));
        QCOMPARE(targets(f.explored(), "tsClock-tdClock", "ENTER"), QStringList{"tsClockAlarm1-tdAlarm"});
        QVERIFY(!reaches(f.explored(), kSleepTimer));
        QTRY_VERIFY(f.window->mapPanel()->count().contains("of 17 screens"));
        QVERIFY(!f.cost("sleep-timer")->possible());
        QTRY_VERIFY(f.editing().costsPanel()->summary()->text().contains("changed since the design was saved"));
        QVERIFY(!f.editing().costsPanel()->summary()->text().contains(" 0 changed"));
        // The tasks whose cost changed come first: the sleep timer, now out of reach, among them.
        QTableWidget *costs = f.editing().costsPanel()->table();
        QStringList changedFirst;
        for (int r = 0; r < costs->rowCount() && costs->item(r, 0)->background() != QBrush(); ++r)
            changedFirst << costs->item(r, 0)->text();
        QVERIFY2(changedFirst.contains("sleep-timer") && changedFirst.contains("screen:" + kSleepTimer),
                 qPrintable(changedFirst.join(' ')));
        QTRY_COMPARE(f.keys()->item(f.rowHere("ENTER"), KeysPanel::ActionColumn)->text(), QString("openAlarm1Page"));

        // The Review dock, against the project's accepted storyboard, names the changed transition and costs.
        ReviewPanel *review = f.editing().reviewPanel();
        review->setAcceptedFolder(HP_STORYBOARD_DIR);
        review->reviewNow();
        QStringList items;
        for (int i = 0; i < review->tree()->topLevelItemCount(); ++i)
            items << review->tree()->topLevelItem(i)->text(0);
        QVERIFY2(items.contains("tsClock-tdClock ENTER: " + kSleepTimer + " -> tsClockAlarm1-tdAlarm"),
                 qPrintable(items.join('\n')));
        QVERIFY2(items.contains("task made impossible: sleep-timer: 1 -> -"), qPrintable(items.join('\n')));
        QVERIFY(items.contains("no longer reached"));

        // Undone, and done again: one step each.
        f.document().undoStack().undo();
        QVERIFY(!f.document().modified());
        QVERIFY(reaches(f.explored(), kSleepTimer));
        f.document().undoStack().redo();
        QVERIFY(!reaches(f.explored(), kSleepTimer));

        // Saved: the designer's comment stays, the whole key map is the file's now, and the command
        // line explores the file as the window did.
        QCOMPARE(f.document().save(), QString());
        const QByteArray text = fileContents(f.designFile);
        QVERIFY2(text.startsWith(kComment.toUtf8()), text.left(600).constData());
        QVERIFY(text.contains("\nkeys:\n"));
        QVERIFY(text.contains("{on: {states: [tsClock]}, key: ENTER, do: openAlarm1Page}"));
        QTemporaryDir out;
        const StudioResult explore = runStudio({"explore", "--design", f.designFile, "--out", out.path()});
        QCOMPARE(explore.status, 0);
        const std::optional<std::vector<Transition>> written = readTransitions(out.path());
        QVERIFY(written);
        QVERIFY(*written == f.explored().transitions);
        QCOMPARE(costsTsv(*readCosts(out.path())), costsTsv(f.costs()));
    }

    // A button disabled on the screen shown is disabled there alone, on the live device too.
    void aButtonDisabledOnTheScreenShown()
    {
        KeysFixture f;
        f.showDock("keysDock");
        QTRY_VERIFY(f.keys()->rowCount() > 0);
        const int up = f.rowHere("UP");
        QTableWidgetItem *enabled = f.keys()->item(up, KeysPanel::EnabledColumn);
        QCOMPARE(enabled->checkState(), Qt::Checked);
        enabled->setCheckState(Qt::Unchecked);
        QCOMPARE(f.document().undoStack().undoText(), QString("UP's button on tsClock-tdClock: disabled"));
        const Design &design = *f.document().design();
        QVERIFY(design.availability);
        QCOMPARE(keyAvailability(*design.availability, tsClock, tdClock)->at(2), false);
        for (TState s : {tsClockAlarm1, tsClockRadio})
            for (TDisplay d : {tdAlarm, tdClockRadio})
                QCOMPARE(keyAvailability(*design.availability, s, d), keyAvailability(s, d));
        QTRY_COMPARE(f.keys()->item(f.rowHere("UP"), KeysPanel::EnabledColumn)->checkState(), Qt::Unchecked);
        // The device's window is built again in each design: its button is found afresh.
        const auto upButton = [&f] { return f.device().rig().widget()->findChild<QWidget *>("btnUP"); };
        QVERIFY(upButton() && !upButton()->isEnabled());
        f.document().undoStack().undo();
        QVERIFY(!f.document().design()->availability);
        QVERIFY(upButton()->isEnabled());
    }
};

HP_TEST_MAIN(TestKeysDock)

} // namespace test_keys_dock

#include "test_keys_dock.moc"
