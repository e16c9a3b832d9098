// The storyboard that the live map draws: every screen explored in the studio's
// own process, from the storyboard's fixed start, into a folder the map reads.
#pragma once

#include "model/design.h"

#include <QObject>
#include <QTemporaryDir>
#include <memory>

namespace studio {

class LiveStoryboard : public QObject {
    Q_OBJECT
public:
    explicit LiveStoryboard(QObject *parent = nullptr);

    // Makes the storyboard in `design` (none: the built-in one) once control
    // is back in the event loop, so that the window is drawn first; ready()
    // follows at once when it is made in that design.
    void request(std::shared_ptr<const Design> design = nullptr);
    QString folder() const { return m_made ? m_folder.path() : QString(); }

signals:
    void ready(const QString &folder);
    void failed(const QString &why);

private:
    void make();

    QTemporaryDir m_folder;
    std::shared_ptr<const Design> m_design;
    bool m_made = false;
    bool m_asked = false;
};

} // namespace studio
