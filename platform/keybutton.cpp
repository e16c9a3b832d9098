// KeyButton: a push button drawing its own glyph-above-caption block over the style's bevel.
#include "platform/keybutton.h"
#include "platform/colors.h"
#include "platform/errors.h"
#include "platform/fonts.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>

namespace platform {

namespace {

constexpr int kSpacing = 4;     // between glyph and caption

// The bitmap with its bottom-left pixel's colour made transparent.
QImage withTransparentKey(const QImage &glyph)
{
    QImage image = glyph.convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    const QRgb key = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == key)
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return image;
}

} // namespace

KeyButton::KeyButton(QWidget *parent, const QString &name, const QRect &geometry, const QString &caption,
                     const QImage &glyph)
    : QPushButton(caption, parent)
{
    setObjectName(name);
    setGeometry(geometry);
    setFont(defaultFont());
    // Enter on the focused button presses it, as Space does.
    setAutoDefault(true);

    const QImage image = withTransparentKey(glyph);
    const int half = image.width() / 2;
    m_enabledGlyph = QPixmap::fromImage(image.copy(0, 0, half, image.height()));
    m_disabledGlyph = QPixmap::fromImage(image.copy(half, 0, image.width() - half, image.height()));

    connect(this, &QAbstractButton::clicked, this, &KeyButton::performClick);
}

void KeyButton::performClick()
{
    if (!onClick)
        return;
    const std::function<void()> handler = onClick;   // survives a handler that replaces onClick
    guarded(handler, this);
}

void KeyButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    // Being Enter-pressable must not give the button a default-button frame.
    option.features &= ~(QStyleOptionButton::AutoDefaultButton | QStyleOptionButton::DefaultButton);
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &p, this);

    const QPixmap &glyph = isEnabled() ? m_enabledGlyph : m_disabledGlyph;
    const QFontMetrics fm(font());
    const QString caption = text();
    const QSize glyphSize = glyph.isNull() ? QSize(0, 0) : glyph.size();
    const QSize textSize =
        caption.isEmpty() ? QSize(0, 0) : QSize(fm.horizontalAdvance(caption), fm.height());
    const int spacing = (glyphSize.isEmpty() || textSize.isEmpty()) ? 0 : kSpacing;

    // Glyph and caption form one block, centred; a pressed button shifts it by one pixel.
    const QRect area = isDown() ? rect().translated(1, 1) : rect();
    const int top = area.top() + (area.height() - (glyphSize.height() + spacing + textSize.height()) + 1) / 2;
    if (!glyphSize.isEmpty())
        p.drawPixmap(area.left() + (area.width() - glyphSize.width() + 1) / 2, top, glyph);
    if (!textSize.isEmpty()) {
        const QRect textRect(area.left() + (area.width() - textSize.width() + 1) / 2,
                             top + glyphSize.height() + spacing, textSize.width(), textSize.height());
        p.setFont(font());
        p.setPen((isEnabled() ? clWindowText : clGrayText).rgb());
        p.drawText(textRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption);
    }

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
}

} // namespace platform
