// Reading accepted findings and matching a finding against them.
#include "studio/lint/accepted.h"
#include "studio/lint/rules.h"

#include <QFile>
#include <QRegularExpression>

namespace studio {

namespace {

bool fits(const QString &pattern, const QString &value) { return pattern == "*" || pattern == value; }

} // namespace

std::vector<AcceptedFinding> parseAccepted(const QByteArray &text, const QString &fileName)
{
    std::vector<AcceptedFinding> out;
    const QStringList lines = QString::fromUtf8(text).split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const qsizetype hash = line.indexOf(" #");
        const QString finding = line.left(hash < 0 ? line.size() : hash);
        const QStringList words = finding.split(QRegularExpression("\\s+"));
        const auto fail = [&](const QString &message) {
            throw AcceptedError(QString("%1:%2: %3").arg(fileName).arg(i + 1).arg(message).toStdString());
        };
        if (words.size() < 4)
            fail("an accepted finding begins with its rule, screen, element and locale");
        if (!lintRules().contains(words[0]))
            fail(QString("there is no rule '%1'; the rules are %2").arg(words[0], lintRules().join(", ")));
        const QString what = words.mid(4).join(' ');
        out.push_back({words[0], words[1], words[2], words[3], what.section(':', 0, 0).trimmed(),
                       hash < 0 ? QString() : line.mid(hash + 2).trimmed()});
    }
    return out;
}

std::vector<AcceptedFinding> readAccepted(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw AcceptedError(QString("%1: cannot be read: %2").arg(path, file.errorString()).toStdString());
    return parseAccepted(file.readAll(), path);
}

bool isAccepted(const Finding &finding, const std::vector<AcceptedFinding> &accepted)
{
    for (const AcceptedFinding &a : accepted)
        if (a.rule == finding.rule && fits(a.screen, finding.screen) && fits(a.element, finding.element)
            && fits(a.locale, finding.locale) && (a.kind.isEmpty() || a.kind == finding.kind))
            return true;
    return false;
}

} // namespace studio
