// A table of the properties compared as words, then the place and size in the parent, then the cut.
#include "studio/explore/element_changes.h"

namespace studio {

namespace {

QString quoted(const QString &text) { return '"' + QString(text).replace('\n', " | ") + '"'; }

QString asIs(const QString &value) { return value; }

QString orNone(const QString &value) { return value.isEmpty() ? QString("none") : value; }

struct ComparedProperty {
    const char *kind;
    QString ShownElement::*field;
    QString (*words)(const QString &);
};

const ComparedProperty ComparedProperties[] = {
    {"text", &ShownElement::caption, quoted},
    {"font", &ShownElement::font, asIs},
    {"colour", &ShownElement::colour, orNone},
    {"background", &ShownElement::background, orNone},
};

// "40 px right, 10 px up"
QString movement(QPoint by)
{
    QStringList ways;
    if (by.x())
        ways << QString("%1 px %2").arg(std::abs(by.x())).arg(by.x() > 0 ? "right" : "left");
    if (by.y())
        ways << QString("%1 px %2").arg(std::abs(by.y())).arg(by.y() > 0 ? "down" : "up");
    return ways.join(", ");
}

QString sizeWords(QSize s) { return QString("%1 x %2").arg(s.width()).arg(s.height()); }

QString cutWords(int before, int after)
{
    if (after == 0)
        return "no longer cut";
    return QString("now cut by %1 px").arg(after) + (before ? QString(" (was %1 px)").arg(before) : QString());
}

} // namespace

QStringList elementChanges(const ShownElement *before, const ShownElement *after)
{
    if (before && !after)
        return {"hidden"};
    if (!before && after)
        return after->cut ? QStringList{"shown", QString("cut by %1 px").arg(after->cut)} : QStringList{"shown"};
    if (!before)
        return {};
    // Places in the parent where both rows give them; else an older row's place on the screen, and the new one's.
    const bool described = before->described && after->described;
    const QRect was = described ? before->place : before->rect, is = described ? after->place : after->rect;
    QStringList changes;
    if (was.topLeft() != is.topLeft())
        changes << "moved " + movement(is.topLeft() - was.topLeft());
    // The size of an element sized to its text follows the text, which is named below.
    if (was.size() != is.size() && !(before->fitsText && after->fitsText))
        changes << QString("resized %1 -> %2").arg(sizeWords(was.size()), sizeWords(is.size()));
    if (!described)
        return changes;
    for (const ComparedProperty &p : ComparedProperties)
        if (before->*p.field != after->*p.field)
            changes << QString("%1 %2 -> %3").arg(p.kind, p.words(before->*p.field), p.words(after->*p.field));
    if (before->cut != after->cut)
        changes << cutWords(before->cut, after->cut);
    return changes;
}

} // namespace studio
