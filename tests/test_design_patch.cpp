// Saving into a designer's own design file: each edit changes only its own bytes, a new entry
// goes beside its siblings in their style, and every other byte of the file stays as written.
#include "test_main.h"

#include "studio/design/design_keys.h"
#include "studio/design/design_patch.h"
#include "studio/design/design_yaml.h"
#include "studio/rig/key_actions.h"

#include <QTest>

namespace test_design_patch {

using namespace studio;

namespace {

// A designer's file: comments, blank lines, block and flow maps, values spelled their own way
// ("#008080" is clTeal, 'Station' in single quotes), and bytes that count twice (é) early on.
const QByteArray Commented = "# Evening: a softer clock, for the bedside at night.\n"
                             "name: Soirée   # shows in the title\n"
                             "\n"
                             "elements:\n"
                             "  # The time, larger\n"
                             "  lblHourMinute:\n"
                             "    font: {colour: \"#008080\", size: 110}   # teal, as the palette has it\n"
                             "    place: [20, 100]\n"
                             "\n"
                             "  pnTopLine:\n"
                             "    background: clGray\n"
                             "  lblDate: {font: {size: 24}}   # the date, smaller\n"
                             "  lblRadioStation: {caption: 'Station: Radio Nord'}\n"
                             "\n"
                             "colours:\n"
                             "  AlarmOffColour: clGray   # not red at night\n"
                             "texts:\n"
                             "  \"Time left: %1'\": \"Reste : %1'\"\n";

using Replacements = QList<QPair<QByteArray, QByteArray>>;

// Gives a reference into the design, so that an edit can assign to it in one expression. The
// result of the lookup is used unchecked: the name must be one that the design has.
ElementLook &element(Design &d, const char *name) { return *d.element(name); }

// The overlaps the built-in design lists, in block style, and one pair more.
QByteArray overlapsFile()
{
    // The pairs come from the built-in design, so the file adds exactly one pair to that list. It
    // is the last, which is why a pop_back() in a case removes the line with the comment.
    QByteArray text = "name: layered\noverlaps:   # given whole\n";
    for (const IntendedOverlap &o : builtInDesign().overlaps)
        text += "  - [" + o.upper.toUtf8() + ", " + o.lower.toUtf8() + "]\n";
    return text + "  - [lblSD, lblWifi]   # the SD mark over the wifi\n";
}

// The device's key map in block style, one row a line, and a comment of the designer's.
QByteArray keysFile()
{
    // The rows are spelled by keyRowYaml, which the expected texts use too. The comment on the
    // section's line goes with the section when the keys are reset, while the one after the last
    // row has to stay.
    QByteArray text = "name: rewired\nkeys:   # the device's, for now\n";
    for (const KeyBinding &b : builtInKeyMap())
        text += "  - " + keyRowYaml(b) + "\n";
    return text + "# the end\n";
}

// The rows as a block list without the section's heading, each ending in a line break; the cases
// put it under a heading of their own.
QByteArray keyRows(const std::vector<KeyBinding> &rows)
{
    QByteArray text;
    for (const KeyBinding &b : rows)
        text += "  - " + keyRowYaml(b) + "\n";
    return text;
}

// The device's map with ENTER on the clock opening the alarm 1 page.
void enterOpensAlarm1(Design &d)
{
    // Set first because keys is an optional that is empty when the file gives no key map. Where
    // the file has the device's rows already, this assigns equal ones, so the single changed
    // action is all that differs.
    d.keys = builtInKeyMap();
    // The states are compared for equality, so a row that lists tsClock among other states is left
    // alone.
    for (KeyBinding &b : *d.keys)
        if (b.states == states(tsClock) && b.key == RemoteKey::Enter)
            b.action = "openAlarm1Page";
}

// Exists for the expected text of the case that adds a whole key map: the same edit made on the
// built-in design gives the rows that the file should gain.
Design rewired()
{
    Design d = builtInDesign();
    enterOpensAlarm1(d);
    return d;
}

// A file, an edit of the design it reads as, and the bytes the edit should change.
struct Case {
    // The edit is a plain function pointer, so the lambdas in the table cannot capture anything.
    // The replacements are applied in order, each to the result of the one before, and the text to
    // be replaced must occur exactly once at that moment.
    const char *name;
    QByteArray text;
    void (*edit)(Design &);
    Replacements replacements;
};

// Called once to name the test rows and again in each test to fetch its case. Only an index passes
// between the two, so the list must come out in the same order each time.
std::vector<Case> cases()
{
    // The short search texts are chosen to occur once: "night\n" finds only the AlarmOffColour
    // line, since the first comment ends in "night." with a full stop. The last case needs two
    // steps: the first doubles the row, leaving tsClock with [] above tsClock with [UP]; the
    // second then renames the state in the upper one, the only place where tsClock is followed by
    // an empty list.
    return {
        {"a colour", Commented, [](Design &d) { element(d, "pnTopLine").background = platform::clNavy; },
         {{"    background: clGray\n", "    background: clNavy\n"}}},
        {"a font size, the colour beside it as spelled", Commented,
         [](Design &d) { element(d, "lblHourMinute").fontSize = 120; }, {{"size: 110}", "size: 120}"}}},
        {"one number of a place", Commented,
         [](Design &d) { element(d, "lblHourMinute").rect.moveTopLeft({20, 105}); }, {{"[20, 100]", "[20, 105]"}}},
        {"a new property, block style", Commented, [](Design &d) { element(d, "pnTopLine").visible = false; },
         {{"    background: clGray\n", "    background: clGray\n    visible: false\n"}}},
        {"a new property, flow style", Commented, [](Design &d) { element(d, "lblDate").rect.moveTopLeft({30, 40}); },
         {{"{font: {size: 24}}", "{font: {size: 24}, place: [30, 40]}"}}},
        {"a new property of a font given", Commented, [](Design &d) { element(d, "lblHourMinute").bold = false; },
         {{"size: 110}", "size: 110, bold: false}"}}},
        {"a font where none was given", Commented, [](Design &d) { element(d, "lblRadioStation").fontSize = 12; },
         {{"'Station: Radio Nord'}", "'Station: Radio Nord', font: {size: 12}}"}}},
        {"a new element after the one before it on the screen", Commented,
         [](Design &d) { element(d, "lblSD").visible = false; },
         {{"    background: clGray\n", "    background: clGray\n  lblSD:\n    visible: false\n"}}},
        {"a new element before every other", Commented,
         [](Design &d) { element(d, "pnDisplay").background = platform::clNavy; },
         {{"elements:\n", "elements:\n  pnDisplay:\n    background: clNavy\n"}}},
        {"a text's wording", Commented, [](Design &d) { d.texts["Time left: %1'"] = "Il reste %1'"; },
         {{"\"Reste : %1'\"", "\"Il reste %1'\""}}},
        {"a new colour of the device", Commented, [](Design &d) { d.colours.switchOn = platform::clYellow; },
         {{"night\n", "night\n  SwitchOnColour: clYellow\n"}}},
        {"a list of colours where none was given", Commented,
         [](Design &d) { d.colours.alarmDays[1] = platform::clNavy; },
         {{"night\n", "night\n  AlarmDayColours: [clRed, clNavy, clGreen, clYellow, clWhite]\n"}}},
        {"the name", Commented, [](Design &d) { d.name = "Nuit"; }, {{"Soirée", "\"Nuit\""}}},
        {"Windows line ends", QByteArray(Commented).replace("\n", "\r\n"),
         [](Design &d) { element(d, "pnTopLine").visible = false; },
         {{"    background: clGray\r\n", "    background: clGray\r\n    visible: false\r\n"}}},
        {"a byte order mark", "\xEF\xBB\xBF" + Commented, [](Design &d) { element(d, "lblDate").fontSize = 26; },
         {{"size: 24}", "size: 26}"}}},
        {"a new section", "name: plain   # for now\n", [](Design &d) { element(d, "lblSD").visible = false; },
         {{"now\n", "now\nelements:\n  lblSD: {visible: false}\n"}}},
        {"one item of a block list",
         "elements:\n  rgAlarmDays:\n    items:\n      - Once   # the first\n      - Weekend\n"
         "      - Weekdays\n      - Six days\n      - Every day\n",
         [](Design &d) { element(d, "rgAlarmDays").items[1] = "Samedi, dimanche"; },
         {{"- Weekend\n", "- \"Samedi, dimanche\"\n"}}},
        {"a caption on two lines",
         "elements:\n  lblRadioStation:\n    caption: Station\n      Radio Nord   # two lines\n    visible: true\n",
         [](Design &d) { element(d, "lblRadioStation").caption = "Radio Sud"; },
         {{"Station\n      Radio Nord", "\"Radio Sud\""}}},
        {"a caption in a block scalar",
         "elements:\n  lblRadioStation:\n    caption: |\n      Station:\n\n      Radio Nord\n\n    visible: true\n",
         [](Design &d) { element(d, "lblRadioStation").caption = "Radio Sud"; },
         {{"|\n      Station:\n\n      Radio Nord", "\"Radio Sud\""}}},
        {"an empty map the writer left", writeDesign(builtInDesign(), false),
         [](Design &d) { element(d, "lblSD").visible = false; },
         {{"elements:\n  {}", "elements:\n  lblSD: {visible: false}"}}},
        {"a pair of the overlaps removed with its line", overlapsFile(), [](Design &d) { d.overlaps.pop_back(); },
         {{"\n  - [lblSD, lblWifi]   # the SD mark over the wifi", ""}}},
        {"a file with limits keeps them as written",
         "name: strict\nlimits:   # the alarms' editors are deep\n  back: 5\nelements:\n  lblSD: {visible: false}\n",
         [](Design &d) { element(d, "lblSD").visible = true; }, {{"visible: false", "visible: true"}}},
        {"a pair of the overlaps added", overlapsFile(),
         [](Design &d) { d.overlaps.push_back({"lblSnoozeAlarm1", "lblTimeAlarm1"}); },
         {{"wifi\n", "wifi\n  - [lblSnoozeAlarm1, lblTimeAlarm1]\n"}}},
        {"one row of the key map", keysFile(), enterOpensAlarm1,
         {{"key: ENTER, do: enterSleepTimer}", "key: ENTER, do: openAlarm1Page}"}}},
        {"a key map where none was given, at the end", Commented, enterOpensAlarm1,
         {{"Reste : %1'\"\n", "Reste : %1'\"\nkeys:\n" + keyRows(*rewired().keys)}}},
        {"a row of the key map removed with its line", keysFile(), [](Design &d) { d.keys->pop_back(); },
         {{"\n  - " + keyRowYaml(builtInKeyMap().back()), ""}}},
        {"the device's own keys again: the section goes", keysFile(), [](Design &d) { d.keys.reset(); },
         {{"keys:   # the device's, for now\n" + keyRows(builtInKeyMap()), ""}}},
        {"a row of availability put first", "availability:\n  - {on: {states: [tsClock]}, enabled: [UP]}\n",
         [](Design &d) { d.availability->insert(d.availability->begin(), {states(tsClockRadio), anyDisplay, {}}); },
         {{"enabled: [UP]}", "enabled: []}\n  - {on: {states: [tsClock]}, enabled: [UP]}"},
          {"[tsClock]}, enabled: []", "[tsClockRadio]}, enabled: []"}}},
    };
}

} // namespace

// patchDesign is given the old text and the edited design, not the edit: it has to find the
// differences itself. The tests therefore read a design from a text, change it, and compare the
// patched text byte by byte with one made by hand.
class TestDesignPatch : public QObject {
    Q_OBJECT

private slots:
    // Each edit, alone, changes the bytes named and nothing else.
    void anEditChangesOnlyItsOwnText_data()
    {
        // The row carries an index and not the Case, which would otherwise have to be made known
        // to Qt's meta-type system for QFETCH.
        QTest::addColumn<int>("index");
        const std::vector<Case> all = cases();
        for (std::size_t i = 0; i < all.size(); ++i)
            QTest::newRow(all[i].name) << int(i);
    }

