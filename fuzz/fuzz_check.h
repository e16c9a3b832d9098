// What the fuzz targets share: a failed property stops the run with a message.
#pragma once

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <cstdio>
#include <cstdlib>

// Like an assertion, but kept in optimised builds: a broken property is a
// finding, reported with the text that shows it.
#define FUZZ_CHECK(condition, detail) \
    do { \
        if (!(condition)) { \
            const QByteArray failure_ = QString(detail).toUtf8(); \
            std::fprintf(stderr, "%s:%d: %s\n", __FILE__, __LINE__, #condition); \
            std::fwrite(failure_.constData(), 1, size_t(failure_.size()), stderr); \
            std::fputc('\n', stderr); \
            std::abort(); \
        } \
    } while (0)

// Splits the fuzzer's bytes: leading lines for names and values, the rest
// as a document.
struct FuzzInput {
    QByteArray bytes;

    FuzzInput(const uint8_t *data, size_t size) : bytes(reinterpret_cast<const char *>(data), qsizetype(size)) {}

    // The text up to the next line break, which is consumed.
    QByteArray line()
    {
        const qsizetype nl = bytes.indexOf('\n');
        const QByteArray head = nl < 0 ? bytes : bytes.left(nl);
        bytes = nl < 0 ? QByteArray() : bytes.mid(nl + 1);
        return head;
    }

    // One byte, 0 when none is left.
    unsigned char byte()
    {
        if (bytes.isEmpty())
            return 0;
        const unsigned char b = uchar(bytes.at(0));
        bytes.remove(0, 1);
        return b;
    }
};

// A reader's error as the studio's readers give it: "FILE:LINE:COLUMN: what is wrong".
inline bool namesItsPlace(const QString &message, const QString &file)
{
    static const QRegularExpression place("^(.*?):[1-9][0-9]*:[1-9][0-9]*: .");
    const QRegularExpressionMatch m = place.match(message);
    return m.hasMatch() && m.captured(1) == file;
}
