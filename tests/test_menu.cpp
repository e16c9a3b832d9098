// The settings menu: the page ring, on/off, the day-rule list, the time editor, the
// brightness, re-arming, and the page compositions along random walks.
#include "test_main.h"
#include "form_fixture.h"
#include "platform/colors.h"

#include <QRandomGenerator>
#include <QTest>

namespace test_menu {

using namespace platform;

namespace {

// The settings-page elements that are shown, by name, sorted.
QString visiblePageElements(TfrmMain &m)
{
    const QList<std::pair<const char *, QWidget *>> elements = {
        {"brightness", m.lblBrightness}, {"days", m.rgAlarmDays}, {"display", m.lblDisplay},
        {"hour", m.lblAlarmHour},        {"min", m.lblAlarmMin},  {"onoff", m.lblAlarmONOFF},
        {"sep", m.lblAlarmSep},          {"time", m.lblAlarmTime}, {"title", m.lblAlarmAlarm},
    };
    QStringList shown;
    for (const auto &[name, w] : elements)
        if (!w->isHidden())
            shown << name;
    return shown.join(' ');
}

QString expectedComposition(TDisplay d)
{
    switch (d) {
    case tdAlarm: return "onoff time title";
    case tdDays: return "days title";
    case tdHour:
    case tdMinute: return "hour min sep title";
    case tdDisplay: return "display";
    case tdBrightness: return "brightness display";
    default: return "onoff time title";   // the design set, while the menu is closed
    }
}

bool inMenu(TState s) { return s == tsClockAlarm1 || s == tsClockAlarm2 || s == tsDisplay; }

QString hhnn(TDateTime t) { return QString("%1:%2").arg(formatDateTime("hh", t), formatDateTime("nn", t)); }

} // namespace

class MenuTest : public QObject {
    Q_OBJECT

    const QDateTime noon = at(2026, 12, 16, 12, 0);
    const QByteArray ini = "[Alarm1]\nEnabled=1\nTime=07:29\nDays=2\n[Alarm2]\nEnabled=0\nTime=23:15\nDays=1\n";

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void theRingOfPages_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QList<int>>("states");
        QTest::newRow("up") << "UUUU" << QList<int>{tsClockAlarm1, tsClockAlarm2, tsDisplay, tsClock};
        QTest::newRow("down") << "DDDD" << QList<int>{tsDisplay, tsClockAlarm2, tsClockAlarm1, tsClock};
    }

    void theRingOfPages()
    {
        QFETCH(QString, keys);
        QFETCH(QList<int>, states);
        FormFixture f(noon, ini);
        TfrmMain &m = *f.form;
        for (int i = 0; i < keys.size(); ++i) {
            press(m, keys[i]);
            QCOMPARE(int(m.State), states[i]);
            QCOMPARE(m.pnAlarm->isHidden(), !inMenu(m.State));
            QCOMPARE(m.pnDisplay->isHidden(), inMenu(m.State));
            if (inMenu(m.State))
                QCOMPARE(visiblePageElements(m), expectedComposition(m.Display));
            if (m.State == tsClockAlarm2)
                QCOMPARE(m.lblAlarmAlarm->caption(), QString("@larm 2"));
        }
        QCOMPARE(visiblePageElements(m), expectedComposition(tdClock));
    }

    void onOffFollowsEnterAndReachesTheTopLineOnLeaving()
    {
        FormFixture f(noon, ini);
        TfrmMain &m = *f.form;
        press(m, "U");
        QCOMPARE(m.lblAlarmONOFF->caption(), QString("==> OFF"));
        QCOMPARE(m.lblAlarmAlarm->fontColour(), clGreen);
        press(m, "E");
        QCOMPARE(m.lblAlarmONOFF->caption(), QString("==> ON"));
        QCOMPARE(m.lblAlarmONOFF->fontColour(), clLime);
        QCOMPARE(m.lblAlarmTime->fontColour(), clGray);
        QCOMPARE(m.lblAlarm1->fontColour(), clGreen);   // not yet
        press(m, "E");
        QVERIFY(m.Alarm1.Enabled);
        press(m, "E");
        press(m, "D");
        QCOMPARE(m.State, tsClock);
        for (auto *l : {m.lblAlarm1, m.lblTimeAlarm1, m.lblSnoozeAlarm1})
            QCOMPARE(l->fontColour(), clGray);
    }

