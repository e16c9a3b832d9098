// The storyboard that the live map draws: made once per build of the studio by
// `harlonpell-studio explore` in a child process (the device's seams are
// process-wide), and kept in the per-user cache folder.
#pragma once

#include <QObject>
#include <QProcess>

namespace studio {

class StoryboardCache : public QObject {
    Q_OBJECT
public:
    explicit StoryboardCache(QObject *parent = nullptr);
    ~StoryboardCache() override;

    // Where this build's storyboard lies, made or not.
    static QString folder();
    // Emits ready() at once when the storyboard is there, else makes it first.
    void request();
    bool busy() const { return m_explore.state() != QProcess::NotRunning; }

signals:
    void ready(const QString &folder);
    void failed(const QString &why);

private:
    void finished(int code, QProcess::ExitStatus status);

    QProcess m_explore;
};

} // namespace studio
