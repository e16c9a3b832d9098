// Alignment and visibility changes, passed on to the parent Panel that lays the element out.
#include "platform/control.h"
#include "platform/panel.h"

namespace platform {

namespace {

void realignParentOf(QWidget *w)
{
    if (auto *panel = qobject_cast<Panel *>(w->parentWidget()))
        panel->realign();
}

} // namespace

void Control::setAlign(Align a)
{
    m_align = a;
    realignParentOf(m_self);
}

void Control::visibilityChanged()
{
    if (m_align != Align::None)
        realignParentOf(m_self);
}

} // namespace platform
