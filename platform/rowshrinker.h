// Shrinks a picture by area averaging as its rows arrive, without holding the picture whole.
#pragma once

#include <QImage>
#include <vector>

namespace platform {

// Each output pixel is the average of the source area it covers, every
// source pixel weighed by the part of it that lies inside: the picture a
// smooth scaling of the whole source gives, to within a level. Only one
// source row is held at a time.
class RowShrinker {
public:
    // The output must be no larger than the source in either direction.
    RowShrinker(QSize source, QSize output);

    // Where the next source row goes: source.width() opaque pixels of
    // QImage::Format_RGB32. Each byte is averaged on its own, so the output
    // keeps the layout and stays opaque.
    uchar *nextRow() { return m_row.data(); }
    // Takes in the row written at nextRow(); rows come top to bottom.
    void addRow();
    QImage result() const { return m_output; }

private:
    // A run of source pixels that make up one output pixel, with their weights.
    struct Span {
        int first = 0;
        std::vector<quint16> weights;   // in 1/4096ths, summing to 4096
    };
    static std::vector<Span> spans(int source, int output);

    // The columns' spans, all padded with zero weights to the longest, so
    // that one loop of fixed shape serves every output pixel.
    std::vector<int> m_columnFirst;
    using Floats = float __attribute__((vector_size(16)));   // one weight for each of a pixel's bytes
    std::vector<Floats> m_columnWeights;     // m_columnWidth for each output column
    int m_columnWidth = 0;
    std::vector<Span> m_lines;
    std::vector<uchar> m_row;
    std::vector<float> m_levels;             // the finished line's bytes, before they are cut to whole levels
    // The output line being gathered, still source bytes wide, followed by
    // zeros for the padded spans of the last columns.
    std::vector<quint32> m_sum;
    int m_sourceLine = 0;
    int m_outputLine = 0;
    QImage m_output;
};

} // namespace platform