    void theDayListWrapsAndPreviews()
    {
        FormFixture f(noon, "[Alarm1]\nEnabled=1\nDays=0\n");
        TfrmMain &m = *f.form;
        press(m, "UR");
        QCOMPARE(m.rgAlarmDays->itemIndex(), 0);
        QCOMPARE(m.rgAlarmDays->fontColour(), clRed);
        press(m, "U");
        QCOMPARE(m.rgAlarmDays->itemIndex(), 4);
        QCOMPARE(m.rgAlarmDays->fontColour(), clWhite);
        QCOMPARE(m.lblAlarmAlarm->fontColour(), clWhite);
        press(m, "D");
        QCOMPARE(m.rgAlarmDays->itemIndex(), 0);
        press(m, "DDD");
        QCOMPARE(m.rgAlarmDays->itemIndex(), 3);
        QCOMPARE(m.rgAlarmDays->fontColour(), clYellow);
        QCOMPARE(int(m.Alarm1.Days), 0);
    }

    void leftWithoutEnterKeepsTheRuleButStillArms()
    {
        FormFixture f(noon, ini);
        TfrmMain &m = *f.form;
        press(m, "URDD");
        f.clock.advance(1000);
        press(m, "L");
        QCOMPARE(int(m.Alarm1.Days), 2);
        QCOMPARE(m.rgAlarmDays->itemIndex(), 2);
        QCOMPARE(m.lblAlarmAlarm->fontColour(), clGreen);
        QCOMPARE(m.Alarm1Timer->dueAt(), f.clock.bootTimeMs() + qint64(m.Alarm1Timer->interval()));
        QCOMPARE(visiblePageElements(m), expectedComposition(tdAlarm));
    }

    void enterTakesTheRuleAndLeftArmsIt()
    {
        FormFixture f(noon, ini);
        TfrmMain &m = *f.form;
        press(m, "URD");
        press(m, "E");
        QCOMPARE(int(m.Alarm1.Days), 3);
        QCOMPARE(m.lblAlarm1->fontColour(), clGreen);   // recoloured only when the list closes
        press(m, "L");
        QCOMPARE(m.lblAlarm1->fontColour(), clYellow);
    }

    // The wall clock jumps an hour before each key, so arming the alarm gives
    // it a new due time; only closing the list may arm.
    void onlyClosingTheListArms()
    {
        FormFixture f(noon, ini);
        TfrmMain &m = *f.form;
        const QString walk = "UERDERUUDDERLLDEUL" "URULDRDLD";
        int armed = 0, closes = 0;
        for (QChar k : walk) {
            const bool closesList = k == 'L' && m.Display == tdDays;
            const qint64 due = m.Alarm1Timer->dueAt();
            f.clock.setNow(f.clock.now().addSecs(3600));
            press(m, k);
            armed += m.Alarm1Timer->dueAt() != due;
            closes += closesList;
            QCOMPARE(m.Alarm1Timer->dueAt() != due, closesList && m.State == tsClockAlarm1);
        }
        QVERIFY(closes >= 2);
        QVERIFY(armed >= 2);
    }

    void aMouseClickSelectsWithoutRecolouring()
    {
        FormFixture f(noon, ini);
        TfrmMain &m = *f.form;
        m.show();
        press(m, "UR");
        const QRect item = m.rgAlarmDays->itemRect(1);
        QTest::mouseClick(m.rgAlarmDays->childAt(item.center()), Qt::LeftButton);
        QCOMPARE(m.rgAlarmDays->itemIndex(), 1);
        QCOMPARE(m.rgAlarmDays->fontColour(), clGreen);
        press(m, "E");
        QCOMPARE(int(m.Alarm1.Days), 1);
    }

    void hourAndMinuteSteps_data()
    {
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("keys");   // after the editor is open on the hour
        QTest::addColumn<QString>("result");
        QTest::newRow("hour up wraps") << "23:15" << "U" << "00:15";
        QTest::newRow("hour down wraps") << "00:15" << "D" << "23:15";
        QTest::newRow("minute up wraps") << "23:59" << "RU" << "00:00";
        QTest::newRow("minute down wraps") << "00:00" << "RD" << "23:59";
        QTest::newRow("minute crosses the hour") << "07:59" << "RU" << "08:00";
        QTest::newRow("many steps") << "06:30" << "UUURDDDD" << "09:26";
    }

