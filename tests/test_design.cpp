// Design files: the built-in design round-trips, each form changes what it names and nothing else, errors say where.
#include "test_main.h"
#include "model/design_translator.h"
#include "studio/design/design_yaml.h"
#include "studio/explore/explorer.h"
#include "studio/rig/device_rig.h"

#include <QTemporaryDir>
#include <QTest>

namespace test_design {

using namespace studio;

namespace {

// Walks the device from the default start with the given design and returns the screens and
// transitions found. The locale is set here too, so that the pictures do not depend on which test
// asks first. A null design stands for the built-in one, as builtInMap uses it.
StateMap exploredWith(std::shared_ptr<const Design> design)
{
    QLocale::setDefault(QLocale::c());
    return explore({defaultExploreStart(), std::nullopt, std::move(design)});
}

// The reference map the other explorations are compared with. It is explored on the first call and
// kept until the program ends, so the reference stays valid and later rows pay nothing for it.
const StateMap &builtInMap()
{
    static const StateMap map = exploredWith(nullptr);
    return map;
}

// The screens whose pictures differ, by name.
QStringList changedScreens(const StateMap &a, const StateMap &b)
{
    QStringList changed;
    // Walks the pairs of the first map only: a pair missing from the second counts as changed, but
    // one found only in the second goes unnoticed. Tests that need both directions compare the
    // pairs of the two maps first. The result follows the order of a.pairs.
    for (Pair p : a.pairs)
        if (!b.contains(p) || a.screens.value(p) != b.screens.value(p))
            changed << pairName(p);
    return changed;
}

// The design with one element hidden.
std::shared_ptr<const Design> without(const Design &design, const QString &element)
{
    // Works on a copy, so the caller's design, which may be the shared built-in one, stays as it
    // is. The name must be that of an existing element, because the result of the lookup is used
    // at once.
    auto d = std::make_shared<Design>(design);
    d->element(element)->visible = false;
    return d;
}

// The screens that change when an element of the clock face does, such as the time, the date or
// the top line. Each name joins the two halves of a pair with a hyphen, in the form pairName
// gives.
const QStringList ClockScreens = {
    "tsClock-tdClock", "tsClockRadio-tdClockRadio", "tsClockRadioAlarm-tdClock", "tsClockRadioAlarm-tdClockRadio",
    "tsClockRadioSleeptimer-tdClockRadio",
};
// The alarms are off at the start: their titles show in the off colour on every settings page.
const QStringList AlarmScreens = {
    "tsClockAlarm1-tdAlarm", "tsClockAlarm1-tdDays", "tsClockAlarm1-tdHour", "tsClockAlarm1-tdMinute",
    "tsClockAlarm2-tdAlarm", "tsClockAlarm2-tdDays", "tsClockAlarm2-tdHour", "tsClockAlarm2-tdMinute",
};
// The part of ClockScreens whose second half is tdClockRadio. A change to the station label shows
// on these three and leaves the two tdClock screens alone.
const QStringList RadioScreens = {
    "tsClockRadio-tdClockRadio", "tsClockRadioAlarm-tdClockRadio", "tsClockRadioSleeptimer-tdClockRadio",
};

} // namespace

// The tests go from text to design and from design to pictures: parseDesign throws on a mistake,
// checkDesign returns the mistakes as a list, writeDesign turns a design back into text, and
// explore shows what a design does to the screens.
class TestDesign : public QObject {
    Q_OBJECT

private slots:
    void theExportReadsBackAsTheBuiltInDesignAndDrawsTheSame()
    {
        // With true the whole design is written out; with false, as further down, only what
        // differs from the built-in one.
        const QByteArray exported = writeDesign(builtInDesign(), true);
        const Design read = parseDesign(exported, "export.yaml");
        // The key map and its table come back as the design's own (test_design_keys).
        Design looks = read;
        // Only the copy loses its keys and availability. The design as read keeps them and is
        // explored below, so the exported key map has to lead through the same transitions too.
        looks.keys.reset();
        looks.availability.reset();
        QVERIFY(looks == builtInDesign());
        QCOMPARE(read.name, builtInDesign().name);
        // Each element must stand on its own line, indented by two spaces, with its properties
        // below it. A name found only inside another name or in a caption would not match.
        for (const ElementLook &e : builtInDesign().elements)
            QVERIFY2(exported.contains("\n  " + e.name.toUtf8() + ":\n"), qPrintable(e.name));
        // The five day colours form one list, so their order is part of the format.
        QVERIFY(exported.contains("AlarmDayColours: [clRed, clBlue, clGreen, clYellow, clWhite]"));
        // In the texts part the key is the device's own wording and the value is what to show. In
        // the built-in design the two are equal.
        QVERIFY(exported.contains("\"Time left: %1'\": \"Time left: %1'\""));

        // A designer's file of the built-in design names nothing.
        const QByteArray unchanged = writeDesign(builtInDesign(), false);
        QVERIFY2(!unchanged.contains("lbl"), unchanged.constData());
        // What a file leaves out keeps its built-in value. Nothing has to be reset before this
        // comparison, unlike after the full export, because this file brings no key map of its
        // own.
        QVERIFY(parseDesign(unchanged, "same.yaml") == builtInDesign());

        const StateMap map = exploredWith(std::make_shared<const Design>(read));
        // The pairs are compared first because changedScreens looks through one map only; with
        // equal pairs, an empty result means that the pictures are all the same.
        QCOMPARE(map.pairs, builtInMap().pairs);
        QCOMPARE(changedScreens(map, builtInMap()), QStringList());
        QCOMPARE(map.transitions, builtInMap().transitions);
    }

