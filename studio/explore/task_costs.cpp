// Each family of tasks is a breadth-first search of its own, whose states are compared by the pair,
// the ringing alarms and only the values that decide the family's tasks: a search for the volume
// does not tell apart two alarm times. The time of day is held: every state's snapshot has the
// start's clock, so no tick, sleep-timer step or alarm comes between two presses.
#include "studio/explore/task_costs.h"
#include "model/key_availability.h"
#include "platform/datetime.h"
#include "platform/radiogroup.h"

#include <QTemporaryDir>
#include <array>
#include <climits>
#include <cmath>
#include <deque>
#include <map>
#include <set>
#include <unordered_set>

namespace studio {

namespace {

constexpr int kMinutesPerDay = 24 * 60;

// What a state shows to a search: the controller's values, and the rule selected in the day list
// (a widget's value: it is the rule ENTER takes).
struct Seen {
    ControllerState values;
    int selection = -1;
};

int minutesOf(TDateTime time) { return int(std::lround(time * kMinutesPerDay)) % kMinutesPerDay; }
const TAlarm &alarmOf(const ControllerState &v, int n) { return n == 1 ? v.Alarm1 : v.Alarm2; }
int pairCode(Pair p) { return p.state * 16 + p.display; }

// Alarm n's day list or time editor is open: what it shows there is not set yet. Leaving them
// (LEFT from the list) is where the device arms the alarm; leaving the editor without ENTER
// puts back the time it opened with.
bool editing(const ControllerState &v, int n)
{
    return v.State == (n == 1 ? tsClockAlarm1 : tsClockAlarm2) &&
           (v.Display == tdDays || v.Display == tdHour || v.Display == tdMinute);
}

struct Task {
    QString name;
    std::vector<int> values;
    std::function<QString(int)> label;       // names a value as the worst case; none for one value
};

struct Family {
    // Besides the pair and the ringing alarms, what decides the family's values.
    std::function<std::array<int, 2>(const Seen &)> fields;
    // The value a state shows, or none.
    std::function<std::optional<int>(const Seen &)> shown;
    std::vector<Task> tasks;
    // A road ends where it sets a value other than the start's: from there only the keys that
    // keep the screen go on (they go on changing that value). A task sets one value, not one after another.
    bool oneValueARoad = false;
};

const QStringList DayRuleNames = {"run-once", "weekend", "monday-to-friday", "monday-to-saturday", "all-days"};

std::vector<int> range(int from, int to)
{
    std::vector<int> values;
    for (int v = from; v <= to; ++v)
        values.push_back(v);
    return values;
}

QString timeLabel(int minutes) { return QString::asprintf("%02d:%02d", minutes / 60, minutes % 60); }
QString numberLabel(int n) { return QString::number(n); }

// The screens the keys can reach: every pair the device's model can enter, but the clock (the start)
// and the ringing alarm's, which only an alarm opens.
std::vector<Pair> keyScreens()
{
    std::vector<Pair> pairs;
    for (int s = 0; s < StateNames.size(); ++s)
        for (int d = 0; d < DisplayNames.size(); ++d)
            if (keyAvailability(TState(s), TDisplay(d)) && s != tsClockRadioAlarm && !(s == tsClock && d == tdClock))
                pairs.push_back({TState(s), TDisplay(d)});
    return pairs;
}

class Searcher {
public:
    Searcher(DeviceRig &rig, const StateMap &map, const CostSearch &search) : m_rig(rig), m_map(map), m_search(search)
    {
        m_dayList = rig.widget()->findChild<platform::RadioGroup *>("rgAlarmDays");
        if (m_search.keys.isEmpty())
            for (const QString &input : mapInputs())
                if (!input.endsWith("Timer"))
                    m_search.keys << input;
    }

    int states() const { return m_states; }
    const QString &error() const { return m_error; }

    Seen seen() const
    {
        return {m_rig.controllerState(), m_dayList ? m_dayList->itemIndex() : -1};
    }

