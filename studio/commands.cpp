// The command line: which command, its files and options, and what it prints.
#include "studio/commands.h"
#include "platform/errors.h"
#include "studio/runner.h"
#include "studio/scenario_yaml.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTextStream>
#include <cstdio>

namespace studio {

namespace {

// Built at first use and kept until the program ends. QTextStream buffers, so the lines about a
// scenario end in Qt::endl, which flushes them before the next one starts.
QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream &err()
{
    static QTextStream stream(stderr);
    return stream;
}

// Returns the exit code: 2 when no file is named, 1 when a scenario failed, 0 when all passed. A
// file that raises ScenarioError counts as failed and the rest still run. With three files, one
// raising it and one failing, the last line is "1 passed, 2 failed" and the code is 1.
int runScenarios(const QStringList &files, const QString &outDir)
{
    if (files.isEmpty()) {
        err() << "run: name one or more scenario files\n";
        return 2;
    }
    Runner runner(outDir);
    int failed = 0;
    for (const QString &file : files) {
        ScenarioResult result;
        try {
            result = runner.run(readScenarioFile(file));
        } catch (const ScenarioError &e) {
            err() << e.what() << Qt::endl;
            ++failed;
            continue;
        }
        if (result.passed()) {
            out() << "PASS " << file << " (" << result.name << ")" << Qt::endl;
            continue;
        }
        ++failed;
        out() << "FAIL " << result.failure << Qt::endl;
        if (!result.failureShot.isEmpty())
            out() << "     the screen at that moment: " << result.failureShot << Qt::endl;
    }
    out() << files.size() - failed << " passed, " << failed << " failed" << Qt::endl;
    return failed ? 1 : 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // Scenarios, the storyboard and comparisons need no display.
    const bool command = argc > 1 && QByteArray(argv[1]) != "--workspace" && !QByteArray(argv[1]).startsWith("-");
    // Must come before QApplication is constructed, since Qt chooses its platform plugin there. A
    // platform already set in the environment is kept.
    if (command && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName("harlonpell-studio");
    platform::setApplicationTitle("Harlon Pell");
    // An error inside the device is a finding of the run, not a box to click.
    platform::setErrorReporter([](const QString &message) { err() << "error in the device: " << message << Qt::endl; });

    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Harlon Pell Studio: the front panel on a virtual clock.\n\n"
        "  harlonpell-studio run FILE... [--out DIR]    run scenarios, exit 1 when one fails\n");
    parser.addHelpOption();
    const QCommandLineOption outOption("out", "Write screenshots and the report into DIR.", "DIR");
    parser.addOption(outOption);
    parser.addPositionalArgument("command", "run");
    // Ends the program itself for --help or an option it does not know, so the code below sees
    // only arguments that parsed.
    parser.process(app);

    // Options are already taken out: "run a.yaml --out shots b.yaml" leaves run, a.yaml and b.yaml
    // here.
    QStringList args = parser.positionalArguments();
    const QString name = args.value(0);
    args.removeFirst();
    if (name == "run")
        return runScenarios(args, parser.value(outOption));
    err() << "unknown command \"" << name << "\"; see --help\n";
    return 2;
}

} // namespace studio