    // Each form of a design file, alone: the screens it changes, and that
    // nothing changes outside the element it names.
    void eachFormChangesWhatItNames_data()
    {
        QTest::addColumn<QByteArray>("yaml");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QStringList>("screens");
        // A row gives the text, the element it names and the screens expected to change. An empty
        // element skips the second half of the test, which hides that element and looks for other
        // differences.
        QTest::newRow("font, place and size")
            << QByteArray("elements:\n  lblHourMinute:\n    font: {colour: \"#008080\", size: 110, bold: true}\n"
                          "    place: [20, 100]\n    size: [260, 120]\n")
            << "lblHourMinute" << ClockScreens;
        QTest::newRow("font size") << QByteArray("elements:\n  lblDate: {font: {size: 24}}\n") << "lblDate"
                                   << ClockScreens;
        QTest::newRow("background") << QByteArray("elements:\n  pnTopLine: {background: clGray}\n") << "pnTopLine"
                                    << ClockScreens;
        QTest::newRow("visible") << QByteArray("elements:\n  lblSD: {visible: false}\n") << "lblSD" << ClockScreens;
        QTest::newRow("caption") << QByteArray("elements:\n  lblRadioStation: {caption: \"Station: Radio Nord\"}\n")
                                 << "lblRadioStation" << RadioScreens;
        // The shape is on the two weather pages and on none of the clock screens, so the expected
        // list is written out here.
        QTest::newRow("weather shape") << QByteArray("elements:\n  Shape1: {shape: ellipse, background: clRed}\n")
                                       << "" << QStringList{"tsWeather-tdWeather", "tsWeather-tdWeather7J"};
        // One entry of the colour table reaches many elements at once: the five clock screens and
        // the eight alarm pages, 13 in all. No single element could be hidden to cancel the
        // change, so the element is empty.
        QTest::newRow("colour table")
            << QByteArray("colours:\n  AlarmOffColour: clMaroon\n") << ""
            << ClockScreens + AlarmScreens;
        // The text is replaced wherever the device shows it, and of the explored screens only the
        // one with the sleep timer does.
        QTest::newRow("text") << QByteArray("texts:\n  \"Time left: %1'\": \"Reste : %1'\"\n") << ""
                              << QStringList{"tsClockRadioSleeptimer-tdClockRadio"};
        // The items are matched by position, so all five have to be given. Both alarms use the
        // same group, so the days page of each changes.
        QTest::newRow("day rule names")
            << QByteArray("elements:\n  rgAlarmDays: {items: [Once, Weekend, Weekdays, Six days, Every day]}\n")
            << "" << QStringList{"tsClockAlarm1-tdDays", "tsClockAlarm2-tdDays"};
    }

