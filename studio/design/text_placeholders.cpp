// QString::arg puts the device's value in the lowest %n there is, and warns at run time where
// there is none: a wording that drops or adds one shows the wrong thing, or nothing.
#include "studio/design/text_placeholders.h"

#include <QRegularExpression>
#include <QStringList>

namespace studio {

namespace {

// The %1 to %9 of a text, which QString::arg fills in, each once, in order.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression placeholder("%L?([1-9])(?![0-9])");
    QStringList found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found << "%" + it.next().captured(1);
    found.removeDuplicates();
    found.sort();
    return found;
}

} // namespace

QString placeholderMismatch(const QString &source, const QString &wording)
{
    const QStringList wanted = placeholders(source), given = placeholders(wording);
    QStringList dropped, added;
    for (const QString &p : wanted)
        if (!given.contains(p))
            dropped << p;
    for (const QString &p : given)
        if (!wanted.contains(p))
            added << p;
    QStringList parts;
    if (!dropped.isEmpty())
        parts << QString("drops %1, which the device fills in").arg(dropped.join(" and "));
    if (!added.isEmpty())
        parts << QString("adds %1, which %2 never fills in").arg(added.join(" and "), parts.isEmpty() ? "the device" : "it");
    return parts.isEmpty() ? QString() : QString("the wording of \"%1\" %2").arg(source, parts.join(", and "));
}

} // namespace studio
