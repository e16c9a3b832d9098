// Scenarios written by the studio read back to the same scenario, whatever the
// preferences file's bytes and the names hold; durations read back as written.
#include "test_main.h"
#include "studio/scenario/scenario_yaml.h"

#include <QTest>
#include <utility>

// Builds Scenario values in memory, turns each into YAML with writeScenario, parses that text with
// readScenario and compares the two field by field. Rows start from base(), so each one shows just
// what it adds to a plain session. Steps are compared as the text describe() gives, and wait
// lengths once more as numbers. Two further tests check formatDuration against parseDuration in
// both directions, and that writing throws for preferences that are not text. The metatype
// declaration lets a Scenario travel through a QTest data column.
Q_DECLARE_METATYPE(studio::Scenario)

namespace test_scenario_writer {

using namespace studio;

namespace {

Step step(const std::variant<Press, Wait, Expect, Screenshot> &what)
{
    Step s;
    s.what = what;
    return s;
}

// Leaves preferences, locale and startOffset unset, so a row that does not set them also checks
// that their unset state survives the trip.
Scenario base()
{
    Scenario s;
    s.name = "Studio session";
    s.startDate = QDate(2026, 12, 18);
    s.startTime = QTime(7, 29, 40);
    s.timezone = "Europe/Paris";
    return s;
}

// Steps compared by what they do: the line they were read from differs.
QStringList described(const Scenario &s)
{
    QStringList lines;
    for (const Step &st : s.steps)
        lines << describe(st);
    return lines;
}

} // namespace

class TestScenarioWriter : public QObject {
    Q_OBJECT
private slots:
    void readsBackTheSame_data()
    {
        QTest::addColumn<Scenario>("scenario");

        Scenario every = base();
        Press zone;
        zone.keys = {"UP"};
        Press keys;
        keys.keys = {"RIGHT", "ENTER"};
        Press button;
        button.keys = {"RIGHT"};
        button.target = Target::Button;
        button.twice = true;
        Press doubleZone;
        doubleZone.keys = {"LEFT"};
        doubleZone.twice = true;
        Wait ms;
        // 5405250 ms, that is 1h30m5s250ms, so hours, minutes, seconds and milliseconds must all
        // survive.
        ms.ms = 90 * 60000 + 5250;
        Wait until;
        // No date is set here; the next wait sets both a date and a non-zero second.
        until.untilTime = QTime(7, 30);
        Wait untilDate;
        untilDate.untilDate = QDate(2026, 12, 21);
        untilDate.untilTime = QTime(7, 30, 5);
        Expect expect;
        expect.state = "tsClockRadioAlarm";
        expect.display = "tdClockRadio";
        expect.captions = {{"lblPreset", "Preset: AL-1"}, {"lblTimeLeft", "Time left: 60'"}};
        expect.shown = {"pnRightInfos"};
        expect.hidden = {"lblTimeLeft", "lblSnoozeAlarm1"};
        expect.fonts = {{"lblAlarm1", "clGreen"}};
        expect.backgrounds = {{"pnTopLine", "#102030"}};
        expect.saved = {{"Preferences/SleepTime", "60"}, {"Alarm1/Time", "07:30:00"}};
        Screenshot screen{"snoozed", false};
        Screenshot window{"whole-panel.v2", true};
        for (const auto &what : std::vector<std::variant<Press, Wait, Expect, Screenshot>>{
                 zone, keys, button, doubleZone, ms, until, untilDate, expect, screen, window})
            every.steps.push_back(step(what));
        QTest::newRow("every kind of step") << every;

        // Each text stresses what a YAML block could alter: its first line's indentation, its line
        // ends, or the blanks and empty lines at its end.
        const std::pair<const char *, QByteArray> preferences[] = {
            {"preferences as a block", "[Alarm1]\nEnabled=1\nTime=07:30\nDays=2\n"},
            {"byte-order mark and CRLF", "\xEF\xBB\xBF[Preferences]\r\nSleepTime=60\r\n\r\n"},
            {"leading blanks, trailing blanks and lines", "  indented first line\n[Alarm1]\nTime = 07:30   \n\n\n"},
            {"an empty file", QByteArray("")},
        };
        for (const auto &[row, lines] : preferences) {
            Scenario s = base();
            // Even the empty row sets the optional, so an empty preferences file must come back as
            // present and empty, not as absent.
            s.preferences = lines;
            QTest::newRow(row) << s;
        }
        Scenario names = base();
        names.name = "Alarm: \"rings\" # at 07:30 - 'twice' ü";
        names.locale = "fr_FR";
        names.timezone = "America/Argentina/Buenos_Aires";
        Expect colon;
        // Unquoted, 07:30 can be read as a base-60 number in YAML 1.1, and "- ", ": " and " #" are
        // syntax.
        colon.captions = {{"lblHourMinute", "07:30"}, {"lblDate", "- yes: no #"}};
        names.steps.push_back(step(colon));
        QTest::newRow("names and captions YAML would misread") << names;
        Scenario twice = base();
        twice.timezone = "America/New_York";
        twice.startDate = QDate(2026, 11, 1);
        twice.startTime = QTime(1, 51, 57);
        // New York leaves summer time on this date, so 01:51:57 comes first at -4 h and again at
        // -5 h. The offset, -18000 seconds, picks the second.
        twice.startOffset = -5 * 3600;
        QTest::newRow("a start the clock reads twice, the second time") << twice;
    }

