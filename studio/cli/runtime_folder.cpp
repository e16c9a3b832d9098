// Qt's start looks for a sandbox's flatpak-info in the user's runtime folder. Where
// XDG_RUNTIME_DIR is not set, Qt says so on standard error and makes TMPDIR/runtime-USER,
// which stays after the program. A folder of the studio's own is what the XDG base
// directories ask for: the user's alone (QTemporaryDir makes it 0700), and gone at the end.
#include "studio/cli/runtime_folder.h"

#include <QDir>
#include <QFile>

namespace studio {

std::unique_ptr<QTemporaryDir> runtimeFolderWhereNone()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return nullptr;
    auto folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/harlonpell-studio-runtime-XXXXXX");
    if (!folder->isValid())
        return nullptr;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder->path()));
    return folder;
}

} // namespace studio