    void eachFormChangesWhatItNames()
    {
        QFETCH(QByteArray, yaml);
        QFETCH(QString, element);
        QFETCH(QStringList, screens);
        // parseDesign throws on any mistake, so a row with a typing error stops here and is not
        // compared as an unchanged design.
        const auto design = std::make_shared<const Design>(parseDesign(yaml, "form.yaml"));
        // Guards against a form that is accepted but has no effect.
        QVERIFY(*design != builtInDesign());
        const StateMap map = exploredWith(design);
        // A change of looks must not alter which screens can be reached or which transitions join
        // them.
        QCOMPARE(map.pairs, builtInMap().pairs);
        QCOMPARE(map.transitions, builtInMap().transitions);

        QStringList changed = changedScreens(map, builtInMap());
        // The exploration finds screens in its own order and the expected lists are grouped by
        // hand, so both are sorted before they are compared.
        changed.sort();
        screens.sort();
        QCOMPARE(changed, screens);
        // With the element hidden in both, nothing else differs anywhere.
        if (!element.isEmpty())
            QCOMPARE(changedScreens(exploredWith(without(*design, element)),
                                    exploredWith(without(builtInDesign(), element))),
                     QStringList());
    }

    void theFormsReachTheElements()
    {
        // Puts elements, colours, texts and overlaps into one file, to check that the parts do not
        // disturb one another and that each value arrives in the right field.
        const Design d = parseDesign("elements:\n"
                                     "  lblHourMinute:\n"
                                     "    font: {colour: \"#008080\", size: 110, bold: false}\n"
                                     "    place: [20, 100]\n"
                                     "  lblRadioStation: {caption: \"Station: Radio Nord\"}\n"
                                     "colours:\n"
                                     "  AlarmDayColours: [clRed, clRed, clRed, clRed, \"#102030\"]\n"
                                     "texts:\n"
                                     "  \"Time left: %1'\": \"Reste : %1'\"\n"
                                     "overlaps:\n"
                                     "  - [lblSD, lblAlarm2]\n",
                                     "forms.yaml");
        const ElementLook &time = *d.element("lblHourMinute");
        QCOMPARE(time.fontColour.rgb(), QColor(0, 128, 128));
        QCOMPARE(time.fontSize, 110);
        QVERIFY(!time.bold);
        // Only the place was given, so left and top are 20 and 100 while the width and height, 243
        // by 111, stay as built in.
        QCOMPARE(time.rect, QRect(20, 100, 243, 111));
        QCOMPARE(d.element("lblRadioStation")->caption, QString("Station: Radio Nord"));
        // The fifth entry, at index 4, is the one given as #rrggbb, so both ways to write a colour
        // work within one list.
        QCOMPARE(d.colours.alarmDays[4].rgb(), QColor(0x10, 0x20, 0x30));
        const DesignTranslator translator(d.texts);
        QCOMPARE(translator.translate("Device", "Time left: %1'"), QString("Reste : %1'"));
        // A null string tells Qt that this translator has nothing for the text, and Qt then falls
        // back to the source text. An empty but non-null string would count as a translation.
        QVERIFY(translator.translate("Device", "Vol: %1").isNull());   // unchanged: the built-in wording
        // The file lists the pair as [upper, lower]. It is asked for here the other way round and
        // must still be found.
        QVERIFY(d.mayOverlap("lblAlarm2", "lblSD"));
        QVERIFY(!d.mayOverlap("Shape2", "Shape1"));    // the list replaces the built-in one

        // Written back, only what differs, and read again the same.
        const QByteArray written = writeDesign(d, false);
        // Equality after writing and reading again shows that the short form loses nothing, and
        // the check below that it does not mention an untouched element.
        QVERIFY(parseDesign(written, "again.yaml") == d);
        QVERIFY2(!written.contains("lblDate"), written.constData());
    }

