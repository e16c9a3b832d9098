// The runner: one rig per scenario, each step done and recorded, the first failure kept with a picture.
#include "studio/scenario/runner.h"
#include "studio/rig/device_rig.h"
#include "studio/rig/device_language.h"
#include "studio/scenario/expectations.h"
#include "studio/scenario/recording.h"
#include "studio/scenario/recording_timing.h"
#include "studio/scenario/scenario_yaml.h"
#include "platform/datetime.h"

#include <QDir>
#include <algorithm>
#include <QFileInfo>
#include <QLocale>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace studio {

namespace {

// Where a wait ends, in milliseconds from now; an error text when it cannot.
struct WaitLength {
    // Stays 0 where there is an error, so the error has to be looked at first.
    qint64 ms = 0;
    QString error;
};

// A plain duration is passed through; a clock time is turned into a distance from now. At 08:00,
// waiting until 07:30 without a date means tomorrow, 84600000 ms on a day without a clock change.
// The distance is counted in elapsed time, so a clock change on the way makes it longer or
// shorter. A target equal to now gives a wait of 0.
WaitLength lengthOf(const Wait &w, const QDateTime &now)
{
    if (!w.untilTime)
        return {w.ms, {}};
    // Without a date, the clock next reads the time tomorrow where today has passed it or skips it.
    const auto skipped = [&](const QDateTime &t) { return !t.isValid() || t.time() != *w.untilTime; };
    QDateTime target(w.untilDate.value_or(now.date()), *w.untilTime);
    if (!w.untilDate && (skipped(target) || target < now))
        target = QDateTime(now.date().addDays(1), *w.untilTime);
    // Asked again because the date given, or tomorrow, may be the day whose clock skips this time.
    if (skipped(target))
        return {0, QString("the local clock never reads %1 that day: it skips it").arg(w.untilTime->toString())};
    // Reached only with a date given: without one, a time already past has been moved to tomorrow.
    if (target < now)
        return {0, QString("the clock already reads %1, past %2")
                       .arg(now.toString("yyyy-MM-dd HH:mm:ss"), target.toString("yyyy-MM-dd HH:mm:ss"))};
    return {now.msecsTo(target), {}};
}

// The screen, or a null picture once POWER has ended the device.
QImage screenOf(const DeviceRig &rig) { return rig.on() ? rig.screen() : QImage(); }

class StepRunner {
public:
    // Carries out one step, with an overload for each kind, and returns an empty string or the
    // reason it failed. It holds references into the running scenario and must not outlive it. A
    // new one is made for every step, so that shot and unwritten start out empty.
    StepRunner(DeviceRig &rig, const QString &shotDir, const Runner &runner, int line, Recording *recording,
               bool &watching)
        : m_rig(rig), m_shotDir(shotDir), m_runner(runner), m_line(line), m_recording(recording), m_watching(watching)
    {
    }

    // Stops at the first key that cannot be pressed; the keys before it have had their effect and
    // stay in the recording.
    QString operator()(const Press &p)
    {
        for (const QString &key : p.keys) {
            const QString error = m_rig.press(key, p.target, p.twice);
            if (!error.isEmpty())
                return QString("cannot press %1: %2").arg(key, error);
            if (m_recording)
                m_recording->add(screenOf(m_rig), m_rig.now(), key);
        }
        return {};
    }

    QString operator()(const Wait &w)
    {
        const WaitLength length = lengthOf(w, m_rig.now());
        if (!length.error.isEmpty())
            return length.error;
        // A long wait is cut short in the recording: its screen held, and the screen at its end.
        const bool cut = m_recording && length.ms > LongestRealMs;
        // Set before time advances, so that the events during a cut wait add no frames and the
        // screen before it is held as one long stretch.
        m_watching = !cut;
        // A guard, because the wait can also end by interruption: either way watching resumes and
        // a cut wait gets its closing frame.
        const auto endCut = qScopeGuard([&] {
            m_watching = true;
            if (cut)
                m_recording->add(screenOf(m_rig), m_rig.now());
        });
        // Time advances by at most a day per turn, so that progress can be told and an
        // interruption noticed in between. Two and a half days take three turns, the last one half
        // a day.
        for (qint64 done = 0; done < length.ms;) {
            const qint64 step = std::min<qint64>(platform::MsPerDay, length.ms - done);
            m_rig.advance(step);
            done += step;
            if (m_runner.progress && length.ms >= platform::MsPerDay)
                m_runner.progress(m_line, done, length.ms);
            // Not asked after the last turn: a wait that has reached its end counts as done.
            if (done < length.ms && m_runner.interrupted && m_runner.interrupted())
                return QString("interrupted %1 into the wait").arg(formatDuration(done));
        }
        return {};
    }

