// The screen lint as a designer runs it, each run a fresh process of harlonpell-studio:
// one locale (the median of several runs), then every locale Qt knows (once).
// Prints rows of the benchmark table: figure, value, unit, bound, separated by tabs.
#include "bench/median.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <cstdio>
#include <vector>

namespace {

// The wall time of one lint, in milliseconds, and its summary line; -1 when it did not finish.
double timedLint(const QString &locales, QString &summary)
{
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer t;
    t.start();
    p.start(HP_STUDIO_BINARY, {"lint", "--locales", locales});
    if (!p.waitForFinished(600000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() > 1)
        return -1;
    const double ms = t.nsecsElapsed() / 1e6;
    const QStringList lines = QString::fromUtf8(p.readAllStandardError()).split('\n', Qt::SkipEmptyParts);
    summary = lines.isEmpty() ? QString() : lines.last();
    return ms;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QString summary;
    std::vector<double> one;
    for (int i = 0; i < 5; ++i) {
        one.push_back(timedLint("fr_FR", summary));
        if (one.back() < 0) {
            std::fprintf(stderr, "lint --locales fr_FR failed\n");
            return 1;
        }
    }
    std::fprintf(stderr, "%s\n", qPrintable(summary));
    std::printf("lint: one locale (fr_FR), every screen and condition\t%.0f\tms\t3000\n", median(one));
    const double all = timedLint("all", summary);
    if (all < 0) {
        std::fprintf(stderr, "lint --locales all failed\n");
        return 1;
    }
    std::fprintf(stderr, "%s\n", qPrintable(summary));
    std::printf("lint: every locale Qt knows, every screen and condition\t%.0f\tms\t120000\n", all);
    return 0;
}
