// The studio window as the design benchmarks open it: a workspace and settings of their own in
// `dir`, the storyboard's Monday morning in UTC.
#pragma once

#include "studio/ui/studio_window.h"

#include <QTemporaryDir>

inline studio::StudioOptions benchWindowOptions(const QTemporaryDir &dir)
{
    studio::StudioOptions options;
    options.workspace = dir.filePath("workspace");
    options.settingsFile = dir.filePath("studio.conf");
    options.start = QDateTime(QDate(2026, 1, 5), QTime(7, 29));
    options.zone = "UTC";
    return options;
}
