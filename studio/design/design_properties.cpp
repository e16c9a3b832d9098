// The property table: one row per property, with how it is read from and written to an element.
#include "studio/design/design_properties.h"

namespace studio {

namespace {

// Ties each property's key in a design file to the code that reads and writes it on an element,
// with its type, bounds and the element kinds it fits. The kinds are bit masks, which
// hasProperty() and acceptsNone() test against the one bit of an element's kind. The design reader
// finds a row by key and calls its set; the writer walks the rows in order and calls get, so
// values cross between them as QVariant.
constexpr unsigned bit(ElementKind k) { return 1u << unsigned(k); }
constexpr unsigned All = bit(ElementKind::Panel) | bit(ElementKind::Label) | bit(ElementKind::Shape)
                       | bit(ElementKind::Image) | bit(ElementKind::RadioGroup);
constexpr unsigned Texts = bit(ElementKind::Label);
constexpr unsigned Fonts = bit(ElementKind::Label) | bit(ElementKind::RadioGroup);
constexpr unsigned Filled = bit(ElementKind::Panel) | bit(ElementKind::Label) | bit(ElementKind::Shape)
                          | bit(ElementKind::RadioGroup);
constexpr unsigned Aligned = bit(ElementKind::Panel) | bit(ElementKind::Label) | bit(ElementKind::Image);

// Far enough for any sensible design, near enough that no picture becomes huge.
constexpr int MaxPlace = 4000;
constexpr int MaxSize = 2000;

// Fills two columns of a row, get and set. The lambdas capture nothing, as they must to become
// plain function pointers. Type has to be the member's own: a QVariant that cannot convert gives a
// default value, without an error.
#define FIELD(member, Type)                                                                        \
    [](const ElementLook &e) { return QVariant::fromValue(e.member); },                           \
        [](ElementLook &e, const QVariant &v) { e.member = v.value<Type>(); }

// Row order is the order of a written file. Place and size share one rectangle, but moveTopLeft()
// keeps the size and setSize() keeps the corner, so either can be set first. The background row
// spells out bounds of 0, 0 only to reach the noneKinds column.
const std::vector<ElementProperty> Properties = {
    {"place", "Place", PropertyType::Point, All,
     [](const ElementLook &e) { return QVariant(e.rect.topLeft()); },
     [](ElementLook &e, const QVariant &v) { e.rect.moveTopLeft(v.toPoint()); }, -MaxPlace, MaxPlace},
    {"size", "Size", PropertyType::Size, All,
     [](const ElementLook &e) { return QVariant(e.rect.size()); },
     [](ElementLook &e, const QVariant &v) { e.rect.setSize(v.toSize()); }, 0, MaxSize},
    {"caption", "Caption", PropertyType::Text, Texts, FIELD(caption, QString)},
    {"items", "Items", PropertyType::TextList, bit(ElementKind::RadioGroup), FIELD(items, QStringList)},
    {"font.size", "Font size", PropertyType::Number, Fonts, FIELD(fontSize, int), 1, 400},
    {"font.bold", "Bold", PropertyType::Switch, Fonts, FIELD(bold, bool)},
    {"font.colour", "Font colour", PropertyType::Colour, Fonts, FIELD(fontColour, platform::Colour)},
    {"background", "Background", PropertyType::Colour, Filled, FIELD(background, platform::Colour), 0, 0,
     bit(ElementKind::Label)},
    {"visible", "Visible", PropertyType::Switch, All, FIELD(visible, bool)},
    {"align", "Align", PropertyType::Align, Aligned,
     [](const ElementLook &e) { return QVariant(int(e.align)); },
     [](ElementLook &e, const QVariant &v) { e.align = platform::Align(v.toInt()); }},
    {"autoSize", "Auto size", PropertyType::Switch, Texts, FIELD(autoSize, bool)},
    {"centred", "Centred", PropertyType::Switch, Texts, FIELD(centred, bool)},
    {"wordWrap", "Word wrap", PropertyType::Switch, Texts, FIELD(wordWrap, bool)},
    {"bevel", "Raised frame", PropertyType::Switch, bit(ElementKind::Panel), FIELD(bevel, bool)},
    {"shape", "Shape", PropertyType::ShapeKind, bit(ElementKind::Shape), FIELD(circle, bool)},
};

#undef FIELD

} // namespace

const std::vector<ElementProperty> &elementProperties() { return Properties; }

// Takes the full dotted key: "font.size" finds a row, while "font" alone gives null.
const ElementProperty *elementProperty(const QString &key)
{
    for (const ElementProperty &p : Properties)
        if (key == QLatin1String(p.key))
            return &p;
    return nullptr;
}

bool hasProperty(const ElementLook &element, const ElementProperty &property)
{
    return property.kinds & bit(element.kind);
}

bool deviceSets(const ElementLook &element, const ElementProperty &property)
{
    return element.filled && QLatin1String(property.key) == QLatin1String("caption");
}

// Only the background row has noneKinds, for labels; the 0 of the other rows makes this false.
bool acceptsNone(const ElementLook &element, const ElementProperty &property)
{
    return property.noneKinds & bit(element.kind);
}

// A name's position is its platform::Align number: the writer looks the name up by it and the
// reader stores it, so the order must follow the enum.
QStringList alignNames() { return {"none", "top", "bottom", "client"}; }

QString kindName(ElementKind kind)
{
    switch (kind) {
    case ElementKind::Panel: return QStringLiteral("panel");
    case ElementKind::Label: return QStringLiteral("label");
    case ElementKind::Shape: return QStringLiteral("shape");
    case ElementKind::Image: return QStringLiteral("image");
    case ElementKind::RadioGroup: return QStringLiteral("radio group");
    }
    return QString();
}

} // namespace studio
