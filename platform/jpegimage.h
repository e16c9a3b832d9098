// A baseline JPEG picture held as its file bytes, decoded by libjpeg at the size it is drawn.
#pragma once

#include <QByteArray>
#include <QImage>
#include <future>
#include <stdexcept>
#include <vector>

namespace platform {

class JpegError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JpegImage {
public:
    explicit JpegImage(QByteArray data, QString name = QString());

    // The picture stretched to size, made on the first call for that size and
    // kept: shrunk while it is decoded, or, drawn larger than it is, decoded
    // and smooth-scaled once. No full-size copy is kept.
    // Throws JpegError for data that libjpeg cannot read.
    QImage scaled(const QSize &size);
    // Starts making the picture at size on a thread of its own, for the first
    // scaled(size) to take when it is ready; its JpegError is thrown there.
    void prepare(const QSize &size);
    // How many sizes have been made so far.
    int scaledCount() const { return int(m_scaled.size()); }

private:
    const QImage *made(const QSize &size) const;   // the picture at size, when made already

    QByteArray m_data;
    QString m_name;
    std::vector<QImage> m_scaled;            // one per size asked for
    QSize m_preparedSize;
    std::future<QImage> m_prepared;          // waits, when destroyed, for a picture still in the making
};

// Decodes JPEG bytes with libjpeg into an RGB32 picture; throws JpegError
// naming `name` on failure. Given a size no larger than the picture either
// way, the rows are shrunk to it by area averaging as they are decoded, and
// the full-size picture is never held; otherwise the picture comes full size.
QImage decodeJpeg(const QByteArray &data, const QString &name, const QSize &shrinkTo = QSize());

} // namespace platform
