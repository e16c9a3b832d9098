// The state map panel: the map, its zoom controls, what is still untried, and where the map comes from.
#pragma once

#include "studio/ui/map_view.h"

#include "model/design.h"

#include <QWidget>
#include <memory>

class QAction;
class QLabel;

namespace studio {

class LiveDevice;
class LiveStoryboard;

class MapPanel : public QWidget {
    Q_OBJECT
public:
    MapPanel(LiveDevice &device, QWidget *parent = nullptr);

    // Draws the storyboard in `folder`; with none, the device's own, explored in this process.
    void load(const QString &folder = QString());
    // The pictures of the device's own storyboard in `design` (as saved), drawn again when it changes.
    void setDesign(std::shared_ptr<const Design> design);
    // Follows the device: call after it changed.
    void refresh();

    MapView *view() const { return m_view; }
    QString count() const;
    // Zoom in, out, 100 % and fit, with their keys, for the window's menu.
    QList<QAction *> zoomActions() const { return m_zoomActions; }

private:
    void draw(const QString &folder);

    LiveDevice &m_device;
    MapView *m_view;
    QLabel *m_status;
    QLabel *m_count;
    QLabel *m_zoom;
    QList<QAction *> m_zoomActions;
    LiveStoryboard *m_storyboard = nullptr;
    std::shared_ptr<const Design> m_design;
    int m_revision = -1;
    QString m_current;
};

} // namespace studio
