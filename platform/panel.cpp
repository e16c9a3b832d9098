// Panel: colour fill, the raised bevel, and the layout of aligned children.
#include "platform/panel.h"
#include "platform/colors.h"

#include <QPainter>

namespace platform {

Panel::Panel(QWidget *parent, const QString &name, const QRect &geometry, const Colour &colour,
             bool raisedBevel)
    : QWidget(parent), Control(this), m_colour(colour), m_bevel(raisedBevel)
{
    setObjectName(name);
    // paintEvent() fills the whole rectangle first, so Qt need not clear the background; a paint
    // that left part of it uncovered would show stale pixels.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(geometry);
}

QRect Panel::alignRect() const
{
    // Keeps children off the bevel: a raised 100 x 50 panel leaves them 98 x 48 at (1, 1).
    const int inset = m_bevel ? 1 : 0;
    return rect().adjusted(inset, inset, -inset, -inset);
}

// Each edge-aligned child keeps its height and cuts a strip off the free rectangle. isHidden()
// asks about the child itself, not its parents, so children are also placed while the window is
// not yet shown.
void Panel::realign()
{
    QRect free = alignRect();
    QList<QWidget *> clients;
    for (QObject *child : children()) {
        auto *w = qobject_cast<QWidget *>(child);
        auto *c = dynamic_cast<Control *>(child);
        if (!w || !c || c->align() == Align::None || w->isHidden())
            continue;
        // Several clients all get the same remaining rectangle.
        if (c->align() == Align::Client) {
            clients.append(w);
            continue;
        }
        const int h = w->height();
        if (c->align() == Align::Top) {
            w->setGeometry(free.left(), free.top(), free.width(), h);
            free.setTop(free.top() + h);
        } else {
            // bottom() is the last row inside, hence the + 1: with rows 0 to 99 free, a child 20
            // high starts at 80 and leaves 79 as the last free row.
            w->setGeometry(free.left(), free.bottom() + 1 - h, free.width(), h);
            free.setBottom(free.bottom() - h);
        }
    }
    // Client elements take what the edge-aligned ones leave, however they were ordered.
    for (QWidget *w : clients)
        w->setGeometry(free.left(), free.top(), qMax(0, free.width()), qMax(0, free.height()));
}

void Panel::setVisible(bool visible)
{
    // Comes first, so that visibilityChanged() runs with the new state in place.
    QWidget::setVisible(visible);
    visibilityChanged();
}

void Panel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_colour.rgb());
    if (!m_bevel)
        return;
    // Highlight first, then shadow, so the top-right and bottom-left corners are shadow.
    const int w = width(), h = height();
    const QColor highlight = clBtnHighlight.rgb(), shadow = clBtnShadow.rgb();
    p.fillRect(0, 0, w, 1, highlight);
    p.fillRect(0, 0, 1, h, highlight);
    p.fillRect(w - 1, 0, 1, h, shadow);
    p.fillRect(0, h - 1, w, 1, shadow);
}

void Panel::resizeEvent(QResizeEvent *) { realign(); }

} // namespace platform
