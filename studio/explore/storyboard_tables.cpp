// Tab-separated tables, one row per element in view or per screen, read back by review.
#include "studio/explore/storyboard_tables.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace studio {

namespace {

bool writeLines(const QString &path, const QString &text)
{
    QSaveFile file(path);
    const QByteArray bytes = text.toUtf8();
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// The rows of a table written above, split at tabs, without its heading.
std::vector<QStringList> rows(const QString &path)
{
    std::vector<QStringList> found;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return found;
    for (const QByteArray &line : file.readAll().split('\n'))
        if (!line.isEmpty() && !line.startsWith('#'))
            found.push_back(QString::fromUtf8(line).split('\t'));
    return found;
}

} // namespace

bool writeStoryboardTables(const StateMap &map, const QString &folder)
{
    QString elements = "# Screen\tElement\tLeft\tTop\tWidth\tHeight\n";
    QString routes = "# Screen\tInputs from the start\n";
    for (Pair p : map.pairs) {
        for (const ScreenElement &e : map.elements.value(p))
            elements += QString("%1\t%2\t%3\t%4\t%5\t%6\n")
                            .arg(pairName(p), e.name)
                            .arg(e.rect.left())
                            .arg(e.rect.top())
                            .arg(e.rect.width())
                            .arg(e.rect.height());
        routes += QString("%1\t%2\n").arg(pairName(p), map.routes.value(p).join(' '));
    }
    return writeLines(folder + "/elements.tsv", elements) && writeLines(folder + "/routes.tsv", routes);
}

QStringList storyboardScreens(const QString &folder)
{
    QStringList names;
    for (const QString &file : QDir(folder).entryList({"ts*-td*.png"}, QDir::Files, QDir::Name))
        if (pairFromName(file.chopped(4)))
            names << file.chopped(4);
    return names;
}

QMap<Pair, std::vector<ScreenElement>> readScreenElements(const QString &folder)
{
    QMap<Pair, std::vector<ScreenElement>> elements;
    for (const QStringList &cells : rows(folder + "/elements.tsv")) {
        const std::optional<Pair> p = pairFromName(cells.value(0));
        if (p && cells.size() == 6)
            elements[*p].push_back({cells[1], QRect(cells[2].toInt(), cells[3].toInt(), cells[4].toInt(),
                                                    cells[5].toInt())});
    }
    return elements;
}

QMap<Pair, QStringList> readRoutes(const QString &folder)
{
    QMap<Pair, QStringList> routes;
    for (const QStringList &cells : rows(folder + "/routes.tsv"))
        if (const std::optional<Pair> p = pairFromName(cells.value(0)))
            routes[*p] = cells.value(1).split(' ', Qt::SkipEmptyParts);
    return routes;
}

} // namespace studio
