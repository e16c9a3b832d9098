// Pair names, the inputs of the map, lookups, and the map as Graphviz DOT.
#include "studio/explore/state_map.h"
#include "studio/rig/keys.h"

#include <map>

namespace studio {

// Converts between pairs and their names, answers lookups on a StateMap and draws it as DOT, where
// the pair names serve as node ids. The lookups scan the map's vectors and keep no index, so they
// need no preparation and follow any change to the map.
QString pairName(Pair p) { return StateNames.value(p.state) + '-' + DisplayNames.value(p.display); }

std::optional<Pair> pairFromName(const QString &name)
{
    // Exactly one hyphen is allowed, and both halves must be known names; their positions in the
    // name lists are the enum values.
    const QStringList parts = name.split('-');
    if (parts.size() != 2 || !StateNames.contains(parts[0]) || !DisplayNames.contains(parts[1]))
        return std::nullopt;
    return Pair{TState(StateNames.indexOf(parts[0])), TDisplay(DisplayNames.indexOf(parts[1]))};
}

// Built once, on the first call. The order matters: Transition's operator< sorts inputs by their
// position here.
const QStringList &mapInputs()
{
    static const QStringList inputs = [] {
        QStringList names;
        for (const RemoteKeyInfo &key : remoteKeys())
            if (key.walked)
                names << key.name;
        return names << "Alarm1Timer" << "Alarm2Timer";
    }();
    return inputs;
}

bool StateMap::contains(Pair p) const { return std::find(pairs.begin(), pairs.end(), p) != pairs.end(); }

std::vector<Pair> StateMap::targets(Pair from, const QString &input) const
{
    std::vector<Pair> found;
    for (const Transition &t : transitions)
        if (t.from == from && t.input == input)
            found.push_back(t.to);
    return found;
}

std::optional<QStringList> StateMap::route(Pair from, Pair to) const
{
    // Breadth first over the transitions: each pair is reached first by its shortest way.
    std::map<Pair, std::pair<Pair, QString>> cameFrom;
    std::vector<Pair> frontier{from};
    // The start is its own predecessor, so it is never entered again; when from equals to, the
    // search is skipped and the route is empty.
    cameFrom[from] = {from, QString()};
    // frontier grows while it is walked, hence the index instead of an iterator.
    for (std::size_t i = 0; i < frontier.size() && !cameFrom.count(to); ++i)
        for (const Transition &t : transitions)
            if (t.from == frontier[i] && !cameFrom.count(t.to)) {
                cameFrom[t.to] = {t.from, t.input};
                frontier.push_back(t.to);
            }
    if (!cameFrom.count(to))
        return std::nullopt;
    QStringList inputs;
    // Follows the predecessors back from the goal, so each input is put in front.
    for (Pair p = to; p != from; p = cameFrom[p].first)
        inputs.prepend(cameFrom[p].second);
    return inputs;
}

QByteArray toDot(const StateMap &map)
{
    QByteArray dot = "digraph \"state map\" {\n"
                     "  rankdir=LR;\n"
                     "  node [shape=box, style=\"rounded,filled\", fillcolor=\"#f0f0f0\", fontname=\"Liberation Sans\"];\n"
                     "  edge [fontname=\"Liberation Sans\", fontsize=10];\n";
    for (Pair p : map.pairs)
        dot += QString("  \"%1\" [label=\"%2\\n%3\"];\n")
                   .arg(pairName(p), StateNames.value(p.state), DisplayNames.value(p.display))
                   .toUtf8();
    // Gathers the inputs that share both ends into one label; the map's ordering keeps the edges
    // in a fixed order.
    std::map<std::pair<Pair, Pair>, QStringList> edges;
    for (const Transition &t : map.transitions)
        if (t.from != t.to)
            edges[{t.from, t.to}] << t.input;
    for (const auto &[ends, inputs] : edges)
        dot += QString("  \"%1\" -> \"%2\" [label=\"%3\"];\n")
                   .arg(pairName(ends.first), pairName(ends.second), inputs.join(", "))
                   .toUtf8();
    return dot + "}\n";
}

} // namespace studio
