// Each state is told apart from the others by its pair, the ringing alarms and the family's fields;
// its snapshot is kept until it is left for the next, so only the frontier holds snapshots.
#include "studio/explore/task_search.h"
#include "platform/radiogroup.h"

#include <deque>
#include <unordered_set>

namespace studio {

namespace {

// Counts presses by taking the oldest state off a queue, restoring its snapshot, pressing one key
// and passing the outcome to reached, which queues it if it is new. Depths leave the queue in
// rising order, so the first sight of a value gives its fewest presses. The rig is shared and
// changed by each press, so a restore has to come before the next. The state count carries on from
// run to run.
quint64 keyOf(const SearchFamily &f, const SeenState &s)
{
    const std::array<int, 2> fields = f.fields ? f.fields(s) : std::array<int, 2>{0, 0};
    // State and display take eight bits each, the ringing flags bits 16 and 17, the fields the
    // upper half. Fields keep their low 16 bits: a selection of -1 becomes 65535, apart from any
    // rule.
    return quint64(s.values.State) | quint64(s.values.Display) << 8 | quint64(s.values.Alarm1.Ringing) << 16 |
           quint64(s.values.Alarm2.Ringing) << 17 | quint64(quint16(fields[0])) << 32 |
           quint64(quint16(fields[1])) << 48;
}

} // namespace

TaskSearch::TaskSearch(DeviceRig &rig, const StateMap &map, const CostSearch &search)
    : m_rig(rig), m_map(map), m_search(search)
{
    m_dayList = rig.widget()->findChild<platform::RadioGroup *>("rgAlarmDays");
    if (m_search.keys.isEmpty())
        for (const QString &input : mapInputs())
            if (!input.endsWith("Timer"))
                m_search.keys << input;
}

SeenState TaskSearch::seen() const { return {m_rig.controllerState(), m_dayList ? m_dayList->itemIndex() : -1}; }

// Whether the storyboard saw `key` leave the pair as it was, wherever it was pressed there.
bool TaskSearch::keepsScreen(Pair pair, const QString &key) const
{
    const std::vector<Pair> to = m_map.targets(pair, key);
    // all_of holds for an empty list, so without the first test a key with no recorded transition
    // would count as keeping the screen.
    return !to.empty() && std::all_of(to.begin(), to.end(), [&](Pair p) { return p == pair; });
}

std::map<int, int> TaskSearch::run(const SearchFamily &f, std::set<int> wanted, const Snapshot &start,
                                   std::map<Pair, Snapshot> *firstOf)
{
    struct Node {
        Snapshot snapshot;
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
        const SeenState s = seen();
        // A known state returns before it is counted. The first state over the budget is counted
        // but not queued, which ends the loop and sets the error.
        if (!known.insert(keyOf(f, s)).second || ++m_states > m_search.stateBudget)
            return;
        const Pair pair{s.values.State, s.values.Display};
        const std::optional<int> value = f.shown(s);
        // erase succeeds once per value, so a later, deeper sight cannot replace the depth.
        if (value && wanted.erase(*value))
            found.emplace(*value, depth);
        const Snapshot snapshot = m_rig.snapshot();
        if (firstOf)
            firstOf->emplace(pair, snapshot);
        // With a start value of 10, a state showing 11 is ended; one showing 10 or nothing is not.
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
                continue;                    // a hidden key: no press reaches it
            // Done before reached, so that the snapshot taken there carries the start's clock.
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

} // namespace studio
