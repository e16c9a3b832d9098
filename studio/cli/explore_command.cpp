// Exploring the device into a storyboard, and comparing two storyboards or reports.
#include "studio/cli/explore_command.h"
#include "studio/cli/console.h"
#include "studio/cli/progress.h"
#include "studio/cli/translations_option.h"
#include "studio/cli/writable.h"
#include "platform/datetime.h"
#include "studio/explore/compare.h"
#include "studio/explore/explorer.h"
#include "studio/explore/storyboard.h"

#include <QDir>
#include <QFile>

namespace studio {

// Runs the two storyboard commands, from the check of their arguments to the exit status.
// exploreCommand turns its strings into an ExploreStart, has explore() make a StateMap from it and
// gives the map to writeStoryboard; compareCommand gives two folders to compareFolders and prints
// the lists it gets back. Bad arguments end either with status 2 before that work starts. Results
// go to standard output, errors and refusals to standard error.
int exploreCommand(const ExploreArguments &args)
{
    if (args.out.isEmpty()) {
        err() << "explore: say where the storyboard goes with --out DIR" << Qt::endl;
        return 2;
    }
    ExploreStart start;
    start.design = args.design;
    start.withScenarios = true;
    start.withCosts = true;
    const QString zone = args.zone.isEmpty() ? QString("UTC") : args.zone;
    // This must come before --start is read below, since that text is taken as local time: 07:29
    // in Europe/Paris in January is 06:29 UTC.
    if (!platform::setLocalTimeZone(zone.toUtf8())) {
        err() << "unknown time zone \"" << zone << "\"" << Qt::endl;
        return 2;
    }
    const std::optional<QString> locale = readLocaleOption("explore", args.locale, "C");
    // A refused locale ends the test before the translations are read, and `*locale` may be used
    // only after it.
    if (!locale || !readTranslationsOption("explore", args.translations, start.translations))
        return 2;
    start.locale = *locale;
    // Text that does not fit the pattern, or a day that does not exist such as 2026-02-30, gives
    // an invalid QDateTime, which the next test refuses.
    start.at = args.start.isEmpty() ? defaultExploreStart() : QDateTime::fromString(args.start, "yyyy-MM-dd HH:mm:ss");
    if (!start.at.isValid()) {
        err() << "--start takes a local date and time, as \"2026-01-05 07:29:00\"" << Qt::endl;
        return 2;
    }
    if (!args.preferences.isEmpty()) {
        QFile file(args.preferences);
        if (!file.open(QIODevice::ReadOnly)) {
            err() << "cannot read " << args.preferences << ": " << file.errorString() << Qt::endl;
            return 2;
        }
        start.preferences = file.readAll();
    }
    // The folder is made only after every other argument has passed, so a refused command does not
    // leave a new one behind.
    if (!canWriteFolder("explore", args.out) || !makeFolder(args.out))
        return 2;
    Progress progress(args.quiet);
    start.progress = [&](int found, int toVisit) {
        progress.show(QString("explore: %1 screens found, %2 to visit").arg(found).arg(toVisit));
    };
    const StateMap map = explore(start);
    progress.show(QString("explore: writing the storyboard of %1 screens").arg(map.pairs.size()));
    // The problem is kept until the progress line is cleared and the map's own errors are printed.
    const QString problem = writeStoryboard(map, args.out);
    progress.clear();
    for (const QString &error : map.errors)
        err() << "error: " << error << Qt::endl;
    if (!problem.isEmpty()) {
        err() << "explore: " << problem << Qt::endl;
        return 2;
    }
    out() << map.pairs.size() << " screens and " << map.transitions.size() << " transitions: "
          << QDir(args.out).absoluteFilePath("storyboard.html") << Qt::endl;
    // Errors in the map still leave a written storyboard and give 1; a failed write has already
    // returned 2.
    return map.errors.isEmpty() ? 0 : 1;
}

int compareCommand(const QStringList &folders, const QString &outDir)
{
    if (folders.size() != 2) {
        err() << "compare: name the old folder and the new one" << Qt::endl;
        return 2;
    }
    for (const QString &folder : folders)
        if (!QDir(folder).exists()) {
            err() << "no folder " << folder << Qt::endl;
            return 2;
        }
    // Without --out the pictures go inside the new folder: `compare a b` uses b/differences.
    const QString differences = outDir.isEmpty() ? folders[1] + "/differences" : outDir;
    if (!canWriteFolder("compare", differences))
        return 2;
    const Comparison c = compareFolders(folders[0], folders[1], differences);
    const auto list = [](const char *what, const QStringList &items) {
        for (const QString &item : items)
            out() << what << item << Qt::endl;
    };
    list("changed: ", c.changed);
    list("added: ", c.added);
    list("removed: ", c.removed);
    list("added transition: ", c.addedTransitions);
    list("removed transition: ", c.removedTransitions);
    list("changed cost: ", c.changedCosts);
    for (const QString &picture : c.unwritten)
        err() << "compare: cannot write " << picture << Qt::endl;
    // A picture that could not be written outranks the verdict: the lists are already printed, but
    // the status is 2, not 0 or 1.
    if (!c.unwritten.isEmpty())
        return 2;
    if (c.same()) {
        out() << "no difference" << Qt::endl;
        return 0;
    }
    if (!c.changed.isEmpty())
        out() << "difference pictures: " << QDir(differences).absolutePath() << Qt::endl;
    return 1;
}

} // namespace studio
