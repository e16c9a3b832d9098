// Reviewing a new storyboard against the accepted one: what changed on each screen, under which
// elements, grouped by cause; screens without a reference; where the keys now lead.
#pragma once

#include "studio/explore/cost_table.h"
#include "studio/explore/state_map.h"

#include <QImage>
#include <QRect>
#include <functional>
#include <vector>

namespace studio {

struct ChangedRegion {
    QRect rect;                              // on the screen
    QStringList elements;                    // those whose pixels changed inside it, in stacking order
};

// One element's change in words, each kind apart: {"lblSecond", {"moved 40 px right"}}.
struct ElementChange {
    QString element;
    QStringList changes;
};

struct ScreenChange {
    QString screen;                          // "tsClock-tdClock"
    QImage before, after;
    std::vector<ChangedRegion> regions;
    QStringList elements;                    // every element with a changed pixel, in stacking order
    // What changed, by element: each changed element; for one whose rows are alike, the panel
    // around it or the element under it whose change (a move, a new background) changed its pixels.
    std::vector<ElementChange> changes;
    QString cause;                           // the same for every screen of its group: "lblSecond: moved 40 px right"
};

// Screens whose differences come from the same elements changed the same way.
struct ChangeGroup {
    QString cause;                           // the screens' cause
    QStringList elements;                    // the elements it names
    QStringList screens;
};

// Where an input leads from a screen, in the accepted storyboard and in the new one.
struct TransitionChange {
    QString from, input;
    QStringList before, after;               // empty: the transition is new, or gone
};

struct Review {
    QString newDir;                          // the new storyboard, and its scenarios/; empty: one in memory
    std::vector<ScreenChange> changed;
    std::vector<ChangeGroup> groups;
    QStringList missing;                     // screens with no accepted picture: never a pass
    QStringList removed;                     // accepted screens the new storyboard no longer reaches
    std::vector<TransitionChange> transitions;
    // Each task whose cost changed, when the new storyboard has a table of costs (costs.tsv);
    // a task made impossible, or gone, is a failure like a screen no longer reached.
    std::vector<CostChange> costs;
    QString error;                           // a folder that is not a storyboard

    bool clean() const
    {
        return error.isEmpty() && changed.empty() && missing.isEmpty() && removed.isEmpty() && transitions.empty() &&
               costs.empty();
    }
};

// "1 screen", "3 screens": a count with its noun.
QString counted(qsizetype count, const QString &noun);

// The storyboard in `newDir` against the one in `acceptedDir`.
Review reviewStoryboards(const QString &acceptedDir, const QString &newDir,
                         const std::function<void(int done, int total, const QString &screen)> &progress = {});
// A storyboard explored in memory against the one in `acceptedDir`; its `newDir` is empty.
Review reviewStoryboard(const QString &acceptedDir, const StateMap &fresh,
                        const std::function<void(int done, int total, const QString &screen)> &progress = {});

} // namespace studio
