// Element content by kind: a panel's and a picture's box, a shape's figure, a label's or radio group's texts.
#include "platform/element_content.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/radiogroup.h"
#include "platform/shape.h"

namespace platform {

namespace {

// The pixels of a text laid out in `laidOut`; a wrapped text is taken as its whole layout.
QRect inkOf(const QString &text, const QFont &font, const QRect &laidOut, bool oneLine)
{
    // Blank text has no ink, even though its layout may still take up room.
    if (!oneLine)
        return text.trimmed().isEmpty() ? QRect() : laidOut;
    const QFontMetrics fm(font);
    // tightBoundingRect() measures from the baseline, so its top is usually negative; adding the
    // ascent moves it down from the layout's top. With a layout top of 10, an ascent of 12 and a
    // tight top of -9, the ink starts at 13.
    return fm.tightBoundingRect(text).translated(laidOut.left(), laidOut.top() + fm.ascent());
}

ElementContent labelContent(const Label &label)
{
    ElementContent c;
    const QRect laidOut = label.textRect();
    const QRect ink = inkOf(label.caption(), label.font(), laidOut, !label.wordWrap());
    const LaidOutText text{label.caption(), laidOut, ink, label.rect(), label.font(), label.fontColour(),
                           label.background()};
    // A background that differs from the parent's colour shows over the whole label. Otherwise
    // only the ink stands out, cut to the label's bounds; the text entry keeps its ink uncut.
    c.painted = label.background() != label.parentColour() ? QRegion(label.rect())
                                                          : QRegion(text.ink.intersected(label.rect()));
    c.texts.push_back(text);
    return c;
}

ElementContent radioGroupContent(const RadioGroup &group)
{
    ElementContent c;
    c.painted = group.rect();
    for (int i = 0; i < group.count(); ++i) {
        const QRect laidOut = group.itemTextRect(i);
        // Each item is measured as a single line, and its clip is the part of its row that lies
        // inside the group.
        c.texts.push_back({group.items().at(i), laidOut, inkOf(group.items().at(i), group.font(), laidOut, true),
                           group.itemRect(i).intersected(group.rect()), group.font(), group.fontColour(),
                           group.colour()});
    }
    return c;
}

} // namespace

ElementContent elementContent(const QWidget &element)
{
    if (const auto *label = qobject_cast<const Label *>(&element))
        return labelContent(*label);
    if (const auto *group = qobject_cast<const RadioGroup *>(&element))
        return radioGroupContent(*group);
    // The region is the ellipse inscribed in the figure's rectangle, so the corners of that
    // rectangle don't count as painted.
    if (const auto *shape = qobject_cast<const Shape *>(&element))
        return {QRegion(shape->figure(), QRegion::Ellipse), {}};
    // Without a picture the region is empty, whatever the element's size.
    if (const auto *image = qobject_cast<const Image *>(&element))
        return {image->hasPicture() ? QRegion(image->rect()) : QRegion(), {}};
    if (qobject_cast<const Panel *>(&element))
        return {QRegion(element.rect()), {}};
    // Any other kind of widget yields no painted region and no texts.
    return {};
}

} // namespace platform
