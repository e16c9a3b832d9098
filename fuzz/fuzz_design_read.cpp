// Reads a fuzzed design file: a design or every error at a line and column inside the text, in the
// file's order, never a crash or a hang; the same for its warnings (a row of the key map that the rows
// before it hide); a file with errors gives the built-in design, and a design read, its key map and
// availability table included, is written and read back the same.
#include "fuzz/fuzz_check.h"
#include "studio/design/design_yaml.h"

using namespace studio;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray yaml(reinterpret_cast<const char *>(data), qsizetype(size));
    const DesignReading reading = checkDesign(yaml);
    const int lines = int(yaml.count('\n') + yaml.count('\r')) + 1;   // at most, whichever breaks a line
    for (const std::vector<DesignProblem> *list : {&reading.problems, &reading.warnings})
        for (std::size_t i = 0; i < list->size(); ++i) {
            const DesignProblem &p = (*list)[i];
            const QString shown = describeProblems("fuzz.yaml", {p});
            FUZZ_CHECK(p.line >= 1 && p.line <= lines && p.column >= 1, shown);
            FUZZ_CHECK(!p.message.isEmpty() && !p.message.contains('\n'), shown);
            FUZZ_CHECK(i == 0 || std::pair((*list)[i - 1].line, (*list)[i - 1].column) <= std::pair(p.line, p.column),
                       shown);
        }
    try {
        const Design design = parseDesign(yaml, "fuzz.yaml");
        FUZZ_CHECK(reading.problems.empty() && design == reading.design, "read twice, two ways");
    } catch (const DesignError &e) {
        FUZZ_CHECK(namesItsPlace(e.message(), "fuzz.yaml"), e.message());
        FUZZ_CHECK(e.problems() == reading.problems, e.message());
        FUZZ_CHECK(reading.design == builtInDesign(), e.message());
        return 0;
    }
    const QByteArray written = writeDesign(reading.design, false);
    try {
        const Design again = parseDesign(written, "written.yaml");
        FUZZ_CHECK(again == reading.design && again.name == reading.design.name, QString::fromUtf8(written));
    } catch (const DesignError &e) {
        FUZZ_CHECK(false, e.message() + "\n" + QString::fromUtf8(written));
    }
    return 0;
}
