// The fewest key presses from a start to each value a family of tasks looks for: breadth first
// over the device's own states, the real window returned to each by its snapshot, one press an edge.
#pragma once

#include "studio/explore/task_costs.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace platform {
class RadioGroup;
}

namespace studio {

// What a state shows to a search: the controller's values, and the rule selected in the day list
// (a widget's value: it is the rule ENTER takes).
struct SeenState {
    ControllerState values;
    int selection = -1;
};

struct SearchFamily {
    // Besides the pair and the ringing alarms, what tells the family's states apart; none: nothing.
    std::function<std::array<int, 2>(const SeenState &)> fields;
    // The value a state shows, or none.
    std::function<std::optional<int>(const SeenState &)> shown;
    // A road ends where it sets a value other than the start's: from there only the keys that
    // keep the screen go on (they go on changing that value). A task sets one value, not one after another.
    bool oneValueARoad = false;
};

class TaskSearch {
public:
    using Snapshot = std::shared_ptr<const DeviceRig::Snapshot>;

    // Presses the keys of `search` on `rig`; `map`, the storyboard of the same device, tells which keys keep a screen.
    TaskSearch(DeviceRig &rig, const StateMap &map, const CostSearch &search);

    // The fewest presses from `start` (its clock held) to a state showing each of the `wanted`
    // values that can be reached. `firstOf`, when given, keeps the first state reached of each pair.
    std::map<int, int> run(const SearchFamily &f, std::set<int> wanted, const Snapshot &start,
                           std::map<Pair, Snapshot> *firstOf = nullptr);

    int states() const { return m_states; }  // kept over every run
    const QString &error() const { return m_error; }   // the budget passed

private:
    SeenState seen() const;
    bool keepsScreen(Pair pair, const QString &key) const;

    DeviceRig &m_rig;
    const StateMap &m_map;
    CostSearch m_search;
    const platform::RadioGroup *m_dayList = nullptr;
    int m_states = 0;
    QString m_error;
};

} // namespace studio
