// The key map and the availability table of a design file, rows of {on: {states, displays}, ...}.
#include "studio/design/design_keys.h"
#include "studio/rig/key_actions.h"

#include <bitset>
#include <map>

namespace studio {

namespace {

// Every (state, display) pair, a bit each.
using Pairs = std::bitset<16 * 16>;

// Spreads a row's two masks into single pairs, so that rows can be compared by set arithmetic.
// State 2 with display 3 is bit 2 * 16 + 3 = 35. Both name lists must stay at 16 entries or fewer:
// display 16 of state 0 would share bit 16 with display 0 of state 1.
Pairs pairsOf(StateSet s, DisplaySet d)
{
    Pairs pairs;
    for (int state = 0; state < StateNames.size(); ++state)
        for (int display = 0; display < DisplayNames.size(); ++display)
            if (holdsFor(s, d, TState(state), TDisplay(display)))
                pairs.set(std::size_t(state * 16 + display));
    return pairs;
}

// Keeps the order of `words`, because readKeyMap casts a name's index in this list straight to a
// RemoteKey.
QStringList names(const std::array<const char *, MappedKeyCount> &words)
{
    QStringList n;
    for (const char *w : words)
        n << w;
    return n;
}

// Keeps the order of KeyButtonNames, so that an index found here also finds the button's flag
// there.
QStringList buttonNames()
{
    QStringList n;
    for (const KeyButtonName &b : KeyButtonNames)
        n << b.name;
    return n;
}

// "line 3", "lines 3 and 7", "lines 3, 5 and 7".
QString lines(const std::vector<int> &numbers)
{
    // Needs at least one number, since takeLast takes from a list that must not be empty. The
    // callers pass the lines of a hidden row: if it holds for any pair, a row before it shares
    // that pair and is listed.
    QStringList n;
    for (int line : numbers)
        n << QString::number(line);
    const QString last = n.takeLast();
    return n.isEmpty() ? "line " + last : "lines " + n.join(", ") + " and " + last;
}

// The rows before, by what they hold for, for the warning of a row they hide.
class Hiding {
public:
    // Whether the rows before a row for `pairs` hold wherever it does; `lines` are those of them that do somewhere.
    bool hidden(const Pairs &pairs, int line, std::vector<int> &lines)
    {
        Pairs covered;
        for (const auto &[before, at] : m_rows) {
            covered |= before;
            if ((before & pairs).any())
                lines.push_back(at);
        }
        // Added only after the comparison, or the row would hide itself. A hidden row is added
        // too, so a later warning can name its line.
        m_rows.emplace_back(pairs, line);
        return (pairs & ~covered).none();
    }

private:
    // In the order of the calls, which must be the order of the file, each with its line counted
    // from 1.
    std::vector<std::pair<Pairs, int>> m_rows;
};

// Reads the shape that both tables share. Mistakes go to the reader and reading goes on, so one
// pass can report several in a row; the results only tell whether the row may be used for the
// check on hidden rows.
class RowReader {
public:
    explicit RowReader(YamlReader &reader) : r(reader) {}

    // A list of names of `known` as bits; an error at each name not known.
    std::optional<std::uint16_t> set(const YAML::Node &node, const QString &what, const QString &kind,
                                     const QStringList &known)
    {
        // An empty list is refused as well, so a mask that is returned has at least one bit set.
        if (!node.IsSequence() || node.size() == 0) {
            r.error(node, QString("%1 must be a list of %2s, as [%3]").arg(what, kind, known.first()));
            return std::nullopt;
        }
        std::uint16_t bits = 0;
        bool ok = true;
        for (const YAML::Node &item : node) {
            const std::optional<QString> name = r.text(item, QString("a %1's name").arg(kind));
            const int i = name ? int(known.indexOf(*name)) : -1;
            if (name && i < 0)
                r.error(item, QString("'%1' is not a %2").arg(*name, kind) +
                                  didYouMean(*name, known, QString("; the %1s are %2").arg(kind, known.join(", "))));
            ok = ok && i >= 0;
            // Bit i stands for `known[i]`: the second and fourth names give 2 + 8 = 10. A name
            // given twice changes nothing. The mask has 16 bits, so a name at index 16 or later
            // would be lost.
            bits = std::uint16_t(bits | (i >= 0 ? 1u << i : 0u));
        }
        // One bad name drops the whole mask, since a partial one would make the row hold for less
        // than its author wrote.
        return ok ? std::optional(bits) : std::nullopt;
    }

