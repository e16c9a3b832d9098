// The prototype's inputs and output checked before any screen is explored, then its languages, then the page.
#include "studio/cli/prototype_command.h"
#include "platform/datetime.h"
#include "studio/cli/console.h"
#include "studio/cli/translations_option.h"
#include "studio/cli/writable.h"
#include "studio/explore/prototype_page.h"
#include "studio/rig/device_language.h"

#include <QFileInfo>

namespace studio {

int prototypeCommand(const PrototypeArguments &args)
{
    if (!args.words.isEmpty()) {
        err() << "prototype takes no files; see --help" << Qt::endl;
        return 2;
    }
    if (args.out.isEmpty()) {
        err() << "prototype: say where the page goes with --out FILE" << Qt::endl;
        return 2;
    }
    if (!canWriteFile("prototype", args.out))
        return 2;
    ExploreStart start;
    const std::optional<QString> first = readLocaleOption("prototype", args.locale, "C");
    if (!first || !readTranslationsOption("prototype", args.translations, start.translations))
        return 2;
    // The first language shown; with translations, then the design's own wording and each translation, each once.
    // A translation file read for the first one (device_de for de_DE) is not a language again.
    QStringList locales{*first};
    if (start.translations) {
        const QString firstFile = start.translations->fileFor(*first);
        for (const QString &locale : QStringList{"C"} + start.translations->locales())
            if (!locales.contains(locale) && (firstFile.isEmpty() || start.translations->fileFor(locale) != firstFile))
                locales << locale;
    }
    const Design &design = args.design ? *args.design : builtInDesign();
    for (const QString &locale : locales)
        if (!deviceLanguage(locale, design, start.translations.get())) {
            err() << "prototype: no locale Qt knows is named \"" << locale << "\"" << Qt::endl;
            return 2;
        }

    // The screens as `explore` walks them, in UTC.
    platform::setLocalTimeZone("UTC");
    start.at = defaultExploreStart();
    start.design = args.design;
    QString problem;
    const std::optional<Prototype> prototype = makePrototype(start, locales, &problem);
    if (prototype)
        problem = writePrototypePage(*prototype, args.out);
    if (!problem.isEmpty()) {
        err() << "prototype: " << problem << Qt::endl;
        return 2;
    }
    const QFileInfo page(args.out);
    out() << page.absoluteFilePath() << " (" << page.size() << " bytes)" << Qt::endl;
    return 0;
}

} // namespace studio
