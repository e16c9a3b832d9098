// Progress with a carriage return and the terminal's erase-line sequence.
#include "studio/cli/progress.h"

#include <cstdio>
#include <sys/ioctl.h>
#include <unistd.h>

namespace studio {

Progress::Progress(bool quiet) : m_enabled(!quiet && ::isatty(STDERR_FILENO)) {}

void Progress::show(const QString &line)
{
    if (!m_enabled)
        return;
    // Cut to the terminal's width: a line that wraps cannot be redrawn in place.
    winsize size{};
    const bool known = ::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 1;
    const QString shown = known && line.size() >= size.ws_col ? line.left(size.ws_col - 2) + QChar(0x2026) : line;
    std::fprintf(stderr, "\r\033[K%s", shown.toLocal8Bit().constData());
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
