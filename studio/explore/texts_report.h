// The translators' report, as data: each language of a folder of translations with the screens
// explored in it, and each device text there with its translation, its places and whether it fits.
#pragma once

#include "studio/explore/explorer.h"
#include "studio/explore/text_places.h"

#include <QString>
#include <vector>

namespace studio {

// How a text stands in a language, in the order the report lists them: problems first.
enum class TextStanding {
    TooLong,                                 // on an explored screen it needs more room than it has
    Untranslated,                            // the file has no finished translation for it
    Fits,                                    // translated, and fits wherever it is seen
};

struct ReportedText {
    QString source;                          // the built-in wording
    QString wording;                         // the design's
    QString translation;                     // empty: untranslated, the design's wording shows
    // On the screens explored in the language, by element then screen; where it is on none, the
    // elements of the design that show it, without a screen (textPlaces).
    std::vector<TextPlace> places;

    bool onScreen() const;
    // The place where it lacks the most room; none where it fits on every screen it is seen on.
    const TextPlace *worst() const;
    TextStanding standing() const;
};

struct LanguageReport {
    QString locale;                          // "de", "fr_FR": the name of its file
    QString file;                            // "device_de.ts"
    StateMap map;                            // the screens explored in it: the pictures of its places
    std::vector<ReportedText> texts;         // by standing, then in the order of the design's texts

    int count(TextStanding standing) const;
};

// Each language of the folder `start.translations` (TranslationFolder::locales), explored from
// `start` in that locale with its translation; `start.locale` is put aside.
std::vector<LanguageReport> textsReport(const ExploreStart &start);

} // namespace studio
