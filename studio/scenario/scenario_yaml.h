// Scenarios read from and written as YAML files that designers edit by hand.
#pragma once

#include "studio/scenario/scenario.h"

#include <stdexcept>

namespace studio {

// A file that does not read as a scenario; the message starts with
// "FILE:LINE:COLUMN: ".
class ScenarioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

Scenario readScenario(const QByteArray &yaml, const QString &fileName);
Scenario readScenarioFile(const QString &path);

// The longest stretch of virtual time one wait may take: ten years (with their
// leap days). Longer is taken for a mistake, a number with digits too many: a
// day takes about a second of processor time, so ten years is an hour's run,
// as much as anyone means to wait for a result.
constexpr qint64 LongestWaitMs = 3653LL * 86400000;

// "90s", "5m", "2h", "3d", "250ms", or several run together ("1h30m");
// nothing for any other text. Any length past LongestWaitMs reads as
// LongestWaitMs + 1, however many digits it has.
std::optional<qint64> parseDuration(const QString &text);

// A scenario as a YAML file that readScenario reads back to the same steps
// (studio/scenario_writer.cpp). Throws ScenarioError for preferences that no
// YAML text can hold (bytes that are not UTF-8).
QByteArray writeScenario(const Scenario &scenario);
// Milliseconds in the units parseDuration reads, largest first: "1h30m", "250ms", "0s".
QString formatDuration(qint64 ms);

} // namespace studio
