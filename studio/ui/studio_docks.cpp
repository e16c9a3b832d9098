// Placing the docks, and saving and restoring them with the window's geometry.
#include "studio/ui/studio_docks.h"
#include "studio/ui/screen_fit.h"
#include "studio/session/studio_settings.h"

#include <QDockWidget>
#include <QMainWindow>
#include <QStyle>

namespace studio {

namespace {
// Raised when the docks change, so that an older saved layout is not applied to them.
constexpr int kLayoutVersion = 1;
}

StudioDocks::StudioDocks(QMainWindow &window, StudioSettings &settings) : m_window(window), m_settings(settings)
{
    m_window.setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowNestedDocks |
                            QMainWindow::AllowTabbedDocks);
    m_window.setTabPosition(Qt::AllDockWidgetAreas, QTabWidget::North);
}

QDockWidget *StudioDocks::add(const char *name, const QString &title, QWidget *panel)
{
    auto *dock = new QDockWidget(title, &m_window);
    dock->setObjectName(name);
    dock->setWidget(panel);
    m_docks << dock;
    return dock;
}

void StudioDocks::restore(QDockWidget *top, const QList<QDockWidget *> &tabbed, QSize wanted, int centralWidth)
{
    m_top = top;
    m_tabbed = tabbed;
    m_centralWidth = centralWidth;
    placeFirst();
    if (!m_window.restoreGeometry(m_settings.windowGeometry())) {
        fitOnScreen(m_window, wanted);
        fitDocks();
    }
    m_window.restoreState(m_settings.dockLayout(), kLayoutVersion);
}

void StudioDocks::placeFirst()
{
    for (QDockWidget *dock : m_docks) {      // out of any tab, split or float
        dock->setFloating(false);
        m_window.removeDockWidget(dock);
    }
    m_window.addDockWidget(Qt::RightDockWidgetArea, m_top);
    m_window.addDockWidget(Qt::RightDockWidgetArea, m_tabbed.first());
    for (QDockWidget *dock : m_tabbed.mid(1))
        m_window.tabifyDockWidget(m_tabbed.first(), dock);
    for (QDockWidget *dock : m_docks)
        dock->show();
    m_tabbed.first()->raise();
}

void StudioDocks::fitDocks()
{
    const int separator = m_window.style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, &m_window);
    m_window.resizeDocks({m_top}, {m_window.width() - m_centralWidth - separator}, Qt::Horizontal);
}

void StudioDocks::reset()
{
    placeFirst();
    fitDocks();
    save();
}

void StudioDocks::save() const
{
    m_settings.setWindowGeometry(m_window.saveGeometry());
    m_settings.setDockLayout(m_window.saveState(kLayoutVersion));
}

} // namespace studio
