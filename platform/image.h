// A picture area: draws a stretched picture, or nothing; a click runs onClick.
#pragma once

#include "platform/control.h"
#include "platform/jpegimage.h"
#include <QWidget>
#include <functional>

namespace platform {

// A click is a press and a release of the left button on the element; the
// second press of a double-click runs nothing, so a double-click is one click.
class Image : public QWidget, public Control {
    Q_OBJECT
public:
    Image(QWidget *parent, const QString &name, const QRect &geometry);

    // The picture is decoded and scaled to the element's size when first drawn.
    void setPicture(JpegImage *picture);     // not owned
    bool hasPicture() const { return m_picture != nullptr; }
    // Starts making the picture at the element's size on another thread, to
    // be ready, or nearly, when the element is first drawn.
    void preparePicture();
    std::function<void()> onClick;           // runs guarded

    void setVisible(bool visible) override;

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    void mouseDoubleClickEvent(QMouseEvent *) override;

private:
    friend class FormState;                  // keeps and puts back what the element shows
    JpegImage *m_picture = nullptr;
    QImage m_scaled;
    bool m_pressed = false;
};

} // namespace platform
