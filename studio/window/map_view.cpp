// Drawing the map: boxes, splines and arrow heads as graphics items whose colours follow the session.
#include "studio/window/map_view.h"
#include "studio/storyboard.h"

#include <QFileInfo>
#include <QGraphicsPathItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QUrl>
#include <QWheelEvent>
#include <QtMath>

namespace studio {

namespace {

// Boxes take the first three colours and edges the last two; load() draws everything in kUnvisited
// and kEdge, and show() recolours it.
const QColor kUnvisited("#f0f0f0"), kVisited("#c8e6c9"), kCurrent("#ffd54f");
const QColor kEdge("#9e9e9e"), kTaken("#1565c0");

// A triangle with its point at tip and two corners lying back towards from, each as far from the
// tip as from is. From (0, 0) to tip (10, 0) the corners fall at about (1, 4.3) and (1, -4.3).
QPolygonF arrowHead(QPointF from, QPointF tip)
{
    const QLineF back(tip, from);
    const double angle = qDegreesToRadians(back.angle());
    // When both points coincide the length counts as 1, so the head keeps some size.
    const double length = back.length() > 0 ? back.length() : 1;
    const double spread = 0.45;
    const auto corner = [&](double turn) {
        // QLineF measures angles counter-clockwise while the scene's y grows downwards, hence the
        // minus before the sine.
        return tip + QPointF(std::cos(angle + turn), -std::sin(angle + turn)) * length;
    };
    return QPolygonF({tip, corner(spread), corner(-spread)});
}

} // namespace

MapView::MapView(QWidget *parent) : QGraphicsView(parent)
{
    setScene(new QGraphicsScene(this));
    setRenderHint(QPainter::Antialiasing);
    setDragMode(QGraphicsView::ScrollHandDrag);
    // Without keyboard focus, a click or drag on the map leaves the keys with the widget that had
    // them.
    setFocusPolicy(Qt::NoFocus);
}

// Returns an empty string on success, else the reason. Both files are read before anything is
// cleared, so a failed load leaves the old map standing.
QString MapView::load(const QString &folder)
{
    QString why;
    const std::optional<MapLayout> layout = layOut(folder + "/state-map.dot", &why);
    if (!layout)
        return why;
    const std::optional<std::vector<Transition>> transitions = readTransitions(folder);
    if (!transitions)
        return "no transitions.md in " + folder;
    // Clearing the scene deletes its items, and m_boxes and m_edges hold bare pointers to them, so
    // all three must be emptied together.
    scene()->clear();
    m_boxes.clear();
    m_edges.clear();
    m_transitions = *transitions;
    m_current.clear();

    QFont font("Liberation Sans");
    font.setPixelSize(11);
    for (const MapEdge &e : layout->edges) {
        auto *line = scene()->addPath(e.path, QPen(kEdge, 1));
        // The head starts where the spline stops; an edge without a spline falls back to the tip
        // itself.
        const QPointF end = e.path.elementCount() ? e.path.currentPosition() : e.tip;
        auto *head = scene()->addPolygon(arrowHead(end, e.tip), QPen(kEdge), QBrush(kEdge));
        auto *label = scene()->addSimpleText(e.inputs.join(", "), font);
        label->setBrush(QColor("#616161"));
        label->setPos(e.labelAt - label->boundingRect().center());
        m_edges.push_back({e.from, e.to, line, head});
    }
    for (const MapNode &n : layout->nodes) {
        auto *box = scene()->addRect(n.box, QPen(Qt::black), QBrush(kUnvisited));
        // Boxes lie above all edges, including taken ones, which show() raises to 0.5.
        box->setZValue(1);
        const QString picture = folder + "/" + n.name + ".png";
        box->setToolTip(QFileInfo::exists(picture)
                            ? QString("<b>%1</b><br><img src=\"%2\">").arg(n.name, QUrl::fromLocalFile(picture).toString())
                            : n.name);
        // The name breaks at its first hyphen only: "a-b-c" becomes "a" over "b-c". As a child of
        // the box, the text is deleted with it.
        auto *text = new QGraphicsSimpleTextItem(n.name.section('-', 0, 0) + "\n" + n.name.section('-', 1), box);
        text->setFont(font);
        text->setPos(n.box.center() - text->boundingRect().center());
        m_boxes[n.name] = box;
    }
    setSceneRect(layout->bounds.adjusted(-10, -10, 10, 10));
    fitInView(sceneRect(), Qt::KeepAspectRatio);
    return {};
}

void MapView::show(const Coverage &coverage, std::optional<Pair> current)
{
    const QString now = current ? pairName(*current) : QString();
    for (auto it = m_boxes.begin(); it != m_boxes.end(); ++it) {
        const std::optional<Pair> p = pairFromName(it.key());
        const bool visited = p && coverage.visited(*p);
        // The current box takes its colour before visited is considered. A name that does not read
        // as a pair counts as unvisited.
        it.value()->setBrush(it.key() == now ? kCurrent : visited ? kVisited : kUnvisited);
        it.value()->setPen(QPen(Qt::black, it.key() == now ? 3 : 1));
    }
    // A current pair that has no box on this map is recorded as none.
    m_current = m_boxes.contains(now) ? now : QString();
    for (Edge &e : m_edges) {
        const std::optional<Pair> from = pairFromName(e.from), to = pairFromName(e.to);
        const bool taken = from && to && coverage.taken(*from, *to);
        // Only edges whose state changed are repainted, in either direction, so coverage that
        // starts afresh turns them grey again.
        if (taken == e.taken)
            continue;
        e.taken = taken;
        const QColor colour = taken ? kTaken : kEdge;
        e.line->setPen(QPen(colour, taken ? 2.5 : 1));
        e.head->setPen(QPen(colour));
        e.head->setBrush(colour);
        e.line->setZValue(taken ? 0.5 : 0);
    }
}

QStringList MapView::takenEdges() const
{
    QStringList taken;
    for (const Edge &e : m_edges)
        if (e.taken)
            taken << e.from + " -> " + e.to;
    return taken;
}

// The wheel zooms about the pointer; dragging moves the map.
void MapView::wheelEvent(QWheelEvent *event)
{
    // Exponential, so equal turns up and down cancel out: a usual notch of 120 units scales by
    // about 1.2, and -120 by its inverse.
    const double factor = std::pow(1.0015, event->angleDelta().y());
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    scale(factor, factor);
}

// Fitting the whole map again replaces any zoom made with the wheel. Before the first load there
// is nothing to fit.
void MapView::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    if (!m_boxes.isEmpty())
        fitInView(sceneRect(), Qt::KeepAspectRatio);
}

} // namespace studio
