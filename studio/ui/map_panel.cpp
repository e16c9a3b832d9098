// The map panel's wiring: the design's storyboard explores every screen, the view draws it, the buttons zoom it,
// the count says what is left.
#include "studio/ui/map_panel.h"
#include "studio/session/live_device.h"
#include "studio/session/design_storyboard.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace studio {

namespace {
// Zooming out uses the inverse, 1 / 1.25 = 0.8, so one step in and one step out lead back to the
// same zoom.
constexpr double kZoomStep = 1.25;
}

MapPanel::MapPanel(LiveDevice &device, QWidget *parent) : QWidget(parent), m_device(device)
{
    m_view = new MapView;
    m_status = new QLabel;
    m_status->setWordWrap(true);
    m_count = new QLabel;
    m_count->setObjectName("mapCount");
    m_count->setWordWrap(true);
    m_zoom = new QLabel;
    m_zoom->setObjectName("mapZoom");
    // Rounds to a whole percentage: a zoom of 1.25 shows as "125 %". The last % has no digit after
    // it, so arg() leaves it as it is.
    const auto showZoom = [this](double zoom) { m_zoom->setText(QString("%1 %").arg(qRound(zoom * 100))); };
    // Called once by hand, since zoomChanged comes only when the zoom changes.
    showZoom(m_view->zoom());
    connect(m_view, &MapView::zoomChanged, this, showZoom);

    auto *bar = new QHBoxLayout;
    const auto addZoom = [&](const char *name, const QString &text, const QString &button, const QKeySequence &key,
                             auto act) {
        // One action serves both the tool button and, through zoomActions(), the window's menu.
        // The button takes the short icon text, while the menu has the full text.
        auto *action = new QAction(text, this);
        action->setIconText(button);
        action->setShortcut(key);
        action->setToolTip(QString("%1 (%2)").arg(text, key.toString(QKeySequence::NativeText)));
        connect(action, &QAction::triggered, this, act);
        auto *tool = new QToolButton;
        tool->setObjectName(name);
        tool->setDefaultAction(action);
        bar->addWidget(tool);
        m_zoomActions << action;
    };
    // The order of these calls is the order of the buttons and of the list zoomActions() returns.
    addZoom("mapZoomOut", "Zoom the map out", "\u2212", QKeySequence::ZoomOut,
            [this] { m_view->zoomBy(1 / kZoomStep); });
    addZoom("mapZoomIn", "Zoom the map in", "+", QKeySequence::ZoomIn, [this] { m_view->zoomBy(kZoomStep); });
    addZoom("mapActualSize", "The map at 100 %", "100 %", QKeySequence("Ctrl+1"), [this] { m_view->setZoom(1); });
    addZoom("mapFit", "The whole map in view", "Fit", QKeySequence("Ctrl+0"), [this] { m_view->fit(); });
    bar->addWidget(m_zoom);
    bar->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_count);
    layout->addWidget(m_view, 1);
    layout->addLayout(bar);
    layout->addWidget(m_status);
    m_status->setText("Current screen: yellow; visited: green; transitions taken: blue. "
                      "Rest the pointer on a screen to see it.");
}

void MapPanel::load(const QString &folder) { drawn(m_view->load(folder)); }

void MapPanel::follow(DesignStoryboard &storyboard)
{
    m_count->setText("Drawing every screen for the state map…");
    // Nothing is drawn until the next update. The captured reference holds as long as it is
    // needed, because the connection ends with the storyboard, its sender, or with this panel.
    connect(&storyboard, &DesignStoryboard::updated, this, [this, &storyboard] { drawn(m_view->load(storyboard.map())); });
}

// Both ways of loading end here with the view's answer: a problem replaces the count, and an empty
// string leads to a refresh.
void MapPanel::drawn(const QString &problem)
{
    if (!problem.isEmpty()) {
        m_count->setText(problem);
        return;
    }
    // Forces the refresh past its early return: freshly drawn boxes and edges have no marks yet,
    // though the device may not have changed. This relies on no coverage revision being -1.
    m_revision = -1;
    refresh();
}

void MapPanel::refresh()
{
    if (!m_view->loaded())
        return;
    const std::optional<Pair> current = m_device.on() ? std::optional<Pair>(m_device.pair()) : std::nullopt;
    const QString now = current ? pairName(*current) : QString();
    // The revision covers what was visited and taken, the name where the device is now. An empty
    // name stands for a device that is off.
    if (m_device.coverage().revision() == m_revision && now == m_current)
        return;
    m_revision = m_device.coverage().revision();
    m_current = now;
    m_view->show(m_device.coverage(), current);
    m_count->setText(count());
}

// Counts against the transitions of the map in the view. With 3 of 10 screens visited and 4 of 25
// transitions taken, it reports 7 screens and 21 transitions untried.
QString MapPanel::count() const
{
    const CoverageCount c = m_device.coverage().count(m_view->transitions());
    return QString("Visited %1 of %2 screens and %3 of %4 transitions; %5 screens and %6 transitions still untried.")
        .arg(c.pairsVisited)
        .arg(c.pairs)
        .arg(c.transitionsTaken)
        .arg(c.transitions)
        .arg(c.pairs - c.pairsVisited)
        .arg(c.transitions - c.transitionsTaken);
}

} // namespace studio
