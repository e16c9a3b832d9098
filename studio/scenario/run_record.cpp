// Running one file, and the record as JSON: field by field, both ways.
#include "studio/scenario/run_record.h"
#include "studio/scenario/scenario_yaml.h"

#include <QElapsedTimer>
#include <QJsonArray>

namespace studio {

namespace {

// Produces a record by running a file under a clock, carries it through JSON and back, and sums up
// many of them. The JSON nests as the types do, record, result, then steps, with a writing and a
// reading function at each level whose keys must stay the same. Times go as ISO text with
// milliseconds. Enumerations go as their numbers, so reordering their values changes what a stored
// line means.
QString timeText(const QDateTime &t) { return t.toString(Qt::ISODateWithMs); }
QDateTime timeFrom(const QJsonValue &v) { return QDateTime::fromString(v.toString(), Qt::ISODateWithMs); }

QJsonObject toJson(const StepResult &s)
{
    return {{"line", s.line},       {"description", s.description}, {"at", timeText(s.at)},
            {"on", s.on},           {"state", int(s.state)},        {"display", int(s.display)},
            {"screenshot", s.screenshot}, {"failure", s.failure}};
}

// A missing key reads as zero, false or empty and not as an error, so a key renamed on one side
// alone loses its value without a sign.
StepResult stepFromJson(const QJsonObject &j)
{
    StepResult s;
    s.line = j["line"].toInt();
    s.description = j["description"].toString();
    s.at = timeFrom(j["at"]);
    s.on = j["on"].toBool();
    s.state = TState(j["state"].toInt());
    s.display = TDisplay(j["display"].toInt());
    s.screenshot = j["screenshot"].toString();
    s.failure = j["failure"].toString();
    return s;
}

QJsonObject toJson(const ScenarioResult &r)
{
    QJsonArray steps;
    for (const StepResult &s : r.steps)
        steps.append(toJson(s));
    return {{"file", r.file},         {"name", r.name},       {"folder", r.folder},
            {"start", timeText(r.start)}, {"timezone", QString::fromUtf8(r.timezone)},
            {"steps", steps},         {"failure", r.failure}, {"failureShot", r.failureShot},
            {"unwritten", r.unwritten}, {"recording", r.recording}};
}

ScenarioResult resultFromJson(const QJsonObject &j)
{
    ScenarioResult r;
    r.file = j["file"].toString();
    r.name = j["name"].toString();
    r.folder = j["folder"].toString();
    r.start = timeFrom(j["start"]);
    r.timezone = j["timezone"].toString().toUtf8();
    for (const QJsonValue &s : j["steps"].toArray())
        r.steps.push_back(stepFromJson(s.toObject()));
    r.failure = j["failure"].toString();
    r.failureShot = j["failureShot"].toString();
    r.unwritten = j["unwritten"].toBool();
    r.recording = j["recording"].toString();
    return r;
}

} // namespace

// Puts each record into one of three groups and gets the passed ones by subtraction: 9 records
// with 1 unreadable and 1 crashed leave 7 passed. This holds as long as an unreadable record
// carries no failed result, which runFile ensures by setting one or the other.
RunTally::RunTally(const std::vector<RunRecord> &records)
{
    for (const RunRecord &r : records) {
        unreadable += r.problem == RunRecord::Problem::Unreadable;
        failed += r.problem == RunRecord::Problem::Crashed || (r.result && !r.result->passed());
        // Kept apart from the three counts: a scenario with an unwritten picture is still counted
        // by its result, but raises the exit status to 2.
        unwritten = unwritten || (r.result && r.result->unwritten);
    }
    passed = int(records.size()) - failed - unreadable;
}

QString RunTally::line() const
{
    return QString("%1 passed, %2 failed").arg(passed).arg(failed)
           + (unreadable ? QString(", %1 unreadable").arg(unreadable) : QString());
}

RunRecord runFile(Runner &runner, const QString &file, const QString &folder)
{
    QElapsedTimer clock;
    clock.start();
    RunRecord record;
    record.file = file;
    try {
        // Reading and running share the try, so a ScenarioError from either leaves the result
        // unset and is kept as the problem's text.
        record.result = runner.run(readScenarioFile(file), folder);
    } catch (const ScenarioError &e) {
        record.problem = RunRecord::Problem::Unreadable;
        record.error = QString::fromUtf8(e.what());
    }
    // Taken after the catch, so a file that could not be read has its time too; nanoseconds become
    // seconds.
    record.seconds = clock.nsecsElapsed() / 1e9;
    return record;
}

QJsonObject toJson(const RunRecord &record)
{
    QJsonObject j{{"file", record.file}, {"problem", int(record.problem)}, {"error", record.error},
                  {"seconds", record.seconds}};
    // Left out altogether when there is none, as its presence is what runRecordFromJson goes by.
    if (record.result)
        j["result"] = toJson(*record.result);
    return j;
}

RunRecord runRecordFromJson(const QJsonObject &j)
{
    RunRecord record;
    record.file = j["file"].toString();
    record.problem = RunRecord::Problem(j["problem"].toInt());
    record.error = j["error"].toString();
    record.seconds = j["seconds"].toDouble();
    // Without this check a missing result would come back as an empty one, and the record would
    // seem to have run.
    if (j.contains("result"))
        record.result = resultFromJson(j["result"].toObject());
    return record;
}

} // namespace studio
