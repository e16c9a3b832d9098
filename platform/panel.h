// A panel: filled with its colour, optionally framed by a 1-pixel raised bevel,
// laying out its aligned children.
#pragma once

#include "platform/colors.h"
#include "platform/control.h"
#include <QWidget>

namespace platform {

class Panel : public QWidget, public Control {
    Q_OBJECT
public:
    Panel(QWidget *parent, const QString &name, const QRect &geometry, const Colour &colour,
          bool raisedBevel);

    QColor colour() const { return m_colour.rgb(); }   // the colour painted now
    // Rectangle inside the bevel in which aligned children are placed.
    QRect alignRect() const;
    // Places the visible aligned children: top ones downward from the top in
    // creation order, bottom ones upward from the bottom, a client one in what is left.
    void realign();

    void setVisible(bool visible) override;

protected:
    void paintEvent(QPaintEvent *) override;
    void resizeEvent(QResizeEvent *) override;

private:
    friend class FormState;                  // keeps and puts back what the element shows
    Colour m_colour;
    bool m_bevel;
};

} // namespace platform
