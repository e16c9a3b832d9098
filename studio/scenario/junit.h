// Scenario results as JUnit XML, the form CI systems read test results in.
#pragma once

#include "studio/scenario/runner.h"

#include <QByteArray>

namespace studio {

// One scenario file of a run: its result and how long it took, or why it could not be read.
struct RunRecord {
    QString file;
    std::optional<ScenarioResult> result;
    QString error;                           // when the file could not be read
    double seconds = 0;
};

// <testsuites> with a <testsuite> for each file, holding one <testcase> for its
// scenario: a <failure> for a failed step (the file, the line, what was
// expected and found), an <error> for a file that cannot be read.
QByteArray junitXml(const std::vector<RunRecord> &records);

} // namespace studio
