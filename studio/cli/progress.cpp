// Progress with a carriage return and the terminal's erase-line sequence.
#include "studio/cli/progress.h"

#include <cstdio>
#include <unistd.h>

namespace studio {

Progress::Progress(bool quiet) : m_enabled(!quiet && ::isatty(STDERR_FILENO)) {}

void Progress::show(const QString &line)
{
    if (!m_enabled)
        return;
    std::fprintf(stderr, "\r\033[K%s", line.toLocal8Bit().constData());
    std::fflush(stderr);
    m_shown = true;
}

void Progress::clear()
{
    if (!m_shown)
        return;
    std::fputs("\r\033[K", stderr);
    std::fflush(stderr);
    m_shown = false;
}

} // namespace studio
