// Rows found by yaml-cpp's nodes and measured by YamlText; a row's new text from the writer's own
// spelling of one row.
#include "studio/design/key_parts_patch.h"
#include "studio/design/design_keys.h"

namespace studio {

// Rows are matched by index, not by content: dropping the first of three different rows rewrites
// the first two and removes the third. Offsets all refer to the text as read; the edits ascend
// without overlap, though one may start where the one before it ends.
std::vector<TextEdit> listEdits(const YamlText &yaml, const YAML::Node &list, bool flow, const QByteArrayList &was,
                                const QByteArrayList &now)
{
    flow = flow || YamlText::isFlow(list);
    std::vector<TextEdit> edits;
    // For a block list this is the column of its dashes: it bounds where a row's text ends and
    // indents the rows added.
    const int indent = yaml.column(list);
    const qsizetype kept = std::min(was.size(), now.size());
    const auto end = [&](qsizetype i) { return yaml.nodeEnd(list[std::size_t(i)], flow, indent); };
    for (qsizetype i = 0; i < kept; ++i)
        if (was[i] != now[i])
            edits.push_back({yaml.at(list[std::size_t(i)]), end(i), now[i]});
    // No row is left to keep. A flow list keeps its brackets and loses what is between; a block
    // list is nothing but its rows, and would read as null without the `[]` put in their place.
    if (kept == 0 && !was.isEmpty()) {
        edits.push_back({flow ? yaml.at(list[0]) : yaml.at(list), end(was.size() - 1), flow ? "" : "[]"});
    } else if (was.size() > now.size()) {
        // From A, B, C to A, the cut runs from A's end to C's: a flow list loses the commas
        // between as well, a block list whole lines, while a comment beside A stays.
        const int from = flow ? end(kept - 1) : yaml.lineEnd(end(kept - 1));
        edits.push_back({from, flow ? end(was.size() - 1) : yaml.lineEnd(end(was.size() - 1)), {}});
    }
    QByteArray added;
    for (qsizetype i = kept; i < now.size(); ++i)
        added += (flow ? QByteArray(i == 0 ? "" : ", ") : yaml.eol() + QByteArray(indent, ' ') + "- ") + now[i];
    if (!added.isEmpty()) {
        // A list without rows is written `[]`, so the first one goes just after the opening
        // bracket.
        const int where = was.isEmpty() ? yaml.at(list) + 1 : flow ? end(kept - 1) : yaml.lineEnd(end(kept - 1));
        edits.push_back({where, where, added});
    }
    return edits;
}

namespace {

// A list of the design's rows as the writer spells each; none where the design gives none.
template <class Row>
std::optional<QByteArrayList> rowsYaml(const std::optional<std::vector<Row>> &rows, QByteArray (*yaml)(const Row &))
{
    if (!rows)
        return std::nullopt;
    QByteArrayList spelled;
    for (const Row &row : *rows)
        spelled << yaml(row);
    return spelled;
}

} // namespace

std::vector<TextEdit> keyPartEdits(const YamlText &yaml, const QByteArray &text, const YAML::Node &root,
                                   const Design &before, const Design &after)
{
    const struct {
        const char *name;
        std::optional<QByteArrayList> was, now;
    } parts[] = {
        {"keys", rowsYaml(before.keys, keyRowYaml), rowsYaml(after.keys, keyRowYaml)},
        {"availability", rowsYaml(before.availability, availabilityRowYaml),
         rowsYaml(after.availability, availabilityRowYaml)},
    };
    std::vector<TextEdit> edits;
    QByteArray appended;
    for (const auto &part : parts) {
        if (part.was == part.now)
            continue;
        // `value` stays null where the file lacks the section; null is no sequence, so the new
        // rows go to `appended`.
        YAML::Node key, value;
        for (auto it = root.begin(); it != root.end(); ++it)
            if (it->first.IsScalar() && it->first.Scalar() == part.name) {
                key = it->first;
                value = it->second;
            }
        if (!part.now) {
            // Back to the device's own: the section goes, with its lines.
            const int from = yaml.at(key) - yaml.column(key);
            int to = yaml.lineEnd(yaml.nodeEnd(value, YamlText::isFlow(root), yaml.column(root)));
            to = text.indexOf('\n', to) < 0 ? int(text.size()) : int(text.indexOf('\n', to)) + 1;
            edits.push_back({from, to, {}});
        } else if (key.IsDefined() && value.IsSequence()) {
            const std::vector<TextEdit> rows =
                listEdits(yaml, value, YamlText::isFlow(root), part.was.value_or(QByteArrayList()), *part.now);
            edits.insert(edits.end(), rows.begin(), rows.end());
        } else {
            appended += part.name + QByteArray(":") + yaml.eol();
            for (const QByteArray &row : *part.now)
                appended += "  - " + row + yaml.eol();
        }
    }
    // One edit serves both sections, so a missing final line break is added once, before the first
    // of them.
    if (!appended.isEmpty()) {
        const bool ended = text.isEmpty() || text.endsWith('\n');
        edits.push_back({int(text.size()), int(text.size()), (ended ? QByteArray() : yaml.eol()) + appended});
    }
    // These follow the order of `parts`, not of offsets: with availability above keys in the file,
    // the offsets can go down.
    return edits;
}

} // namespace studio
