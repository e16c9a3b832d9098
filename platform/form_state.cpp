// Keeping and putting back a window's elements: one row of fields per element kind.
#include "platform/form_state.h"

#include "platform/image.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/radiogroup.h"
#include "platform/shape.h"

namespace platform {

// Copies the private fields of the known element kinds into one row per widget, for restore to
// compare with later. The root itself gets no row, and restore leaves it and widgets added after
// the capture alone.
FormState FormState::capture(QWidget *root)
{
    FormState state;
    // findChildren lists parents before their children.
    const QList<QWidget *> widgets = root->findChildren<QWidget *>();
    state.m_elements.reserve(std::size_t(widgets.size()));
    for (QWidget *w : widgets) {
        Element e;
        e.widget = w;
        e.geometry = w->geometry();
        // The widget's own flag: a child that was not hidden itself gives false here even while
        // its parent is hidden, which isVisible would not tell apart.
        e.hidden = w->isHidden();
        e.explicitShowHide = w->testAttribute(Qt::WA_WState_ExplicitShowHide);
        // Qt sets this attribute on a widget disabled by itself, not on one disabled through its
        // parent, so isEnabled would record the wrong thing for children of a disabled panel.
        e.enabled = !w->testAttribute(Qt::WA_ForceDisabled);
        if (auto *label = qobject_cast<Label *>(w)) {
            e.kind = Kind::Label;
            e.align = label->m_align;
            e.caption = label->m_caption;
            e.fontColour = label->m_fontColour;
            e.background = label->m_background;
            e.autoSize = label->m_autoSize;
            e.wordWrap = label->m_wordWrap;
            e.centred = label->m_centred;
        } else if (auto *panel = qobject_cast<Panel *>(w)) {
            e.kind = Kind::Panel;
            e.align = panel->m_align;
            e.background = panel->m_colour;
        } else if (auto *group = qobject_cast<RadioGroup *>(w)) {
            e.kind = Kind::RadioGroup;
            e.align = group->m_align;
            e.itemIndex = group->m_index;
            e.fontColour = group->m_fontColour;
            e.background = group->m_colour;
        } else if (auto *image = qobject_cast<Image *>(w)) {
            e.kind = Kind::Image;
            e.align = image->m_align;
            // The pointer alone is kept, so the picture has to live as long as this state may be
            // restored.
            e.picture = image->m_picture;
        } else if (auto *shape = qobject_cast<Shape *>(w)) {
            e.kind = Kind::Shape;
            e.align = shape->m_align;
            e.background = shape->m_brush;
        }
        state.m_elements.push_back(e);
    }
    return state;
}

void FormState::restore() const
{
    for (const Element &e : m_elements) {
        QWidget *w = e.widget;
        // The QPointer turns null when its widget is destroyed; such a row is passed over.
        if (!w)
            continue;
        switch (e.kind) {
        case Kind::Label: {
            auto *label = static_cast<Label *>(w);
            label->m_align = e.align;
            // Compared first so that an unchanged label is not repainted. The fields are written
            // directly, and the size waits for the last loop.
            if (label->m_caption != e.caption || !(label->m_fontColour == e.fontColour) ||
                !(label->m_background == e.background) || label->m_autoSize != e.autoSize ||
                label->m_wordWrap != e.wordWrap || label->m_centred != e.centred) {
                label->m_caption = e.caption;
                label->m_fontColour = e.fontColour;
                label->m_background = e.background;
                label->m_autoSize = e.autoSize;
                label->m_wordWrap = e.wordWrap;
                label->m_centred = e.centred;
                label->update();
            }
            break;
        }
        case Kind::Panel: {
            auto *panel = static_cast<Panel *>(w);
            panel->m_align = e.align;
            if (!(panel->m_colour == e.background)) {
                panel->m_colour = e.background;
                panel->update();
            }
            break;
        }
        case Kind::RadioGroup: {
            auto *group = static_cast<RadioGroup *>(w);
            group->m_align = e.align;
            group->setItemIndex(e.itemIndex);
            if (!(group->m_fontColour == e.fontColour) || !(group->m_colour == e.background)) {
                group->m_fontColour = e.fontColour;
                group->m_colour = e.background;
                group->repaintItems();
                group->update();
            }
            break;
        }
        case Kind::Image: {
            auto *image = static_cast<Image *>(w);
            image->m_align = e.align;
            // setPicture also throws away the scaled copy, so calling it for the same picture
            // would cost a new scaling at the next paint. An image that dropped its picture after
            // a decoding error gets it back here.
            if (image->m_picture != e.picture)
                image->setPicture(e.picture);
            break;
        }
        case Kind::Shape: {
            auto *shape = static_cast<Shape *>(w);
            shape->m_align = e.align;
            if (!(shape->m_brush == e.background)) {
                shape->m_brush = e.background;
                shape->update();
            }
            break;
        }
        case Kind::Other:
            break;
        }
        // The widget's own flags, not the element's: showing an element
        // would make its panel align again.
        if (w->isHidden() != e.hidden)
            w->QWidget::setVisible(!e.hidden);
        // Has to follow setVisible, which sets this attribute itself: a widget captured with false
        // and shown again above would otherwise be left with true.
        w->setAttribute(Qt::WA_WState_ExplicitShowHide, e.explicitShowHide);
        // The attribute is the inverse of `enabled`, so equal values mean a difference: captured
        // enabled (true) and now disabled (true) calls setEnabled(true).
        if (w->testAttribute(Qt::WA_ForceDisabled) == e.enabled)
            w->setEnabled(e.enabled);
    }
    // A second pass, once every row's content and visibility are back. Rows run parents first, so
    // a child moved by its panel's resize is compared afterwards and put back in its own turn.
    for (const Element &e : m_elements)
        if (e.widget && e.widget->geometry() != e.geometry)
            e.widget->setGeometry(e.geometry);
}

} // namespace platform
