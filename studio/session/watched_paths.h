// A file watcher told afresh what to watch: a file saved by renaming is a new file, which the
// watcher lost with the old one.
#pragma once

#include <QFileSystemWatcher>
#include <QStringList>

namespace studio {

// Makes `watcher` watch `paths` (files and folders) and nothing else.
inline void watchOnly(QFileSystemWatcher &watcher, const QStringList &paths)
{
    const QStringList watched = watcher.files() + watcher.directories();
    if (!watched.isEmpty())
        watcher.removePaths(watched);
    if (!paths.isEmpty())
        watcher.addPaths(paths);
}

} // namespace studio
