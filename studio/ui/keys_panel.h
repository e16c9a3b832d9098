// The Keys dock: the design's key map as a table (screens, key, action, enabled), the rows of the
// screen the live device shows first. An action chosen in the table, or a button enabled or not
// on the screen shown, is a design edit like any other: undone with Ctrl+Z, saved into the file.
#pragma once

#include "studio/explore/state_map.h"

#include <QWidget>
#include <memory>

class QLabel;
class QTableWidget;
class QTableWidgetItem;
struct Design;

namespace studio {

class DesignDocument;
class DesignStoryboard;
class LiveDevice;

class KeysPanel : public QWidget {
    Q_OBJECT
public:
    enum Column { ScreensColumn, KeyColumn, ActionColumn, EnabledColumn };

    KeysPanel(DesignDocument &document, LiveDevice &device, DesignStoryboard &storyboard, QWidget *parent = nullptr);

    // Follows the design, the screen shown and the screens reached: call after any of them changed.
    void refresh();
    QTableWidget *table() const { return m_table; }

private:
    void fill();
    void edited(QTableWidgetItem *item);

    DesignDocument &m_document;
    LiveDevice &m_device;
    DesignStoryboard &m_storyboard;
    QLabel *m_where;
    QTableWidget *m_table;
    std::shared_ptr<const Design> m_shownDesign, m_filledDesign;   // asked for, and in the table
    std::optional<Pair> m_shownPair, m_filledPair;
    std::size_t m_shownScreens = 0;
    bool m_filling = false;
    bool m_fillAsked = false;
};

} // namespace studio
