// Graphviz's geometry written out as SVG paths, boxes and texts, in points as dot gave them.
#include "studio/explore/map_svg.h"

#include <QLineF>

namespace studio {

namespace {

constexpr double kMargin = 4;
constexpr double kArrowHalfWidth = 3.5;

// Fixed notation with one decimal, never an exponent, and a dot as the decimal point whatever the
// locale, as SVG needs: 12.34 becomes "12.3".
QString number(double v) { return QString::number(v, 'f', 1); }
QString point(QPointF p) { return number(p.x()) + ',' + number(p.y()); }

QString pathData(const QPainterPath &path)
{
    QString d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            d += 'M' + point(e);
            break;
        case QPainterPath::LineToElement:
            d += 'L' + point(e);
            break;
        case QPainterPath::CurveToElement:
            d += 'C' + point(e);
            break;
        case QPainterPath::CurveToDataElement:
            d += ' ' + point(e);
            break;
        }
    }
    return d;
}

// The arrow head from where the spline ends to the tip dot placed.
QString arrowHead(QPointF end, QPointF tip)
{
    const QLineF shaft(end, tip);
    // A shaft of no length has no direction to turn into a normal, so the edge is drawn without a
    // head.
    if (shaft.length() == 0)
        return QString();
    // The normal starts at `end`, so its start is subtracted to leave a bare direction. From (0,0)
    // to a tip at (10,0), side is (0,-3.5) and the corners are 10,0 then 0,-3.5 and 0,3.5.
    const QLineF normal = shaft.normalVector().unitVector();
    const QPointF side = (normal.p2() - normal.p1()) * kArrowHalfWidth;
    return QString("<polygon class=\"arrow\" points=\"%1 %2 %3\"/>").arg(point(tip), point(end + side), point(end - side));
}

} // namespace

QString mapSvg(const MapLayout &layout)
{
    const QRectF view = layout.bounds.adjusted(-kMargin, -kMargin, kMargin, kMargin);
    QString svg = QString("<svg class=\"state-map\" viewBox=\"%1 %2 %3 %4\" "
                          "role=\"img\" aria-label=\"state map\">\n")
                      .arg(number(view.x()), number(view.y()), number(view.width()), number(view.height()));
    // SVG paints in document order, so the edges go first and the boxes cover whatever runs
    // beneath them.
    for (const MapEdge &e : layout.edges) {
        svg += QString("<g class=\"edge\"><path d=\"%1\"/>%2<text x=\"%3\" y=\"%4\">%5</text></g>\n")
                   .arg(pathData(e.path), arrowHead(e.path.currentPosition(), e.tip), number(e.labelAt.x()),
                        number(e.labelAt.y() + 3), e.inputs.join(", ").toHtmlEscaped());
    }
    for (const MapNode &n : layout.nodes) {
        const QPointF c = n.box.center();
        // The first arg call fills %1 to %9 and leaves %10 to the second. The name is cut at its
        // first dash alone: "a-b-c" gives the lines "a" and "b-c".
        svg += QString("<g class=\"node\" data-screen=\"%1\"><title>%1</title>"
                       "<rect x=\"%2\" y=\"%3\" width=\"%4\" height=\"%5\" rx=\"6\"/>"
                       "<text x=\"%6\" y=\"%7\">%8</text><text x=\"%6\" y=\"%9\">%10</text></g>\n")
                   .arg(n.name.toHtmlEscaped(), number(n.box.x()), number(n.box.y()), number(n.box.width()),
                        number(n.box.height()), number(c.x()), number(c.y() - 3),
                        n.name.section('-', 0, 0).toHtmlEscaped(), number(c.y() + 12))
                   .arg(n.name.section('-', 1).toHtmlEscaped());
    }
    return svg + "</svg>\n";
}

} // namespace studio
