// Where a command will write, checked before it starts, with the reason the system gives when it cannot.
#pragma once

#include <QString>

namespace studio {

// Why this user cannot write into the folder `dir`: it, or where it is missing the
// nearest folder above it, must be a folder that takes new files. Empty when it can.
QString folderProblem(const QString &dir);
// Why this user cannot write the file `file`: its folder must exist and take new
// files (a file is replaced by a new one beside it), and it must be no folder. Empty when it can.
QString fileProblem(const QString &file);

// The same on standard error, as "COMMAND: cannot write into DIR: REASON"; false when it cannot.
bool canWriteFolder(const QString &command, const QString &dir);
bool canWriteFile(const QString &command, const QString &file);

} // namespace studio
