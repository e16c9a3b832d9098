// Scenario files: every form designers write reads as meant; every mistake names its line and column.
#include "test_main.h"
#include "studio/scenario/scenario_yaml.h"

#include <QTest>

namespace test_scenario_yaml {

using namespace studio;

namespace {

// The core forms, exactly as a designer writes them elsewhere.
const QByteArray kCoreForms = R"(name: Alarm 1 rings on a Friday
start: "2026-12-18 07:29:40"      # local date and time of the virtual clock
timezone: Europe/Paris            # optional; default UTC
preferences: |                    # optional: the preferences file's lines before start
  [Alarm1]
  Enabled=1
steps:
  - press: ENTER                  # one key press: a single click on the key's zone
  - press: [UP, UP, ENTER]        # several presses, one after the other
  - click: {key: RIGHT, on: button, double: true}   # on: zone or button
  - wait: 90s                     # also 5m, 2h, 3d, "until 07:30:00", "until 2026-12-21 07:30:00"
  - wait: "until 07:30:00"
  - wait: "until 2026-12-21 07:30:00"
  - expect: {state: tsClockRadioAlarm, display: tdClockRadio}
  - expect: {caption: {lblPreset: "Preset: AL-1"}}
  - expect: {shown: [pnRightInfos], hidden: [lblTimeLeft]}
  - expect: {saved: {Preferences/SleepTime: "60"}}   # the preferences file as it is now
  - expect: {font: {lblHourMinute: clTeal}, background: {pnDisplay: "#a0a0a4"}}
  - screenshot: snoozed           # the simulated screen; {window: NAME} for the whole window
  - screenshot: {window: whole}
)";

// Returns a reference into the step itself, so the Scenario must outlive it. A step of another
// kind leaves no value to return, so qFatal ends the whole test program, naming the step's line.
template <class T> const T &as(const Step &step)
{
    const T *value = std::get_if<T>(&step.what);
    if (!value)
        qFatal("step at line %d is of another kind", step.line);
    return *value;
}

} // namespace

class TestScenarioYaml : public QObject {
    Q_OBJECT

private slots:
    // Steps are checked by their position in kCoreForms. Inserting a step or a line there shifts
    // the indexes, the count and the line number expected below.
    void readsTheCoreForms()
    {
        const Scenario s = readScenario(kCoreForms, "friday.yaml");
        QCOMPARE(s.name, QString("Alarm 1 rings on a Friday"));
        QCOMPARE(s.startDate, QDate(2026, 12, 18));
        QCOMPARE(s.startTime, QTime(7, 29, 40));
        QCOMPARE(s.timezone, QByteArray("Europe/Paris"));
        // The block's indentation and the remark after the bar are gone, while each line keeps its
        // line feed.
        QCOMPARE(*s.preferences, QByteArray("[Alarm1]\nEnabled=1\n"));
        // Checked before any indexing, since the last step read below is s.steps[12].
        QCOMPARE(int(s.steps.size()), 13);

        QCOMPARE(as<Press>(s.steps[0]).keys, QStringList{"ENTER"});
        // A plain press means a single click on the zone; only the click form can choose the
        // button or a double click.
        QCOMPARE(as<Press>(s.steps[0]).target, Target::Zone);
        QVERIFY(!as<Press>(s.steps[0]).twice);
        QCOMPARE(as<Press>(s.steps[1]).keys, QStringList({"UP", "UP", "ENTER"}));
        QCOMPARE(as<Press>(s.steps[2]).keys, QStringList{"RIGHT"});
        QCOMPARE(as<Press>(s.steps[2]).target, Target::Button);
        QVERIFY(as<Press>(s.steps[2]).twice);
        QCOMPARE(s.steps[2].line, 10);
        QCOMPARE(as<Wait>(s.steps[3]).ms, qint64(90000));
        QCOMPARE(*as<Wait>(s.steps[4]).untilTime, QTime(7, 30));
        // Without a date, untilDate stays unset rather than taking the start's date.
        QVERIFY(!as<Wait>(s.steps[4]).untilDate);
        QCOMPARE(*as<Wait>(s.steps[5]).untilDate, QDate(2026, 12, 21));

        const Expect &pair = as<Expect>(s.steps[6]);
        QCOMPARE(*pair.state, QString("tsClockRadioAlarm"));
        QCOMPARE(*pair.display, QString("tdClockRadio"));
        QCOMPARE(as<Expect>(s.steps[7]).captions, NamedValues({{"lblPreset", "Preset: AL-1"}}));
        QCOMPARE(as<Expect>(s.steps[8]).shown, QStringList{"pnRightInfos"});
        QCOMPARE(as<Expect>(s.steps[8]).hidden, QStringList{"lblTimeLeft"});
        QCOMPARE(as<Expect>(s.steps[9]).saved, NamedValues({{"Preferences/SleepTime", "60"}}));
        QCOMPARE(as<Expect>(s.steps[10]).fonts, NamedValues({{"lblHourMinute", "clTeal"}}));
        QCOMPARE(as<Expect>(s.steps[10]).backgrounds, NamedValues({{"pnDisplay", "#a0a0a4"}}));
        QCOMPARE(as<Screenshot>(s.steps[11]).name, QString("snoozed"));
        QVERIFY(!as<Screenshot>(s.steps[11]).window);
        QCOMPARE(as<Screenshot>(s.steps[12]).name, QString("whole"));
        QVERIFY(as<Screenshot>(s.steps[12]).window);
    }

