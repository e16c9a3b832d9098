// Rewriting an accepted file's figures in place: the line's last finding word, or a new one after them.
#include "studio/lint/accepted_update.h"

#include <QChar>

namespace studio {

namespace {

bool blankByte(char c) { return QChar::isSpace(uchar(c)); }

// Where the finding's words of `line` end: before its reason and the blanks before it.
qsizetype wordsEnd(const QByteArray &line)
{
    const qsizetype hash = line.indexOf(" #");
    qsizetype end = hash < 0 ? line.size() : hash;
    while (end > 0 && blankByte(line[end - 1]))
        --end;
    return end;
}

} // namespace

AcceptedUpdate updateAccepted(const QByteArray &text, const QString &fileName, const std::vector<Finding> &findings)
{
    const std::vector<AcceptedFinding> accepted = parseAccepted(text, fileName);
    QList<QByteArray> lines = text.split('\n');
    AcceptedUpdate update;
    for (const AcceptedFinding &a : accepted) {
        std::vector<const Finding *> of;
        for (const Finding &f : findings)
            if (matches(a, f))
                of.push_back(&f);
        if (of.empty()) {
            update.unmatched << a.line;
            continue;
        }
        const QByteArray figure = figureWords(a.rule, of).toUtf8();
        if (figure.isEmpty())
            continue;
        QByteArray &line = lines[a.line - 1];
        const qsizetype end = wordsEnd(line);
        qsizetype start = end;
        if (a.bound)                          // the old figure, the last word
            while (start > 0 && !blankByte(line[start - 1]))
                --start;
        const QByteArray old = line.mid(start, end - start);
        if (old == figure)
            continue;
        line.replace(start, end - start, a.bound ? figure : " " + figure);
        update.changes << QString("%1:%2: %3, was %4")
                              .arg(fileName)
                              .arg(a.line)
                              .arg(QString::fromUtf8(figure), a.bound ? QString::fromUtf8(old) : QString("any figure"));
    }
    update.text = lines.join('\n');
    return update;
}

} // namespace studio
