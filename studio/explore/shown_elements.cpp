// A label's and a radio group's texts and colours as painted now; a panel's and a shape's colour as
// the design builds them, which nothing changes while the device runs.
#include "studio/explore/shown_elements.h"
#include "platform/colors.h"

#include <QHash>

namespace studio {

namespace {

QString fontWords(const QFont &font)
{
    return QString("%1 px%2").arg(font.pixelSize()).arg(font.bold() ? " bold" : "");
}

// A colour painted now, by the name the design gives it where it is the design's (clWindowText
// rather than the clBlack it paints here), else by its own name.
QString nameOf(const QColor &painted, const platform::Colour &designed)
{
    return platform::colourName(designed.isValid() && designed.rgb() == painted ? designed : platform::Colour(painted));
}

// How far `ink` passes the nearest edge of `shown`: the whole of it when none of it is in view.
int overhang(const QRect &ink, const QRect &shown)
{
    if (!ink.intersects(shown))
        return std::max(ink.width(), ink.height());
    return std::max({shown.left() - ink.left(), ink.right() - shown.right(), shown.top() - ink.top(),
                     ink.bottom() - shown.bottom(), 0});
}

void describeTexts(const ElementView &view, const ElementLook &look, ShownElement &e)
{
    const std::vector<platform::LaidOutText> &texts = view.content.texts;
    if (texts.empty())
        return;
    QStringList captions;
    for (const platform::LaidOutText &t : texts) {
        captions << t.text;
        if (!t.ink.isEmpty())
            e.cut = std::max(e.cut, overhang(t.ink, t.box.intersected(view.visible)));
        // The ink the clipped rule measures, from the element's left edge.
        const int width = t.ink.isEmpty() ? 0 : std::max(t.ink.right() + 1 - view.box.left(), t.ink.width());
        e.lineWidths.insert(e.lineWidths.end(), t.text.count('\n') + 1, width);
    }
    e.caption = captions.join('\n');
    e.font = fontWords(texts.front().font);
    e.colour = nameOf(texts.front().colour, look.fontColour);
    // A background of its own fills its whole box; without one it paints only its text.
    if (view.content.painted == QRegion(view.box))
        e.background = nameOf(texts.front().background, look.background);
}

} // namespace

std::vector<ShownElement> shownElements(const DeviceRig &rig)
{
    const Design &design = rig.design() ? *rig.design() : builtInDesign();
    QHash<QString, ElementView> views;
    for (ElementView &v : rig.elementViews())
        views.insert(v.name, std::move(v));
    std::vector<ShownElement> shown;
    for (const ScreenElement &s : rig.screenElements()) {
        ShownElement e;
        e.name = s.name;
        e.rect = s.rect;
        const ElementView view = views.value(s.name);
        e.parent = view.parent;
        e.place = view.box.translated(-view.parentBox.topLeft());
        const ElementLook *look = design.element(s.name);
        // A wrapped text keeps the width the design gives it.
        e.fitsText = look && look->autoSize && !look->wordWrap;
        switch (look ? look->kind : ElementKind::Image) {
        case ElementKind::Label:
        case ElementKind::RadioGroup:
            describeTexts(view, *look, e);
            break;
        case ElementKind::Panel:
        case ElementKind::Shape:
            e.background = platform::colourName(look->background);
            break;
        case ElementKind::Image:
            break;
        }
        shown.push_back(e);
    }
    return shown;
}

} // namespace studio
