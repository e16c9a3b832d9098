// The state map panel: the map, its zoom controls, what is still untried, and where the map comes from.
#pragma once

#include "studio/ui/map_view.h"

#include <QWidget>

class QAction;
class QLabel;

namespace studio {

class DesignStoryboard;
class LiveDevice;

class MapPanel : public QWidget {
    Q_OBJECT
public:
    MapPanel(LiveDevice &device, QWidget *parent = nullptr);

    // Draws the storyboard in `folder`.
    void load(const QString &folder);
    // Draws the design being edited as `storyboard` explores it, each time it does.
    void follow(DesignStoryboard &storyboard);
    // Follows the device: call after it changed.
    void refresh();

    MapView *view() const { return m_view; }
    QString count() const;
    // Zoom in, out, 100 % and fit, with their keys, for the window's menu.
    QList<QAction *> zoomActions() const { return m_zoomActions; }

private:
    void drawn(const QString &problem);

    LiveDevice &m_device;
    MapView *m_view;
    QLabel *m_status;
    QLabel *m_count;
    QLabel *m_zoom;
    QList<QAction *> m_zoomActions;
    int m_revision = -1;
    QString m_current;
};

} // namespace studio
