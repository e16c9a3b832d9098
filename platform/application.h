// The program file's name, where its preferences live, the pending-event pump, the ending on a termination signal.
#pragma once

#include <QString>

namespace platform {

// Full path of the program file, as the context device code runs in names it.
QString programFileName();
// Names it for the process's context; tests may point it elsewhere.
void setProgramFileName(const QString &path);

// Where the preferences file lives: beside the program file, named as it is
// with the extension ".Ini", where the user may write it (a writable folder,
// or a writable file already there), or where the folder is missing, which the
// save reports as for any file. A copy installed where only root writes keeps
// it in the user's configuration folder instead, made by the first save:
// $XDG_CONFIG_HOME/<program>/<program>.Ini, ~/.config when XDG_CONFIG_HOME is unset.
struct PreferencesPlace {
    QString fileName;
    bool userFolder = false;                 // in the user's configuration folder
};
PreferencesPlace preferencesPlace();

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
