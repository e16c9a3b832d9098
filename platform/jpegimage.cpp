// Baseline JPEG decoding with libjpeg, with every libjpeg error or warning turned into a JpegError.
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

// Runs libjpeg on data into image. Returns false, with err.message set, when
// libjpeg gives up. No object with a destructor may live in this frame across
// the libjpeg calls, since a failure leaves them by longjmp.
bool decodeInto(jpeg_decompress_struct &cinfo, ErrorManager &err, const QByteArray &data, QImage &image)
{
    if (setjmp(err.jump))
        return false;
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char *>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&cinfo, TRUE);
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);

    image = QImage(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height),
                   QImage::Format_RGB888);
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

QImage decodeJpeg(const QByteArray &data, const QString &name)
{
    jpeg_decompress_struct cinfo{};
    ErrorManager err{};
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = errorExit;
    err.pub.emit_message = emitMessage;

    QImage image;
    const bool ok = decodeInto(cinfo, err, data, image);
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

const QImage &JpegImage::image()
{
    if (m_image.isNull())
        m_image = decodeJpeg(m_data, m_name);
    return m_image;
}

} // namespace platform