    void readsBackTheSame()
    {
        QFETCH(Scenario, scenario);
        const QByteArray yaml = writeScenario(scenario);
        const Scenario back = readScenario(yaml, "written.yaml");
        QCOMPARE(back.name, scenario.name);
        QCOMPARE(back.startDate, scenario.startDate);
        QCOMPARE(back.startTime, scenario.startTime);
        QCOMPARE(back.startOffset, scenario.startOffset);
        QCOMPARE(back.timezone, scenario.timezone);
        QCOMPARE(back.locale, scenario.locale);
        // Presence is compared first: QCOMPARE returns on a mismatch, so both optionals hold a
        // value when they are dereferenced below.
        QCOMPARE(back.preferences.has_value(), scenario.preferences.has_value());
        if (scenario.preferences)
            QCOMPARE(*back.preferences, *scenario.preferences);
        // This must stay ahead of the loop: equal lists mean equal step counts, so indexing
        // scenario.steps by back's index stays in range.
        QCOMPARE(described(back), described(scenario));
        for (std::size_t i = 0; i < back.steps.size(); ++i)
            if (const auto *w = std::get_if<Wait>(&back.steps[i].what))
                QCOMPARE(w->ms, std::get<Wait>(scenario.steps[i].what).ms);
    }

    void preferencesThatAreNotTextAreRefused()
    {
        Scenario s = base();
        // The bytes 0xFF and 0xFE never occur in UTF-8, so this value has no faithful form as YAML
        // text.
        s.preferences = QByteArray("[Alarm1]\nName=\xff\xfe\n");
        QVERIFY_THROWS_EXCEPTION(ScenarioError, writeScenario(s));
    }

    void durationsReadBackAsWritten_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "0s";
        QTest::newRow("milliseconds") << qint64(250) << "250ms";
        QTest::newRow("a minute and a half") << qint64(90000) << "1m30s";
        // 2 days 3 hours are 51 hours, with 4 minutes 3064 minutes, or 183840000 ms; 5006 adds 5 s
        // and 6 ms.
        QTest::newRow("every unit") << qint64(((2 * 24 + 3) * 60 + 4) * 60000 + 5006) << "2d3h4m5s6ms";
        QTest::newRow("a week") << qint64(7) * 86400000 << "7d";
    }

    void durationsReadBackAsWritten()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(formatDuration(ms), text);
        // No row uses -1, so a text that fails to parse cannot pass by accident.
        QCOMPARE(parseDuration(text).value_or(-1), ms);
    }
};

HP_TEST_MAIN(TestScenarioWriter)

} // namespace test_scenario_writer

#include "test_scenario_writer.moc"
