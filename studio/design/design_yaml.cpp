// Reading design files with yaml-cpp: every error is kept with its line and column, and the walk
// goes on past it, so that one reading lists them all; a mistyped name gets the nearest known one.
#include "studio/design/design_yaml.h"
#include "studio/design/design_keys.h"
#include "studio/design/design_properties.h"
#include "studio/design/text_placeholders.h"
#include "studio/design/yaml_reader.h"
#include "studio/design/yaml_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>

namespace studio {

namespace {

// "a label", "an image".
QString aKind(ElementKind kind)
{
    const QString name = kindName(kind);
    // Image is the only kind name that begins with a vowel, so testing for i is enough; a new kind
    // may need more.
    return (name.startsWith('i') ? "an " : "a ") + name;
}

// Far more presses than any task of the device takes: a limit past it is a slip of the keyboard.
constexpr int MostPresses = 1000;

// Walks the YAML tree and writes what it finds into a copy of the built-in design. design() hands
// each top-level part to its read method; elements go on through element() and property() to
// value(), which turns a node into the QVariant that the property's set expects. An empty optional
// means that the error has been dealt with further down, so callers just move on. A half-read
// design does no harm, since checkDesign() gives it up when there is any problem.
class Reader : public YamlReader {
public:
    std::optional<std::pair<int, int>> pair(const YAML::Node &node, const ElementProperty &p)
    {
        const char *form = p.type == PropertyType::Point ? "[left, top]" : "[width, height]";
        if (!node.IsSequence() || node.size() != 2) {
            error(node, QString("%1 must be two numbers, %2").arg(p.key, form));
            return std::nullopt;
        }
        // Both numbers are read before either is tested, so that one reading can report two bad
        // ones. The same bounds hold for both.
        const std::optional<int> a = number(node[0], p.key, p.minimum, p.maximum);
        const std::optional<int> b = number(node[1], p.key, p.minimum, p.maximum);
        if (!a || !b)
            return std::nullopt;
        return std::pair(*a, *b);
    }

    // Tries none, then the known colours, and only then builds a message. Where none is not
    // allowed, the word gets no special treatment and is looked up like any other name.
    std::optional<platform::Colour> colour(const YAML::Node &node, const QString &what, bool noneAllowed)
    {
        const std::optional<QString> name = text(node, what);
        if (!name)
            return std::nullopt;
        // A default Colour stands for none; the writer spells it as none again.
        if (noneAllowed && *name == "none")
            return platform::Colour();
        if (const std::optional<platform::Colour> c = platform::colourFromName(*name))
            return c;
        QStringList known;
        for (const platform::NamedColour &c : platform::namedColours())
            known << c.name;
        if (noneAllowed)
            known << "none";
        // "teal" is clTeal as well as "clTeel" is.
        QString meant = didYouMean(*name, known);
        if (meant.isEmpty())
            meant = didYouMean("cl" + *name, known);
        // Ends with the nearest name if either search found one, else with what the property takes
        // in general.
        error(node, QString("'%1' is not a colour").arg(*name) +
                        (meant.isEmpty() ? QString(": %1 takes a named colour such as clTeal, or #rrggbb%2")
                                               .arg(what, noneAllowed ? ", or none" : "")
                                         : meant));
        return std::nullopt;
    }

    // The variant's type has to fit the property's set, which converts without complaint. `e` is
    // needed for what depends on the element: how many items it has and whether its colour may be
    // none.
    std::optional<QVariant> value(const YAML::Node &node, const ElementLook &e, const ElementProperty &p)
    {
        switch (p.type) {
        case PropertyType::Point:
            if (const auto xy = pair(node, p))
                return QPoint(xy->first, xy->second);
            return std::nullopt;
        case PropertyType::Size:
            if (const auto wh = pair(node, p))
                return QSize(wh->first, wh->second);
            return std::nullopt;
        case PropertyType::Text:
            if (const auto t = text(node, p.key))
                return *t;
            return std::nullopt;
        case PropertyType::TextList: {
            // The count comes from the built-in element, so a design can reword the items but not
            // add or remove any.
            if (!node.IsSequence() || node.size() != std::size_t(e.items.size())) {
                error(node, QString("%1 must be a list of %2 texts").arg(p.key).arg(e.items.size()));
                return std::nullopt;
            }
            QStringList items;
            for (const YAML::Node &item : node)
                if (const auto t = text(item, "an item"))
                    items << *t;
            // A bad item is left out while the rest are still checked. With three items and one
            // bad, two are not three, and the whole list is refused.
            return items.size() == e.items.size() ? std::optional<QVariant>(items) : std::nullopt;
        }
        case PropertyType::Number:
            if (const auto n = number(node, p.key, p.minimum, p.maximum))
                return *n;
            return std::nullopt;
        case PropertyType::Switch:
            // choice() gives the position in the list, so 1 is true; the order of the two words
            // matters.
            if (const auto i = choice(node, p.key, {"false", "true"}))
                return *i == 1;
            return std::nullopt;
        case PropertyType::Colour:
            if (const auto c = colour(node, p.key, acceptsNone(e, p)))
                return QVariant::fromValue(*c);
            return std::nullopt;
        case PropertyType::Align:
            // The position is the platform::Align number itself, as alignNames() is in that order.
            if (const auto i = choice(node, p.key, alignNames()))
                return *i;
            return std::nullopt;
        case PropertyType::ShapeKind:
            if (const auto i = choice(node, p.key, {"ellipse", "circle"}))
                return *i == 1;
            return std::nullopt;
        }
        return std::nullopt;
    }

