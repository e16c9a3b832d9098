// The prototype as a designer makes it, each run a fresh process of harlonpell-studio: the built-in
// design in one language, the median of several runs, and the size of the page.
// Prints rows of the benchmark table: figure, value, unit, bound, separated by tabs.
#include "bench/median.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QString page = dir.filePath("prototype.html");
    std::vector<double> runs;
    for (int i = 0; i < 5; ++i) {
        QProcess p;
        p.setStandardOutputFile(QProcess::nullDevice());
        QElapsedTimer t;
        t.start();
        p.start(HP_STUDIO_BINARY, {"prototype", "--out", page});
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            std::fprintf(stderr, "prototype failed: %s\n", p.readAllStandardError().constData());
            return 1;
        }
        runs.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("prototype: the built-in design's page made, in a fresh process\t%.0f\tms\t2000\n", median(runs));
    std::printf("prototype: the built-in design's page, one language\t%.0f\tkB\t3072\n", QFileInfo(page).size() / 1024.0);
    return 0;
}
