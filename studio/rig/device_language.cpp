// A locale's name made into the device's language: dates, and texts from a pseudo-locale or a translation.
#include "studio/rig/device_language.h"
#include "model/design.h"
#include "studio/rig/pseudo_locale.h"

namespace studio {

std::optional<DeviceLanguage> deviceLanguage(const QString &name, const Design &design,
                                             const TranslationFolder *folder)
{
    const PseudoLocaleRow *pseudo = pseudoLocale(name);
    const QLocale dates(pseudo ? QString(pseudo->dates) : name);
    // QLocale reads a name it does not know as C.
    if (dates == QLocale::c() && name != "C")
        return std::nullopt;
    if (pseudo)
        return DeviceLanguage{dates, std::make_shared<PseudoTranslator>(pseudo->pseudo, design.texts)};
    return DeviceLanguage{dates, folder ? folder->forLocale(name) : nullptr};
}

} // namespace studio