    // The names the element takes where `key` is: in font: {...} its font's parts (size), else its
    // properties and font, with a font's parts as font.size.
    static QStringList propertyNames(const ElementLook &e, bool inFont)
    {
        QStringList names;
        for (const ElementProperty &p : elementProperties()) {
            const QString key = QString::fromLatin1(p.key);
            if (hasProperty(e, p) && !inFont)
                names << key;
            else if (hasProperty(e, p) && key.startsWith("font."))
                names << key.mid(5);
        }
        // One font property is enough to test, because the font rows all belong to the same kinds.
        if (!inFont && names.contains("font.size"))
            names << "font";
        return names;
    }

    // `key` is the table's full key, also inside the font map, where element() has put "font."
    // before it; `inFont` tells the two places apart. A wrong name is reported at the key, a wrong
    // value at the value.
    void property(ElementLook &e, const QString &key, const YAML::Node &keyNode, const YAML::Node &node,
                  bool inFont = false)
    {
        const ElementProperty *p = elementProperty(key);
        // The last test refuses font.size: 12 written straight under an element: the table knows
        // that key, but a file must nest it.
        if (!p || !hasProperty(e, *p) || (key.contains('.') && !inFont)) {
            // What to write there: font: {size: …} for a font's part outside the font.
            const auto shown = [](const QString &name) {
                // Turns a suggestion into what can be typed: font.size is shown as font: {size:
                // …}.
                return name.startsWith("font.") ? QString("font: {%1: …}").arg(name.mid(5)) : name;
            };
            // Inside the font map the prefix is cut off again, so that a mistyped siz is compared
            // with size and not with font.size.
            return error(keyNode, QString("%1 is %2 and has no property '%3'").arg(e.name, aKind(e.kind), key) +
                                      didYouMean(inFont ? key.mid(5) : key, propertyNames(e, inFont), {}, shown));
        }
        if (deviceSets(e, *p))
            return error(keyNode, QString("the device writes %1's %2 as it runs (a time, a date or one of the texts), "
                                          "so a design cannot set it")
                                      .arg(e.name, p->key));
        // When the value is bad, the element keeps the one it had.
        if (const std::optional<QVariant> v = value(node, e, *p))
            p->set(e, *v);
    }

    // Only builds the message: element() reports it at a key and readOverlaps() at a list entry.
    QString noElement(const Design &d, const QString &name) const
    {
        QStringList names;
        for (const ElementLook &e : d.elements)
            names << e.name;
        return QString("there is no element '%1' on the screen pages").arg(name) + didYouMean(name, names);
    }

    void element(Design &d, const QString &name, const YAML::Node &keyNode, const YAML::Node &node)
    {
        // Points into the design being read; reading changes elements but adds none, so the
        // pointer stays good.
        ElementLook *e = d.element(name);
        if (!e)
            return error(keyNode, noElement(d, name));
        entries(node, name, [&](const QString &key, const YAML::Node &k, const YAML::Node &v) {
            if (key != "font")
                return property(*e, key, k, v);
            // font.size answers for the whole font. Its row must stay in the table, since the
            // lookup is dereferenced untested.
            if (!hasProperty(*e, *elementProperty("font.size")))
                return error(k, QString("%1 is %2 and has no font").arg(name, aKind(e->kind)));
            entries(v, "font", [&](const QString &sub, const YAML::Node &sk, const YAML::Node &sv) {
                property(*e, "font." + sub, sk, sv, true);
            });
        });
    }

