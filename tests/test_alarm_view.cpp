// The drawing commands of the alarm subsystem: what each one writes, and nothing else.
#include "test_main.h"
#include "form_fixture.h"
#include "platform/colors.h"

#include <QTest>

namespace test_alarm_view {

using namespace platform;

namespace {

// Every property of the settings page and the top line that a command may write.
QMap<QString, QString> pageSnapshot(TfrmMain &m)
{
    QMap<QString, QString> s;
    auto label = [&](const char *name, Label *l) {
        s[QString(name) + ".text"] = l->caption();
        s[QString(name) + ".colour"] = l->fontColour().name();
        s[QString(name) + ".back"] = l->background().name();
        // `isHidden()` reports the widget's own flag and ignores whether its parent is on screen,
        // so the entry holds for a form that is not showing.
        s[QString(name) + ".shown"] = l->isHidden() ? "0" : "1";
    };
    label("title", m.lblAlarmAlarm);
    label("time", m.lblAlarmTime);
    label("onoff", m.lblAlarmONOFF);
    label("hour", m.lblAlarmHour);
    label("sep", m.lblAlarmSep);
    label("min", m.lblAlarmMin);
    label("display", m.lblDisplay);
    label("brightness", m.lblBrightness);
    s["days.index"] = QString::number(m.rgAlarmDays->itemIndex());
    s["days.colour"] = m.rgAlarmDays->fontColour().name();
    s["days.shown"] = m.rgAlarmDays->isHidden() ? "0" : "1";
    // The six top-line labels are recorded by colour alone, under their object names.
    for (auto *l : {m.lblAlarm1, m.lblTimeAlarm1, m.lblSnoozeAlarm1, m.lblAlarm2, m.lblTimeAlarm2, m.lblSnoozeAlarm2})
        s[l->objectName() + ".colour"] = l->fontColour().name();
    return s;
}

// Lists the entries of `b` that differ from `a` as "key=value". QMap iterates in key order, so the
// result is alphabetical and the expected strings must be written in that order too: `hour.back`
// before `hour.colour` before `min.colour`. Both snapshots carry the same keys, so walking `b`
// alone is enough.
QString diff(const QMap<QString, QString> &a, const QMap<QString, QString> &b)
{
    QStringList out;
    for (auto it = b.cbegin(); it != b.cend(); ++it)
        if (a.value(it.key()) != it.value())
            out << it.key() + "=" + it.value();
    return out.join(' ');
}

} // namespace

class AlarmViewTest : public QObject {
    Q_OBJECT

    // Alarm 1 on at 07:29 on weekends; alarm 2 off at 23:00, Monday to Saturday.
    const QByteArray ini = "[Alarm1]\nEnabled=1\nTime=07:29\nDays=1\n[Alarm2]\nEnabled=0\nTime=23:00\nDays=3\n";

private slots:
    // The expected captions are fixed text, so the machine's locale must not shape them.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void commands_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("days");
        // Holds the complete difference, not a sample: a property written beyond those listed
        // fails the row. A write that leaves the old value does not show.
        QTest::addColumn<QString>("changes");
        const QString red = clRed.name(), blue = clBlue.name(), gray = clGray.name(), lime = clLime.name();
        const QString navy = clNavy.name(), yellow = clYellow.name();

