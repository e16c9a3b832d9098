// The lint command: its arguments checked, the sweep, the finding lines, the report, the exit status.
#include "studio/cli/lint_command.h"
#include "studio/cli/console.h"
#include "studio/cli/interrupt.h"
#include "studio/cli/part_folder.h"
#include "studio/cli/progress.h"
#include "studio/cli/translations_option.h"
#include "studio/cli/writable.h"
#include "studio/lint/accepted_update.h"
#include "studio/lint/lint_part.h"
#include "studio/lint/lint_report.h"
#include "studio/scenario/shard.h"

#include <QDir>
#include <QJsonArray>
#include <QSaveFile>

namespace studio {

namespace {

// Qt warns once for each script no installed font shapes; the lint says it once for all.
int g_unshapedScripts = 0;
// Set by lintCommand for the length of the sweep. It is a global because a Qt message handler is a
// plain function pointer and cannot carry state of its own.
QtMessageHandler g_previousHandler = nullptr;

// Stands in for Qt's message handler during the sweep. Only the font warnings are held back and
// counted; any other message goes to the earlier handler unchanged.
void countUnshapedScripts(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.trimmed().startsWith("OpenType support missing for"))
        ++g_unshapedScripts;
    else
        g_previousHandler(type, context, message);
}

// Gives the accepted file and `text` the run's figures and says what changed; false where it cannot be written.
bool updateFile(const QString &path, QByteArray &text, const LintResult &result,
                std::vector<AcceptedFinding> &accepted)
{
    const AcceptedUpdate update = updateAccepted(text, path, result.findings);
    for (const QString &change : update.changes)
        err() << "lint: " << change << Qt::endl;
    for (int line : update.unmatched)
        err() << "lint: " << path << ":" << line << ": matches no finding; its figure is kept" << Qt::endl;
    // A text that did not change is not written at all. Otherwise QSaveFile writes beside the file
    // and replaces it only in commit(), so a failed write leaves the old file whole.
    if (update.text != text) {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(update.text) != update.text.size() || !file.commit()) {
            err() << "lint: cannot write " << path << ": " << file.errorString() << Qt::endl;
            return false;
        }
    }
    // The caller's text and list change only after the file is saved. The list is parsed again so
    // that the findings are judged by the new figures.
    text = update.text;
    accepted = parseAccepted(text, path);
    return true;
}

} // namespace

// Writes the finding lines to standard output and the totals to standard error, so that a pipe
// receives findings alone. lintCommand builds its exit status on the count returned.
int printFindings(const LintResult &result, const std::vector<AcceptedFinding> &accepted, int locales,
                  const QString &shard)
{
    int unaccepted = 0, worse = 0;
    for (const Finding &f : result.findings) {
        const Judgement judgement = judge(f, accepted);
        out() << f.line() << judgement.ending() << '\n';
        // A worse finding is also an unaccepted one. With three findings judged Accepted, one
        // Worse and one of another standing, `unaccepted` is 2 and `worse` is 1.
        unaccepted += judgement.standing == Standing::Accepted ? 0 : 1;
        worse += judgement.standing == Standing::Worse ? 1 : 0;
    }
    out().flush();
    // `visits` holds the planned visits and `visitsMade` those done: 25 of 40 made adds ";
    // interrupted, 15 visits not made".
    err() << "lint: " << result.screensChecked << " screens checked in " << result.visitsMade << " visits ("
          << locales << (locales == 1 ? " locale" : " locales") << shard << "): " << result.findings.size()
          << " findings, " << unaccepted << " not accepted"
          << (worse ? QString(" (%1 worse than their accepted figure)").arg(worse) : QString())
          << (result.visitsMade < int(result.visits.size())
                  ? QString("; interrupted, %1 visits not made").arg(result.visits.size() - result.visitsMade)
                  : QString())
          << Qt::endl;
    return unaccepted;
}

