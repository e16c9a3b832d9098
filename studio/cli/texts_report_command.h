// `texts report`: each translation of the device's texts on the screens it is shown on, as one page.
#pragma once

#include "studio/cli/texts_command.h"

namespace studio {

// Explores the screens in the locale of each translation file of --translations, with its
// translation, and writes OUT/texts.html (texts_report_page.h): each text's translation, the
// screens it is shown on and whether it fits each. Status 0 once the page is written, whatever it
// finds; 2 where the folder, or --out, will not do.
int textsReportCommand(const TextsArguments &args);

} // namespace studio