        QTest::newRow("top line 1, Monday to Saturday") << 1 << 3
            << QString("lblAlarm1.colour=%1 lblSnoozeAlarm1.colour=%1 lblTimeAlarm1.colour=%1").arg(yellow);
        QTest::newRow("top line 1, no such rule") << 1 << 9
            << QString("lblAlarm1.colour=%1 lblSnoozeAlarm1.colour=%1 lblTimeAlarm1.colour=%1").arg(gray);
        QTest::newRow("top line 2, off") << 2 << 4 << "";   // already grey
        // No text is listed, because the page already shows alarm 1's texts before the command;
        // only the two colours change.
        QTest::newRow("page 1, on") << 3 << 1
            << QString("time.colour=%1 title.colour=%1").arg(blue);
        // In `onoff.text===> ON` the first equals sign is the separator from `diff()`, and the
        // caption itself is "==> ON".
        QTest::newRow("page 2, off") << 4 << 3
            << QString("hour.text=23 min.text=00 onoff.colour=%1 onoff.text===> ON time.colour=%2 "
                       "time.text=23:00 title.colour=%2 title.text=@larm 2").arg(lime, gray);
        QTest::newRow("days colour") << 10 << 3 << QString("days.colour=%1").arg(yellow);
        // `days` picks the digits' colour here: 3 gives yellow, and 0 in the next row gives red.
        // The edited field gets the navy background.
        QTest::newRow("edit hour") << 20 << 3
            << QString("hour.back=%1 hour.colour=%2 min.colour=%2 sep.colour=%2").arg(navy, yellow);
        QTest::newRow("edit minute") << 21 << 0
            << QString("hour.colour=%1 min.back=%2 min.colour=%1 sep.colour=%1").arg(red, navy);
        QTest::newRow("toggle brightness") << 252 << 0 << "brightness.shown=1";
        QTest::newRow("toggle display page") << 253 << 0 << "display.shown=1 onoff.shown=0 time.shown=0 title.shown=0";
        QTest::newRow("toggle time editor") << 254 << 1
            << QString("days.shown=1 hour.back=%1 hour.colour=%2 hour.shown=1 min.colour=%2 min.shown=1 "
                       "sep.colour=%2 sep.shown=1").arg(navy, blue);
        QTest::newRow("toggle days list") << 255 << 3
            << QString("days.colour=%1 days.index=3 days.shown=1 onoff.shown=0 time.shown=0").arg(yellow);
        // Rule 9 selects index 4, whereas the row above keeps its 3 as the index.
        QTest::newRow("toggle days list, past the items") << 255 << 9
            << QString("days.index=4 days.shown=1 onoff.shown=0 time.shown=0");   // white already
        // Mostly the direct neighbours of codes in use, such as 5 after 4 and 251 before 252.
        // 65535 has 255 as its low byte, so a command cut down to eight bits would open the days
        // list and fail here.
        for (int code : {0, 5, 11, 22, 251, 256, 65535})
            QTest::addRow("code %d does nothing", code) << code << 1 << "";
    }

    void commands()
    {
        QFETCH(int, command);
        QFETCH(int, days);
        QFETCH(QString, changes);
        // A new form for each row, so that no command sees what an earlier one drew. Noon is well
        // away from both alarms, 07:29 and 23:00.
        FormFixture f(at(2026, 12, 16, 12, 0), ini);
        const auto before = pageSnapshot(*f.form);
        // The cast lets codes through that have no enumerator, which the "does nothing" rows need.
        f.form->UpdateAlarmView(TAlarmViewCommand(command), std::uint8_t(days));
        QCOMPARE(diff(before, pageSnapshot(*f.form)), changes);
    }

    void togglesTwiceRestoreWhatTheyFound_data()
    {
        QTest::addColumn<int>("command");
        for (int code : {252, 253, 254, 255})
            QTest::addRow("%d", code) << code;
    }

    void togglesTwiceRestoreWhatTheyFound()
    {
        QFETCH(int, command);
        FormFixture f(at(2026, 12, 16, 12, 0), ini);
        // Keeps only the `.shown` entries. Opening also writes colours and the list index, and
        // this test says nothing about whether those come back.
        auto visibility = [&] {
            QMap<QString, QString> s;
            // A range-for over a QMap yields values without keys, hence the detour through a
            // std::map.
            for (const auto &[k, v] : pageSnapshot(*f.form).toStdMap())
                if (k.endsWith(".shown"))
                    s[k] = v;
            return s;
        };
        const auto before = visibility();
        f.form->UpdateAlarmView(TAlarmViewCommand(command), 2);
        // Without this check a command that did nothing would pass as having restored everything.
        QVERIFY(visibility() != before);
        f.form->UpdateAlarmView(TAlarmViewCommand(command), 2);
        QCOMPARE(visibility(), before);
    }

    void theTimeEditorOpensOnTheHour()
    {
        FormFixture f(at(2026, 12, 16, 12, 0), ini);
        TfrmMain &m = *f.form;
        // Puts the navy mark on the minute first, so that opening the editor has to move it. On an
        // untouched form the minute is black already, and the check on it would prove nothing.
        m.UpdateAlarmView(avEditMinute, 1);
        m.UpdateAlarmView(avToggleTimeEditor, 1);
        QCOMPARE(m.lblAlarmHour->background(), clNavy);
        QCOMPARE(m.lblAlarmMin->background(), clBlack);
        // With the editor open, the mark must still go over to the minute and leave the hour
        // black.
        m.UpdateAlarmView(avEditMinute, 1);
        QCOMPARE(m.lblAlarmHour->background(), clBlack);
        QCOMPARE(m.lblAlarmMin->background(), clNavy);
    }
};

HP_TEST_MAIN(AlarmViewTest)

} // namespace test_alarm_view

#include "test_alarm_view.moc"
