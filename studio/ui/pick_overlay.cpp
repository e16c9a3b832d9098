// Drawing the outlines and turning the pointer and the arrow keys into selections and nudges.
#include "studio/ui/pick_overlay.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace studio {

// The callbacks translate between places and element names. The overlay itself keeps names alone
// and asks for a rectangle at each paint, so an outline follows an element that has moved as soon
// as something repaints.
PickOverlay::PickOverlay(QWidget *host, std::function<QString(QPoint)> elementAt,
                               std::function<QRect(const QString &)> elementRect)
    : QWidget(host), m_elementAt(std::move(elementAt)), m_elementRect(std::move(elementRect))
{
    setObjectName("pickOverlay");
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // Starts outside pick mode. This call also lays the overlay over the host and shows it, so
    // `host` must not be null.
    setActive(false);
}

void PickOverlay::setActive(bool on)
{
    m_active = on;
    m_hovered.clear();
    // Outside pick mode the selection stays drawn, and clicks reach the device.
    setAttribute(Qt::WA_TransparentForMouseEvents, !on);
    setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
    setCursor(on ? Qt::CrossCursor : Qt::ArrowCursor);
    cover();
    update();
}

void PickOverlay::setSelected(const QString &element)
{
    m_selected = element;
    update();
}

// A new window put in the host takes the keyboard for its key buttons: in pick
// mode the arrows go on nudging, so the keyboard comes back here.
void PickOverlay::cover()
{
    // The size is taken once: after a resize of the host, cover() has to be called again.
    setGeometry(parentWidget()->rect());
    raise();
    show();
    if (m_active)
        setFocus(Qt::OtherFocusReason);
}

void PickOverlay::outline(QPainter &painter, const QString &element, const QColor &colour, bool withName)
{
    const QRect r = m_elementRect(element);
    // A name without a place on the screen draws nothing.
    if (r.isNull())
        return;
    painter.setPen(QPen(colour, 2));
    painter.setBrush(Qt::NoBrush);
    // A stroked rectangle grows by the pen's width: less 1, a 100 wide element gets an outline 101
    // wide, not 102.
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    if (!withName)
        return;
    const QFontMetrics metrics(font());
    QRect tag(r.left(), r.top() - metrics.height() - 2, metrics.horizontalAdvance(element) + 8, metrics.height() + 2);
    // With a font 14 high, an element at top 10 would put its tag at -6, outside the overlay, so
    // the tag goes just below the element.
    if (tag.top() < 0)
        tag.moveTop(r.bottom() + 1);
    painter.fillRect(tag, colour);
    painter.setPen(Qt::white);
    painter.drawText(tag, Qt::AlignCenter, element);
}

void PickOverlay::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_selected.isEmpty())
        outline(painter, m_selected, QColor(255, 140, 0), m_active);
    // Drawn last, so the hovered outline lies over the selected one. An element that is both keeps
    // the selection's colour.
    if (m_active && !m_hovered.isEmpty() && m_hovered != m_selected)
        outline(painter, m_hovered, QColor(200, 0, 200), true);
}

void PickOverlay::mouseMoveEvent(QMouseEvent *event)
{
    const QString element = m_elementAt(event->position().toPoint());
    // Repaints when the element changes, not at each move.
    if (element != m_hovered) {
        m_hovered = element;
        update();
    }
}

void PickOverlay::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QString element = m_elementAt(event->position().toPoint());
    // A click beside the elements keeps the present selection.
    if (element.isEmpty())
        return;
    setSelected(element);
    emit selected(element);
}

// Reports the step and moves nothing itself: Shift+Left gives (-10, 0). Other keys go on to
// QWidget, whose handler lets the parent have them.
void PickOverlay::keyPressEvent(QKeyEvent *event)
{
    const int step = event->modifiers() & Qt::ShiftModifier ? 10 : 1;
    switch (event->key()) {
    case Qt::Key_Left: emit nudged(-step, 0); break;
    case Qt::Key_Right: emit nudged(step, 0); break;
    case Qt::Key_Up: emit nudged(0, -step); break;
    case Qt::Key_Down: emit nudged(0, step); break;
    default: QWidget::keyPressEvent(event); return;
    }
}

void PickOverlay::leaveEvent(QEvent *)
{
    m_hovered.clear();
    update();
}

} // namespace studio
