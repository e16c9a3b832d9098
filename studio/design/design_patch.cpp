// Edits as byte ranges of the text: where a node starts and ends (yaml_text.h), what replaces it,
// applied from the last, so that each range still means what it meant in the text read.
#include "studio/design/design_patch.h"
#include "studio/design/design_properties.h"
#include "studio/design/design_writer.h"
#include "studio/design/design_yaml.h"
#include "studio/design/key_parts_patch.h"
#include "studio/design/yaml_extent.h"

#include <QByteArrayList>
#include <algorithm>
#include <optional>
#include <yaml-cpp/yaml.h>

namespace studio {

namespace {

// A new map entry: a key with its value spelled, or with entries of its own.
struct Entry {
    QByteArray key;
    QByteArray value;
    std::vector<Entry> entries;
};

// A map of the file: its node, whether it is written in braces or inside a flow collection,
// whether its parent is, and the key it is the value of (none at the top).
struct Map {
    YAML::Node node;
    bool flow = false;
    bool parentFlow = false;
    YAML::Node key;
};

struct Found {
    YAML::Node key, value;
};

class Patcher {
public:
    explicit Patcher(const QByteArray &text) : m_text(text), m_yaml(text), m_eol(m_yaml.eol()) {}

    QByteArray run(const Design &before, const Design &after)
    {
        const YAML::Node root = YAML::Load(m_text.toStdString());
        const Map top{root, m_yaml.isFlow(root), false, YAML::Node()};
        for (auto it = root.begin(); it != root.end(); ++it)
            if (it->second.IsMap() && !m_yaml.isFlow(it->second) && m_yaml.column(it->second) > m_yaml.column(root))
                m_step = m_yaml.column(it->second) - m_yaml.column(root);
        std::vector<Entry> missing;
        if (before.name != after.name)
            set(top, "name", textYaml(after.name), missing);
        elements(top, before, after, missing);
        colours(top, before.colours, after.colours, missing);
        texts(top, before, after, missing);
        if (before.overlaps != after.overlaps)
            overlaps(top, before.overlaps, after.overlaps, missing);
        for (const TextEdit &e : keyPartEdits(m_yaml, m_text, root, before, after))
            m_edits.push_back({e.from, e.to, e.text});
        if (!missing.empty())
            insertLast(top, missing, 1);

        std::stable_sort(m_edits.begin(), m_edits.end(), [](const Edit &a, const Edit &b) { return a.from < b.from; });
        QByteArray out = m_text;
        for (auto it = m_edits.rbegin(); it != m_edits.rend(); ++it)
            out.replace(it->from, it->to - it->from, it->text);
        return out;
    }

private:
    struct Edit {
        int from, to;
        QByteArray text;
    };

    std::optional<Found> find(const YAML::Node &map, const QString &key) const
    {
        for (auto it = map.begin(); it != map.end(); ++it)
            if (it->first.IsScalar() && QString::fromStdString(it->first.Scalar()) == key)
                return Found{it->first, it->second};
        return std::nullopt;
    }

    std::optional<Map> sub(const Map &map, const QString &key) const
    {
        const std::optional<Found> f = find(map.node, key);
        if (!f)
            return std::nullopt;
        return Map{f->value, map.flow || m_yaml.isFlow(f->value), map.flow, f->key};
    }

    // ---- Writing edits ----

    void replace(const YAML::Node &scalar, bool flow, int indent, const QByteArray &text)
    {
        m_edits.push_back({m_yaml.at(scalar), m_yaml.scalarEnd(scalar, flow, indent), text});
    }

    // The items of a list that differ, each in its own place.
    void replaceItems(const Map &parent, const YAML::Node &list, const QList<QByteArray> &was,
                      const QList<QByteArray> &now)
    {
        const bool flow = parent.flow || m_yaml.isFlow(list);
        for (int i = 0; i < now.size(); ++i)
            if (was[i] != now[i])
                replace(list[std::size_t(i)], flow, m_yaml.column(list), now[i]);
    }

