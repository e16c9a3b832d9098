// `texts export`: every text the device shows, for translators, with where it is shown and its room;
// `texts report`: how each translation of them looks on the screens.
#pragma once

#include "model/design.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace studio {

struct TextsArguments {
    QStringList words;                       // after "texts": "export" or "report"
    QString out;                             // export: a file; report: a folder
    QString locale;                          // export: the file's language; empty: none
    QString format;                          // export: ts (default) or xliff
    std::shared_ptr<const Design> design;    // none: the built-in one
    QString translations;                    // report: the folder of translations
};

// export: writes a Qt Linguist .ts file or XLIFF 1.2 of the design's texts, each with a comment
// naming the elements and screens it is shown on and the room each leaves it. report: the page of
// texts_report_command.h. Status 2 on bad usage.
int textsCommand(const TextsArguments &args);

} // namespace studio
