// Design files: YAML naming what differs from the built-in design, read and written.
#pragma once

#include "model/design.h"

#include <QByteArray>
#include <QString>
#include <stdexcept>

namespace studio {

// "FILE:LINE:COLUMN: what is wrong".
class DesignError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    QString message() const { return QString::fromStdString(what()); }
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
