// The program file's name, the pending-event pump, the ending on a termination signal.
#pragma once

#include <QString>

namespace platform {

// Full path of the program file, as the context device code runs in names it.
QString programFileName();
// Names it for the process's context; tests may point it elsewhere.
void setProgramFileName(const QString &path);

// Handles every waiting event, then returns.
void processMessages();

// SIGINT, SIGTERM and SIGHUP leave the event loop as closing the window does:
// nothing is saved and the program ends with status 0.
void quitOnTerminationSignals();

} // namespace platform

namespace platform {

// path with the extension of its file name (from the last dot) replaced by
// ext; a file name without a dot gets ext appended.
QString changeFileExt(const QString &path, const QString &ext);

} // namespace platform
