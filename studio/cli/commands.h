// The studio's commands: run, explore, compare, design, or the studio window.
#pragma once

#include <QString>
#include <functional>

namespace studio {

// Opens the studio window on a workspace folder, with a design file or the
// built-in design, and returns the exit status. The commands are given it,
// so that they themselves link no window.
using OpenWindow =
    std::function<int(const QString &workspace, const QString &designFile, const QString &translations)>;

int main(int argc, char *argv[], const OpenWindow &openWindow);

} // namespace studio
