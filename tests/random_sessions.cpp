// Random sessions: a preferences file, a start and the steps drawn from a seed,
// the live device driven through them, and each start saved as a scenario with
// the pairs and times the session showed.
#include "random_sessions.h"

#include "platform/label.h"
#include "studio/scenario/scenario_yaml.h"
#include "studio/session/live_device.h"
#include "studio/session/session_record.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimeZone>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <random>

namespace randomsessions {

using namespace studio;

namespace {

const QByteArray kZones[] = {"UTC", "Europe/Paris", "America/New_York", "Australia/Sydney"};
constexpr qint64 kSecond = 1000, kMinute = 60 * kSecond, kHour = 60 * kMinute;

class Draw {
public:
    explicit Draw(std::uint32_t seed) : m_rng(seed) {}
    qint64 between(qint64 lo, qint64 hi) { return std::uniform_int_distribution<qint64>(lo, hi)(m_rng); }
    bool chance(double p) { return std::bernoulli_distribution(p)(m_rng); }
    int weighted(std::initializer_list<double> weights)
    {
        return std::discrete_distribution<int>(weights)(m_rng);
    }

private:
    std::mt19937 m_rng;
};

QByteArray number(qint64 n) { return QByteArray::number(n); }

// A file as a person or an earlier POWER leaves it: keys left out now and
// then, either line ending, alarm times with or without seconds; mostly one
// alarm due a few minutes after `start`, so that the session meets it.
std::optional<QByteArray> drawPreferences(Draw &draw, const QTime &start)
{
    if (draw.chance(0.08))
        return std::nullopt;
    const QByteArray eol = draw.chance(0.25) ? "\r\n" : "\n";
    QByteArray ini;
    const auto line = [&](const char *key, const QByteArray &value) {
        if (draw.chance(0.85))
            ini += key + ('=' + value) + eol;
    };
    ini += "[Preferences]" + eol;
    line("SleepTime", number(draw.between(1, 90)));
    line("SnoozeDelay", number(draw.between(1, 15)));
    ini += "[Configuration]" + eol;
    line("Volume", number(draw.between(0, 255)));
    line("Brightness", number(draw.between(0, 255)));
    line("CurrentPreset", number(draw.between(1, 10)));
    const qint64 soon = draw.chance(0.7) ? draw.between(1, 2) : 0;
    for (int n : {1, 2}) {
        // The alarm due soon is written whole, on, mostly on a rule of any day.
        const bool due = n == soon;
        QTime time(draw.between(0, 23), draw.between(0, 59), draw.chance(0.2) ? draw.between(0, 59) : 0);
        if (due) {
            time = start.addSecs(int(draw.between(5, 10 * 60)));
            if (draw.chance(0.8))
                time = QTime(time.hour(), time.minute()).addSecs(60);
        }
        const bool enabled = due || draw.chance(0.85);
        const qint64 days = draw.chance(due ? 0.7 : 0.3) ? qint64(draw.chance(0.5) ? adAllDays : adRunOnce)
                                                         : draw.between(adRunOnce, adAllDays);
        const auto value = [&](const char *key, const QByteArray &text) {
            if (due)
                ini += key + ('=' + text) + eol;
            else
                line(key, text);
        };
        ini += QString("[Alarm%1]").arg(n).toLatin1() + eol;
        value("Enabled", enabled ? "1" : "0");
        value("Time", time.toString(time.second() || draw.chance(0.5) ? "HH:mm:ss" : "HH:mm").toLatin1());
        value("Days", number(days));
    }
    return ini;
}

// A reading of the zone's clock on that day, held as UTC so that no other
// zone, such as the process's, moves it.
QDateTime existing(const QDate &date, QTime time, const QByteArray &zone)
{
    const QTimeZone tz(zone);
    while (QDateTime(date, time, tz).time() != time)
        time = time.addSecs(3600);
    return QDateTime(date, time, Qt::UTC);
}

// Where the session starts: any day of two years, now and then within
// hours of a change of the zone's clock to or from summer time.
QDateTime drawStart(Draw &draw, const QByteArray &zone)
{
    const QTimeZone tz(zone);
    const QDate day = QDate(2026, 1, 1).addDays(draw.between(0, 729));
    if (tz.hasTransitions() && draw.chance(0.15)) {
        const QDateTime change = tz.nextTransition(QDateTime(day, QTime(0, 0), tz)).atUtc;
        if (change.isValid()) {
            const QDateTime local = change.toTimeZone(tz).addSecs(draw.between(-3 * 3600, 3 * 3600));
            return existing(local.date(), local.time(), zone);
        }
    }
    return existing(day, QTime(0, 0).addSecs(int(draw.between(0, 86399))), zone);
}

After afterOf(const LiveDevice &device)
{
    if (!device.on())
        return {false};
    const Pair p = device.pair();
    return {true, p.state, p.display};
}

QString captionOf(LiveDevice &device, const char *label)
{
    const auto *l = device.rig().widget()->findChild<const platform::Label *>(label);
    return l ? l->caption() : QString();
}

Moment momentOf(LiveDevice &device)
{
    Moment m{afterOf(device), device.now(), {}, {}};
    if (device.on()) {
        m.hourMinute = captionOf(device, "lblHourMinute");
        m.second = captionOf(device, "lblSecond");
    }
    return m;
}

Step expectStep(const Expect &expect)
{
    Step step;
    step.what = expect;
    return step;
}

// One session on a live device of its own, as a designer in the studio would
// run it, only faster.
class Session {
public:
    Session(std::uint32_t seed, const QString &folder, Totals &totals)
        : m_draw(seed), m_seed(seed), m_folder(folder), m_totals(totals)
    {
        m_host.setLayout(new QVBoxLayout);
        m_device = std::make_unique<LiveDevice>(&m_host);
        m_host.show();
    }

