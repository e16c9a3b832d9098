// A LintResult as JSON, field by field both ways, and the results of shards joined.
#include "studio/lint/lint_part.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonDocument>
#include <QSaveFile>
#include <stdexcept>

namespace studio {

namespace {

// The time is written in UTC with its Z, as in 2027-09-15T10:00:00.000Z, so it reads back as the
// same moment in whatever zone the reader runs.
QJsonObject toJson(const Condition &c)
{
    return {{"name", c.name}, {"at", c.at.toUTC().toString(Qt::ISODateWithMs)}, {"zone", QString::fromUtf8(c.zone)}};
}

// Missing keys do not fail: they give empty texts and an invalid time.
Condition conditionFrom(const QJsonObject &j)
{
    return {j["name"].toString(), QDateTime::fromString(j["at"].toString(), Qt::ISODateWithMs),
            j["zone"].toString().toUtf8()};
}

QJsonObject toJson(const Finding &f)
{
    return {{"rule", f.rule},         {"screen", f.screen},   {"element", f.element},
            {"locale", f.locale},     {"kind", f.kind},       {"condition", toJson(f.condition)},
            {"what", f.what},         {"severity", f.severity}, {"figure", f.figure}};
}

// The values are matched to Finding's fields by position, so their order must follow the struct. A
// new field needs a place here and a key in toJson(), or it is lost between shard and merge. A
// missing number reads as 0.
Finding findingFrom(const QJsonObject &j)
{
    return {j["rule"].toString(),   j["screen"].toString(), j["element"].toString(),
            j["locale"].toString(), j["kind"].toString(),   conditionFrom(j["condition"].toObject()),
            j["what"].toString(),   j["severity"].toDouble(), j["figure"].toDouble()};
}

} // namespace

// A visit's locale goes out as its name alone; readLintPart() rebuilds the rest from it, a
// pseudo-locale's transform included.
bool writeLintPart(const QString &folder, const LintResult &result)
{
    QJsonArray visits, findings;
    for (const Visit &v : result.visits)
        visits.append(QJsonObject{{"locale", localeName(v.locale)}, {"condition", toJson(v.condition)}});
    for (const Finding &f : result.findings)
        findings.append(toJson(f));
    const QJsonObject j{{"visits", visits},
                        {"visitsMade", result.visitsMade},
                        {"screensChecked", result.screensChecked},
                        {"skipped", QJsonArray::fromStringList(result.skipped)},
                        {"findings", findings}};
    QSaveFile file(folder + "/lint.json");
    const QByteArray bytes = QJsonDocument(j).toJson(QJsonDocument::Compact);
    // QSaveFile replaces the target only on commit(), so a failed open or a short write leaves an
    // earlier lint.json as it was.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

std::optional<LintResult> readLintPart(const QString &folder)
{
    QFile file(folder + "/lint.json");
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Text that is not JSON gives an empty object here, which the test for `findings` then turns
    // away. A run without findings still passes, since its array is written empty.
    const QJsonObject j = QJsonDocument::fromJson(file.readAll()).object();
    if (!j.contains("findings"))
        return std::nullopt;
    LintResult result;
    try {
        // lintLocale() throws for a name it does not know, and one such visit rejects the whole
        // part.
        for (const QJsonValue &v : j["visits"].toArray())
            result.visits.push_back({lintLocale(v["locale"].toString()), conditionFrom(v["condition"].toObject())});
    } catch (const std::invalid_argument &) {
        return std::nullopt;                 // a locale this Qt does not know: another program's file
    }
    result.visitsMade = j["visitsMade"].toInt();
    result.screensChecked = j["screensChecked"].toInt();
    for (const QJsonValue &s : j["skipped"].toArray())
        result.skipped << s.toString();
    // A finding's locale stays plain text and is not looked up, so the * of an interaction finding
    // passes through.
    for (const QJsonValue &f : j["findings"].toArray())
        result.findings.push_back(findingFrom(f.toObject()));
    return result;
}

LintResult joinLintParts(const std::vector<LintResult> &parts, std::vector<int> *sources)
{
    LintResult joined;
    WorstFindings worst;
    // The order of the parts decides ties: if parts 0 and 1 hold the same finding at severity 4,
    // part 0's is kept and its source is 0.
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const LintResult &part = parts[i];
        joined.visits.insert(joined.visits.end(), part.visits.begin(), part.visits.end());
        joined.visitsMade += part.visitsMade;
        joined.screensChecked += part.screensChecked;
        joined.skipped += part.skipped;
        // Copied, as the parts are const and stay the caller's.
        for (const Finding &f : part.findings)
            worst.keep(f, int(i));
    }
    joined.findings = worst.findings();
    // Taken from the same WorstFindings as the findings, so both lists have the same length and
    // order.
    if (sources)
        *sources = worst.sources();
    return joined;
}

} // namespace studio
