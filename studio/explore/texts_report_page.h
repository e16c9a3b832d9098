// The translators' report as a page that opens from the file: a section for each language, its
// problems first, each text beside the pictures of the screens it is shown on in that language.
#pragma once

#include "studio/explore/texts_report.h"

namespace studio {

// Writes texts.html and its pictures (pictures/LOCALE/SCREEN-ELEMENT.png, each the screen with the
// element outlined) into `folder`, which is made where missing. Returns what could not be written,
// or an empty string.
QString writeTextsReport(const std::vector<LanguageReport> &languages, const QString &folder);

} // namespace studio