    // Sets the scalar `key` of `map` where it is, or lists it among the map's missing entries.
    void set(const Map &map, const QString &key, const QByteArray &value, std::vector<Entry> &missing,
             const QByteArray &keyText = QByteArray())
    {
        if (const std::optional<Found> f = find(map.node, key))
            replace(f->value, map.flow, m_yaml.column(map.node), value);
        else
            missing.push_back({keyText.isEmpty() ? key.toUtf8() : keyText, value, {}});
    }

    // `key: value`, or `key:` and its entries one level deeper while `blockDepth` lasts, else in braces.
    QByteArray render(const Entry &e, int indent, int blockDepth) const
    {
        if (e.entries.empty())
            return e.key + ": " + e.value;
        QByteArrayList pieces;
        for (const Entry &child : e.entries)
            pieces << render(child, indent + m_step, blockDepth - 1);
        if (blockDepth <= 0)
            return e.key + ": {" + pieces.join(", ") + "}";
        const QByteArray newLine = m_eol + QByteArray(indent + m_step, ' ');
        return e.key + ":" + newLine + pieces.join(newLine);
    }
    QByteArray lines(const std::vector<Entry> &entries, int indent, int blockDepth) const
    {
        QByteArray out;
        for (const Entry &e : entries)
            out += m_eol + QByteArray(indent, ' ') + render(e, indent, blockDepth);
        return out;
    }
    QByteArray flowEntries(const std::vector<Entry> &entries) const
    {
        QByteArrayList pieces;
        for (const Entry &e : entries)
            pieces << render(e, 0, 0);
        return pieces.join(", ");
    }

    // An empty {} alone on its line becomes a block map there, as the writer leaves empty maps.
    void fill(const Map &map, const std::vector<Entry> &entries, int blockDepth)
    {
        const int open = m_yaml.at(map.node), column = m_yaml.column(map.node);
        if (!map.parentFlow && m_yaml.firstOnItsLine(open))
            m_edits.push_back({open, m_yaml.flowEnd(open),
                               lines(entries, column, blockDepth).mid(m_eol.size() + column)});
        else
            m_edits.push_back({open + 1, open + 1, flowEntries(entries)});
    }

    // In block style at the end of the line where the entry's value ends, after any comment there.
    void insertAfter(const Map &map, const Found &entry, const std::vector<Entry> &entries, int blockDepth)
    {
        const int where = map.flow ? m_yaml.nodeEnd(entry.value, true, 0)
                                   : m_yaml.lineEnd(m_yaml.nodeEnd(entry.value, false, m_yaml.column(map.node)));
        m_edits.push_back({where, where,
                           map.flow ? ", " + flowEntries(entries)
                                    : lines(entries, m_yaml.column(map.node), blockDepth)});
    }

    void insertLast(const Map &map, const std::vector<Entry> &entries, int blockDepth)
    {
        if (map.node.size() == 0)
            return fill(map, entries, blockDepth);
        // Copied, never assigned: assigning a yaml-cpp node rewrites the node it refers to.
        std::vector<Found> all;
        for (auto it = map.node.begin(); it != map.node.end(); ++it)
            all.push_back({it->first, it->second});
        const auto last = std::max_element(all.begin(), all.end(), [this](const Found &a, const Found &b) {
            return m_yaml.at(a.key) < m_yaml.at(b.key);
        });
        insertAfter(map, *last, entries, blockDepth);
    }

    // Before every entry: in block style on the line after its key's, above any comment there.
    void insertFirst(const Map &map, const std::vector<Entry> &entries, int blockDepth)
    {
        if (map.node.size() == 0)
            return fill(map, entries, blockDepth);
        const int where = map.flow ? m_yaml.at(map.node) + 1 : m_yaml.lineEnd(m_yaml.at(map.key));
        m_edits.push_back({where, where,
                           map.flow ? flowEntries(entries) + ", "
                                    : lines(entries, m_yaml.column(map.node), blockDepth)});
    }

    // ---- The design, section by section ----

