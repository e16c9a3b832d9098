// Reviewing a new storyboard against the accepted one, and accepting its screens.
#include "studio/cli/storyboard_commands.h"
#include "studio/cli/console.h"
#include "studio/cli/progress.h"
#include "studio/cli/writable.h"
#include "studio/explore/accept.h"
#include "studio/explore/review_report.h"

#include <QDir>

namespace studio {

// Two commands around one accepted storyboard: review compares a new storyboard with it and writes
// a page of the differences, accept takes screens of the new one into it. Both check their
// arguments and the output folder before the real work, which reviewStoryboards, writeReview and
// acceptScreens do; these report failure as a text, empty when all went well. Status 2 means the
// command could not do its work, while review's 1 means that it did and something is not accepted.
int reviewCommand(const QStringList &args, const QString &outDir, bool quiet)
{
    if (args.size() != 2) {
        err() << "review: name the accepted storyboard and the new one" << Qt::endl;
        return 2;
    }
    // Without a folder of its own the page goes inside the new storyboard: `review old new` writes
    // into new/review.
    const QString dir = outDir.isEmpty() ? args[1] + "/review" : outDir;
    if (!canWriteFolder("review", dir))
        return 2;
    Progress progress(quiet);
    const Review review = reviewStoryboards(args[0], args[1], [&](int done, int total, const QString &screen) {
        progress.show(QString("review: [%1/%2] %3").arg(done).arg(total).arg(screen));
    });
    if (!review.error.isEmpty()) {
        err() << "review: " << review.error << Qt::endl;
        return 2;
    }
    // Names no screens, which acceptCommand takes as all of them.
    const QString accept = QString("harlonpell-studio accept %1 %2").arg(args[0], args[1]);
    progress.show("review: writing " + QDir(dir).absoluteFilePath("review.html"));
    const QString problem = writeReview(review, dir, accept);
    progress.clear();
    if (!problem.isEmpty()) {
        err() << "review: " << problem << Qt::endl;
        return 2;
    }
    for (const ChangeGroup &g : review.groups)
        out() << "changed: " << g.screens.join(' ') << " (" << g.cause << ")" << Qt::endl;
    for (const QString &s : review.missing)
        out() << "no accepted picture: " << s << Qt::endl;
    for (const QString &s : review.removed)
        out() << "no longer reached: " << s << Qt::endl;
    // An empty side prints as (none), and several targets are joined: nothing before and A and B
    // after gives "(none) -> A or B".
    for (const TransitionChange &t : review.transitions)
        out() << "transition: " << t.from << " " << t.input << ": " << (t.before.isEmpty() ? "(none)" : t.before.join(" or "))
              << " -> " << (t.after.isEmpty() ? "(none)" : t.after.join(" or ")) << Qt::endl;
    for (const CostChange &c : review.costs)
        out() << (c.failure ? "task made impossible: " : "cost: ") << c.task << ": " << c.before << " -> " << c.after
              << Qt::endl;
    out() << (review.clean() ? "everything is accepted" : "not accepted") << ": "
          << QDir(dir).absoluteFilePath("review.html") << Qt::endl;
    return review.clean() ? 0 : 1;
}

int acceptCommand(const QStringList &args, bool startNew)
{
    if (args.size() < 2) {
        err() << "accept: name the accepted storyboard, the new one, and the screens to accept (none: all)" << Qt::endl;
        return 2;
    }
    const QString &accepted = args[0];
    // Whatever follows the two folders: `accept old new s1 s2` gives s1 and s2, `accept old new`
    // an empty list, which means the whole storyboard.
    const QStringList screens = args.mid(2);
    // A mistyped folder would otherwise become a storyboard of a few screens, and the real one wait.
    if (startNew && !screens.isEmpty()) {
        err() << "accept: --new starts a storyboard with the whole of the new one; name no screens" << Qt::endl;
        return 2;
    }
    if (!startNew && !isStoryboard(accepted)) {
        err() << "accept: " << accepted << " holds no storyboard; --new starts one there" << Qt::endl;
        return 2;
    }
    // This cannot stand in for the isStoryboard check: canWriteFolder also passes a folder that
    // does not exist yet, if the nearest one above it takes files.
    if (!canWriteFolder("accept", accepted))
        return 2;
    const QString problem = acceptScreens(accepted, args[1], screens);
    if (!problem.isEmpty()) {
        err() << "accept: " << problem << Qt::endl;
        return 2;
    }
    out() << (screens.isEmpty() ? QString("accepted the whole storyboard") : QString("accepted %1").arg(screens.join(", ")))
          << " into " << accepted << Qt::endl;
    return 0;
}

} // namespace studio
