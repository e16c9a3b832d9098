// Baseline JPEG decoding with libjpeg, shrunk while decoding where asked; any libjpeg complaint is a JpegError.
#include "platform/jpegimage.h"
#include "platform/rowshrinker.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <mutex>
#include <optional>

namespace platform {

namespace {

struct ErrorManager {
    jpeg_error_mgr pub;         // first, so libjpeg's pointer to it is a pointer to the whole
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg must never call exit(); control goes back to the setjmp of the running step.
void errorExit(j_common_ptr cinfo)
{
    auto *err = reinterpret_cast<ErrorManager *>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

// Warnings (level -1) report damaged data, such as a premature end of the
// file; a damaged picture is refused rather than shown half grey.
void emitMessage(j_common_ptr cinfo, int level)
{
    if (level < 0)
        errorExit(cinfo);
}

// Four bytes a pixel in the order of QImage::Format_RGB32 (0xffRRGGBB in a
// native 32-bit word), with the fourth byte set opaque by libjpeg.
constexpr J_COLOR_SPACE kRgb32Space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;

// The two functions below run libjpeg. Each returns false, with err.message
// set, when libjpeg gives up. No object with a destructor may live in their
// frames across the libjpeg calls, since a failure leaves them by longjmp.

bool readHeader(jpeg_decompress_struct &cinfo, ErrorManager &err, const QByteArray &data)
{
    if (setjmp(err.jump))
        return false;
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char *>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&cinfo, TRUE);
    cinfo.out_color_space = kRgb32Space;
    return true;
}

// Rows go into image, or through shrinker when there is one.
bool readRows(jpeg_decompress_struct &cinfo, ErrorManager &err, QImage &image, RowShrinker *shrinker)
{
    if (setjmp(err.jump))
        return false;
    jpeg_start_decompress(&cinfo);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = shrinker ? shrinker->nextRow() : image.scanLine(static_cast<int>(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &row, 1);
        if (shrinker)
            shrinker->addRow();
    }
    jpeg_finish_decompress(&cinfo);
    return true;
}

} // namespace

QImage decodeJpeg(const QByteArray &data, const QString &name, const QSize &shrinkTo)
{
    jpeg_decompress_struct cinfo{};
    ErrorManager err{};
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = errorExit;
    err.pub.emit_message = emitMessage;

    QImage image;
    std::optional<RowShrinker> shrinker;
    bool ok = readHeader(cinfo, err, data);
    if (ok) {
        const QSize picture(static_cast<int>(cinfo.image_width), static_cast<int>(cinfo.image_height));
        if (!shrinkTo.isEmpty() && shrinkTo.width() <= picture.width() && shrinkTo.height() <= picture.height())
            shrinker.emplace(picture, shrinkTo);
        else
            image = QImage(picture, QImage::Format_RGB32);
        if (!shrinker && image.isNull()) {
            std::snprintf(err.message, sizeof err.message, "Picture too large (%d x %d)", picture.width(),
                          picture.height());
            ok = false;
        }
    }
    ok = ok && readRows(cinfo, err, image, shrinker ? &*shrinker : nullptr);
    jpeg_destroy_decompress(&cinfo);
    if (!ok) {
        const QString picture = name.isEmpty() ? QStringLiteral("(unnamed)") : name;
        throw JpegError(QStringLiteral("Cannot read the picture %1: %2")
                            .arg(picture, QString::fromLocal8Bit(err.message))
                            .toStdString());
    }
    return shrinker ? shrinker->result() : image;
}

namespace {

// Shrunk while decoding; only a picture drawn larger than it is decoded whole,
// and that copy lives only until the enlarged one exists.
QImage decodeScaled(const QByteArray &data, const QString &name, const QSize &size)
{
    const QImage decoded = decodeJpeg(data, name, size);
    if (decoded.size() == size)
        return decoded;
    return decoded.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// Every window of a process shows the same pictures at the same sizes, and a
// host that builds a device for each of many runs would decode them again
// each time: each picture is made once a size. The result depends on nothing
// but the bytes and the size, so no window can see what another did.
class MadeOnce {
public:
    // The picture, when made already.
    std::optional<QImage> find(const QByteArray &data, const QSize &size)
    {
        const std::lock_guard<std::mutex> hold(m_lock);
        for (const Made &m : m_made)
            if (m.size == size && m.data == data)
                return m.image;
        return std::nullopt;
    }

    QImage make(const QByteArray &data, const QString &name, const QSize &size)
    {
        if (std::optional<QImage> image = find(data, size))
            return *image;
        QImage image = decodeScaled(data, name, size);   // a failure throws and is not kept
        const std::lock_guard<std::mutex> hold(m_lock);
        m_made.push_back({data, size, image});
        return image;
    }

private:
    struct Made {
        QByteArray data;
        QSize size;
        QImage image;
    };
    std::mutex m_lock;                       // pictures are made on threads of their own too
    std::vector<Made> m_made;
};

MadeOnce &madeOnce()
{
    static MadeOnce made;
    return made;
}

QImage makeScaled(const QByteArray &data, const QString &name, const QSize &size)
{
    return madeOnce().make(data, name, size);
}

} // namespace

JpegImage::JpegImage(QByteArray data, QString name) : m_data(std::move(data)), m_name(std::move(name)) {}

const QImage *JpegImage::made(const QSize &size) const
{
    for (const QImage &image : m_scaled)
        if (image.size() == size)
            return &image;
    return nullptr;
}

QImage JpegImage::scaled(const QSize &size)
{
    if (const QImage *image = made(size))
        return *image;
    const bool prepared = m_prepared.valid() && m_preparedSize == size;
    m_scaled.push_back(prepared ? m_prepared.get() : makeScaled(m_data, m_name, size));
    return m_scaled.back();
}

void JpegImage::prepare(const QSize &size)
{
    if (made(size))
        return;
    if (m_prepared.valid())
        m_prepared.wait();   // one picture in the making at a time
    m_preparedSize = size;
    // A picture made already needs no thread: it is taken when asked for.
    const auto when = madeOnce().find(m_data, size) ? std::launch::deferred : std::launch::async;
    m_prepared = std::async(when, makeScaled, m_data, m_name, size);
}

} // namespace platform
