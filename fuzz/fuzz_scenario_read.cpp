// Reads a fuzzed scenario file: a scenario or an error at a line and column, never a crash or a hang;
// a scenario read is written and read back.
#include "fuzz/fuzz_check.h"
#include "studio/scenario/scenario_yaml.h"

using namespace studio;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray yaml(reinterpret_cast<const char *>(data), qsizetype(size));
    Scenario scenario;
    try {
        scenario = readScenario(yaml, "fuzz.yaml");
    } catch (const ScenarioError &e) {
        const QString message = QString::fromUtf8(e.what());
        FUZZ_CHECK(namesItsPlace(message, "fuzz.yaml"), message);
        return 0;
    }
    QByteArray written;
    try {
        written = writeScenario(scenario);
    } catch (const ScenarioError &) {
        return 0;                            // preferences that are not UTF-8: no YAML text holds them
    }
    try {
        const Scenario again = readScenario(written, "written.yaml");
        FUZZ_CHECK(again.steps.size() == scenario.steps.size(), QString::fromUtf8(written));
    } catch (const ScenarioError &e) {
        FUZZ_CHECK(false, QString::fromUtf8(e.what()) + "\n" + QString::fromUtf8(written));
    }
    return 0;
}
