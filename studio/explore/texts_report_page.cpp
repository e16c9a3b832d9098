// A plain page, no script: each language's summary, then its texts, problems first, each beside its screens.
#include "studio/explore/texts_report_page.h"

#include <QDir>
#include <QLocale>
#include <QPainter>
#include <QSaveFile>
#include <algorithm>
#include <set>

namespace studio {

namespace {

// Turns language reports into one HTML file and a tree of PNG pictures beside it. writeTextsReport
// makes the folder and hands over to Page, whose write() builds the markup language by language
// through section() and figure(). figure() also saves the pictures as it goes, so pictures reach
// the disk before the HTML that links to them. A failed picture is remembered in m_problem, which
// write() looks at after each section and returns in place of writing texts.html. Text from the
// reports goes through asHtml before it enters the markup.
const char *const kTextsStyle =
    "body{font-family:sans-serif;background:#fafafa;margin:16px}"
    ".language{border-top:2px solid #888;margin-top:24px}"
    ".text{border:1px solid #ccc;border-radius:6px;background:#fff;padding:8px;margin:12px 0}"
    ".text h3{margin:0 0 4px}.too-long{border-color:#b00000}.too-long .verdict{color:#b00000}"
    ".untranslated .verdict,.missing{color:#8a5a00}"
    "figure{display:inline-block;vertical-align:top;margin:4px 8px 4px 0;width:241px}"
    "figure img{border:1px solid #ddd}figcaption{font-size:small}"
    "table{border-collapse:collapse}td,th{padding:2px 8px;border:1px solid #ddd;text-align:left}";

QString asHtml(const QString &text) { return text.toHtmlEscaped(); }

bool saveFile(const QString &path, const QByteArray &bytes)
{
    // QSaveFile writes to a temporary file and puts it in place on commit(), so a failed or short
    // write leaves an earlier file at this path as it was.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// "German", "French (France)": what a locale's file is named for.
QString languageName(const QString &locale)
{
    const QLocale l(locale);
    const QString language = QLocale::languageToString(l.language());
    // QLocale fills in a likely territory even for a bare language, so the territory is named only
    // where the locale's own name has an underscore: "de" gives "German", not "German (Germany)".
    return locale.contains('_') ? language + " (" + QLocale::territoryToString(l.territory()) + ")" : language;
}

QString placeVerdict(const TextPlace &p)
{
    // Without a screen there is no shown text to compare, so only the room is given.
    if (p.screen.isEmpty())
        return QString("on no explored screen; room %1 px").arg(p.room);
    if (p.needs > p.room)
        return QString("needs %1 px, has %2").arg(p.needs).arg(p.room);
    return QString("fits: needs %1 px, has %2").arg(p.needs).arg(p.room);
}

QString textVerdict(const ReportedText &t)
{
    // The order matters: a text that is too long says so even when it is untranslated, and by the
    // last line the text is known to be on a screen and to fit there.
    if (const TextPlace *w = t.worst())
        return "Does not fit: " + placeVerdict(*w) + " in " + w->element + " on " + w->screen + ".";
    if (t.places.empty())
        return "On no explored screen, in no element of the design.";
    if (!t.onScreen())
        return "On no explored screen (shown for a moment, or on a screen the explorer does not reach).";
    return t.translation.isEmpty() ? QString("Untranslated: the screens show the design's wording, which fits.")
                                   : QString("Fits on every screen it is shown on.");
}

const char *standingClass(TextStanding s)
{
    switch (s) {
    case TextStanding::TooLong:
        return "too-long";
    case TextStanding::Untranslated:
        return "untranslated";
    case TextStanding::Fits:
        break;
    }
    return "fits";
}

// The screen `screen` of `map` with `element` outlined, as it is in view there.
QImage marked(const StateMap &map, const QString &screen, const QString &element)
{
    // The result is dereferenced unchecked, so `screen` must be a name pairFromName can read;
    // figure() calls this only for places that have a screen.
    const Pair pair = *pairFromName(screen);
    // The painter works on this converted copy, so the picture in the map stays unmarked for other
    // elements. A pair with no picture gives a null image, whose save() fails and so becomes
    // figure()'s problem.
    QImage image = map.screens.value(pair).convertToFormat(QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setPen(QPen(Qt::red, 2));
    painter.setBrush(Qt::NoBrush);
    for (const ShownElement &e : map.elements.value(pair))
        if (e.name == element)
            painter.drawRect(e.rect.adjusted(-1, -1, 0, 0));
    return image;
}

// Builds one report and is then done with: m_saved and m_problem gather over a single write() and
// are not reset.
class Page {
public:
    explicit Page(QString folder) : m_folder(std::move(folder)) {}

    QString write(const std::vector<LanguageReport> &languages)
    {
        // The style is put in first; it contains no % sign, so the later arg() calls fill only %2
        // and %3.
        QString html = QString("<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\">"
                               "<title>The device's texts in translation</title><style>%1</style></head><body>"
                               "<h1>The device's texts in translation</h1><p id=\"summary\">%2 %3:")
                           .arg(kTextsStyle)
                           .arg(languages.size())
                           .arg(languages.size() == 1 ? "language" : "languages");
        QStringList links;
        // Each link's target is the id that section() gives that language, so both must be made
        // from l.locale.
        for (const LanguageReport &l : languages)
            links << "<a href=\"#" + asHtml(l.locale) + "\">" + asHtml(l.locale) + "</a>";
        html += " " + links.join(", ") + ".</p>\n";
        for (const LanguageReport &l : languages) {
            html += section(l);
            // The section has run to its end by now, so of several failed pictures it is the last
            // that is reported. Later languages are not begun, and texts.html is not written.
            if (!m_problem.isEmpty())
                return m_problem;
        }
        html += "</body></html>\n";
        if (!saveFile(m_folder + "/texts.html", html.toUtf8()))
            return "cannot write " + m_folder + "/texts.html";
        return {};
    }

private:
    QString section(const LanguageReport &l)
    {
        // The lang attribute takes a BCP 47 tag, with hyphens, where locale names have
        // underscores.
        const QString lang = QLocale(l.locale).bcp47Name();
        // Every text has exactly one of the three standings, so %2, %3 and %4 add up to %1. %5
        // cuts across them: with 10 texts, 2 + 3 + 5 by standing can include 4 that are on no
        // screen.
        QString html = "<section class=\"language\" id=\"" + asHtml(l.locale) + "\"><h2>" + asHtml(l.locale) + ": "
                     + asHtml(languageName(l.locale)) + "</h2>\n<p>" + asHtml(l.file)
                     + ", the screens explored in the locale " + asHtml(l.locale) + ", its dates and this translation.</p>\n"
                     + QString("<p class=\"summary\">%1 texts: %2 too long, %3 untranslated, %4 translated and fitting; "
                               "%5 on no explored screen.</p>\n")
                           .arg(l.texts.size())
                           .arg(l.count(TextStanding::TooLong))
                           .arg(l.count(TextStanding::Untranslated))
                           .arg(l.count(TextStanding::Fits))
                           .arg(std::count_if(l.texts.begin(), l.texts.end(), [](const ReportedText &t) { return !t.onScreen(); }));
        for (const ReportedText &t : l.texts) {
            html += "<div class=\"text " + QString(standingClass(t.standing())) + "\"><h3>" + asHtml(t.source) + "</h3>"
                  + "<table><tr><th>Built-in</th><td class=\"source\">" + asHtml(t.source) + "</td></tr>";
            if (t.wording != t.source)
                html += "<tr><th>This design</th><td class=\"wording\">" + asHtml(t.wording) + "</td></tr>";
            html += "<tr><th>" + asHtml(l.locale) + "</th>"
                  + (t.translation.isEmpty() ? QString("<td class=\"missing\">untranslated</td>")
                                             : "<td class=\"translation\" lang=\"" + lang + "\">" + asHtml(t.translation) + "</td>")
                  + "</tr></table>\n<p class=\"verdict\">" + asHtml(textVerdict(t)) + "</p>\n";
            for (const TextPlace &p : t.places)
                html += figure(l, p);
            html += "</div>\n";
        }
        return html + "</section>\n";
    }

    // A place's picture and what it says; a place without a screen only says its element and room.
    QString figure(const LanguageReport &l, const TextPlace &p)
    {
        // Already escaped here, so both returns below add it as it is; escaping it again would
        // show the entities as text.
        const QString words = asHtml(p.element + " (" + p.font + "), " + placeVerdict(p));
        if (p.screen.isEmpty())
            return "<p class=\"place\">" + words + "</p>\n";
        // Relative to the folder, so the page and its pictures can be moved together. The same
        // string is the link, the image source and the key in m_saved.
        const QString picture = "pictures/" + l.locale + "/" + p.screen + "-" + p.element + ".png";
        // Several texts can share an element on a screen, and they then share one picture, drawn
        // and saved the first time only.
        if (m_saved.insert(picture).second) {
            const QString path = m_folder + "/" + picture;
            // QImage::save does not make directories, so the path comes first. After a failure the
            // figure is still returned, but write() drops the whole page.
            if (!QDir().mkpath(QFileInfo(path).path()) || !marked(l.map, p.screen, p.element).save(path))
                m_problem = "cannot write " + path;
        }
        return "<figure class=\"place\"><a href=\"" + asHtml(picture) + "\"><img src=\"" + asHtml(picture)
             + "\" width=\"241\" height=\"165\" alt=\"" + asHtml(p.screen + ", " + p.element) + "\"></a><figcaption>"
             + asHtml(p.screen) + ": " + words + "</figcaption></figure>\n";
    }

    const QString m_folder;
    std::set<QString> m_saved;               // the pictures written, by their path in the folder
    // Empty as long as every picture has been written.
    QString m_problem;
};

} // namespace

QString writeTextsReport(const std::vector<LanguageReport> &languages, const QString &folder)
{
    // Made here even for an empty list of languages, since texts.html is written in either case
    // and QSaveFile makes no folder.
    if (!QDir().mkpath(folder))
        return "cannot make " + folder;
    return Page(folder).write(languages);
}

} // namespace studio
