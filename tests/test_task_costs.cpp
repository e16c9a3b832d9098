// What each task costs: the fewest key presses found on the device, against presses counted by
// hand from the key tables; a task no key reaches; the ways back counted alone; the search's
// budget; review and compare naming a changed cost and failing a task made impossible.
#include "test_main.h"
#include "default_state_map.h"
#include "studio/explore/compare.h"
#include "studio/explore/explorer.h"
#include "studio/explore/review.h"
#include "studio/explore/review_report.h"
#include "studio/explore/task_costs.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace test_task_costs {

using namespace studio;

namespace {

const TaskCost *find(const std::vector<TaskCost> &costs, const QString &task)
{
    const auto it = std::find_if(costs.begin(), costs.end(), [&](const TaskCost &c) { return c.task == task; });
    return it == costs.end() ? nullptr : &*it;
}

// best, mean, worst and worst case as costs.tsv writes them.
QString row(const std::vector<TaskCost> &costs, const QString &task)
{
    const TaskCost *cost = find(costs, task);
    return cost ? cost->figures().join(' ') : QString("(no task %1)").arg(task);
}

// The whole table of the built-in device from the storyboard's start.
const TaskCosts &wholeTable()
{
    static const TaskCosts costs = taskCosts({defaultExploreStart(), std::nullopt, nullptr}, defaultMap());
    return costs;
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TestTaskCosts : public QObject {
    Q_OBJECT

private slots:
    // Counted from the key tables (controller/screen_keys.cpp, menu_keys.cpp, menu_editing.cpp,
    // alarms/ringing.cpp), from the storyboard's start: the clock, alarms off at 00:00, rule run once.
    void costsAsCountedByHand_data()
    {
        QTest::addColumn<QString>("task");
        QTest::addColumn<QString>("figures");
        // RIGHT opens the radio, ENTER its weather.
        QTest::newRow("a screen two presses away") << "screen:tsWeather-tdWeather" << "2 2 2 ";
        // LEFT: minute editor to hour editor; LEFT: to the day list; LEFT: to the page; DOWN: to the clock.
        QTest::newRow("back from the minute editor") << "back:tsClockAlarm1-tdMinute" << "4 4 4 ";
        // UP: alarm 1's page; UP: alarm 2's; ENTER switches it on.
        QTest::newRow("alarm 2 on") << "alarm2-on" << "3 3 3 ";
        // UP; RIGHT opens the list on run once; DOWN: weekend; ENTER takes it; LEFT closes the list.
        QTest::newRow("a rule one down the list") << "alarm1-days:weekend" << "5 5 5 ";
        // The same with two DOWNs; UP from run once wraps to all days.
        QTest::newRow("a rule two down the list") << "alarm1-days:monday-to-friday" << "6 6 6 ";
        QTest::newRow("a rule up the list, wrapping") << "alarm1-days:all-days" << "5 5 5 ";
        // UP, RIGHT, RIGHT: the hour editor; RIGHT: the minute editor; UP x30: 00:30 (a minute step
        // carries into the hour); RIGHT: back to the hours; UP x11: 11:30; ENTER keeps it; LEFT: to
        // the list with the time kept; LEFT: the page, where the alarm is armed. 4 + 30 + 1 + 11 + 3 = 49.
        // No time is further: each is at most 12 hours and 30 minutes either way; 11:30 is the first.
        QTest::newRow("an alarm time in both editors") << "alarm1-time" << "0 29 49 11:30";
        // The ringing alarm: ENTER snoozes it, RETURN stops it.
        QTest::newRow("snooze") << "snooze" << "1 1 1 ";
        QTest::newRow("stop") << "stop-alarm" << "1 1 1 ";
    }

    void costsAsCountedByHand()
    {
        QFETCH(QString, task);
        QFETCH(QString, figures);
        const TaskCosts &costs = wholeTable();
        QVERIFY2(costs.error.isEmpty(), qPrintable(costs.error));
        QCOMPARE(row(costs.tasks, task), figures);
    }

    // Asked for the ways back alone (as the lint's limits ask), the search gives those rows and
    // no other, each as the whole table has it, in far fewer states.
    void theWaysBackAloneAsTheWholeTableCountsThem()
    {
        const TaskCosts backs =
            taskCosts({defaultExploreStart(), std::nullopt, nullptr}, defaultMap(), {{}, 100000, {"back:"}});
        QVERIFY2(backs.error.isEmpty(), qPrintable(backs.error));
        QStringList expected, found;
        for (const TaskCost &c : wholeTable().tasks)
            if (c.task.startsWith("back:"))
                expected << c.task + " " + c.figures().join(' ');
        for (const TaskCost &c : backs.tasks)
            found << c.task + " " + c.figures().join(' ');
        QCOMPARE(expected.size(), 15);
        QCOMPARE(found, expected);
        QVERIFY2(backs.states * 10 < wholeTable().states, qPrintable(QString::number(backs.states)));
    }

    // Without RIGHT no day list or time editor opens: their screens, the rules and every time
    // but the start's are impossible, "-" in the table; the radio is still one LEFT away.
    void aTaskNoKeyReachesIsImpossible()
    {
        const QStringList keys = {"UP", "DOWN", "LEFT", "ENTER", "RETURN", "STOP"};
        const TaskCosts costs = taskCosts({defaultExploreStart(), std::nullopt, nullptr}, defaultMap(), {keys, 100000, {}});
        QVERIFY2(costs.error.isEmpty(), qPrintable(costs.error));
        QCOMPARE(row(costs.tasks, "screen:tsClockAlarm1-tdDays"), QString("- - - "));
        QCOMPARE(row(costs.tasks, "back:tsClockAlarm1-tdDays"), QString("- - - "));
        QCOMPARE(row(costs.tasks, "alarm1-days:weekend"), QString("- - - "));
        QCOMPARE(row(costs.tasks, "alarm1-time"), QString("- - - 00:01"));
        QCOMPARE(row(costs.tasks, "screen:tsClockRadio-tdClockRadio"), QString("1 1 1 "));
        QVERIFY(costsTsv(costs.tasks).contains("\nalarm1-time\t-\t-\t-\t00:01\n"));
    }

    void aSearchPastItsBudgetSaysSoAndGivesNoTable()
    {
        const TaskCosts costs = taskCosts({defaultExploreStart(), std::nullopt, nullptr}, defaultMap(), {{}, 40, {}});
        QVERIFY2(costs.error.contains("budget of 40 device states"), qPrintable(costs.error));
        QVERIFY(costs.tasks.empty());
    }

    // An accepted table edited by hand: review names each changed cost old -> new and fails a task
    // made impossible; compare, which the storyboard check runs, sees the same.
    void reviewNamesAChangedCostAndFailsAnImpossibleTask()
    {
        QTemporaryDir accepted, fresh;
        const QByteArray transitions = "# Transitions\n\n| From | Input | To |\n|---|---|---|\n";
        const QByteArray header = "# task\tbest\tmean\tworst\tworst case\n";
        write(accepted.filePath("transitions.md"), transitions);
        write(fresh.filePath("transitions.md"), transitions);
        write(accepted.filePath("costs.tsv"),
              header + "screen:tsDisplay-tdDisplay\t1\t1\t1\t\nalarm1-time\t0\t29\t49\t11:30\nsnooze\t1\t1\t1\t\n");
        write(fresh.filePath("costs.tsv"), header + "screen:tsDisplay-tdDisplay\t-\t-\t-\t\nalarm1-time\t0\t30.5\t52\t12:30\n"
                                                    "snooze\t1\t1\t1\t\n");
        const Review review = reviewStoryboards(accepted.path(), fresh.path());
        QVERIFY(review.error.isEmpty());
        QCOMPARE(review.costs.size(), std::size_t(2));
        QCOMPARE(review.costs[0].task, QString("screen:tsDisplay-tdDisplay"));
        QVERIFY(review.costs[0].failure);
        QCOMPARE(review.costs[1].before, QString("0 / 29 / 49 (worst 11:30)"));
        QCOMPARE(review.costs[1].after, QString("0 / 30.5 / 52 (worst 12:30)"));
        QVERIFY(!review.costs[1].failure);
        QVERIFY(!review.clean());
        QCOMPARE(verdict(review), QString("1 task made impossible, 1 task with a new cost"));
        QTemporaryDir out;
        QCOMPARE(writeReview(review, out.path(), "accept"), QString());
        QFile page(out.filePath("review.html"));
        QVERIFY(page.open(QIODevice::ReadOnly));
        QVERIFY(page.readAll().contains("<tr><td>alarm1-time</td><td>0 / 29 / 49 (worst 11:30)</td>"
                                        "<td>0 / 30.5 / 52 (worst 12:30)</td></tr>"));
        QCOMPARE(compareFolders(accepted.path(), fresh.path(), out.filePath("differences")).changedCosts,
                 QStringList({"screen:tsDisplay-tdDisplay: 1 -> -", "alarm1-time: 0 / 29 / 49 (worst 11:30) -> "
                                                                    "0 / 30.5 / 52 (worst 12:30)"}));
        // The same table on both sides: nothing to review.
        write(fresh.filePath("costs.tsv"), header + "screen:tsDisplay-tdDisplay\t1\t1\t1\t\nalarm1-time\t0\t29\t49\t11:30\n"
                                                    "snooze\t1\t1\t1\t\n");
        QVERIFY(reviewStoryboards(accepted.path(), fresh.path()).clean());
        // A task the new table no longer has is a failure too.
        write(fresh.filePath("costs.tsv"), header + "screen:tsDisplay-tdDisplay\t1\t1\t1\t\nsnooze\t1\t1\t1\t\n");
        const Review gone = reviewStoryboards(accepted.path(), fresh.path());
        QCOMPARE(gone.costs.size(), std::size_t(1));
        QCOMPARE(gone.costs[0].after, QString("(none)"));
        QVERIFY(gone.costs[0].failure);
    }
};

HP_TEST_MAIN(TestTaskCosts)

} // namespace test_task_costs

#include "test_task_costs.moc"
