// Equal parts of a list of work, so that a CI matrix spreads a run over machines.
#pragma once

#include <QRegularExpression>
#include <QString>
#include <optional>
#include <utility>

namespace studio {

struct Shard {
    int part = 1;                            // from 1
    int parts = 1;
};

// "K/N" with 1 <= K <= N.
inline std::optional<Shard> parseShard(const QString &text)
{
    static const QRegularExpression form("^(\\d{1,6})/(\\d{1,6})$");
    const QRegularExpressionMatch m = form.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const int k = m.captured(1).toInt(), n = m.captured(2).toInt();
    if (k < 1 || k > n)
        return std::nullopt;
    return Shard{k, n};
}

// The [from, to) indices of the shard's part of `size` items in order: the
// parts differ by one item at most, and together they hold each item once.
inline std::pair<std::size_t, std::size_t> shardRange(std::size_t size, Shard shard)
{
    return {size * std::size_t(shard.part - 1) / std::size_t(shard.parts),
            size * std::size_t(shard.part) / std::size_t(shard.parts)};
}

} // namespace studio
