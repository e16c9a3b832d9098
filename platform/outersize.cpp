// Fits the window's client area so that frame and caption bar make up the outer size.
#include "platform/outersize.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {

class OuterSize : public QObject {
public:
    OuterSize(QWidget *window, QSize outer) : QObject(window), m_window(window), m_outer(outer) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        const auto type = event->type();
        if (type != QEvent::Move && type != QEvent::Resize && type != QEvent::Show)
            return false;
        const QWindow *handle = m_window->windowHandle();
        const QMargins frame = handle ? handle->frameMargins() : QMargins();
        if (!frame.isNull() && !m_done) {
            m_done = true;
            m_window->resize(m_outer.width() - frame.left() - frame.right(),
                             m_outer.height() - frame.top() - frame.bottom());
            deleteLater();   // once: afterwards the user sizes the window
        }
        return false;
    }

private:
    QWidget *m_window;
    QSize m_outer;
    bool m_done = false;
};

} // namespace

void keepOuterSize(QWidget *window, QSize outer)
{
    window->resize(outer);
    window->installEventFilter(new OuterSize(window, outer));
}

} // namespace platform
