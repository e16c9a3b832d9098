// The studio window's panels as docks the designer moves, stacks, floats or
// closes: each named for the saved layout, their first places beside the
// device, and the layout and the window's geometry kept in the studio's settings.
#pragma once

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>

class QDockWidget;
class QMainWindow;
class QObject;
class QWidget;

namespace studio {

class StudioSettings;

class StudioDocks {
public:
    StudioDocks(QMainWindow &window, StudioSettings &settings);

    // A dock holding `panel`, named `name` in the saved layout.
    QDockWidget *add(const char *name, const QString &title, QWidget *panel);
    const QList<QDockWidget *> &docks() const { return m_docks; }

    // The docks and the window as the designer left them; the first time,
    // `top` above the tabs of `tabbed` right of the device, in a window of
    // `wanted` size where the screen has room, the docks taking the width
    // that the device's `centralWidth` leaves.
    void restore(QDockWidget *top, const QList<QDockWidget *> &tabbed, QSize wanted, int centralWidth);
    void save() const;
    // Every dock back where it was the first time, shown and docked, whatever
    // the designer did with them since.
    void reset();

private:
    // `top` above the tabs of `tabbed`, every dock shown and docked.
    void placeFirst();
    // The docks take the width the device leaves in the window.
    void fitDocks();

    QMainWindow &m_window;
    StudioSettings &m_settings;
    QList<QDockWidget *> m_docks;
    QObject *m_tips = nullptr;               // the whole text of a label cut at its dock's edge
    QDockWidget *m_top = nullptr;
    QList<QDockWidget *> m_tabbed;
    int m_centralWidth = 0;
};

} // namespace studio