    std::vector<Stretch> run()
    {
        const QByteArray zone = kZones[m_draw.between(0, std::size(kZones) - 1)];
        const QDateTime start = drawStart(m_draw, zone);
        const std::optional<QByteArray> preferences = drawPreferences(m_draw, start.time());
        const QString workspace = m_folder + "/workspace";
        QDir().mkpath(workspace);
        if (preferences) {
            QFile file(workspace + "/harlonpell.Ini");
            if (!file.open(QIODevice::WriteOnly) || file.write(*preferences) != preferences->size())
                throw std::runtime_error("cannot write the preferences file in " + workspace.toStdString());
        }
        const QString problem = m_device->open(workspace, start, zone);
        if (!problem.isEmpty())
            throw std::runtime_error(problem.toStdString());
        // Every virtual second runs the clock's tick: most sessions are short, a few run for hours.
        m_budgetMs = m_draw.chance(0.1) ? m_draw.between(kHour, 4 * kHour) : m_draw.between(5 * kMinute, 30 * kMinute);
        const int steps = int(m_draw.between(10, 40));
        for (int i = 0; i < steps; ++i) {
            if (m_device->on())
                step();
            else
                stepWhileOff();
        }
        end(stretchNow());
        ++m_totals.sessions;
        m_totals.ringing += m_rang;
        return std::move(m_stretches);
    }

private:
    void step()
    {
        const QDateTime now = m_device->now();
        switch (m_draw.weighted({50, 14, 7, 1.5, 14, 4, 4, 1, 3})) {
        case 0: {
            QStringList keys = keyNames();
            keys.removeAll("POWER");
            press(keys[int(m_draw.between(0, keys.size() - 1))]);
            break;
        }
        case 1:
            wait(m_draw.between(200, 90 * kSecond));
            break;
        case 2:
            wait(m_draw.between(2 * kMinute, std::clamp(m_budgetMs, 2 * kMinute, 20 * kMinute)));
            break;
        case 3:
            wait(m_budgetMs < kHour ? m_draw.between(kSecond, 30 * kSecond)
                                    : m_draw.between(kHour, std::min(m_budgetMs, 3 * kHour)));
            break;
        case 4: {
            // Across the next alarm: skipped to just before it, or waited
            // through, mostly from the clock's page, since the menus keep an
            // alarm from ringing.
            if (m_draw.chance(0.8))
                backToTheClock();
            const qint64 next = m_device->msUntilNextAlarm();
            if (next < 0 || next > m_budgetMs + 10 * kMinute)
                wait(m_draw.between(kSecond, 30 * kSecond));
            else if (m_draw.chance(0.5))
                skipToNextAlarm(m_draw.between(kSecond, 10 * kSecond));
            else
                wait(next + m_draw.between(0, 2 * kMinute));
            break;
        }
        case 5:
            goTo(now.addMSecs(m_draw.between(kMinute, 90 * kMinute)), m_device->zone());
            break;
        case 6:
            goTo(now.addMSecs(-(m_draw.chance(0.8) ? m_draw.between(kMinute, 30 * kMinute)
                                                   : m_draw.between(3 * kHour, 48 * kHour))),
                 m_device->zone());
            break;
        case 7:
            goTo(now.addMSecs(m_draw.between(-3 * kHour, 3 * kHour)), kZones[m_draw.between(0, std::size(kZones) - 1)]);
            break;
        default:
            press("POWER");
            break;
        }
    }

