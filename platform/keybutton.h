// A key button: a two-image glyph above its caption, both centred, 4 pixels apart.
#pragma once

#include <QPushButton>
#include <functional>

namespace platform {

// The glyph is a 32 x 16 bitmap holding two 16 x 16 images: the first is
// drawn while enabled, the second while disabled; the colour of its
// bottom-left pixel is transparent. A double-click is two presses.
class KeyButton : public QPushButton {
    Q_OBJECT
public:
    KeyButton(QWidget *parent, const QString &name, const QRect &geometry, const QString &caption,
              const QImage &glyph);

    std::function<void()> onClick;           // runs guarded
    // Runs onClick as a click would, whatever the enabled flag.
    void performClick();

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QPixmap m_enabledGlyph;
    QPixmap m_disabledGlyph;
};

} // namespace platform
