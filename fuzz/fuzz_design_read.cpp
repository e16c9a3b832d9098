// Reads a fuzzed design file: a design or an error at a line and column, never a crash or a hang;
// a design read is written and read back the same.
#include "fuzz/fuzz_check.h"
#include "studio/design/design_yaml.h"

using namespace studio;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray yaml(reinterpret_cast<const char *>(data), qsizetype(size));
    Design design;
    try {
        design = parseDesign(yaml, "fuzz.yaml");
    } catch (const DesignError &e) {
        FUZZ_CHECK(namesItsPlace(e.message(), "fuzz.yaml"), e.message());
        return 0;
    }
    const QByteArray written = writeDesign(design, false);
    try {
        const Design again = parseDesign(written, "written.yaml");
        FUZZ_CHECK(again == design && again.name == design.name, QString::fromUtf8(written));
    } catch (const DesignError &e) {
        FUZZ_CHECK(false, e.message() + "\n" + QString::fromUtf8(written));
    }
    return 0;
}
