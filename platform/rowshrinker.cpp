// Area-averaging shrink, one source row at a time, in fixed point.
#include "platform/rowshrinker.h"

#include <algorithm>

namespace platform {

namespace {
constexpr quint16 kOne = 4096;   // a whole weight
}

// Output pixel o covers source pixels o * source / output up to
// (o + 1) * source / output; counted in units of 1 / output of a source pixel,
// every bound is a whole number. A pixel's weight is the rounded share of the
// span up to its end less that up to its start, so the weights add up to a
// whole exactly and none is negative.
std::vector<RowShrinker::Span> RowShrinker::spans(int source, int output)
{
    std::vector<Span> result(output);
    for (int o = 0; o < output; ++o) {
        const qint64 begin = qint64(o) * source, end = qint64(o + 1) * source;
        const auto shareUpTo = [&](qint64 bound) { return ((bound - begin) * kOne + source / 2) / source; };
        Span &span = result[o];
        span.first = int(begin / output);
        for (qint64 i = span.first; i * output < end; ++i) {
            const qint64 from = std::max(begin, i * output), to = std::min(end, (i + 1) * output);
            span.weights.push_back(quint16(shareUpTo(to) - shareUpTo(from)));
        }
    }
    return result;
}

RowShrinker::RowShrinker(QSize source, QSize output)
    : m_columns(spans(source.width(), output.width())),
      m_lines(spans(source.height(), output.height())),
      m_row(size_t(source.width()) * 4),
      m_sum(size_t(source.width()) * 4),
      m_output(output, QImage::Format_RGB32)
{
}

// Down first, on whole rows of bytes (a loop the compiler runs several bytes
// at a time), then across once for each finished output line. Every sum keeps
// 24 bits of fraction: 255 times two weights of 4096 still fits 32 bits.
void RowShrinker::addRow()
{
    // This row adds to the line it lies in, and to the next one when it
    // straddles their border.
    const int line = m_sourceLine++;
    while (m_outputLine < int(m_lines.size())) {
        const Span &span = m_lines[m_outputLine];
        const int index = line - span.first;
        if (index < 0 || index >= int(span.weights.size()))
            break;
        // Sixteen-bit factors: the compiler multiplies eight bytes at a time.
        const quint16 weight = span.weights[index];
        const uchar *row = m_row.data();
        quint32 *sum = m_sum.data();
        for (size_t i = 0, n = m_sum.size(); i < n; ++i)
            sum[i] += quint32(quint16(row[i]) * weight);
        if (index + 1 < int(span.weights.size()))
            break;
        finishLine();
    }
}

void RowShrinker::finishLine()
{
    uchar *out = m_output.scanLine(m_outputLine++);
    for (const Span &column : m_columns) {
        const quint32 *sum = m_sum.data() + size_t(column.first) * 4;
        quint32 total[4] = {1u << 23, 1u << 23, 1u << 23, 1u << 23};   // rounds to nearest
        for (quint32 weight : column.weights) {
            for (int byte = 0; byte < 4; ++byte)
                total[byte] += sum[byte] * weight;
            sum += 4;
        }
        for (int byte = 0; byte < 4; ++byte)
            *out++ = uchar(total[byte] >> 24);
    }
    std::fill(m_sum.begin(), m_sum.end(), 0);
}

} // namespace platform
