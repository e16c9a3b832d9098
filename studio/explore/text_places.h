// Where each of the device's texts is shown: the elements and screens the explorer saw it on, and
// the room each element leaves it, for the translators of the texts.
#pragma once

#include "model/design.h"
#include "studio/explore/state_map.h"

#include <QMap>
#include <QString>
#include <vector>

namespace studio {

struct TextPlace {
    QString element;
    QString screen;                          // tsClockAlarm1-tdDays; empty: none the explorer reaches
    int room = 0;                            // pixels (textRoom)
    QString font;                            // "24 px bold"
    int needs = 0;                           // pixels its text takes there (ShownElement::lineWidths); 0 off screen
};

// The width in pixels `element` leaves its text among the elements in view with it, `shown` (each
// place in its parent): its own width; for a label sized to its text, what lies between its left
// edge and the nearest element of its parent beginning right of it on the same rows, else its
// parent's edge. A label that grows to its left (right-aligned) is measured the same way.
int textRoom(const Design &design, const ElementLook &element, const std::vector<ShownElement> &shown);

// Each of `design`'s texts, by its built-in wording, and its places, by element then screen. An
// element shows a text where one line of its caption on a screen of `map` is the design's wording,
// each %1..%9 standing for a number (the device fills them with numbers only). A text seen on no
// screen (shown for a moment, or on screens the explorer does not reach) is placed, without a
// screen, in the elements whose caption in the design matches it so, among the elements the
// design shows from the start. `shown` gives, by built-in wording, what a text shows on the screens
// of `map` where that is not the design's wording (a translation); a text shown on no screen is
// still placed by the design's wording, as the design's captions hold it.
QMap<QString, std::vector<TextPlace>> textPlaces(const Design &design, const StateMap &map,
                                                 const QMap<QString, QString> &shown = {});

} // namespace studio
