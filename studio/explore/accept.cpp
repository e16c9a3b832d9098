// Accepting: screens copied or removed by name; the whole storyboard mirrored file by file.
#include "studio/explore/accept.h"
#include "studio/explore/storyboard_tables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace studio {

namespace {

// What a storyboard folder holds besides the screens, accepted with all of them.
const QStringList StoryboardFiles = {"transitions.md", "state-map.dot", "state-map.svg", "storyboard.png",
                                     "storyboard.html", "elements.tsv", "routes.tsv", "costs.tsv"};

// Takes a screen name with or without ".png", so "tsClock-tdClock" and "tsClock-tdClock.png" both
// name the file "tsClock-tdClock.png". The result ends in ".png" either way, which the error text
// in acceptScreens relies on when it chops four characters.
QString screenFile(QString name)
{
    if (!name.endsWith(".png"))
        name += ".png";
    return name;
}

// QFile::copy refuses to write over an existing file, so the old one has to go first. The result
// of the removal is not looked at: usually it fails because there was no old file, and if an old
// file could not be removed the copy fails and reports it.
bool replaceFile(const QString &from, const QString &to)
{
    QFile::remove(to);
    return QFile::copy(from, to);
}

// Each screen's picture in a storyboard folder, as a file name.
QStringList screenFiles(const QString &dir)
{
    QStringList files;
    for (const QString &screen : storyboardScreens(dir))
        files << screen + ".png";
    return files;
}

} // namespace

bool isStoryboard(const QString &dir) { return QFileInfo(dir + "/transitions.md").isFile(); }

QString acceptScreens(const QString &acceptedDir, const QString &newDir, const QStringList &screens)
{
    // Checked before the accepted folder is made, so a mistyped source leaves nothing behind.
    if (!isStoryboard(newDir))
        return QString("%1 holds no storyboard: explore --out writes one").arg(newDir);
    if (!QDir().mkpath(acceptedDir))
        return "cannot make the folder " + acceptedDir;
    // Both lists are filled completely before a file is touched, so that a bad name in the middle
    // of `screens` returns with no file copied or removed.
    QStringList copy, remove;
    if (screens.isEmpty()) {
        copy = screenFiles(newDir);
        for (const QString &old : screenFiles(acceptedDir))
            if (!copy.contains(old))
                remove << old;
        for (const QString &file : StoryboardFiles)
            if (QFileInfo::exists(newDir + "/" + file))
                copy << file;
        // The scenarios that reach each screen go with them, none left of screens gone.
        const QStringList scenarios = QDir(newDir + "/scenarios").entryList({"*.yaml"}, QDir::Files);
        // QFile::copy makes no folders, so the subfolder must exist before the copying below. It
        // is made only when there is a scenario to put there.
        if (!scenarios.isEmpty() && !QDir().mkpath(acceptedDir + "/scenarios"))
            return "cannot make the folder " + acceptedDir + "/scenarios";
        for (const QString &file : scenarios)
            copy << "scenarios/" + file;
        // Runs even when the new storyboard has no scenarios: then each accepted scenario is
        // listed for removal. A folder that does not exist lists as empty.
        for (const QString &file : QDir(acceptedDir + "/scenarios").entryList({"*.yaml"}, QDir::Files))
            if (!scenarios.contains(file))
                remove << "scenarios/" + file;
    } else {
        for (const QString &screen : screens) {
            const QString file = screenFile(screen);
            // The new folder is asked first, so a screen in both folders is replaced, and only one
            // found in the accepted folder alone is removed.
            if (QFileInfo::exists(newDir + "/" + file))
                copy << file;
            else if (QFileInfo::exists(acceptedDir + "/" + file))
                remove << file;
            else
                return QString("no screen %1 in %2 or %3").arg(file.chopped(4), newDir, acceptedDir);
        }
    }
    // From here on files change. The first failure returns at once, and files already copied or
    // removed stay that way.
    for (const QString &file : copy)
        if (!replaceFile(newDir + "/" + file, acceptedDir + "/" + file))
            return QString("cannot copy %1 into %2").arg(file, acceptedDir);
    for (const QString &file : remove)
        if (!QFile::remove(acceptedDir + "/" + file))
            return QString("cannot remove %1 from %2").arg(file, acceptedDir);
    return {};
}

} // namespace studio
