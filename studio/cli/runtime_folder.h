// A runtime folder for Qt where the user has none, so that the studio starts without a word.
#pragma once

#include <QTemporaryDir>
#include <memory>

namespace studio {

// Where XDG_RUNTIME_DIR is not set (root's shell, CI, containers), sets it to a new folder,
// private to the user, and returns that folder, removed with it; elsewhere returns none.
// Made before the QApplication, and kept until after it is gone.
std::unique_ptr<QTemporaryDir> runtimeFolderWhereNone();

} // namespace studio
