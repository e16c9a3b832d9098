// JUnit XML with QXmlStreamWriter: suites, cases, failures and errors, with their counts and times.
#include "studio/scenario/junit.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamWriter>

namespace studio {

namespace {

// Turns a run's records into one XML document in memory and saves it as a whole. writeJunitFile
// calls junitXml, which goes through the records twice: first to add up the totals, since they
// stand as attributes on the root element before any suite, then to write a suite per record with
// writeCase filling in its one test case. A record with a problem becomes an error, one whose
// result did not pass becomes a failure, and the rest are bare cases.
QString seconds(double s) { return QString::number(s, 'f', 3); }

// "scenarios/weekday-alarm.yaml" -> "scenarios.weekday-alarm": a class name as test reporters group them.
QString className(const QString &file)
{
    QString name = file;
    if (name.endsWith(".yaml"))
        name.chop(5);
    return name.replace('/', '.');
}

// A record without a problem must hold a result, because the failure branch reads it without
// asking. The problem is looked at first, so an unreadable or crashed file needs no result here.
void writeCase(QXmlStreamWriter &xml, const RunRecord &r)
{
    xml.writeStartElement("testcase");
    xml.writeAttribute("name", r.result ? r.result->name : QFileInfo(r.file).fileName());
    xml.writeAttribute("classname", className(r.file));
    xml.writeAttribute("file", r.file);
    xml.writeAttribute("time", seconds(r.seconds));
    if (r.problem != RunRecord::Problem::None) {
        xml.writeStartElement("error");
        xml.writeAttribute("message", r.error);
        xml.writeAttribute("type", r.problem == RunRecord::Problem::Crashed ? "crash" : "unreadable");
        xml.writeCharacters(r.error);
        xml.writeEndElement();
    } else if (!r.result->passed()) {
        const ScenarioResult &s = *r.result;
        // "FILE:LINE: expected ...": the line from the failing step.
        const QString line = s.failure.section(':', 1, 1);
        // Has to come before the failure element is started: the stream writer takes attributes
        // only directly after a start tag, and this one belongs to the test case.
        xml.writeAttribute("line", line);
        xml.writeStartElement("failure");
        // Cuts off the part before the first ": ", so "a.yaml:12: expected x" gives "expected x";
        // any later ": " stays in the message.
        xml.writeAttribute("message", s.failure.section(": ", 1));
        xml.writeAttribute("type", "expectation");
        xml.writeCharacters(s.failure + (s.failureShot.isEmpty() ? QString() : "\nthe screen at that moment: " + s.failureShot));
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

} // namespace

QByteArray junitXml(const std::vector<RunRecord> &records)
{
    int failures = 0, errors = 0;
    double total = 0;
    for (const RunRecord &r : records) {
        errors += r.problem == RunRecord::Problem::None ? 0 : 1;
        failures += r.result && !r.result->passed() ? 1 : 0;
        total += r.seconds;
    }
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement("testsuites");
    xml.writeAttribute("name", "harlonpell-studio run");
    xml.writeAttribute("tests", QString::number(records.size()));
    xml.writeAttribute("failures", QString::number(failures));
    xml.writeAttribute("errors", QString::number(errors));
    xml.writeAttribute("time", seconds(total));
    for (const RunRecord &r : records) {
        const bool failed = r.result && !r.result->passed();
        xml.writeStartElement("testsuite");
        xml.writeAttribute("name", r.file);
        xml.writeAttribute("tests", "1");
        xml.writeAttribute("failures", failed ? "1" : "0");
        xml.writeAttribute("errors", r.problem == RunRecord::Problem::None ? "0" : "1");
        xml.writeAttribute("skipped", "0");
        xml.writeAttribute("time", seconds(r.seconds));
        writeCase(xml, r);
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

QString writeJunitFile(const QString &file, const std::vector<RunRecord> &records)
{
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed open or
    // write leaves an earlier report as it was.
    QSaveFile junit(file);
    const QByteArray xml = junitXml(records);
    if (junit.open(QIODevice::WriteOnly) && junit.write(xml) == xml.size() && junit.commit())
        return {};
    return "cannot write " + file + ": " + junit.errorString();
}

} // namespace studio
