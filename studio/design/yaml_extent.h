// A YAML text and yaml-cpp's nodes in it: where a node starts (its mark, a byte offset) and where it
// ends, which yaml-cpp does not tell and is read from the text by YAML's own rules.
#pragma once

#include <QByteArray>
#include <yaml-cpp/yaml.h>

namespace studio {

class YamlText {
public:
    explicit YamlText(const QByteArray &text);

    // "\r\n" where the text ends its lines so, else "\n".
    const QByteArray &eol() const { return m_eol; }

    int at(const YAML::Node &n) const { return int(n.Mark().pos) + m_bom; }
    int column(const YAML::Node &n) const { return n.Mark().column; }
    static bool isFlow(const YAML::Node &n) { return n.Style() == YAML::EmitterStyle::Flow; }

    // Where the line holding i ends, before its line break and after any comment.
    int lineEnd(int i) const;
    bool firstOnItsLine(int i) const;
    // After the bracket that closes the one at i.
    int flowEnd(int i) const;
    // Where a node ends: `flow` where it lies inside a flow collection; `indent`, the column of
    // its parent's keys or dashes, below which no line of a block node goes.
    int scalarEnd(const YAML::Node &n, bool flow, int indent) const;
    int nodeEnd(const YAML::Node &n, bool flow, int indent) const;

private:
    char ch(int i) const { return i < m_text.size() ? m_text[i] : '\n'; }
    bool commentAt(int i) const;
    int nextLine(int i) const;
    int indentOf(int i) const;
    int quotedEnd(int i) const;
    int plainEnd(int i, bool flow, int indent) const;
    int blockScalarEnd(int i, int indent) const;

    const QByteArray &m_text;
    const int m_bom;                         // yaml-cpp's offsets start after a byte order mark
    const QByteArray m_eol;
};

} // namespace studio