    // Only name, start and an empty step list are given. Absent preferences must stay unset, which
    // differs from an empty preferences file.
    void defaults()
    {
        const Scenario s = readScenario("name: n\nstart: \"2026-01-01 00:00:00\"\nsteps: []\n", "f.yaml");
        QCOMPARE(s.timezone, QByteArray("UTC"));
        QCOMPARE(s.locale, QString("C"));
        QVERIFY(!s.preferences);
        QVERIFY(s.steps.empty());
    }

    // In the ms column -1 stands for a text that is no duration at all. A well-formed text that is
    // too long gives LongestWaitMs + 1 instead, so a caller can tell the two mistakes apart.
    void durations_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("ms");
        QTest::newRow("seconds") << "90s" << qint64(90000);
        QTest::newRow("minutes") << "5m" << qint64(300000);
        QTest::newRow("hours") << "2h" << qint64(7200000);
        QTest::newRow("days") << "3d" << qint64(259200000);
        QTest::newRow("milliseconds") << "250ms" << qint64(250);
        // 3600000 + 1800000 + 5000 = 5405000 ms.
        QTest::newRow("run together") << "1h30m5s" << qint64(5405000);
        QTest::newRow("no unit") << "90" << qint64(-1);
        QTest::newRow("unknown unit") << "2w" << qint64(-1);
        QTest::newRow("negative") << "-5s" << qint64(-1);
        QTest::newRow("blank inside") << "5 s" << qint64(-1);
        // 3653 days, or 315619200000 ms, is the longest wait itself and still counts as within the
        // limit.
        QTest::newRow("ten years") << "3653d" << LongestWaitMs;
        QTest::newRow("past ten years") << "3653d1ms" << LongestWaitMs + 1;
        // 23 digits do not fit in a qint64, so the number cannot even be read as one, yet the text
        // is still a duration that is too long.
        QTest::newRow("digits too many") << "99999999999999999999999d" << LongestWaitMs + 1;
        QTest::newRow("a product past 64 bits") << "9000000000000000s" << LongestWaitMs + 1;
    }
    void durations()
    {
        QFETCH(QString, text);
        QFETCH(qint64, ms);
        QCOMPARE(parseDuration(text).value_or(-1), ms);
    }

    // Each mistake is named with its file, line and column, and nothing crashes.
    void mistakesNameTheirPlace_data()
    {
        QTest::addColumn<QByteArray>("yaml");
        QTest::addColumn<QString>("message");
        const QByteArray head = "name: n\nstart: \"2026-01-01 00:00:00\"\nsteps:\n";
        // The place is that of the wrong item, not of the list: the bracket is in column 12 and
        // SIDEWAYS starts in column 17.
        QTest::newRow("unknown key") << head + "  - press: [UP, SIDEWAYS]\n"
                                     << "f.yaml:4:17: unknown key \"SIDEWAYS\"";
        QTest::newRow("unknown step") << head + "  - push: UP\n" << "f.yaml:4:5: unknown step \"push\"";
        QTest::newRow("bad duration") << head + "  - wait: 10 minutes\n"
                                      << "f.yaml:4:11: \"10 minutes\" is not a duration";
        // The message quotes only what follows "until", but the column is where the whole value
        // starts.
        QTest::newRow("bad until") << head + "  - wait: until noon\n" << "f.yaml:4:11: \"noon\" is not a time";
        // The text parses as a duration, so it is refused for its length, not for its form.
        QTest::newRow("huge wait") << head + "  - press: UP\n  - wait: 99999999d\n"
                                   << "f.yaml:5:11: wait: 99999999d is longer than the longest wait, ten years";
        // The limit is measured from the scenario's start, and this date lies eleven years after
        // it.
        QTest::newRow("until past ten years") << head + "  - wait: \"until 2037-01-01 00:00:01\"\n"
                                              << "f.yaml:4:11: wait: 2037-01-01 00:00:01 is more than ten years after "
                                                 "the start, 2026-01-01 00:00:00";
        QTest::newRow("until a skipped time")
            << QByteArray("name: n\nstart: \"2026-01-01 00:00:00\"\ntimezone: Europe/Paris\nsteps:\n"
                          "  - wait: \"until 2026-03-29 02:30:00\"\n")
            << "f.yaml:5:11: wait: the clock in Europe/Paris never reads 2026-03-29 02:30:00";
        QTest::newRow("bad target") << head + "  - click: {key: UP, on: screen}\n"
                                    << "f.yaml:4:26: on must be zone or button";
        // A missing key has no place of its own, so the error points at the brace that opens the
        // map.
        QTest::newRow("click without key") << head + "  - click: {on: button}\n" << "f.yaml:4:12: click needs a key";
        QTest::newRow("unknown expectation") << head + "  - expect: {colour: {lblDate: clRed}}\n"
                                             << "f.yaml:4:14: unknown expectation \"colour\"";
        QTest::newRow("caption not a map") << head + "  - expect: {caption: lblDate}\n"
                                           << "f.yaml:4:23: caption must map names to values";
        QTest::newRow("screenshot path") << head + "  - screenshot: ../escape\n"
                                         << "f.yaml:4:17: screenshot name \"../escape\"";
        QTest::newRow("two kinds in a step") << head + "  - {press: UP, wait: 5s}\n"
                                             << "f.yaml:4:5: each step is one of";
        QTest::newRow("unclosed list") << head + "  - press: [UP\n" << "f.yaml:5:1: end of sequence flow not found";
        // YAML does not allow tabs as indentation. Only the file and line are fixed here; the
        // column and wording are left open.
        QTest::newRow("tab indentation") << QByteArray("name: n\n\tstart: x\n") << "f.yaml:2:";
        // A setting that is absent has no position, so the start of the file is named.
        QTest::newRow("missing start") << QByteArray("name: n\nsteps: []\n") << "f.yaml:1:1: the scenario has no start";
        QTest::newRow("bad start") << QByteArray("name: n\nstart: tomorrow\nsteps: []\n")
                                   << "f.yaml:2:8: start must be a local date and time";
        // The offset is written as +1 alone, and the whole start value is refused, not just its
        // end.
        QTest::newRow("bad start offset") << QByteArray("name: n\nstart: 2026-10-25 02:30:00 +1\nsteps: []\n")
                                          << "f.yaml:2:8: start must be a local date and time";
        QTest::newRow("unknown setting") << QByteArray("name: n\nstrat: x\n") << "f.yaml:2:1: unknown setting \"strat\"";
        QTest::newRow("not a map") << QByteArray("- press: UP\n") << "f.yaml:1:1: a scenario is a map";
        // Empty input gets the same message as a file whose top level is a list.
        QTest::newRow("empty file") << QByteArray() << "f.yaml:1:1: a scenario is a map";
    }
    void mistakesNameTheirPlace()
    {
        QFETCH(QByteArray, yaml);
        QFETCH(QString, message);
        try {
            readScenario(yaml, "f.yaml");
            // Reached only if nothing was thrown. QFAIL records the failure and returns; it throws
            // no ScenarioError, so the handler below does not see it.
            QFAIL("the file was taken");
        } catch (const ScenarioError &e) {
            // Only the beginning is compared, so a row may stop early and leave the rest of the
            // message free to change.
            QVERIFY2(QString(e.what()).startsWith(message), e.what());
        }
    }

    // The one test here that goes through readScenarioFile. With no content there is no line or
    // column, so the path alone leads the message.
    void missingFileIsNamed()
    {
        try {
            readScenarioFile("/nonexistent/scenario.yaml");
            QFAIL("the file was taken");
        } catch (const ScenarioError &e) {
            QVERIFY2(QString(e.what()).startsWith("/nonexistent/scenario.yaml: cannot read"), e.what());
        }
    }
};

HP_TEST_GUILESS_MAIN(TestScenarioYaml)

} // namespace test_scenario_yaml

#include "test_scenario_yaml.moc"
