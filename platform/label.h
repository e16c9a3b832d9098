// An opaque text label: fills its rectangle with its background, then draws its caption.
#pragma once

#include "platform/colors.h"
#include "platform/control.h"
#include <QHash>
#include <QWidget>

namespace platform {

class Label : public QWidget, public Control {
    Q_OBJECT
public:
    // No background (Colour()) stands for the parent's colour.
    Label(QWidget *parent, const QString &name, const QRect &geometry, const QString &caption,
          const QFont &font, const Colour &fontColour, const Colour &background = Colour());

    QString caption() const { return m_caption; }
    void setCaption(const QString &text);
    QColor fontColour() const { return m_fontColour.rgb(); }   // the colour painted now
    void setFontColour(const Colour &c);
    QColor background() const;               // the colour actually painted
    QColor parentColour() const;             // the colour behind the label, its background when it has none
    void setBackground(const Colour &c);

    // Sized to text: one line, keeps its left, top; with Top/Bottom alignment
    // only the height follows the text. With word wrap the width stays and the
    // height follows the wrapped text.
    void setAutoSize(bool on);
    bool autoSize() const { return m_autoSize; }
    void setWordWrap(bool on);
    bool wordWrap() const { return m_wordWrap; }
    void setCentred(bool on);                // horizontal centring; otherwise left, top
    // Where the caption is laid out in the label, before the label's own
    // edges cut it: wider than the label when a fixed size is too small.
    QRect textRect() const;

    void setVisible(bool visible) override;

protected:
    void paintEvent(QPaintEvent *) override;
    void changeEvent(QEvent *) override;     // a new font re-measures the text

private:
    friend class FormState;                  // keeps and puts back what the element shows
    void adjustSize();
    int textFlags() const;

    QString m_caption;
    Colour m_fontColour;
    Colour m_background;
    bool m_autoSize = false;
    bool m_wordWrap = false;
    bool m_centred = false;
    // The width of each caption measured in this font: a clock's seconds come round every minute.
    mutable QHash<QString, int> m_widths;
};

} // namespace platform
