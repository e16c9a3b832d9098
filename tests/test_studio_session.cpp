// Sessions in the studio window saved as scenarios, and replayed to the same
// end: by the scenario runner, and by `harlonpell-studio run` after the
// designer's whole walk from setting an alarm to stopping it.
#include "test_main.h"
#include "studio_fixture.h"

#include "app/TfrmMain.h"
#include "studio/scenario/runner.h"
#include "studio/scenario/scenario_yaml.h"
#include "studio/ui/key_shortcuts.h"
#include "studio/session/time_keeper.h"
#include "studio/ui/time_panel.h"

#include <QLocale>
#include <QProcess>
#include <QSpinBox>

namespace test_studio_session {

using namespace studio;

class TestStudioSession : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void sessionSavedAsScenarioReplays_data();
    void sessionSavedAsScenarioReplays();
    void designersWalkReplaysWithTheCommand();
};

// Presses by keyboard and by mouse, with the clock running between them, saved
// and replayed by the scenario runner to the same pair and the same file.
void TestStudioSession::sessionSavedAsScenarioReplays_data()
{
    QTest::addColumn<bool>("powerAtTheEnd");
    QTest::newRow("the device on") << false;
    QTest::newRow("POWER at the end") << true;
}

void TestStudioSession::sessionSavedAsScenarioReplays()
{
    QFETCH(bool, powerAtTheEnd);
    const QString path = QDir::temp().filePath(QString("studio-session-%1.yaml").arg(powerAtTheEnd));
    QString pairAtEnd;
    {
        StudioFixture studio(at(2026, 12, 18, 7, 29, 0), "Europe/Paris",
                             "[Preferences]\r\nSnoozeDelay=2\r\n[Alarm1]\r\nEnabled=1\r\nTime=07:30\r\nDays=2\r\n");
        click(studio.window.get(), "speed10");
        studio.pace().pass(3000);                                    // 30 s: 07:29:30
        studio.type({Qt::Key_Right, Qt::Key_Up, Qt::Key_Up});        // the radio, louder
        QTest::mouseClick(studio.device().rig().form()->btnRETURN, Qt::LeftButton);   // back, by its button
        studio.pace().pass(4000);                                    // 40 s: the alarm rings at 07:30
        QCOMPARE(studio.pair(), QString("tsClockRadioAlarm-tdClockRadio"));
        studio.type({Qt::Key_Return});                               // snooze two minutes
        studio.pace().pass(5000);
        studio.type({Qt::Key_Down});                                 // nothing while snoozing
        if (powerAtTheEnd)
            studio.type({Qt::Key_P});
        else
            studio.pace().pass(9000);                                // the snooze ends: ringing again
        pairAtEnd = studio.pair();
        QCOMPARE(pairAtEnd, powerAtTheEnd ? QString("off") : QString("tsClockRadioAlarm-tdClockRadio"));
        QCOMPARE(studio.window->saveScenario(path), QString());
        if (powerAtTheEnd)
            QVERIFY(studio.iniText().contains("Volume=102"));
    }
    const Scenario scenario = readScenarioFile(path);
    QCOMPARE(scenario.startTime, QTime(7, 29, 0));
    QCOMPARE(scenario.timezone, QByteArray("Europe/Paris"));
    const Expect &end = std::get<Expect>(scenario.steps.back().what);
    if (powerAtTheEnd)
        QVERIFY(end.saved.contains({"Configuration/Volume", "102"}));
    else
        QCOMPARE(*end.state + "-" + *end.display, pairAtEnd);
    const ScenarioResult result = Runner().run(scenario);
    QVERIFY2(result.passed(), qPrintable(result.failure + "\n" + QString::fromUtf8(writeScenario(scenario))));
    QFile::remove(path);
}

// The acceptance walk: set an alarm with the keyboard, skip to it, snooze it,
// watch the snooze end at 600x, stop it, save, and replay with the command.
void TestStudioSession::designersWalkReplaysWithTheCommand()
{
    const QString path = QDir::temp().filePath("studio-walk.yaml");
    {
        StudioFixture studio(at(2026, 12, 17, 22, 0), "Europe/Paris");
        studio.window->findChild<QSpinBox *>("repeatRate")->setValue(10);
        // Alarm 1 on, Monday to Friday, 07:30.
        studio.type({Qt::Key_Up, Qt::Key_Return, Qt::Key_Right, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return,
                     Qt::Key_Right});
        for (int i = 0; i < 7; ++i)
            studio.type({Qt::Key_Up});
        studio.type({Qt::Key_Right});
        QTest::keyPress(studio.window.get(), Qt::Key_Up);    // held: 1 + 29 repeats make 30 minutes
        studio.repeat().pass(KeyShortcuts::kRepeatDelayMs + 28 * 100);
        QTest::keyRelease(studio.window.get(), Qt::Key_Up);
        studio.type({Qt::Key_Return, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Down});
        QCOMPARE(studio.pair(), QString("tsClock-tdClock"));
        QCOMPARE(studio.device().rig().form()->lblTimeAlarm1->caption(), QString("07:30"));

        studio.window->timePanel()->skipToNextAlarm();
        QCOMPARE(studio.device().now(), at(2026, 12, 18, 7, 29, 55));
        studio.pace().pass(5000);                            // 1x
        QCOMPARE(studio.pair(), QString("tsClockRadioAlarm-tdClockRadio"));
        studio.type({Qt::Key_Return});                       // snooze
        QCOMPARE(studio.pair(), QString("tsClockRadioAlarm-tdClock"));
        click(studio.window.get(), "speed600");
        studio.pace().pass(90);                              // 54 s of the minute's snooze
        QCOMPARE(studio.pair(), QString("tsClockRadioAlarm-tdClock"));
        studio.pace().pass(15);
        QCOMPARE(studio.pair(), QString("tsClockRadioAlarm-tdClockRadio"));
        studio.type({Qt::Key_Backspace});                    // stop
        QCOMPARE(studio.pair(), QString("tsClock-tdClock"));
        QCOMPARE(studio.window->saveScenario(path), QString());
    }
    QProcess run;
    run.start(HP_STUDIO_BINARY, {"run", path});
    QVERIFY(run.waitForFinished(120000));
    const QString out = QString::fromUtf8(run.readAllStandardOutput() + run.readAllStandardError());
    QVERIFY2(run.exitCode() == 0, qPrintable(out));
    QVERIFY2(out.contains("1 passed, 0 failed"), qPrintable(out));
    QFile::remove(path);
}

HP_TEST_MAIN(TestStudioSession)

} // namespace test_studio_session

#include "test_studio_session.moc"
