// A quoted scalar ends at its closing quote, a flow collection at its closing bracket, a plain
// scalar at a flow indicator, a comment or a line no deeper than its parent's, a block scalar at
// such a line, a block collection where its last child does.
#include "studio/design/yaml_extent.h"

#include <algorithm>
#include <vector>

namespace studio {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool isFlowIndicator(char c) { return c == ',' || c == '[' || c == ']' || c == '{' || c == '}'; }

} // namespace

YamlText::YamlText(const QByteArray &text)
    : m_text(text), m_bom(text.startsWith("\xEF\xBB\xBF") ? 3 : 0), m_eol(text.contains("\r\n") ? "\r\n" : "\n")
{
}

bool YamlText::commentAt(int i) const { return m_text[i] == '#' && (i == 0 || isBlank(m_text[i - 1])); }

int YamlText::lineEnd(int i) const
{
    int end = int(m_text.indexOf('\n', i));
    if (end < 0)
        end = int(m_text.size());
    return end > i && m_text[end - 1] == '\r' ? end - 1 : end;
}

int YamlText::nextLine(int i) const
{
    const int end = int(m_text.indexOf('\n', i));
    return end < 0 ? int(m_text.size()) : end + 1;
}

// The indentation of the line starting at i; -1 for a blank line.
int YamlText::indentOf(int i) const
{
    int n = 0;
    while (ch(i + n) == ' ')
        ++n;
    return ch(i + n) == '\n' || ch(i + n) == '\r' ? -1 : n;
}

bool YamlText::firstOnItsLine(int i) const
{
    const int start = i == 0 ? 0 : int(m_text.lastIndexOf('\n', i - 1)) + 1;
    return indentOf(start) == i - start;
}

int YamlText::quotedEnd(int i) const
{
    const char quote = m_text[i];
    for (++i; i < m_text.size(); ++i) {
        const char c = m_text[i];
        if ((quote == '"' && c == '\\') || (quote == '\'' && c == quote && ch(i + 1) == quote))
            ++i;                             // an escape, or '' inside single quotes
        else if (c == quote)
            return i + 1;
    }
    return int(m_text.size());
}

// Quotes open a scalar only where one starts: an apostrophe inside a plain word does not.
int YamlText::flowEnd(int i) const
{
    int depth = 0;
    char previous = '[';
    for (; i < m_text.size(); ++i) {
        const char c = m_text[i];
        if ((c == '"' || c == '\'') && (isFlowIndicator(previous) || previous == ':')) {
            i = quotedEnd(i) - 1;
        } else if (commentAt(i)) {
            i = lineEnd(i) - 1;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if ((c == ']' || c == '}') && --depth == 0) {
            return i + 1;
        }
        if (!isBlank(c))
            previous = c;
    }
    return int(m_text.size());
}

int YamlText::plainEnd(int i, bool flow, int indent) const
{
    int end = i;
    for (; i < m_text.size(); ++i) {
        const char c = m_text[i];
        if (commentAt(i) || (flow && isFlowIndicator(c)) ||
            (c == ':' && (isBlank(ch(i + 1)) || (flow && isFlowIndicator(ch(i + 1))))))
            break;
        if (c == '\n' && !flow) {
            const int indentation = indentOf(i + 1);
            if (indentation >= 0 && (indentation <= indent || ch(i + 1 + indentation) == '#'))
                break;
        }
        if (!isBlank(c))
            end = i + 1;
    }
    return end;
}

// The header line (| or >) and the lines below indented past `indent`, blank lines at its end left out.
int YamlText::blockScalarEnd(int i, int indent) const
{
    int end = lineEnd(i);
    for (int line = nextLine(i); line < m_text.size(); line = nextLine(line)) {
        const int indentation = indentOf(line);
        if (indentation >= 0 && indentation <= indent)
            break;
        if (indentation >= 0)
            end = lineEnd(line);
    }
    return end;
}

int YamlText::scalarEnd(const YAML::Node &n, bool flow, int indent) const
{
    const int i = at(n);
    switch (m_text[i]) {
    case '"':
    case '\'': return quotedEnd(i);
    case '|':
    case '>': return blockScalarEnd(i, indent);
    default: return plainEnd(i, flow, indent);
    }
}

// Nodes are copied, never assigned: assigning a yaml-cpp node rewrites the node it refers to.
int YamlText::nodeEnd(const YAML::Node &n, bool flow, int indent) const
{
    if (n.IsScalar())
        return scalarEnd(n, flow, indent);
    if (isFlow(n))
        return flowEnd(at(n));
    std::vector<YAML::Node> children;
    for (auto it = n.begin(); it != n.end(); ++it) {
        if (n.IsMap())
            children.push_back(it->second);
        else
            children.push_back(*it);
    }
    const auto last = std::max_element(children.begin(), children.end(),
                                       [this](const YAML::Node &a, const YAML::Node &b) { return at(a) < at(b); });
    return nodeEnd(*last, false, column(n));
}

} // namespace studio
