// A shard's output folder as `merge` reads it: part.json says which part of which run it is.
#pragma once

#include "studio/scenario/shard.h"

#include <QJsonObject>
#include <QStringList>
#include <vector>

namespace studio {

// What every part of one run has alike, and what tells them apart.
struct PartHeader {
    QString kind;                            // "run" or "lint"
    Shard shard;
    bool whole = true;                       // all of its share ran: not interrupted
    // What must be the same in every part: the options that change the results,
    // the list of files of the whole run... compared as they are.
    QJsonObject options;
};

// Writes `folder`/part.json; false where it cannot.
bool writePartHeader(const QString &folder, const PartHeader &header);

// The SHA-256 of a file's bytes in hex, or empty for no file: a design
// compared by what it holds, wherever each machine keeps it.
QString fileDigest(const QString &path);

struct PartSet {
    QString kind;
    std::vector<QString> folders;            // in the order of the parts, 1 to N
    QJsonObject options;                     // those of every part
    QString error;                           // why they make no run, naming the folder or part
};

// The folders read and checked: each a part, all of one kind, of one N,
// with the same options, each part once and none missing, none interrupted.
PartSet readParts(const QStringList &folders);

} // namespace studio
