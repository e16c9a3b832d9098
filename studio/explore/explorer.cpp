// Breadth-first walk on one window: the device is returned to each state
// reached and tried with each input; the first screen of each pair is kept.
#include "studio/explore/explorer.h"
#include "studio/rig/device_language.h"
#include "model/key_availability.h"
#include "studio/explore/reproductions.h"
#include "studio/explore/shown_elements.h"
#include "studio/explore/task_costs.h"

#include <QTemporaryDir>
#include <deque>
#include <map>
#include <set>
#include <tuple>

namespace studio {

namespace {

// What decides where an input leads: the pair, and whether each alarm is on
// and ringing. Volume, presets and times change no pair.
struct Node {
    Pair pair;
    bool on1, on2, ringing1, ringing2;
    // Orders nodes as keys of the maps in explore. A field added to Node must be added to both
    // ties, or states that differ only in it would be taken as one and not be walked separately.
    friend bool operator<(const Node &a, const Node &b)
    {
        return std::tie(a.pair, a.on1, a.on2, a.ringing1, a.ringing2) <
               std::tie(b.pair, b.on1, b.on2, b.ringing1, b.ringing2);
    }
};

Node nodeOf(const DeviceRig &rig)
{
    const DeviceRig::AlarmStatus a1 = rig.alarm(1), a2 = rig.alarm(2);
    return {{rig.state(), rig.display()}, a1.enabled, a2.enabled, a1.ringing, a2.ringing};
}

} // namespace

void applyMapInput(DeviceRig &rig, const QString &input)
{
    if (input == "Alarm1Timer")
        rig.jumpTo(rig.alarmTimer(1));
    else if (input == "Alarm2Timer")
        rig.jumpTo(rig.alarmTimer(2));
    else
        rig.press(input, Target::Zone);
}

QDateTime defaultExploreStart() { return QDateTime(QDate(2026, 1, 5), QTime(7, 29, 0)); }

StateMap explore(const ExploreStart &start)
{
    QTemporaryDir work;
    DeviceRig rig(work.path());
    rig.setDesign(start.design);
    const std::vector<AvailabilityRow> &availability =
        start.design ? start.design->availabilityRows() : builtInAvailability();
    StateMap map;
    const std::optional<DeviceLanguage> language =
        deviceLanguage(start.locale, start.design ? *start.design : builtInDesign(), start.translations.get());
    // An unknown locale does not stop the walk: it is noted as an error, and the screens are drawn
    // in C without a translation.
    if (!language)
        map.errors << QString("unknown locale \"%1\": the screens are drawn in C").arg(start.locale);
    rig.setLocale(language ? language->dates : QLocale::c());
    if (language)
        rig.setTranslation(language->translation);
    // Keyed by node, not by pair, since the same pair with an alarm on or ringing may lead
    // elsewhere.
    std::map<Node, std::shared_ptr<const DeviceRig::Snapshot>> snapshots;
    std::map<Node, QStringList> paths;       // the shortest inputs from the start to each state
    std::map<Node, std::vector<Step>> steps; // the same as a scenario's steps
    std::deque<Node> queue;
    // A set, because several nodes share a pair and would report the same transition again. One
    // input from one pair can still appear with two targets, when the alarms decide between them.
    std::set<Transition> transitions;

    // Records the state the rig is in right now: the screen, the elements and the snapshot are all
    // read from it, so it must be called before the rig is restored or given another input.
    const auto reached = [&](const Node &node, const QStringList &path, const std::vector<Step> &route) {
        if (!map.contains(node.pair)) {
            if (start.withScenarios)
                map.scenarios.insert(node.pair, reproduction(start, node.pair, route));
            map.pairs.push_back(node.pair);
            map.screens[node.pair] = rig.screen();
            map.elements[node.pair] = shownElements(rig);
            map.routes[node.pair] = path;
            // A missing row is reported once per pair, at its first visit, and the walk goes on.
            if (!keyAvailability(availability, node.pair.state, node.pair.display))
                map.errors << QString("%1 was reached (by %2), but the key-availability table has no row for it")
                                  .arg(pairName(node.pair), path.empty() ? "starting" : path.join(", "));
        }
        // emplace succeeds only the first time a node is seen. As the walk is breadth first, that
        // first path is a shortest one; later paths to the node are dropped, which also lets the
        // walk end.
        if (paths.emplace(node, path).second) {
            steps[node] = route;
            snapshots[node] = rig.snapshot();
            queue.push_back(node);
        }
    };

    rig.start(start.at, start.preferences);
    reached(nodeOf(rig), {}, {});
    while (!queue.empty()) {
        // A copy, because pop_front destroys the queue's own entry.
        const Node node = queue.front();
        queue.pop_front();
        // The one added is the node just taken off the queue, whose inputs are still to be tried.
        if (start.progress)
            start.progress(int(map.pairs.size()), int(queue.size()) + 1);
        for (const QString &input : mapInputs()) {
            // Each input must start from the node itself; without this it would act on wherever
            // the input before it had led.
            rig.restore(*snapshots[node]);
            const int alarm = input == "Alarm1Timer" ? 1 : input == "Alarm2Timer" ? 2 : 0;
            // Measured before the input is applied, because applying it moves the device to that
            // alarm's timer and the wait would be lost. For a key it stays -1.
            const qint64 due = alarm ? rig.msUntil(rig.alarmTimer(alarm)) : -1;   // a scenario waits as long
            applyMapInput(rig, input);
            const Node next = nodeOf(rig);
            transitions.insert({node.pair, input, next.pair});
            // A fresh copy for each input, so that the branches do not share steps. When routeStep
            // gives none, the route stays as it was though the path still gains the input.
            std::vector<Step> route = steps[node];
            if (const std::optional<Step> step = routeStep(input, due))
                route.push_back(*step);
            reached(next, paths[node] + QStringList{input}, route);
        }
    }
    map.transitions.assign(transitions.begin(), transitions.end());
    // Left until the walk is over, as the costs are worked out from the finished map. If that
    // fails, the map is still returned, with the error and no costs.
    if (start.withCosts) {
        TaskCosts costs = taskCosts(start, map);
        if (costs.error.isEmpty())
            map.costs = std::move(costs.tasks);
        else
            map.errors << costs.error;
    }
    return map;
}

} // namespace studio