    // `names` fills up as the rows are passed, so it is complete only after the loop, which is the
    // one place where it is used.
    void deviceColour(Design &d, const QString &name, const YAML::Node &keyNode, const YAML::Node &node)
    {
        QStringList names;
        for (const DeviceColourRow &row : DeviceColourRows) {
            names << row.name;
            if (name != QLatin1String(row.name))
                continue;
            if (row.colour) {
                // No device colour may be none, unlike a label's background.
                if (const auto c = colour(node, row.name, false))
                    d.colours.*row.colour = *c;
                return;
            }
            // A shorter list is refused as a whole, as nothing would tell which days its colours
            // belong to.
            if (!node.IsSequence() || node.size() != std::size_t(AlarmDayCount))
                return error(node, QString("%1 must be a list of %2 colours, one for each day rule")
                                       .arg(row.name).arg(AlarmDayCount));
            // Each day stands for itself: a bad colour is reported and the others are still read.
            for (int i = 0; i < AlarmDayCount; ++i)
                if (const auto c = colour(node[std::size_t(i)], row.name, false))
                    d.colours.alarmDays[std::size_t(i)] = *c;
            return;
        }
        error(keyNode, QString("there is no colour '%1'").arg(name) +
                           didYouMean(name, names, "; the colours are " + names.join(", ")));
    }

    // The key is the device's own text and the value its new wording. The built-in design brings
    // all known texts, so a key it lacks is an error and never becomes a new entry.
    void wording(Design &d, const QString &source, const YAML::Node &keyNode, const YAML::Node &node)
    {
        if (!d.texts.contains(source)) {
            const auto quoted = [](const QString &text) { return '"' + text + '"'; };
            return error(keyNode, QString("the device shows no text '%1'").arg(source) +
                                      didYouMean(source, d.texts.keys(), {}, quoted));
        }
        const std::optional<QString> wording = text(node, "a text's wording");
        if (!wording)
            return;
        // An empty answer means the placeholders agree. The message concerns the wording, so it
        // goes to the value and not the key.
        if (const QString mismatch = placeholderMismatch(source, *wording); !mismatch.isEmpty())
            return error(node, mismatch);
        d.texts[source] = *wording;
    }

    // [[upper, lower], ...]: every pair of the design's elements it lays over each other on purpose.
    void readOverlaps(Design &d, const YAML::Node &node)
    {
        if (!node.IsSequence())
            return error(node, "overlaps must be a list of pairs [upper, lower]");
        // Collected apart and then put in place of the built-in pairs: a file that wants to keep
        // some of them must repeat them, and an empty list removes them all.
        std::vector<IntendedOverlap> out;
        for (const YAML::Node &pair : node) {
            if (!pair.IsSequence() || pair.size() != 2) {
                error(pair, "an overlap must be a pair [upper, lower]");
                continue;
            }
            QString names[2];
            for (std::size_t i = 0; i < 2; ++i) {
                const std::optional<QString> name = text(pair[i], "an element's name");
                if (name && !d.element(*name))
                    error(pair[i], noElement(d, *name));
                // A pair with a bad name still goes in, with that name empty or unknown; this has
                // no effect, as a design with problems is dropped.
                names[i] = name.value_or(QString());
            }
            out.push_back({names[0], names[1]});
        }
        d.overlaps = out;
    }

    // {back: 3}: the most presses the design allows for each kind of task it names.
    void readLimits(Design &d, const YAML::Node &node)
    {
        QStringList names;
        for (const PressLimitRow &row : PressLimitRows)
            names << row.name;
        // As with the overlaps, the file's limits replace the whole map, so a kind of task not
        // named here has no limit.
        QMap<QString, int> limits;
        entries(node, "limits", [&](const QString &key, const YAML::Node &k, const YAML::Node &v) {
            if (!names.contains(key))
                return error(k, QString("there is no limit '%1'").arg(key) +
                                    didYouMean(key, names, "; the limits are " + names.join(", ")));
            // The least limit is 1; to set none, a design leaves the entry out.
            if (const std::optional<int> n = number(v, "a limit of key presses", 1, MostPresses))
                limits.insert(key, *n);
        });
        d.limits = limits;
    }

    // The parts of a design, each read into `d`.
    void readName(Design &d, const YAML::Node &node) { d.name = text(node, "name").value_or(d.name); }
    void readTranslations(Design &d, const YAML::Node &node)
    {
        // When the node gives no text, the earlier value stays.
        d.translations = text(node, "translations").value_or(d.translations);
    }
    void readElements(Design &d, const YAML::Node &node)
    {
        entries(node, "elements", [&](const QString &key, const YAML::Node &k, const YAML::Node &v) {
            element(d, key, k, v);
        });
    }
    void readColours(Design &d, const YAML::Node &node)
    {
        entries(node, "colours", [&](const QString &key, const YAML::Node &k, const YAML::Node &v) {
            deviceColour(d, key, k, v);
        });
    }
    // The key parts are read by functions outside the class. They are given this reader, so that
    // their errors can join the same lists.
    void readKeys(Design &d, const YAML::Node &node) { readKeyMap(*this, d, node); }
    void readKeyAvailability(Design &d, const YAML::Node &node) { readAvailability(*this, d, node); }
    void readTexts(Design &d, const YAML::Node &node)
    {
        entries(node, "texts", [&](const QString &key, const YAML::Node &k, const YAML::Node &v) {
            wording(d, key, k, v);
        });
    }

