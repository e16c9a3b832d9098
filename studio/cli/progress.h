// One line of progress on standard error, redrawn in place, only where a person watches a terminal.
#pragma once

#include <QString>

namespace studio {

class Progress {
public:
    // Shows nothing when standard error is no terminal, or when asked to be quiet.
    explicit Progress(bool quiet);
    ~Progress() { clear(); }
    Progress(const Progress &) = delete;
    Progress &operator=(const Progress &) = delete;

    void show(const QString &line);
    void clear();

private:
    bool m_enabled;
    bool m_shown = false;
};

} // namespace studio
