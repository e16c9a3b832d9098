// The review dock: the accepted storyboard to review against, the changed screens by cause with
// their accepted and new pictures, and Accept and Reject for the group or the screen selected.
#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace studio {

class StoryboardReview;
struct StateMap;

class ReviewPanel : public QWidget {
    Q_OBJECT
public:
    // `explored` gives the design's storyboard, explored now if it was not yet.
    ReviewPanel(StoryboardReview &review, std::function<const StateMap &()> explored, QWidget *parent = nullptr);

    void setAcceptedFolder(const QString &folder);
    void reviewNow();
    void acceptSelected();
    void rejectSelected();
    QTreeWidget *tree() const { return m_tree; }
    QLabel *summary() const { return m_summary; }
    // The whole summary; the label shows as much of it as its width allows.
    QString summaryText() const;

signals:
    void acceptedFolderChanged(const QString &folder);

private:
    void refresh();
    QStringList selectedScreens() const;
    void say(const QString &text);
    QTreeWidgetItem *addItem(QTreeWidgetItem *parent, const QString &text, const QStringList &screens,
                             const QString &tip);
    QTreeWidgetItem *addGroup(const QString &text, const QStringList &screens, const QString &tip);

    StoryboardReview &m_review;
    std::function<const StateMap &()> m_explored;
    QLineEdit *m_folder;
    QLabel *m_summary;
    QTreeWidget *m_tree;
    QPushButton *m_accept, *m_reject;
};

} // namespace studio
