// A replay that runs only the clock ticks that show something new ends where
// the device stood after every tick: random sessions of keys and waits, from
// seconds to days, played both ways, the whole front panel, the controller's
// values, the timers and the clock compared after each step.
#include "test_main.h"
#include "app/TfrmMain.h"
#include "platform/datetime.h"
#include "studio/rig/device_rig.h"

#include <QTemporaryDir>
#include <QTest>
#include <random>

namespace test_quick_replay {

using namespace studio;

namespace {

constexpr qint64 kSecond = 1000, kMinute = 60 * kSecond, kHour = 60 * kMinute;

struct Step {
    QString key;                             // a press, or a wait when empty
    qint64 waitMs = 0;
};

struct Session {
    QByteArray zone;
    QDateTime start;
    QByteArray preferences;
    std::vector<Step> steps;
};

// Both alarms on, one due within minutes; a short sleep timer, so that its end
// comes within a session; keys weighted towards the ones that start things.
Session draw(std::uint32_t seed)
{
    std::mt19937 rng(seed);
    const auto between = [&](qint64 lo, qint64 hi) { return std::uniform_int_distribution<qint64>(lo, hi)(rng); };
    Session s;
    s.zone = seed % 2 ? "Europe/Paris" : "UTC";
    // Late in the evening, so that the date changes within the session; Paris
    // changes to winter time on 25 October 2026, at 03:00.
    s.start = QDateTime(QDate(2026, 10, 24), QTime(21, 0)).addSecs(between(0, 5 * 60) * 60);
    const QTime soon = s.start.time().addSecs(int(between(1, 10)) * 60);
    s.preferences = QString("[Preferences]\nSleepTime=%1\nSnoozeDelay=%2\n"
                            "[Alarm1]\nEnabled=1\nTime=%3\nDays=%4\n[Alarm2]\nEnabled=1\nTime=%5:%6:00\nDays=%7\n")
                        .arg(between(1, 2)).arg(between(1, 5)).arg(soon.toString("HH:mm:00"))
                        .arg(between(0, 4)).arg(between(0, 23), 2, 10, QChar('0'))
                        .arg(between(0, 59), 2, 10, QChar('0')).arg(between(0, 4))
                        .toUtf8();
    const QStringList keys = {"UP", "DOWN", "LEFT", "RIGHT", "ENTER", "ENTER", "ENTER", "RETURN", "STOP"};
    qint64 virtualMs = 0;
    while (s.steps.size() < 40 && virtualMs < 3 * kHour) {
        switch (between(0, 9)) {
        case 0:
            s.steps.push_back({{}, between(1, 2) * kHour + between(0, 59) * kMinute});
            break;
        case 1:
        case 2:
            s.steps.push_back({{}, between(1, 20) * kMinute + between(0, 999)});
            break;
        case 3:
            s.steps.push_back({{}, between(1, 40) * kSecond});
            break;
        default:
            s.steps.push_back({keys[int(between(0, keys.size() - 1))], 0});
        }
        virtualMs += s.steps.back().waitMs;
    }
    return s;
}

// The device after a step, as far as a replay must bring it back.
struct Seen {
    bool on = false;
    ControllerState values;
    QDateTime now;
    std::vector<platform::Timer::Schedule> timers;
    QImage screen;
    QImage window;                           // the whole front panel, after the last step
};

std::vector<Seen> play(const Session &s, bool quickly, int &ticks)
{
    platform::setLocalTimeZone(s.zone);
    QTemporaryDir dir;
    DeviceRig rig(dir.path());
    rig.start(s.start, s.preferences);
    ticks = 0;
    rig.onEvent = [&](const DeviceEvent &e) { ticks += e.source == "tmMain"; };
    std::vector<Seen> seen;
    for (const Step &step : s.steps) {
        if (!step.key.isEmpty())
            rig.press(step.key, Target::Zone);
        else if (quickly)
            rig.advanceQuickly(step.waitMs);
        else
            rig.advance(step.waitMs);
        Seen now;
        now.on = rig.on();
        now.now = rig.now();
        if (TfrmMain *f = rig.form()) {
            now.values = *f;
            for (const platform::Timer *t : {f->tmMain, f->Alarm1Timer, f->Alarm2Timer})
                now.timers.push_back(t->schedule());
            now.screen = rig.screen();
        }
        seen.push_back(now);
    }
    if (rig.on())
        seen.back().window = rig.window();
    return seen;
}

QString differences(const Seen &a, const Seen &b)
{
    QStringList found;
    if (a.on != b.on)
        found << "on";
    if (a.now != b.now)
        found << "time " + a.now.toString(Qt::ISODateWithMs) + " against " + b.now.toString(Qt::ISODateWithMs);
    if (a.values != b.values)
        found << "values";
    for (std::size_t i = 0; i < std::min(a.timers.size(), b.timers.size()); ++i)
        if (a.timers[i].dueAt != b.timers[i].dueAt || a.timers[i].enabled != b.timers[i].enabled)
            found << QString("timer %1").arg(i);
    if (a.screen != b.screen)
        found << "the screen's pixels";
    if (a.window != b.window)
        found << "the front panel's pixels";
    return found.join(", ");
}

} // namespace

class TestQuickReplay : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    void endsWhereEveryTickWouldHaveLeftTheDevice()
    {
        int rang = 0, slept = 0, skipped = 0;
        for (std::uint32_t seed = 1; seed <= 6; ++seed) {
            const Session session = draw(seed);
            int allTicks = 0, quickTicks = 0;
            const std::vector<Seen> full = play(session, false, allTicks);
            const std::vector<Seen> quick = play(session, true, quickTicks);
            for (std::size_t i = 0; i < full.size(); ++i) {
                const QString what = differences(full[i], quick[i]);
                QVERIFY2(what.isEmpty(), qPrintable(QString("seed %1, after step %2 (%3): %4")
                                                        .arg(seed).arg(i + 1)
                                                        .arg(session.steps[i].key.isEmpty()
                                                                 ? QString("wait %1 ms").arg(session.steps[i].waitMs)
                                                                 : session.steps[i].key)
                                                        .arg(what)));
                rang += full[i].values.State == tsClockRadioAlarm;
                slept += i > 0 && full[i - 1].values.State == tsClockRadioSleeptimer &&
                         full[i].values.State == tsClock && session.steps[i].key.isEmpty();
            }
            skipped += allTicks - quickTicks;
        }
        qInfo("rang %d, slept %d, skipped %d", rang, slept, skipped);
        // The sessions met what a replay must get right: alarms rang, a sleep
        // timer ran out by itself, and most ticks were left out.
        QVERIFY(rang > 0);
        QVERIFY(slept > 0);
        QVERIFY(skipped > 20'000);
    }
};

HP_TEST_MAIN(TestQuickReplay)

} // namespace test_quick_replay

#include "test_quick_replay.moc"
