// The lint command: its arguments checked, the sweep, the finding lines, the report, the exit status.
#include "studio/cli/lint_command.h"
#include "studio/cli/console.h"
#include "studio/cli/interrupt.h"
#include "studio/cli/progress.h"
#include "studio/cli/translations_option.h"
#include "studio/cli/writable.h"
#include "studio/lint/accepted_update.h"
#include "studio/lint/lint_report.h"
#include "studio/scenario/shard.h"

#include <QDir>
#include <QSaveFile>

namespace studio {

namespace {

// Qt warns once for each script no installed font shapes; the lint says it once for all.
int g_unshapedScripts = 0;
QtMessageHandler g_previousHandler = nullptr;

void countUnshapedScripts(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.trimmed().startsWith("OpenType support missing for"))
        ++g_unshapedScripts;
    else
        g_previousHandler(type, context, message);
}

// Gives the accepted file the run's figures and says what changed; false where it cannot be written.
bool updateFile(const QString &path, const QByteArray &text, const LintResult &result,
                std::vector<AcceptedFinding> &accepted)
{
    const AcceptedUpdate update = updateAccepted(text, path, result.findings);
    for (const QString &change : update.changes)
        err() << "lint: " << change << Qt::endl;
    for (int line : update.unmatched)
        err() << "lint: " << path << ":" << line << ": matches no finding; its figure is kept" << Qt::endl;
    if (update.text != text) {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(update.text) != update.text.size() || !file.commit()) {
            err() << "lint: cannot write " << path << ": " << file.errorString() << Qt::endl;
            return false;
        }
    }
    accepted = parseAccepted(update.text, path);
    return true;
}

} // namespace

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
    if (args.update && options.shards > 1) {
        err() << "lint: --update takes the figures of the whole run, not of a shard" << Qt::endl;
        return 2;
    }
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

    g_previousHandler = qInstallMessageHandler(countUnshapedScripts);
    Linter linter(options.design, translations);
    Progress progress(args.quiet);
    options.progress = [&](int done, int total, const Visit &next) {
        progress.show(QString("[%1/%2] %3, %4").arg(done).arg(total).arg(localeName(next.locale), next.condition.label()));
    };
    LintResult result;
    {
        CatchInterrupt interrupt;
        options.interrupted = CatchInterrupt::interrupted;
        result = lint(options, linter);
    }
    progress.clear();
    qInstallMessageHandler(g_previousHandler);
    const bool interrupted = result.visitsMade < int(result.visits.size());
    for (const QString &skipped : result.skipped)
        err() << "lint: skipped " << skipped << Qt::endl;
    if (g_unshapedScripts)
        err() << "lint: some scripts have no font installed here that shapes them (" << g_unshapedScripts
            << " warnings); their texts are measured in a fallback font" << Qt::endl;
    if (args.update) {
        if (interrupted || !result.skipped.isEmpty())
            err() << "lint: " << args.accepted << " is not updated: the run is not whole" << Qt::endl;
        else if (!updateFile(args.accepted, acceptedText, result, accepted))
            return 2;
    }
    int unaccepted = 0, worse = 0;
    for (const Finding &f : result.findings) {
        const Judgement judgement = judge(f, accepted);
        out() << f.line() << judgement.ending() << '\n';
        unaccepted += judgement.standing == Standing::Accepted ? 0 : 1;
        worse += judgement.standing == Standing::Worse ? 1 : 0;
    }
    out().flush();
    err() << "lint: " << result.screensChecked << " screens checked in " << result.visitsMade
          << " visits (" << options.locales.size() << (options.locales.size() == 1 ? " locale" : " locales")
          << (options.shards > 1 ? QString(", shard %1/%2").arg(options.shard).arg(options.shards) : QString())
          << "): " << result.findings.size() << " findings, " << unaccepted << " not accepted"
          << (worse ? QString(" (%1 worse than their accepted figure)").arg(worse) : QString())
          << (interrupted ? QString("; interrupted, %1 visits not made").arg(result.visits.size() - result.visitsMade)
                          : QString())
          << Qt::endl;
    if (args.update && unaccepted)
        err() << "lint: --update gives figures only to the lines that match; add each finding no line matches to "
              << args.accepted << " with its reason, or mend the design" << Qt::endl;
    if (!args.out.isEmpty()) {
        const QString problem = writeLintReport(result, accepted, linter, args.out);
        if (!problem.isEmpty()) {
            err() << "lint: " << problem << Qt::endl;
            return 2;
        }
        err() << "report: " << QDir(args.out).absoluteFilePath("lint.html") << Qt::endl;
    }
    if (interrupted)
        return 130;
    return unaccepted ? 1 : result.skipped.isEmpty() ? 0 : 2;
}

} // namespace studio