    void elements(const Map &top, const Design &before, const Design &after, std::vector<Entry> &missing)
    {
        const std::optional<Map> section = sub(top, "elements");
        std::vector<Entry> added;
        for (std::size_t i = 0; i < after.elements.size(); ++i) {
            const ElementLook &now = after.elements[i];
            const ElementLook &was = *before.element(now.name);
            if (now == was)
                continue;
            if (const std::optional<Map> file = section ? sub(*section, now.name) : std::nullopt) {
                element(*file, was, now);
                continue;
            }
            Entry entry{now.name.toUtf8(), {}, properties(was, now)};
            if (!section) {
                added.push_back(entry);
                continue;
            }
            // After the nearest element before it that the file names; in the style of its neighbour.
            const std::optional<Found> previous = named(section->node, after.elements, i);
            const bool blockNeighbour = section->node.size() > 0 && !section->flow &&
                                        !m_yaml.isFlow(previous ? previous->value : section->node.begin()->second);
            const int depth = blockNeighbour ? 1 : 0;
            if (previous)
                insertAfter(*section, *previous, {entry}, depth);
            else
                insertFirst(*section, {entry}, depth);
        }
        if (!added.empty())
            missing.push_back({"elements", {}, added});
    }

    static bool inFont(const ElementProperty &p) { return QLatin1String(p.key).startsWith(QLatin1String("font.")); }
    // The property's key in its map: "size" for font.size.
    static QString fileKey(const ElementProperty &p) { return QString::fromLatin1(p.key).section('.', -1); }

    // The nearest element before `elements[i]` that `section` names.
    std::optional<Found> named(const YAML::Node &section, const std::vector<ElementLook> &elements, std::size_t i) const
    {
        while (i-- > 0)
            if (std::optional<Found> f = find(section, elements[i].name))
                return f;
        return std::nullopt;
    }

    // The element's properties that differ, as entries, its font's in one.
    std::vector<Entry> properties(const ElementLook &was, const ElementLook &now) const
    {
        std::vector<Entry> entries, font;
        for (const ElementProperty &p : elementProperties()) {
            if (!hasProperty(now, p) || p.get(now) == p.get(was))
                continue;
            (inFont(p) ? font : entries).push_back({fileKey(p).toUtf8(), propertyYaml(p, p.get(now)), {}});
        }
        if (!font.empty())
            entries.push_back({"font", {}, font});
        return entries;
    }

    void element(const Map &file, const ElementLook &was, const ElementLook &now)
    {
        const std::optional<Map> font = sub(file, "font");
        std::vector<Entry> missing, missingFont;
        for (const ElementProperty &p : elementProperties()) {
            if (!hasProperty(now, p) || p.get(now) == p.get(was))
                continue;
            const Map *where = !inFont(p) ? &file : font ? &*font : nullptr;
            const std::optional<Found> f = where ? find(where->node, fileKey(p)) : std::nullopt;
            if (f)
                value(*where, f->value, p, p.get(was), p.get(now));
            else
                (inFont(p) ? missingFont : missing).push_back({fileKey(p).toUtf8(), propertyYaml(p, p.get(now)), {}});
        }
        if (!missingFont.empty() && font)
            insertLast(*font, missingFont, 0);
        else if (!missingFont.empty())
            missing.push_back({"font", {}, missingFont});
        if (!missing.empty())
            insertLast(file, missing, 0);
    }

    void value(const Map &where, const YAML::Node &node, const ElementProperty &p, const QVariant &was,
               const QVariant &now)
    {
        const auto pair = [](int a, int b) { return QList<QByteArray>{QByteArray::number(a), QByteArray::number(b)}; };
        const auto texts = [](const QStringList &list) {
            QList<QByteArray> out;
            for (const QString &s : list)
                out << textYaml(s);
            return out;
        };
        switch (p.type) {
        case PropertyType::Point:
            return replaceItems(where, node, pair(was.toPoint().x(), was.toPoint().y()),
                                pair(now.toPoint().x(), now.toPoint().y()));
        case PropertyType::Size:
            return replaceItems(where, node, pair(was.toSize().width(), was.toSize().height()),
                                pair(now.toSize().width(), now.toSize().height()));
        case PropertyType::TextList:
            return replaceItems(where, node, texts(was.toStringList()), texts(now.toStringList()));
        default:
            return replace(node, where.flow, m_yaml.column(where.node), propertyYaml(p, now));
        }
    }