    QString operator()(const Expect &e)
    {
        const QStringList failures = unmet(e, m_rig);
        return failures.isEmpty() ? QString() : "expected " + failures.join("; expected ");
    }

    QString operator()(const Screenshot &s)
    {
        if (!m_rig.on())
            return "no screenshot: the device is off, POWER ended it";
        // Without an output folder the step passes and writes nothing, but it still fails above if
        // the device is off.
        if (m_shotDir.isEmpty())
            return {};
        shot = s.name + ".png";
        const QImage image = s.window ? m_rig.window() : m_rig.screen();
        if (image.save(m_shotDir + "/" + shot))
            return {};
        // Tells a picture that could not be written apart from an unmet expectation; run copies it
        // into the result, where it leads to exit status 2.
        unwritten = true;
        return "cannot write " + m_shotDir + "/" + shot;
    }

    QString shot;                            // the picture the last step wrote
    bool unwritten = false;                  // the picture it could not write

private:
    DeviceRig &m_rig;
    QString m_shotDir;
    const Runner &m_runner;
    int m_line;
    Recording *m_recording;                  // none: not recorded
    bool &m_watching;                        // whether the recording takes each change of the screen
};

// Takes the file's name without its directory and last suffix and numbers it from 2 while it is
// taken: "a/alarm.yaml" and "b/alarm.yaml" become "alarm" and "alarm-2".
QString freeFolder(const QString &file, const QStringList &taken)
{
    const QString base = QFileInfo(file).completeBaseName();
    QString folder = base;
    for (int n = 2; taken.contains(folder); ++n)
        folder = base + QString("-%1").arg(n);
    return folder;
}

} // namespace

// Each name is chosen against those before it, so the result depends on the order of the files.
// Callers that pass these names to run get the same folders however the files are shared out.
QStringList scenarioFolders(const QStringList &files)
{
    QStringList folders;
    for (const QString &file : files)
        folders << freeFolder(file, folders);
    return folders;
}

Runner::Runner(const QString &outDir, std::shared_ptr<const Design> design)
    : m_outDir(outDir), m_design(std::move(design))
{
}

