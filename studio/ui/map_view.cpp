// Drawing the map: boxes, splines and arrow heads as graphics items whose colours follow the session;
// the zoom the designer picks, or the one that reads.
#include "studio/ui/map_view.h"
#include "studio/explore/storyboard.h"

#include <QBuffer>
#include <QFile>
#include <QHelpEvent>
#include <QToolTip>
#include <QGraphicsPathItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtMath>
#include <algorithm>
#include <utility>

namespace studio {

namespace {

const QColor kUnvisited("#f0f0f0"), kVisited("#c8e6c9"), kCurrent("#ffd54f");
const QColor kEdge("#9e9e9e"), kTaken("#1565c0");

constexpr double kMinZoom = 0.1, kMaxZoom = 8;
// The smallest zoom whose labels read well; a map that fits only smaller opens at 1.
constexpr double kReadableZoom = 0.8;
constexpr double kWheelNotch = 1.25;         // the zoom of one notch of Ctrl+wheel

// Builds a triangle from the tip back to the level of `from`, its corners turned 0.45 radians to
// either side. From (0,0) to a tip at (10,0), the corners are near (1, 4.4) and (1, -4.4). The
// sine is negated because QLineF measures angles counter-clockwise while y grows downwards.
QPolygonF arrowHead(QPointF from, QPointF tip)
{
    const QLineF back(tip, from);
    const double angle = qDegreesToRadians(back.angle());
    // When both points are the same, a length of 1 still gives a small head instead of a triangle
    // with no area.
    const double length = back.length() > 0 ? back.length() : 1;
    const double spread = 0.45;
    const auto corner = [&](double turn) {
        return tip + QPointF(std::cos(angle + turn), -std::sin(angle + turn)) * length;
    };
    return QPolygonF({tip, corner(spread), corner(-spread)});
}

} // namespace

MapView::MapView(QWidget *parent) : QGraphicsView(parent)
{
    // setScene does not take ownership, so the view is made the scene's parent.
    setScene(new QGraphicsScene(this));
    setRenderHint(QPainter::Antialiasing);
    setDragMode(QGraphicsView::ScrollHandDrag);
    setFocusPolicy(Qt::NoFocus);             // the arrow keys stay the remote's
    setTransformationAnchor(QGraphicsView::AnchorViewCenter);
    setResizeAnchor(QGraphicsView::AnchorViewCenter);
}

QString MapView::load(const QString &folder)
{
    QFile dot(folder + "/state-map.dot");
    if (!dot.open(QIODevice::ReadOnly))
        return QString("no state-map.dot in %1: %2").arg(folder, dot.errorString());
    // Both files are read before draw() touches the scene, and draw() itself replaces nothing
    // until the layout has succeeded. A failed load therefore leaves the former map, transitions
    // and pictures in place.
    const std::optional<std::vector<Transition>> transitions = readTransitions(folder);
    if (!transitions)
        return "no transitions.md in " + folder;
    const QString problem = draw(dot.readAll());
    if (!problem.isEmpty())
        return problem;
    m_transitions = *transitions;
    m_pictures.clear();
    // A picture that is missing or cannot be read is no error; that pair's tooltip shows only its
    // name.
    for (const QString &name : m_boxes.keys())
        if (const QImage picture(folder + "/" + name + ".png"); !picture.isNull())
            m_pictures.insert(name, picture);
    return {};
}

QString MapView::load(const StateMap &map)
{
    const QByteArray dot = toDot(map);
    // With the same graph text the existing items stay, along with their colours and the scroll
    // position, and only the transitions and pictures are renewed.
    if (dot != m_dot || !loaded())
        if (const QString problem = draw(dot); !problem.isEmpty())
            return problem;
    m_transitions = map.transitions;
    m_pictures.clear();
    for (auto it = map.screens.begin(); it != map.screens.end(); ++it)
        m_pictures.insert(pairName(it.key()), it.value());
    return {};
}

QString MapView::draw(const QByteArray &dot)
{
    QString why;
    const std::optional<MapLayout> layout = layOut(dot, &why);
    if (!layout)
        return why;
    // Clearing the scene deletes the items that m_boxes and m_edges point to, so both must be
    // emptied with it. Emptying m_current makes the next show() scroll to the current pair again.
    scene()->clear();
    m_boxes.clear();
    m_edges.clear();
    m_current.clear();
    m_dot = dot;

    QFont font("Liberation Sans");
    font.setPixelSize(11);
    for (const MapEdge &e : layout->edges) {
        auto *line = scene()->addPath(e.path, QPen(kEdge, 1));
        // The head spans the gap between the end of the spline and the tip. An edge without a path
        // starts at the tip itself, the case for which arrowHead() has its fallback length.
        const QPointF end = e.path.elementCount() ? e.path.currentPosition() : e.tip;
        auto *head = scene()->addPolygon(arrowHead(end, e.tip), QPen(kEdge), QBrush(kEdge));
        auto *label = scene()->addSimpleText(e.inputs.join(", "), font);
        label->setBrush(QColor("#616161"));
        label->setPos(e.labelAt - label->boundingRect().center());
        // `taken` starts false, in step with the grey just drawn; show() repaints only edges whose
        // state differs from it.
        m_edges.push_back({e.from, e.to, line, head});
    }
    for (const MapNode &n : layout->nodes) {
        auto *box = scene()->addRect(n.box, QPen(Qt::black), QBrush(kUnvisited));
        // Above all edges, which lie at 0, or at 0.5 once taken.
        box->setZValue(1);
        box->setData(PairKey, n.name);
        // Splits the name at its first dash, so "tsClock-tdClock" becomes two lines. The text is
        // the box's child, but the box itself stays at position 0,0, so scene coordinates also
        // serve to place the text.
        auto *text = new QGraphicsSimpleTextItem(n.name.section('-', 0, 0) + "\n" + n.name.section('-', 1), box);
        text->setFont(font);
        text->setPos(n.box.center() - text->boundingRect().center());
        m_boxes[n.name] = box;
    }
    setSceneRect(layout->bounds.adjusted(-10, -10, 10, 10));
    applyScaling();
    return {};
}

QString MapView::toolTipOf(const QString &pair) const
{
    const QImage picture = m_pictures.value(pair);
    if (picture.isNull())
        return pair;
    // The picture is embedded in the tooltip's HTML as base64, so no file has to exist for it.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return QString("<b>%1</b><br><img src=\"data:image/png;base64,%2\">").arg(pair, QString::fromLatin1(png.toBase64()));
}

// A box's tooltip is made only when the pointer rests on it.
bool MapView::viewportEvent(QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QGraphicsView::viewportEvent(event);
    const auto *help = static_cast<QHelpEvent *>(event);
    QString name;
    // The pointer may be on the label, which carries no name, so the search climbs to its parent,
    // the box. Edges have neither name nor parent and end up hiding the tooltip.
    for (QGraphicsItem *item = itemAt(help->pos()); item && name.isEmpty(); item = item->parentItem())
        name = item->data(PairKey).toString();
    if (name.isEmpty()) {
        QToolTip::hideText();
        return true;
    }
    QToolTip::showText(help->globalPos(), toolTipOf(name), viewport());
    return true;
}

// Paints every box but only the edges that changed. The current pair's colour wins over visited,
// and it is matched by name.
void MapView::show(const Coverage &coverage, std::optional<Pair> current)
{
    const QString now = current ? pairName(*current) : QString();
    for (auto it = m_boxes.begin(); it != m_boxes.end(); ++it) {
        const std::optional<Pair> p = pairFromName(it.key());
        const bool visited = p && coverage.visited(*p);
        it.value()->setBrush(it.key() == now ? kCurrent : visited ? kVisited : kUnvisited);
        it.value()->setPen(QPen(Qt::black, it.key() == now ? 3 : 1));
    }
    // Scrolls only when the current pair changes, so that a mere change in coverage does not undo
    // the designer's panning. A pair without a box counts as none.
    const QString before = std::exchange(m_current, m_boxes.contains(now) ? now : QString());
    if (m_current != before)
        follow();
    for (Edge &e : m_edges) {
        const std::optional<Pair> from = pairFromName(e.from), to = pairFromName(e.to);
        const bool taken = from && to && coverage.taken(*from, *to);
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

void MapView::zoomBy(double factor)
{
    m_scaling = Scaling::Chosen;
    // The limits stretch to include the present zoom, which fit() may have put outside them. From
    // 0.05, one step in gives 0.0625 instead of jumping to 0.1, and a step out stays at 0.05.
    scaleTo(std::clamp(zoom() * factor, std::min(kMinZoom, zoom()), std::max(kMaxZoom, zoom())));
}

void MapView::setZoom(double zoom)
{
    m_scaling = Scaling::Chosen;
    scaleTo(zoom);
}

void MapView::fit()
{
    m_scaling = Scaling::Fit;
    applyScaling();
}

void MapView::scaleTo(double zoom)
{
    // An unchanged zoom emits no signal.
    if (qFuzzyCompare(zoom, this->zoom()))
        return;
    setTransform(QTransform::fromScale(zoom, zoom));
    emit zoomChanged(zoom);
}

void MapView::follow()
{
    if (QGraphicsRectItem *box = m_boxes.value(m_current))
        ensureVisible(box, 20, 20);
}

// The room the map has without scroll bars, which the whole map does not need.
double MapView::fitZoom() const
{
    const QRectF map = sceneRect();
    const QSize room = maximumViewportSize() - QSize(2, 2);
    if (map.isEmpty() || room.isEmpty())
        return 1;
    // The tighter direction decides: a map of 1000 by 500 in a room of 800 by 600 gives min(0.8,
    // 1.2) = 0.8.
    return std::min(room.width() / map.width(), room.height() / map.height());
}

void MapView::applyScaling()
{
    if (!loaded() || m_scaling == Scaling::Chosen)
        return;
    const double fit = fitZoom();
    // If the map would fit at 0.5, Fit uses 0.5 while Readable opens at 1; from 0.8 upwards both
    // use the fitting zoom.
    scaleTo(m_scaling == Scaling::Fit || fit >= kReadableZoom ? fit : 1.0);
    follow();
}

// Ctrl+wheel zooms about the pointer; the wheel alone scrolls, dragging moves the map.
void MapView::wheelEvent(QWheelEvent *event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    const QPoint pointer = event->position().toPoint();
    const QPointF under = mapToScene(pointer);
    // The anchor is switched off so that scaling does not move the view by itself; the scroll bars
    // below do the placing.
    setTransformationAnchor(QGraphicsView::NoAnchor);
    // A wheel notch is 120 units: 240 zooms by 1.5625, -120 by 0.8, and smaller deltas by a
    // fraction of a step.
    zoomBy(std::pow(kWheelNotch, event->angleDelta().y() / 120.0));
    setTransformationAnchor(QGraphicsView::AnchorViewCenter);
    // How far the point under the pointer has moved on screen. A drift of 30 to the right adds 30
    // to the scroll bar, which brings it back as far as the bar's range allows.
    const QPoint drift = mapFromScene(under) - pointer;
    horizontalScrollBar()->setValue(horizontalScrollBar()->value() + drift.x());
    verticalScrollBar()->setValue(verticalScrollBar()->value() + drift.y());
    event->accept();
}

void MapView::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);
    // Fits the map to the new size unless the designer chose a zoom. fitZoom() ignores scroll
    // bars, so their coming and going does not alter the result.
    applyScaling();
}

} // namespace studio
