// The screen's three pages and their elements, built from the window's design in its stacking order.
#include "app/TfrmMain.h"
#include "platform/fonts.h"
#include "platform/translation.h"

#include <variant>

using namespace platform;

namespace {

using F = TfrmMain;
using Member = std::variant<Panel *F::*, Label *F::*, Shape *F::*, Image *F::*, RadioGroup *F::*>;

// Where the window keeps each element of the design.
const std::pair<const char *, Member> ScreenMembers[] = {
    {"pnAlarm", &F::pnAlarm},
    {"pnWeather", &F::pnWeather},
    {"pnDisplay", &F::pnDisplay},
    {"lblHourMinute", &F::lblHourMinute},
    {"lblSecond", &F::lblSecond},
    {"pnTopLine", &F::pnTopLine},
    {"lblAlarm1", &F::lblAlarm1},
    {"lblAlarm2", &F::lblAlarm2},
    {"lblSD", &F::lblSD},
    {"lblWifi", &F::lblWifi},
    {"lblVolume", &F::lblVolume},
    {"lblTimeAlarm1", &F::lblTimeAlarm1},
    {"lblTimeAlarm2", &F::lblTimeAlarm2},
    {"lblSnoozeAlarm1", &F::lblSnoozeAlarm1},
    {"lblSnoozeAlarm2", &F::lblSnoozeAlarm2},
    {"pnBottomLine", &F::pnBottomLine},
    {"lblDate", &F::lblDate},
    {"pnRightInfos", &F::pnRightInfos},
    {"lblRadioStation", &F::lblRadioStation},
    {"lblPreset", &F::lblPreset},
    {"lblTimeLeft", &F::lblTimeLeft},
    {"lblAlarmAlarm", &F::lblAlarmAlarm},
    {"lblAlarmTime", &F::lblAlarmTime},
    {"lblAlarmONOFF", &F::lblAlarmONOFF},
    {"lblAlarmHour", &F::lblAlarmHour},
    {"lblAlarmMin", &F::lblAlarmMin},
    {"lblAlarmSep", &F::lblAlarmSep},
    {"lblDisplay", &F::lblDisplay},
    {"lblBrightness", &F::lblBrightness},
    {"rgAlarmDays", &F::rgAlarmDays},
    {"Shape1", &F::Shape1},
    {"Shape2", &F::Shape2},
    {"Shape3", &F::Shape3},
    {"Label1", &F::Label1},
    {"Label2", &F::Label2},
    {"lblWeatherDate", &F::lblWeatherDate},
    {"Label3", &F::Label3},
    {"lblWeatherNextDays", &F::lblWeatherNextDays},
    {"imgSatView", &F::imgSatView},
};

// Looks the source text up in the device's translation context, so a caption from the design is
// itself the lookup key.
QString text(const QString &source) { return translated(DeviceTextContext, source); }

// Aligned in its parent, then shown or hidden: the last of making an element.
template <typename Element>
Element *placed(Element *element, const ElementLook &e)
{
    // An element without alignment skips the call and stays at the rectangle it was constructed
    // with.
    if (e.align != Align::None)
        element->setAlign(e.align);
    element->setVisible(e.visible);
    return element;
}

Panel *makePanel(const ElementLook &e, QWidget *parent)
{
    return placed(new Panel(parent, e.name, e.rect, e.background, e.bevel), e);
}

Label *makeLabel(const ElementLook &e, QWidget *parent)
{
    // A filled caption is a placeholder that the program replaces, so "12:36" goes in
    // untranslated, while a fixed one such as "Weather" is translated here.
    auto *l = new Label(parent, e.name, e.rect, e.filled ? e.caption : text(e.caption),
                        arialFont(e.fontSize, e.bold), e.fontColour, e.background);
    l->setCentred(e.centred);
    l->setWordWrap(e.wordWrap);
    // Aligned before it is sized to its text: an aligned label keeps its width.
    if (e.align != Align::None)
        l->setAlign(e.align);
    l->setAutoSize(e.autoSize);
    l->setVisible(e.visible);
    return l;
}

Shape *makeShape(const ElementLook &e, QWidget *parent)
{
    // The design's flag decides the kind, not the proportions: Shape1 is 105 by 121 and still a
    // circle.
    const Shape::Kind kind = e.circle ? Shape::Kind::Circle : Shape::Kind::Ellipse;
    return placed(new Shape(parent, e.name, e.rect, kind, e.background), e);
}

Image *makeImage(const ElementLook &e, QWidget *parent) { return placed(new Image(parent, e.name, e.rect), e); }

// Translates the items one by one in the design's order, so an item's position is the same in each
// language. The group gets an empty title.
RadioGroup *makeRadioGroup(const ElementLook &e, QWidget *parent)
{
    QStringList items;
    for (const QString &item : e.items)
        items << text(item);
    return placed(new RadioGroup(parent, e.name, e.rect, QString(), items, arialFont(e.fontSize, e.bold),
                                 RadioGroup::Frame::Flat, e.background, e.fontColour),
                  e);
}

// The page an element lies on, following its parents.
QString pageOf(const Design &design, const ElementLook &e)
{
    // Climbs until an element has no parent: lblDate leads to pnBottomLine, then to pnDisplay,
    // which is returned. A page returns its own name. Each parent name must exist in the design
    // and the chain must end, or the loop cannot finish properly.
    const ElementLook *at = &e;
    while (!at->parent.isEmpty())
        at = design.element(at->parent);
    return at->name;
}

} // namespace

// Builds one layer per call: an empty name makes the top-level panels, a page's name makes what
// lies on that page at any depth. The panels have to be made first, because the later calls look
// them up as parents.
void TfrmMain::createScreenElements(const QString &page)
{
    const Design &design = context.design();
    // The table's order is the order of creation, so a container must stand before its contents,
    // as pnTopLine does before lblAlarm1, and a later sibling lies above an earlier one.
    for (const auto &[name, member] : ScreenMembers) {
        // The design must hold an element for each name in the table, since the result is
        // dereferenced at once.
        const ElementLook &e = *design.element(QString::fromLatin1(name));
        if (page.isEmpty() ? !e.parent.isEmpty() : (e.parent.isEmpty() || pageOf(design, e) != page))
            continue;
        // The search is recursive and goes by object name, so it also finds nested containers such
        // as pnBottomLine.
        QWidget *parent = e.parent.isEmpty() ? client : client->findChild<QWidget *>(e.parent);
        // The type of the member pointer, not the kind stored in the design, picks the maker. The
        // branches are resolved at compile time because each assignment compiles only for its own
        // pointer type.
        std::visit([&](auto m) {
            using Kind = std::remove_pointer_t<std::remove_reference_t<decltype(this->*m)>>;
            if constexpr (std::is_same_v<Kind, Panel>)
                this->*m = makePanel(e, parent);
            else if constexpr (std::is_same_v<Kind, Label>)
                this->*m = makeLabel(e, parent);
            else if constexpr (std::is_same_v<Kind, Shape>)
                this->*m = makeShape(e, parent);
            else if constexpr (std::is_same_v<Kind, Image>)
                this->*m = makeImage(e, parent);
            else
                this->*m = makeRadioGroup(e, parent);
        }, member);
    }
}

void TfrmMain::createClockPage() { createScreenElements("pnDisplay"); }

void TfrmMain::createAlarmPage() { createScreenElements("pnAlarm"); }

void TfrmMain::createWeatherPage()
{
    createScreenElements("pnWeather");
    // Comes after the elements are made, since that call sets imgSatView. The form keeps ownership
    // of the picture.
    imgSatView->setPicture(satellitePicture.get());
}
