// The interaction rules: what is wrong with a design's keys and its screens as a whole, once per design.
#pragma once

#include "studio/explore/cost_table.h"
#include "studio/lint/lint.h"

namespace studio {

// dead-end, unreachable, idle-key, hidden-key and long-way, in the order they are reported.
const QStringList &interactionRules();

// The condition an interaction finding stands under: the explorer's start, whatever the locale.
Condition exploredCondition();

// The findings of `design`, whose explored map is `map`, against `builtIn`, the built-in design's:
// dead-end, a screen from which no keys lead back to the clock (alarms and timers do not count);
// unreachable, a screen of `builtIn` that `map` does not reach;
// idle-key, a button enabled where its key's first matching key-map row is none or `nothing`;
// hidden-key, a button disabled where that row runs an action.
// Their locale is *, their element the key for the key rules and - for the others.
std::vector<Finding> interactionFindings(const Design &design, const StateMap &map, const StateMap &builtIn);

// The tasks `design`'s limits bound, by the start of their names (CostSearch::tasks); none without limits.
QStringList limitedTasks(const Design &design);
// long-way: a task of `costs` whose fewest presses pass the design's limit for it, at the screen the
// task starts from, its element the limit's name, its figure the presses. A task no presses do is
// left to dead-end and unreachable.
std::vector<Finding> longWayFindings(const Design &design, const std::vector<TaskCost> &costs);

} // namespace studio
