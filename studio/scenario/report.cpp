// The HTML report: a section per scenario, a row per step, pictures inline.
#include "studio/scenario/report.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace studio {

namespace {

// Builds the whole page as one string and writes it in one go. writeReport counts the failures for
// the heading, then appends what section returns for each result, in the order given. Names,
// descriptions, failure texts and picture paths pass through escaped on their way into the markup.
// Step pictures and recordings are linked by the result's folder name, so those folders have to
// lie beside report.html.
QString escaped(const QString &s) { return s.toHtmlEscaped(); }

// The runner fills in state and display only while the device is on, so for a step that ended with
// it off they hold nothing to show.
QString pairText(const StepResult &step)
{
    return step.on ? StateNames.value(step.state) + ", " + DisplayNames.value(step.display) : QString("off");
}

QString section(const ScenarioResult &r, const QString &outDir)
{
    // One arg call with all six texts replaces the markers in a single pass, so a "%1" inside a
    // scenario's name is not taken for a marker.
    QString html = QString("<section><h2 class=\"%1\">%2 %3</h2>\n<p>%4 · starts %5 (%6)</p>\n")
                       .arg(r.passed() ? "pass" : "fail", r.passed() ? "PASS" : "FAIL", escaped(r.name),
                            escaped(r.file), r.start.toString("yyyy-MM-dd HH:mm:ss"),
                            escaped(QString::fromUtf8(r.timezone)));
    // From the result alone: a report rebuilt from the run records shows it as the run's own did.
    if (!r.recording.isEmpty())
        html += QString("<p><img class=\"recording\" src=\"%1/%2\" alt=\"the recording of %3\"></p>\n")
                    .arg(escaped(r.folder), escaped(r.recording), escaped(r.name));
    html += "<table><tr><th>Line</th><th>Step</th><th>Virtual time</th><th>(State, Display) after</th>"
            "<th>Picture</th></tr>\n";
    for (const StepResult &step : r.steps) {
        QString picture;
        if (!step.screenshot.isEmpty())
            picture = QString("<img src=\"%1/%2\" alt=\"%2\">").arg(escaped(r.folder), escaped(step.screenshot));
        QString what = escaped(step.description);
        if (!step.failure.isEmpty())
            what += "<div class=\"failure\">" + escaped(step.failure) + "</div>";
        // The line number goes in first, as the lowest marker, and cannot itself contain one; the
        // texts then follow together in a single pass.
        html += QString("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td></tr>\n")
                    .arg(step.line)
                    .arg(what, step.at.toString("yyyy-MM-dd HH:mm:ss.zzz"), pairText(step), picture);
    }
    html += "</table>\n";
    // Unlike the step pictures this is a path, not a bare name, so it is made relative to the
    // report: "out/alarm/x.png" in a report in "out" links to "alarm/x.png".
    if (!r.failureShot.isEmpty())
        html += QString("<p>The screen when it failed:<br><img src=\"%1\" alt=\"failure\"></p>\n")
                    .arg(escaped(QDir(outDir).relativeFilePath(r.failureShot)));
    return html + "</section>\n";
}

} // namespace

bool writeReport(const std::vector<ScenarioResult> &results, const QString &outDir)
{
    int failed = 0;
    for (const ScenarioResult &r : results)
        failed += !r.passed();
    QString html = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Harlon Pell scenarios</title>\n"
                   "<style>body{font-family:sans-serif}table{border-collapse:collapse}"
                   "td,th{border:1px solid #ccc;padding:3px 6px;vertical-align:top;text-align:left}"
                   ".pass{color:#060}.fail{color:#b00}.failure{color:#b00;font-weight:bold}</style></head><body>\n";
    html += QString("<h1>Scenarios: %1 passed, %2 failed</h1>\n").arg(int(results.size()) - failed).arg(failed);
    for (const ScenarioResult &r : results)
        html += section(r, outDir);
    html += "</body></html>\n";
    QFile file(outDir + "/report.html");
    const QByteArray bytes = html.toUtf8();
    // The size compared is that of the UTF-8 bytes; the string's own length would differ, as the
    // "·" alone takes two bytes.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace studio
