// Changed pixels gathered into regions on a coarse grid; each changed pixel belongs to the topmost
// element in view there; a screen's cause is what the storyboards' tables say changed in those elements.
#include "studio/explore/review.h"
#include "studio/explore/element_changes.h"
#include "studio/explore/storyboard.h"
#include "studio/explore/storyboard_tables.h"

#include <QFileInfo>
#include <QRegion>
#include <QSet>
#include <deque>
#include <map>
#include <set>

namespace studio {

namespace {

// Changed cells join when they touch, so the real reach depends on where the pixels fall: x 0 and
// 7 lie in cells 0 and 1 and join, x 3 and 8 lie in cells 0 and 2 and do not.
constexpr int kCell = 4;                     // changes closer than this are one region
constexpr int kJoin = 16;                    // and regions under the same elements closer than this

// The topmost element in view at a point, or an empty string.
QString ownerAt(const std::vector<ShownElement> &elements, QPoint p)
{
    // Elements are listed from the bottom up, so the search runs from the end and the first hit is
    // the topmost.
    for (auto it = elements.rbegin(); it != elements.rend(); ++it)
        if (it->rect.contains(p))
            return it->name;
    return {};
}

// Whether the named element lies at the point at any depth, even beneath others; ownerAt tells
// only of the top one.
bool covers(const std::vector<ShownElement> &elements, const QString &name, QPoint p)
{
    return std::any_of(elements.begin(), elements.end(),
                       [&](const ShownElement &e) { return e.name == name && e.rect.contains(p); });
}

// What a changed pixel is put down to: its topmost element, the same before and
// after; else the element that came or went there (one moved, resized or hidden),
// not the one beneath that lay there all along.
QStringList causesAt(const std::vector<ShownElement> &before, const std::vector<ShownElement> &after, QPoint p)
{
    // Say a button over a panel is hidden: was is the button and is is the panel. The panel covers
    // the point before and after, so the button alone is the cause.
    const QString was = ownerAt(before, p), is = ownerAt(after, p);
    if (was == is)
        return was.isEmpty() ? QStringList() : QStringList{was};
    QStringList causes;
    for (const QString &name : {was, is})
        if (!name.isEmpty() && !(covers(before, name, p) && covers(after, name, p)))
            causes << name;
    // Both elements lay there before and after and only their order changed, so neither came or
    // went and both are named.
    if (causes.isEmpty())
        for (const QString &name : {was, is})
            if (!name.isEmpty())
                causes << name;
    return causes;
}

// Elements in the order they are stacked, as the new screen (or else the old one) lists them.
QStringList inStackingOrder(const std::set<QString> &names, const std::vector<ShownElement> &after,
                            const std::vector<ShownElement> &before)
{
    // The new list is read first, so elements found only in the old one follow at the end. A name
    // in neither list is dropped.
    QStringList ordered;
    for (const auto *list : {&after, &before})
        for (const ShownElement &e : *list)
            if (names.count(e.name) && !ordered.contains(e.name))
                ordered << e.name;
    return ordered;
}

// The element's row, or null where the list has none. It points into the vector, so it holds only
// as long as the vector is not changed.
const ShownElement *rowOf(const std::vector<ShownElement> &elements, const QString &name)
{
    const auto it = std::find_if(elements.begin(), elements.end(), [&](const ShownElement &e) { return e.name == name; });
    return it == elements.end() ? nullptr : &*it;
}

// Each element with changed pixels put down to what its rows say changed in it. One whose rows
// are alike, or that came or went with the element it lies in, is put down to the nearest
// element around it that changed (a panel moved, or given a new background); else one whose rows
// are alike to the changed elements whose boxes meet its own (one moved under its transparent
// corners); else to the colour change most of its pixels show.
std::vector<ElementChange> explainChanges(const QStringList &elements, const std::vector<ShownElement> &before,
                                          const std::vector<ShownElement> &after,
                                          const std::function<QString(const QString &)> &pixels)
{
    // An element listed on one side only is compared with a null row for the other side.
    const auto changesOf = [&](const QString &name) { return elementChanges(rowOf(before, name), rowOf(after, name)); };
    // The new row's parent counts before the old one's. An element without a row gives an empty
    // name, which ends the climb below.
    const auto parentOf = [&](const QString &name) {
        const ShownElement *row = rowOf(after, name) ? rowOf(after, name) : rowOf(before, name);
        return row ? row->parent : QString();
    };
    // The old and the new box as a region, not one enclosing rectangle, so the gap an element
    // jumped over does not count as touched.
    const auto boxesOf = [&](const QString &name) {
        QRegion boxes;
        for (const ShownElement *row : {rowOf(before, name), rowOf(after, name)})
            if (row)
                boxes += row->rect;
        return boxes;
    };
    std::vector<ElementChange> explained;
    // One entry for each element, the first one staying: ten labels put down to the same panel
    // give a single line.
    const auto add = [&](const ElementChange &change) {
        if (std::none_of(explained.begin(), explained.end(),
                         [&](const ElementChange &e) { return e.element == change.element; }))
            explained.push_back(change);
    };
    for (const QString &name : elements) {
        ElementChange change{name, changesOf(name)};
        // True only when being shown or hidden is the sole change listed.
        const bool cameOrWent = change.changes == QStringList{"shown"} || change.changes == QStringList{"hidden"};
        if (change.changes.isEmpty() || cameOrWent) {
            // Remembers the names already climbed through, so that parents naming each other in a
            // circle cannot keep the loop going.
            QSet<QString> seen{name};
            for (QString around = parentOf(name); !around.isEmpty() && !seen.contains(around);
                 around = parentOf(around)) {
                seen.insert(around);
                const QStringList aroundChanges = changesOf(around);
                if (aroundChanges.isEmpty())
                    continue;
                // An unchanged element takes over whatever changed around it. One that came or
                // went does so only if the element around it has the same list: a button hidden
                // with its hidden panel is put down to the panel, but a button hidden in a panel
                // that merely moved keeps its own entry.
                if (change.changes.isEmpty() || aroundChanges == change.changes)
                    change = {around, aroundChanges};
                // The climb ends at the nearest changed ancestor even if it was not taken, so one
                // further out is not blamed.
                break;
            }
        }
        if (!change.changes.isEmpty()) {
            add(change);
            continue;
        }
        // Nothing on the way up explains the pixels, so elements that overlap this one are asked.
        // One in both lists is added here twice, and add() keeps it once.
        std::vector<ElementChange> neighbours;
        for (const auto *list : {&after, &before})
            for (const ShownElement &e : *list)
                if (e.name != name && boxesOf(name).intersects(boxesOf(e.name)))
                    if (const QStringList changes = changesOf(e.name); !changes.isEmpty())
                        neighbours.push_back({e.name, changes});
        // The last resort, the commonest colour change, so an element with changed pixels does not
        // go without any explanation.
        if (neighbours.empty())
            neighbours.push_back({name, {pixels(name)}});
        for (const ElementChange &e : neighbours)
            add(e);
    }
    return explained;
}

ScreenChange compareScreen(const QString &screen, const QImage &before, const QImage &after,
                           const std::vector<ShownElement> &oldElements, const std::vector<ShownElement> &newElements)
{
    ScreenChange c{screen, before, after, {}, {}, {}, {}};
    // The larger of both sizes, so that a strip only one picture has is compared as well.
    const int w = std::max(before.width(), after.width()), h = std::max(before.height(), after.height());
    // Rounded up so that a partly filled last cell is counted: a width of 481 gives 484 / 4 = 121
    // columns.
    const int cols = (w + kCell - 1) / kCell, rows = (h + kCell - 1) / kCell;
    // Each cell starts as a null rectangle, and one that is still null afterwards had no changed
    // pixel. The searches below rely on this.
    std::vector<QRect> cells(std::size_t(cols * rows));     // the changed pixels' bounds in each cell
    std::map<QString, std::map<std::pair<QRgb, QRgb>, int>> changes;   // per element, each old -> new colour
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Outside a picture the value is 0, fully transparent, while pixels of the RGB32
            // pictures that reviewStoryboard passes are opaque. A pixel in one picture only
            // therefore counts as changed even when it is black, and one outside both does not.
            const QRgb a = before.valid(x, y) ? before.pixel(x, y) : 0, b = after.valid(x, y) ? after.pixel(x, y) : 0;
            if (a == b)
                continue;
            QRect &cell = cells[std::size_t((y / kCell) * cols + x / kCell)];
            cell = cell.united(QRect(x, y, 1, 1));
            // A pixel may count for two elements, or for none where no element lies. In the last
            // case it still belongs to a region.
            for (const QString &owner : causesAt(oldElements, newElements, {x, y}))
                ++changes[owner][{a, b}];
        }
    // Regions: changed cells joined with their eight neighbours.
    std::vector<bool> seen(cells.size());
    // Each unvisited changed cell starts a search in breadth that gathers all the cells connected
    // to it.
    for (std::size_t start = 0; start < cells.size(); ++start) {
        if (seen[start] || cells[start].isNull())
            continue;
        QRect bounds;
        std::deque<std::size_t> queue{start};
        seen[start] = true;
        while (!queue.empty()) {
            const std::size_t i = queue.front();
            queue.pop_front();
            // Built from the pixels' bounds and not from whole cells, so the region fits closely
            // around what changed.
            bounds = bounds.united(cells[i]);
            const int cx = int(i) % cols, cy = int(i) / cols;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = cx + dx, ny = cy + dy;
                    const std::size_t n = std::size_t(ny * cols + nx);
                    // The index n is used only after nx and ny are known to lie in the grid.
                    // Without the column check, a step right from the last column would land on
                    // the first cell of the next row.
                    if (nx >= 0 && ny >= 0 && nx < cols && ny < rows && !seen[n] && !cells[n].isNull()) {
                        // Marked when queued, not when taken out, or a cell with several
                        // neighbours would be queued several times.
                        seen[n] = true;
                        queue.push_back(n);
                    }
                }
        }
        // An element belongs to the region if its box, old or new, meets the bounds and it has
        // changed pixels somewhere on the screen. A background that merely lies beneath is left
        // out this way.
        std::set<QString> under;
        for (const auto *list : {&newElements, &oldElements})
            for (const ShownElement &e : *list)
                if (e.rect.intersects(bounds) && changes.count(e.name))
                    under.insert(e.name);
        c.regions.push_back({bounds, inStackingOrder(under, newElements, oldElements)});
    }
    // The words of one caption are one region: neighbours under the same elements join.
    for (bool joined = true; joined;) {
        // The search starts afresh after each join, because the grown rectangle may now reach
        // regions passed over before and the erased one shifts the indexes. Each join removes a
        // region, so the loop ends.
        joined = false;
        for (std::size_t i = 0; i < c.regions.size() && !joined; ++i)
            for (std::size_t j = i + 1; j < c.regions.size() && !joined; ++j)
                if (c.regions[i].elements == c.regions[j].elements &&
                    c.regions[i].rect.adjusted(-kJoin, -kJoin, kJoin, kJoin).intersects(c.regions[j].rect)) {
                    c.regions[i].rect |= c.regions[j].rect;
                    c.regions.erase(c.regions.begin() + std::ptrdiff_t(j));
                    joined = true;
                }
    }
    std::set<QString> all;
    for (const auto &[name, counts] : changes)
        all.insert(name);
    c.elements = inStackingOrder(all, newElements, oldElements);
    // Expects a name with counted pixels, as at() throws for others; c.elements, which
    // explainChanges passes on, holds only such names. On a tie the lowest pair of colours is
    // taken, so the text is the same on each run.
    const auto mostPixels = [&](const QString &name) {
        const auto &counts = changes.at(name);
        const auto most = std::max_element(counts.begin(), counts.end(),
                                           [](const auto &x, const auto &y) { return x.second < y.second; });
        return QString("pixels %1 -> %2").arg(QColor(most->first.first).name(), QColor(most->first.second).name());
    };
    c.changes = explainChanges(c.elements, oldElements, newElements, mostPixels);
    QStringList cause;
    for (const ElementChange &e : c.changes)
        cause << e.element + ": " + e.changes.join(", ");
    // This text is also the key by which reviewStoryboard groups screens, so two screens fall
    // together only if it is the same to the letter.
    c.cause = c.elements.isEmpty() ? QString("outside every element") : cause.join("; ");
    return c;
}