ScenarioResult Runner::run(const Scenario &s, const QString &folder)
{
    ScenarioResult r;
    r.file = s.file;
    r.name = s.name;
    // A folder passed in is used as it is, without a check for duplicates; it is still noted, so
    // that names chosen later avoid it.
    r.folder = folder.isEmpty() ? freeFolder(s.file, m_folders) : folder;
    m_folders << r.folder;
    r.timezone = s.timezone;
    const auto fail = [&](int line, const QString &message) {
        r.failure = QString("%1:%2: %3").arg(s.file).arg(line).arg(message);
    };

    if (!platform::setLocalTimeZone(s.timezone)) {
        fail(1, QString("unknown time zone \"%1\"").arg(QString::fromUtf8(s.timezone)));
        return r;
    }
    const std::optional<DeviceLanguage> language =
        deviceLanguage(s.locale, m_design ? *m_design : builtInDesign(), m_translations.get());
    if (!language) {
        fail(1, QString("unknown locale \"%1\"").arg(s.locale));
        return r;
    }
    QLocale::setDefault(language->dates);
    const std::vector<QDateTime> readings = platform::localReadings(s.startDate, s.startTime);
    if (readings.empty()) {
        fail(1, QString("the local clock in %1 never reads %2: it skips it")
                    .arg(QString::fromUtf8(s.timezone), s.startTime.toString()));
        return r;
    }
    // A clock set back reads the same time twice, and the first reading is taken unless the
    // scenario gives an offset. If 03:00 becomes 02:00, 02:30 comes once at +02:00 and once at
    // +01:00, and the offset says which is meant.
    r.start = readings.front();
    if (s.startOffset) {
        const auto given = std::find_if(readings.begin(), readings.end(),
                                        [&](const QDateTime &t) { return t.offsetFromUtc() == *s.startOffset; });
        if (given == readings.end()) {
            QStringList offsets;
            for (const QDateTime &t : readings)
                offsets << t.toOffsetFromUtc(t.offsetFromUtc()).timeZoneAbbreviation();
            fail(1, QString("the start's offset from UTC is not one the clock in %1 has then: %2")
                        .arg(QString::fromUtf8(s.timezone), offsets.join(", ")));
            return r;
        }
        r.start = *given;
    }

    const QString shotDir = m_outDir.isEmpty() ? QString() : m_outDir + "/" + r.folder;
    if (!shotDir.isEmpty())
        QDir().mkpath(shotDir);
    // Declared before the rig that is given its path, so that it is removed only after the rig is
    // gone.
    QTemporaryDir work;
    DeviceRig rig(work.path());
    rig.setDesign(m_design);
    rig.setTranslation(language->translation);
    rig.start(r.start, s.preferences);
    std::unique_ptr<Recording> recording;
    bool watching = true;
    if (m_recording && !shotDir.isEmpty()) {
        recording = std::make_unique<Recording>();
        // The screen as it is before any step, so that the recording begins at the scenario's
        // start and not at its first change.
        recording->add(rig.screen(), rig.now());
        // Each event the device handled, once it is done with it; not one run inside another.
        rig.onEvent = [&](const DeviceEvent &e) {
            if (watching && e.depth == 0)
                recording->add(screenOf(rig), e.at);
        };
    }

    for (const Step &step : s.steps) {
        StepRunner runStep(rig, shotDir, *this, step.line, recording.get(), watching);
        StepResult result;
        result.line = step.line;
        result.description = describe(step);
        // Picks the overload for the step's kind. The runner is passed as an object that lives on,
        // so the picture's name and the unwritten mark can be read from it afterwards.
        result.failure = std::visit(runStep, step.what);
        result.screenshot = runStep.shot;
        result.at = rig.now();
        result.on = rig.on();
        // The step itself may have ended the device, so its state is asked for only if it is still
        // on.
        if (rig.on()) {
            result.state = rig.state();
            result.display = rig.display();
        }
        // Added before the failure is looked at, so that the failing step appears in the report
        // too.
        r.steps.push_back(result);
        if (!result.failure.isEmpty()) {
            fail(step.line, result.failure);
            r.unwritten = runStep.unwritten;
            if (rig.on()) {
                // Without an output folder the failure's picture still goes somewhere: into a
                // temporary folder that outlives the run.
                const QString dir = shotDir.isEmpty() ? failureFolder() : shotDir;
                const QString picture = QString("%1/%2-failure-line-%3.png").arg(dir, r.folder).arg(step.line);
                if (!dir.isEmpty() && rig.screen().save(picture)) {
                    r.failureShot = picture;
                } else if (!shotDir.isEmpty()) {
                    // A lost picture is added to the failure only where an output folder was asked
                    // for; in the temporary folder it is an extra, and the result just names none.
                    r.failure += "; cannot write " + picture;
                    r.unwritten = true;
                }
            }
            // Later steps would start from a state the scenario did not intend, so they are
            // neither done nor recorded.
            break;
        }
    }
    if (recording) {
        // The handler refers to the recording and the watching flag, both declared after the rig
        // and so destroyed before it. Clearing it keeps a late event from reaching them.
        rig.onEvent = nullptr;
        const QString file = shotDir + "/recording.webp";
        if (recording->write(file, rig.now())) {
            r.recording = "recording.webp";
        } else {
            // Also runs after a failed step, whose message is kept and extended; a scenario whose
            // steps all held gets its failure text from here.
            r.failure += (r.failure.isEmpty() ? s.file + ": " : QString("; ")) + "cannot write " + file;
            r.unwritten = true;
        }
    }
    return r;
}

// A name of its own, not one a fixed name in a folder every user writes: another
// user's file or link there cannot be overwritten.
QString Runner::failureFolder()
{
    // Made at the first failure that needs it and then shared by this runner's later scenarios. If
    // it cannot be made the path stays empty, and the next failure tries again.
    if (m_failureFolder.isEmpty()) {
        QTemporaryDir dir(QDir::tempPath() + "/harlonpell-studio-XXXXXX");
        // The directory object ends with this function and would take the folder with it, pictures
        // and all.
        dir.setAutoRemove(false);
        if (dir.isValid())
            m_failureFolder = dir.path();
    }
    return m_failureFolder;
}

} // namespace studio
