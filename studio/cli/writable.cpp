// The checks of an output: stat and access on the folder that would take the new files, errno in words.
#include "studio/cli/writable.h"
#include "studio/cli/console.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace studio {

namespace {

// The system's words for an errno value, in lower case as the studio's messages are.
QString reason(int error)
{
    QString text = QString::fromLocal8Bit(std::strerror(error));
    if (!text.isEmpty())
        text[0] = text[0].toLower();
    return text;
}

// Why `dir`, which must exist, takes no new files; empty when it does.
QString folderTakesNoFiles(const QString &dir)
{
    struct stat status {};
    if (::stat(QFile::encodeName(dir).constData(), &status) != 0)
        return reason(errno);
    if (!S_ISDIR(status.st_mode))
        return reason(ENOTDIR);
    return ::access(QFile::encodeName(dir).constData(), W_OK | X_OK) == 0 ? QString() : reason(errno);
}

} // namespace

QString folderProblem(const QString &dir)
{
    QString existing = QFileInfo(dir).absoluteFilePath();
    struct stat status {};
    // A missing folder is made, and so are those above it: the first that exists must take them.
    while (::stat(QFile::encodeName(existing).constData(), &status) != 0) {
        if (errno != ENOENT && errno != ENOTDIR)
            return reason(errno);
        existing = QFileInfo(existing).path();
    }
    return folderTakesNoFiles(existing);
}

QString fileProblem(const QString &file)
{
    const QFileInfo info(file);
    if (info.isDir())
        return reason(EISDIR);
    // A file is written beside its place and renamed over it: a device or a
    // pipe there would be replaced by a file.
    if (info.exists() && !info.isFile())
        return "not a regular file";
    const QString problem = folderTakesNoFiles(info.absolutePath());
    if (!problem.isEmpty() || !info.exists())
        return problem;
    return ::access(QFile::encodeName(file).constData(), W_OK) == 0 ? QString() : reason(errno);
}

bool canWriteFolder(const QString &command, const QString &dir)
{
    const QString problem = folderProblem(dir);
    if (!problem.isEmpty())
        err() << command << ": cannot write into " << dir << ": " << problem << Qt::endl;
    return problem.isEmpty();
}

bool canWriteFile(const QString &command, const QString &file)
{
    const QString problem = fileProblem(file);
    if (!problem.isEmpty())
        err() << command << ": cannot write " << file << ": " << problem << Qt::endl;
    return problem.isEmpty();
}

} // namespace studio
