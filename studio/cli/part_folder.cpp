// part.json written and read, and the parts of a run checked one against another.
#include "studio/cli/part_folder.h"

#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>
#include <map>

namespace studio {

namespace {

QString partName(const Shard &s) { return QString("part %1/%2").arg(s.part).arg(s.parts); }

// The header of `folder`, or why it has none.
std::optional<PartHeader> readHeader(const QString &folder, QString &error)
{
    QFile file(folder + "/part.json");
    if (!file.open(QIODevice::ReadOnly)) {
        error = folder + " is no part of a run: it holds no part.json (written by run --out and lint --out)";
        return std::nullopt;
    }
    QJsonParseError parse{};
    const QJsonObject j = QJsonDocument::fromJson(file.readAll(), &parse).object();
    const std::optional<Shard> shard = parseShard(j["shard"].toString());
    // Text that does not parse yields an empty object, so the lookups above are harmless and the
    // parse error can be tested here together with the shard and the kind.
    if (parse.error != QJsonParseError::NoError || !shard || (j["kind"] != "run" && j["kind"] != "lint")) {
        error = folder + "/part.json is not one this program wrote";
        return std::nullopt;
    }
    // A header without "whole" reads as false, and readParts then refuses the part as interrupted.
    return PartHeader{j["kind"].toString(), *shard, j["whole"].toBool(), j["options"].toObject()};
}

// The names of the options two parts differ in.
QStringList differences(const QJsonObject &a, const QJsonObject &b)
{
    // Keys of both sides are taken, so an option present in only one part counts too: the missing
    // one reads as undefined, which equals no stored value.
    QStringList keys = a.keys() + b.keys();
    keys.removeDuplicates();
    QStringList differ;
    for (const QString &key : keys)
        if (a[key] != b[key])
            differ << key;
    return differ;
}

} // namespace

bool writePartHeader(const QString &folder, const PartHeader &header)
{
    // The shard is stored as text such as "2/5", the form parseShard takes back in readHeader.
    const QJsonObject j{{"kind", header.kind},
                        {"shard", QString("%1/%2").arg(header.shard.part).arg(header.shard.parts)},
                        {"whole", header.whole},
                        {"options", header.options}};
    // QSaveFile puts the new content in place only on commit, so a failed write leaves an earlier
    // part.json as it was.
    QSaveFile file(folder + "/part.json");
    const QByteArray bytes = QJsonDocument(j).toJson();
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

QString fileDigest(const QString &path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return {};
    return QString::fromLatin1(hash.result().toHex());
}

// Two passes: each header is compared with that of the first folder given, then the numbers 1 to N
// are looked up. The first problem ends the work, and `kind` and `options` may be filled by then,
// so a caller must test `error` before using the rest.
PartSet readParts(const QStringList &folders)
{
    PartSet set;
    std::optional<PartHeader> first;
    std::map<int, QString> byPart;
    for (const QString &folder : folders) {
        const std::optional<PartHeader> h = readHeader(folder, set.error);
        if (!h)
            return set;
        if (!first) {
            first = h;
            set.kind = h->kind;
            set.options = h->options;
        }
        const QString name = QString("%1 (%2 of a %3)").arg(folder, partName(h->shard), h->kind);
        // The kind is compared before the options, since parts of different kinds would otherwise
        // be reported as a mere difference in options.
        if (h->kind != first->kind)
            set.error = QString("%1 is not of the same kind as %2, a %3").arg(name, folders.first(), first->kind);
        else if (h->shard.parts != first->shard.parts)
            set.error = QString("%1 is not one of %2 parts as %3 is").arg(name).arg(first->shard.parts).arg(folders.first());
        else if (const QStringList differ = differences(h->options, first->options); !differ.isEmpty())
            set.error = QString("%1 was made with other options than %2: %3").arg(name, folders.first(), differ.join(", "));
        else if (!h->whole)
            set.error = name + " is not whole: it was interrupted";
        else if (byPart.count(h->shard.part))
            set.error = QString("%1 is given twice: %2 and %3").arg(partName(h->shard), byPart[h->shard.part], folder);
        if (!set.error.isEmpty())
            return set;
        byPart[h->shard.part] = folder;
    }
    // With no folders `first` is empty and the set comes back empty without an error; mergeCommand
    // refuses that case beforehand. Given 3/3 and 1/3, the loop stops at k = 2 with "part 2/3 is
    // missing".
    for (int k = 1; first && k <= first->shard.parts; ++k) {
        if (!byPart.count(k)) {
            set.error = QString("%1 is missing").arg(partName({k, first->shard.parts}));
            return set;
        }
        // Folders are pushed by part number, not in the order given; mergeRuns relies on this to
        // put the records in order.
        set.folders.push_back(byPart[k]);
    }
    return set;
}

} // namespace studio