    void colours(const Map &top, const DeviceColours &was, const DeviceColours &now, std::vector<Entry> &missing)
    {
        const std::optional<Map> section = sub(top, "colours");
        std::vector<Entry> absent;
        for (const DeviceColourRow &row : DeviceColourRows) {
            if (row.colour && was.*row.colour != now.*row.colour) {
                if (section)
                    set(*section, row.name, colourYaml(now.*row.colour), absent);
                else
                    absent.push_back({row.name, colourYaml(now.*row.colour), {}});
            } else if (!row.colour && was.alarmDays != now.alarmDays) {
                QList<QByteArray> before, after;
                for (std::size_t i = 0; i < now.alarmDays.size(); ++i) {
                    before << colourYaml(was.alarmDays[i]);
                    after << colourYaml(now.alarmDays[i]);
                }
                const std::optional<Found> f = section ? find(section->node, row.name) : std::nullopt;
                if (f)
                    replaceItems(*section, f->value, before, after);
                else
                    absent.push_back({row.name, "[" + after.join(", ") + "]", {}});
            }
        }
        addSection(section, "colours", absent, missing);
    }

    void texts(const Map &top, const Design &before, const Design &after, std::vector<Entry> &missing)
    {
        const std::optional<Map> section = sub(top, "texts");
        std::vector<Entry> absent;
        for (auto it = after.texts.begin(); it != after.texts.end(); ++it) {
            if (it.value() == before.texts.value(it.key()))
                continue;
            if (section)
                set(*section, it.key(), textYaml(it.value()), absent, textYaml(it.key()));
            else
                absent.push_back({textYaml(it.key()), textYaml(it.value()), {}});
        }
        addSection(section, "texts", absent, missing);
    }

    // The entries a section lacks, into it, or the section itself with them into the file.
    void addSection(const std::optional<Map> &section, const QByteArray &name,
                    const std::vector<Entry> &absent, std::vector<Entry> &missing)
    {
        if (absent.empty())
            return;
        if (section)
            insertLast(*section, absent, 0);
        else
            missing.push_back({name, {}, absent});
    }

    // Pair by pair: one that differs rewritten, new ones after the last, those no longer there removed
    // with their lines.
    void overlaps(const Map &top, const std::vector<IntendedOverlap> &was, const std::vector<IntendedOverlap> &now,
                  std::vector<Entry> &missing)
    {
        const auto pair = [](const IntendedOverlap &o) {
            return "[" + o.upper.toUtf8() + ", " + o.lower.toUtf8() + "]";
        };
        const std::optional<Found> f = find(top.node, "overlaps");
        if (!f) {
            QByteArrayList pairs;
            for (const IntendedOverlap &o : now)
                pairs << pair(o);
            return missing.push_back({"overlaps", "[" + pairs.join(", ") + "]", {}});
        }
        QByteArrayList before, after;
        for (const IntendedOverlap &o : was)
            before << pair(o);
        for (const IntendedOverlap &o : now)
            after << pair(o);
        for (const TextEdit &e : listEdits(m_yaml, f->value, top.flow, before, after))
            m_edits.push_back({e.from, e.to, e.text});
    }

    const QByteArray &m_text;
    const YamlText m_yaml;
    const QByteArray m_eol;
    int m_step = 2;                          // the file's indentation step, where a block map shows it
    std::vector<Edit> m_edits;
};

} // namespace

bool namesNothing(const QByteArray &text)
{
    try {
        return YAML::Load(text.toStdString()).IsNull();
    } catch (const YAML::Exception &) {
        return false;
    }
}

QByteArray patchDesign(const QByteArray &text, const Design &design)
{
    if (namesNothing(text)) {
        const QByteArray comments = text.trimmed().isEmpty() ? QByteArray() : text.endsWith('\n') ? text : text + '\n';
        return comments + writeDesign(design, false);
    }
    const QByteArray patched = Patcher(text).run(parseDesign(text, QString()), design);
    // A value the file shares through an alias cannot change alone: such a file is written whole.
    try {
        const Design read = parseDesign(patched, QString());
        if (read == design && read.name == design.name)
            return patched;
    } catch (const DesignError &) {
    }
    return writeDesign(design, false);
}

} // namespace studio
