// Design files: YAML naming what differs from the built-in design, read and written.
#pragma once

#include "model/design.h"

#include <QByteArray>
#include <QString>
#include <stdexcept>
#include <vector>

namespace studio {

// One error of a design file: where it is, from 1, and what is wrong.
struct DesignProblem {
    int line = 1;
    int column = 1;
    QString message;
    bool operator==(const DesignProblem &o) const
    {
        return line == o.line && column == o.column && message == o.message;
    }
};

// A design file read: the built-in design with what it changes, or, where it
// has errors, every one of them in the file's order, and the built-in design.
// Warnings (a row of the key map that never runs) do not keep the design from use.
struct DesignReading {
    Design design;
    std::vector<DesignProblem> problems;
    std::vector<DesignProblem> warnings;
};

// The reading of the file's text.
DesignReading checkDesign(const QByteArray &yaml);
// The reading of the file; one that cannot be read is an error at 1:1.
DesignReading checkDesignFile(const QString &path);
// The folder of translations `given` on the command line, else the one the design read from
// `designFile` names, from that file's own folder; empty: none.
QString translationsFolder(const QString &given, const QString &designFile, const Design *design);

// Each problem as "FILE:LINE:COLUMN: what is wrong", a line each, the first
// `limit` of them and then "… and N more"; `kind` goes before each message ("warning: ").
QString describeProblems(const QString &file, const std::vector<DesignProblem> &problems, int limit = 50,
                         const QString &kind = {});

// A design file's errors, as readDesign and parseDesign throw them; the
// message is describeProblems' text.
class DesignError : public std::runtime_error {
public:
    DesignError(const QString &file, std::vector<DesignProblem> problems);
    QString message() const { return QString::fromStdString(what()); }
    const std::vector<DesignProblem> &problems() const { return m_problems; }

private:
    std::vector<DesignProblem> m_problems;
};

// The built-in design with what the file changes; nothing of a file with an error.
Design readDesign(const QString &path);
// The same from the file's text; `fileName` is what errors name.
Design parseDesign(const QByteArray &yaml, const QString &fileName);

// The design in a file's form: with `everything`, every element with every
// property, every colour and every text (an export); else only what differs
// from the built-in design (a designer's file).
QByteArray writeDesign(const Design &design, bool everything);

} // namespace studio
