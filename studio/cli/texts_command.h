// `texts export`: every text the device shows, for translators, with where it is shown and its room.
#pragma once

#include "model/design.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace studio {

struct TextsArguments {
    QStringList words;                       // after "texts": "export"
    QString out;
    QString locale;                          // the file's language; empty: none
    QString format;                          // ts (default) or xliff
    std::shared_ptr<const Design> design;    // none: the built-in one
};

// Writes a Qt Linguist .ts file or XLIFF 1.2 of the design's texts, each with a comment naming the
// elements and screens it is shown on and the room each leaves it. Status 2 on bad usage.
int textsCommand(const TextsArguments &args);

} // namespace studio
