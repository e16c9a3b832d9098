// The sweep: visits in order, each a fresh start in its locale and zone, every screen's route replayed and checked.
#include "studio/lint/lint.h"
#include "platform/datetime.h"
#include "studio/explore/explorer.h"
#include "studio/explore/task_costs.h"
#include "studio/lint/interaction.h"
#include "studio/lint/rules.h"
#include "studio/lint/untranslated.h"
#include "studio/rig/device_language.h"
#include "studio/scenario/shard.h"

#include <QPainter>
#include <QTemporaryDir>
#include <stdexcept>

namespace studio {

// `what` stands last because its wording holds blanks, while the condition's label is a single
// word.
QString Finding::line() const
{
    return QStringList{rule, screen, element, locale, condition.label(), what}.join(' ');
}

// The state one linter keeps from visit to visit. The maps, costs and places are filled once by
// the constructor, and each visit then changes the rig, the default locale and the process's time
// zone.
struct Linter::Device {
    std::shared_ptr<const Design> design;
    StateMap map;
    StateMap builtInMap;                     // the built-in design's, for what this one no longer reaches
    TaskCosts costs;                         // the tasks the design's limits bound; none without limits
    // Declared before `rig`, which is built on its path: members are destroyed in reverse order,
    // so the folder outlives the rig.
    QTemporaryDir folder;
    DeviceRig rig{folder.path()};
    std::shared_ptr<const TranslationFolder> translations;
    QMap<QString, std::vector<TextPlace>> places;   // each text's elements and screens, for untranslated ones
    // The process's locale and zone, put back when the linter goes.
    const QLocale locale;
    // Read while the Device is being made, before the first start() changes it. The
    // default-constructed `locale` above likewise takes the default locale of that moment.
    const QByteArray zone = platform::localTimeZone();

    ~Device()
    {
        QLocale::setDefault(locale);
        platform::restoreLocalTimeZone(zone);
    }

    // Starts the device as the visit says.
    void start(const Visit &visit)
    {
        // Locale, translation and zone are all set before the rig starts, so its first screen is
        // already drawn under them.
        QLocale::setDefault(visit.locale.locale);
        rig.setTranslation(translation(visit.locale));
        // A throw here leaves the new locale and translation in place. The next start() sets both
        // again, and the destructor puts the locale back.
        if (!platform::setLocalTimeZone(visit.condition.zone))
            throw std::runtime_error("the time zone " + visit.condition.zone.toStdString() + " is not known here");
        // Rebuilding the moment from its milliseconds gives a QDateTime in local time, so it must
        // follow the zone change. 10:00 UTC in a Europe/Paris summer visit starts the device at
        // 12:00.
        rig.start(QDateTime::fromMSecsSinceEpoch(visit.condition.at.toMSecsSinceEpoch()), std::nullopt);
    }

