// RadioGroup: frame, caption, and one column of radio items that select on a click.
#include "platform/radiogroup.h"
#include "platform/colors.h"

#include <QMouseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <algorithm>
#include <utility>

namespace platform {

namespace {

constexpr int kIndicatorSize = 13;
constexpr int kTextLeft = 17;

// A 1-pixel rectangle outline whose outer edges are those of r.
void frame(QPainter &p, const QRect &r, const QColor &c)
{
    p.fillRect(r.left(), r.top(), r.width(), 1, c);
    p.fillRect(r.left(), r.bottom(), r.width(), 1, c);
    p.fillRect(r.left(), r.top(), 1, r.height(), c);
    p.fillRect(r.right(), r.top(), 1, r.height(), c);
}

} // namespace

// One radio item: indicator circle and text, painted with the group's colours and font.
class RadioItem : public QWidget {
public:
    RadioItem(RadioGroup *group, int index) : QWidget(group), m_group(group), m_index(index)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setGeometry(group->itemRect(index));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), m_group->m_colour.rgb());

        const int top = (height() - kIndicatorSize) / 2;
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(clGray, 1));
        p.setBrush(clWhite);
        p.drawEllipse(QRectF(0.5, top + 0.5, kIndicatorSize - 1, kIndicatorSize - 1));
        if (m_group->m_index == m_index) {
            p.setPen(Qt::NoPen);
            p.setBrush(clBlack);
            p.drawEllipse(QRectF(4, top + 4, kIndicatorSize - 8, kIndicatorSize - 8));
        }
        p.setRenderHint(QPainter::Antialiasing, false);

        p.setFont(m_group->font());
        p.setPen(m_group->m_fontColour.rgb());
        const QRect text = rect().adjusted(kTextLeft, 0, 0, 0);
        p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_group->m_items.at(m_index));
        if (m_group->hasFocus() && m_index == std::max(m_group->m_index, 0)) {
            QStyleOptionFocusRect focus;
            focus.initFrom(this);
            focus.rect = p.boundingRect(text, Qt::AlignLeft | Qt::AlignVCenter, m_group->m_items.at(m_index))
                             .adjusted(-1, 0, 1, 0);
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
        }
    }

    void mousePressEvent(QMouseEvent *e) override
    {
        if (e->button() != Qt::LeftButton)
            return;
        m_pressed = true;
        m_group->setFocus(Qt::MouseFocusReason);
    }

    void mouseReleaseEvent(QMouseEvent *e) override
    {
        if (e->button() != Qt::LeftButton || !m_pressed)
            return;
        m_pressed = false;
        if (rect().contains(e->position().toPoint()))
            m_group->setItemIndex(m_index);
    }

private:
    RadioGroup *m_group;
    int m_index;
    bool m_pressed = false;
};

RadioGroup::RadioGroup(QWidget *parent, const QString &name, const QRect &geometry, const QString &caption,
                       const QStringList &items, const QFont &font, Frame frame, const Colour &colour,
                       const Colour &fontColour)
    : QWidget(parent), Control(this), m_caption(caption), m_items(items), m_frame(frame), m_colour(colour),
      m_fontColour(fontColour)
{
    setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setGeometry(geometry);
    setFont(font);
    for (int i = 0; i < m_items.size(); ++i)
        m_buttons.append(new RadioItem(this, i));
}

void RadioGroup::setItemIndex(int index)
{
    if (index < -1 || index >= m_items.size() || index == m_index)
        return;
    // Only the item losing the dot and the one taking it change, with the
    // focus frame when the group has the focus: it stays on the selected
    // item, or on the first when none is.
    const int previous = std::exchange(m_index, index);
    for (int i : {previous, index, hasFocus() ? std::max(previous, 0) : -1, hasFocus() ? std::max(index, 0) : -1})
        if (i >= 0)
            m_buttons[i]->update();
}

// Arrow keys move the selection within the list, as in any radio group.
void RadioGroup::keyPressEvent(QKeyEvent *e)
{
    const int step = e->key() == Qt::Key_Up || e->key() == Qt::Key_Left      ? -1
                     : e->key() == Qt::Key_Down || e->key() == Qt::Key_Right ? 1
                                                                             : 0;
    if (step == 0) {
        QWidget::keyPressEvent(e);
        return;
    }
    setItemIndex(std::clamp(m_index + step, 0, int(m_items.size()) - 1));
}

void RadioGroup::focusInEvent(QFocusEvent *) { repaintItems(); }
void RadioGroup::focusOutEvent(QFocusEvent *) { repaintItems(); }

void RadioGroup::setFontColour(const Colour &c)
{
    m_fontColour = c;
    repaintItems();
}

// The items paint opaquely, so a repaint of the group alone would skip them.
void RadioGroup::repaintItems()
{
    for (RadioItem *item : std::as_const(m_buttons))
        item->update();
}

QRect RadioGroup::itemRect(int index) const
{
    const int textHeight = QFontMetrics(font()).height();
    const int n = m_items.size();
    if (n == 0)
        return QRect();
    const int spread = height() - textHeight - 5;
    const int itemHeight = spread / n;
    const int top = textHeight + 1 + (spread % n) / 2;
    return QRect(8, top + index * itemHeight, width() - 10, itemHeight);
}

QRect RadioGroup::itemTextRect(int index) const
{
    const QFontMetrics fm(font());
    const QRect item = itemRect(index);
    return QRect(item.left() + kTextLeft, item.top() + (item.height() - fm.height()) / 2,
                 fm.horizontalAdvance(m_items.at(index)), fm.height());
}

void RadioGroup::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    visibilityChanged();
}

void RadioGroup::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_colour.rgb());

    const QFontMetrics fm(font());
    const int textHeight = fm.height();
    const int frameTop = textHeight / 2 - 1;
    if (m_frame == Frame::Etched) {
        // A shadow line with a highlight line one pixel below and right of it: an engraved line.
        const QRect shadow(0, frameTop, width() - 1, height() - frameTop - 1);
        frame(p, shadow.translated(1, 1), clBtnHighlight.rgb());
        frame(p, shadow, clBtnShadow.rgb());
    } else {
        frame(p, QRect(0, frameTop, width(), height() - frameTop), clWindowFrame.rgb());
    }

    if (m_caption.isEmpty())
        return;
    // The caption sits on the group's colour, interrupting the frame's top edge.
    const QRect captionRect(8, 0, fm.horizontalAdvance(m_caption), textHeight);
    p.fillRect(captionRect, m_colour.rgb());
    p.setFont(font());
    p.setPen(m_fontColour.rgb());
    p.drawText(captionRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, m_caption);
}

} // namespace platform
