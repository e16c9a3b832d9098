// Scenarios run on the real window and virtual clock: what passes, what fails and how it says so.
#include "test_main.h"
#include "studio/rig/device_rig.h"
#include "studio/scenario/report.h"
#include "studio/scenario/runner.h"
#include "studio/scenario/scenario_yaml.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace test_studio_runner {

using namespace studio;

namespace {

const QByteArray kFriday = R"(name: Alarm 1 on a Friday
start: "2026-12-18 07:29:40"
timezone: Europe/Paris
preferences: |
  [Alarm1]
  Enabled=1
  Time=07:30:00
  Days=2
steps:
  - wait: "until 07:30:00"
  - expect: {state: tsClockRadioAlarm, display: tdClockRadio}
  - expect: {caption: {lblPreset: "Preset: AL-1"}}
  - screenshot: ringing
  - press: ENTER
  - expect: {state: tsClockRadioAlarm, display: tdClock, shown: [lblSnoozeAlarm1]}
)";

// Plays one scenario to its end while it is constructed, so a test just reads `result`. The
// pictures lie in `out`, which is deleted together with the Run, so they must be read while it
// lives.
struct Run {
    QTemporaryDir out;
    ScenarioResult result;

    // The name "f.yaml" comes back twice: before the line number in a failure, and as the folder
    // "f" that holds the screenshots.
    explicit Run(const QByteArray &yaml)
    {
        Runner runner(out.path());
        result = runner.run(readScenario(yaml, "f.yaml"));
    }
};

QByteArray scenario(const QByteArray &start, const QByteArray &preferences, const QByteArray &steps)
{
    QByteArray yaml = "name: n\nstart: \"" + start + "\"\n";
    // Each line of the settings needs the two spaces to stay inside the YAML block:
    // "[Configuration]\nVolume=7" becomes two lines that both start with them. `replace` changes
    // the array it is called on, hence the copy of the const argument.
    if (!preferences.isEmpty())
        yaml += "preferences: |\n  " + QByteArray(preferences).replace("\n", "\n  ") + "\n";
    return yaml + "steps:\n" + steps;
}

} // namespace

