// `prototype`: the design as one clickable HTML page, made from the explored screens.
#pragma once

#include "model/design.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace studio {

struct PrototypeArguments {
    QStringList words;                       // after "prototype": none
    QString out;                             // the page
    QString locale;                          // the language shown first; empty: C
    std::shared_ptr<const Design> design;    // none: the built-in one
    QString translations;                    // a language for each translation file; empty: none
};

// Explores the design in each language (--locale first; with translations, then the default locale C
// and one for each of their files) and writes the page (prototype_page.h); prints its path and
// size. Status 2, with nothing written, on bad usage or where --out cannot be written.
int prototypeCommand(const PrototypeArguments &args);

} // namespace studio
