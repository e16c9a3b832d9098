// The lint command: its arguments checked, the sweep, the finding lines, the report, the exit status.
#include "studio/cli/lint_command.h"
#include "studio/cli/console.h"
#include "studio/cli/interrupt.h"
#include "studio/cli/progress.h"
#include "studio/cli/writable.h"
#include "studio/lint/lint_report.h"
#include "studio/scenario/shard.h"

#include <QDir>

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
    std::vector<AcceptedFinding> accepted;
    if (!args.accepted.isEmpty()) {
        try {
            accepted = readAccepted(args.accepted);
        } catch (const AcceptedError &e) {
            err() << e.what() << Qt::endl;
            return 2;
        }
    }
    if (!args.out.isEmpty() && !canWriteFolder("lint", args.out))
        return 2;

    g_previousHandler = qInstallMessageHandler(countUnshapedScripts);
    Linter linter(options.design);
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
    int unaccepted = 0;
    for (const Finding &f : result.findings) {
        out() << f.line() << '\n';
        unaccepted += isAccepted(f, accepted) ? 0 : 1;
    }
    out().flush();
    err() << "lint: " << result.screensChecked << " screens checked in " << result.visitsMade
          << " visits (" << options.locales.size() << (options.locales.size() == 1 ? " locale" : " locales")
          << (options.shards > 1 ? QString(", shard %1/%2").arg(options.shard).arg(options.shards) : QString())
          << "): " << result.findings.size() << " findings, " << unaccepted << " not accepted"
          << (interrupted ? QString("; interrupted, %1 visits not made").arg(result.visits.size() - result.visitsMade)
                          : QString())
          << Qt::endl;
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
