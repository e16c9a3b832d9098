// The tasks in families, each family a search of its own (task_search.h) whose states are told
// apart by the pair, the ringing alarms and only the values that decide the family's tasks: a search
// for the volume does not tell apart two alarm times. The time of day is held: every state's snapshot
// has the start's clock, so no tick, sleep-timer step or alarm comes between two presses.
#include "studio/explore/task_costs.h"
#include "model/key_availability.h"
#include "platform/datetime.h"
#include "studio/explore/task_search.h"

#include <QTemporaryDir>
#include <algorithm>
#include <climits>
#include <cmath>

namespace studio {

namespace {

constexpr int kMinutesPerDay = 24 * 60;
const QString BackTask = "back:";           // back:<State>-<Display>, from that screen to the clock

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

// A search and the tasks whose values it finds.
struct Family {
    SearchFamily search;
    std::vector<Task> tasks;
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

// The families of tasks that count from the clock screen, in the order of the table.
std::vector<Family> settingFamilies()
{
    std::vector<Family> families;
    for (const int n : {1, 2}) {
        const QString alarm = QString("alarm%1").arg(n);
        // The time: what the editor would put back on leaving decides whether a time on show stays.
        const auto fields = [n](const SeenState &s) {
            const int time = minutesOf(alarmOf(s.values, n).Time);
            return std::array<int, 2>{time, time == minutesOf(s.values.SavedAlarmTime)};
        };
        const auto shown = [n](const SeenState &s) {
            return editing(s.values, n) ? std::nullopt : std::optional<int>(minutesOf(alarmOf(s.values, n).Time));
        };
        families.push_back({{fields, shown, true}, {{alarm + "-time", range(0, kMinutesPerDay - 1), timeLabel}}});
    }
    for (const int n : {1, 2}) {
        const QString alarm = QString("alarm%1").arg(n);
        const auto enabled = [n](const SeenState &s) { return alarmOf(s.values, n).Enabled; };
        families.push_back({{[enabled](const SeenState &s) { return std::array<int, 2>{enabled(s), 0}; },
                             [enabled](const SeenState &s) { return std::optional<int>(enabled(s)); }},
                            {{alarm + "-on", {1}, nullptr}, {alarm + "-off", {0}, nullptr}}});
    }
    for (const int n : {1, 2}) {
        std::vector<Task> rules;
        for (int rule = 0; rule < AlarmDayCount; ++rule)
            rules.push_back({QString("alarm%1-days:%2").arg(n).arg(DayRuleNames[rule]), {rule}, nullptr});
        const auto fields = [n](const SeenState &s) { return std::array<int, 2>{alarmOf(s.values, n).Days, s.selection}; };
        const auto shown = [n](const SeenState &s) {
            return editing(s.values, n) ? std::nullopt : std::optional<int>(alarmOf(s.values, n).Days);
        };
        families.push_back({{fields, shown}, rules});
    }
    // The device's ranges: brightness and volume 0 to 255, presets 1 to 10.
    const auto setting = [&](const QString &name, std::uint16_t ControllerState::*field, int from, int to) {
        families.push_back({{[field](const SeenState &s) { return std::array<int, 2>{s.values.*field, 0}; },
                             [field](const SeenState &s) { return std::optional<int>(s.values.*field); }, true},
                            {{name, range(from, to), numberLabel}}});
    };
    setting("brightness", &ControllerState::Brightness, 0, 255);
    setting("preset", &ControllerState::CurrentPreset, 1, 10);
    setting("volume", &ControllerState::Volume, 0, 255);
    families.push_back({{nullptr, [](const SeenState &s) { return std::optional<int>(s.values.State); }},
                        {{"sleep-timer", {tsClockRadioSleeptimer}, nullptr}}});
    return families;
}

// A ringing alarm snoozed (its snoozing view) and stopped (no alarm ringing).
Family ringingFamily()
{
    const auto shown = [](const SeenState &s) -> std::optional<int> {
        if (!s.values.Alarm1.Ringing && !s.values.Alarm2.Ringing)
            return 1;
        return s.values.State == tsClockRadioAlarm && s.values.Display == tdClock ? std::optional<int>(0) : std::nullopt;
    };
    return {{nullptr, shown}, {{"snooze", {0}, nullptr}, {"stop-alarm", {1}, nullptr}}};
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

// Whether the search asks for `task`.
bool asked(const CostSearch &search, const QString &task)
{
    return search.tasks.isEmpty()
        || std::any_of(search.tasks.begin(), search.tasks.end(), [&](const QString &t) { return task.startsWith(t); });
}

// The family searched from `start`, the figures of its tasks that `search` asks for added to the
// table. A family none of whose tasks is asked for is not searched, unless `firstOf` wants its states.
void addFigures(std::vector<TaskCost> &table, TaskSearch &searcher, const CostSearch &search, const Family &f,
                const TaskSearch::Snapshot &start, std::map<Pair, TaskSearch::Snapshot> *firstOf = nullptr)
{
    std::vector<const Task *> tasks;
    for (const Task &t : f.tasks)
        if (asked(search, t.name))
            tasks.push_back(&t);
    if (tasks.empty() && !firstOf)
        return;
    std::set<int> wanted;
    for (const Task &t : f.tasks)
        wanted.insert(t.values.begin(), t.values.end());
    const std::map<int, int> found = start ? searcher.run(f.search, wanted, start, firstOf) : std::map<int, int>();
    for (const Task *t : tasks)
        table.push_back(figures(*t, found));
}

} // namespace

Pair taskStart(const QString &task)
{
    if (task.startsWith(BackTask))
        return pairFromName(task.mid(BackTask.size())).value_or(Pair{tsClock, tdClock});
    for (const Task &t : ringingFamily().tasks)
        if (t.name == task)
            return {tsClockRadioAlarm, tdClockRadio};
    return {tsClock, tdClock};
}

TaskCosts taskCosts(const ExploreStart &start, const StateMap &map, const CostSearch &search)
{
    QTemporaryDir work;
    DeviceRig rig(work.path());
    rig.setDesign(start.design);
    rig.start(start.at, start.preferences);
    TaskSearch searcher(rig, map, search);
    const TaskSearch::Snapshot clock = rig.snapshot();
    TaskCosts result;

    // The screens, each state's first snapshot kept, whatever the search asks for: the way back starts there.
    const std::vector<Pair> screens = keyScreens();
    const auto pairShown = [](const SeenState &s) { return std::optional<int>(pairCode({s.values.State, s.values.Display})); };
    Family screenFamily{{nullptr, pairShown}, {}};
    for (Pair p : screens)
        screenFamily.tasks.push_back({"screen:" + pairName(p), {pairCode(p)}, nullptr});
    std::map<Pair, TaskSearch::Snapshot> firstOf;
    addFigures(result.tasks, searcher, search, screenFamily, clock, &firstOf);
    for (Pair p : screens)
        addFigures(result.tasks, searcher, search,
                   {{nullptr, pairShown}, {{BackTask + pairName(p), {pairCode({tsClock, tdClock})}, nullptr}}},
                   firstOf.count(p) ? firstOf[p] : nullptr);
    for (const Family &f : settingFamilies())
        addFigures(result.tasks, searcher, search, f, clock);

    // The alarm rings by the storyboard's route to its screen; its keys count from there.
    TaskSearch::Snapshot ringing;
    if (map.routes.contains({tsClockRadioAlarm, tdClockRadio})) {
        rig.restore(*clock);
        for (const QString &input : map.routes.value({tsClockRadioAlarm, tdClockRadio}))
            applyMapInput(rig, input);
        ringing = rig.snapshot();
    }
    addFigures(result.tasks, searcher, search, ringingFamily(), ringing);

    result.states = searcher.states();
    result.error = searcher.error();
    if (!result.error.isEmpty())
        result.tasks.clear();
    return result;
}

} // namespace studio
