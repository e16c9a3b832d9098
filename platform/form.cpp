// Form: the window's own palette from the system colours, renewed with the application's.
#include "platform/form.h"
#include "platform/colors.h"

#include <QEvent>

namespace platform {

Form::Form(QWidget *parent, Context *context) : QWidget(parent), m_context(context)
{
    setAutoFillBackground(true);
    applySystemColours();
}

void Form::applySystemColours()
{
    QPalette pal;   // the application's palette, no role set yet
    pal.setColor(QPalette::Window, clBtnFace.rgb());
    pal.setColor(QPalette::WindowText, clWindowText.rgb());
    pal.setColor(QPalette::Button, clBtnFace.rgb());
    setPalette(pal);
}

bool Form::event(QEvent *e)
{
    const bool handled = QWidget::event(e);
    if (e->type() == QEvent::ApplicationPaletteChange) {
        applySystemColours();
        // The elements look their system colours up when they paint, and
        // their own palettes need not have changed: repaint every one.
        update();
        const QList<QWidget *> all = findChildren<QWidget *>();
        for (QWidget *w : all)
            w->update();
    }
    return handled;
}

} // namespace platform
