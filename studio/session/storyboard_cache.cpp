// Making the cached storyboard: explore writes into a folder of its own, renamed into place when whole.
#include "studio/session/storyboard_cache.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace studio {

namespace {

bool complete(const QString &folder)
{
    return QFileInfo::exists(folder + "/transitions.md") && QFileInfo::exists(folder + "/state-map.dot");
}

QString partFolder() { return StoryboardCache::folder() + ".part"; }

} // namespace

StoryboardCache::StoryboardCache(QObject *parent) : QObject(parent)
{
    m_explore.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_explore.setStandardOutputFile(QProcess::nullDevice());
    connect(&m_explore, &QProcess::finished, this, &StoryboardCache::finished);
    // A process that fails to start never emits finished(), so it is reported here; a crash does
    // emit it, and reporting that here too would send failed() twice.
    connect(&m_explore, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            emit failed("cannot start " + m_explore.program() + ": " + m_explore.errorString());
    });
}

StoryboardCache::~StoryboardCache()
{
    if (busy()) {
        m_explore.kill();
        m_explore.waitForFinished(5000);
    }
}

// One folder per build: another build may draw other screens.
QString StoryboardCache::folder()
{
    const QFileInfo program(QCoreApplication::applicationFilePath());
    // Path, size and modification time stand for the build, so a rebuild in place gets a new name;
    // 16 hex digits are the first 8 bytes of the digest.
    const QByteArray build = QCryptographicHash::hash(
        (program.absoluteFilePath() + QString::number(program.size()) +
         QString::number(program.lastModified().toMSecsSinceEpoch())).toUtf8(),
        QCryptographicHash::Sha1).toHex().left(16);
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + "/storyboard-" + build;
}

void StoryboardCache::request()
{
    if (complete(folder())) {
        emit ready(folder());
        return;
    }
    // The ready() or failed() of the child already running answers this request too.
    if (busy())
        return;
    // Files left by a run that was cut short could otherwise make complete() accept a new run that
    // drew nothing.
    QDir(partFolder()).removeRecursively();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    m_explore.setProcessEnvironment(env);
    m_explore.start(QCoreApplication::applicationFilePath(), {"explore", "--out", partFolder()});
}

void StoryboardCache::finished(int code, QProcess::ExitStatus status)
{
    // explore exits 1 for a finding in the device; the map it drew is still the map.
    if (status != QProcess::NormalExit || !complete(partFolder())) {
        emit failed(QString("harlonpell-studio explore ended with status %1 and drew no map").arg(code));
        return;
    }
    // A rename does not replace an existing folder, so an incomplete one has to go first.
    QDir(folder()).removeRecursively();
    if (!QDir().rename(partFolder(), folder())) {
        emit failed("cannot move the storyboard into " + folder());
        return;
    }
    emit ready(folder());
}

} // namespace studio
