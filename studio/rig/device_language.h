// The language the device is shown in: the locale its dates are read in and the translation of its texts.
#pragma once

#include "studio/rig/translations.h"

#include <QLocale>
#include <optional>

struct Design;

namespace studio {

struct DeviceLanguage {
    QLocale dates;                                   // the locale the device reads
    std::shared_ptr<const QTranslator> translation;  // none: the design's own wording
};

// The language of the locale named `name` ("C", "fr_FR", "en_XA"): a pseudo-locale's transform of
// the design's wording with its real locale's dates, else the locale with the translation `folder`
// has for it (none without a folder or a file for it). None where `name` is no locale.
std::optional<DeviceLanguage> deviceLanguage(const QString &name, const Design &design,
                                             const TranslationFolder *folder);

} // namespace studio
