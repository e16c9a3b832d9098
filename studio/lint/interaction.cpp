// The interaction rules read the design's key map and availability table, the explored graph and
// what the tasks its limits bound cost.
#include "studio/lint/interaction.h"
#include "studio/lint/rules.h"
#include "studio/explore/explorer.h"
#include "studio/explore/task_costs.h"
#include "studio/rig/key_actions.h"

#include <QTimeZone>
#include <deque>
#include <set>

namespace studio {

namespace {

const Pair ClockScreen{tsClock, tdClock};

Finding finding(const QString &rule, Pair screen, const QString &element, const QString &kind, const QString &detail)
{
    return {rule, pairName(screen), element, "*", kind, exploredCondition(), findingWords(kind, detail), 1, 0};
}

// Whether a user can give `input`: a key of the remote, not an alarm's or a timer's event.
bool isKey(const QString &input) { return !input.startsWith("Alarm"); }

// The screens from which some keys lead to the clock: a walk back from it over the keys' transitions.
std::set<Pair> leadingToClock(const StateMap &map)
{
    std::set<Pair> reached{ClockScreen};
    std::deque<Pair> queue{ClockScreen};
    while (!queue.empty()) {
        const Pair to = queue.front();
        queue.pop_front();
        for (const Transition &t : map.transitions)
            if (t.to == to && isKey(t.input) && reached.insert(t.from).second)
                queue.push_back(t.from);
    }
    return reached;
}

// The action of the first row of `keys` that holds for the key in the pair; empty where none does.
QString actionOf(const std::vector<KeyBinding> &keys, Pair p, RemoteKey key)
{
    for (const KeyBinding &row : keys)
        if (row.key == key && holdsFor(row.states, row.displays, p.state, p.display))
            return row.action;
    return {};
}

void keyFindings(const Design &design, Pair p, std::vector<Finding> &out)
{
    const std::optional<KeyFlags> flags = keyAvailability(design.availabilityRows(), p.state, p.display);
    if (!flags)
        return;                              // the explorer says so already
    const std::vector<KeyBinding> &keys = design.keys ? *design.keys : builtInKeyMap();
    for (const KeyButtonName &button : KeyButtonNames) {
        const int mapped = int(std::find_if(MappedKeyNames.begin(), MappedKeyNames.end(),
                                            [&](const char *n) { return qstrcmp(n, button.name) == 0; })
                               - MappedKeyNames.begin());
        if (mapped == MappedKeyCount)
            continue;                        // POWER ends the program whatever the map says
        const QString action = actionOf(keys, p, RemoteKey(mapped));
        const bool acts = !action.isEmpty() && action != "nothing";
        if ((*flags)[button.flag] && !acts)
            out.push_back(finding("idle-key", p, button.name, "enabled where it does nothing",
                                  action.isEmpty() ? "no row of the key map" : "its row runs nothing"));
        else if (!(*flags)[button.flag] && acts)
            out.push_back(finding("hidden-key", p, button.name, "disabled where it acts", "its row runs " + action));
    }
}

} // namespace

const QStringList &interactionRules()
{
    static const QStringList names = {"dead-end", "unreachable", "idle-key", "hidden-key", "long-way"};
    return names;
}

Condition exploredCondition()
{
    // The start's local reading, whatever zone the process is in when asked.
    const QDateTime start = defaultExploreStart();
    return {"explored", QDateTime(start.date(), start.time(), QTimeZone::utc()), "UTC"};
}

std::vector<Finding> interactionFindings(const Design &design, const StateMap &map, const StateMap &builtIn)
{
    std::vector<Finding> out;
    const std::set<Pair> back = leadingToClock(map);
    for (const Pair &p : map.pairs)
        if (!back.count(p))
            out.push_back(finding("dead-end", p, "-", "no keys lead back to the clock", {}));
    for (const Pair &p : builtIn.pairs)
        if (!map.contains(p))
            out.push_back(finding("unreachable", p, "-", "the built-in design reaches it, this one does not", {}));
    for (const Pair &p : map.pairs)
        keyFindings(design, p, out);
    return out;
}

QStringList limitedTasks(const Design &design)
{
    QStringList tasks;
    for (const PressLimitRow &row : PressLimitRows)
        if (design.limits.contains(row.name))
            tasks << row.tasks;
    return tasks;
}

std::vector<Finding> longWayFindings(const Design &design, const std::vector<TaskCost> &costs)
{
    std::vector<Finding> out;
    for (const PressLimitRow &row : PressLimitRows) {
        if (!design.limits.contains(row.name))
            continue;
        const int limit = design.limits.value(row.name);
        for (const TaskCost &cost : costs) {
            if (!cost.task.startsWith(row.tasks) || !cost.best || *cost.best <= limit)
                continue;
            Finding f = finding("long-way", taskStart(cost.task), row.name, "more presses than the design allows",
                                QString("%1 takes %2 presses, the design allows %3")
                                    .arg(cost.task)
                                    .arg(*cost.best)
                                    .arg(limit));
            f.severity = f.figure = *cost.best;
            out.push_back(f);
        }
    }
    return out;
}

} // namespace studio