    // Null where deviceLanguage() finds no language for the name; the rig is then given no
    // translation.
    std::shared_ptr<const QTranslator> translation(const LintLocale &locale) const
    {
        const std::optional<DeviceLanguage> language = deviceLanguage(locale.name, *design, translations.get());
        return language ? language->translation : nullptr;
    }
};

// `design` may be null. The Device then holds a built-in design of its own for the checks, while
// the explorer and the rig are handed the null pointer itself.
Linter::Linter(std::shared_ptr<const Design> design, std::shared_ptr<const TranslationFolder> translations)
    : m_device(std::make_unique<Device>())
{
    m_device->design = design ? design : std::make_shared<const Design>(builtInDesign());
    m_device->translations = std::move(translations);
    ExploreStart start;
    start.at = defaultExploreStart();
    start.design = design;
    m_device->map = explore(start);
    // Without a design the map just walked is the built-in one, so it is copied instead of walking
    // again, and no screen can be reported unreachable.
    m_device->builtInMap = design ? explore({start.at, std::nullopt, nullptr}) : m_device->map;
    // Counted here, in the zone the map was walked in: a visit changes the zone.
    if (const QStringList tasks = limitedTasks(*m_device->design); !tasks.isEmpty()) {
        CostSearch search;
        search.tasks = tasks;
        m_device->costs = taskCosts(start, m_device->map, search);
    }
    // Depends on the map, so it comes after the walk; visit() looks untranslated texts up in it.
    m_device->places = textPlaces(*m_device->design, m_device->map);
    m_device->rig.setDesign(design);
}

// Defined here, where Device is complete: the unique_ptr cannot delete a type that is only
// declared in the header.
Linter::~Linter() = default;

// Starts the device once, then takes each screen's route from a snapshot of that start, so a
// finding does not depend on which screens were visited before. An unknown zone throws from
// start(), before any screen is counted.
std::vector<Finding> Linter::visit(const Visit &visit, int *screens)
{
    Device &d = *m_device;
    std::vector<Finding> out;
    d.start(visit);
    const std::shared_ptr<const DeviceRig::Snapshot> started = d.rig.snapshot();
    const QString locale = localeName(visit.locale);
    for (const Pair &pair : d.map.pairs) {
        d.rig.restore(*started);
        for (const QString &input : d.map.routes[pair])
            applyMapInput(d.rig, input);
        // A route may end with the device switched off. There is nothing to check then, and the
        // screen is not counted.
        if (!d.rig.on())
            continue;
        // Named from where the rig stands, not from `pair`, so a finding names the screen that was
        // checked even if this clock reading led elsewhere.
        const QString screen = pairName({d.rig.state(), d.rig.display()});
        for (const ScreenFinding &f : checkScreen(d.rig.elementViews(), *d.design))
            out.push_back({f.rule, screen, f.element, locale, f.kind, visit.condition,
                           findingWords(f.kind, f.detail), f.severity, f.figure});
        if (screens)
            ++*screens;
    }
    // A language with a translation file is expected to translate every text; its dates are no text.
    const std::shared_ptr<const QTranslator> own =
        visit.locale.pseudo || !d.translations ? nullptr : d.translations->forLocale(locale);
    if (own) {
        // Works on the places collected by the constructor, so no route is replayed for it.
        const std::vector<Finding> missing = untranslatedFindings(*d.design, d.places, *own, locale, visit.condition);
        out.insert(out.end(), missing.begin(), missing.end());
    }
    return out;
}

std::vector<Finding> Linter::interactionFindings(QStringList *skipped)
{
    const Device &d = *m_device;
    // The qualification is needed: unqualified, the name would find this member function instead
    // of the free one.
    std::vector<Finding> out = studio::interactionFindings(*d.design, d.map, d.builtInMap);
    const std::vector<Finding> longWays = longWayFindings(*d.design, d.costs.tasks);
    out.insert(out.end(), longWays.begin(), longWays.end());
    // The error is noted beside whatever costs were found; the findings above are returned either
    // way.
    if (skipped && !d.costs.error.isEmpty())
        *skipped << "long-way: " + d.costs.error;
    return out;
}

// Starts the device afresh under the finding's condition, which changes the locale and zone as a
// visit does and throws for an unknown zone. A screen name that is no pair gives a null image,
// before anything is started.
QImage Linter::picture(const Finding &finding)
{
    Device &d = *m_device;
    const std::optional<Pair> pair = pairFromName(finding.screen);
    if (!pair)
        return {};
    // An interaction finding's locale, *, is none Qt knows: the C locale's dates.
    const PseudoLocaleRow *pseudo = pseudoLocale(finding.locale);
    d.start({pseudo ? LintLocale(*pseudo) : LintLocale(QLocale(finding.locale)), finding.condition});
    for (const QString &input : d.map.routes.value(*pair))
        applyMapInput(d.rig, input);
    QImage image = d.rig.screen().convertToFormat(QImage::Format_RGB32);
    QPainter p(&image);
    p.setPen(QPen(Qt::red, 2));
    p.setBrush(Qt::NoBrush);
    // An overlap names two elements, so `a/b` boxes both a and b. An element of `-` boxes nothing
    // unless a view has that name.
    for (const ElementView &v : d.rig.elementViews())
        if (finding.element.split('/').contains(v.name))
            p.drawRect(v.box.adjusted(-1, -1, 0, 0));
    return image;
}

void WorstFindings::keep(Finding f, int source)
{
    // The rule enters as its index in lintRules(), so the map sorts rules in that list's order and
    // not by spelling. The key is copied out before `f` is moved from.
    const auto key = std::make_tuple(int(lintRules().indexOf(f.rule)), f.element, f.screen, f.locale, f.kind);
    // Only a strictly greater severity replaces what is kept: of 3, 5 and 5 the second stays. The
    // source is replaced together with its finding.
    auto it = m_worst.find(key);
    if (it == m_worst.end())
        m_worst.emplace(key, std::make_pair(std::move(f), source));
    else if (f.severity > it->second.first.severity)
        it->second = {std::move(f), source};
}

std::vector<Finding> WorstFindings::findings() const
{
    std::vector<Finding> out;
    for (const auto &[key, kept] : m_worst)
        out.push_back(kept.first);
    return out;
}

// Walks the same map as findings(), so the entry at an index belongs to the finding at that index.
std::vector<int> WorstFindings::sources() const
{
    std::vector<int> out;
    for (const auto &[key, kept] : m_worst)
        out.push_back(kept.second);
    return out;
}

// Locales are the outer order: with two locales of three conditions, visits 0 to 2 are the first
// locale's and 3 to 5 the second's. A pseudo-locale gets the conditions of the real locale behind
// it.
std::vector<Visit> lintVisits(const QList<LintLocale> &locales, const Design &design)
{
    std::vector<Visit> visits;
    for (const LintLocale &locale : locales)
        for (const Condition &c : lintConditions(locale.locale, design))
            visits.push_back({locale, c});
    return visits;
}

std::vector<Visit> shardOf(const std::vector<Visit> &visits, int shard, int shards)
{
    // The range is half-open: `to` is one past the shard's last visit.
    const auto [from, to] = shardRange(visits.size(), {shard, shards});
    return std::vector<Visit>(visits.begin() + std::ptrdiff_t(from), visits.begin() + std::ptrdiff_t(to));
}

LintResult lint(const LintOptions &options, Linter &linter)
{
    const Design &design = options.design ? *options.design : builtInDesign();
    LintResult result;
    // The full list is built in every shard and then cut, so the shards of one run need the same
    // locales and design to fit together.
    result.visits = shardOf(lintVisits(options.locales, design), options.shard, options.shards);
    WorstFindings worst;
    const auto keep = [&](std::vector<Finding> found) {
        for (Finding &f : found)
            worst.keep(std::move(f));
    };
    for (const Visit &visit : result.visits) {
        if (options.interrupted && options.interrupted())
            break;
        if (options.progress)
            options.progress(result.visitsMade, int(result.visits.size()), visit);
        // Counted before the attempt, so a visit that ends up in `skipped` counts too, and a total
        // below the number of visits means an interruption.
        ++result.visitsMade;
        // A runtime_error costs this one visit and the sweep goes on; other exceptions leave
        // lint().
        try {
            keep(linter.visit(visit, &result.screensChecked));
        } catch (const std::runtime_error &e) {
            result.skipped << localeName(visit.locale) + " " + visit.condition.label() + ": " + e.what();
        }
    }
    // Once a run, in its first shard: they are the design's, in no locale.
    if (options.shard == 1 && !(options.interrupted && options.interrupted()))
        keep(linter.interactionFindings(&result.skipped));
    result.findings = worst.findings();
    return result;
}

} // namespace studio
