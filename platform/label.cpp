// Label: opaque background, caption in its font and colour, optional sizing to the text.
#include "platform/label.h"
#include "platform/panel.h"

#include <QEvent>
#include <QPainter>
#include <climits>

namespace platform {

// Fills its rectangle with a background, draws the caption on it and, with auto-size on, follows
// the size of the text. Setters that affect layout go through adjustSize, which measures with
// textRect, resizes, and has a parent Panel realign an aligned label. Single-line widths are
// cached in m_widths, which holds good for the current font only.
Label::Label(QWidget *parent, const QString &name, const QRect &geometry, const QString &caption,
             const QFont &font, const Colour &fontColour, const Colour &background)
    : QWidget(parent), Control(this), m_caption(caption), m_fontColour(fontColour), m_background(background)
{
    setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(geometry);
    setFont(font);
}

void Label::setCaption(const QString &text)
{
    if (text == m_caption)
        return;
    m_caption = text;
    adjustSize();
    update();
}

void Label::setFontColour(const Colour &c)
{
    if (c == m_fontColour)
        return;
    m_fontColour = c;
    update();
}

QColor Label::background() const
{
    // Resolved at each call, so a label without its own colour takes the parent's current one when
    // painted.
    return m_background.isValid() ? m_background.rgb() : parentColour();
}

QColor Label::parentColour() const
{
    const QWidget *parent = parentWidget();
    if (const auto *panel = qobject_cast<const Panel *>(parent))
        return panel->colour();
    return (parent ? parent : this)->palette().color(QPalette::Window);
}

void Label::setBackground(const Colour &c)
{
    m_background = c;
    update();
}

void Label::setAutoSize(bool on)
{
    m_autoSize = on;
    adjustSize();
}

void Label::setWordWrap(bool on)
{
    m_wordWrap = on;
    adjustSize();
    update();
}

void Label::setCentred(bool on)
{
    m_centred = on;
    update();
}

void Label::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    visibilityChanged();
}

int Label::textFlags() const
{
    return Qt::AlignTop | (m_centred ? Qt::AlignHCenter : Qt::AlignLeft)
           | (m_wordWrap ? Qt::TextWordWrap : Qt::TextSingleLine);
}

QRect Label::textRect() const
{
    const QFontMetrics fm(font());
    // Half of INT_MAX leaves the wrapped height practically unlimited, with headroom for
    // arithmetic on the rectangle's edges.
    if (m_wordWrap)
        return fm.boundingRect(QRect(0, 0, width(), INT_MAX / 2), textFlags(), m_caption);
    auto known = m_widths.constFind(m_caption);
    if (known == m_widths.constEnd()) {
        // Bounds the cache for captions that keep changing: it is emptied whole before a 129th
        // width goes in.
        if (m_widths.size() >= 128)
            m_widths.clear();
        known = m_widths.insert(m_caption, fm.horizontalAdvance(m_caption));
    }
    const int w = *known;
    // A centred caption that is too wide starts left of the label: 80 in a width of 50 gives -15.
    return QRect(m_centred ? (width() - w) / 2 : 0, 0, w, fm.height());
}

void Label::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), background());
    p.setFont(font());
    p.setPen(m_fontColour.rgb());
    p.drawText(rect(), textFlags(), m_caption);
}

void Label::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::FontChange) {
        // Widths are keyed by caption alone, so the old font's must go before adjustSize measures.
        m_widths.clear();
        adjustSize();
    }
    QWidget::changeEvent(e);
}

void Label::adjustSize()
{
    if (!m_autoSize)
        return;
    const QRect text = textRect();
    QSize size;
    if (m_wordWrap || align() == Align::Top || align() == Align::Bottom)
        size = QSize(width(), text.height());   // the width stays, or the parent decides it
    else
        size = text.size();
    // An unchanged size ends here, so a new caption of equal size does not make the panel lay out
    // again.
    if (size == this->size())
        return;
    resize(size);
    if (align() != Align::None) {
        if (auto *panel = qobject_cast<Panel *>(parentWidget()))
            panel->realign();
    }
}

} // namespace platform
