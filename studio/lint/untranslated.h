// The untranslated rule: a text a language's translation file leaves in the design's wording.
#pragma once

#include "studio/explore/text_places.h"
#include "studio/lint/lint.h"

#include <QTranslator>

namespace studio {

// The design's texts with a wording that `translation` does not translate, one finding for each
// element showing any of them: on the first screen it shows one ("-" where the explorer sees
// none), the texts quoted after the kind. `places` as textPlaces gives them.
std::vector<Finding> untranslatedFindings(const Design &design, const QMap<QString, std::vector<TextPlace>> &places,
                                          const QTranslator &translation, const QString &locale,
                                          const Condition &condition);

} // namespace studio
