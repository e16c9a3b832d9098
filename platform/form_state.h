// What a window's elements show now, kept and put back as a whole: a host can
// try each key from the same screen without building the window again.
#pragma once

#include "platform/colors.h"
#include "platform/control.h"

#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <vector>

namespace platform {

class JpegImage;

class FormState {
public:
    // Every widget under `root`, with what each element kind shows.
    static FormState capture(QWidget *root);
    // Puts back each widget that differs from what was captured: its
    // element's texts, colours and picture, then whether it is shown and
    // enabled, then its place and size (parents first, so that a panel's
    // alignment cannot move a child away from where it was).
    void restore() const;

private:
    // Which element a widget is, found once when captured: restoring, done far more often, casts nothing.
    enum class Kind { Other, Label, Panel, RadioGroup, Image, Shape };

    struct Element {
        QPointer<QWidget> widget;
        Kind kind = Kind::Other;
        QRect geometry;
        bool hidden = false;
        bool explicitShowHide = false;       // shown or hidden by a call, not by its parent
        bool enabled = true;                 // its own flag, whatever its parent's
        Align align = Align::None;
        QString caption;                     // Label
        Colour fontColour, background;       // Label, RadioGroup (font); Label, Panel, RadioGroup, Shape (fill)
        bool autoSize = false, wordWrap = false, centred = false;   // Label
        int itemIndex = -1;                  // RadioGroup
        JpegImage *picture = nullptr;        // Image
    };
    std::vector<Element> m_elements;
};

} // namespace platform
