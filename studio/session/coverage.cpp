// Coverage counted only over what the map holds: a pair outside it is not "still untried".
#include "studio/session/coverage.h"

namespace studio {

bool Coverage::taken(Pair from, Pair to) const
{
    for (const Transition &t : m_transitions)
        if (t.from == from && t.to == to)
            return true;
    return false;
}

CoverageCount Coverage::count(const std::vector<Transition> &map) const
{
    CoverageCount c;
    std::set<Pair> pairs;
    for (const Transition &t : map) {
        pairs.insert(t.from);
        pairs.insert(t.to);
        c.transitionsTaken += taken(t);
    }
    c.transitions = int(map.size());
    c.pairs = int(pairs.size());
    for (Pair p : pairs)
        c.pairsVisited += visited(p);
    return c;
}

} // namespace studio