QString noAcceptedStoryboard(const QString &dir) { return dir + " holds no accepted storyboard (no transitions.md)"; }

// Where an input leads, in the table's own order. An input the table lacks gives an empty list.
QStringList destinations(const std::vector<Transition> &transitions, const QString &from, const QString &input)
{
    QStringList to;
    for (const Transition &t : transitions)
        if (pairName(t.from) == from && t.input == input)
            to << pairName(t.to);
    return to;
}

} // namespace

// Adds a plain s for any count but 1: "0 screens", "1 screen", "3 screens".
QString counted(qsizetype count, const QString &noun)
{
    return QString("%1 %2%3").arg(count).arg(noun, count == 1 ? "" : "s");
}

Review reviewStoryboard(const QString &acceptedDir, const StateMap &fresh,
                        const std::function<void(int done, int total, const QString &screen)> &progress)
{
    Review r;
    const std::optional<std::vector<Transition>> oldTransitions = readTransitions(acceptedDir);
    // Without a folder and its transitions there is nothing to compare with, so the review returns
    // with its error set and its lists empty.
    if (!QFileInfo(acceptedDir).isDir() || !oldTransitions) {
        r.error = noAcceptedStoryboard(acceptedDir);
        return r;
    }
    const std::vector<Transition> &newTransitions = fresh.transitions;

    const QStringList before = storyboardScreens(acceptedDir);
    QStringList after;
    for (Pair p : fresh.pairs)
        after << pairName(p);
    // The walk's order of discovery is replaced by the order of names, which the progress reports
    // and the lists of screens then follow.
    after.sort();
    const auto oldElements = readScreenElements(acceptedDir);
    for (const QString &screen : after) {
        // Reported before the screen is compared, so done runs from 0 to total - 1.
        if (progress)
            progress(int(after.indexOf(screen)), int(after.size()), screen);
        if (!before.contains(screen)) {
            // The new storyboard has this screen and the accepted one does not, so there is no old
            // picture to compare.
            r.missing << screen;
            continue;
        }
        const Pair p = *pairFromName(screen);
        // Both pictures are brought to one format, since images of different formats compare as
        // unequal even with the same colours. A file that cannot be read gives a null image, and
        // the whole new picture then counts as changed.
        const QImage a = QImage(acceptedDir + "/" + screen + ".png").convertToFormat(QImage::Format_RGB32);
        const QImage b = fresh.screens.value(p).convertToFormat(QImage::Format_RGB32);
        if (a == b)
            continue;
        r.changed.push_back(compareScreen(screen, a, b, oldElements.value(p), fresh.elements.value(p)));
    }
    for (const QString &screen : before)
        if (!after.contains(screen))
            r.removed << screen;

    // Holds positions and not pointers, because r.groups may move its entries as it grows.
    std::map<QString, std::size_t> groupOf;
    for (const ScreenChange &c : r.changed) {
        // The group's position would be the current size, which emplace keeps only if the cause is
        // new; otherwise it returns the entry of the earlier group.
        const auto [it, isNew] = groupOf.emplace(c.cause, r.groups.size());
        if (isNew)
            r.groups.push_back({c.cause, {}, {}});
        ChangeGroup &group = r.groups[it->second];
        group.screens << c.screen;
        for (const ElementChange &e : c.changes)
            if (!group.elements.contains(e.element))
                group.elements << e.element;
    }

    // Taken from both tables so that an input found in only one is compared too, with an empty
    // list on the other side. The set also puts the results in order of screen and input.
    std::set<std::pair<QString, QString>> keys;   // (from, input) in either table
    for (const auto *table : {&*oldTransitions, &newTransitions})
        for (const Transition &t : *table)
            keys.insert({pairName(t.from), t.input});
    for (const auto &[from, input] : keys) {
        const QStringList was = destinations(*oldTransitions, from, input);
        const QStringList is = destinations(newTransitions, from, input);
        // The lists are compared whole, so their order counts as well as their members.
        if (was != is)
            r.transitions.push_back({from, input, was, is});
    }
    // Costs are compared only if the new map has them; where the accepted storyboard has none,
    // they are compared with an empty list.
    if (fresh.costs)
        r.costs = costChanges(readCosts(acceptedDir).value_or(std::vector<TaskCost>{}), *fresh.costs);
    return r;
}

Review reviewStoryboards(const QString &acceptedDir, const QString &newDir,
                         const std::function<void(int done, int total, const QString &screen)> &progress)
{
    // Where both folders lack a storyboard, the accepted one is reported, since the message about
    // the new one is given only once the accepted one has been found readable.
    const std::optional<StateMap> fresh = readStoryboard(newDir);
    Review r;
    if (fresh)
        r = reviewStoryboard(acceptedDir, *fresh, progress);
    else if (QFileInfo(acceptedDir).isDir() && readTransitions(acceptedDir))
        r.error = newDir + " holds no storyboard (no transitions.md): explore --out writes one";
    else
        r.error = noAcceptedStoryboard(acceptedDir);
    // Set last because the assignment above replaces the whole review; a review with an error
    // carries the folder too.
    r.newDir = newDir;
    return r;
}

} // namespace studio
