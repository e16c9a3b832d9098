// The storyboard beside the device: every reachable screen in the design being edited,
// the ones an edit changed since the design was saved marked; a double-click asks for
// the live device to be taken to a screen.
#pragma once

#include <QWidget>

class QLabel;
class QListWidget;

namespace studio {

class DesignStoryboard;

class StoryboardPanel : public QWidget {
    Q_OBJECT
public:
    explicit StoryboardPanel(DesignStoryboard &storyboard, QWidget *parent = nullptr);

    // Re-draws every screen from the storyboard.
    void refresh();
    QListWidget *list() const { return m_list; }

signals:
    void shown();                            // the storyboard is only made while someone can see it
    void screenChosen(const QString &pair);  // "tsClock-tdClock"

protected:
    void showEvent(QShowEvent *event) override;

private:
    DesignStoryboard &m_storyboard;
    QLabel *m_summary;
    QListWidget *m_list;
};

} // namespace studio
