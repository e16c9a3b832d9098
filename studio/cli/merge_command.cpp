// The merge command: the parts checked, then the run's or the lint's outputs written again from their records.
#include "studio/cli/merge_command.h"
#include "studio/cli/console.h"
#include "studio/cli/lint_command.h"
#include "studio/cli/part_folder.h"
#include "studio/cli/writable.h"
#include "studio/lint/lint_part.h"
#include "studio/lint/lint_report.h"
#include "studio/scenario/junit.h"
#include "studio/scenario/report.h"
#include "studio/scenario/run_part.h"

#include <QFileInfo>
#include <QJsonArray>

namespace studio {

namespace {

// Works on a set readParts has already approved. Each part's records are read and its scenario
// folders copied before any report is written, so a bad part ends the merge with status 2 and no
// new report.html.
int mergeRuns(const PartSet &parts, const MergeArguments &args)
{
    if (!makeFolder(args.out))
        return 2;
    std::vector<RunRecord> records;
    for (const QString &folder : parts.folders) {
        const auto part = readRunPart(folder, args.out);
        if (!part) {
            err() << "merge: " << folder << " holds no records.jsonl this program wrote" << Qt::endl;
            return 2;
        }
        if (const QString problem = copyScenarioFolders(*part, folder, args.out); !problem.isEmpty()) {
            err() << "merge: " << problem << Qt::endl;
            return 2;
        }
        // Parts come in the order 1 to N and each ran one contiguous stretch of the file list, so
        // appending them end to end restores the order of the whole run.
        records.insert(records.end(), part->begin(), part->end());
    }
    std::vector<ScenarioResult> results;
    // Records without a result, such as unreadable files, stay out of the report but remain in
    // `records` for the JUnit file and the tally.
    for (const RunRecord &r : records)
        if (r.result)
            results.push_back(*r.result);
    // The whole is itself a part, of one.
    if (!writeReport(results, args.out) || !writeRunPart(args.out, records)
        || !writePartHeader(args.out, {"run", {1, 1}, true, parts.options})) {
        err() << "merge: cannot write " << args.out << "/report.html, records.jsonl or part.json" << Qt::endl;
        return 2;
    }
    out() << "report: " << QDir(args.out).absoluteFilePath("report.html") << Qt::endl;
    if (const QString problem = args.junit.isEmpty() ? QString() : writeJunitFile(args.junit, records);
        !problem.isEmpty()) {
        err() << "merge: " << problem << Qt::endl;
        return 2;
    }
    const RunTally tally(records);
    out() << tally.line() << Qt::endl;
    return tally.status();
}

int mergeLints(const PartSet &parts, const MergeArguments &args)
{
    std::vector<LintResult> results;
    for (const QString &folder : parts.folders) {
        std::optional<LintResult> part = readLintPart(folder);
        if (!part) {
            err() << "merge: " << folder << " holds no lint.json this program wrote" << Qt::endl;
            return 2;
        }
        results.push_back(std::move(*part));
    }
    std::vector<AcceptedFinding> accepted;
    try {
        // The accepted findings are parsed from the text carried in the parts' options, not from a
        // file on this machine. readParts has already refused parts whose text differs, so one
        // parse serves them all.
        accepted = parseAccepted(parts.options["accepted"].toString().toUtf8(), parts.options["acceptedFile"].toString());
    } catch (const AcceptedError &e) {
        err() << "merge: " << e.what() << Qt::endl;
        return 2;
    }
    std::vector<int> sources;
    // `sources` runs parallel to `result.findings`: entry i is the index in `parts.folders` of the
    // part that finding i came from.
    const LintResult result = joinLintParts(results, &sources);
    for (const QString &skipped : result.skipped)
        err() << "lint: skipped " << skipped << Qt::endl;
    const int unaccepted = printFindings(result, accepted, int(parts.options["locales"].toArray().size()), QString());

    // A group's worst finding is the worst of the part it came from: that part drew its picture.
    const GroupPictures copied = [&](const Finding &worst, const QString &file) {
        // The finding's index is recovered by pointer subtraction, so `worst` must refer to an
        // element of `result.findings` itself, never to a copy. If it is element 5 and
        // `sources[5]` is 1, the picture is taken from `parts.folders[1]`, the folder of part 2.
        const QString from = parts.folders[std::size_t(sources[std::size_t(&worst - result.findings.data())])]
                             + "/pictures/" + QFileInfo(file).fileName();
        if (!QFileInfo::exists(from))
            return GroupPicture::None;
        // QFile::copy does not overwrite, so a picture left by an earlier merge is removed first.
        // If the removal fails, the copy is not tried.
        return (!QFile::exists(file) || QFile::remove(file)) && QFile::copy(from, file) ? GroupPicture::Written
                                                                                         : GroupPicture::Unwritten;
    };
    QString problem = makeFolder(args.out) ? writeLintReport(result, accepted, copied, args.out) : "cannot make " + args.out;
    if (problem.isEmpty()
        && !(writePartHeader(args.out, {"lint", {1, 1}, true, parts.options}) && writeLintPart(args.out, result)))
        problem = "cannot write " + args.out + "/part.json and lint.json";
    if (!problem.isEmpty()) {
        err() << "merge: " << problem << Qt::endl;
        return 2;
    }
    err() << "report: " << QDir(args.out).absoluteFilePath("lint.html") << Qt::endl;
    // An unaccepted finding outranks a skipped visit: 3 unaccepted and 1 skipped give 1, none
    // unaccepted and 1 skipped give 2.
    return unaccepted ? 1 : result.skipped.isEmpty() ? 0 : 2;
}

} // namespace

int mergeCommand(const MergeArguments &args)
{
    if (args.out.isEmpty() || args.parts.isEmpty()) {
        err() << "merge: give --out DIR and the folders of the parts" << Qt::endl;
        return 2;
    }
    // The merge writes files of the same names as a part holds, part.json among them, so writing
    // into a part would replace its own input. Absolute paths are compared so that a relative and
    // an absolute spelling match.
    for (const QString &part : args.parts)
        if (QFileInfo(part).absoluteFilePath() == QFileInfo(args.out).absoluteFilePath()) {
            err() << "merge: --out " << args.out << " is one of the parts; give another folder" << Qt::endl;
            return 2;
        }
    const PartSet parts = readParts(args.parts);
    if (!parts.error.isEmpty()) {
        err() << "merge: " << parts.error << Qt::endl;
        return 2;
    }
    if (parts.kind == "lint" && !args.junit.isEmpty()) {
        err() << "merge: --junit is for the parts of a run; these are of a lint" << Qt::endl;
        return 2;
    }
    // As run does: the folder made first, so that the JUnit file may go into it.
    if (!canWriteFolder("merge", args.out) || !makeFolder(args.out) ||
        (!args.junit.isEmpty() && !canWriteFile("merge", args.junit)))
        return 2;
    // readHeader lets through only "run" and "lint", so whatever is not a run is a lint here.
    return parts.kind == "run" ? mergeRuns(parts, args) : mergeLints(parts, args);
}

} // namespace studio
