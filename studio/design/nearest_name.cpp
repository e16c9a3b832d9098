// Edit distance with swapped neighbours counted as one edit (optimal string alignment): a
// designer's slips are mostly a letter wrong, missing, extra or two letters swapped.
#include "studio/design/nearest_name.h"

#include <algorithm>
#include <vector>

namespace studio {

namespace {

int editDistance(const QString &a, const QString &b)
{
    const int n = int(a.size()), m = int(b.size());
    // Three rows of the table: two back for a swap, one back, and this one.
    std::vector<int> before(std::size_t(m + 1)), last(std::size_t(m + 1)), row(std::size_t(m + 1));
    for (int j = 0; j <= m; ++j)
        last[std::size_t(j)] = j;
    for (int i = 1; i <= n; ++i) {
        row[0] = i;
        for (int j = 1; j <= m; ++j) {
            const auto J = std::size_t(j);
            const int change = a[i - 1] == b[j - 1] ? 0 : 1;
            row[J] = std::min({last[J] + 1, row[J - 1] + 1, last[J - 1] + change});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                row[J] = std::min(row[J], before[J - 2] + 1);
        }
        std::swap(before, last);
        std::swap(last, row);
    }
    return last[std::size_t(m)];
}

} // namespace

QString nearestName(const QString &typed, const QStringList &known)
{
    if (known.contains(typed))
        return {};
    const QString folded = typed.toCaseFolded();
    QString nearest;
    int best = 0;
    for (const QString &name : known) {
        const int d = editDistance(folded, name.toCaseFolded());
        if (d <= std::max<int>(1, int(name.size()) / 3) && (nearest.isEmpty() || d < best)) {
            nearest = name;
            best = d;
        }
    }
    return nearest;
}

} // namespace studio
