// yaml-cpp says "end of map not found" or "illegal map value" where a tab indents a line; the
// designer needs to hear of the tab.
#include "studio/design/yaml_text.h"

#include <utility>

namespace studio {

namespace {

// The text's nodes, or none and `error` says why and where.
std::optional<YAML::Node> load(const QByteArray &text, DesignProblem &error)
{
    try {
        return YAML::Load(text.toStdString());
    } catch (const YAML::Exception &e) {
        error = {std::max(e.mark.line, 0) + 1, std::max(e.mark.column, 0) + 1, oneLine(QString::fromStdString(e.msg))};
        return std::nullopt;
    }
}

struct Tab {
    qsizetype offset;                        // in the text
    int line, column;                        // from 1
};

// Each tab in the indentation of the text's lines: the blanks before a line's first other
// character, on lines that have one.
std::vector<Tab> indentationTabs(const QByteArray &text)
{
    std::vector<Tab> tabs;
    qsizetype start = 0;
    for (int line = 1; start < text.size(); ++line) {
        qsizetype end = text.indexOf('\n', start);
        if (end < 0)
            end = text.size();
        qsizetype i = start;
        while (i < end && (text[i] == ' ' || text[i] == '\t'))
            ++i;
        const bool blank = i == end || text[i] == '\r';
        for (qsizetype t = start; !blank && t < i; ++t)
            if (text[t] == '\t')
                tabs.push_back({t, line, int(t - start) + 1});
        start = end + 1;
    }
    return tabs;
}

} // namespace

std::optional<YAML::Node> loadYaml(const QByteArray &text, std::vector<DesignProblem> &problems)
{
    DesignProblem error;
    if (std::optional<YAML::Node> root = load(text, error))
        return root;
    // A tab before the error stopped the reading; those after it would stop it too.
    const std::vector<Tab> tabs = indentationTabs(text);
    if (tabs.empty() || tabs.front().line > error.line) {
        problems.push_back(error);
        return std::nullopt;
    }
    QByteArray spaced = text;
    int lastLine = 0;
    for (const Tab &tab : tabs) {
        spaced[tab.offset] = ' ';
        if (std::exchange(lastLine, tab.line) != tab.line)     // one problem a line
            problems.push_back({tab.line, tab.column, "a tab in the indentation: YAML indents with spaces only"});
    }
    // Read again with spaces for the tabs; an error that remains may come of them, and is not said.
    return load(spaced, error);
}

QString oneLine(const QString &message)
{
    QString line;
    for (const QChar c : message) {
        switch (c.category()) {
        case QChar::Other_Control:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            line += c == '\n'              ? QString("\\n")
                    : c == '\t'            ? QString("\\t")
                    : c.unicode() <= 0xff ? QString("\\x%1").arg(c.unicode(), 2, 16, QChar('0'))
                                          : QString("\\u%1").arg(c.unicode(), 4, 16, QChar('0'));
            break;
        default:
            line += c;
        }
    }
    return line;
}

} // namespace studio
