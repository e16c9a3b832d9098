// records.jsonl: the records of a shard of a run, a JSON line each, as `merge` reads them back.
#pragma once

#include "studio/scenario/run_record.h"

#include <optional>

namespace studio {

// Writes `folder`/records.jsonl, each failure's picture named from `folder`,
// so that the folder may move; false where it cannot.
bool writeRunPart(const QString &folder, const std::vector<RunRecord> &records);
// The records written into `folder`, their failure pictures named from `out`
// as though they had been written there; none where it holds no records.jsonl.
std::optional<std::vector<RunRecord>> readRunPart(const QString &folder, const QString &out);

// Copies each scenario's folder of `records` from the part's `folder` into
// `out` whole, whatever it holds; returns what could not be copied, or an empty string.
QString copyScenarioFolders(const std::vector<RunRecord> &records, const QString &folder, const QString &out);

} // namespace studio
