// Shared pieces of the element kind tests: a host window, screenshots and pixel scans.
#pragma once

#include "platform/colors.h"

#include <QBuffer>
#include <QImage>
#include <QPair>
#include <QTest>
#include <QWidget>

namespace fixture {

// A picture as JPEG file bytes; Qt's own writer makes the test data.
inline QByteArray jpegBytes(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 95);
    return bytes;
}

// A shown top-level window of a known colour, to build elements in.
struct Host {
    QWidget window;
    Host()
    {
        QPalette pal = window.palette();
        pal.setColor(QPalette::Window, platform::clBtnFace.rgb());
        window.setPalette(pal);
        window.setAutoFillBackground(true);
        window.resize(600, 400);
    }
    void show() { window.show(); }
};

// What is on screen in w's rectangle, including what shows through it.
inline QImage shot(QWidget *w)
{
    QWidget *top = w->window();
    return top->grab(QRect(w->mapTo(top, QPoint(0, 0)), w->size())).toImage();
}

// First and last columns of img holding colour within rows [top, bottom); -1, -1 if none.
inline QPair<int, int> columnsOf(const QImage &img, const QColor &colour, int top = 0, int bottom = -1)
{
    int first = -1, last = -1;
    for (int y = top; y < (bottom < 0 ? img.height() : bottom); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) == colour) {
                first = first < 0 ? x : qMin(first, x);
                last = qMax(last, x);
            }
    return {first, last};
}

// Columns holding antialiased text ink: anything much darker than the light backgrounds used here.
inline QPair<int, int> inkColumns(const QImage &img, int top, int bottom)
{
    int first = -1, last = -1;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 100) {
                first = first < 0 ? x : qMin(first, x);
                last = qMax(last, x);
            }
    return {first, last};
}

inline int count(const QImage &img, const QColor &colour)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += img.pixelColor(x, y) == colour;
    return n;
}
} // namespace fixture
