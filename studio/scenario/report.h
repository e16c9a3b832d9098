// report.html: every scenario's steps with their virtual time, the pair after them and their pictures.
#pragma once

#include "studio/scenario/runner.h"

namespace studio {

// Writes `outDir`/report.html for the results; pictures are linked by their
// paths inside `outDir`, so the folder opens in any browser without a server.
bool writeReport(const std::vector<ScenarioResult> &results, const QString &outDir);

} // namespace studio
