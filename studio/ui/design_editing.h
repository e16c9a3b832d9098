// Designs in the studio window: the document, the property panel and pick mode, the
// storyboard, keys, costs and review docks, the Design menu and the design's part of the window's title.
#pragma once

#include <QObject>
#include <functional>
#include <memory>

class QAction;
class QMainWindow;
class QMenu;
class QWidget;

namespace studio {

class DesignDocument;
class DesignFileBar;
class CostsPanel;
class DesignStoryboard;
class DeviceArea;
class PickOverlay;
class PropertyPanel;
class KeyShortcuts;
class KeysPanel;
class LiveDevice;
class ReviewPanel;
class StoryboardPanel;
class StoryboardReview;
class Ticker;

class DesignEditing : public QObject {
    Q_OBJECT
public:
    // `settle` times the second read of a design file caught half written.
    DesignEditing(QMainWindow &window, LiveDevice &device, DeviceArea &area, KeyShortcuts &keys,
                  std::function<void(const QString &)> say, std::unique_ptr<Ticker> settle);
    ~DesignEditing() override;

    // Opens FILE as the design; returns why it cannot, or an empty string.
    QString open(const QString &file);
    // Opens FILE as the window starts: a file with errors leaves the built-in design, and its
    // errors show in the status bar and the Properties dock, brought into view, until it is mended.
    void openAtStart(const QString &file);
    void addMenu(QMenu *menu);
    // "design.yaml", or "built-in design", with "*" while unsaved.
    QString titlePart() const;

    DesignDocument &document() { return *m_document; }
    DesignStoryboard &storyboard() { return *m_storyboard; }
    PropertyPanel *properties() const { return m_properties; }
    StoryboardPanel *storyboardPanel() const { return m_storyboardPanel; }
    ReviewPanel *reviewPanel() const { return m_reviewPanel; }
    KeysPanel *keysPanel() const { return m_keysPanel; }
    CostsPanel *costsPanel() const { return m_costsPanel; }
    StoryboardReview &review() { return *m_review; }
    PickOverlay *overlay() const { return m_overlay; }
    QAction *pickAction() const { return m_pick; }

    // The design's storyboard explored after every change, not only while the Storyboard dock shows.
    void exploreAlways();
    void requestStoryboard();

    void askOpen();
    // Asks for a file when it has none, and before writing over the file where it
    // has an error; where it changed on disk, saving keeps the edits.
    bool save();
    bool saveAs();

signals:
    void titleChanged();

private:
    QString elementAt(QPoint hostPoint) const;
    QRect elementRect(const QString &element) const;
    void nudge(int dx, int dy);
    void designChanged();
    bool saveInto(const QString &file);

    QMainWindow &m_window;
    LiveDevice &m_device;
    DeviceArea &m_area;
    KeyShortcuts &m_keys;
    std::function<void(const QString &)> m_say;
    std::unique_ptr<DesignDocument> m_document;
    std::unique_ptr<DesignStoryboard> m_storyboard;
    std::unique_ptr<StoryboardReview> m_review;
    PropertyPanel *m_properties;
    StoryboardPanel *m_storyboardPanel;
    ReviewPanel *m_reviewPanel;
    KeysPanel *m_keysPanel;
    CostsPanel *m_costsPanel;
    PickOverlay *m_overlay;
    DesignFileBar *m_fileBar;
    QAction *m_pick;
    bool m_exploreAlways = false;
};

} // namespace studio