    void anEditChangesOnlyItsOwnText()
    {
        QFETCH(int, index);
        const Case c = cases()[std::size_t(index)];
        // The design is read from the very text that is patched, so after the edit the two differ
        // by that edit alone.
        Design design = parseDesign(c.text, "design.yaml");
        c.edit(design);

        QByteArray expected = c.text;
        for (const auto &[from, to] : c.replacements) {
            // replace() changes each occurrence, so a search text found twice would make a wrong
            // expectation, and one not found would leave out the change. The count is taken anew
            // for each pair, as an earlier replacement can add or remove matches.
            QCOMPARE(expected.count(from), 1);
            expected.replace(from, to);
        }
        const QByteArray patched = patchDesign(c.text, design);
        QCOMPARE(patched.split('\n'), expected.split('\n'));   // says which line differs
        QCOMPARE(patched, expected);
        // The right bytes are not enough: the patched file must also read back as the design that
        // was saved.
        const Design read = parseDesign(patched, "design.yaml");
        QVERIFY(read == design);
        QCOMPARE(read.name, design.name);
    }

    // Several edits at once, as a session's save makes them: each in its place.
    void editsTogether()
    {
        Design design = parseDesign(Commented, "design.yaml");
        // The edits mix values that the file has, a property new to an element, and two elements
        // new to the file, some of them meeting at the same place in the text.
        element(design, "lblHourMinute").fontSize = 100;
        element(design, "lblHourMinute").wordWrap = true;
        element(design, "lblSecond").visible = false;
        element(design, "lblSD").visible = false;
        element(design, "pnTopLine").background = platform::clBlack;
        QByteArray expected = Commented;
        // After the place line come first wordWrap, which still belongs to lblHourMinute, and then
        // the new lblSecond; the blank line that followed stays below both. lblSD goes after
        // pnTopLine, whose background changes in the same save.
        expected.replace("size: 110}", "size: 100}")
            .replace("    place: [20, 100]\n",
                     "    place: [20, 100]\n    wordWrap: true\n  lblSecond:\n    visible: false\n")
            .replace("    background: clGray\n", "    background: clBlack\n  lblSD:\n    visible: false\n");
        QCOMPARE(patchDesign(Commented, design), expected);
    }

