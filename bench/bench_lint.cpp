// The screen lint as a designer runs it, each run a fresh process of harlonpell-studio:
// one locale (the median of several runs), then every locale Qt knows (once); then the same
// with a translation file for each of ten languages, every text but one translated.
// Prints rows of the benchmark table: figure, value, unit, bound, separated by tabs.
#include "bench/median.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdio>
#include <vector>

namespace {

const char *const Languages[] = {"de", "fr", "es", "it", "pt", "nl", "pl", "sv", "cs", "tr"};

// A translation file for each language in `dir`, made from the texts as the studio exports them:
// each text a third longer, its placeholders kept; the first left unfinished. False on failure.
bool writeTranslations(const QString &dir)
{
    const QString exported = dir + "/exported.ts";
    if (QProcess::execute(HP_STUDIO_BINARY, {"texts", "export", "--out", exported}) != 0)
        return false;
    QFile in(exported);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    const QString text = QString::fromUtf8(in.readAll());
    in.remove();
    static const QRegularExpression message("<source>([^<]*)</source>(.*?)<translation type=\"unfinished\"/>",
                                            QRegularExpression::DotMatchesEverythingOption);
    for (const char *language : Languages) {
        QString ts = text;
        int done = 0;
        ts.replace(QRegularExpression("language=\"[^\"]*\""), QString("language=\"%1\"").arg(language));
        QString out;
        qsizetype from = 0;
        for (auto it = message.globalMatch(ts); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QString source = m.captured(1);
            out += ts.mid(from, m.capturedStart() - from) + "<source>" + source + "</source>" + m.captured(2);
            out += done++ == 0 ? QString("<translation type=\"unfinished\"/>")
                               : "<translation>" + source + " " + QString(language).repeated(source.size() / 6 + 1) +
                                     "</translation>";
            from = m.capturedEnd();
        }
        QFile file(QString("%1/device_%2.ts").arg(dir, language));
        if (!file.open(QIODevice::WriteOnly) || file.write((out + ts.mid(from)).toUtf8()) < 0)
            return false;
    }
    return true;
}

// The wall time of one lint, in milliseconds, and its summary line; -1 when it did not finish.
double timedLint(const QString &locales, QString &summary, const QString &translations = QString())
{
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer t;
    t.start();
    QStringList args{"lint", "--locales", locales};
    if (!translations.isEmpty())
        args << "--translations" << translations;
    p.start(HP_STUDIO_BINARY, args);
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

    QTemporaryDir translations;
    if (!writeTranslations(translations.path())) {
        std::fprintf(stderr, "the translation files could not be made\n");
        return 1;
    }
    std::vector<double> translated;
    for (int i = 0; i < 5; ++i) {
        translated.push_back(timedLint("de_DE", summary, translations.path()));
        if (translated.back() < 0) {
            std::fprintf(stderr, "lint --locales de_DE --translations failed\n");
            return 1;
        }
    }
    std::fprintf(stderr, "%s\n", qPrintable(summary));
    std::printf("lint: one translated locale (de_DE), every screen and condition\t%.0f\tms\t3000\n", median(translated));
    const double allTranslated = timedLint("all", summary, translations.path());
    if (allTranslated < 0) {
        std::fprintf(stderr, "lint --locales all --translations failed\n");
        return 1;
    }
    std::fprintf(stderr, "%s\n", qPrintable(summary));
    std::printf("lint: every locale, ten languages translated, the pseudo-locales\t%.0f\tms\t120000\n", allTranslated);
    return 0;
}
