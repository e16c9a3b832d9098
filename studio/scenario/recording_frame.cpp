// The picture of one frame: the screen as grabbed, the key strip and the caption painted over it.
#include "studio/scenario/recording_frame.h"
#include "studio/rig/keys.h"

#include <QPainter>

namespace studio {

namespace {

// Composes one picture with QPainter: a canvas as wide as the screen and KeyStripHeight taller,
// the screen or plain black on top, the keys below it and, where there is a caption, a badge over
// the screen's top right corner. recordingFrame fixes the geometry and gives each helper its
// rectangle. The helpers share the painter and leave their font, pen and brush set, so each sets
// what it needs before drawing.
const QColor StripColour(0x20, 0x20, 0x20);
const QColor KeyColour(0x3a, 0x3a, 0x3a);
const QColor KeyTextColour(0xb0, 0xb0, 0xb0);
const QColor LitColour(0xff, 0xb3, 0x00);   // the key just pressed, as the remote's own light would be
const QColor CaptionColour(0, 0, 0, 190);

void paintKeys(QPainter &p, const QRect &strip, const QString &litKey)
{
    p.fillRect(strip, StripColour);
    const QStringList &keys = keyNames();
    // A fraction on purpose: 800 pixels over 7 keys is about 114.29 each, where whole pixels would
    // leave 2 unused at the right end.
    const double width = double(strip.width()) / keys.size();
    QFont font = p.font();
    font.setPixelSize(11);
    font.setBold(true);
    p.setFont(font);
    for (int i = 0; i < keys.size(); ++i) {
        const QRectF cell(strip.left() + i * width + 3, strip.top() + 4, width - 6, strip.height() - 8);
        const bool lit = keys[i] == litKey;
        p.setPen(Qt::NoPen);
        p.setBrush(lit ? LitColour : KeyColour);
        p.drawRoundedRect(cell, 5, 5);
        p.setPen(lit ? Qt::black : KeyTextColour);
        p.drawText(cell, Qt::AlignCenter, keys[i]);
    }
}

void paintCaption(QPainter &p, const QRect &screen, const QString &caption)
{
    QFont font = p.font();
    font.setPixelSize(18);
    font.setBold(true);
    p.setFont(font);
    const QRect text = p.fontMetrics().boundingRect(caption);
    // With a text 100 wide on a screen 800 wide, right() is 799, so the badge starts at 671 and is
    // 120 wide: 10 pixels of room on either side of the text.
    const QRect badge(screen.right() - text.width() - 28, screen.top() + 8, text.width() + 20, text.height() + 10);
    p.setPen(Qt::NoPen);
    p.setBrush(CaptionColour);
    p.drawRoundedRect(badge, 6, 6);
    p.setPen(Qt::white);
    p.drawText(badge, Qt::AlignCenter, caption);
}

} // namespace

QImage recordingFrame(const QImage &screen, QSize screenSize, const QString &litKey, const QString &caption)
{
    // A new QImage has undefined pixels, so the screen and the strip together have to cover the
    // whole canvas.
    QImage frame(screenSize.width(), screenSize.height() + KeyStripHeight, QImage::Format_ARGB32);
    QPainter p(&frame);
    const QRect screenArea(QPoint(0, 0), screenSize);
    if (screen.isNull())
        p.fillRect(screenArea, Qt::black);
    else
        p.drawImage(screenArea.topLeft(), screen);
    paintKeys(p, QRect(0, screenSize.height(), screenSize.width(), KeyStripHeight), litKey);
    if (!caption.isEmpty())
        paintCaption(p, screenArea, caption);
    return frame;
}

} // namespace studio
