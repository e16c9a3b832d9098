// The storyboard that the live map draws: every screen explored in the studio's
// own process, from the storyboard's fixed start, into a folder the map reads.
#pragma once

#include <QObject>
#include <QTemporaryDir>

namespace studio {

class LiveStoryboard : public QObject {
    Q_OBJECT
public:
    explicit LiveStoryboard(QObject *parent = nullptr);

    // Makes the storyboard once control is back in the event loop, so that
    // the window is drawn first; ready() follows at once when it is made.
    void request();
    QString folder() const { return m_made ? m_folder.path() : QString(); }

signals:
    void ready(const QString &folder);
    void failed(const QString &why);

private:
    void make();

    QTemporaryDir m_folder;
    bool m_made = false;
    bool m_asked = false;
};

} // namespace studio
