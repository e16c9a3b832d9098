// Writing the storyboard: pictures, cards in HTML, the Markdown table, DOT and its SVG drawing.
#include "studio/explore/storyboard.h"
#include "studio/explore/reproductions.h"
#include "studio/explore/storyboard_tables.h"

#include "platform/fonts.h"

#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>

namespace studio {

namespace {

// Saves a StateMap into a folder and reads one back. writeStoryboard goes from pictures to text
// files to scenarios, and draws the SVG last because Graphviz reads the DOT file from disk. In the
// other direction transitions.md decides whether a folder is a storyboard at all, and the pictures
// are found again by pair name. The layout that table writes is therefore the one readTransitions
// must parse. Routes, scenarios and errors are not restored.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// The links point at the card ids on the same page. An input with no recorded transition gives an
// empty cell, which differs from "stays".
QString whereItLeads(const StateMap &map, Pair from, const QString &input)
{
    QStringList places;
    for (Pair to : map.targets(from, input))
        places << (to == from ? QString("stays")
                              : QString("<a href=\"#%1\">%1</a>").arg(pairName(to)));
    return places.join(" or ");
}

QByteArray cards(const StateMap &map)
{
    QString html = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Harlon Pell storyboard</title>\n"
                   "<style>body{font-family:sans-serif;background:#fafafa}"
                   ".card{display:inline-block;vertical-align:top;margin:8px;padding:8px;background:#fff;"
                   "border:1px solid #ccc;border-radius:6px}.card h2{font-size:15px;margin:4px 0}"
                   "table{font-size:13px;border-collapse:collapse}td{padding:1px 6px}"
                   "table.costs td,table.costs th{border:1px solid #ccc;text-align:right}"
                   "table.costs td:first-child,table.costs th:first-child{text-align:left}tr.impossible{background:#fdd}</style></head><body>\n";
    html += QString("<h1>Storyboard: %1 screens, %2 transitions</h1>\n<p><a href=\"state-map.svg\">State map</a> · "
                    "<a href=\"transitions.md\">Transition table</a></p>\n")
                .arg(map.pairs.size())
                .arg(map.transitions.size());
    if (map.costs)
        html += "<p><a href=\"#costs\">What each task costs</a></p>\n";
    for (Pair p : map.pairs) {
        html += QString("<div class=\"card\" id=\"%1\"><h2>%1</h2><img src=\"%1.png\" width=\"481\" height=\"329\" "
                        "alt=\"%1\"><table>\n").arg(pairName(p));
        // Rows follow mapInputs instead of the pair's own transitions, so all cards list the same
        // inputs in the same order.
        for (const QString &input : mapInputs())
            html += QString("<tr><td>%1</td><td>%2</td></tr>\n").arg(input, whereItLeads(map, p, input));
        html += "</table></div>\n";
    }
    if (map.costs)
        html += costsHtml(*map.costs);
    return (html + "</body></html>\n").toUtf8();
}

// Every screen at half size, in the order reached, each under its pair's name.
QImage contactSheet(const StateMap &map)
{
    // Half of 481 by 329, rounded up.
    constexpr int columns = 4, width = 241, height = 165, caption = 18, gap = 8;
    // Rounds up so that a part-filled last row counts: 9 pairs give (9 + 3) / 4 = 3 rows.
    const int rows = (int(map.pairs.size()) + columns - 1) / columns;
    QImage sheet(columns * (width + gap) + gap, rows * (height + caption + gap) + gap, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setFont(platform::arialFont(13, true));
    for (int i = 0; i < int(map.pairs.size()); ++i) {
        // Pair 5 falls in column 1 of row 1: x = 8 + 249 = 257, y = 8 + 191 = 199.
        const QPoint at(gap + (i % columns) * (width + gap), gap + (i / columns) * (height + caption + gap));
        p.drawText(QRect(at, QSize(width, caption)), Qt::AlignLeft | Qt::AlignVCenter, pairName(map.pairs[i]));
        p.drawImage(QRect(at + QPoint(0, caption), QSize(width, height)), map.screens.value(map.pairs[i]));
    }
    return sheet;
}

// Storage as well as display: readTransitions reads these rows back, so a change to the columns
// must be made in both.
QByteArray table(const StateMap &map)
{
    QString md = "# Transitions\n\n| From | Input | To |\n|---|---|---|\n";
    for (const Transition &t : map.transitions)
        md += QString("| %1 | %2 | %3 |\n").arg(pairName(t.from), t.input, pairName(t.to));
    return md.toUtf8();
}

} // namespace

// The folder must already exist. Each pair needs a picture in map.screens, since a null image
// cannot be saved and ends the writing with a message.
QString writeStoryboard(const StateMap &map, const QString &folder)
{
    for (Pair p : map.pairs)
        if (!map.screens.value(p).save(folder + "/" + pairName(p) + ".png"))
            return "cannot write " + folder + "/" + pairName(p) + ".png";
    if (!contactSheet(map).save(folder + "/storyboard.png"))
        return "cannot write " + folder + "/storyboard.png";
    const QString dotFile = folder + "/state-map.dot";
    if (!writeFile(folder + "/storyboard.html", cards(map)) || !writeFile(folder + "/transitions.md", table(map)) ||
        !writeFile(dotFile, toDot(map)) || !writeStoryboardTables(map, folder) ||
        (map.costs && !writeFile(folder + "/costs.tsv", costsTsv(*map.costs))))
        return "cannot write into " + folder;
    if (!map.scenarios.isEmpty()) {
        const QString problem = writeReproductions(map.scenarios, folder);
        if (!problem.isEmpty())
            return problem;
    }
    // Graphviz is optional: without it the storyboard still succeeds, only with no SVG drawn.
    const QString dot = QStandardPaths::findExecutable("dot");
    if (dot.isEmpty())
        return {};
    QProcess graphviz;
    // The arguments go as a list, without a shell, so a folder name with spaces needs no quoting.
    graphviz.start(dot, {"-Tsvg", dotFile, "-o", folder + "/state-map.svg"});
    // waitForFinished is also false when dot cannot start or runs longer than 60 seconds; the
    // message may then end without any text from dot.
    if (!graphviz.waitForFinished(60000) || graphviz.exitCode() != 0)
        return "dot could not draw the state map: " + QString::fromLocal8Bit(graphviz.readAllStandardError());
    return {};
}

// Gives nothing only when the file cannot be opened; a file without usable rows gives an empty
// list.
std::optional<std::vector<Transition>> readTransitions(const QString &folder)
{
    QFile file(folder + "/transitions.md");
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    std::vector<Transition> transitions;
    for (const QByteArray &line : file.readAll().split('\n')) {
        const QStringList cells = QString::fromUtf8(line).split('|');
        // A row such as "| a | Up | b |" splits into five cells, the outer two empty. The heading
        // and the dashes also have five, but are dropped below because their cells are not pair
        // names.
        if (cells.size() != 5)
            continue;
        const std::optional<Pair> from = pairFromName(cells[1].trimmed());
        const std::optional<Pair> to = pairFromName(cells[3].trimmed());
        if (from && to)
            transitions.push_back({*from, cells[2].trimmed(), *to});
    }
    return transitions;
}

std::optional<StateMap> readStoryboard(const QString &folder)
{
    std::optional<std::vector<Transition>> transitions = readTransitions(folder);
    if (!transitions)
        return std::nullopt;
    StateMap map;
    map.transitions = std::move(*transitions);
    for (const QString &screen : storyboardScreens(folder)) {
        // Dereferenced unchecked, so storyboardScreens must return only names that pairFromName
        // accepts.
        const Pair p = *pairFromName(screen);
        map.pairs.push_back(p);
        // An unreadable picture leaves a null image under its pair and does not stop the reading.
        map.screens[p] = QImage(folder + "/" + screen + ".png");
    }
    map.elements = readScreenElements(folder);
    map.costs = readCosts(folder);
    return map;
}

} // namespace studio
