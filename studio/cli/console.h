// Standard output and standard error as the commands write to them.
#pragma once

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

} // namespace studio