// Qt Test runs the private slots in turn and fills the rows for a slot from the `_data` slot of
// the same name. The last test drives the DeviceRig directly to look at single events; the others
// go through a Runner.
class TestStudioRunner : public QObject {
    Q_OBJECT

private slots:
    void aScenarioThatHoldsPassesAndIsReported()
    {
        Run run(kFriday);
        QVERIFY2(run.result.passed(), qPrintable(run.result.failure));
        QCOMPARE(int(run.result.steps.size()), 6);
        const StepResult &wait = run.result.steps[0];
        QCOMPARE(wait.line, 10);
        // From 07:29:40 the wait covers 20 virtual seconds, and the step's time is the one at its
        // end.
        QCOMPARE(wait.at.toString("yyyy-MM-dd HH:mm:ss"), QString("2026-12-18 07:30:00"));
        QCOMPARE(wait.state, tsClockRadioAlarm);
        QCOMPARE(run.result.steps[4].display, tdClock);

        // The picture lies in a folder named after the scenario file, while its step keeps the
        // bare "ringing.png". The report is written one level higher, so its link has to add "f/".
        const QImage ringing(run.out.filePath("f/ringing.png"));
        QCOMPARE(ringing.size(), QSize(481, 329));
        QCOMPARE(run.result.steps[3].screenshot, QString("ringing.png"));

        QVERIFY(writeReport({run.result}, run.out.path()));
        QFile report(run.out.filePath("report.html"));
        QVERIFY(report.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(report.readAll());
        QVERIFY(html.contains("<img src=\"f/ringing.png\""));
        QVERIFY(html.contains("2026-12-18 07:30:00.000"));
        // The `<` pins the end of the display's name. Without it the earlier steps'
        // "tsClockRadioAlarm, tdClockRadio" would satisfy the check as well, and the snooze would
        // go unproved.
        QVERIFY(html.contains("tsClockRadioAlarm, tdClock<"));
        QVERIFY(html.contains("1 passed, 0 failed"));
    }

    void aWrongCaptionFailsWithItsLineAndAPicture()
    {
        Run run(QByteArray(kFriday).replace("Preset: AL-1", "Preset: AL-2"));
        QCOMPARE(run.result.failure,
                 QString("f.yaml:12: expected lblPreset to read \"Preset: AL-2\", found \"Preset: AL-1\""));
        // The failed step has a result of its own: the wait, the expect that held and the caption
        // that did not make 3 of the 6.
        QCOMPARE(int(run.result.steps.size()), 3);             // nothing after the failure runs
        QCOMPARE(QImage(run.result.failureShot).size(), QSize(481, 329));
        QVERIFY(run.result.failureShot.startsWith(run.out.path()));
    }

    // On the day the clock skips 02:00 to 03:00, the clock next reads 02:30 the day after.
    void untilATimeTheClockSkipsTodayIsTomorrow()
    {
        // From 01:00 winter time to 02:30 summer time the next day the wait lasts 24 and a half
        // hours, not the 25 and a half that the two readings suggest.
        Run run("name: n\nstart: \"2026-03-29 01:00:00\"\ntimezone: Europe/Paris\nsteps:\n"
                "  - wait: \"until 02:30:00\"\n");
        QVERIFY2(run.result.passed(), qPrintable(run.result.failure));
        QCOMPARE(run.result.steps[0].at.toString("yyyy-MM-dd HH:mm:ss"), QString("2026-03-30 02:30:00"));
    }

    // Without an output folder the failure's picture goes into a folder of the runner's own,
    // which only the user may open: a file or link another user left in the temporary
    // folder under the picture's name stays as it was.
    void aFailureWithoutAnOutputFolderHasAFolderOfItsOwn()
    {
        QTemporaryDir tmp;
        // Qt takes its temporary folder from TMPDIR on Unix, so this has to be set before the
        // runner is made and stay set until its run is over.
        qputenv("TMPDIR", QFile::encodeName(tmp.path()));
        const QString planted = tmp.filePath("f-failure-line-12.png");
        // The link points to a file that does not exist. Writing a picture through it would create
        // "victim", so the absence of that file at the end shows that the link was not followed.
        // The name carries 12, the line that fails.
        QVERIFY(QFile::link(tmp.filePath("victim"), planted));
        Runner runner;
        const ScenarioResult result =
            runner.run(readScenario(QByteArray(kFriday).replace("Preset: AL-1", "Preset: AL-2"), "f.yaml"));
        // Unset before the result is checked: a failing QVERIFY or QCOMPARE leaves the method at
        // once, and the tests after this one would inherit the variable.
        qunsetenv("TMPDIR");
        QCOMPARE(QImage(result.failureShot).size(), QSize(481, 329));
        const QFileInfo folder(QFileInfo(result.failureShot).absolutePath());
        QCOMPARE(folder.dir().path(), tmp.path());
        QVERIFY(folder.fileName().startsWith("harlonpell-studio-"));
        // The mask keeps the read and write bits of group and others; an empty Permissions means
        // that none of the four is set.
        QCOMPARE(folder.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther),
                 QFile::Permissions());
        QVERIFY(!QFile::exists(tmp.filePath("victim")));
        QDir(folder.filePath()).removeRecursively();
    }

    // A zone's double-click is one press, a button's two; presses in a list never merge.
    void clicksFollowTheWindowsRules_data()
    {
        QTest::addColumn<QByteArray>("step");
        QTest::addColumn<QString>("preset");
        // The test's own first RIGHT opens the radio on preset 5, so the row's step starts from
        // there: one press gives 6 and two give 7.
        QTest::newRow("zone, single") << QByteArray("press: RIGHT") << "Preset: 6";
        QTest::newRow("zone, double") << QByteArray("click: {key: RIGHT, double: true}") << "Preset: 6";
        QTest::newRow("button, single") << QByteArray("click: {key: RIGHT, on: button}") << "Preset: 6";
        QTest::newRow("button, double") << QByteArray("click: {key: RIGHT, on: button, double: true}") << "Preset: 7";
        QTest::newRow("zone, listed twice") << QByteArray("press: [RIGHT, RIGHT]") << "Preset: 7";
        QTest::newRow("button, listed twice") << QByteArray("click: {keys: [RIGHT, RIGHT], on: button}") << "Preset: 7";
    }
    void clicksFollowTheWindowsRules()
    {
        QFETCH(QByteArray, step);
        QFETCH(QString, preset);
        // The row's step is put after "  - ", so it must be a single step on one line. The caption
        // is the sole evidence of how many presses arrived.
        Run run(scenario("2026-12-16 12:00:00", "[Configuration]\nCurrentPreset=5",
                         "  - press: RIGHT\n  - " + step + "\n  - expect: {caption: {lblPreset: \"" +
                             preset.toUtf8() + "\"}}\n"));
        QVERIFY2(run.result.passed(), qPrintable(run.result.failure));
    }

