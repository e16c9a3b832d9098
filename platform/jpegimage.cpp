// Baseline JPEG decoding with libjpeg, scaled while decoding where asked; every libjpeg error or warning is a JpegError.
#include "platform/jpegimage.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace platform {

namespace {

struct ErrorManager {
    jpeg_error_mgr pub;         // first, so libjpeg's pointer to it is a pointer to the whole
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg must never call exit(); control goes back to the setjmp in decodeInto.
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

// Sets the smallest scale n/8 that gives whole pixels and reaches atLeast in
// both directions; 8/8 (full size) when atLeast is empty or no smaller scale
// does. A scale that leaves a part of a pixel would have libjpeg round it up to
// a whole one, and the picture, stretched by that part, would shift by up to
// half a pixel once drawn in its box.
void chooseScale(jpeg_decompress_struct &cinfo, const QSize &atLeast)
{
    cinfo.scale_denom = 8;
    cinfo.scale_num = 8;
    if (atLeast.isEmpty())
        return;
    for (unsigned n = 1; n < 8; ++n) {
        const unsigned width = cinfo.image_width * n, height = cinfo.image_height * n;
        if (width % 8 == 0 && height % 8 == 0 && width / 8 >= unsigned(atLeast.width())
            && height / 8 >= unsigned(atLeast.height())) {
            cinfo.scale_num = n;
            return;
        }
    }
}

// Runs libjpeg on data into image. Returns false, with err.message set, when
// libjpeg gives up. No object with a destructor may live in this frame across
// the libjpeg calls, since a failure leaves them by longjmp.
bool decodeInto(jpeg_decompress_struct &cinfo, ErrorManager &err, const QByteArray &data, const QSize &atLeast,
                QImage &image)
{
    if (setjmp(err.jump))
        return false;
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char *>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&cinfo, TRUE);
    cinfo.out_color_space = kRgb32Space;
    chooseScale(cinfo, atLeast);
    jpeg_start_decompress(&cinfo);

    image = QImage(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height),
                   QImage::Format_RGB32);
    if (image.isNull()) {
        std::snprintf(err.message, sizeof err.message, "Picture too large (%u x %u)", cinfo.output_width,
                      cinfo.output_height);
        return false;
    }
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = image.scanLine(static_cast<int>(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    return true;
}

} // namespace

QImage decodeJpeg(const QByteArray &data, const QString &name, const QSize &atLeast)
{
    jpeg_decompress_struct cinfo{};
    ErrorManager err{};
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = errorExit;
    err.pub.emit_message = emitMessage;

    QImage image;
    const bool ok = decodeInto(cinfo, err, data, atLeast, image);
    jpeg_destroy_decompress(&cinfo);
    if (!ok) {
        const QString picture = name.isEmpty() ? QStringLiteral("(unnamed)") : name;
        throw JpegError(QStringLiteral("Cannot read the picture %1: %2")
                            .arg(picture, QString::fromLocal8Bit(err.message))
                            .toStdString());
    }
    return image;
}

JpegImage::JpegImage(QByteArray data, QString name) : m_data(std::move(data)), m_name(std::move(name)) {}

QImage JpegImage::scaled(const QSize &size)
{
    for (const QImage &made : m_scaled)
        if (made.size() == size)
            return made;
    // The decoded copy lives only until the scaled one exists.
    const QImage decoded = decodeJpeg(m_data, m_name, size);
    m_scaled.push_back(decoded.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    return m_scaled.back();
}

} // namespace platform
