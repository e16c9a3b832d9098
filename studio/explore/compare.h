// Comparing two storyboards or two report folders screen by screen.
#pragma once

#include <QString>
#include <QStringList>

namespace studio {

struct Comparison {
    QStringList changed;                     // screens in both folders that differ
    QStringList added, removed;              // screens in one folder only
    QStringList addedTransitions, removedTransitions;
    QStringList changedCosts;                // "task: old -> new", when the new folder has a table of costs
    QStringList unwritten;                   // difference pictures that could not be written

    bool same() const
    {
        return changed.isEmpty() && added.isEmpty() && removed.isEmpty() && addedTransitions.isEmpty() &&
               removedTransitions.isEmpty() && changedCosts.isEmpty();
    }
};

// Compares every PNG picture of the two folders (by its path inside them) and
// their transition tables; writes a difference picture for each changed
// screen into `differences`: the old screen, the new one, and the new one
// faded with the changed pixels in red. A picture that cannot be written is
// listed in `unwritten`, and the comparison goes on.
Comparison compareFolders(const QString &oldDir, const QString &newDir, const QString &differences);

} // namespace studio
