// Eliding each line to the label's width, and asking the layout for no width of its own.
#include "studio/ui/elided_label.h"

#include <QPainter>

namespace studio {

namespace {
constexpr int kPreferredWidth = 240;         // asked of the layout; the text gets what there is
}

ElidedLabel::ElidedLabel(const QString &text, QWidget *parent) : QFrame(parent)
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setText(text);
}

void ElidedLabel::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    setToolTip(text);
    updateGeometry();
    update();
}

QStringList ElidedLabel::shownLines() const
{
    QStringList lines;
    const QFontMetrics metrics(font());
    for (const QString &line : m_text.split('\n'))
        lines << metrics.elidedText(line, Qt::ElideMiddle, contentsRect().width());
    return lines;
}

QSize ElidedLabel::sizeHint() const
{
    const int lines = m_text.isEmpty() ? 1 : int(m_text.count('\n')) + 1;
    return {kPreferredWidth, lines * fontMetrics().lineSpacing() + 2 * frameWidth()};
}

QSize ElidedLabel::minimumSizeHint() const { return {0, sizeHint().height()}; }

void ElidedLabel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    QRect line = contentsRect();
    line.setHeight(fontMetrics().lineSpacing());
    for (const QString &text : shownLines()) {
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, text);
        line.translate(0, line.height());
    }
}

} // namespace studio
