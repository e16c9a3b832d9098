// The report's inputs and output checked before any screen is explored, then each language, then the page.
#include "studio/cli/texts_report_command.h"
#include "platform/datetime.h"
#include "studio/cli/console.h"
#include "studio/cli/translations_option.h"
#include "studio/cli/writable.h"
#include "studio/explore/texts_report_page.h"
#include "studio/rig/device_language.h"

#include <QDir>

namespace studio {

// Checks the options, the output folder and the translation files, then explores the screens for
// the languages and writes the result as one page. The checks run from cheap to costly, and each
// ends with status 2 and a message, so no exploring starts for input that cannot be used.
// ExploreStart is filled along the way: the translations first, since the locale checks need them,
// then the time and the design.
int textsReportCommand(const TextsArguments &args)
{
    if (args.translations.isEmpty()) {
        err() << "texts: say where the translations are with --translations DIR" << Qt::endl;
        return 2;
    }
    if (args.out.isEmpty()) {
        err() << "texts: say where the report goes with --out DIR" << Qt::endl;
        return 2;
    }
    if (!args.locale.isEmpty() || !args.format.isEmpty()) {
        err() << "texts: report takes no --locale or --format: its languages are the files of --translations"
              << Qt::endl;
        return 2;
    }
    if (!canWriteFolder("texts", args.out))
        return 2;
    ExploreStart start;
    if (!readTranslationsOption("texts", args.translations, start.translations))
        return 2;
    // The folder's name is not empty here, so a successful read has set the pointer.
    if (start.translations->locales().isEmpty()) {
        err() << "texts: " << args.translations << " holds no translation file (device_LOCALE.ts or .qm)" << Qt::endl;
        return 2;
    }
    const Design &design = args.design ? *args.design : builtInDesign();
    // Asked only whether each locale is known, for all files before the first is explored: one
    // misnamed file stops the whole report at once.
    for (const QString &locale : start.translations->locales())
        if (!deviceLanguage(locale, design, start.translations.get())) {
            err() << "texts: " << start.translations->fileFor(locale) << " is named for no locale Qt knows" << Qt::endl;
            return 2;
        }

    // The screens as `explore` walks them, in UTC; each language in its own locale.
    platform::setLocalTimeZone("UTC");
    start.at = defaultExploreStart();
    start.design = args.design;
    const QString problem = writeTextsReport(textsReport(start), args.out);
    if (!problem.isEmpty()) {
        err() << "texts: " << problem << Qt::endl;
        return 2;
    }
    out() << QDir(args.out).absoluteFilePath("texts.html") << Qt::endl;
    return 0;
}

} // namespace studio
