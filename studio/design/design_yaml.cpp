// Reading design files with yaml-cpp: every error names the file, line and column.
#include "studio/design/design_yaml.h"
#include "studio/design/design_properties.h"

#include <QFile>
#include <QSet>
#include <yaml-cpp/yaml.h>

namespace studio {

namespace {


// "a label", "an image".
QString aKind(ElementKind kind)
{
    const QString name = kindName(kind);
    return (name.startsWith('i') ? "an " : "a ") + name;
}

class Reader {
public:
    explicit Reader(const QString &file) : m_file(file) {}

    [[noreturn]] void fail(const YAML::Mark &mark, const QString &message) const
    {
        throw DesignError(QString("%1:%2:%3: %4")
                              .arg(m_file)
                              .arg(std::max(mark.line, 0) + 1)
                              .arg(std::max(mark.column, 0) + 1)
                              .arg(message)
                              .toStdString());
    }

    QString text(const YAML::Node &node, const QString &what) const
    {
        if (!node.IsScalar())
            fail(node.Mark(), QString("%1 must be a text").arg(what));
        return QString::fromStdString(node.Scalar());
    }

    int number(const YAML::Node &node, const QString &what, int minimum, int maximum) const
    {
        bool ok = false;
        const int n = text(node, what).toInt(&ok);
        if (!ok || n < minimum || n > maximum)
            fail(node.Mark(), QString("%1 must be a whole number from %2 to %3").arg(what).arg(minimum).arg(maximum));
        return n;
    }

    // The entries of a map, each key once.
    template <typename Entry>
    void entries(const YAML::Node &node, const QString &what, Entry entry) const
    {
        if (!node.IsMap())
            fail(node.Mark(), QString("%1 must be a map of names and values").arg(what));
        QSet<QString> seen;
        for (auto it = node.begin(); it != node.end(); ++it) {
            const QString key = text(it->first, "a name");
            if (seen.contains(key))
                fail(it->first.Mark(), QString("'%1' is named twice").arg(key));
            seen.insert(key);
            entry(key, it->first, it->second);
        }
    }

    std::pair<int, int> pair(const YAML::Node &node, const ElementProperty &p) const
    {
        const char *form = p.type == PropertyType::Point ? "[left, top]" : "[width, height]";
        if (!node.IsSequence() || node.size() != 2)
            fail(node.Mark(), QString("%1 must be two numbers, %2").arg(p.key, form));
        return {number(node[0], p.key, p.minimum, p.maximum), number(node[1], p.key, p.minimum, p.maximum)};
    }

    platform::Colour colour(const YAML::Node &node, const QString &what, bool noneAllowed) const
    {
        const QString name = text(node, what);
        if (noneAllowed && name == "none")
            return platform::Colour();
        const std::optional<platform::Colour> c = platform::colourFromName(name);
        if (!c)
            fail(node.Mark(), QString("'%1' is not a colour: %2 takes a named colour such as clTeal, or #rrggbb%3")
                                  .arg(name, what, noneAllowed ? ", or none" : ""));
        return *c;
    }

    int choice(const YAML::Node &node, const QString &what, const QStringList &names) const
    {
        const int i = names.indexOf(text(node, what));
        if (i < 0)
            fail(node.Mark(), QString("%1 must be one of: %2").arg(what, names.join(", ")));
        return i;
    }

    QVariant value(const YAML::Node &node, const ElementLook &e, const ElementProperty &p) const
    {
        switch (p.type) {
        case PropertyType::Point: {
            const auto [x, y] = pair(node, p);
            return QPoint(x, y);
        }
        case PropertyType::Size: {
            const auto [w, h] = pair(node, p);
            return QSize(w, h);
        }
        case PropertyType::Text:
            return text(node, p.key);
        case PropertyType::TextList: {
            if (!node.IsSequence() || node.size() != std::size_t(e.items.size()))
                fail(node.Mark(), QString("%1 must be a list of %2 texts").arg(p.key).arg(e.items.size()));
            QStringList items;
            for (const YAML::Node &item : node)
                items << text(item, "an item");
            return items;
        }
        case PropertyType::Number:
            return number(node, p.key, p.minimum, p.maximum);
        case PropertyType::Switch:
            return choice(node, p.key, {"false", "true"}) == 1;
        case PropertyType::Colour:
            return QVariant::fromValue(colour(node, p.key, acceptsNone(e, p)));
        case PropertyType::Align:
            return choice(node, p.key, alignNames());
        case PropertyType::ShapeKind:
            return choice(node, p.key, {"ellipse", "circle"}) == 1;
        }
        return QVariant();
    }

