// The reader's shared parts: problems at their place, and values checked as they are read.
#include "studio/design/yaml_reader.h"
#include "studio/design/yaml_text.h"

namespace studio {

QString didYouMean(const QString &typed, const QStringList &known, const QString &otherwise)
{
    return didYouMean(typed, known, otherwise, [](const QString &name) { return name; });
}

DesignProblem YamlReader::at(const YAML::Node &node, const QString &message) const
{
    // `is` compares identity, so only the value that entries() is handing on takes its key's mark;
    // a null item of a list keeps its own.
    const YAML::Mark mark = node.IsNull() && node.is(m_value) ? m_key : node.Mark();
    return {std::max(mark.line, 0) + 1, std::max(mark.column, 0) + 1, oneLine(message)};
}

void YamlReader::error(const YAML::Node &node, const QString &message) { problems.push_back(at(node, message)); }
void YamlReader::warning(const YAML::Node &node, const QString &message) { warnings.push_back(at(node, message)); }

std::optional<QString> YamlReader::text(const YAML::Node &node, const QString &what)
{
    // yaml-cpp holds numbers and booleans as scalars too, so `12` reads as "12"; a value left out
    // is null and fails.
    if (node.IsScalar())
        return QString::fromStdString(node.Scalar());
    error(node, QString("%1 must be a text").arg(what));
    return std::nullopt;
}

std::optional<int> YamlReader::number(const YAML::Node &node, const QString &what, int minimum, int maximum)
{
    // This stays false for a list, a map or a null, so they fail just as `1.5` or a number too
    // large for an int does.
    bool ok = false;
    const int n = node.IsScalar() ? QString::fromStdString(node.Scalar()).toInt(&ok) : 0;
    if (ok && n >= minimum && n <= maximum)
        return n;
    error(node, QString("%1 must be a whole number from %2 to %3").arg(what).arg(minimum).arg(maximum));
    return std::nullopt;
}

std::optional<int> YamlReader::choice(const YAML::Node &node, const QString &what, const QStringList &names)
{
    const std::optional<QString> given = text(node, what);
    if (!given)
        return std::nullopt;
    // The match is exact, but nearestName folds case: `Left` for `left` is an error that suggests
    // `left`.
    const int i = int(names.indexOf(*given));
    if (i < 0)
        error(node, QString("%1 must be one of: %2").arg(what, names.join(", ")) + didYouMean(*given, names));
    return i < 0 ? std::nullopt : std::optional(i);
}

} // namespace studio
