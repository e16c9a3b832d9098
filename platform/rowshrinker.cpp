// Area-averaging shrink, one source row at a time: down in whole numbers, across in floating point.
#include "platform/rowshrinker.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

constexpr quint16 kOne = 4096;   // a whole weight

// A pixel's four sums, or four weighed values, side by side: each step
// across a line is one vector operation on any x86-64.
using Ints = qint32 __attribute__((vector_size(16)));
using Floats = float __attribute__((vector_size(16)));

Floats loadFloats(const quint32 *from)
{
    Ints v;
    std::memcpy(&v, from, sizeof v);
    return __builtin_convertvector(v, Floats);
}

// The three loops below run most of the decoding time of a large photograph.
// Each is compiled twice, for AVX2 and for any x86-64, and the processor's
// own kind is chosen when the program loads. They are free functions so that
// their first declaration carries the attribute, as clang requires.
#define HP_EVERY_X86 __attribute__((target_clones("avx2", "default")))

// A row's bytes times its weight, into the sums or starting them. Sixteen-bit
// factors: the compiler multiplies eight bytes at a time.
HP_EVERY_X86 void weighDown(const uchar *row, quint32 *sum, size_t n, quint16 weight, bool first)
{
    if (first)
        for (size_t i = 0; i < n; ++i)
            sum[i] = quint32(quint16(row[i]) * weight);
    else
        for (size_t i = 0; i < n; ++i)
            sum[i] += quint32(quint16(row[i]) * weight);
}

// Each output pixel's columns weighed and summed, four bytes at a time.
HP_EVERY_X86 void sumAcross(const quint32 *sums, const std::vector<int> &firsts, const Floats *weights, int width,
                            float *level)
{
    for (const int first : firsts) {
        const quint32 *sum = sums + size_t(first) * 4;
        Floats total = Floats{} + 0.5f;   // cut to a whole below: rounds to nearest
        for (int k = 0; k < width; ++k)
            total += loadFloats(sum + 4 * k) * weights[k];
        weights += width;
        std::memcpy(level, &total, sizeof total);
        level += 4;
    }
}

HP_EVERY_X86 void toBytes(const float *levels, uchar *out, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        out[i] = uchar(int(levels[i]));
}

} // namespace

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
    : m_lines(spans(source.height(), output.height())),
      m_row(size_t(source.width()) * 4),
      m_levels(size_t(output.width()) * 4),
      m_output(output, QImage::Format_RGB32)
{
    const std::vector<Span> columns = spans(source.width(), output.width());
    for (const Span &c : columns)
        m_columnWidth = std::max(m_columnWidth, int(c.weights.size()));
    m_columnWeights.assign(columns.size() * size_t(m_columnWidth), Floats{});
    for (size_t o = 0; o < columns.size(); ++o) {
        m_columnFirst.push_back(columns[o].first);
        // Both weights at once, across and down: the sum of a line comes out in levels.
        for (size_t k = 0; k < columns[o].weights.size(); ++k)
            m_columnWeights[o * m_columnWidth + k] = Floats{} + float(columns[o].weights[k]) / float(kOne * kOne);
    }
    m_sum.assign((size_t(source.width()) + size_t(m_columnWidth)) * 4, 0);
}

// Down first, on whole rows of bytes (a loop the compiler runs several bytes
// at a time), in whole numbers: 255 times a weight of 4096 fits 20 bits. Then
// across once for each finished output line, in floating point, where those
// sums are still exact and a line's values come out in levels.
void RowShrinker::addRow()
{
    // This row adds to the line it lies in, and to the next one when it
    // straddles their border; the first row of a line starts its sums afresh.
    const int line = m_sourceLine++;
    while (m_outputLine < int(m_lines.size())) {
        const Span &span = m_lines[m_outputLine];
        const int index = line - span.first;
        if (index < 0 || index >= int(span.weights.size()))
            break;
        weighDown(m_row.data(), m_sum.data(), m_row.size(), span.weights[index], index == 0);
        if (index + 1 < int(span.weights.size()))
            break;
        sumAcross(m_sum.data(), m_columnFirst, m_columnWeights.data(), m_columnWidth, m_levels.data());
        // To bytes in a pass of their own, which the compiler runs many bytes at a time.
        toBytes(m_levels.data(), m_output.scanLine(m_outputLine++), m_levels.size());
    }
}

} // namespace platform
