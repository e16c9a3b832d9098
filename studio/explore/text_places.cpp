// Texts found on the explored screens: a caption line matched against each text's wording, its numbers free.
#include "studio/explore/text_places.h"

#include <QRegularExpression>
#include <algorithm>

namespace studio {

namespace {

// Looks for each text of a design in the captions seen on the map's screens, and in the design's
// own captions when no screen shows it. Both ways end in placeOf, which has textRoom measure the
// width. Places are relative to the parent, so textRoom compares only elements that share one.
constexpr int ScreenWidth = 481;

// The wording as a whole-line pattern, its placeholders numbers.
QRegularExpression captionPattern(const QString &wording)
{
    static const QRegularExpression placeholder("%[1-9]");
    QString pattern;
    int from = 0;
    for (auto it = placeholder.globalMatch(wording); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // The wording between placeholders is escaped, so a full stop or bracket matches itself.
        // "Alarm %1: %2" matches "Alarm 1: -30" but not "Alarm one: 30".
        pattern += QRegularExpression::escape(wording.mid(from, m.capturedStart() - from)) + "-?\\d+";
        from = m.capturedEnd();
    }
    pattern += QRegularExpression::escape(wording.mid(from));
    // Anchored at both ends, so that "On" is not found inside "Only".
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern));
}

// The first line of `lines` that matches, or -1.
int matchingLine(const QStringList &lines, const QRegularExpression &pattern)
{
    const auto line = std::find_if(lines.begin(), lines.end(), [&](const QString &l) { return pattern.match(l).hasMatch(); });
    return line == lines.end() ? -1 : int(line - lines.begin());
}

QString fontWords(const ElementLook &e) { return QString("%1 px%2").arg(e.fontSize).arg(e.bold ? " bold" : ""); }

TextPlace placeOf(const Design &design, const ElementLook &look, const QString &screen,
                  const std::vector<ShownElement> &shown)
{
    // The width needed stays 0 here; textPlaces fills it in for a text found on a screen.
    return {look.name, screen, textRoom(design, look, shown), fontWords(look)};
}

// The elements the design shows from the start, as a screen would show them.
std::vector<ShownElement> shownByDesign(const Design &design)
{
    std::vector<ShownElement> out;
    for (const ElementLook &e : design.elements)
        if (e.visible) {
            ShownElement s;
            s.name = e.name;
            s.parent = e.parent;
            s.place = e.rect;
            out.push_back(s);
        }
    return out;
}

} // namespace

int textRoom(const Design &design, const ElementLook &element, const std::vector<ShownElement> &shown)
{
    if (!element.autoSize)
        return element.rect.width();
    const auto named = [&](const QString &name) {
        return std::find_if(shown.begin(), shown.end(), [&](const ShownElement &e) { return e.name == name; });
    };
    const auto self = named(element.name);
    // An element not in view is measured from its place in the design.
    const QRect r = self == shown.end() ? element.rect : self->place;
    const auto parent = named(element.parent);
    const ElementLook *parentLook = element.parent.isEmpty() ? nullptr : design.element(element.parent);
    // Places count from the parent's left edge, so the parent's width is also the right limit. It
    // comes from the parent in view, else from its design, else from the screen.
    int right = parent != shown.end() ? parent->place.width() : parentLook ? parentLook->rect.width() : ScreenWidth;
    for (const ShownElement &other : shown)
        if (other.parent == element.parent && other.name != element.name && other.place.left() > r.left()
            && other.place.top() <= r.bottom() && other.place.bottom() >= r.top())
            right = std::min(right, other.place.left());
    // A label at 40 in a parent 300 wide has 260 pixels, or 140 with a neighbour starting at 180.
    return right - r.left();
}

QMap<QString, std::vector<TextPlace>> textPlaces(const Design &design, const StateMap &map,
                                                 const QMap<QString, QString> &shown)
{
    QMap<QString, std::vector<TextPlace>> out;
    for (auto text = design.texts.begin(); text != design.texts.end(); ++text) {
        const QRegularExpression onScreen = captionPattern(shown.value(text.key(), text.value()));
        const QRegularExpression pattern = captionPattern(text.value());
        // Creates the entry at once, so a text found nowhere still appears, with an empty list.
        std::vector<TextPlace> &places = out[text.key()];
        for (const Pair &pair : map.pairs)
            for (const ShownElement &e : map.elements.value(pair)) {
                const ElementLook *look = design.element(e.name);
                // An element the design does not know is passed over, as its font and room come
                // from the design.
                const int line = look ? matchingLine(e.caption.split('\n'), onScreen) : -1;
                if (line < 0)
                    continue;
                places.push_back(placeOf(design, *look, pairName(pair), map.elements.value(pair)));
                // Widths go by caption line. Elements read back by readScreenElements have none
                // set, which leaves 0.
                places.back().needs = std::size_t(line) < e.lineWidths.size() ? e.lineWidths[std::size_t(line)] : 0;
            }
        if (places.empty())
            for (const ElementLook &look : design.elements)
                if (matchingLine(look.kind == ElementKind::RadioGroup ? look.items : QStringList{look.caption}, pattern) >= 0)
                    places.push_back(placeOf(design, look, QString(), shownByDesign(design)));
        // The sort has to be stable: within one element the places keep the order of the map's
        // pairs.
        std::stable_sort(places.begin(), places.end(),
                         [](const TextPlace &a, const TextPlace &b) { return a.element < b.element; });
    }
    return out;
}

} // namespace studio
