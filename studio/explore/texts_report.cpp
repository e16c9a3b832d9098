// Each language explored in turn; each text's places found by what it shows there, measured against their room.
#include "studio/explore/texts_report.h"
#include "model/texts.h"

#include <algorithm>

namespace studio {

// Explores the screens once for each locale that has translations, and weighs the room each design
// text needs there against the room it has. textsReport fills one LanguageReport per locale; its
// sorting and counting rest on standing(), which works its answer out afresh from worst() and the
// translation.
bool ReportedText::onScreen() const
{
    return std::any_of(places.begin(), places.end(), [](const TextPlace &p) { return !p.screen.isEmpty(); });
}

const TextPlace *ReportedText::worst() const
{
    // A place short by 9 px replaces one short by 4; on a tie the earlier place stays. Places
    // without a screen are passed over.
    const TextPlace *worst = nullptr;
    for (const TextPlace &p : places)
        if (!p.screen.isEmpty() && p.needs > p.room && (!worst || p.needs - p.room > worst->needs - worst->room))
            worst = &p;
    return worst;
}

TextStanding ReportedText::standing() const
{
    // Fit is asked first, so an untranslated text whose shown wording overflows is TooLong, not
    // Untranslated.
    if (worst())
        return TextStanding::TooLong;
    return translation.isEmpty() ? TextStanding::Untranslated : TextStanding::Fits;
}

int LanguageReport::count(TextStanding standing) const
{
    return int(std::count_if(texts.begin(), texts.end(), [&](const ReportedText &t) { return t.standing() == standing; }));
}

std::vector<LanguageReport> textsReport(const ExploreStart &start)
{
    const Design &design = start.design ? *start.design : builtInDesign();
    std::vector<LanguageReport> out;
    for (const QString &locale : start.translations->locales()) {
        LanguageReport language{locale, start.translations->fileFor(locale), {}, {}};
        ExploreStart inLocale = start;
        inLocale.locale = locale;
        language.map = explore(inLocale);
        const std::shared_ptr<const QTranslator> translator = start.translations->forLocale(locale);
        QMap<QString, QString> translations;
        // Empty results are left out, so value() below yields an empty string, the mark of an
        // untranslated text.
        for (const QString &source : design.texts.keys())
            if (const QString t = translator->translate(DeviceTextContext, source.toUtf8().constData()); !t.isEmpty())
                translations.insert(source, t);
        const QMap<QString, std::vector<TextPlace>> places = textPlaces(design, language.map, translations);
        for (auto it = design.texts.begin(); it != design.texts.end(); ++it)
            language.texts.push_back({it.key(), it.value(), translations.value(it.key()), places.value(it.key())});
        std::stable_sort(language.texts.begin(), language.texts.end(),
                         [](const ReportedText &a, const ReportedText &b) { return a.standing() < b.standing(); });
        out.push_back(std::move(language));
    }
    return out;
}

} // namespace studio
