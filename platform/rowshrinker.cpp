// Area-averaging shrink, one source row at a time, in fixed point.
#include "platform/rowshrinker.h"

#include <algorithm>

namespace platform {

namespace {
constexpr quint32 kOne = 4096;   // a whole weight
}

// Output pixel o covers source pixels o * source / output up to
// (o + 1) * source / output; counted in units of 1 / output of a source pixel,
// every bound is a whole number and the weights are exact before rounding.
std::vector<RowShrinker::Span> RowShrinker::spans(int source, int output)
{
    std::vector<Span> result(output);
    for (int o = 0; o < output; ++o) {
        const qint64 begin = qint64(o) * source, end = qint64(o + 1) * source;
        Span &span = result[o];
        span.first = int(begin / output);
        quint32 given = 0;
        for (qint64 i = span.first; i * output < end; ++i) {
            const qint64 overlap = std::min(end, (i + 1) * output) - std::max(begin, i * output);
            const auto weight = quint32((overlap * kOne + source / 2) / source);
            span.weights.push_back(weight);
            given += weight;
        }
        span.weights.back() += kOne - given;   // rounding leaves the total whole
    }
    return result;
}

RowShrinker::RowShrinker(QSize source, QSize output)
    : m_columns(spans(source.width(), output.width())),
      m_lines(spans(source.height(), output.height())),
      m_row(size_t(source.width()) * 4),
      m_across(size_t(output.width()) * 3),
      m_sum(size_t(output.width()) * 3),
      m_output(output, QImage::Format_RGB32)
{
}

void RowShrinker::addRow()
{
    // Across.
    const auto *pixels = reinterpret_cast<const QRgb *>(m_row.data());
    quint32 *across = m_across.data();
    for (const Span &column : m_columns) {
        quint32 blue = 0, green = 0, red = 0;
        const QRgb *p = pixels + column.first;
        for (quint32 weight : column.weights) {
            blue += quint32(qBlue(*p)) * weight;
            green += quint32(qGreen(*p)) * weight;
            red += quint32(qRed(*p)) * weight;
            ++p;
        }
        *across++ = blue;
        *across++ = green;
        *across++ = red;
    }

    // Down: this row adds to the line it lies in, and to the next one when it
    // straddles their border.
    const int line = m_sourceLine++;
    while (m_outputLine < int(m_lines.size())) {
        const Span &span = m_lines[m_outputLine];
        const int index = line - span.first;
        if (index < 0 || index >= int(span.weights.size()))
            break;
        const quint32 weight = span.weights[index];
        for (size_t i = 0; i < m_sum.size(); ++i)
            m_sum[i] += m_across[i] * weight;
        if (index + 1 < int(span.weights.size()))
            break;
        // The line is complete: 24 bits of fraction in every sum.
        auto *out = reinterpret_cast<QRgb *>(m_output.scanLine(m_outputLine++));
        for (size_t i = 0; i < m_sum.size(); i += 3, ++out)
            *out = qRgb(int((m_sum[i + 2] + (1u << 23)) >> 24), int((m_sum[i + 1] + (1u << 23)) >> 24),
                        int((m_sum[i] + (1u << 23)) >> 24));
        std::fill(m_sum.begin(), m_sum.end(), 0);
    }
}

} // namespace platform