    // The expected text is only the beginning of the message, enough to fix the place and the kind
    // of mistake. Lines and columns count from 1. eachMistakeSaysHowToMendIt compares whole
    // messages.
    void everyErrorNamesItsLineAndColumn_data()
    {
        QTest::addColumn<QByteArray>("yaml");
        QTest::addColumn<QString>("error");
        QTest::newRow("malformed") << QByteArray("elements:\n  lblDate: [1, 2\n") << "bad.yaml:3:1: ";
        QTest::newRow("not a map") << QByteArray("- lblDate\n") << "bad.yaml:1:1: a design must be a map";
        QTest::newRow("unknown part") << QByteArray("name: x\ncolors: {}\n")
                                      << "bad.yaml:2:1: 'colors' is not part of a design";
        QTest::newRow("unknown element") << QByteArray("elements:\n  lblNothing: {visible: false}\n")
                                         << "bad.yaml:2:3: there is no element 'lblNothing'";
        // The column is that of the wrong name: two spaces, "lblDate:", a space and the brace take
        // 12 columns, so the property starts at 13.
        QTest::newRow("unknown property") << QByteArray("elements:\n  lblDate: {fontsize: 3}\n")
                                          << "bad.yaml:2:13: lblDate is a label and has no property 'fontsize'";
        QTest::newRow("another kind's property") << QByteArray("elements:\n  pnTopLine: {caption: x}\n")
                                                 << "bad.yaml:2:15: pnTopLine is a panel and has no property";
        // A whole part that the element's kind lacks is reported at the word font, before anything
        // inside it is looked at.
        QTest::newRow("font of an image") << QByteArray("elements:\n  imgSatView:\n    font: {size: 3}\n")
                                          << "bad.yaml:3:5: imgSatView is an image and has no font";
        // A part of the font is named with its path, font.weight, so the message is clear even
        // when the font stands on one line.
        QTest::newRow("unknown font part") << QByteArray("elements:\n  lblDate: {font: {weight: 3}}\n")
                                           << "bad.yaml:2:20: lblDate is a label and has no property 'font.weight'";
        // When the name is right and the value is wrong, the column is that of the value:
        // "background:" starts at 5 and the colour at 17.
        QTest::newRow("unknown colour") << QByteArray("elements:\n  lblDate:\n    background: clTeel\n")
                                        << "bad.yaml:3:17: 'clTeel' is not a colour";
        QTest::newRow("none where a colour is needed") << QByteArray("elements:\n  pnTopLine: {background: none}\n")
                                                       << "bad.yaml:2:27: 'none' is not a colour";
        // A list of the wrong length is reported at its opening bracket, since no single item is
        // at fault.
        QTest::newRow("one number for two") << QByteArray("elements:\n  lblDate: {place: [3]}\n")
                                            << "bad.yaml:2:20: place must be two numbers, [left, top]";
        // Here the length is right and one item is out of range, so the column is that of the
        // item, 25, and not that of the bracket at 19.
        QTest::newRow("size out of bounds") << QByteArray("elements:\n  lblDate: {size: [100, 99999]}\n")
                                            << "bad.yaml:2:25: size must be a whole number from 0 to 2000";
        QTest::newRow("font size zero") << QByteArray("elements:\n  lblDate:\n    font:\n      size: 0\n")
                                        << "bad.yaml:4:13: font.size must be a whole number from 1 to 400";
        QTest::newRow("not a switch") << QByteArray("elements:\n  lblSD: {visible: maybe}\n")
                                      << "bad.yaml:2:20: visible must be one of: false, true";
        QTest::newRow("too few items") << QByteArray("elements:\n  rgAlarmDays: {items: [a, b]}\n")
                                       << "bad.yaml:2:24: items must be a list of 5 texts";
        // The second entry is empty and would change nothing, but the repeated name is still a
        // mistake.
        QTest::newRow("named twice") << QByteArray("elements:\n  lblSD: {visible: false}\n  lblSD: {}\n")
                                     << "bad.yaml:3:3: 'lblSD' is named twice";
        QTest::newRow("unknown colour name") << QByteArray("colours:\n  AlarmOfColour: clGray\n")
                                             << "bad.yaml:2:3: there is no colour 'AlarmOfColour'";
        QTest::newRow("day colours") << QByteArray("colours:\n  AlarmDayColours: [clRed]\n")
                                     << "bad.yaml:2:20: AlarmDayColours must be a list of 5 colours";
        // The key must match the device's text to the last character; here the closing apostrophe
        // is left out.
        QTest::newRow("unknown text") << QByteArray("texts:\n  \"Time left: %1\": x\n")
                                      << "bad.yaml:2:3: the device shows no text 'Time left: %1'";
        QTest::newRow("a text's wording") << QByteArray("texts:\n  \"Vol: %1\": [a]\n")
                                          << "bad.yaml:2:14: a text's wording must be a text";
        QTest::newRow("overlaps not a list") << QByteArray("overlaps: {lblSD: lblAlarm2}\n")
                                             << "bad.yaml:1:11: overlaps must be a list of pairs";
        QTest::newRow("an overlap of three") << QByteArray("overlaps:\n  - [lblSD, lblAlarm2, lblWifi]\n")
                                             << "bad.yaml:2:5: an overlap must be a pair [upper, lower]";
        // Both ends of a pair must be known elements. The first one is, so the error points at the
        // second name, in column 13.
        QTest::newRow("an overlap of no element") << QByteArray("overlaps:\n  - [lblSD, lblAlarm3]\n")
                                                  << "bad.yaml:2:13: there is no element 'lblAlarm3'";
    }