// Checks the arguments and files first, so that a refusal costs no sweep, then sweeps, updates the
// accepted file where asked, prints the findings and writes the report. The update has to come
// before the printing because it changes the figures the findings are judged by.
int lintCommand(const LintArguments &args)
{
    LintOptions options;
    options.design = args.design;
    try {
        options.locales = lintLocales(args.locales);
    } catch (const std::invalid_argument &e) {
        err() << "lint: " << e.what() << Qt::endl;
        return 2;
    }
    if (!args.shard.isEmpty()) {
        const auto shard = parseShard(args.shard);
        if (!shard) {
            err() << "lint: --shard takes K/N, the K-th of N parts, 1 <= K <= N; not \"" << args.shard << "\""
                  << Qt::endl;
            return 2;
        }
        options.shard = shard->part;
        options.shards = shard->parts;
    }
    if (args.update && args.accepted.isEmpty()) {
        err() << "lint: --update rewrites the file of --accepted; give one" << Qt::endl;
        return 2;
    }
    // A shard of 1/1 passes, since it is the whole run.
    if (args.update && options.shards > 1) {
        err() << "lint: --update takes the figures of the whole run, not of a shard" << Qt::endl;
        return 2;
    }
    // The raw text is kept beside the parsed list because the update rewrites the text and the
    // part header stores it.
    QByteArray acceptedText;
    std::vector<AcceptedFinding> accepted;
    if (!args.accepted.isEmpty()) {
        try {
            acceptedText = readAcceptedFile(args.accepted);
            accepted = parseAccepted(acceptedText, args.accepted);
        } catch (const AcceptedError &e) {
            err() << e.what() << Qt::endl;
            return 2;
        }
    }
    if ((!args.out.isEmpty() && !canWriteFolder("lint", args.out))
        || (args.update && !canWriteFile("lint", args.accepted)))
        return 2;

    std::shared_ptr<const TranslationFolder> translations;
    if (!readTranslationsOption("lint", args.translations, translations))
        return 2;

    // From here until the handler is put back there must be no return, or later Qt messages would
    // still go to the counter.
    g_previousHandler = qInstallMessageHandler(countUnshapedScripts);
    Linter linter(options.design, translations);
    Progress progress(args.quiet);
    options.progress = [&](int done, int total, const Visit &next) {
        progress.show(QString("[%1/%2] %3, %4").arg(done).arg(total).arg(localeName(next.locale), next.condition.label()));
    };
    LintResult result;
    {
        // The block ends with the sweep so that the destructor puts the earlier SIGINT handler
        // back. During the report Ctrl+C then acts as it did before, instead of setting a flag
        // that is no longer read.
        CatchInterrupt interrupt;
        options.interrupted = CatchInterrupt::interrupted;
        result = lint(options, linter);
    }
    progress.clear();
    qInstallMessageHandler(g_previousHandler);
    // Told by the visits made and not by the flag: Ctrl+C after the last visit still leaves a
    // whole run.
    const bool interrupted = result.visitsMade < int(result.visits.size());
    for (const QString &skipped : result.skipped)
        err() << "lint: skipped " << skipped << Qt::endl;
    if (g_unshapedScripts)
        err() << "lint: some scripts have no font installed here that shapes them (" << g_unshapedScripts
            << " warnings); their texts are measured in a fallback font" << Qt::endl;
    // Figures are taken from a whole run only. In a partial one a line could match nothing, or get
    // too low a figure, merely because its visit was not made.
    if (args.update) {
        if (interrupted || !result.skipped.isEmpty())
            err() << "lint: " << args.accepted << " is not updated: the run is not whole" << Qt::endl;
        else if (!updateFile(args.accepted, acceptedText, result, accepted))
            return 2;
    }
    const int unaccepted = printFindings(result, accepted, int(options.locales.size()),
                                         options.shards > 1 ? QString(", shard %1/%2").arg(options.shard).arg(options.shards)
                                                            : QString());
    if (args.update && unaccepted)
        err() << "lint: --update gives figures only to the lines that match; add each finding no line matches to "
              << args.accepted << " with its reason, or mend the design" << Qt::endl;
    if (!args.out.isEmpty()) {
        QStringList locales;
        for (const LintLocale &l : options.locales)
            locales << localeName(l);
        // Records what the run was made with, and whether it was finished, next to its results.
        // `acceptedText` is the text after any update, the same one the findings were judged by.
        const PartHeader header{"lint", {options.shard, options.shards}, !interrupted,
                                {{"design", fileDigest(args.designFile)},
                                 {"locales", QJsonArray::fromStringList(locales)},
                                 {"translations", args.translations},
                                 {"acceptedFile", args.accepted},
                                 {"accepted", QString::fromUtf8(acceptedText)}}};
        QString problem = writeLintReport(result, accepted, drawnBy(linter), args.out);
        // The part files are written only once the report has succeeded, and the header comes
        // first; if it fails, the findings file is not tried.
        if (problem.isEmpty() && !(writePartHeader(args.out, header) && writeLintPart(args.out, result)))
            problem = "cannot write " + args.out + "/part.json and lint.json";
        if (!problem.isEmpty()) {
            err() << "lint: " << problem << Qt::endl;
            return 2;
        }
        err() << "report: " << QDir(args.out).absoluteFilePath("lint.html") << Qt::endl;
    }
    // 130 is the shell's usual status for a program stopped by SIGINT, 128 + 2. It is tested first
    // so that a partial run without findings does not end with 0.
    if (interrupted)
        return 130;
    // Unaccepted findings outrank skipped items: a run with both gives 1, one with skipped items
    // alone gives 2, and 0 needs neither.
    return unaccepted ? 1 : result.skipped.isEmpty() ? 0 : 2;
}

} // namespace studio
