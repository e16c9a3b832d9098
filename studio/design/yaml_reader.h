// What every part of a design file's reader shares: problems kept at their
// line and column, texts, numbers, choices, maps read each key once, and the
// nearest known name for a mistyped one.
#pragma once

#include "studio/design/design_yaml.h"
#include "studio/design/nearest_name.h"

#include <QHash>
#include <QStringList>
#include <optional>
#include <yaml-cpp/yaml.h>

namespace studio {

// "; did you mean NAME?" where a known name is near what was typed, with NAME as `shown` writes
// it there; else `otherwise`.
QString didYouMean(const QString &typed, const QStringList &known, const QString &otherwise = {});
template <typename Shown>
QString didYouMean(const QString &typed, const QStringList &known, const QString &otherwise, Shown shown);

class YamlReader {
public:
    std::vector<DesignProblem> problems;
    std::vector<DesignProblem> warnings;

    void error(const YAML::Node &node, const QString &message);
    void warning(const YAML::Node &node, const QString &message);
    std::optional<QString> text(const YAML::Node &node, const QString &what);
    std::optional<int> number(const YAML::Node &node, const QString &what, int minimum, int maximum);
    // The index of the name given in `names`; an error at the node where it is none of them.
    std::optional<int> choice(const YAML::Node &node, const QString &what, const QStringList &names);

    // The entries of a map, each key once: a key named again is an error at its place, naming the first.
    template <typename Entry> void entries(const YAML::Node &node, const QString &what, Entry entry);

protected:
    // The node's place; a value left out has the place of what follows it: its key's stands for it.
    DesignProblem at(const YAML::Node &node, const QString &message) const;

    YAML::Mark m_key;                        // the key of the map's value being read
    YAML::Node m_value;                      // and that value
};

template <typename Shown>
QString didYouMean(const QString &typed, const QStringList &known, const QString &otherwise, Shown shown)
{
    const QString near = nearestName(typed, known);
    return near.isEmpty() ? otherwise : QString("; did you mean %1?").arg(shown(near));
}

template <typename Entry> void YamlReader::entries(const YAML::Node &node, const QString &what, Entry entry)
{
    if (!node.IsMap())
        return error(node, QString("%1 must be a map of names and values").arg(what));
    QHash<QString, int> seen;                // each key's line
    for (auto it = node.begin(); it != node.end(); ++it) {
        const std::optional<QString> key = text(it->first, "a name");
        if (!key)
            continue;
        const int line = std::max(it->first.Mark().line, 0) + 1;
        if (seen.contains(*key)) {
            error(it->first, QString("'%1' is named twice; first on line %2").arg(*key).arg(seen.value(*key)));
            continue;
        }
        seen.insert(*key, line);
        m_key = it->first.Mark();
        m_value.reset(it->second);
        entry(*key, it->first, it->second);
    }
}

} // namespace studio
