// Comparison: pictures pixel by pixel, transition tables row by row.
#include "studio/explore/compare.h"
#include "studio/explore/cost_table.h"
#include "studio/explore/storyboard.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <set>

namespace studio {

namespace {

// The pictures under `dir`, by their paths inside it; `skip` (a folder of
// difference pictures kept there) is left out.
std::set<QString> pictures(const QString &dir, const QString &skip)
{
    std::set<QString> found;
    // The slash at the end keeps the match to whole folder names: skipping "/a/diff" leaves out
    // "/a/diff/x.png" but still finds "/a/diff2/x.png".
    const QString skipPath = QFileInfo(skip).absoluteFilePath() + "/";
    // Both made absolute: a relative path would be taken as inside `dir` already.
    const QDir root(QFileInfo(dir).absoluteFilePath());
    for (QDirIterator it(root.path(), {"*.png"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = QFileInfo(it.next()).absoluteFilePath();
        if (!path.startsWith(skipPath))
            found.insert(root.relativeFilePath(path));
    }
    return found;
}

// Draws three panels side by side: the old picture, the new one, and a map of where they differ.
// The pictures may differ in size; each panel is as large as the larger width and height, and the
// rest stays white.
QImage differencePicture(const QImage &before, const QImage &after)
{
    const int w = std::max(before.width(), after.width());
    const int h = std::max(before.height(), after.height());
    QImage marked(w, h, QImage::Format_RGB32);
    marked.fill(Qt::white);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // QImage::pixel must not be asked outside the picture, so valid() comes first. A place
            // that only one picture covers, or neither, counts as changed and turns red.
            const bool inBoth = before.valid(x, y) && after.valid(x, y);
            if (inBoth && before.pixel(x, y) == after.pixel(x, y)) {
                // Squeezes the brightness into 160 to 255, so that the unchanged parts stay
                // readable but pale beside the red: black gives 160, a grey of 128 gives 160 + 47
                // = 207, white stays 255.
                const int grey = 160 + qGray(after.pixel(x, y)) * 95 / 255;
                marked.setPixel(x, y, qRgb(grey, grey, grey));
            } else {
                marked.setPixel(x, y, qRgb(255, 0, 0));
            }
        }
    // Three panels and two gaps of 8 pixels: for pictures 320 wide the sheet is 976 wide, with the
    // panels at 0, 328 and 656.
    QImage sheet(w * 3 + 16, h, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    p.drawImage(0, 0, before);
    p.drawImage(w + 8, 0, after);
    p.drawImage(2 * (w + 8), 0, marked);
    return sheet;
}

// Turns each transition into one line of text, so that two tables can be compared by looking
// strings up. A transition whose target changed therefore shows as one removed and one added.
QStringList transitionNames(const std::vector<Transition> &transitions)
{
    QStringList names;
    for (const Transition &t : transitions)
        names << QString("%1 --%2--> %3").arg(pairName(t.from), t.input, pairName(t.to));
    return names;
}

} // namespace

Comparison compareFolders(const QString &oldDir, const QString &newDir, const QString &differences)
{
    Comparison c;
    // The folder of difference pictures may lie inside either folder compared; leaving it out
    // keeps the pictures of an earlier run from being taken as screens.
    const std::set<QString> before = pictures(oldDir, differences);
    const std::set<QString> after = pictures(newDir, differences);
    for (const QString &name : before) {
        if (!after.count(name)) {
            c.removed << name;
            continue;
        }
        // Both are brought to one pixel format first, because QImage's comparison also looks at
        // the format and the same picture may be stored in different ones. Pictures of different
        // sizes compare as unequal.
        const QImage a = QImage(oldDir + "/" + name).convertToFormat(QImage::Format_RGB32);
        const QImage b = QImage(newDir + "/" + name).convertToFormat(QImage::Format_RGB32);
        if (a == b)
            continue;
        // Listed before the difference picture is tried, so a full disk or a forbidden folder
        // cannot hide a change.
        c.changed << name;
        const QString picture = differences + "/" + name;
        // Names can hold subfolders, and QImage::save makes none, so the picture's own folder is
        // made first.
        if (!QDir().mkpath(QFileInfo(picture).path()) || !differencePicture(a, b).save(picture))
            c.unwritten << picture;
    }
    for (const QString &name : after)
        if (!before.count(name))
            c.added << name;

    // A folder whose table does not read counts as having no transitions, so against it everything
    // in the other folder shows as added or removed.
    const QStringList oldTransitions = transitionNames(readTransitions(oldDir).value_or(std::vector<Transition>{}));
    const QStringList newTransitions = transitionNames(readTransitions(newDir).value_or(std::vector<Transition>{}));
    for (const QString &t : oldTransitions)
        if (!newTransitions.contains(t))
            c.removedTransitions << t;
    for (const QString &t : newTransitions)
        if (!oldTransitions.contains(t))
            c.addedTransitions << t;
    // Costs are compared only when the new folder has a table. If just the old one lacks it, the
    // old table counts as empty and every new task is reported as "(none) -> ...".
    if (const std::optional<std::vector<TaskCost>> newCosts = readCosts(newDir))
        for (const CostChange &change : costChanges(readCosts(oldDir).value_or(std::vector<TaskCost>{}), *newCosts))
            c.changedCosts << change.task + ": " + change.before + " -> " + change.after;
    return c;
}

} // namespace studio
