// Files built into the program: their bytes where they lie, and their pictures.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace platform {

// The bytes of a resource, not copied when it is stored uncompressed.
QByteArray resourceBytes(const QString &path);

// A picture of a format Qt reads itself ("PNG", "BMP"), read without
// loading the image-format plugins to ask them about it.
QImage resourceImage(const QString &path, const char *format);

} // namespace platform
