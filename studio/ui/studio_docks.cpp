// Placing the docks, and saving and restoring them with the window's geometry.
#include "studio/ui/studio_docks.h"
#include "studio/ui/screen_fit.h"
#include "studio/session/studio_settings.h"

#include <QDockWidget>
#include <QHelpEvent>
#include <QLabel>
#include <QRegularExpression>
#include <QMainWindow>
#include <QStyle>
#include <QTimer>
#include <QToolTip>

namespace studio {

namespace {
// Raised when the docks change, so that an older saved layout is not applied to them.
constexpr int kLayoutVersion = 1;

// Whether a word of a wrapped label, or a line of another, is wider than the label.
bool cut(const QLabel &label)
{
    const QRegularExpression breaks(label.wordWrap() ? "\\s+" : "\n");
    for (const QString &piece : label.text().split(breaks))
        if (label.fontMetrics().horizontalAdvance(piece) > label.contentsRect().width())
            return true;
    return false;
}

// A label of a dock asks for no width of its own: a long status line or path is cut
// at the dock's edge, never widening the dock against the device, and a label
// narrower than its text shows the whole text as its tooltip.
class WholeTextTips : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *label = qobject_cast<QLabel *>(watched);
        if (event->type() != QEvent::ToolTip || !label || !label->toolTip().isEmpty() ||
            !cut(*label))
            return false;
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), label->text(), label);
        return true;
    }
};

void keepNarrow(QWidget *panel, QObject *tips)
{
    for (QLabel *label : panel->findChildren<QLabel *>()) {
        label->setMinimumWidth(1);
        label->installEventFilter(tips);
    }
}
}

StudioDocks::StudioDocks(QMainWindow &window, StudioSettings &settings) : m_window(window), m_settings(settings)
{
    m_window.setDockOptions(QMainWindow::AnimatedDocks | QMainWindow::AllowNestedDocks |
                            QMainWindow::AllowTabbedDocks);
    m_window.setTabPosition(Qt::AllDockWidgetAreas, QTabWidget::North);
    m_tips = new WholeTextTips(&m_window);
}

QDockWidget *StudioDocks::add(const char *name, const QString &title, QWidget *panel)
{
    auto *dock = new QDockWidget(title, &m_window);
    dock->setObjectName(name);
    dock->setWidget(panel);
    keepNarrow(panel, m_tips);
    m_docks << dock;
    return dock;
}

void StudioDocks::restore(QDockWidget *top, const QList<QDockWidget *> &tabbed, QSize wanted, int centralWidth)
{
    m_top = top;
    m_tabbed = tabbed;
    m_centralWidth = centralWidth;
    placeFirst();
    const bool placed = m_window.restoreGeometry(m_settings.windowGeometry());
    if (!placed)
        fitOnScreen(m_window, wanted);
    m_window.restoreState(m_settings.dockLayout(), kLayoutVersion);
    // Before the window is shown its layout has not its size yet: the docks' widths are
    // set again once it has, or the width the window gains goes to the docks.
    QTimer::singleShot(0, &m_window, [this, placed] {
        if (!placed || !m_window.restoreState(m_settings.dockLayout(), kLayoutVersion))
            fitDocks();
    });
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
