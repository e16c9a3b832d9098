// The live state map: Graphviz's layout drawn in a graphics view, the current
// pair highlighted, visited pairs and taken transitions marked, and each
// pair's screenshot shown when the pointer rests on it. The designer zooms
// (Ctrl+wheel, zoomBy, fit) and pans (drag, wheel, scroll bars); the labels are
// drawn at the view's scale.
#pragma once

#include "studio/explore/state_map.h"
#include "studio/session/coverage.h"
#include "studio/explore/map_layout.h"

#include <QGraphicsView>
#include <QMap>

class QGraphicsPathItem;
class QGraphicsPolygonItem;
class QGraphicsRectItem;

namespace studio {

class MapView : public QGraphicsView {
    Q_OBJECT
public:
    explicit MapView(QWidget *parent = nullptr);

    // The key of a pair's box's item data that names the pair ("tsClock-tdClock").
    static constexpr int PairKey = 0;

    // Draws the storyboard in `folder` (state-map.dot, transitions.md, the PNGs);
    // returns why it cannot, or an empty string.
    QString load(const QString &folder);
    // Draws a map explored in memory; laid out again only where its graph changed.
    QString load(const StateMap &map);
    bool loaded() const { return !m_boxes.isEmpty(); }
    const std::vector<Transition> &transitions() const { return m_transitions; }

    // Marks what the designer has done so far and where the device is now.
    void show(const Coverage &coverage, std::optional<Pair> current);
    // For tests and the count: the pair drawn as current, and the edges drawn as taken.
    QString current() const { return m_current; }
    QStringList takenEdges() const;
    // What the pointer resting on a pair's box shows: its name and its screen's picture.
    QString toolTipOf(const QString &pair) const;

    // The scale of the map on screen: 1 draws the labels at their size in points.
    double zoom() const { return transform().m11(); }
    void zoomBy(double factor);
    void setZoom(double zoom);
    // The whole map in view, kept so while the view changes size, until the designer zooms.
    void fit();

signals:
    void zoomChanged(double zoom);

protected:
    bool viewportEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    // Until the designer zooms: the whole map when it reads so, else 1. Fit: the whole map, however small.
    enum class Scaling { Readable, Fit, Chosen };

    // Lays out the graph and draws its boxes and edges; the caller gives the transitions and pictures.
    QString draw(const QByteArray &dot);
    void scaleTo(double zoom);
    void follow();                           // keeps the current pair in view
    double fitZoom() const;
    void applyScaling();

    struct Edge {
        QString from, to;
        QGraphicsPathItem *line;
        QGraphicsPolygonItem *head;
        bool taken = false;
    };

    QMap<QString, QGraphicsRectItem *> m_boxes;   // by pair name
    std::vector<Edge> m_edges;
    std::vector<Transition> m_transitions;
    QMap<QString, QImage> m_pictures;        // by pair name, shown when the pointer rests on its box
    QByteArray m_dot;                        // the graph laid out
    QString m_current;
    Scaling m_scaling = Scaling::Readable;
};

} // namespace studio
