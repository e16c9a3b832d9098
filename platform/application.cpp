// The program file's name, the preferences file's place and the pump for waiting events.
#include "platform/application.h"
#include "platform/context.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

// Names the program file, derives the preferences path from it, and ties waiting events and
// termination signals to Qt's event loop. A name found in the context wins over the path Qt
// reports, and preferencesPlace follows whichever applies. The application object must exist
// before quitOnTerminationSignals, which makes it the notifier's parent.
QString programFileName()
{
    const QString &named = Context::inherited(&Context::programFileName);
    return named.isEmpty() ? QCoreApplication::applicationFilePath() : named;
}

void setProgramFileName(const QString &path) { Context::process().programFileName = path; }

PreferencesPlace preferencesPlace()
{
    const QString beside = changeFileExt(programFileName(), ".Ini");
    const QFileInfo file(beside);
    const QByteArray folder = QFile::encodeName(file.absolutePath());
    // errno is read only after access has failed, so a stale value cannot count.
    const bool folderWritable = ::access(folder.constData(), W_OK) == 0 || errno == ENOENT;
    if (folderWritable || (file.exists() && ::access(QFile::encodeName(beside).constData(), W_OK) == 0))
        return {beside, false};
    // For an unwritable /usr/bin/clock the result is clock/clock.Ini under the configuration
    // folder.
    const QString program = QFileInfo(programFileName()).completeBaseName();
    return {QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/" + program + "/"
                + file.fileName(),
            true};
}

void processMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

namespace {
// A signal handler may only write a byte; the event loop reads it and quits.
int g_signalPipe[2] = {-1, -1};

void onTerminationSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_signalPipe[1], &byte, 1);
}
} // namespace

void quitOnTerminationSignals()
{
    // A descriptor already set means an earlier call did the work; if no socket pair can be made,
    // the signals keep their previous handling.
    if (g_signalPipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char byte;
        [[maybe_unused]] const ssize_t n = ::read(g_signalPipe[0], &byte, 1);
        QCoreApplication::quit();
    });
    // The handlers go in last, so the socket and its reader are ready for the first signal.
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal : {SIGINT, SIGTERM, SIGHUP})
        sigaction(signal, &action, nullptr);
}

} // namespace platform

namespace platform {

QString changeFileExt(const QString &path, const QString &ext)
{
    // A dot before the file name belongs to a folder: /opt/v1.2/clock becomes /opt/v1.2/clock.Ini.
    // Without a slash, -1 + 1 starts the name at 0.
    const qsizetype nameStart = path.lastIndexOf('/') + 1;
    const qsizetype dot = path.lastIndexOf('.');
    return (dot >= nameStart ? path.left(dot) : path) + ext;
}

} // namespace platform