    // on: {states: [...], displays: [...]}, displays left out for any.
    bool where(const YAML::Node &node, StateSet &states, DisplaySet &displays)
    {
        // `named` is set as soon as the key is seen, so a faulty states list does not also bring
        // the message that states are missing. Without a displays entry, `displays` keeps the
        // value the caller gave it.
        bool ok = true, named = false;
        r.entries(node, "on", [&](const QString &key, const YAML::Node &k, const YAML::Node &v) {
            std::optional<std::uint16_t> bits;
            if (key == "states") {
                named = true;
                bits = set(v, key, "state", StateNames);
                states = bits.value_or(0);
            } else if (key == "displays") {
                bits = set(v, key, "display", DisplayNames);
                displays = bits.value_or(anyDisplay);
            } else {
                r.error(k, QString("'%1' is not part of on").arg(key) +
                               didYouMean(key, {"states", "displays"}, ": on takes states and displays"));
            }
            // Tests whether a mask was read, not its value. An unknown key leaves `bits` empty and
            // so fails the row too.
            ok = ok && bits;
        });
        if (node.IsMap() && !named)
            r.error(node, "on must name its states, as {states: [tsClock]}");
        return ok && named && node.IsMap();
    }

    // The row's parts, each read by `part`; a part missing is an error at the row. False where one was wrong.
    template <typename Part>
    bool row(const YAML::Node &node, const QString &what, const QStringList &parts, Part part)
    {
        if (!node.IsMap()) {
            r.error(node, QString("a row of %1 must be a map of %2").arg(what, parts.join(", ")));
            return false;
        }
        bool ok = true;
        // Holds each key seen, even one whose value was wrong, so that such a part is not reported
        // as missing as well.
        QStringList given;
        r.entries(node, "a row", [&](const QString &key, const YAML::Node &k, const YAML::Node &v) {
            given << key;
            if (!parts.contains(key)) {
                ok = false;
                return r.error(k, QString("'%1' is not part of a row of %2").arg(key, what) +
                                      didYouMean(key, parts, QString(": a row has %1").arg(parts.join(", "))));
            }
            // `part` stands before `ok` so that it still runs, and reports its own mistakes, after
            // an earlier part has failed.
            ok = part(key, v) && ok;
        });
        for (const QString &p : parts)
            if (!given.contains(p)) {
                r.error(node, QString("this row of %1 has no %2").arg(what, p));
                ok = false;
            }
        return ok;
    }

