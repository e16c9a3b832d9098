// The state map laid out by Graphviz: where each pair's box lies and the path of each edge.
#pragma once

#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace studio {

struct MapNode {
    QString name;                            // the pair, "tsClock-tdClock"
    QRectF box;                              // in points, y down
};

struct MapEdge {
    QString from, to;                        // pair names
    QStringList inputs;                      // the edge's label, split
    QPainterPath path;                       // the spline, ending where the arrow head begins
    QPointF tip;                             // the arrow head's point
    QPointF labelAt;                         // the label's centre
};

struct MapLayout {
    QRectF bounds;
    std::vector<MapNode> nodes;
    std::vector<MapEdge> edges;
};

// Parses the JSON that `dot -Tjson0` writes; nothing when it does not read as a graph.
std::optional<MapLayout> parseLayout(const QByteArray &json);

// Runs Graphviz's dot on a graph in DOT; `why` says what went wrong when nothing comes back.
std::optional<MapLayout> layOut(const QByteArray &dot, QString *why);

} // namespace studio
