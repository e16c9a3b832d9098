// Writing designs with yaml-cpp's emitter: a whole export, or only what differs from the built-in design.
#include "studio/design/design_writer.h"
#include "studio/design/design_keys.h"
#include "studio/design/design_yaml.h"

#include <yaml-cpp/yaml.h>

namespace studio {

namespace {


// Spells designs as YAML text. For a whole file, writeDesign() goes through the sections in a
// fixed order, written() picks the properties of each element and emitElement() lays them out,
// with emitValue() spelling each value. The single-value functions run the same emit helpers
// through flowYaml(), so that a value patched into a file looks like one in an export. The helpers
// share the emitter's state: each must write exactly one complete value after its key.
std::string utf8(const QString &s) { return s.toStdString(); }

// Quoted even where YAML would not ask for it, so that a text such as true, 12 or an empty one
// still reads as text.
void emitText(YAML::Emitter &out, const QString &text) { out << YAML::DoubleQuoted << utf8(text); }

// A colour without a name is written as none, which the reader turns back into a default Colour.
void emitColour(YAML::Emitter &out, const platform::Colour &c)
{
    const QString name = platform::colourName(c);
    out << utf8(name.isEmpty() ? QStringLiteral("none") : name);
}

void emitValue(YAML::Emitter &out, const ElementProperty &p, const QVariant &v)
{
    switch (p.type) {
    case PropertyType::Point:
        out << YAML::Flow << YAML::BeginSeq << v.toPoint().x() << v.toPoint().y() << YAML::EndSeq;
        break;
    case PropertyType::Size:
        out << YAML::Flow << YAML::BeginSeq << v.toSize().width() << v.toSize().height() << YAML::EndSeq;
        break;
    case PropertyType::Text:
        emitText(out, v.toString());
        break;
    // Has no Flow of its own: in a whole file the items stand one below the other, while
    // flowYaml() sets Flow first and gets them on one line.
    case PropertyType::TextList:
        out << YAML::BeginSeq;
        for (const QString &item : v.toStringList())
            emitText(out, item);
        out << YAML::EndSeq;
        break;
    case PropertyType::Number:
        out << v.toInt();
        break;
    case PropertyType::Switch:
        // These words, like circle and ellipse below, must match the choices the reader offers for
        // the same types.
        out << (v.toBool() ? "true" : "false");
        break;
    case PropertyType::Colour:
        emitColour(out, v.value<platform::Colour>());
        break;
    case PropertyType::Align:
        out << utf8(alignNames().value(v.toInt()));
        break;
    case PropertyType::ShapeKind:
        out << (v.toBool() ? "circle" : "ellipse");
        break;
    }
}

// The element's properties that are written: all, or those that differ from `base`; none that
// the device sets as it runs.
std::vector<const ElementProperty *> written(const ElementLook &e, const ElementLook &base, bool everything)
{
    std::vector<const ElementProperty *> props;
    // The order of the table is kept, and the pointers lead into it, so they outlast the list.
    for (const ElementProperty &p : elementProperties())
        if (hasProperty(e, p) && !deviceSets(e, p) && (everything || p.get(e) != p.get(base)))
            props.push_back(&p);
    return props;
}

void emitElement(YAML::Emitter &out, const ElementLook &e, const std::vector<const ElementProperty *> &props)
{
    out << YAML::Key << utf8(e.name) << YAML::Value << YAML::BeginMap;
    bool fontDone = false;
    for (const ElementProperty *p : props) {
        const QString key = QString::fromLatin1(p->key);
        if (!key.startsWith("font.")) {
            out << YAML::Key << p->key << YAML::Value;
            emitValue(out, *p, p->get(e));
        } else if (!fontDone) {
            // The font's properties together, in one map.
            fontDone = true;
            out << YAML::Key << "font" << YAML::Value << YAML::Flow << YAML::BeginMap;
            for (const ElementProperty *f : props) {
                if (!QLatin1String(f->key).startsWith(QLatin1String("font.")))
                    continue;
                // Steps over the five characters of "font.", so font.size is written as size.
                out << YAML::Key << (f->key + 5) << YAML::Value;
                emitValue(out, *f, f->get(e));
            }
            out << YAML::EndMap;
        }
    }
    out << YAML::EndMap;
}

// One value alone, as the emitter spells it inside a file.
template <typename Spell> QByteArray flowYaml(Spell spell)
{
    YAML::Emitter out;
    out.SetOutputCharset(YAML::EmitNonAscii);
    // Applies to the next value only, which is enough as `spell` writes just one.
    out << YAML::Flow;
    spell(out);
    return QByteArray(out.c_str());
}

} // namespace

QByteArray propertyYaml(const ElementProperty &property, const QVariant &value)
{
    return flowYaml([&](YAML::Emitter &out) { emitValue(out, property, value); });
}

QByteArray colourYaml(const platform::Colour &colour)
{
    return flowYaml([&](YAML::Emitter &out) { emitColour(out, colour); });
}

QByteArray textYaml(const QString &text)
{
    return flowYaml([&](YAML::Emitter &out) { emitText(out, text); });
}

// Without `everything`, values equal to the built-in ones are left out, but the name and the
// elements, colours and texts sections are there even when nothing in them differs.
QByteArray writeDesign(const Design &design, bool everything)
{
    const Design &base = builtInDesign();
    YAML::Emitter out;
    out.SetOutputCharset(YAML::EmitNonAscii);
    out << YAML::Comment(everything ? "The built-in design of the clock's screen pages and keys, whole. A design file "
                                      "needs only what it changes."
                                    : "A design of the clock's screen pages: what it changes of the built-in one.");
    out << YAML::BeginMap;
    out << YAML::Key << "name" << YAML::Value;
    emitText(out, design.name);

    out << YAML::Key << "elements" << YAML::Value << YAML::BeginMap;
    for (const ElementLook &e : design.elements) {
        // Each element must have a namesake in the built-in design, since the pointer is
        // dereferenced untested.
        const std::vector<const ElementProperty *> props = written(e, *base.element(e.name), everything);
        if (!props.empty())
            emitElement(out, e, props);
    }
    out << YAML::EndMap;

    out << YAML::Key << "colours" << YAML::Value << YAML::BeginMap;
    for (const DeviceColourRow &row : DeviceColourRows) {
        // A row without a member pointer stands for the alarm day colours, which are a list.
        if (row.colour) {
            if (everything || design.colours.*row.colour != base.colours.*row.colour) {
                out << YAML::Key << row.name << YAML::Value;
                emitColour(out, design.colours.*row.colour);
            }
        } else if (everything || design.colours.alarmDays != base.colours.alarmDays) {
            // One changed day writes them all, because the reader takes only a list of full
            // length.
            out << YAML::Key << row.name << YAML::Value << YAML::Flow << YAML::BeginSeq;
            for (const platform::Colour &c : design.colours.alarmDays)
                emitColour(out, c);
            out << YAML::EndSeq;
        }
    }
    out << YAML::EndMap;

    out << YAML::Key << "texts" << YAML::Value << YAML::BeginMap;
    for (auto it = design.texts.begin(); it != design.texts.end(); ++it) {
        // A text the built-in design lacks compares as an empty string here.
        if (!everything && it.value() == base.texts.value(it.key()))
            continue;
        out << YAML::Key;
        emitText(out, it.key());
        out << YAML::Value;
        emitText(out, it.value());
    }
    out << YAML::EndMap;

    // Written whole when anything differs: the reader replaces the built-in list and does not add
    // to it.
    if (everything || design.overlaps != base.overlaps) {
        out << YAML::Key << "overlaps" << YAML::Value << YAML::BeginSeq;
        for (const IntendedOverlap &o : design.overlaps)
            out << YAML::Flow << YAML::BeginSeq << utf8(o.upper) << utf8(o.lower) << YAML::EndSeq;
        out << YAML::EndSeq;
    }
    // The built-in design sets no limit: even an export has them only where set.
    if (!design.limits.isEmpty()) {
        out << YAML::Key << "limits" << YAML::Value << YAML::Flow << YAML::BeginMap;
        for (auto it = design.limits.begin(); it != design.limits.end(); ++it)
            out << YAML::Key << utf8(it.key()) << YAML::Value << it.value();
        out << YAML::EndMap;
    }
    if (!design.translations.isEmpty())
        out << YAML::Key << "translations" << YAML::Value << utf8(design.translations);
    // Adds to the map that is still open, so it has to come before the last EndMap.
    writeKeyParts(out, design, everything);
    out << YAML::EndMap;
    return QByteArray(out.c_str()) + '\n';
}

} // namespace studio