    void hourAndMinuteSteps()
    {
        QFETCH(QString, time);
        QFETCH(QString, keys);
        QFETCH(QString, result);
        FormFixture f(noon, "[Alarm2]\nTime=" + time.toLatin1() + "\n");
        TfrmMain &m = *f.form;
        press(m, "UURR");
        QCOMPARE(m.Display, tdHour);
        press(m, keys);
        QCOMPARE(hhnn(m.Alarm2.Time), result);
        QVERIFY(m.Alarm2.Time >= 0 && m.Alarm2.Time < 1);
        QCOMPARE(m.lblAlarmHour->caption() + ":" + m.lblAlarmMin->caption(), result);
    }

    void commitAndRestoreInTheEditor_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("result");
        QTest::newRow("restore") << "UUL" << "07:29";
        QTest::newRow("commit, then restore") << "UEUL" << "08:29";
        QTest::newRow("left from the minutes keeps") << "URUL" << "08:30";
        QTest::newRow("commit from the minutes") << "RUELUL" << "07:30";
    }

    void commitAndRestoreInTheEditor()
    {
        QFETCH(QString, keys);
        QFETCH(QString, result);
        FormFixture f(noon, ini);
        TfrmMain &m = *f.form;
        press(m, "URR");
        press(m, keys);
        QCOMPARE(hhnn(m.Alarm1.Time), result);
    }

    void closingTheEditorShowsTheTimeAgainAfterTheList()
    {
        FormFixture f(noon, ini);
        TfrmMain &m = *f.form;
        press(m, "URRUEL");
        QCOMPARE(m.Display, tdDays);
        press(m, "L");
        QCOMPARE(m.lblAlarmTime->caption(), QString("08:29"));
        QCOMPARE(m.lblTimeAlarm1->caption(), QString("08:29"));
    }

    void brightnessWraps_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("afterUp");
        QTest::addColumn<int>("afterDown");
        QTest::newRow("255") << 255 << 0 << 254;
        QTest::newRow("0") << 0 << 1 << 255;
        QTest::newRow("above 255") << 300 << 0 << 299;
    }

    void brightnessWraps()
    {
        QFETCH(int, stored);
        QFETCH(int, afterUp);
        QFETCH(int, afterDown);
        for (char key : {'U', 'D'}) {
            FormFixture f(noon, QString("[Configuration]\nBrightness=%1\n").arg(stored).toLatin1());
            TfrmMain &m = *f.form;
            press(m, "DR");
            QCOMPARE(m.Display, tdBrightness);
            press(m, QString(key));
            const int expected = key == 'U' ? afterUp : afterDown;
            QCOMPARE(int(m.Brightness), expected);
            QCOMPARE(m.lblBrightnessControl->caption(), QString("Light: %1").arg(expected));
        }
    }

    // Wherever a walk goes, the page shows what its display calls for.
    void randomWalksKeepTheCompositions()
    {
        FormFixture f(noon, ini);
        TfrmMain &m = *f.form;
        QRandomGenerator random(20261215);
        const char keys[] = "UDLRETS";
        for (int step = 0; step < 3000; ++step) {
            const char key = m.State == tsClock ? (random.bounded(2) ? 'U' : 'D') : keys[random.bounded(7)];
            press(m, QString(key));
            QVERIFY(m.State == tsClock || inMenu(m.State));
            QCOMPARE(visiblePageElements(m), expectedComposition(m.Display));
            QCOMPARE(m.pnAlarm->isHidden(), !inMenu(m.State));
            if (m.Display == tdHour || m.Display == tdMinute) {
                QCOMPARE(m.lblAlarmHour->background(), m.Display == tdHour ? clNavy : clBlack);
                QCOMPARE(m.lblAlarmMin->background(), m.Display == tdMinute ? clNavy : clBlack);
            }
            QVERIFY(m.Alarm1.Time >= 0 && m.Alarm1.Time < 1);
        }
    }
};

HP_TEST_MAIN(MenuTest)

} // namespace test_menu

#include "test_menu.moc"
