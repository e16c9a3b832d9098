// Runs scenarios on the rig, as fast as the processor allows, and keeps what each step saw.
#pragma once

#include "model/design.h"
#include "studio/rig/translations.h"
#include "studio/scenario/scenario.h"

#include <QDateTime>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace studio {

struct StepResult {
    int line = 0;
    QString description;
    QDateTime at;                            // the virtual clock after the step
    bool on = true;                          // false once POWER has ended the device
    TState state = tsClock;
    TDisplay display = tdClock;
    QString screenshot;                      // file name within the scenario's folder
    QString failure;                         // what was expected and found, when the step failed
};

struct ScenarioResult {
    QString file;
    QString name;
    QString folder;                          // where its screenshots went, relative to the output
    QDateTime start;
    QByteArray timezone;
    std::vector<StepResult> steps;
    QString failure;                         // "FILE:LINE: ..." for the first failure, or empty
    QString failureShot;                     // the screen at that moment
    QString recording;                       // the animated WebP within its folder, when recorded
    bool unwritten = false;                  // the failure is a screenshot not written: the output's, not the device's
    bool passed() const { return failure.isEmpty(); }
};

// The pictures' folder of each file of a run in order: its name without
// ".yaml", and "-2", "-3"... where two files share a name.
QStringList scenarioFolders(const QStringList &files);

// Writes screenshots under `outDir` (one folder per scenario); without one,
// only the screenshot of a failure is written, into a folder of the runner's own
// that it makes in the system's temporary folder (harlonpell-studio-XXXXXX,
// only the user's) and leaves there to be looked at.
class Runner {
public:
    // The devices show `design`; none: the built-in one.
    explicit Runner(const QString &outDir = QString(), std::shared_ptr<const Design> design = nullptr);
    // The texts in each scenario's locale as `translations` has them, where it has them; in a
    // pseudo-locale (en_XA, ar_XB), its transform of the design's wording, with its real locale's dates.
    void setTranslations(std::shared_ptr<const TranslationFolder> translations) { m_translations = std::move(translations); }
    // Each scenario's recording, written into its folder as recording.webp; only with an output folder.
    void setRecording(bool on) { m_recording = on; }
    // Its pictures go into `folder` under the output folder; none given: a
    // folder named for the file, and not yet taken by this runner.
    ScenarioResult run(const Scenario &scenario, const QString &folder = QString());

    // A wait moves the clock a virtual day at a time; after each day of a
    // wait of a day or more it tells `progress` how far it is, and stops where `interrupted` says so, the
    // step failing with "interrupted".
    std::function<void(int line, qint64 doneMs, qint64 totalMs)> progress;
    std::function<bool()> interrupted;

private:
    QString failureFolder();

    QString m_outDir;
    std::shared_ptr<const Design> m_design;
    std::shared_ptr<const TranslationFolder> m_translations;
    bool m_recording = false;
    QString m_failureFolder;                 // made at the first failure without outDir
    QStringList m_folders;                   // one per scenario, though two files share a name
};

} // namespace studio
