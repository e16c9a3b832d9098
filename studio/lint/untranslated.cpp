// Texts left untranslated, grouped by the element that shows them.
#include "studio/lint/untranslated.h"
#include "model/texts.h"

#include <map>

namespace studio {

// Goes through the design's texts, keeps those with a wording for which the translation returns
// nothing, and files each under every element that shows it, so that a finding stands for an
// element and not for a text. The std::map gives the findings in the order of the element names.
std::vector<Finding> untranslatedFindings(const Design &design, const QMap<QString, std::vector<TextPlace>> &places,
                                          const QTranslator &translation, const QString &locale,
                                          const Condition &condition)
{
    struct Missing {
        QString screen;
        QStringList texts;
    };
    std::map<QString, Missing> byElement;
    for (auto text = design.texts.begin(); text != design.texts.end(); ++text) {
        // An empty wording shows nothing to translate.
        if (text.value().trimmed().isEmpty()
            || !translation.translate(DeviceTextContext, text.key().toUtf8().constData()).isEmpty())
            continue;
        const std::vector<TextPlace> at = places.value(text.key());
        // A text with no known place gets this one instead, so the loop still runs once and the
        // text is reported.
        const std::vector<TextPlace> nowhere{{"-", {}, 0, {}}};
        for (const TextPlace &place : at.empty() ? nowhere : at) {
            Missing &m = byElement[place.element];
            if (m.screen.isEmpty() && !place.screen.isEmpty())
                m.screen = place.screen;
            const QString quoted = '"' + text.key() + '"';
            // An element showing the same text in several places quotes it once, so the severity
            // counts different texts.
            if (!m.texts.contains(quoted))
                m.texts << quoted;
        }
    }
    std::vector<Finding> out;
    for (const auto &[element, missing] : byElement)
        out.push_back({"untranslated", missing.screen.isEmpty() ? QString("-") : missing.screen, element, locale,
                       "untranslated", condition, "untranslated: " + missing.texts.join(", "),
                       double(missing.texts.size()), 0});
    return out;
}

} // namespace studio