    void waitsEndWhereTheClockReadsThem_data()
    {
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QByteArray>("wait");
        QTest::addColumn<QString>("endsAt");
        // Fifteen minutes from 23:50 pass midnight, so the date has to move on too. The wait's
        // text goes into the YAML unchanged, which is why the `until` rows bring their own quotes.
        QTest::newRow("duration") << QByteArray("2026-12-16 23:50:00") << QByteArray("15m") << "2026-12-17 00:05:00";
        QTest::newRow("later today") << QByteArray("2026-12-16 23:50:00") << QByteArray("\"until 23:55\"")
                                     << "2026-12-16 23:55:00";
        QTest::newRow("earlier: tomorrow") << QByteArray("2026-12-16 23:50:00") << QByteArray("\"until 00:10:00\"")
                                           << "2026-12-17 00:10:00";
        // A time equal to the current one counts as reached. Were it treated like an earlier time,
        // this wait would last a whole day.
        QTest::newRow("now: no wait") << QByteArray("2026-12-16 23:50:00") << QByteArray("\"until 23:50:00\"")
                                      << "2026-12-16 23:50:00";
        QTest::newRow("a date") << QByteArray("2026-12-31 23:59:00") << QByteArray("\"until 2027-01-01 00:00:01\"")
                                << "2027-01-01 00:00:01";
    }
    void waitsEndWhereTheClockReadsThem()
    {
        QFETCH(QByteArray, start);
        QFETCH(QByteArray, wait);
        QFETCH(QString, endsAt);
        Run run(scenario(start, {}, "  - wait: " + wait + "\n"));
        QVERIFY2(run.result.passed(), qPrintable(run.result.failure));
        QCOMPARE(run.result.steps[0].at.toString("yyyy-MM-dd HH:mm:ss"), endsAt);
    }

    // 02:30 comes twice when Paris goes back to winter time: without an offset
    // the first, with one the time it names, whatever ran before.
    void aStartTheClockReadsTwice_data()
    {
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<int>("offset");
        QTest::newRow("the first") << QByteArray("2026-10-25 02:30:00") << 7200;
        QTest::newRow("named, the second") << QByteArray("2026-10-25 02:30:00 +01:00") << 3600;
        QTest::newRow("named, the first") << QByteArray("2026-10-25 02:30:00 +02:00") << 7200;
        // Repeats the first row after rows that named an offset. A choice left over from the
        // second row would show here as 3600.
        QTest::newRow("the first again") << QByteArray("2026-10-25 02:30:00") << 7200;
    }
    void aStartTheClockReadsTwice()
    {
        QFETCH(QByteArray, start);
        QFETCH(int, offset);
        // The hour tells the two 02:30s apart on the device's own display: from the first, at
        // +02:00, the clock reads 02:30 again; from the second, at +01:00, it reads 03:30.
        Run run("name: n\nstart: \"" + start + "\"\ntimezone: Europe/Paris\nsteps:\n"
                "  - wait: 1h\n  - expect: {caption: {lblHourMinute: \"" + (offset == 7200 ? "02:30" : "03:30") + "\"}}\n");
        QCOMPARE(run.result.failure, QString());
        QCOMPARE(run.result.start.offsetFromUtc(), offset);
    }

