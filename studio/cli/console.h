// Standard output and standard error as the commands write to them, and the folders they write into.
#pragma once

#include <QDir>
#include <QTextStream>

namespace studio {

inline QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

inline QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

// Makes `dir` where it is missing; says so on standard error when it cannot.
inline bool makeFolder(const QString &dir)
{
    if (QDir().mkpath(dir))
        return true;
    err() << "cannot make the folder " << dir << Qt::endl;
    return false;
}

} // namespace studio
