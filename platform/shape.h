// A filled circle or ellipse with a black 1-pixel outline.
#pragma once

#include "platform/colors.h"
#include "platform/control.h"
#include <QWidget>

namespace platform {

class Shape : public QWidget, public Control {
    Q_OBJECT
public:
    enum class Kind { Circle, Ellipse };     // a circle takes the smaller side, centred
    Shape(QWidget *parent, const QString &name, const QRect &geometry, Kind kind, const Colour &brush);
    // The box the figure fills, in the shape's coordinates: a circle's square.
    QRect figure() const;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    friend class FormState;                  // keeps and puts back what the element shows
    Kind m_kind;
    Colour m_brush;
};

} // namespace platform
