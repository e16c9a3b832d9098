// The program file's name and the pump for waiting events.
#include "platform/application.h"

#include <QCoreApplication>

namespace platform {

namespace {
QString g_programFileName;
}

QString programFileName()
{
    return g_programFileName.isEmpty() ? QCoreApplication::applicationFilePath() : g_programFileName;
}

void setProgramFileName(const QString &path) { g_programFileName = path; }

void processMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

} // namespace platform

namespace platform {

QString changeFileExt(const QString &path, const QString &ext)
{
    const qsizetype nameStart = path.lastIndexOf('/') + 1;
    const qsizetype dot = path.lastIndexOf('.');
    return (dot >= nameStart ? path.left(dot) : path) + ext;
}

} // namespace platform