    void stepWhileOff()
    {
        const QDateTime now = m_device->now();
        switch (m_draw.weighted({6, 2, 2, 1})) {
        case 0:
            end(stretchNow());
            m_device->switchOn();
            settle();
            break;
        case 1:
            wait(m_draw.between(kSecond, 30 * kMinute));
            break;
        case 2:
            goTo(now.addMSecs(-m_draw.between(kMinute, 48 * kHour)), m_device->zone());
            break;
        default:
            goTo(now.addMSecs(m_draw.between(kMinute, 5 * kHour)), m_device->zone());
            break;
        }
    }

    // What the event loop would run between two of the designer's actions.
    void settle() { QApplication::processEvents(); }

    // The device before and after each press the session records, for the
    // waits and presses of its scenario.
    void press(const QString &key)
    {
        const Target target = m_draw.chance(0.3) ? Target::Button : Target::Zone;
        const Moment before = momentOf(*m_device);
        const std::size_t recorded = m_device->session().presses().size();
        m_device->press(key, target);
        settle();
        const Moment after = momentOf(*m_device);
        for (std::size_t i = recorded; i < m_device->session().presses().size(); ++i) {
            m_before.push_back(i == recorded ? before : after);
            m_after.push_back(after);
        }
        m_totals.powers += key == "POWER";
    }

    // Back from the radio, the menus and the editors: RETURN, else LEFT, else
    // UP, the next one tried where a key changes nothing.
    void backToTheClock()
    {
        const QStringList keys = {"RETURN", "LEFT", "UP"};
        int key = 0;
        for (int i = 0; i < 10 && m_device->on() && afterOf(*m_device) != After{}; ++i) {
            const After before = afterOf(*m_device);
            press(keys[key]);
            key = afterOf(*m_device) == before ? (key + 1) % keys.size() : 0;
        }
    }

    void wait(qint64 ms)
    {
        if (m_device->on())
            m_budgetMs -= ms;
        m_device->advance(ms);
        settle();
    }

    void skipToNextAlarm(qint64 leadMs)
    {
        m_budgetMs -= std::max<qint64>(0, m_device->msUntilNextAlarm() - leadMs);
        m_device->skipToNextAlarm(leadMs);
        settle();
    }

    // Forward in the same zone, within the budget, the clock moves on; else
    // the device restarts, which ends the stretch.
    void goTo(const QDateTime &to, const QByteArray &zone)
    {
        const qint64 ahead = m_device->now().msecsTo(to);
        if (m_device->on() && zone == m_device->zone() && ahead > m_budgetMs) {
            wait(m_draw.between(kSecond, 30 * kSecond));
            return;
        }
        Stretch ending = stretchNow();
        const LiveDevice::GoTo result = m_device->goTo(to.date(), to.time(), zone);
        settle();
        if (result == LiveDevice::GoTo::Restarted)
            end(std::move(ending));
        else if (result == LiveDevice::GoTo::Moved && m_device->on())
            m_budgetMs -= ahead;
    }

