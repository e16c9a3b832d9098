// Reading dot's JSON output: positions in points with y up, turned into Qt's y-down geometry.
#include "studio/explore/map_layout.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>

namespace studio {

namespace {

// Graphviz gives positions and the bounding box in points but the width and height of a node in
// inches: a width of "1.5" is 108 points.
constexpr double kPointsPerInch = 72.0;

struct Reader {
    double height;                           // of the graph, to turn y upside down

    // Reads "X,Y" and flips y: with a graph 100 high, "27,18" becomes (27, 82). Anything but
    // exactly two numbers gives nothing, an empty text included; value() allows asking for a
    // second part that is not there.
    std::optional<QPointF> point(const QString &text) const
    {
        const QStringList xy = text.split(',');
        bool okX = false, okY = false;
        const double x = xy.value(0).toDouble(&okX), y = xy.value(1).toDouble(&okY);
        if (xy.size() != 2 || !okX || !okY)
            return std::nullopt;
        return QPointF(x, height - y);
    }

    // "e,TIPX,TIPY X0,Y0 X1,Y1 ..." : a start point, then three points per cubic piece.
    bool spline(const QString &text, MapEdge &edge) const
    {
        std::vector<QPointF> points;
        std::optional<QPointF> tip;
        // Only the first spline is read when several are given, parted by ";".
        for (const QString &item : text.split(';').first().split(' ', Qt::SkipEmptyParts)) {
            if (item.startsWith("e,")) {
                tip = point(item.mid(2));
            } else if (!item.startsWith("s,")) {
                // What carries no "e," or "s," mark is a point of the curve, and one that does not
                // read fails the whole edge. A start arrow's "s," item is passed over.
                const std::optional<QPointF> p = point(item);
                if (!p)
                    return false;
                points.push_back(*p);
            }
        }
        // One start point and three for each cubic piece leave 4, 7, 10 and so on as the only
        // counts allowed; 5 or 6 would leave a piece unfinished.
        if (points.size() < 4 || (points.size() - 1) % 3 != 0)
            return false;
        edge.path = QPainterPath(points[0]);
        // Each round takes two control points and an end point: with 7 points, i is 1 and then 4.
        for (std::size_t i = 1; i + 2 < points.size(); i += 3)
            edge.path.cubicTo(points[i], points[i + 1], points[i + 2]);
        // Without a readable arrow tip the edge's tip is where its curve ends.
        edge.tip = tip.value_or(points.back());
        return true;
    }
};

} // namespace

std::optional<MapLayout> parseLayout(const QByteArray &json)
{
    // Text that is not JSON gives an empty object, whose missing "bb" then fails the count of four
    // below.
    const QJsonObject graph = QJsonDocument::fromJson(json).object();
    const QStringList bb = graph.value("bb").toString().split(',');
    if (bb.size() != 4)
        return std::nullopt;
    MapLayout layout;
    layout.bounds = QRectF(0, 0, bb[2].toDouble(), bb[3].toDouble());
    // Needs the height of the bounds, so it can only be made once "bb" is read, and before any
    // position is.
    const Reader read{layout.bounds.height()};

    QStringList names;                       // by Graphviz's object number
    for (const QJsonValue &value : graph.value("objects").toArray()) {
        const QJsonObject o = value.toObject();
        const std::optional<QPointF> centre = read.point(o.value("pos").toString());
        // One object without a position refuses the whole layout. Skipping it instead would shift
        // the numbers by which the edges find their names.
        if (!centre)
            return std::nullopt;
        const QSizeF size(o.value("width").toString().toDouble() * kPointsPerInch,
                          o.value("height").toString().toDouble() * kPointsPerInch);
        MapNode node{o.value("name").toString(), QRectF(QPointF(), size)};
        // The position is the middle of the node, so the box is made at the origin and then moved.
        node.box.moveCenter(*centre);
        names << node.name;
        layout.nodes.push_back(node);
    }
    for (const QJsonValue &value : graph.value("edges").toArray()) {
        const QJsonObject e = value.toObject();
        MapEdge edge;
        // A missing or unknown number gives an empty name, which the check below turns into a
        // failed layout.
        edge.from = names.value(e.value("tail").toInt(-1));
        edge.to = names.value(e.value("head").toInt(-1));
        edge.inputs = e.value("label").toString().split(", ", Qt::SkipEmptyParts);
        // An edge without a label is no error; its label place is then (0, 0).
        edge.labelAt = read.point(e.value("lp").toString()).value_or(QPointF());
        if (edge.from.isEmpty() || edge.to.isEmpty() || !read.spline(e.value("pos").toString(), edge))
            return std::nullopt;
        layout.edges.push_back(edge);
    }
    return layout;
}

// Waits for dot to finish, at most a minute. `why` must not be null: it is written on each failure
// and left alone on success.
std::optional<MapLayout> layOut(const QByteArray &dot, QString *why)
{
    const QString program = QStandardPaths::findExecutable("dot");
    if (program.isEmpty()) {
        *why = "Graphviz's dot is not installed (tools/install-deps.sh studio)";
        return std::nullopt;
    }
    QProcess graphviz;
    graphviz.start(program, {"-Tjson0"});
    graphviz.write(dot);
    // Tells dot that the graph is complete; without the end of its input it would go on reading
    // until the wait ran out.
    graphviz.closeWriteChannel();
    // The wait also fails when dot never started, so this one check covers a failed start, a
    // timeout and an error from dot itself.
    if (!graphviz.waitForFinished(60000) || graphviz.exitCode() != 0) {
        *why = "dot could not lay out the state map: " + QString::fromLocal8Bit(graphviz.readAllStandardError());
        return std::nullopt;
    }
    std::optional<MapLayout> layout = parseLayout(graphviz.readAllStandardOutput());
    if (!layout)
        *why = "dot's layout of the state map did not read";
    return layout;
}

} // namespace studio