    void everyErrorNamesItsLineAndColumn()
    {
        QFETCH(QByteArray, yaml);
        QFETCH(QString, error);
        try {
            parseDesign(yaml, "bad.yaml");
            // Reached only if nothing was thrown. QFAIL records the failure and returns, so a file
            // read without complaint cannot pass.
            QFAIL("read without an error");
        } catch (const DesignError &e) {
            QVERIFY2(e.message().startsWith(error), qPrintable(e.message()));
        }
    }

    // Each kind of mistake, exactly as the designer reads it: where it is, what is wrong, and
    // the name meant where a known one is near.
    void eachMistakeSaysHowToMendIt_data()
    {
        QTest::addColumn<QByteArray>("yaml");
        QTest::addColumn<QStringList>("problems");
        // One letter away from a known colour, so the message offers that colour.
        QTest::newRow("colour misspelt") << QByteArray("elements:\n  lblDate:\n    background: clTeel\n")
                                         << QStringList{"3:17: 'clTeel' is not a colour; did you mean clTeal?"};
        QTest::newRow("colour without cl") << QByteArray("elements:\n  lblDate: {font: {colour: teal}}\n")
                                           << QStringList{"2:28: 'teal' is not a colour; did you mean clTeal?"};
        // Nothing is near enough to offer, so the message explains what the property takes instead
        // of guessing.
        QTest::newRow("colour far from any") << QByteArray("elements:\n  pnTopLine: {background: none}\n")
                                             << QStringList{"2:27: 'none' is not a colour: background takes a named "
                                                            "colour such as clTeal, or #rrggbb"};
        QTest::newRow("font part in American") << QByteArray("elements:\n  lblDate: {font: {color: clRed}}\n")
                                               << QStringList{"2:20: lblDate is a label and has no property "
                                                              "'font.color'; did you mean colour?"};
        // The dotted name from the messages is not a way to write the property. The advice shows
        // the nested form, with the spelling mended as well.
        QTest::newRow("font part outside the font") << QByteArray("elements:\n  lblDate: {font.color: clRed}\n")
                                                    << QStringList{"2:13: lblDate is a label and has no property "
                                                                   "'font.color'; did you mean font: {colour: …}?"};
        // Names are matched with their case, and a difference in case alone is near enough for a
        // suggestion.
        QTest::newRow("property misspelt") << QByteArray("elements:\n  lblDate: {autosize: true}\n")
                                           << QStringList{"2:13: lblDate is a label and has no property 'autosize'; "
                                                          "did you mean autoSize?"};
        QTest::newRow("element misspelt") << QByteArray("elements:\n  lblDat: {visible: false}\n")
                                          << QStringList{"2:3: there is no element 'lblDat' on the screen pages; did "
                                                         "you mean lblDate?"};
        QTest::newRow("element far from any") << QByteArray("elements:\n  lblNothing: {visible: false}\n")
                                              << QStringList{"2:3: there is no element 'lblNothing' on the screen pages"};
        QTest::newRow("text without its quote") << QByteArray("texts:\n  \"Time left: %1\": x\n")
                                                << QStringList{"2:3: the device shows no text 'Time left: %1'; did you "
                                                               "mean \"Time left: %1'\"?"};
        QTest::newRow("device colour misspelt") << QByteArray("colours:\n  AlarmOfColour: clGray\n")
                                                << QStringList{"2:3: there is no colour 'AlarmOfColour'; did you mean "
                                                               "AlarmOffColour?"};
        QTest::newRow("part misspelt") << QByteArray("name: x\ncolors: {}\n")
                                       << QStringList{"2:1: 'colors' is not part of a design; did you mean colours?"};
        QTest::newRow("switch misspelt") << QByteArray("elements:\n  lblSD: {visible: ture}\n")
                                         << QStringList{"2:20: visible must be one of: false, true; did you mean true?"};
        // The rest is read with spaces for the tabs, and checked too.
        QTest::newRow("tabs") << QByteArray("elements:\n\tlblDate: {font: {size: 24}}\n\tlblSD: {visible: maybe}\n")
                              << QStringList{"2:1: a tab in the indentation: YAML indents with spaces only",
                                             "3:1: a tab in the indentation: YAML indents with spaces only",
                                             "3:19: visible must be one of: false, true"};
        // The column is that of the tab itself, 3, after the two spaces. In the rows above, the
        // tab opens the line, so the column is 1, and it counts as one column for what follows it.
        QTest::newRow("a tab after spaces") << QByteArray("elements:\n  lblSD: {visible: false}\n  \tlblDate: {}\n")
                                            << QStringList{"3:3: a tab in the indentation: YAML indents with spaces only"};
        QTest::newRow("named twice") << QByteArray("elements:\n  lblSD: {visible: false}\n\n  lblSD: {}\n")
                                     << QStringList{"4:3: 'lblSD' is named twice; first on line 2"};
        QTest::newRow("a property twice") << QByteArray("elements:\n  lblSD:\n    visible: false\n    visible: true\n")
                                          << QStringList{"4:5: 'visible' is named twice; first on line 3"};
        // The device fills in %1 as it runs, so a wording without it would lose the number. The
        // column is that of the wording, 21, and not that of the key.
        QTest::newRow("a %n dropped") << QByteArray("texts:\n  \"Time left: %1'\": \"Reste : '\"\n")
                                      << QStringList{"2:21: the wording of \"Time left: %1'\" drops %1, which the device "
                                                     "fills in"};
        QTest::newRow("a %n added") << QByteArray("texts:\n  \"Vol: %1\": \"Vol: %1 / %2\"\n")
                                    << QStringList{"2:14: the wording of \"Vol: %1\" adds %2, which the device never "
                                                   "fills in"};
        QTest::newRow("a %n where there is none") << QByteArray("texts:\n  \"Preset: SL\": \"Preset: %1\"\n")
                                                  << QStringList{"2:17: the wording of \"Preset: SL\" adds %1, which the "
                                                                 "device never fills in"};
        // One placeholder swapped for another is reported as a single problem that names both
        // halves.
        QTest::newRow("a %n changed") << QByteArray("texts:\n  \"Preset: %1\": \"Preset %2\"\n")
                                      << QStringList{"2:17: the wording of \"Preset: %1\" drops %1, which the device "
                                                     "fills in, and adds %2, which it never fills in"};
        // The line break in the name is written as \n in the message, so a problem stays on one
        // line. everyErrorAtOnceAndNothingOfTheFile depends on that when it splits the message
        // into lines.
        QTest::newRow("a name of two lines") << QByteArray("elements:\n  \"lbl\\nDate\": {}\n")
                                             << QStringList{"2:3: there is no element 'lbl\\nDate' on the screen pages; did you mean lblDate?"};
        // A value left out has no place of its own, so the problem is put at its name: column 3
        // for the element, column 1 for the part.
        QTest::newRow("values left out") << QByteArray("elements:\n  lblDate:\n\ncolours:\n")
                                         << QStringList{"2:3: lblDate must be a map of names and values",
                                                        "4:1: colours must be a map of names and values"};
        // The caption of lblRadioStation can be set, as other tests here do, but this one is
        // replaced while the device runs, so a caption from the file would not last.
        QTest::newRow("a caption the device writes") << QByteArray("elements:\n  lblDate: {caption: Today}\n")
                                                     << QStringList{"2:13: the device writes lblDate's caption as it runs "
                                                                    "(a time, a date or one of the texts), so a design "
                                                                    "cannot set it"};
        QTest::newRow("limits misspelt") << QByteArray("name: x\nlimit: {back: 3}\n")
                                         << QStringList{"2:1: 'limit' is not part of a design; did you mean limits?"};
        QTest::newRow("a limit misspelt") << QByteArray("limits: {bak: 3}\n")
                                          << QStringList{"1:10: there is no limit 'bak'; did you mean back?"};
        // With no limit near enough to suggest, the message lists the ones that exist.
        QTest::newRow("a limit far from any") << QByteArray("limits:\n  everything: 3\n")
                                              << QStringList{"2:3: there is no limit 'everything'; the limits are back"};
        // Zero, a negative number, a fraction and a missing value all get this same message; only
        // the position differs.
        const QString presses = "a limit of key presses must be a whole number from 1 to 1000";
        QTest::newRow("a limit of none") << QByteArray("limits: {back: 0}\n") << QStringList{"1:16: " + presses};
        QTest::newRow("a limit below none") << QByteArray("limits: {back: -2}\n") << QStringList{"1:16: " + presses};
        QTest::newRow("a limit not whole") << QByteArray("limits:\n  back: 2.5\n") << QStringList{"2:9: " + presses};
        // With nothing after the colon, the position is that of the name, column 3, and not that
        // of a value.
        QTest::newRow("a limit left out") << QByteArray("limits:\n  back:\n") << QStringList{"2:3: " + presses};
        QTest::newRow("limits as a list") << QByteArray("limits: [back, 3]\n")
                                          << QStringList{"1:9: limits must be a map of names and values"};
    }

