// A plain page, no script: one section a rule and element, its worst case drawn, its findings in a table.
#include "studio/lint/lint_report.h"

#include <QDir>
#include <QSaveFile>

namespace studio {

namespace {

const char *const kStyle =
    "body{font-family:sans-serif;background:#fafafa;margin:16px}"
    ".group{border:1px solid #ccc;border-radius:6px;background:#fff;padding:8px;margin:12px 0}"
    ".group img{float:left;margin:0 12px 8px 0;border:1px solid #ddd}.group table{clear:both}"
    ".new{color:#b00000}.accepted{color:#606060}"
    "table{border-collapse:collapse}td,th{padding:2px 8px;border:1px solid #ddd;text-align:left}";

bool save(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

QString tsvField(QString text) { return text.replace('\t', ' ').replace('\n', ' '); }

struct Group {
    std::vector<const Finding *> findings;
    const Finding *worst = nullptr;
};

} // namespace

QString writeLintReport(const LintResult &result, const std::vector<AcceptedFinding> &accepted, Linter &linter,
                        const QString &folder)
{
    if (!QDir().mkpath(folder + "/pictures"))
        return "cannot make " + folder + "/pictures";

    QByteArray tsv = "rule\tscreen\telement\tlocale\tcondition\twhat\taccepted\n";
    std::vector<std::pair<QString, Group>> groups;  // in the findings' order: rule, then element
    for (const Finding &f : result.findings) {
        const bool ok = isAccepted(f, accepted);
        tsv += QStringList{f.rule, f.screen, f.element, f.locale, f.condition.label(), tsvField(f.what),
                           ok ? "yes" : "no"}.join('\t').toUtf8() + '\n';
        const QString key = f.rule + " " + f.element;
        if (groups.empty() || groups.back().first != key)
            groups.push_back({key, {}});
        Group &g = groups.back().second;
        g.findings.push_back(&f);
        if (!g.worst || f.severity > g.worst->severity)
            g.worst = &f;
    }
    if (!save(folder + "/findings.tsv", tsv))
        return "cannot write " + folder + "/findings.tsv";

    int unaccepted = 0;
    for (const Finding &f : result.findings)
        unaccepted += isAccepted(f, accepted) ? 0 : 1;
    QString html = QString("<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\"><title>Screen lint</title>"
                           "<style>%1</style></head><body><h1>Screen lint</h1>"
                           "<p id=\"summary\">%2 screens checked in %3 visits: %4 findings, %5 not accepted%6.</p>")
                       .arg(kStyle)
                       .arg(result.screensChecked)
                       .arg(result.visitsMade)
                       .arg(result.findings.size())
                       .arg(unaccepted)
                       .arg(result.visitsMade < int(result.visits.size())
                                ? QString("; interrupted, %1 visits not made").arg(result.visits.size() - result.visitsMade)
                                : QString());
    for (const auto &[key, g] : groups) {
        const Finding &w = *g.worst;
        const QString picture = "pictures/" + QString(key).replace(' ', '-').replace('/', "-over-") + ".png";
        if (!linter.picture(w).save(folder + "/" + picture))
            return "cannot write " + folder + "/" + picture;
        html += QString("<section class=\"group\"><h2>%1 <code>%2</code></h2>"
                        "<img src=\"%3\" width=\"481\" height=\"329\" alt=\"%4\">"
                        "<p>Worst case: %4</p><table><tr><th>Screen</th><th>Locale</th><th>Condition</th>"
                        "<th>What</th><th></th></tr>")
                    .arg(w.rule, w.element.toHtmlEscaped(), picture, w.line().toHtmlEscaped());
        for (const Finding *f : g.findings) {
            const bool ok = isAccepted(*f, accepted);
            html += QString("<tr class=\"%1\"><td>%2</td><td>%3</td><td>%4</td><td>%5</td><td>%6</td></tr>")
                        .arg(ok ? "accepted" : "new", f->screen, f->locale, f->condition.label().toHtmlEscaped(),
                             f->what.toHtmlEscaped(), ok ? "accepted" : "new");
        }
        html += "</table></section>";
    }
    if (groups.empty())
        html += "<p>No findings.</p>";
    html += "</body></html>\n";
    if (!save(folder + "/lint.html", html.toUtf8()))
        return "cannot write " + folder + "/lint.html";
    return {};
}

} // namespace studio
