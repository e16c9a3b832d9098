// Scenario results as JUnit XML, the form CI systems read test results in.
#pragma once

#include "studio/scenario/run_record.h"

#include <QByteArray>

namespace studio {

// <testsuites> with a <testsuite> for each file, holding one <testcase> for its
// scenario: a <failure> for a failed step (the file, the line, what was
// expected and found), an <error> for a file that cannot be read or whose
// process ended before it did.
QByteArray junitXml(const std::vector<RunRecord> &records);
// Writes it into `file`; returns why it could not, or an empty string.
QString writeJunitFile(const QString &file, const std::vector<RunRecord> &records);

} // namespace studio
