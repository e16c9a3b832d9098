// clipped, overlap, contrast, empty, glyph: each rule reads the elements' boxes, laid-out texts and colours.
#include "studio/lint/rules.h"
#include "platform/colors.h"
#include "studio/lint/glyphs.h"
#include "studio/lint/interaction.h"

#include <QHash>
#include <cmath>

namespace studio {

namespace {

// Runs a table of rules over the elements of one screen and gathers what they find. checkScreen
// builds one Screen, fills its map of parents and hands it to each row of Rules in turn; a rule
// only reads it and appends to the shared Findings, so no rule depends on another and the findings
// come out in table order. The views must be in painting order, because overlap takes a later view
// to lie over an earlier one. Views and design are held by reference and must outlive the check.
struct Screen {
    const std::vector<ElementView> &views;
    const Design &design;
    QHash<QString, QString> parents;         // each element's parent
};
using Findings = std::vector<ScreenFinding>;

bool blank(const QString &text) { return text.trimmed().isEmpty(); }

QString describe(const QColor &c) { return platform::colourName(platform::Colour(c)); }

// How far `inner` passes each edge of `outer`, in words: "3 pixels past the right edge".
QStringList edgesPassed(const QRect &inner, const QRect &outer, int &worst)
{
    const struct {
        // Positive where `inner` sticks out. QRect's right and bottom are the last pixel inside,
        // on both sides of the subtraction, so a right of 104 against a right of 101 gives exactly
        // 3.
        int by;
        const char *edge;
    } edges[] = {
        {outer.left() - inner.left(), "left"},
        {inner.right() - outer.right(), "right"},
        {outer.top() - inner.top(), "top"},
        {inner.bottom() - outer.bottom(), "bottom"},
    };
    QStringList out;
    for (const auto &e : edges)
        if (e.by > 0) {
            out << QString("%1 %2 past the %3 edge").arg(e.by).arg(e.by == 1 ? "pixel" : "pixels", e.edge);
            // Only raised here, so the caller starts it at 0 for each measurement.
            worst = std::max(worst, e.by);
        }
    return out;
}

// Measures each text's ink against its own box, then the bounds of all an element painted against
// its parent's box. Severity and figure are the edge passed furthest, not a sum: 3 pixels past the
// right and 5 past the bottom give 5.
void clipped(const Screen &s, Findings &out)
{
    for (const ElementView &v : s.views) {
        for (const platform::LaidOutText &t : v.content.texts) {
            // An empty rectangle has edges too, and they would be compared as if something were
            // drawn there.
            if (t.ink.isEmpty())
                continue;
            int worst = 0;
            const QStringList cut = edgesPassed(t.ink, t.box, worst);
            if (!cut.isEmpty())
                out.push_back({"clipped", v.name, "cut by its own size",
                               QString("\"%1\" reaches %2 of its %3 x %4 box")
                                   .arg(t.text, cut.join(", ")).arg(t.box.width()).arg(t.box.height()),
                               double(worst), double(worst)});
        }
        if (v.content.painted.isEmpty())
            continue;
        int worst = 0;
        const QStringList past = edgesPassed(v.content.painted.boundingRect(), v.parentBox, worst);
        if (!past.isEmpty())
            out.push_back({"clipped", v.name, "beyond " + (v.parent.isEmpty() ? QString("the screen") : v.parent),
                           past.join(", "), double(worst), double(worst)});
    }
}

// Whether `upper`, or an element it lies in, may lie over `lower` by the design.
bool intended(const Screen &s, const QString &upper, const QString &lower)
{
    // Climbs from `upper` through its parents, so leave given to a container covers what lies in
    // it; `lower` is matched by its own name only. A top element's parent is the empty string,
    // which ends the climb.
    for (QString e = upper; !e.isEmpty(); e = s.parents.value(e))
        if (s.design.mayOverlap(e, lower))
            return true;
    return false;
}

bool inside(const Screen &s, const QString &element, const QString &ancestor)
{
    // Starts at the parent, so an element is not inside itself.
    for (QString e = s.parents.value(element); !e.isEmpty(); e = s.parents.value(e))
        if (e == ancestor)
            return true;
    return false;
}

void overlap(const Screen &s, Findings &out)
{
    std::vector<QRegion> shown;
    // Painted pixels that an ancestor cuts off cover nothing, so they are left out. The indexes
    // stay those of s.views.
    for (const ElementView &v : s.views)
        shown.push_back(v.content.painted.intersected(v.visible));
    for (std::size_t upper = 0; upper < s.views.size(); ++upper) {
        const ElementView &u = s.views[upper];
        for (std::size_t lower = 0; lower < upper; ++lower) {
            const ElementView &l = s.views[lower];
            // The bounding rectangles rule out most pairs before the costlier region intersection.
            // A child over its own ancestor is how a screen is built, not an overlap.
            if (!shown[upper].boundingRect().intersects(shown[lower].boundingRect()) || inside(s, u.name, l.name))
                continue;
            const QRegion common = shown[upper].intersected(shown[lower]);
            if (common.isEmpty() || intended(s, u.name, l.name))
                continue;
            qint64 area = 0;
            // The rectangles of a QRegion never overlap, so their areas add up without counting a
            // pixel twice: 20 x 10 and 5 x 4 give 220.
            for (const QRect &r : common)
                area += qint64(r.width()) * r.height();
            const QRect b = common.boundingRect();
            out.push_back({"overlap", u.name + "/" + l.name, QString("%1 lies over %2").arg(u.name, l.name),
                           QString("%1 pixels, within %2 x %3 at %4, %5")
                               .arg(area).arg(b.width()).arg(b.height()).arg(b.x()).arg(b.y()),
                           double(area), double(area)});
        }
    }
}

// Large text (WCAG 2): 18 points, or 14 points bold, at 96 pixels an inch.
bool largeText(const QFont &f)
{
    const int px = f.pixelSize();
    // 18 points are 18 * 96 / 72 = 24 pixels; 14 points are 56 / 3, about 18.67, so the bold test
    // multiplies by 3 to stay in whole numbers: 19 gives 57 and passes, 18 gives 54 and does not.
    return px >= 24 || (f.bold() && px * 3 >= 56);
}

// Reports at most one finding an element: the text furthest below its own limit, which need not be
// the one with the lowest ratio. Large text at 2.5 falls short by 0.5, small text at 3.8 by 0.7,
// so the small one is reported.
void contrast(const Screen &s, Findings &out)
{
    for (const ElementView &v : s.views) {
        std::optional<ScreenFinding> worst;
        for (const platform::LaidOutText &t : v.content.texts) {
            // Text with no ink in the visible part of its box cannot be read at any contrast.
            if (!t.ink.intersects(t.box.intersected(v.visible)))
                continue;
            const double ratio = contrastRatio(t.colour, t.background);
            const double needed = largeText(t.font) ? 3.0 : 4.5;
            if (ratio >= needed || (worst && needed - ratio <= worst->severity))
                continue;
            // The figure an accepted line bounds is the ratio as the line shows it.
            const QString shown = QString::number(ratio, 'f', 2);
            worst = ScreenFinding{"contrast", v.name, "too little contrast",
                                  QString("\"%1\" in %2 on %3 is %4 : 1, below %5 : 1 for %6 text")
                                      .arg(t.text, describe(t.colour), describe(t.background), shown)
                                      .arg(needed, 0, 'f', 1)
                                      .arg(largeText(t.font) ? "large" : "small"),
                                  needed - ratio, shown.toDouble()};
        }
        if (worst)
            out.push_back(*worst);
    }
}

void empty(const Screen &s, Findings &out)
{
    for (const ElementView &v : s.views) {
        const ElementLook *look = s.design.element(v.name);
        if (!look)
            continue;
        // A label counts only if the design gives it a caption that is not blank; one designed
        // blank is meant to be so.
        if (look->kind == ElementKind::Label && !v.content.texts.empty() && blank(v.content.texts.front().text)
            && !blank(look->caption))
            out.push_back({"empty", v.name,
                           v.content.texts.front().text.isEmpty() ? QString("shows no text")
                                                                   : QString("shows only blanks"),
                           {}, 1});
        if (look->kind == ElementKind::RadioGroup)
            for (std::size_t i = 0; i < v.content.texts.size(); ++i)
                if (blank(v.content.texts[i].text))
                    out.push_back({"empty", v.name, QString("item %1 shows no text").arg(i + 1), {}, 1});
    }
}

// The characters of its texts that the fonts here lack, with the texts that hold them.
void glyph(const Screen &s, Findings &out)
{
    for (const ElementView &v : s.views) {
        QString lacking;
        QStringList texts;
        for (const platform::LaidOutText &t : v.content.texts) {
            const QString missing = undrawnCharacters(t.text, t.font);
            if (!missing.isEmpty()) {
                lacking += missing;
                texts << "\"" + t.text + "\"";
            }
        }
        QStringList characters;
        // Goes by whole code points: a character beyond the 16-bit range takes two QChars and
        // would otherwise be split. Repeats are dropped, so the severity counts different
        // characters.
        for (const char32_t c : lacking.toUcs4())
            if (const QString character = QString::fromUcs4(&c, 1); !characters.contains(character))
                characters << character;
        if (!characters.isEmpty())
            out.push_back({"glyph", v.name, "characters no font draws",
                           characters.join(' ') + " in " + texts.join(", "), double(characters.size())});
    }
}

// The row order is the order of the findings and the start of lintRules, so a new screen rule
// needs only its function and a row here.
const struct {
    const char *name;
    void (*check)(const Screen &, Findings &);
} Rules[] = {
    {"clipped", clipped},
    {"overlap", overlap},
    {"contrast", contrast},
    {"empty", empty},
    {"glyph", glyph},
};

// Undoes the sRGB curve for each channel, then weighs the three; the weights add up to 1, so black
// gives 0 and white 1.
double luminance(const QColor &c)
{
    const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

} // namespace

const QStringList &lintRules()
{
    static const QStringList names = [] {
        QStringList n;
        for (const auto &r : Rules)
            n << r.name;
        return n + QStringList{"untranslated"} + interactionRules();
    }();
    return names;
}

std::vector<ScreenFinding> checkScreen(const std::vector<ElementView> &views, const Design &design)
{
    Screen s{views, design, {}};
    // Filled before any rule runs, since overlap climbs it through inside and intended.
    for (const ElementView &v : views)
        s.parents.insert(v.name, v.parent);
    Findings out;
    for (const auto &r : Rules)
        r.check(s, out);
    return out;
}

QString findingWords(const QString &kind, const QString &detail)
{
    return detail.isEmpty() ? kind : kind + ": " + detail;
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter: black and
    // white give 1.05 / 0.05 = 21, equal colours 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace studio
