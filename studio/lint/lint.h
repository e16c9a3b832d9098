// The lint's sweep: every screen the explorer reaches, in each locale asked for, under each of its conditions.
#pragma once

#include "studio/explore/state_map.h"
#include "studio/lint/conditions.h"
#include "studio/rig/translations.h"

#include <QImage>
#include <functional>
#include <map>
#include <memory>
#include <tuple>

namespace studio {

struct Finding {
    QString rule;
    QString screen;                          // tsClock-tdClock
    QString element;                         // for an overlap, upper/lower; a key; a limit; - for a whole screen
    QString locale;                          // localeName(); * for an interaction finding
    QString kind;                            // what is wrong, in the same words from case to case
    Condition condition;                     // the worst case of the five above
    QString what;                            // the kind, then how much after a colon
    double severity = 0;
    double figure = 0;                       // what an accepted line bounds (ScreenFinding::figure)

    // rule screen element locale condition what, separated by blanks.
    QString line() const;
};

// One locale under one condition: the unit a shard is made of.
struct Visit {
    LintLocale locale;
    Condition condition;
};

struct LintOptions {
    std::shared_ptr<const Design> design;    // none: the built-in one
    QList<LintLocale> locales;
    int shard = 1;                           // the shard-th of `shards` equal parts
    int shards = 1;
    // Told before each visit, how many of how many came before it; a visit
    // starts only while `interrupted` says no.
    std::function<void(int done, int total, const Visit &next)> progress;
    std::function<bool()> interrupted;
};

struct LintResult {
    std::vector<Visit> visits;               // those of this shard, in order
    QStringList skipped;                     // visits not made, and why
    int screensChecked = 0;
    int visitsMade = 0;                      // all the visits unless interrupted
    // One finding for each rule, screen, element, locale and kind: its worst
    // condition; ordered by rule, element, screen, locale and kind.
    std::vector<Finding> findings;
};

// One finding for each rule, element, screen, locale and kind: the most
// severe kept, the first of equals, so that findings kept in the order of the
// visits give those of one run, whether in one process or joined from shards.
class WorstFindings {
public:
    // `source` is told back with the finding kept: the shard it came from.
    void keep(Finding finding, int source = 0);
    // Ordered by rule, element, screen, locale and kind.
    std::vector<Finding> findings() const;
    std::vector<int> sources() const;

private:
    std::map<std::tuple<int, QString, QString, QString, QString>, std::pair<Finding, int>> m_worst;
};

// Every visit of a whole run, in order.
std::vector<Visit> lintVisits(const QList<LintLocale> &locales, const Design &design);
// The shard-th (from 1) of `shards` parts of `visits`, as equal as whole visits allow.
std::vector<Visit> shardOf(const std::vector<Visit> &visits, int shard, int shards);

// One device walked once to every screen, then started in each visit's
// locale and condition and taken down each screen's route again.
class Linter {
public:
    // The texts in each locale as `translations` has them, where it has them; a pseudo-locale's
    // always its transform of the design's wording.
    explicit Linter(std::shared_ptr<const Design> design,
                    std::shared_ptr<const TranslationFolder> translations = nullptr);
    ~Linter();
    // The findings of every screen in one visit, and how many screens it
    // checked; std::runtime_error where the visit's time zone is unknown here.
    std::vector<Finding> visit(const Visit &visit, int *screens = nullptr);
    // The design's interaction findings (interaction.h), from the walk the linter made; what
    // it could not check goes into `skipped` (the task costs past their search's budget).
    std::vector<Finding> interactionFindings(QStringList *skipped = nullptr);
    // The screen of `finding` under its condition, its element boxed.
    QImage picture(const Finding &finding);

private:
    struct Device;
    std::unique_ptr<Device> m_device;
};

// The run `options` asks for, on `linter`, which must be of the same design.
LintResult lint(const LintOptions &options, Linter &linter);

} // namespace studio
