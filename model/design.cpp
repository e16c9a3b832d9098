// Looking up and comparing designs, their intended overlaps, and the colours an alarm shows in one.
#include "model/design.h"

const std::array<DeviceColourRow, 6> DeviceColourRows = {{
    {"AlarmDayColours", nullptr},
    {"AlarmOffColour", &DeviceColours::alarmOff},
    {"SwitchOffColour", &DeviceColours::switchOff},
    {"SwitchOnColour", &DeviceColours::switchOn},
    {"EditedFieldColour", &DeviceColours::fieldEdited},
    {"IdleFieldColour", &DeviceColours::fieldIdle},
}};

// back: the way from any screen to the clock.
const std::array<PressLimitRow, 1> PressLimitRows = {{
    {"back", "back:"},
}};

bool ElementLook::operator==(const ElementLook &o) const
{
    return kind == o.kind && name == o.name && parent == o.parent && rect == o.rect && visible == o.visible
        && align == o.align && caption == o.caption && filled == o.filled && items == o.items
        && fontSize == o.fontSize && bold == o.bold && fontColour == o.fontColour && background == o.background
        && autoSize == o.autoSize && centred == o.centred && wordWrap == o.wordWrap && bevel == o.bevel
        && circle == o.circle;
}

bool DeviceColours::operator==(const DeviceColours &o) const
{
    return alarmDays == o.alarmDays && alarmOff == o.alarmOff && switchOff == o.switchOff
        && switchOn == o.switchOn && fieldEdited == o.fieldEdited && fieldIdle == o.fieldIdle;
}

const ElementLook *Design::element(const QString &name) const
{
    for (const ElementLook &e : elements)
        if (e.name == name)
            return &e;
    return nullptr;
}

ElementLook *Design::element(const QString &name)
{
    return const_cast<ElementLook *>(std::as_const(*this).element(name));
}

bool Design::mayOverlap(const QString &a, const QString &b) const
{
    for (const IntendedOverlap &o : overlaps)
        if ((o.upper == a && o.lower == b) || (o.upper == b && o.lower == a))
            return true;
    return false;
}

bool Design::operator==(const Design &o) const
{
    // The name is what a designer calls it, and the translations are read from files of their own:
    // neither is part of what the design shows.
    return elements == o.elements && colours == o.colours && texts == o.texts && overlaps == o.overlaps &&
           limits == o.limits && keys == o.keys && availability == o.availability;
}

platform::Colour alarmDayColour(const DeviceColours &colours, std::uint8_t days)
{
    return days < AlarmDayCount ? colours.alarmDays[days] : colours.alarmOff;
}

platform::Colour alarmColour(const DeviceColours &colours, bool enabled, std::uint8_t days)
{
    return enabled ? alarmDayColour(colours, days) : colours.alarmOff;
}