    void eachMistakeSaysHowToMendIt()
    {
        QFETCH(QByteArray, yaml);
        QFETCH(QStringList, problems);
        // checkDesign gives the problems back as a list, without throwing and without a file name,
        // so the expected texts start at the line number.
        const DesignReading reading = checkDesign(yaml);
        QStringList found;
        // The message has to be filled in last. Many of them contain %1 or %2 themselves, and an
        // arg call made after it would replace those as well.
        for (const DesignProblem &p : reading.problems)
            found << QString("%1:%2: %3").arg(p.line).arg(p.column).arg(p.message);
        QCOMPARE(found, problems);
        // Even a single mistake leaves the built-in design in the result, so a half-read file is
        // not used.
        QVERIFY(reading.design == builtInDesign());
    }

    // One reading says every error, in the file's order, and uses nothing of the file: not even
    // what it gives well.
    // A design's limits: read, written whole where it sets some, and nowhere else, not even in an export.
    void limitsAreWrittenOnlyWhereSet()
    {
        const Design d = parseDesign("limits: {back: 3}   # the way back from anywhere\n", "strict.yaml");
        // The extra parentheses keep the commas inside the braces from being taken as separate
        // macro arguments.
        QCOMPARE(d.limits, (QMap<QString, int>{{"back", 3}}));
        // The limits take part in the comparison of designs, although they change nothing on the
        // screens.
        QVERIFY(d != builtInDesign());
        for (const bool everything : {false, true}) {
            const QByteArray written = writeDesign(d, everything);
            // The leading line break in the search text makes sure that limits starts a line of
            // its own, at the top level and not inside another part.
            QVERIFY2(written.contains("\nlimits: {back: 3}\n"), written.constData());
            QCOMPARE(parseDesign(written, "again.yaml").limits, d.limits);
        }
        // Only the short form is compared as a whole. A full export also brings back the key map
        // as the design's own, which would make the two differ.
        QVERIFY(parseDesign(writeDesign(d, false), "again.yaml") == d);
        QVERIFY(!writeDesign(builtInDesign(), true).contains("limits"));
        QVERIFY(!writeDesign(builtInDesign(), false).contains("limits"));
    }

