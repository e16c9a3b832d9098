// What an element paints, read from the element without drawing it: for checks that sweep many screens.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QRegion>
#include <QString>
#include <vector>

class QWidget;

namespace platform {

// One text as the element lays it out, in the element's coordinates.
struct LaidOutText {
    QString text;
    QRect laidOut;                           // where the layout puts it; may pass `box`
    QRect ink;                               // where its pixels fall, uncut; empty for blanks
    QRect box;                               // what it is drawn in and cut to
    QFont font;
    QColor colour;
    QColor background;                       // the colour the element paints behind it
};

struct ElementContent {
    // What the element paints over what lies behind it, in its own
    // coordinates: its whole box where it fills the box with a colour of its
    // own, only its text where it fills with the colour behind it anyway.
    QRegion painted;
    std::vector<LaidOutText> texts;
};

// The content of a panel, label, shape, picture or radio group; nothing for another widget.
ElementContent elementContent(const QWidget &element);

} // namespace platform