    // Starts from the built-in design, which is why a file needs only its changes.
    Design design(const YAML::Node &root)
    {
        struct Part {
            const char *name;
            void (Reader::*read)(Design &, const YAML::Node &);
        };
        // A new part needs a row here and its name in the message below, which lists the parts by
        // hand.
        static const Part Parts[] = {
            {"name", &Reader::readName},   {"elements", &Reader::readElements}, {"colours", &Reader::readColours},
            {"texts", &Reader::readTexts}, {"overlaps", &Reader::readOverlaps}, {"keys", &Reader::readKeys},
            {"availability", &Reader::readKeyAvailability}, {"limits", &Reader::readLimits},
            {"translations", &Reader::readTranslations},
        };
        Design d = builtInDesign();
        // A text without content is a valid design: the built-in one, unchanged.
        if (root.IsNull())
            return d;
        entries(root, "a design", [&](const QString &key, const YAML::Node &k, const YAML::Node &v) {
            QStringList names;
            for (const Part &part : Parts) {
                if (key == QLatin1String(part.name))
                    return (this->*part.read)(d, v);
                names << part.name;
            }
            error(k, QString("'%1' is not part of a design").arg(key) +
                         didYouMean(key, names,
                                    ": name, elements, colours, texts, overlaps, keys, availability, limits and translations are"));
        });
        return d;
    }
};

} // namespace

// Reads as much as it can and never throws for a bad design: problems and warnings come back
// beside it. Callers that want an exception use parseDesign() or readDesign().
DesignReading checkDesign(const QByteArray &yaml)
{
    Reader reader;
    // Without a root there is nothing to walk, and the problems are those of the loading alone.
    const std::optional<YAML::Node> root = loadYaml(yaml, reader.problems);
    Design design = root ? reader.design(*root) : builtInDesign();
    // Brings the reports into file order, by line and then column: 3:5, 3:9, 10:1. The sort is
    // stable, so several at the same place stay in the order they were found.
    for (std::vector<DesignProblem> *list : {&reader.problems, &reader.warnings})
        std::stable_sort(list->begin(), list->end(), [](const DesignProblem &a, const DesignProblem &b) {
            return std::pair(a.line, a.column) < std::pair(b.line, b.column);
        });
    // One problem is enough to give up all that was read, so no caller gets a half-applied design.
    // Warnings leave it as it is.
    if (!reader.problems.empty())
        design = builtInDesign();
    return {std::move(design), std::move(reader.problems), std::move(reader.warnings)};
}

// A file that cannot be opened becomes a problem at 1:1, so callers deal with it like any other
// error.
DesignReading checkDesignFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {builtInDesign(), {{1, 1, "cannot be read: " + file.errorString()}}, {}};
    return checkDesign(file.readAll());
}

QString translationsFolder(const QString &given, const QString &designFile, const Design *design)
{
    if (!given.isEmpty() || !design || design->translations.isEmpty())
        return given;
    return QFileInfo(designFile).dir().filePath(design->translations);
}

QString describeProblems(const QString &file, const std::vector<DesignProblem> &problems, int limit,
                         const QString &kind)
{
    QStringList lines;
    for (const DesignProblem &p : problems) {
        // Reached only when there is a problem beyond the limit: with 12 problems and a limit of
        // 10, ten lines are followed by "… and 2 more", while exactly 10 get no such line.
        if (lines.size() == limit) {
            lines << QString("… and %1 more").arg(problems.size() - std::size_t(limit));
            break;
        }
        // Kind and message are filled in together and last, so that a %1 quoted in a message is
        // not taken for a place to fill.
        lines << QString("%1:%2:%3: %4%5").arg(file).arg(p.line).arg(p.column).arg(kind, p.message);
    }
    return lines.join('\n');
}

// The base class is initialised first, so the text is made from the list before it is moved into
// m_problems.
DesignError::DesignError(const QString &file, std::vector<DesignProblem> problems)
    : std::runtime_error(describeProblems(file, problems).toStdString()), m_problems(std::move(problems))
{
}

// Either a design without problems or a DesignError with all of them; warnings are dropped.
// `fileName` serves only for the message.
Design parseDesign(const QByteArray &yaml, const QString &fileName)
{
    DesignReading reading = checkDesign(yaml);
    if (!reading.problems.empty())
        throw DesignError(fileName, std::move(reading.problems));
    return std::move(reading.design);
}

Design readDesign(const QString &path)
{
    DesignReading reading = checkDesignFile(path);
    if (!reading.problems.empty())
        throw DesignError(path, std::move(reading.problems));
    // The move is needed: a member of a local is not moved by a plain return.
    return std::move(reading.design);
}

} // namespace studio
