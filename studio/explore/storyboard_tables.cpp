// Tab-separated tables, one row per element in view or per screen, read back by review.
#include "studio/explore/storyboard_tables.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace studio {

namespace {

// Saves what each screen shows and the inputs that lead to it as two tab-separated tables, and
// parses them back. The writer builds both texts in memory before saving either. Both readers go
// through rows() and pairFromName, so a row whose first cell names no pair is dropped. The
// writer's column order, the cell indexes in readScreenElements and the two column counts have to
// change together.
bool writeLines(const QString &path, const QString &text)
{
    // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failed
    // or short write leaves the earlier table whole.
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
    // In UTF-8 the byte of a line break never occurs inside another character, so splitting before
    // decoding cuts none in two. The tab split keeps empty cells, so an empty parent or caption
    // does not shift the columns.
    for (const QByteArray &line : file.readAll().split('\n'))
        if (!line.isEmpty() && !line.startsWith('#'))
            found.push_back(QString::fromUtf8(line).split('\t'));
    return found;
}

// A caption in one cell: its tabs, line breaks and backslashes written as \t, \n and \\.
QString cellText(const QString &text)
{
    QString cell;
    for (const QChar c : text)
        cell += c == '\\' ? QString("\\\\") : c == '\t' ? QString("\\t") : c == '\n' ? QString("\\n") : QString(c);
    return cell;
}

// Undoes cellText in one pass from the left, each backslash taking the next character with it. The
// cell a\\n therefore gives a backslash and an n, where replacing \n throughout would put in a
// line break.
QString fromCellText(const QString &cell)
{
    QString text;
    for (int i = 0; i < cell.size(); ++i) {
        // A backslash that ends the cell has nothing to take with it and stays as it is.
        if (cell[i] != '\\' || i + 1 == cell.size()) {
            text += cell[i];
            continue;
        }
        const QChar next = cell[++i];
        text += next == 't' ? QChar('\t') : next == 'n' ? QChar('\n') : next;
    }
    return text;
}

// An older table gives each element's place on the screen only; this one says what it shows too.
constexpr int kPlacesOnly = 6, kDescribed = 15;

} // namespace

bool writeStoryboardTables(const StateMap &map, const QString &folder)
{
    QString elements = "# Screen\tElement\tLeft\tTop\tWidth\tHeight\tParent\tPlace\tSize\tFit\tCaption\tFont\tColour\t"
                       "Background\tCut\n";
    QString routes = "# Screen\tInputs from the start\n";
    for (Pair p : map.pairs) {
        // A screen without elements gets no row here, but still gets its row in the routes below.
        for (const ShownElement &e : map.elements.value(p))
            elements += QStringList{pairName(p), e.name, QString::number(e.rect.left()), QString::number(e.rect.top()),
                                    QString::number(e.rect.width()), QString::number(e.rect.height()), e.parent,
                                    QString("%1,%2").arg(e.place.left()).arg(e.place.top()),
                                    QString("%1x%2").arg(e.place.width()).arg(e.place.height()),
                                    e.fitsText ? QString("text") : QString(), cellText(e.caption),
                                    e.font, e.colour, e.background, QString::number(e.cut)}
                            .join('\t') +
                        '\n';
        routes += QString("%1\t%2\n").arg(pairName(p), map.routes.value(p).join(' '));
    }
    // When the first table fails, the second is not written.
    return writeLines(folder + "/elements.tsv", elements) && writeLines(folder + "/routes.tsv", routes);
}

QStringList storyboardScreens(const QString &folder)
{
    QStringList names;
    // The pattern only narrows the listing; pairFromName decides, once ".png" (four characters) is
    // off.
    for (const QString &file : QDir(folder).entryList({"ts*-td*.png"}, QDir::Files, QDir::Name))
        if (pairFromName(file.chopped(4)))
            names << file.chopped(4);
    return names;
}

QMap<Pair, std::vector<ShownElement>> readScreenElements(const QString &folder)
{
    QMap<Pair, std::vector<ShownElement>> elements;
    for (const QStringList &cells : rows(folder + "/elements.tsv")) {
        const std::optional<Pair> p = pairFromName(cells.value(0));
        // Fixes the row length, so the plain indexes below cannot run past the end.
        if (!p || (cells.size() != kPlacesOnly && cells.size() != kDescribed))
            continue;
        ShownElement e;
        e.name = cells[1];
        e.rect = QRect(cells[2].toInt(), cells[3].toInt(), cells[4].toInt(), cells[5].toInt());
        // An older row has no place within a parent, so the place on the screen stands in for it.
        e.place = e.rect;
        e.described = cells.size() == kDescribed;
        if (e.described) {
            // A place "3,40" and a size "120x24" give QRect(3, 40, 120, 24); a missing part reads
            // as 0.
            const QStringList place = cells[7].split(','), size = cells[8].split('x');
            e.parent = cells[6];
            e.place = QRect(place.value(0).toInt(), place.value(1).toInt(), size.value(0).toInt(), size.value(1).toInt());
            e.fitsText = cells[9] == "text";
            e.caption = fromCellText(cells[10]);
            e.font = cells[11];
            e.colour = cells[12];
            e.background = cells[13];
            e.cut = cells[14].toInt();
        }
        elements[*p].push_back(e);
    }
    return elements;
}

QMap<Pair, QStringList> readRoutes(const QString &folder)
{
    QMap<Pair, QStringList> routes;
    // An empty cell gives an empty route, not one empty input. If a screen has two rows the later
    // wins, while element rows add up.
    for (const QStringList &cells : rows(folder + "/routes.tsv"))
        if (const std::optional<Pair> p = pairFromName(cells.value(0)))
            routes[*p] = cells.value(1).split(' ', Qt::SkipEmptyParts);
    return routes;
}

} // namespace studio
