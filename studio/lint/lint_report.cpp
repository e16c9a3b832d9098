// A plain page, no script: one section a rule and element, its worst case drawn, its findings in a table.
#include "studio/lint/lint_report.h"

#include <QDir>
#include <QSaveFile>
#include <algorithm>

namespace studio {

namespace {

// Holds no percent sign, which matters because it is inserted by the first of several chained
// arg() calls: a %2 in it would be filled by the next one.
const char *const kStyle =
    "body{font-family:sans-serif;background:#fafafa;margin:16px}"
    ".group{border:1px solid #ccc;border-radius:6px;background:#fff;padding:8px;margin:12px 0}"
    ".group img{float:left;margin:0 12px 8px 0;border:1px solid #ddd}.group table{clear:both}"
    ".new{color:#b00000}.accepted{color:#606060}"
    "table{border-collapse:collapse}td,th{padding:2px 8px;border:1px solid #ddd;text-align:left}";

// The file appears under its name only after a complete write; on failure an earlier one stays.
bool save(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// A tab or line break inside a field would shift the columns or split the row, so each becomes a
// blank. The text is taken by value because replace() changes it in place.
QString tsvField(QString text) { return text.replace('\t', ' ').replace('\n', ' '); }

// A finding with its verdict from judge(). It points into the result's findings, which must
// outlive it. `judgement.line` may be null, and the reason is then empty.
struct Judged {
    const Finding *finding;
    Judgement judgement;
    bool accepted() const { return judgement.standing == Standing::Accepted; }
    QString what() const { return finding->what + judgement.ending(); }
    QString reason() const { return judgement.line ? judgement.line->reason : QString(); }
};

// The findings of one rule and element. `worst` is null only until the first finding is added, and
// `allAccepted` turns false with the first one that is new or worse.
struct Group {
    QString key;                             // rule element
    std::vector<Judged> findings;
    const Finding *worst = nullptr;
    bool allAccepted = true;
};

// Its cell in the last column: new, worse than its accepted figure, or accepted with the reason.
QString standingCell(const Judged &j)
{
    // The accepted case leaves the switch for the return below it, so each standing is named and
    // the function still ends in a return.
    switch (j.judgement.standing) {
    case Standing::New:
        return "new";
    case Standing::Worse:
        return "worse: " + j.judgement.passed + (j.reason().isEmpty() ? QString() : " (" + j.reason() + ")");
    case Standing::Accepted:
        break;
    }
    return j.reason().isEmpty() ? QString("accepted") : "accepted: " + j.reason();
}

// A worse row carries both classes, so the page's `new` colour covers it too.
const char *rowClass(Standing s)
{
    switch (s) {
    case Standing::New:
        return "new";
    case Standing::Worse:
        return "new worse";
    case Standing::Accepted:
        break;
    }
    return "accepted";
}

// Answers the table's `accepted` column: a finding past its accepted figure is neither yes nor no.
const char *tsvStanding(Standing s)
{
    switch (s) {
    case Standing::New:
        return "no";
    case Standing::Worse:
        return "worse";
    case Standing::Accepted:
        break;
    }
    return "yes";
}

} // namespace

// The returned function holds the linter by reference, so the linter must outlive it. Each call
// runs the device again. A null image means there is nothing to draw, which is kept apart from a
// file that could not be saved.
GroupPictures drawnBy(Linter &linter)
{
    return [&linter](const Finding &worst, const QString &file) {
        const QImage image = linter.picture(worst);
        return image.isNull() ? GroupPicture::None : image.save(file) ? GroupPicture::Written : GroupPicture::Unwritten;
    };
}

// Returns an empty string on success, otherwise a message for the first thing that failed. The
// table is written first, then the pictures, then the page, and a failure leaves what was already
// written.
QString writeLintReport(const LintResult &result, const std::vector<AcceptedFinding> &accepted,
                        const GroupPictures &pictures, const QString &folder)
{
    // mkpath() makes the missing parents too, so `folder` itself need not exist.
    if (!QDir().mkpath(folder + "/pictures"))
        return "cannot make " + folder + "/pictures";

    // The names must keep the order of the fields joined for each row below.
    QByteArray tsv = "rule\tscreen\telement\tlocale\tcondition\twhat\taccepted\treason\n";
    std::vector<Group> groups;  // in the findings' order: rule, then element
    int unaccepted = 0, worse = 0;
    for (const Finding &f : result.findings) {
        const Judged j{&f, judge(f, accepted)};
        unaccepted += j.accepted() ? 0 : 1;
        worse += j.judgement.standing == Standing::Worse ? 1 : 0;
        tsv += QStringList{f.rule, f.screen, f.element, f.locale, f.condition.label(), tsvField(j.what()),
                           tsvStanding(j.judgement.standing), tsvField(j.reason())}.join('\t').toUtf8() + '\n';
        const QString key = f.rule + " " + f.element;
        // Only the last group is compared, which relies on the findings being sorted by rule and
        // then element. In another order, one key would get several sections, all naming the same
        // picture file.
        if (groups.empty() || groups.back().key != key)
            groups.push_back({key, {}});
        Group &g = groups.back();
        g.findings.push_back(j);
        g.allAccepted = g.allAccepted && j.accepted();
        // A strict comparison, so the earliest of equally severe findings is the one drawn.
        if (!g.worst || f.severity > g.worst->severity)
            g.worst = &f;
    }
    // Written before the groups are rearranged; the table keeps the order of the result, unlike
    // the page.
    if (!save(folder + "/findings.tsv", tsv))
        return "cannot write " + folder + "/findings.tsv";

    // What needs a look first: the groups with a new or worse finding, and in each its new and worse rows.
    std::stable_partition(groups.begin(), groups.end(), [](const Group &g) { return !g.allAccepted; });
    // The stable partition keeps the findings' order within each half: accepted, new, accepted,
    // worse becomes new, worse, accepted, accepted.
    for (Group &g : groups)
        std::stable_partition(g.findings.begin(), g.findings.end(), [](const Judged &j) { return !j.accepted(); });

    // The last two places are filled with text only when needed: with 3 of 5 visits made, the line
    // ends in `; interrupted, 2 visits not made`.
    QString html = QString("<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\"><title>Screen lint</title>"
                           "<style>%1</style></head><body><h1>Screen lint</h1>"
                           "<p id=\"summary\">%2 screens checked in %3 visits: %4 findings, %5 not accepted%6%7.</p>")
                       .arg(kStyle)
                       .arg(result.screensChecked)
                       .arg(result.visitsMade)
                       .arg(result.findings.size())
                       .arg(unaccepted)
                       .arg(worse ? QString(" (%1 worse than their accepted figure)").arg(worse) : QString())
                       .arg(result.visitsMade < int(result.visits.size())
                                ? QString("; interrupted, %1 visits not made").arg(result.visits.size() - result.visitsMade)
                                : QString());
    for (const Group &g : groups) {
        const Finding &w = *g.worst;
        // Blanks and slashes are replaced to give one plain file name: the key `r a/b` becomes
        // pictures/r-a-over-b.png. The key is copied first because replace() changes its string
        // and `g` is const.
        const QString picture = "pictures/" + QString(g.key).replace(' ', '-').replace('/', "-over-") + ".png";
        const GroupPicture made = pictures(w, folder + "/" + picture);
        // Only a failed save ends the report; a group with nothing to draw gets its section
        // without an image.
        if (made == GroupPicture::Unwritten)
            return "cannot write " + folder + "/" + picture;
        // One arg() call with all the texts fills the places in a single pass, so a %1 inside a
        // finding's wording stays as it is. Chained calls would replace it.
        html += QString("<section class=\"group\"><h2>%1 <code>%2</code></h2>%3"
                        "<p>Worst case: %4</p><table><tr><th>Screen</th><th>Locale</th><th>Condition</th>"
                        "<th>What</th><th></th></tr>")
                    .arg(w.rule, w.element.toHtmlEscaped(),
                         made == GroupPicture::None ? QString()
                                        : QString("<img src=\"%1\" width=\"481\" height=\"329\" alt=\"%2\">")
                                              .arg(picture, w.line().toHtmlEscaped()),
                         w.line().toHtmlEscaped());
        for (const Judged &j : g.findings) {
            const Finding &f = *j.finding;
            // Again a single arg() call, for the same reason. The condition, wording and standing
            // are escaped so that < or & in them show as text.
            html += QString("<tr class=\"%1\"><td>%2</td><td>%3</td><td>%4</td><td>%5</td><td>%6</td></tr>")
                        .arg(rowClass(j.judgement.standing), f.screen, f.locale, f.condition.label().toHtmlEscaped(),
                             j.what().toHtmlEscaped(), standingCell(j).toHtmlEscaped());
        }
        html += "</table></section>";
    }
    if (groups.empty())
        html += "<p>No findings.</p>";
    html += "</body></html>\n";
    // Saved last, so a page that was written in this run names pictures that are already in place.
    if (!save(folder + "/lint.html", html.toUtf8()))
        return "cannot write " + folder + "/lint.html";
    return {};
}

} // namespace studio
