// Which screens and transitions the designer has visited, counted against the state map.
#pragma once

#include "studio/explore/state_map.h"

#include <set>

namespace studio {

struct CoverageCount {
    int pairsVisited = 0, pairs = 0;
    int transitionsTaken = 0, transitions = 0;
};

class Coverage {
public:
    void visit(Pair p) { m_revision += m_pairs.insert(p).second; }
    void take(const Transition &t) { m_revision += m_transitions.insert(t).second; }
    // Grows with each pair or transition seen for the first time.
    int revision() const { return m_revision; }
    bool visited(Pair p) const { return m_pairs.count(p) > 0; }
    bool taken(const Transition &t) const { return m_transitions.count(t) > 0; }
    // Whether any input has led from `from` to `to`.
    bool taken(Pair from, Pair to) const;
    // Of the map's pairs (the ends of its transitions) and transitions, those visited.
    CoverageCount count(const std::vector<Transition> &map) const;

private:
    std::set<Pair> m_pairs;
    std::set<Transition> m_transitions;
    int m_revision = 0;
};

} // namespace studio
