// The command line's storyboards: `explore --out DIR [...]`, `compare OLD_DIR NEW_DIR [--out DIR]`.
#pragma once

#include "model/design.h"

#include <QStringList>
#include <memory>

namespace studio {

struct ExploreArguments {
    QString out;                             // the storyboard's folder
    QString start;                           // "yyyy-MM-dd HH:mm:ss", or empty for the usual start
    QString zone;                            // an IANA name, or empty for UTC
    QString preferences;                     // the preferences file to start from, or empty
    bool quiet = false;                      // no progress on a terminal
    std::shared_ptr<const Design> design;    // none: the built-in one
    QString locale;                          // the device's locale, or empty for C
    QString translations;                    // the folder of the texts' translations, or empty
};

// Exit status 0 when every screen was drawn, 1 when the device reached a screen its model
// says it cannot, 2 for bad usage or an output that cannot be written.
int exploreCommand(const ExploreArguments &args);

// Exit status 0 when the folders show the same, 1 when they differ, 2 for bad usage or a
// difference picture that cannot be written.
int compareCommand(const QStringList &folders, const QString &outDir);

} // namespace studio
