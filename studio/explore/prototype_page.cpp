// The page: the screen, the events, the remote with its zones and the map written as HTML, the
// data as JSON in a script element, the behaviour and look from the resources beside this file.
#include "studio/explore/prototype_page.h"
#include "studio/explore/map_svg.h"

#include <QBuffer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

// Stands outside the namespace because Q_INIT_RESOURCE declares a function of the global namespace
// and does not work inside another one.
static void initPrototypeResources() { Q_INIT_RESOURCE(prototype); }

namespace studio {

namespace {

const char *const kNote =
    "What a prototype cannot show: each screen is the picture the explorer drew when it first reached it, so "
    "values that change within one screen (the hour, the volume, the alarm's time, the days) stay as that "
    "picture shows them, and time does not pass. An alarm event leads where it leads with the alarm on; "
    "with the alarm off it does nothing.";

// The text of a resource built into the program, or an empty string where it cannot be opened.
QString resource(const QString &name)
{
    initPrototypeResources();
    QFile file(":/prototype/" + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// `format` serves both as Qt's image writer and, in lower case, as the media subtype: "PNG" gives
// "data:image/png;base64,". A quality of -1 leaves the choice to Qt.
QString dataUri(const QImage &image, const char *format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, quality);
    return QString("data:image/%1;base64,").arg(QString::fromLatin1(format).toLower()) + bytes.toBase64();
}

// Rows become objects of objects, so that the script can look up a screen and then an input:
// {"A":{"UP":"B"}}.
QJsonObject table(const QMap<QString, QMap<QString, QString>> &rows)
{
    QJsonObject out;
    for (auto row = rows.cbegin(); row != rows.cend(); ++row) {
        QJsonObject cells;
        for (auto cell = row.value().cbegin(); cell != row.value().cend(); ++cell)
            cells.insert(cell.key(), cell.value());
        out.insert(row.key(), cells);
    }
    return out;
}

// The JSON the script reads, safe inside a script element: no "<" that could end it.
QString pageData(const Prototype &p)
{
    QJsonArray keys, languages;
    // Only names and computer keys go into the data; the zones' places are written into the
    // buttons' styles by zones().
    for (const PrototypeKey &k : p.keys)
        keys.append(QJsonObject{{"name", k.name}, {"keys", QJsonArray::fromStringList(k.domKeys)}});
    for (const PrototypeLanguage &l : p.languages) {
        QJsonObject pictures;
        for (auto it = l.screens.cbegin(); it != l.screens.cend(); ++it)
            pictures.insert(it.key(), dataUri(it.value(), "PNG"));
        languages.append(QJsonObject{{"locale", l.locale}, {"name", l.name}, {"pictures", pictures}});
    }
    // The page starts on the screen first reached. With no screens, value(0) gives an empty string
    // instead of reading past the end.
    const QJsonObject data{{"start", p.screens.value(0)},
                           {"screens", QJsonArray::fromStringList(p.screens)},
                           {"moves", table(p.moves)},
                           {"events", table(p.events)},
                           {"keys", keys},
                           {"languages", languages}};
    return QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact)).replace("<", "\\u003c");
}

// One button for each key, placed in the photograph's own pixels. This holds only while the
// picture is shown unscaled, which is why prototypePage gives its container the photograph's exact
// width and height.
QString zones(const Prototype &p)
{
    QString html;
    for (const PrototypeKey &k : p.keys) {
        // For example "UP (ArrowUp)", or the bare name where no computer key is assigned.
        const QString hint = k.domKeys.isEmpty() ? k.name : k.name + " (" + k.domKeys.join(", ") + ")";
        html += QString("<button type=\"button\" class=\"zone\" data-key=\"%1\" title=\"%2\" aria-label=\"%2\" "
                        "style=\"left:%3px;top:%4px;width:%5px;height:%6px\"></button>\n")
                    .arg(k.name.toHtmlEscaped(), hint.toHtmlEscaped())
                    .arg(k.zone.x())
                    .arg(k.zone.y())
                    .arg(k.zone.width())
                    .arg(k.zone.height());
    }
    return html;
}

QString languageSwitch(const Prototype &p)
{
    // With a single language there is nothing to switch, so the header gets no group at all.
    if (p.languages.size() < 2)
        return QString();
    QString html = "<div id=\"languages\" role=\"group\" aria-label=\"language\">Language: ";
    // The button shows the locale's code, with the readable name as its tooltip.
    for (const PrototypeLanguage &l : p.languages)
        html += QString("<button type=\"button\" class=\"language\" data-locale=\"%1\" title=\"%2\">%1</button>")
                    .arg(l.locale.toHtmlEscaped(), l.name.toHtmlEscaped());
    return html + "</div>\n";
}

} // namespace

QByteArray prototypePage(const Prototype &p)
{
    QString html = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
                   "<meta name=\"viewport\" content=\"width=device-width\">\n";
    html += QString("<title>Prototype: %1 screens</title>\n").arg(p.screens.size());
    html += "<style>\n" + resource("prototype.css") + "</style>\n</head>\n<body>\n";
    html += "<header><h1>Prototype</h1>\n" + languageSwitch(p) + "</header>\n<main>\n<section class=\"device\">\n";
    html += "<div class=\"simulated\"><img id=\"screen\" alt=\"\" width=\"481\" height=\"329\">\n"
            "<div id=\"events\" aria-label=\"events in time\"></div>\n<p id=\"said\" aria-live=\"polite\"></p>\n";
    html += QString("<p class=\"note\">%1</p></div>\n").arg(QString(kNote).toHtmlEscaped());
    // JPEG has no transparency, so the photograph is brought to an opaque format first. It is
    // stored as JPEG, while the screens' pictures are PNG and keep their exact pixels.
    html += QString("<div class=\"remote\" style=\"width:%1px;height:%2px\"><img src=\"%3\" alt=\"the remote control\">\n")
                .arg(p.remote.width())
                .arg(p.remote.height())
                .arg(dataUri(p.remote.convertToFormat(QImage::Format_RGB32), "JPEG", 90));
    html += zones(p) + "</div>\n</section>\n";
    // The map goes in unescaped because it is markup already; mapSvg has escaped the texts within
    // it.
    html += "<section class=\"map\"><h2>State map</h2>\n<p>A click on a screen goes there.</p>\n" + mapSvg(p.map) +
            "</section>\n</main>\n";
    // The data comes before the script and both come last in the body: an inline script runs as
    // soon as the parser reaches it, so the elements and the data must already be there.
    html += "<script type=\"application/json\" id=\"prototype-data\">" + pageData(p) + "</script>\n";
    html += "<script>\n" + resource("prototype.js") + "</script>\n</body>\n</html>\n";
    return html.toUtf8();
}

QString writePrototypePage(const Prototype &prototype, const QString &file)
{
    const QByteArray page = prototypePage(prototype);
    // QSaveFile writes to a temporary file and puts it in place only at commit. If opening,
    // writing or committing fails, a file that was there before stays as it was.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly) || out.write(page) != page.size() || !out.commit())
        return QString("cannot write %1: %2").arg(file, out.errorString());
    return QString();
}

} // namespace studio
