// A baseline JPEG picture held as its file bytes and decoded by libjpeg on first use.
#pragma once

#include <QByteArray>
#include <QImage>
#include <stdexcept>

namespace platform {

class JpegError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JpegImage {
public:
    explicit JpegImage(QByteArray data, QString name = QString());
    // Decodes on the first call and keeps the result; throws JpegError for
    // data that libjpeg cannot read.
    const QImage &image();
    bool decoded() const { return !m_image.isNull(); }

private:
    QByteArray m_data;
    QString m_name;
    QImage m_image;
};

// Decodes JPEG bytes with libjpeg; throws JpegError naming `name` on failure.
QImage decodeJpeg(const QByteArray &data, const QString &name);

} // namespace platform
