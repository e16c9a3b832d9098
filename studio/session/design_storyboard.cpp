// The explorer run in the studio's process for each design, the saved design's pictures kept between
// edits; the costs, the slowest part, found again only when the keys change.
#include "studio/session/design_storyboard.h"

#include "platform/context.h"
#include "studio/explore/explorer.h"
#include "studio/explore/task_costs.h"

#include <QTimer>

namespace studio {

namespace {

// A few designs' costs are kept: the saved design's and the last edits'.
constexpr std::size_t kKnownCosts = 4;

ExploreStart storyboardStart(const std::shared_ptr<const Design> &design, bool withScenarios)
{
    return {defaultExploreStart(), std::nullopt, design, withScenarios};
}

// UTC and the C locale, as the explore command draws.
void storyboardConditions(platform::Context &utc)
{
    utc.timeZone = "UTC";
    utc.locale = QLocale::c();
}

} // namespace

StateMap exploreInStoryboardConditions(const std::shared_ptr<const Design> &design, bool withScenarios,
                                       const QString &locale, std::shared_ptr<const TranslationFolder> translations)
{
    platform::Context utc;
    storyboardConditions(utc);
    // Declared after the context, so it is destroyed first, and it lasts until explore has
    // returned.
    const platform::Context::Scope scope(utc);
    ExploreStart start = storyboardStart(design, withScenarios);
    // Apart from the context's own locale, which stays C whatever the caller passes here.
    start.locale = locale;
    start.translations = std::move(translations);
    return explore(start);
}

std::optional<std::vector<TaskCost>> costsInStoryboardConditions(const std::shared_ptr<const Design> &design,
                                                                  const StateMap &map, QString *error)
{
    platform::Context utc;
    storyboardConditions(utc);
    const platform::Context::Scope scope(utc);
    TaskCosts costs = taskCosts(storyboardStart(design, false), map);
    // `error` is written without a check, so callers must pass a string; it is left alone on
    // success, and costsOf tells failure by its being non-empty.
    if (!costs.error.isEmpty()) {
        *error = costs.error;
        return std::nullopt;
    }
    return std::move(costs.tasks);
}

DesignStoryboard::DesignStoryboard(QObject *parent) : QObject(parent) {}

void DesignStoryboard::request(std::shared_ptr<const Design> current, std::shared_ptr<const Design> saved)
{
    m_current = std::move(current);
    m_saved = std::move(saved);
    // While a call is queued, a further request only replaces the two designs. makeNow reads them
    // when it runs, so three requests in one turn of the event loop give one exploring, of the
    // last.
    if (m_asked || upToDate())
        return;
    m_asked = true;
    QTimer::singleShot(0, this, &DesignStoryboard::makeNow);
}

void DesignStoryboard::setCostsWanted(bool wanted)
{
    if (wanted == m_costsWanted)
        return;
    m_costsWanted = wanted;
    if (wanted)
        QTimer::singleShot(0, this, &DesignStoryboard::findCosts);
}

void DesignStoryboard::setLanguage(const QString &locale, std::shared_ptr<const TranslationFolder> translations)
{
    m_locale = locale;
    m_translations = std::move(translations);
    // With these null upToDate turns false, yet nothing is queued here: the old result stays until
    // the next request or makeNow.
    m_explored = m_savedExplored = nullptr;
}

void DesignStoryboard::makeNow()
{
    // Cleared before any return and before updated() is emitted, so a listener's request can queue
    // again. After a direct call the queued one still arrives, and returns below if nothing new
    // was asked.
    m_asked = false;
    if (!m_current || upToDate())
        return;
    // Compared by pointer: an equal design in a new object is explored again.
    if (m_saved != m_savedExplored) {
        m_savedMap = exploreInStoryboardConditions(m_saved, true, m_locale, m_translations);
        m_savedExplored = m_saved;
    }
    // Before the first edit, and after undoing back to the file, the saved pictures are the pictures.
    m_map = *m_current == *m_saved ? m_savedMap : exploreInStoryboardConditions(m_current, true, m_locale, m_translations);
    m_explored = m_current;
    m_screens.clear();
    for (Pair p : m_map.pairs) {
        const QImage &picture = m_map.screens.value(p);
        // A pair that the saved map lacks gives a null image there, which differs from a drawn
        // picture, so a new screen counts as changed.
        m_screens.push_back({p, picture, m_savedMap.screens.value(p) != picture});
    }
    m_errors = m_map.errors;
    emit updated();
    // Once the map and the storyboard are painted; an edit that comes first is explored first.
    if (m_costsWanted)
        QTimer::singleShot(0, this, &DesignStoryboard::findCosts);
}

void DesignStoryboard::findCosts()
{
    if (!m_costsWanted || !upToDate() || m_map.costs)
        return;
    // The saved design goes first, so that an edit which leaves keys and availability alone finds
    // its costs already known: one search serves both.
    m_savedCosts = costsOf(m_saved, m_savedMap);
    m_map.costs = costsOf(m_current, m_map);
    emit costsUpdated();
}

std::optional<std::vector<TaskCost>> DesignStoryboard::costsOf(const std::shared_ptr<const Design> &design,
                                                               const StateMap &map)
{
    // The arms differ in type, so each conditional makes a temporary copy, which the reference
    // keeps alive to the end of the function.
    const std::optional<std::vector<KeyBinding>> &keys = design ? design->keys : std::nullopt;
    const std::optional<std::vector<AvailabilityRow>> &availability = design ? design->availability : std::nullopt;
    const auto known = std::find_if(m_knownCosts.begin(), m_knownCosts.end(), [&](const KnownCosts &k) {
        return k.keys == keys && k.availability == availability;
    });
    if (known != m_knownCosts.end()) {
        // Moves the match to the front and shifts those before it back by one: A B C with C found
        // becomes C A B. The entry dropped later is thus the one unused for longest.
        std::rotate(m_knownCosts.begin(), known, known + 1);
        return m_knownCosts.front().costs;
    }
    QString error;
    std::optional<std::vector<TaskCost>> costs = costsInStoryboardConditions(design, map, &error);
    if (!error.isEmpty())
        m_errors << error;
    m_knownCosts.insert(m_knownCosts.begin(), {keys, availability, costs});
    if (m_knownCosts.size() > kKnownCosts)
        m_knownCosts.pop_back();
    return costs;
}

int DesignStoryboard::changedCount() const
{
    return int(std::count_if(m_screens.begin(), m_screens.end(), [](const StoryboardScreen &s) { return s.changed; }));
}

} // namespace studio
