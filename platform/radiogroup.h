// A radio group: a frame, an optional caption and one column of radio items.
#pragma once

#include "platform/colors.h"
#include "platform/control.h"
#include <QStringList>
#include <QWidget>

namespace platform {

class RadioItem;

// Items are spread over the height below the caption line: each is
// (width - 10) wide, 8 pixels from the left, (height - textHeight - 5) / n
// high, the first starting textHeight + 1 + half the remainder from the top.
// A click on an item selects it; that is all a click does. setItemIndex(-1)
// clears the selection; any other index outside the items is ignored and the
// selection stays as it was.
class RadioGroup : public QWidget, public Control {
    Q_OBJECT
public:
    enum class Frame { Etched, Flat };
    RadioGroup(QWidget *parent, const QString &name, const QRect &geometry, const QString &caption,
               const QStringList &items, const QFont &font, Frame frame,
               const Colour &colour, const Colour &fontColour);

    int itemIndex() const { return m_index; }    // -1: nothing selected
    void setItemIndex(int index);
    int count() const { return m_items.size(); }
    QColor fontColour() const { return m_fontColour.rgb(); }   // the colour painted now
    void setFontColour(const Colour &c);
    QRect itemRect(int index) const;             // in the group's coordinates
    // Where an item's text is laid out, in the group's coordinates, before
    // the item's edges cut it.
    QRect itemTextRect(int index) const;
    QStringList items() const { return m_items; }
    QColor colour() const { return m_colour.rgb(); }

    void setVisible(bool visible) override;

protected:
    void paintEvent(QPaintEvent *) override;
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *) override;
    void focusOutEvent(QFocusEvent *) override;

private:
    friend class FormState;                  // keeps and puts back what the element shows
    friend class RadioItem;
    void repaintItems();
    QString m_caption;
    QStringList m_items;
    QList<RadioItem *> m_buttons;
    Frame m_frame;
    Colour m_colour;
    Colour m_fontColour;
    int m_index = -1;
};

} // namespace platform
