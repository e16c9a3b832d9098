// A part's records as JSON lines, and its scenario folders copied file by file.
#include "studio/scenario/run_part.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>

namespace studio {

// Stores a part of a run in a folder and brings it into another one. writeRunPart makes the
// failure pictures' paths relative to the part's folder, and readRunPart puts the new output
// folder in front of them. Those paths lead to real files only once copyScenarioFolders has copied
// the pictures to the same output folder.
bool writeRunPart(const QString &folder, const std::vector<RunRecord> &records)
{
    QByteArray lines;
    // A copy of the record, so that shortening the path leaves the caller's records as they were.
    for (RunRecord record : records) {
        if (record.result && !record.result->failureShot.isEmpty())
            record.result->failureShot = QDir(folder).relativeFilePath(record.result->failureShot);
        lines += QJsonDocument(toJson(record)).toJson(QJsonDocument::Compact) + '\n';
    }
    QSaveFile file(folder + "/records.jsonl");
    return file.open(QIODevice::WriteOnly) && file.write(lines) == lines.size() && file.commit();
}

std::optional<std::vector<RunRecord>> readRunPart(const QString &folder, const QString &out)
{
    QFile file(folder + "/records.jsonl");
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    std::vector<RunRecord> records;
    // Each record ends in a newline, so the split leaves an empty last piece, which is skipped.
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        const QJsonObject json = QJsonDocument::fromJson(line).object();
        // A line that is not valid JSON parses to an empty object and is caught here too. One such
        // line rejects the whole part, so a merge cannot go on with some records silently left
        // out.
        if (!json.contains("file"))
            return std::nullopt;
        RunRecord record = runRecordFromJson(json);
        if (record.result && !record.result->failureShot.isEmpty())
            record.result->failureShot = out + "/" + record.result->failureShot;
        records.push_back(record);
    }
    return records;
}

QString copyScenarioFolders(const std::vector<RunRecord> &records, const QString &folder, const QString &out)
{
    for (const RunRecord &record : records) {
        // A file that was unreadable or crashed has no result and so no folder name; a result
        // whose folder does not exist has nothing to copy. Neither is an error.
        if (!record.result || !QFileInfo(folder + "/" + record.result->folder).isDir())
            continue;
        // Absolute: a source's path is made relative to it, which a relative folder would not give.
        const QDir from(QFileInfo(folder + "/" + record.result->folder).absoluteFilePath());
        QDirIterator it(from.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString source = it.next();
            const QString target = out + "/" + record.result->folder + "/" + from.relativeFilePath(source);
            // QFile::copy refuses to overwrite, so an existing target is removed first. The first
            // failure ends the copying, and files copied before it stay.
            if (!QDir().mkpath(QFileInfo(target).path()) || (QFile::exists(target) && !QFile::remove(target))
                || !QFile::copy(source, target))
                return "cannot copy " + source + " to " + target;
        }
    }
    return {};
}

} // namespace studio