    YamlReader &r;
};

} // namespace

void readKeyMap(YamlReader &reader, Design &design, const YAML::Node &node)
{
    if (!node.IsSequence())
        return reader.error(node, "keys must be a list of rows {on: {states: [...]}, key: KEY, do: ACTION}");
    RowReader rows(reader);
    const QStringList keys = names(MappedKeyNames);
    // One history for each key, because rows compete only for the same key: a row for UP cannot
    // hide one for DOWN in the same view.
    std::map<RemoteKey, Hiding> before;
    std::vector<KeyBinding> map;
    for (const YAML::Node &row : node) {
        KeyBinding b;
        const bool ok = rows.row(row, "keys", {"on", "key", "do"}, [&](const QString &part, const YAML::Node &v) {
            // The parts arrive one at a time, so the check for hidden rows waits until the whole
            // row is read.
            if (part == "on")
                return rows.where(v, b.states, b.displays);
            const std::optional<QString> name = reader.text(v, part == "key" ? "a key" : "an action");
            if (!name)
                return false;
            if (part == "key") {
                const int i = int(keys.indexOf(*name));
                if (i >= 0)
                    b.key = RemoteKey(i);
                else if (*name == "POWER")
                    reader.error(v, "POWER is not in the key map: it always saves and ends the program");
                else
                    reader.error(v, QString("'%1' is not a key").arg(*name) +
                                        didYouMean(*name, keys, "; the keys are " + keys.join(", ")));
                return i >= 0;
            }
            b.action = *name;
            if (keyActionNames().contains(*name))
                return true;
            reader.error(v, QString("'%1' is not an action").arg(*name) +
                                didYouMean(*name, keyActionNames(), "; `harlonpell-studio design actions` lists them"));
            return false;
        });
        std::vector<int> lines;
        const int line = std::max(row.Mark().line, 0) + 1;
        // `ok` must be tested first: a row with a mistake is then neither checked nor recorded,
        // and so cannot cause a warning about a later row.
        if (ok && before[b.key].hidden(pairsOf(b.states, b.displays), line, lines))
            reader.warning(row, QString("this row never runs: the rows on %1 take %2 wherever it holds")
                                     .arg(studio::lines(lines), MappedKeyNames[std::size_t(b.key)]));
        map.push_back(b);
    }
    // Set even when the list is empty. writeKeyParts then writes that empty list as the design's
    // own and does not turn to the built-in map.
    design.keys = map;
}

// Works as readKeyMap does, through RowReader and Hiding, but a row here gives the flags of a
// view's buttons together.
void readAvailability(YamlReader &reader, Design &design, const YAML::Node &node)
{
    if (!node.IsSequence())
        return reader.error(node, "availability must be a list of rows {on: {states: [...]}, enabled: [KEY, ...]}");
    RowReader rows(reader);
    const QStringList buttons = buttonNames();
    // A single history for the table, since its rows compete by view alone, whatever buttons they
    // enable.
    Hiding before;
    std::vector<AvailabilityRow> table;
    for (const YAML::Node &row : node) {
        AvailabilityRow a;
        const bool ok = rows.row(row, "availability", {"on", "enabled"}, [&](const QString &part, const YAML::Node &v) {
            if (part == "on")
                return rows.where(v, a.states, a.displays);
            // Unlike states and displays, an empty list is accepted here: it enables no button.
            if (!v.IsSequence()) {
                reader.error(v, "enabled must be a list of key buttons, as [UP, DOWN], or []");
                return false;
            }
            bool known = true;
            for (const YAML::Node &item : v) {
                const std::optional<QString> name = reader.text(item, "a key button");
                const int i = name ? int(buttons.indexOf(*name)) : -1;
                if (i >= 0)
                    a.flags[std::size_t(KeyButtonNames[std::size_t(i)].flag)] = true;
                else if (name)
                    reader.error(item, QString("'%1' is not a key button of the availability table").arg(*name) +
                                           didYouMean(*name, buttons, "; the buttons are " + buttons.join(", ")));
                // Remembers a bad name while the loop goes on, so that the names after it are
                // still checked.
                known = known && i >= 0;
            }
            return known;
        });
        std::vector<int> lines;
        if (ok && before.hidden(pairsOf(a.states, a.displays), std::max(row.Mark().line, 0) + 1, lines))
            reader.warning(row, QString("this row never applies: the rows on %1 hold wherever it does")
                                     .arg(studio::lines(lines)));
        table.push_back(a);
    }
    design.availability = table;
}

namespace {

// Writes one entry into a map the caller has already opened. Names come out in the order of
// StateNames and DisplayNames, whatever order the design file had.
void emitWhere(YAML::Emitter &out, StateSet states, DisplaySet displays)
{
    out << YAML::Key << "on" << YAML::Value << YAML::BeginMap << YAML::Key << "states" << YAML::Value << YAML::BeginSeq;
    for (int s = 0; s < StateNames.size(); ++s)
        if (states & (1u << s))
            out << StateNames[s].toStdString();
    out << YAML::EndSeq;
    // Left out when the row holds for any display, the short form that RowReader::where accepts.
    if (displays != anyDisplay) {
        out << YAML::Key << "displays" << YAML::Value << YAML::BeginSeq;
        for (int d = 0; d < DisplayNames.size(); ++d)
            if (displays & (1u << d))
                out << DisplayNames[d].toStdString();
        out << YAML::EndSeq;
    }
    out << YAML::EndMap;
}

} // namespace

// The device's table has one row for each pair: the pairs are apart, so the order of the rows changes nothing.
std::vector<AvailabilityRow> gatheredAvailability(const std::vector<AvailabilityRow> &rows)
{
    // Joins each row into the first one collected that is `same`, else adds it, so the result
    // keeps the order of first appearance. `same` sees the row as already grown by earlier joins.
    const auto gather = [](const std::vector<AvailabilityRow> &in, auto same, auto join) {
        std::vector<AvailabilityRow> out;
        for (const AvailabilityRow &row : in) {
            const auto it = std::find_if(out.begin(), out.end(), [&](const AvailabilityRow &o) { return same(o, row); });
            if (it == out.end())
                out.push_back(row);
            else
                join(*it, row);
        }
        return out;
    };
    // Joins states first, then displays. With equal flags, (A,1), (A,2), (B,1) and (B,2) become
    // {A,B} by 1 and {A,B} by 2, and then one row, {A,B} by {1,2}.
    const std::vector<AvailabilityRow> byDisplay = gather(
        rows, [](const AvailabilityRow &a, const AvailabilityRow &b) { return a.flags == b.flags && a.displays == b.displays; },
        [](AvailabilityRow &a, const AvailabilityRow &b) { a.states |= b.states; });
    // States must be equal here, because a row means every state with every display. Without (B,2)
    // the first pass leaves {A,B} by 1 and A by 2; joining those would add the pair (B,2).
    return gather(
        byDisplay, [](const AvailabilityRow &a, const AvailabilityRow &b) { return a.flags == b.flags && a.states == b.states; },
        [](AvailabilityRow &a, const AvailabilityRow &b) { a.displays |= b.displays; });
}

namespace {

// Flow style covers this map and what is nested in it, which keeps the row in braces while the
// list around it stays in block style.
void emitKeyRow(YAML::Emitter &out, const KeyBinding &b)
{
    out << YAML::Flow << YAML::BeginMap;
    emitWhere(out, b.states, b.displays);
    out << YAML::Key << "key" << YAML::Value << MappedKeyNames[std::size_t(b.key)] << YAML::Key << "do" << YAML::Value
        << b.action.toStdString() << YAML::EndMap;
}

// A row without a flag set is written with `enabled: []`, which readAvailability takes back.
void emitAvailabilityRow(YAML::Emitter &out, const AvailabilityRow &a)
{
    out << YAML::Flow << YAML::BeginMap;
    emitWhere(out, a.states, a.displays);
    out << YAML::Key << "enabled" << YAML::Value << YAML::BeginSeq;
    for (const KeyButtonName &button : KeyButtonNames)
        if (a.flags[std::size_t(button.flag)])
            out << button.name;
    out << YAML::EndSeq << YAML::EndMap;
}

// Uses the same emit function as the whole-file writer, so a single row is spelled alike. The text
// is copied into the QByteArray because the emitter's buffer ends with this call.
template <class Row> QByteArray rowYaml(void (*write)(YAML::Emitter &, const Row &), const Row &row)
{
    YAML::Emitter out;
    write(out, row);
    return QByteArray(out.c_str());
}

} // namespace

QByteArray keyRowYaml(const KeyBinding &binding) { return rowYaml(emitKeyRow, binding); }

QByteArray availabilityRowYaml(const AvailabilityRow &row) { return rowYaml(emitAvailabilityRow, row); }

// Expects `out` to be inside an open map. For each part there are three cases: the design's own
// table is written; without one, `everything` writes the built-in table; otherwise the key is left
// out.
void writeKeyParts(YAML::Emitter &out, const Design &design, bool everything)
{
    if (design.keys || everything) {
        out << YAML::Key << "keys" << YAML::Value
            << YAML::Comment("the first row that matches a (State, Display, key) wins") << YAML::BeginSeq;
        // The order of the rows is kept as it is, since it decides which row wins.
        for (const KeyBinding &b : design.keys ? *design.keys : builtInKeyMap())
            emitKeyRow(out, b);
        out << YAML::EndSeq;
    }
    if (design.availability || everything) {
        out << YAML::Key << "availability" << YAML::Value
            << YAML::Comment("which key buttons are enabled in each view") << YAML::BeginSeq;
        // Only the built-in table is gathered. The design's own rows are written one for one, as
        // they were read.
        for (const AvailabilityRow &a : design.availability ? *design.availability : gatheredAvailability(builtInAvailability()))
            emitAvailabilityRow(out, a);
        out << YAML::EndSeq;
    }
}

} // namespace studio