    void property(ElementLook &e, const QString &key, const YAML::Node &keyNode, const YAML::Node &node,
                  bool inFont = false) const
    {
        const ElementProperty *p = elementProperty(key);
        if (!p || !hasProperty(e, *p) || (key.contains('.') && !inFont))
            fail(keyNode.Mark(), QString("%1 is %2 and has no property '%3'").arg(e.name, aKind(e.kind), key));
        p->set(e, value(node, e, *p));
    }

    void element(Design &d, const QString &name, const YAML::Node &keyNode, const YAML::Node &node) const
    {
        ElementLook *e = d.element(name);
        if (!e)
            fail(keyNode.Mark(), QString("there is no element '%1' on the screen pages").arg(name));
        entries(node, name, [&](const QString &key, const YAML::Node &k, const YAML::Node &v) {
            if (key != "font")
                return property(*e, key, k, v);
            if (!hasProperty(*e, *elementProperty("font.size")))
                fail(k.Mark(), QString("%1 is %2 and has no font").arg(name, aKind(e->kind)));
            entries(v, "font", [&](const QString &sub, const YAML::Node &sk, const YAML::Node &sv) {
                property(*e, "font." + sub, sk, sv, true);
            });
        });
    }

    void colours(Design &d, const QString &name, const YAML::Node &keyNode, const YAML::Node &node) const
    {
        for (const DeviceColourRow &row : DeviceColourRows) {
            if (name != QLatin1String(row.name))
                continue;
            if (row.colour) {
                d.colours.*row.colour = colour(node, row.name, false);
                return;
            }
            if (!node.IsSequence() || node.size() != std::size_t(AlarmDayCount))
                fail(node.Mark(), QString("%1 must be a list of %2 colours, one for each day rule")
                                      .arg(row.name).arg(AlarmDayCount));
            for (int i = 0; i < AlarmDayCount; ++i)
                d.colours.alarmDays[std::size_t(i)] = colour(node[std::size_t(i)], row.name, false);
            return;
        }
        QStringList names;
        for (const DeviceColourRow &row : DeviceColourRows)
            names << row.name;
        fail(keyNode.Mark(), QString("there is no colour '%1'; the colours are %2").arg(name, names.join(", ")));
    }

    // [[upper, lower], ...]: every pair of the design's elements it lays over each other on purpose.
    std::vector<IntendedOverlap> overlaps(const Design &d, const YAML::Node &node) const
    {
        if (!node.IsSequence())
            fail(node.Mark(), "overlaps must be a list of pairs [upper, lower]");
        std::vector<IntendedOverlap> out;
        for (const YAML::Node &pair : node) {
            if (!pair.IsSequence() || pair.size() != 2)
                fail(pair.Mark(), "an overlap must be a pair [upper, lower]");
            QString names[2];
            for (std::size_t i = 0; i < 2; ++i) {
                names[i] = text(pair[i], "an element's name");
                if (!d.element(names[i]))
                    fail(pair[i].Mark(), QString("there is no element '%1' on the screen pages").arg(names[i]));
            }
            out.push_back({names[0], names[1]});
        }
        return out;
    }

    Design design(const YAML::Node &root) const
    {
        Design d = builtInDesign();
        if (root.IsNull())
            return d;
        entries(root, "a design", [&](const QString &key, const YAML::Node &k, const YAML::Node &v) {
            if (key == "name")
                d.name = text(v, "name");
            else if (key == "elements")
                entries(v, "elements", [&](const QString &name, const YAML::Node &nk, const YAML::Node &nv) {
                    element(d, name, nk, nv);
                });
            else if (key == "colours")
                entries(v, "colours", [&](const QString &name, const YAML::Node &nk, const YAML::Node &nv) {
                    colours(d, name, nk, nv);
                });
            else if (key == "texts")
                entries(v, "texts", [&](const QString &source, const YAML::Node &nk, const YAML::Node &nv) {
                    if (!d.texts.contains(source))
                        fail(nk.Mark(), QString("the device shows no text '%1'").arg(source));
                    d.texts[source] = text(nv, "a text's wording");
                });
            else if (key == "overlaps")
                d.overlaps = overlaps(d, v);
            else
                fail(k.Mark(), QString("'%1' is not part of a design: name, elements, colours, texts and overlaps are")
                                   .arg(key));
        });
        return d;
    }

private:
    QString m_file;
};

} // namespace

Design parseDesign(const QByteArray &yaml, const QString &fileName)
{
    const Reader reader(fileName);
    YAML::Node root;
    try {
        root = YAML::Load(yaml.toStdString());
    } catch (const YAML::Exception &e) {
        reader.fail(e.mark, QString::fromStdString(e.msg));
    }
    return reader.design(root);
}

Design readDesign(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DesignError(QString("%1:1:1: cannot be read: %2").arg(path, file.errorString()).toStdString());
    return parseDesign(file.readAll(), path);
}

} // namespace studio
