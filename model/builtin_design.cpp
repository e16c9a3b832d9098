// The built-in design: the screen pages' elements in the order they are built, the key colours and the texts.
#include "model/design.h"
#include "model/texts.h"

using namespace platform;

namespace {

enum LookFlag : unsigned {
    AutoSize = 1,       // sized to its text
    Centred = 2,
    AlignTop = 4,
    AlignBottom = 8,
    AlignClient = 16,
    WordWrap = 32,
    Hidden = 64,        // hidden at design
    Regular = 128,      // not bold
    Filled = 256,       // its caption is set by the program before it shows
};
const Colour page;      // no colour of its own: the parent's

ElementLook look(ElementKind kind, const char *parent, const char *name, const QRect &rect, unsigned flags)
{
    ElementLook e;
    e.kind = kind;
    e.parent = QString::fromLatin1(parent);
    e.name = QString::fromLatin1(name);
    e.rect = rect;
    e.visible = !(flags & Hidden);
    e.align = flags & AlignTop ? Align::Top : flags & AlignBottom ? Align::Bottom
            : flags & AlignClient ? Align::Client : Align::None;
    e.autoSize = flags & AutoSize;
    e.centred = flags & Centred;
    e.wordWrap = flags & WordWrap;
    e.bold = !(flags & Regular);
    e.filled = flags & Filled;
    return e;
}

ElementLook label(const char *parent, const char *name, const QRect &rect, const char *caption, int fontSize,
                  const Colour &fontColour, const Colour &background, unsigned flags)
{
    ElementLook e = look(ElementKind::Label, parent, name, rect, flags);
    e.caption = QString::fromUtf8(caption);
    e.fontSize = fontSize;
    e.fontColour = fontColour;
    e.background = background;
    return e;
}

ElementLook panel(const char *parent, const char *name, const QRect &rect, const Colour &colour, bool bevel,
                  unsigned flags)
{
    ElementLook e = look(ElementKind::Panel, parent, name, rect, flags);
    e.background = colour;
    e.bevel = bevel;
    return e;
}

ElementLook shape(const char *parent, const char *name, const QRect &rect, bool circle, const Colour &fill)
{
    ElementLook e = look(ElementKind::Shape, parent, name, rect, 0);
    e.background = fill;
    e.circle = circle;
    return e;
}

ElementLook radioGroup(const char *parent, const char *name, const QRect &rect, const QStringList &items,
                       int fontSize, const Colour &fontColour, const Colour &background, unsigned flags)
{
    ElementLook e = look(ElementKind::RadioGroup, parent, name, rect, flags);
    e.items = items;
    e.fontSize = fontSize;
    e.fontColour = fontColour;
    e.background = background;
    return e;
}

std::vector<ElementLook> builtInElements()
{
    // Texts the program never replaces are marked for translation; those it
    // fills in before they show are only placeholders.
#define T(text) QT_TRANSLATE_NOOP("Device", text)
    return {
        // The three pages share one place; the settings page is designed
        // beside it and moved there at start-up.
        panel("", "pnAlarm", {40, 264, 481, 329}, clBlack, true, Hidden),
        panel("", "pnWeather", {8, 264, 481, 329}, clSkyBlue, true, Hidden),
        panel("", "pnDisplay", {8, 264, 481, 329}, clMedGray, true, 0),

        // The clock page: time, seconds, the top line with the alarm
        // indicators, the bottom line with the date, the radio info area.
        label("pnDisplay", "lblHourMinute", {24, 109, 243, 111}, "12:36", 96, clTeal, page, AutoSize | Filled),
        label("pnDisplay", "lblSecond", {288, 152, 71, 56}, ":52", 48, clLime, page, AutoSize | Filled),
        panel("pnDisplay", "pnTopLine", {1, 1, 479, 48}, clGrayText, false, AlignTop),
        label("pnTopLine", "lblAlarm1", {8, 6, 49, 37}, T("@1"), 32, clWhite, page, AutoSize),
        label("pnTopLine", "lblAlarm2", {112, 6, 49, 37}, T("@2"), 32, clBlue, page, AutoSize),
        label("pnTopLine", "lblSD", {352, 6, 44, 37}, T("SD"), 32, clBlue, page, AutoSize),
        label("pnTopLine", "lblWifi", {416, 6, 52, 37}, T("=)))"), 32, clWhite, page, AutoSize),
        label("pnTopLine", "lblVolume", {256, 14, 80, 24}, "Vol: 100", 21, clRed, page, AutoSize | Hidden | Filled),
        label("pnTopLine", "lblTimeAlarm1", {58, 24, 42, 19}, "07:29", 16, clWhite, page, AutoSize | Filled),
        label("pnTopLine", "lblTimeAlarm2", {164, 24, 42, 19}, "23:00", 16, clBlue, page, AutoSize | Filled),
        label("pnTopLine", "lblSnoozeAlarm1", {57, 7, 45, 16}, T("snooze"), 13, clWhite, page, AutoSize | Hidden),
        label("pnTopLine", "lblSnoozeAlarm2", {163, 7, 45, 16}, T("snooze"), 13, clBlue, page, AutoSize | Hidden),
        panel("pnDisplay", "pnBottomLine", {1, 280, 479, 48}, clGrayText, false, AlignBottom),
        label("pnBottomLine", "lblDate", {8, 7, 260, 34}, "Lundi 12 avril 2012", 29, clPurple, page,
              AutoSize | Filled),
        // Overlaps the last row of the top line and the right end of the
        // bottom line; built later, it lies above both.
        panel("pnDisplay", "pnRightInfos", {376, 48, 105, 257}, clAppWorkSpace, false, Hidden),
        label("pnRightInfos", "lblRadioStation", {0, 32, 97, 76}, T("Station: Radio Bleue Languedoc Roussilon"),
              16, clSilver, page, AutoSize | WordWrap),
        label("pnRightInfos", "lblPreset", {0, 0, 105, 19}, "Preset: SL", 16, clSilver, page,
              AutoSize | AlignTop | Filled),
        label("pnRightInfos", "lblTimeLeft", {0, 238, 105, 19}, "Time left: 60'", 16, clBlue, page,
              AutoSize | AlignBottom | Filled),

        // The settings page: alarm title, time, on/off line, time editor,
        // display page and day-rule list.
        label("pnAlarm", "lblAlarmAlarm", {8, 6, 252, 75}, "@larm 1", 64, clWhite, page, AutoSize | Filled),
        label("pnAlarm", "lblAlarmTime", {192, 112, 97, 44}, "07:29", 37, clWhite, page, Filled),
        label("pnAlarm", "lblAlarmONOFF", {1, 221, 479, 107}, "==> OFF", 96, clRed, page,
              AutoSize | AlignBottom | Centred | Regular | Filled),
        label("pnAlarm", "lblAlarmHour", {192, 152, 45, 44}, "07", 37, clWhite, clBlack, Hidden | Filled),
        label("pnAlarm", "lblAlarmMin", {248, 152, 45, 44}, "29", 37, clWhite, page, Hidden | Filled),
        label("pnAlarm", "lblAlarmSep", {233, 152, 10, 44}, T(":"), 37, clWhite, page, Hidden),
        label("pnAlarm", "lblDisplay", {127, 6, 227, 75}, T("Display"), 64, clWhite, page, AutoSize | Hidden),
        label("pnAlarm", "lblBrightness", {143, 155, 195, 44}, T("Brightness"), 37, clWhite, page, Hidden),
        // Reaches 16 pixels below the page, whose edge cuts the last item.
        radioGroup("pnAlarm", "rgAlarmDays", {8, 96, 465, 249},
                   {T("Run Once"), T("Run on Saturday and Sunday"), T("Run on Monday to Friday"),
                    T("Run on Monday to Saturday"), T("Run All days")},
                   27, clWhite, clBlack, Hidden),

        // The mock weather page: sun, clouds, place, date, next days and the
        // satellite picture.
        shape("pnWeather", "Shape1", {352, 8, 105, 121}, true, clYellow),
        shape("pnWeather", "Shape2", {168, 72, 217, 81}, false, clWhite),
        shape("pnWeather", "Shape3", {16, 40, 209, 73}, false, clActiveBorder),
        label("pnWeather", "Label1", {190, 176, 107, 32}, T("Weather"), 27, clWindowText, page, AutoSize),
        label("pnWeather", "Label2", {94, 216, 294, 32}, T("@ Mirelle, Gard, France"), 27, clWindowText, page,
              AutoSize),
        label("pnWeather", "lblWeatherDate", {8, 256, 465, 32}, "Mercredi 18 avril 2012", 27, clWindowText, page,
              Centred | Filled),
        label("pnWeather", "Label3", {236, 92, 87, 41}, T("23° C"), 35, clNavy, clWhite, AutoSize),
        label("pnWeather", "lblWeatherNextDays", {1, 309, 479, 19},
              T("Next days: 8-25° / 12-23° / 12-21° / 10-21° / 15-27° / 18-25° / 20-24°"), 16, clWindowText, page,
              Centred | AlignBottom | Hidden),
        // Fills what the aligned next-days line leaves of the page.
        look(ElementKind::Image, "pnWeather", "imgSatView", {1, 1, 479, 308}, AlignClient | Hidden),
    };
#undef T
}

Design makeBuiltInDesign()
{
    Design d;
    d.name = QStringLiteral("Built-in design");
    d.elements = builtInElements();
    d.colours.alarmDays = {clRed, clBlue, clGreen, clYellow, clWhite};
    d.colours.alarmOff = clGray;
    d.colours.switchOff = clRed;
    d.colours.switchOn = clLime;
    d.colours.fieldEdited = clNavy;
    d.colours.fieldIdle = clBlack;
    for (const ElementLook &e : d.elements) {
        if (e.kind == ElementKind::Label && !e.filled)
            d.texts.insert(e.caption, e.caption);
        for (const QString &item : e.items)
            d.texts.insert(item, item);
    }
    for (const char *text : RuntimeTexts)
        d.texts.insert(QString::fromUtf8(text), QString::fromUtf8(text));
    d.overlaps = {
        // The radio info area reaches over the top line's last row and the bottom line's right end.
        {"pnRightInfos", "pnTopLine"},
        {"pnRightInfos", "pnBottomLine"},
        // The separator of the time editor covers the right edge of the hour field.
        {"lblAlarmSep", "lblAlarmHour"},
        // Clouds in front of the sun, the temperature in the white cloud.
        {"Shape2", "Shape1"},
        {"Shape3", "Shape2"},
        {"Label3", "Shape2"},
        // The satellite picture covers the whole weather page.
        {"imgSatView", "Shape1"},
        {"imgSatView", "Shape2"},
        {"imgSatView", "Shape3"},
        {"imgSatView", "Label1"},
        {"imgSatView", "Label2"},
        {"imgSatView", "Label3"},
        {"imgSatView", "lblWeatherDate"},
    };
    return d;
}

} // namespace

const Design &builtInDesign()
{
    static const Design design = makeBuiltInDesign();
    return design;
}
