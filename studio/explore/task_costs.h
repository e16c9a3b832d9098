// What each task costs on the device: the fewest key presses, found breadth first over the
// controller's own states (the real window, returned to each state by its snapshot), one press an edge.
#pragma once

#include "studio/explore/cost_table.h"
#include "studio/explore/explorer.h"

namespace studio {

struct CostSearch {
    QStringList keys;                        // the keys pressed; empty: every key the storyboard walks
    int stateBudget = 100000;                // states kept over every search; past it, an error and no table
    QStringList tasks;                       // the tasks counted, by the start of their names; empty: every task
};

struct TaskCosts {
    std::vector<TaskCost> tasks;             // in the order of the table, those the search asks for
    int states = 0;                          // states kept over every search
    QString error;                           // the budget exceeded: no tasks
};

// The screen a task's presses count from: a way back's own (back:<State>-<Display>), the ringing
// alarm's for snooze and stop-alarm, else the clock.
Pair taskStart(const QString &task);

// Every task's cost from the start (its time held fixed, as no key moves it), with the start's design.
// A ringing alarm's tasks count from the moment the storyboard's route to it first makes it ring.
TaskCosts taskCosts(const ExploreStart &start, const StateMap &map, const CostSearch &search = {});

} // namespace studio