    // A file with no text yet gets the writer's; its comments stay above.
    void aFileWithNoTextYet()
    {
        Design design = builtInDesign();
        element(design, "lblSD").visible = false;
        QCOMPARE(patchDesign("", design), writeDesign(design, false));
        // Blank space alone counts as no text and is not kept, unlike the comments in the next
        // check.
        QCOMPARE(patchDesign("\n  \n", design), writeDesign(design, false));
        // The last comment has no line break of its own. One is added, or the writer's first line
        // would become part of the comment.
        QCOMPARE(patchDesign("# mine\n# to come", design), "# mine\n# to come\n" + writeDesign(design, false));
        QVERIFY(namesNothing("# only a comment\n") && namesNothing("") && !namesNothing("name: x\n"));
        // Three braces are opened and two closed, so this is not valid YAML. It must still count
        // as naming something, so that a file broken halfway through an edit is not taken for an
        // empty one.
        QVERIFY(!namesNothing("elements: {lblDate: {font: {size: 40}}\n"));
    }

    // A value the file shares through an alias cannot change alone: the file, written whole, reads as the design.
    void aSharedValueIsWrittenWhole()
    {
        // The anchor big sits on lblDate's size and lblSD refers to it. Changing 40 to 30 in place
        // would make lblSD 30 as well, although the design still has it at 40.
        const QByteArray text = "elements:\n  lblDate: {font: {size: &big 40}}\n  lblSD: {font: {size: *big}}\n";
        Design design = parseDesign(text, "design.yaml");
        element(design, "lblDate").fontSize = 30;
        const QByteArray patched = patchDesign(text, design);
        QVERIFY(parseDesign(patched, "design.yaml") == design);
        // The result is exactly the writer's own text, so the anchor and the file's spelling are
        // given up here in favour of the right values.
        QCOMPARE(patched, writeDesign(design, false));
    }
};

// The tests here work on text and design values only and show no device, so the main without a GUI
// is enough.
HP_TEST_GUILESS_MAIN(TestDesignPatch)

} // namespace test_design_patch

#include "test_design_patch.moc"