    // The fewest presses from `start` to a state showing each value, for every value the family's
    // tasks name that can be reached. `firstOf`, when given, keeps the first state of each pair.
    std::map<int, int> run(const Family &f, const std::shared_ptr<const DeviceRig::Snapshot> &start,
                           std::map<Pair, std::shared_ptr<const DeviceRig::Snapshot>> *firstOf = nullptr)
    {
        std::set<int> wanted;
        for (const Task &t : f.tasks)
            wanted.insert(t.values.begin(), t.values.end());
        struct Node {
            std::shared_ptr<const DeviceRig::Snapshot> snapshot;
            int depth;
            Pair pair;
            bool ended;
        };
        std::deque<Node> queue;
        std::unordered_set<quint64> known;
        std::map<int, int> found;
        m_rig.restore(*start);
        const std::optional<int> startValue = f.shown(seen());
        const auto reached = [&](int depth) {
            const Seen s = seen();
            if (!known.insert(keyOf(f, s)).second)
                return;
            if (++m_states > m_search.stateBudget)
                return;
            const Pair pair{s.values.State, s.values.Display};
            const std::optional<int> value = f.shown(s);
            if (value && wanted.count(*value) && found.emplace(*value, depth).second)
                wanted.erase(*value);
            const auto snapshot = m_rig.snapshot();
            if (firstOf)
                firstOf->emplace(pair, snapshot);
            queue.push_back({snapshot, depth, pair, f.oneValueARoad && value && value != startValue});
        };
        reached(0);
        while (!queue.empty() && !wanted.empty() && m_states <= m_search.stateBudget) {
            const Node node = queue.front();
            queue.pop_front();
            for (const QString &key : m_search.keys) {
                if (node.ended && !keepsScreen(node.pair, key))
                    continue;
                m_rig.restore(*node.snapshot);
                if (!m_rig.press(key, Target::Zone).isEmpty())
                    continue;                // a hidden key: no press reaches it
                m_rig.holdClock(*start);
                reached(node.depth + 1);
            }
        }
        if (m_states > m_search.stateBudget)
            m_error = QString("task costs: the search passed its budget of %1 device states; a design whose keys "
                              "lead this far cannot be counted")
                          .arg(m_search.stateBudget);
        return found;
    }

private:
    static quint64 keyOf(const Family &f, const Seen &s)
    {
        const std::array<int, 2> fields = f.fields ? f.fields(s) : std::array<int, 2>{0, 0};
        return quint64(s.values.State) | quint64(s.values.Display) << 8 | quint64(s.values.Alarm1.Ringing) << 16 |
               quint64(s.values.Alarm2.Ringing) << 17 | quint64(quint16(fields[0])) << 32 |
               quint64(quint16(fields[1])) << 48;
    }

    // Whether the storyboard saw `key` leave the pair as it was, wherever it was pressed there.
    bool keepsScreen(Pair pair, const QString &key) const
    {
        const std::vector<Pair> to = m_map.targets(pair, key);
        return !to.empty() && std::all_of(to.begin(), to.end(), [&](Pair p) { return p == pair; });
    }