    void stepsThatCannotBeDoneFail_data()
    {
        QTest::addColumn<QByteArray>("yaml");
        QTest::addColumn<QString>("failure");
        QTest::newRow("date in the past")
            << scenario("2026-12-16 12:00:00", {}, "  - wait: \"until 2026-12-01 07:00:00\"\n")
            << "f.yaml:4: the clock already reads 2026-12-16 12:00:00, past 2026-12-01 07:00:00";
        QTest::newRow("a start the clock skips")
            << QByteArray("name: n\nstart: \"2026-03-29 02:30:00\"\ntimezone: Europe/Paris\nsteps: []\n")
            << "f.yaml:1: the local clock in Europe/Paris never reads 02:30:00: it skips it";
        QTest::newRow("an offset the clock has not")
            << QByteArray("name: n\nstart: \"2026-10-25 02:30:00 +03:00\"\ntimezone: Europe/Paris\nsteps: []\n")
            << "f.yaml:1: the start's offset from UTC is not one the clock in Europe/Paris has then: "
               "UTC+02:00, UTC+01:00";
        QTest::newRow("unknown zone")
            << QByteArray("name: n\nstart: \"2026-03-29 02:30:00\"\ntimezone: Mars/Olympus\nsteps: []\n")
            << "f.yaml:1: unknown time zone \"Mars/Olympus\"";
        // `on: button` insists on the visible button, and STOP's is hidden on the clock page the
        // device starts with.
        QTest::newRow("hidden button")
            << scenario("2026-12-16 12:00:00", {}, "  - click: {key: STOP, on: button}\n")
            << "f.yaml:4: cannot press STOP: btnSTOP is hidden: no click can reach it";
        QTest::newRow("unknown element")
            << scenario("2026-12-16 12:00:00", {}, "  - expect: {shown: [lblNothing]}\n")
            << "f.yaml:4: expected an element named lblNothing, found none";
        // The list is built from StateNames, so a state added there needs no change in this row.
        QTest::newRow("unknown state")
            << scenario("2026-12-16 12:00:00", {}, "  - expect: {state: tsSleeping}\n")
            << "f.yaml:4: expected state tsSleeping, which is not one of " + StateNames.join(", ");
        QTest::newRow("unknown colour")
            << scenario("2026-12-16 12:00:00", {}, "  - expect: {font: {lblDate: mauve}}\n")
            << "f.yaml:4: expected font colour mauve, which is neither a colour name nor #rrggbb";
        QTest::newRow("wrong colour")
            << scenario("2026-12-16 12:00:00", {}, "  - expect: {font: {lblHourMinute: clNavy}}\n")
            << "f.yaml:4: expected lblHourMinute font colour clNavy, found clTeal";
        QTest::newRow("state after POWER")
            << scenario("2026-12-16 12:00:00", {}, "  - press: POWER\n  - expect: {state: tsClock}\n")
            << "f.yaml:5: expected state tsClock, but the device is off: POWER ended it";
        QTest::newRow("press after POWER")
            << scenario("2026-12-16 12:00:00", {}, "  - press: [POWER, UP]\n")
            << "f.yaml:4: cannot press UP: the device is off: POWER ended it";
        // The device starts at volume 100 without any settings, yet `saved` looks at the file,
        // where nothing has been written.
        QTest::newRow("a value not saved")
            << scenario("2026-12-16 12:00:00", {}, "  - expect: {saved: {Configuration/Volume: \"100\"}}\n")
            << "f.yaml:4: expected Configuration/Volume saved as \"100\", found no such key in the file";
    }
    void stepsThatCannotBeDoneFail()
    {
        QFETCH(QByteArray, yaml);
        QFETCH(QString, failure);
        Run run(yaml);
        QCOMPARE(run.result.failure, failure);
    }

    void powerSavesAndTheFileCanBeExpected()
    {
        // RIGHT opens the radio, UP takes the volume from 7 to 8 and POWER writes the file.
        // SleepTime was not in the settings given, so its 60 shows that POWER also writes values
        // nobody set. The wait must still pass with the device off.
        Run run(scenario("2026-12-16 12:00:00", "[Configuration]\nVolume=7",
                         "  - press: [RIGHT, UP, POWER]\n"
                         "  - expect: {saved: {Configuration/Volume: \"8\", Preferences/SleepTime: \"60\"}}\n"
                         "  - wait: 1h\n"));
        QVERIFY2(run.result.passed(), qPrintable(run.result.failure));
        QVERIFY(!run.result.steps[0].on);
    }

    // The rig reports every handled event with the pair after it, at its virtual
    // time. The alarm's interval comes out a millisecond short, so its event
    // comes just before 07:30, re-arms for 07:30 itself and comes again.
    void theRigReportsEachEvent()
    {
        QTemporaryDir folder;
        DeviceRig rig(folder.path());
        QStringList heard;
        // The events of `tmMain` are left out because they come every virtual second and would
        // bury the others.
        rig.onEvent = [&](const DeviceEvent &e) {
            if (e.source != "tmMain")
                heard << QString("%1 %2 %3 %4 %5")
                             .arg(e.at.toString("HH:mm:ss.zzz"), e.source, StateNames[e.state],
                                  DisplayNames[e.display])
                             .arg(e.depth);
        };
        rig.start(QDateTime(QDate(2026, 12, 16), QTime(7, 29, 58)),
                  QByteArray("[Alarm2]\nEnabled=1\nTime=07:30:00\nDays=4\n"));
        // The target decides the source reported: the button gives btnUP, the zone further down
        // gives imgDOWN. UP opens an alarm page, and the alarm's events then leave that pair as it
        // is.
        rig.press("UP", Target::Button);
        // Three seconds from 07:29:58 end at 07:30:01, one second past the alarm, so both of its
        // events fall inside this call and before DOWN.
        rig.advance(3000);
        rig.press("DOWN", Target::Zone);
        QCOMPARE(heard, QStringList({"07:29:58.000 btnUP tsClockAlarm1 tdAlarm 0",
                                     "07:29:59.999 Alarm2Timer tsClockAlarm1 tdAlarm 0",
                                     "07:30:00.000 Alarm2Timer tsClockAlarm1 tdAlarm 0",
                                     "07:30:01.000 imgDOWN tsClock tdClock 0"}));
    }
};

HP_TEST_MAIN(TestStudioRunner)

} // namespace test_studio_runner

#include "test_studio_runner.moc"