    // The session since the device last started, as the studio saves it,
    // with the pair after each press and wait as an expectation, and every
    // value of the preferences file at the end.
    Stretch stretchNow()
    {
        const int index = int(m_stretches.size()) + 1;
        const Scenario saved = m_device->sessionScenario(QString("Random session %1, start %2").arg(m_seed).arg(index));
        Scenario checked = saved;
        checked.steps.clear();
        Stretch stretch;
        stretch.seed = m_seed;
        stretch.file = QString("%1/session-%2-%3.yaml").arg(m_folder).arg(m_seed).arg(index);
        stretch.zone = m_device->zone();
        std::size_t press = 0;
        for (std::size_t i = 0; i < saved.steps.size(); ++i) {
            const Step &step = saved.steps[i];
            if (const auto *expect = std::get_if<Expect>(&step.what)) {
                Expect last = *expect;
                if (last.saved.isEmpty())
                    last.saved = savedValues(m_device->preferencesPath());
                checked.steps.push_back(expectStep(last));
                continue;
            }
            Moment then;
            if (std::holds_alternative<Press>(step.what))
                then = m_after.at(press++);
            else if (i + 1 < saved.steps.size() && std::holds_alternative<Press>(saved.steps[i + 1].what))
                then = m_before.at(press);
            else
                then = momentOf(*m_device);
            stretch.steps.push_back(then);
            checked.steps.push_back(step);
            if (then.after.on) {
                Expect seen;
                seen.state = StateNames.value(then.after.state);
                seen.display = DisplayNames.value(then.after.display);
                seen.captions = {{"lblHourMinute", then.hourMinute}, {"lblSecond", then.second}};
                checked.steps.push_back(expectStep(seen));
            }
        }
        stretch.yaml = writeScenario(checked);
        return stretch;
    }

    void end(Stretch stretch)
    {
        QFile file(stretch.file);
        if (!file.open(QIODevice::WriteOnly) || file.write(stretch.yaml) != stretch.yaml.size())
            throw std::runtime_error("cannot write " + stretch.file.toStdString());
        ++m_totals.stretches;
        m_totals.restarts += !m_stretches.empty();
        m_totals.steps += int(stretch.steps.size());
        m_totals.presses += int(m_after.size());
        m_rang = m_rang || std::any_of(stretch.steps.begin(), stretch.steps.end(), [](const Moment &m) {
                     return m.after.on && m.after.state == tsClockRadioAlarm;
                 });
        m_stretches.push_back(std::move(stretch));
        m_before.clear();
        m_after.clear();
    }

    Draw m_draw;
    std::uint32_t m_seed;
    QString m_folder;
    Totals &m_totals;
    QWidget m_host;
    std::unique_ptr<LiveDevice> m_device;
    qint64 m_budgetMs = 0;                   // virtual time the device may still run forward
    bool m_rang = false;                     // an alarm rang after a press or a wait
    std::vector<Moment> m_before, m_after;   // around each recorded press since the device started
    std::vector<Stretch> m_stretches;
};

} // namespace

QString text(const After &after)
{
    return after.on ? StateNames.value(after.state) + '-' + DisplayNames.value(after.display) : QString("off");
}

std::vector<Stretch> recordSession(std::uint32_t seed, const QString &folder, Totals &totals)
{
    QDir().mkpath(folder);
    return Session(seed, folder, totals).run();
}

int sessionCount(int fallback)
{
    const int n = qEnvironmentVariableIntValue("HP_RANDOM_SESSIONS");
    return n > 0 ? n : fallback;
}

std::uint32_t firstSeed(std::uint32_t fallback)
{
    const QByteArray given = qgetenv("HP_RANDOM_SEED");
    if (given == "random")
        return std::random_device{}();
    bool ok = false;
    const uint seed = given.toUInt(&ok);
    return ok ? seed : fallback;
}

} // namespace randomsessions
