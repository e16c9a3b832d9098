// Shape: a filled circle or ellipse with a black outline; nothing is drawn outside it.
#include "platform/shape.h"
#include "platform/colors.h"

#include <QPainter>

namespace platform {

Shape::Shape(QWidget *parent, const QString &name, const QRect &geometry, Kind kind, const Colour &brush)
    : QWidget(parent), Control(this), m_kind(kind), m_brush(brush)
{
    setObjectName(name);
    setGeometry(geometry);
}

QRect Shape::figure() const
{
    if (m_kind == Kind::Ellipse)
        return rect();
    const int d = qMin(width(), height());
    return QRect((width() - d) / 2, (height() - d) / 2, d, d);
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(QPen(clBlack, 0));
    p.setBrush(m_brush.rgb());
    // A QRect outline covers one pixel beyond its right and bottom edges;
    // shrinking by one keeps the figure inside its box.
    p.drawEllipse(figure().adjusted(0, 0, -1, -1));
}

} // namespace platform
