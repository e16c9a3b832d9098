// A design: the look of the screen pages' elements, the colours the keys set and the texts the device shows.
#pragma once

#include "model/device.h"
#include "model/key_availability.h"
#include "model/key_map.h"
#include "platform/colors.h"
#include "platform/control.h"

#include <QMap>
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

enum class ElementKind { Panel, Label, Shape, Image, RadioGroup };

// One element as it is built, before the program changes it. Each kind uses
// only the fields that belong to it: a shape has no caption, an image no font.
struct ElementLook {
    ElementKind kind = ElementKind::Label;
    QString name;
    QString parent;                          // a page or panel; empty for a page
    QRect rect;                              // place in the parent, and size
    bool visible = true;
    platform::Align align = platform::Align::None;
    QString caption;                         // a label's text; a text to translate unless `filled`
    bool filled = false;                     // the program sets the caption before it is shown
    QStringList items;                       // a radio group's items, texts to translate
    int fontSize = 0;                        // pixels
    bool bold = true;
    platform::Colour fontColour;
    platform::Colour background;             // none: the parent's; a shape's fill
    bool autoSize = false;
    bool centred = false;
    bool wordWrap = false;
    bool bevel = false;                      // a panel's raised 1-pixel frame
    bool circle = false;                     // a shape: a circle, else an ellipse

    bool operator==(const ElementLook &o) const;
    bool operator!=(const ElementLook &o) const { return !(*this == o); }
};

// The colours the device's keys and alarms set while it runs.
struct DeviceColours {
    std::array<platform::Colour, AlarmDayCount> alarmDays;  // an alarm's day rule, when on
    platform::Colour alarmOff;               // an alarm that is off, or a rule past the table
    platform::Colour switchOff;              // "==> OFF": the alarm is on
    platform::Colour switchOn;               // "==> ON": the alarm is off
    platform::Colour fieldEdited;            // background of the hour or minute being edited
    platform::Colour fieldIdle;              // background of the other one

    bool operator==(const DeviceColours &o) const;
    bool operator!=(const DeviceColours &o) const { return !(*this == o); }
};

// One colour of DeviceColours: its name in a design file and where it is.
struct DeviceColourRow {
    const char *name;
    platform::Colour DeviceColours::*colour; // null: the day rule colours, a list
};
extern const std::array<DeviceColourRow, 6> DeviceColourRows;

// Two elements the design lays over each other on purpose, the upper one first.
struct IntendedOverlap {
    QString upper, lower;
    bool operator==(const IntendedOverlap &o) const { return upper == o.upper && lower == o.lower; }
};

// A bound a design may set on what some tasks cost: its name under `limits:` and the tasks it
// bounds, by the start of their names in the explorer's table of what each task costs.
struct PressLimitRow {
    const char *name;
    const char *tasks;
};
extern const std::array<PressLimitRow, 1> PressLimitRows;

struct Design {
    QString name;
    std::vector<ElementLook> elements;       // in the order they are built: stacking order
    DeviceColours colours;
    // Each text the device shows, by its built-in wording, and the wording
    // this design gives it.
    QMap<QString, QString> texts;
    std::vector<IntendedOverlap> overlaps;
    // The most key presses the design allows for the tasks of each PressLimitRows name it sets.
    QMap<QString, int> limits;
    // The folder of its texts' translations, as the design file names it (from the file's own
    // folder); empty: none.
    QString translations;
    // What each key does where, the first matching row winning, and which key
    // buttons each view enables; none: the device's own.
    std::optional<std::vector<KeyBinding>> keys;
    std::optional<std::vector<AvailabilityRow>> availability;

    // The availability table the design's device uses: its own, or the device's.
    const std::vector<AvailabilityRow> &availabilityRows() const
    {
        return availability ? *availability : builtInAvailability();
    }
    const ElementLook *element(const QString &name) const;
    ElementLook *element(const QString &name);
    // Whether the design lays `a` and `b` over each other on purpose, either above.
    bool mayOverlap(const QString &a, const QString &b) const;
    bool operator==(const Design &o) const;
    bool operator!=(const Design &o) const { return !(*this == o); }
};

// The design `harlonpell` always shows.
const Design &builtInDesign();

// The colour of a day rule; a value past the table, possible only from a
// hand-edited preferences file, shows as the off colour.
platform::Colour alarmDayColour(const DeviceColours &colours, std::uint8_t days);
// The indicator colour of an alarm: its rule's colour when on, else the off colour.
platform::Colour alarmColour(const DeviceColours &colours, bool enabled, std::uint8_t days);
