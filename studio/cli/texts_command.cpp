// The texts' catalogue: the screens explored once, each text's places, written as .ts or XLIFF 1.2.
#include "studio/cli/texts_command.h"
#include "studio/cli/texts_report_command.h"
#include "model/texts.h"
#include "platform/datetime.h"
#include "studio/cli/console.h"
#include "studio/cli/writable.h"
#include "studio/explore/explorer.h"
#include "studio/explore/text_places.h"
#include "studio/cli/translations_option.h"

#include <QSaveFile>
#include <QXmlStreamWriter>
#include <algorithm>
#include <map>
#include <optional>
#include <stdexcept>
#include <tuple>

namespace studio {

namespace {

// Turns a design's texts into a file for translators. textsCommand passes `report` on to
// textsReportCommand; for `export` it checks the options, explores the screens, and joins each
// text with the places it was found in as an Entry. One of two writers, chosen by the format and
// called with the same arguments, then puts the entries into XML. The key in the design's texts
// becomes the source; the design's own wording appears only in the comment, and only where it
// differs.
struct Entry {
    QString source, wording;                 // the built-in wording and this design's
    std::vector<TextPlace> places;
};

// "lblVolume (21 px bold) room: 80 px on tsClock-tdVolume, tsClock-tdSleep", one line an element
// and room; and what the design says differently.
QString comment(const Entry &e)
{
    // Places that agree in element, room and font share one line: an element with 80 px on two
    // screens gives one line naming both, and with 64 px on a third screen a second line. The
    // map's order keeps the lines sorted by element, then room.
    std::map<std::tuple<QString, int, QString>, QStringList> screens;
    for (const TextPlace &p : e.places)
        screens[{p.element, p.room, p.font}] << p.screen;
    QStringList lines;
    for (auto &[key, names] : screens) {
        // A place with an empty screen name is in the design but on no explored screen; when no
        // other names remain, the line says so.
        names.removeAll(QString());
        lines << QString("%1 (%2) room: %3 px %4")
                     .arg(std::get<0>(key), std::get<2>(key))
                     .arg(std::get<1>(key))
                     .arg(names.isEmpty() ? "on no screen the explorer reaches" : "on " + names.join(", "));
    }
    if (lines.isEmpty())
        lines << "Shown on no screen the explorer reaches, in no element of the design.";
    if (e.wording != e.source)
        lines << "This design's wording: " + e.wording;
    return lines.join('\n');
}

// The room a translation must fit everywhere: places of 80, 64 and 120 px give 64. Without places
// it is 0, and writeXliff then leaves the width out.
int narrowestRoom(const Entry &e)
{
    int room = 0;
    for (const TextPlace &p : e.places)
        room = room == 0 ? p.room : std::min(room, p.room);
    return room;
}

void writeTs(QXmlStreamWriter &xml, const std::vector<Entry> &entries, const QString &language)
{
    xml.writeDTD("<!DOCTYPE TS>");
    xml.writeStartElement("TS");
    xml.writeAttribute("version", "2.1");
    if (!language.isEmpty())
        xml.writeAttribute("language", language);
    xml.writeStartElement("context");
    xml.writeTextElement("name", DeviceTextContext);
    for (const Entry &e : entries) {
        xml.writeStartElement("message");
        xml.writeTextElement("source", e.source);
        xml.writeTextElement("extracomment", comment(e));
        // Empty and marked unfinished, which Qt Linguist shows as a text still to be translated.
        xml.writeStartElement("translation");
        xml.writeAttribute("type", "unfinished");
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeEndElement();
}

// XLIFF 1.2 as lconvert writes a .ts: a group for the context, the comment a developer's note.
void writeXliff(QXmlStreamWriter &xml, const std::vector<Entry> &entries, const QString &language)
{
    xml.writeStartElement("xliff");
    xml.writeAttribute("version", "1.2");
    // Called while the start tag of xliff is still open, so the declaration belongs to that
    // element and covers all inside it.
    xml.writeDefaultNamespace("urn:oasis:names:tc:xliff:document:1.2");
    xml.writeStartElement("file");
    xml.writeAttribute("original", DeviceTextContext);
    xml.writeAttribute("datatype", "plaintext");
    xml.writeAttribute("source-language", "en");
    // XLIFF language tags take a hyphen: de_DE becomes de-DE. The copy is needed because replace
    // changes the string in place.
    if (!language.isEmpty())
        xml.writeAttribute("target-language", QString(language).replace('_', '-'));
    xml.writeStartElement("body");
    xml.writeStartElement("group");
    xml.writeAttribute("restype", "x-trolltech-linguist-context");
    xml.writeAttribute("resname", DeviceTextContext);
    int id = 0;
    for (const Entry &e : entries) {
        xml.writeStartElement("trans-unit");
        // Numbered by position from text-1, so a text added ahead of others shifts their ids.
        xml.writeAttribute("id", QString("text-%1").arg(++id));
        if (const int room = narrowestRoom(e); room > 0) {
            xml.writeAttribute("maxwidth", QString::number(room));
            xml.writeAttribute("size-unit", "pixel");
        }
        xml.writeTextElement("source", e.source);
        xml.writeStartElement("note");
        xml.writeAttribute("annotates", "source");
        xml.writeAttribute("from", "developer");
        xml.writeCharacters(comment(e));
        xml.writeEndElement();
        xml.writeEndElement();
    }
    // Closes group, body, file and xliff; another element opened above needs this count raised.
    for (int i = 0; i < 4; ++i)
        xml.writeEndElement();
}

} // namespace

int textsCommand(const TextsArguments &args)
{
    // Comes before the checks below because the two commands' options exclude each other: export
    // refuses --translations, which report requires.
    if (args.words == QStringList{"report"})
        return textsReportCommand(args);
    if (args.words != QStringList{"export"}) {
        err() << "texts: the command is \"texts export --out FILE\" or \"texts report --translations DIR --out DIR\""
              << Qt::endl;
        return 2;
    }
    if (args.out.isEmpty()) {
        err() << "texts: say where the texts go with --out FILE" << Qt::endl;
        return 2;
    }
    if (!args.translations.isEmpty()) {
        err() << "texts: export takes no --translations; texts report shows them" << Qt::endl;
        return 2;
    }
    const QString format = args.format.isEmpty() ? QString("ts") : args.format;
    if (format != "ts" && format != "xliff") {
        err() << "texts: --format takes ts or xliff, not \"" << format << "\"" << Qt::endl;
        return 2;
    }
    const std::optional<QString> language = readLocaleOption("texts", args.locale, QString());
    // None means a bad locale, already reported; an empty string means that no language was asked
    // for, and the writers leave the attribute out.
    if (!language)
        return 2;
    if (!canWriteFile("texts", args.out))
        return 2;

    // The screens as `explore` walks them: in UTC, in the C locale (the start's own).
    platform::setLocalTimeZone("UTC");
    ExploreStart start;
    start.at = defaultExploreStart();
    start.design = args.design;
    const Design &design = args.design ? *args.design : builtInDesign();
    const QMap<QString, std::vector<TextPlace>> places = textPlaces(design, explore(start));
    std::vector<Entry> entries;
    // A text found in no place still gets an entry, with an empty list, and comment() says that it
    // is shown nowhere.
    for (auto it = design.texts.begin(); it != design.texts.end(); ++it)
        entries.push_back({it.key(), it.value(), places.value(it.key())});

    // QSaveFile writes to a temporary file and puts it in place on commit, so a failure leaves an
    // existing file as it was. A failed open needs no branch of its own: commit fails then too.
    QSaveFile file(args.out);
    if (file.open(QIODevice::WriteOnly)) {
        QXmlStreamWriter xml(&file);
        xml.setAutoFormatting(true);
        xml.writeStartDocument();
        (format == "ts" ? writeTs : writeXliff)(xml, entries, *language);
        xml.writeEndDocument();
    }
    if (!file.commit()) {
        err() << "texts: cannot write " << args.out << ": " << file.errorString() << Qt::endl;
        return 2;
    }
    return 0;
}

} // namespace studio