    DeviceRig &m_rig;
    const StateMap &m_map;
    CostSearch m_search;
    const platform::RadioGroup *m_dayList = nullptr;
    int m_states = 0;
    QString m_error;
};

// The families of tasks that count from the clock screen, in the order of the table.
std::vector<Family> settingFamilies()
{
    std::vector<Family> families;
    for (const int n : {1, 2}) {
        const QString alarm = QString("alarm%1").arg(n);
        // The time: what the editor would put back on leaving decides whether a time on show stays.
        families.push_back({[n](const Seen &s) {
                                const int time = minutesOf(alarmOf(s.values, n).Time);
                                return std::array<int, 2>{time, time == minutesOf(s.values.SavedAlarmTime)};
                            },
                            [n](const Seen &s) {
                                return editing(s.values, n) ? std::nullopt
                                                            : std::optional<int>(minutesOf(alarmOf(s.values, n).Time));
                            },
                            {{alarm + "-time", range(0, kMinutesPerDay - 1), timeLabel}},
                            true});
    }
    for (const int n : {1, 2}) {
        const QString alarm = QString("alarm%1").arg(n);
        families.push_back({[n](const Seen &s) { return std::array<int, 2>{alarmOf(s.values, n).Enabled, 0}; },
                            [n](const Seen &s) { return std::optional<int>(alarmOf(s.values, n).Enabled); },
                            {{alarm + "-on", {1}, nullptr}, {alarm + "-off", {0}, nullptr}}});
    }
    for (const int n : {1, 2}) {
        std::vector<Task> rules;
        for (int rule = 0; rule < AlarmDayCount; ++rule)
            rules.push_back({QString("alarm%1-days:%2").arg(n).arg(DayRuleNames[rule]), {rule}, nullptr});
        families.push_back({[n](const Seen &s) { return std::array<int, 2>{alarmOf(s.values, n).Days, s.selection}; },
                            [n](const Seen &s) {
                                return editing(s.values, n) ? std::nullopt
                                                            : std::optional<int>(alarmOf(s.values, n).Days);
                            },
                            rules});
    }
    // The device's ranges: brightness and volume 0 to 255, presets 1 to 10.
    const auto setting = [&](const QString &name, std::uint16_t ControllerState::*field, int from, int to) {
        families.push_back({[field](const Seen &s) { return std::array<int, 2>{s.values.*field, 0}; },
                            [field](const Seen &s) { return std::optional<int>(s.values.*field); },
                            {{name, range(from, to), numberLabel}},
                            true});
    };
    setting("brightness", &ControllerState::Brightness, 0, 255);
    setting("preset", &ControllerState::CurrentPreset, 1, 10);
    setting("volume", &ControllerState::Volume, 0, 255);
    families.push_back({nullptr, [](const Seen &s) { return std::optional<int>(s.values.State); },
                        {{"sleep-timer", {tsClockRadioSleeptimer}, nullptr}}});
    return families;
}

// A ringing alarm snoozed (its snoozing view) and stopped (no alarm ringing).
Family ringingFamily()
{
    return {nullptr,
            [](const Seen &s) -> std::optional<int> {
                if (!s.values.Alarm1.Ringing && !s.values.Alarm2.Ringing)
                    return 1;
                return s.values.State == tsClockRadioAlarm && s.values.Display == tdClock ? std::optional<int>(0)
                                                                                          : std::nullopt;
            },
            {{"snooze", {0}, nullptr}, {"stop-alarm", {1}, nullptr}}};
}

// A task's figures from the presses each of its values costs.
TaskCost figures(const Task &task, const std::map<int, int> &found)
{
    TaskCost cost{task.name, {}, {}, {}, {}};
    int best = INT_MAX, worst = -1;
    double sum = 0;
    for (const int value : task.values) {
        const auto it = found.find(value);
        if (it == found.end()) {
            cost.worstCase = task.label ? task.label(value) : QString();
            return cost;
        }
        best = std::min(best, it->second);
        sum += it->second;
        if (it->second > worst) {
            worst = it->second;
            cost.worstCase = task.label ? task.label(value) : QString();
        }
    }
    cost.best = best;
    cost.worst = worst;
    cost.mean = sum / double(task.values.size());
    return cost;
}

void addFigures(std::vector<TaskCost> &table, const Family &f, const std::map<int, int> &found)
{
    for (const Task &t : f.tasks)
        table.push_back(figures(t, found));
}

} // namespace

TaskCosts taskCosts(const ExploreStart &start, const StateMap &map, const CostSearch &search)
{
    QTemporaryDir work;
    DeviceRig rig(work.path());
    rig.setDesign(start.design);
    rig.start(start.at, start.preferences);
    Searcher searcher(rig, map, search);
    const std::shared_ptr<const DeviceRig::Snapshot> clock = rig.snapshot();
    TaskCosts result;

    // The screens, each state's first snapshot kept: the way back starts there.
    const std::vector<Pair> screens = keyScreens();
    Family screenFamily{nullptr, [](const Seen &s) { return std::optional<int>(pairCode({s.values.State, s.values.Display})); }, {}};
    for (Pair p : screens)
        screenFamily.tasks.push_back({"screen:" + pairName(p), {pairCode(p)}, nullptr});
    std::map<Pair, std::shared_ptr<const DeviceRig::Snapshot>> firstOf;
    addFigures(result.tasks, screenFamily, searcher.run(screenFamily, clock, &firstOf));
    const Family backFamily{nullptr, screenFamily.shown, {{"", {pairCode({tsClock, tdClock})}, nullptr}}};
    for (Pair p : screens) {
        const auto from = firstOf.find(p);
        const std::map<int, int> found =
            from == firstOf.end() ? std::map<int, int>() : searcher.run(backFamily, from->second);
        result.tasks.push_back(figures({"back:" + pairName(p), backFamily.tasks[0].values, nullptr}, found));
    }
    for (const Family &f : settingFamilies())
        addFigures(result.tasks, f, searcher.run(f, clock));

    // The alarm rings by the storyboard's route to its screen; its keys count from there.
    const Family ringing = ringingFamily();
    const QStringList route = map.routes.value({tsClockRadioAlarm, tdClockRadio});
    std::map<int, int> found;
    if (map.routes.contains({tsClockRadioAlarm, tdClockRadio})) {
        rig.restore(*clock);
        for (const QString &input : route)
            applyMapInput(rig, input);
        found = searcher.run(ringing, rig.snapshot());
    }
    addFigures(result.tasks, ringing, found);

    result.states = searcher.states();
    result.error = searcher.error();
    if (!result.error.isEmpty())
        result.tasks.clear();
    return result;
}

} // namespace studio
