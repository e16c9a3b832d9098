// Files built into the program: bytes without a copy, pictures without the image plugins.
#include "platform/resources.h"

#include <QImageReader>
#include <QResource>

namespace platform {

QByteArray resourceBytes(const QString &path) { return QResource(path).uncompressedData(); }

QImage resourceImage(const QString &path, const char *format)
{
    // Left to detect the format, the reader would load every plugin to ask
    // whether it reads this one too.
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

} // namespace platform