    void everyErrorAtOnceAndNothingOfTheFile()
    {
        const QByteArray yaml = "texts:\n"
                                "  \"Vol: %1\": \"Volume\"\n"
                                "elements:\n"
                                "  lblDate: {font: {size: 24, colour: clTeel}}\n"
                                "  lblSD: {visible: false}\n"
                                "  lblHourMinute: {caption: \"12:00\", font: {size: 0}}\n";
        try {
            parseDesign(yaml, "three.yaml");
            QFAIL("read without an error");
        } catch (const DesignError &e) {
            // The message holds one line for each problem, and each line starts with the file
            // name, so it can be read on its own.
            QCOMPARE(e.message().split('\n'),
                     QStringList({"three.yaml:2:14: the wording of \"Vol: %1\" drops %1, which the device fills in",
                                  "three.yaml:4:38: 'clTeel' is not a colour; did you mean clTeal?",
                                  "three.yaml:6:19: the device writes lblHourMinute's caption as it runs (a time, a "
                                  "date or one of the texts), so a design cannot set it",
                                  "three.yaml:6:50: font.size must be a whole number from 1 to 400"}));
            // The same problems can also be had as a list, without taking the message apart. The
            // cast is there because QCOMPARE wants the same type on both sides.
            QCOMPARE(e.problems().size(), std::size_t(4));
        }
        const DesignReading reading = checkDesign(yaml);
        // Neither the size 24 nor the hidden lblSD is kept, though both are valid.
        QVERIFY(reading.design == builtInDesign());
    }

    void anUnreadableFileIsAnError()
    {
        try {
            // A file that cannot be opened gives the same kind of error as a bad one, placed at
            // 1:1, so a caller needs a single catch. Only the start of the message is compared,
            // which leaves the reason after it open.
            readDesign("/nonexistent/design.yaml");
            QFAIL("read without an error");
        } catch (const DesignError &e) {
            QVERIFY2(e.message().startsWith("/nonexistent/design.yaml:1:1: cannot be read"), qPrintable(e.message()));
        }
    }
};

HP_TEST_MAIN(TestDesign)

} // namespace test_design

#include "test_design.moc"
