// Image: a picture stretched over the element, drawn from a copy made once per size; and the click rule.
#include "platform/image.h"
#include "platform/errors.h"

#include <QApplication>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>

namespace platform {

Image::Image(QWidget *parent, const QString &name, const QRect &geometry) : QWidget(parent), Control(this)
{
    setObjectName(name);
    setGeometry(geometry);
}

void Image::setPicture(JpegImage *picture)
{
    m_picture = picture;
    m_scaled = QImage();
    update();
}

void Image::preparePicture()
{
    if (m_picture && !size().isEmpty())
        m_picture->prepare(size());
}

void Image::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    visibilityChanged();
}

void Image::paintEvent(QPaintEvent *)
{
    if (!m_picture || width() <= 0 || height() <= 0)
        return;
    if (m_scaled.size() != size()) {
        try {
            m_scaled = m_picture->scaled(size());
        } catch (const JpegError &e) {
            // Dropping the picture makes this the only report; the box is
            // shown after painting, not from inside it.
            m_picture = nullptr;
            const QString message = QString::fromUtf8(e.what());
            QMetaObject::invokeMethod(qApp, [message] { reportError(message); }, Qt::QueuedConnection);
            return;
        }
    }
    QPainter(this).drawImage(0, 0, m_scaled);
}

void Image::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        m_pressed = true;
}

void Image::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton || !m_pressed)
        return;
    m_pressed = false;
    if (rect().contains(e->position().toPoint()) && onClick) {
        const std::function<void()> handler = onClick;   // survives a handler that replaces onClick
        guarded(handler, this);
    }
}

// The second press of a double-click, and so the release after it, run nothing.
void Image::mouseDoubleClickEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        m_pressed = false;
}

} // namespace platform
