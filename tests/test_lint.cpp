// The screen lint: each rule finds its fixture's fault and not the built-in design's, the intended
// overlaps stay quiet, a locale's conditions hold its widest date, shards make the whole run once,
// characters no font draws are found, accepted lines bound their findings and take new figures; the
// interaction rules find dead ends, lost screens, idle and hidden keys and ways back past the design's
// limit, and the built-in design passes.
#include "test_main.h"
#include "platform/fonts.h"
#include "studio/design/design_yaml.h"
#include "studio/lint/accepted.h"
#include "studio/lint/accepted_update.h"
#include "studio/lint/interaction.h"
#include "studio/lint/lint.h"

#include <QFile>
#include <QFontMetrics>
#include <QProcess>
#include <QTest>
#include <set>

namespace test_lint {

using namespace studio;

namespace {

using Key = std::tuple<QString, QString, QString, QString, QString>;   // rule screen element locale kind

// Reduces findings to what identifies them and drops their condition, wording and figure. The same
// fault found under several conditions or in several shards becomes one entry, so two runs can be
// compared as sets.
std::set<Key> keys(const std::vector<Finding> &findings)
{
    std::set<Key> out;
    for (const Finding &f : findings)
        out.insert({f.rule, f.screen, f.element, f.locale, f.kind});
    return out;
}

// Runs the whole linter as the tests need it. The tests pass a null design to mean the built-in
// one, and the default shard 1 of 1 is the whole run.
LintResult linted(std::shared_ptr<const Design> design, const QStringList &locales, int shard = 1, int shards = 1)
{
    LintOptions options;
    options.design = design;
    for (const QString &l : locales)
        options.locales << QLocale(l);
    options.shard = shard;
    options.shards = shards;
    Linter linter(design);
    return lint(options, linter);
}

// A fixture gives only the sections it changes; the tests rely on the built-in design for its
// other screens and elements. The file name is only the label under which the text is parsed.
std::shared_ptr<const Design> designOf(const QByteArray &yaml)
{
    return std::make_shared<const Design>(parseDesign(yaml, "fixture.yaml"));
}

// The index (from 1) of the widest, or narrowest, of `names` in `font`.
int extreme(const QStringList &names, const QFont &font, bool widest)
{
    // Pixel widths depend on the font, so the caller has to pass the font the names are drawn in
    // for the answer to mean anything.
    const QFontMetrics fm(font);
    int best = 0;
    for (int i = 1; i < names.size(); ++i) {
        // Both comparisons below are strict, so of two equally wide names the earlier one stays.
        // The first name is the starting best and the loop begins with the second.
        const int w = fm.horizontalAdvance(names[i]), b = fm.horizontalAdvance(names[best]);
        if (widest ? w > b : w < b)
            best = i;
    }
    // Adding one turns the list index into the numbering QDate uses: Monday is 1 and January is 1.
    // An empty list would also give 1.
    return best + 1;
}

// Returns a pointer into the caller's vector, so it holds only as long as that vector lives
// unchanged. The first condition of the name wins, and null means there is none, which the tests
// check before they use it.
const Condition *condition(const std::vector<Condition> &conditions, const QString &name)
{
    for (const Condition &c : conditions)
        if (c.name == name)
            return &c;
    return nullptr;
}

// The built-in design as `design export` writes it, with the key map's row of `key` in `state` made to do `nothing`.
std::shared_ptr<const Design> exportedWith(const QByteArray &state, const QByteArray &key)
{
    // The studio binary itself writes the design, so the text edited below is the full built-in
    // design and not a partial fixture.
    QProcess exporter;
    exporter.start(HP_STUDIO_BINARY, {"design", "export"});
    // A binary that does not start, runs longer than a minute or exits with an error gives null.
    // The callers verify the pointer first, so such a failure shows as a failed test and not as a
    // crash.
    if (!exporter.waitForFinished(60000) || exporter.exitCode() != 0)
        return nullptr;
    QByteArray yaml = exporter.readAllStandardOutput();
    // This has to match the exported row byte for byte, spaces included. If the export lays its
    // rows out differently, the search fails and the caller gets null.
    const QByteArray row = "  - {on: {states: [" + state + "]}, key: " + key + ", do: ";
    const qsizetype at = yaml.indexOf(row);
    // The search for the closing brace starts just past the row's prefix, so it finds the end of
    // the action. When the row was not found this position means nothing, which is why both are
    // checked together before the text is touched.
    const qsizetype end = yaml.indexOf('}', at + row.size());
    if (at < 0 || end < 0)
        return nullptr;
    // Only the text between "do: " and the closing brace is replaced. A row ending in "do:
    // enterRadio}" would end in "do: nothing}", with its states and key as they were.
    yaml.replace(at + row.size(), end - at - row.size(), "nothing");
    return designOf(yaml);
}

// The interaction findings alone: a run of no locale.
std::set<Key> interactionKeys(std::shared_ptr<const Design> design)
{
    return keys(linted(design, {}).findings);
}

} // namespace

// Qt Test runs each private slot as a test; a slot whose name ends in _data is not a test but
// fills the table of rows for the slot it is named after, which then runs once per row and reads
// the columns by name with QFETCH. The column names and types must therefore agree between the
// two. The class is declared in a source file, so the moc output is included at the end.
class TestLint : public QObject {
    Q_OBJECT
private slots:
    // Each row changes one thing in the design and names the locale in which the fault shows,
    // followed by the rule, screen, element and kind the finding must carry.
    void eachRuleFindsItsFixture_data()
    {
        QTest::addColumn<QByteArray>("yaml");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("kind");
        // The key under texts is the design's own wording and the value replaces it in the run,
        // whatever the locale is. The longer wording no longer fits the label's own size.
        QTest::newRow("a text translated too long for its panel")
            << QByteArray("texts:\n  \"Preset: SL\": \"Préréglage : minuterie de sommeil\"\n") << "fr_FR"
            << "clipped" << "tsClockRadioSleeptimer-tdClockRadio" << "lblPreset" << "cut by its own size";
        // The same rule as the row above but another kind: here the label is not cut by its own
        // size, it runs past the panel that holds it.
        QTest::newRow("a title translated past the page's edge")
            << QByteArray("texts:\n  Display: \"Luminosité de l'écran\"\n") << "fr_FR"
            << "clipped" << "tsDisplay-tdDisplay" << "lblDisplay" << "beyond pnAlarm";
        // An overlap names both elements, the upper one first, joined by a slash. The test for the
        // fault therefore needs the order as well as the two names.
        QTest::newRow("an element moved over another")
            << QByteArray("elements:\n  lblSD: {place: [120, 6]}\n") << "de_DE"
            << "overlap" << "tsClock-tdClock" << "lblSD/lblAlarm2" << "lblSD lies over lblAlarm2";
        QTest::newRow("a colour too close to its background")
            << QByteArray("elements:\n  Label1: {font: {colour: \"#9cc4e8\"}}\n") << "pt_BR"
            << "contrast" << "tsWeather-tdWeather" << "Label1" << "too little contrast";
        // A text of blanks is told apart from one with no characters: this row expects "shows only
        // blanks", the next one "shows no text".
        QTest::newRow("an empty text")
            << QByteArray("texts:\n  Weather: \" \"\n") << "en_GB"
            << "empty" << "tsWeather-tdWeather" << "Label1" << "shows only blanks";
        QTest::newRow("an empty day rule")
            << QByteArray("texts:\n  \"Run All days\": \"\"\n") << "en_US"
            << "empty" << "tsClockAlarm2-tdDays" << "rgAlarmDays" << "item 5 shows no text";
    }

    void eachRuleFindsItsFixture()
    {
        QFETCH(QByteArray, yaml);
        QFETCH(QString, locale);
        QFETCH(QString, rule);
        QFETCH(QString, screen);
        QFETCH(QString, element);
        QFETCH(QString, kind);
        // The order follows the Key alias: rule, screen, element, locale, kind. All five are
        // strings but the locale, too, so a swapped pair would compile and simply never be found.
        const Key fault{rule, screen, element, locale, kind};
        const LintResult faulty = linted(designOf(yaml), {locale});
        QVERIFY2(keys(faulty.findings).count(fault), qPrintable(QString("not found: %1 %2 %3 %4 %5")
                                                                     .arg(rule, screen, element, locale, kind)));
        // The built-in design, linted in the same locale, must lack this fault. Without this check
        // a rule that reports it for every design would pass.
        QVERIFY(!keys(linted(nullptr, {locale}).findings).count(fault));
        // Checks how the printed line begins for the findings on the faulty element: rule, screen,
        // element, locale, condition label and kind, parted by single blanks. The kind is not part
        // of the filter, so a second kind of the same rule on that element and screen would fail
        // here.
        for (const Finding &f : faulty.findings)
            if (f.rule == rule && f.element == element && f.screen == screen)
                QVERIFY2(f.line().startsWith(QStringList{rule, screen, element, locale, f.condition.label(), kind}
                                                 .join(' ')),
                         qPrintable(f.line()));
    }

    void theIntendedOverlapsAreNoFindings()
    {
        // Each entry is an upper and a lower element that do cover each other on the named screen,
        // written as the finding would be if the design did not list the overlap.
        const QList<Key> intended = {
            {"overlap", "tsWeather-tdWeather", "Shape2/Shape1", "fr_FR", "Shape2 lies over Shape1"},
            {"overlap", "tsWeather-tdWeatherSat", "imgSatView/Label1", "fr_FR", "imgSatView lies over Label1"},
            {"overlap", "tsClockRadio-tdClockRadio", "pnRightInfos/pnTopLine", "fr_FR",
             "pnRightInfos lies over pnTopLine"},
            // Inside the radio area, over the bottom line: the area's overlap covers what it holds.
            {"overlap", "tsClockRadioSleeptimer-tdClockRadio", "lblTimeLeft/pnBottomLine", "fr_FR",
             "lblTimeLeft lies over pnBottomLine"},
            {"overlap", "tsClockAlarm1-tdHour", "lblAlarmSep/lblAlarmHour", "fr_FR",
             "lblAlarmSep lies over lblAlarmHour"},
        };
        const std::set<Key> builtIn = keys(linted(nullptr, {"fr_FR"}).findings);
        // An empty overlaps list replaces the built-in one instead of adding nothing to it, so the
        // listed overlaps come back as findings.
        const std::set<Key> unlisted = keys(linted(designOf("overlaps: []\n"), {"fr_FR"}).findings);
        for (const Key &k : intended) {
            // The two checks belong together. The first shows that the pair is quiet in the
            // built-in design, the second that the list keeps it quiet and not a rule that
            // overlooks the pair.
            QVERIFY2(!builtIn.count(k), qPrintable(std::get<2>(k)));
            QVERIFY2(unlisted.count(k), qPrintable(std::get<2>(k)));
        }
        // What the radio area covers of an element inside the bottom line is no intended overlap.
        QVERIFY(builtIn.count({"overlap", "tsClockRadio-tdClockRadio", "pnRightInfos/lblDate", "fr_FR",
                               "pnRightInfos lies over lblDate"}));
    }

    // The rows give the zone in which the clock change is expected and the first reading after it.
    // In the Berlin row the clocks go from 02:00 to 03:00 on 28 March 2027, so that reading is
    // 03:00.
    void theConditionsHoldTheWidestDate_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("springChange");   // the first local reading after it
        QTest::newRow("German") << "de_DE" << QByteArray("Europe/Berlin") << "2027-03-28T03:00:00";
        // A locale whose own territory has no clock changes still needs a change to be shown, and
        // the row expects it to be borrowed from Europe/Paris.
        QTest::newRow("Brazilian Portuguese, no clock changes") << "pt_BR" << QByteArray("Europe/Paris")
                                                                << "2027-03-28T03:00:00";
        // The first by name of the territory's zones whose clocks change.
        QTest::newRow("US English") << "en_US" << QByteArray("America/Adak") << "2027-03-14T03:00:00";
    }

    void theConditionsHoldTheWidestDate()
    {
        QFETCH(QString, locale);
        QFETCH(QByteArray, zone);
        QFETCH(QString, springChange);
        const QLocale l(locale);
        const std::vector<Condition> conditions = lintConditions(l, builtInDesign());
        const Condition *noon = condition(conditions, "widest-date-noon");
        const Condition *narrowest = condition(conditions, "narrowest-date");
        // Both are used through their pointers below, so a missing condition has to end the test
        // here.
        QVERIFY(noon && narrowest);
        const QDate date = noon->at.date();
        // Measured name by name: the widest long date has the widest day and month names, the narrowest the narrowest.
        const QFont font = platform::arialFont(builtInDesign().element("lblDate")->fontSize, true);
        QStringList days, months;
        // Qt counts days from 1 for Monday and months from 1 for January, and the lists are filled
        // in that order. This is what lets the result of extreme be compared directly with
        // dayOfWeek and month.
        for (int i = 1; i <= 7; ++i)
            days << l.dayName(i, QLocale::LongFormat);
        for (int i = 1; i <= 12; ++i)
            months << l.monthName(i, QLocale::LongFormat);
        QCOMPARE(date.dayOfWeek(), extreme(days, font, true));
        QCOMPARE(date.month(), extreme(months, font, true));
        // The day of the month has to have two digits, since a one-digit day would make a narrower
        // date even with the widest names.
        QVERIFY(date.day() >= 10);
        QCOMPARE(narrowest->at.date().dayOfWeek(), extreme(days, font, false));
        QCOMPARE(narrowest->at.date().month(), extreme(months, font, false));

        // The labels are gathered once, both for the lookups and for the message, which lists them
        // all when one is missing.
        const QStringList labels = [&] {
            QStringList out;
            for (const Condition &c : conditions)
                out << c.label();
            return out;
        }();
        const QString day = date.toString(Qt::ISODate);
        // The midnight, noon and last second conditions share the widest date, so their labels are
        // built from the noon condition's day. The explicit QString around the leap day is needed:
        // a bare literal would differ in type from the other entries and the braced list would not
        // compile.
        for (const QString &expected : {"widest-date-midnight@" + day + "T00:00:00", "widest-date-noon@" + day + "T12:00:00",
                                        "widest-date-last-second@" + day + "T23:59:59", QString("leap-day@2028-02-29T12:00:00"),
                                        "dst-start@" + springChange + "[" + zone + "]"})
            QVERIFY2(labels.contains(expected), qPrintable(expected + " not in " + labels.join(", ")));
        // Only the presence of the autumn change is checked, not its date.
        QVERIFY(condition(conditions, "dst-end"));
    }

    // Checks the sharding twice: first on the bare list of visits, which is cheap enough for many
    // shard counts, then on real lint runs in three shards.
    void theShardsMakeTheWholeRunOnce()
    {
        const QStringList locales = {"fr_FR", "de_DE", "ja_JP"};
        QList<LintLocale> ls;
        for (const QString &l : locales)
            ls << QLocale(l);
        const std::vector<Visit> whole = lintVisits(ls, builtInDesign());
        // Locale and condition label together name a visit, so comparing these strings compares
        // the visits.
        const auto label = [](const Visit &v) { return localeName(v.locale) + " " + v.condition.label(); };
        QStringList wholeLabels;
        for (const Visit &v : whole)
            wholeLabels << label(v);
        // The last count is two more than there are visits, so some shards have nothing to do and
        // must come out empty instead of repeating a visit or reading past the end.
        for (int shards : {1, 2, 3, 5, int(whole.size()) + 2}) {
            QStringList joined;
            for (int k = 1; k <= shards; ++k)
                for (const Visit &v : shardOf(whole, k, shards))
                    joined << label(v);
            // The lists are compared in order and with duplicates. Shards joined from first to
            // last must give the whole run exactly, so a shard is a consecutive stretch of it and
            // no visit is lost or doubled.
            QCOMPARE(joined, wholeLabels);
        }

        const LintResult all = linted(nullptr, locales);
        std::set<Key> fromShards;
        int screens = 0;
        for (int k = 1; k <= 3; ++k) {
            const LintResult part = linted(nullptr, locales, k, 3);
            const std::set<Key> partKeys = keys(part.findings);
            fromShards.insert(partKeys.begin(), partKeys.end());
            screens += part.screensChecked;
        }
        // Sets are compared because a finding may turn up in more than one shard while the whole
        // run has it once.
        QVERIFY(fromShards == keys(all.findings));
        // The sum catches what the sets hide: a screen checked in two shards would add no new key
        // but would raise this count.
        QCOMPARE(screens, all.screensChecked);
    }

    void acceptedFindingsMatchByKind()
    {
        // The four lines give two entries, since the comment and the blank line make none. A star
        // stands for any value in its place, and the words after the last # become the reason.
        const std::vector<AcceptedFinding> accepted = parseAccepted(
            "# reasons follow each line\n"
            "\n"
            "clipped * lblDate * beyond pnBottomLine: 30 pixels past the right edge  # long dates\n"
            "overlap tsClock-tdClock lblSD/lblAlarm2 de_DE  # the card mark moved on purpose\n",
            "accepted.txt");
        QCOMPARE(accepted.size(), std::size_t(2));
        QCOMPARE(accepted[0].reason, QString("long dates"));
        // The entry's wording goes on after a colon with "30 pixels past the right edge", but only
        // the kind before the colon has to match. Its stars take the screen and the pt_BR locale.
        Finding f{"clipped", "tsClockRadio-tdClockRadio", "lblDate", "pt_BR", "beyond pnBottomLine", {}, {}, 0};
        QVERIFY(isAccepted(f, accepted));
        // The rule, element and locale still match, so the kind alone makes the difference here.
        f.kind = "cut by its own size";
        QVERIFY(!isAccepted(f, accepted));
        // The second line names no kind, so it accepts this finding by rule, screen, element and
        // locale only.
        Finding moved{"overlap", "tsClock-tdClock", "lblSD/lblAlarm2", "de_DE", "lblSD lies over lblAlarm2", {}, {}, 0};
        QVERIFY(isAccepted(moved, accepted));
        // The line names de_DE and not a star, so the same overlap in French stays unaccepted.
        moved.locale = "fr_FR";
        QVERIFY(!isAccepted(moved, accepted));
    }

    // The device's fonts are its own embedded Liberation Sans: Latin and Cyrillic, no Japanese.
    void charactersNoFontDrawsAreFound_data()
    {
        QTest::addColumn<QByteArray>("yaml");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QStringList>("characters");   // none: no glyph finding on any screen
        QTest::newRow("Japanese dates") << QByteArray() << "ja_JP" << "tsClock-tdClock" << "lblDate"
                                        << QStringList{"年", "月", "日", "曜"};
        // A script the font cannot shape is laid out in glyphs other than the missing one, and still shows boxes.
        QTest::newRow("Hindi dates, every weekday ending in वार") << QByteArray() << "hi_IN" << "tsClock-tdClock"
                                                                 << "lblDate" << QStringList{"व", "ा", "र"};
        QTest::newRow("a design's text in Japanese") << QByteArray("texts:\n  Weather: \"天気\"\n") << "en_GB"
                                                     << "tsWeather-tdWeather" << "Label1" << QStringList{"天", "気"};
        // With no characters expected, the test demands that no screen at all has a glyph finding,
        // so the screen and element columns are left unset.
        QTest::newRow("Polish") << QByteArray() << "pl_PL" << QString() << QString() << QStringList();
        QTest::newRow("Russian") << QByteArray() << "ru_RU" << QString() << QString() << QStringList();
    }

    void charactersNoFontDrawsAreFound()
    {
        QFETCH(QByteArray, yaml);
        QFETCH(QString, locale);
        QFETCH(QString, screen);
        QFETCH(QString, element);
        QFETCH(QStringList, characters);
        const LintResult result = linted(yaml.isEmpty() ? nullptr : designOf(yaml), {locale});
        QStringList glyphs;
        // Points into the findings of the result, which has to stay alive and unchanged until the
        // end of the test.
        const Finding *found = nullptr;
        for (const Finding &f : result.findings)
            if (f.rule == "glyph") {
                // Every glyph finding is collected, not only the expected one, so that a failure
                // can print what was found instead.
                glyphs << f.line();
                if (f.screen == screen && f.element == element)
                    found = &f;
            }
        // These rows have no finding to look into, so the test ends before the pointer is used.
        if (characters.isEmpty()) {
            QVERIFY2(glyphs.isEmpty(), qPrintable(glyphs.join('\n')));
            return;
        }
        QVERIFY2(found, qPrintable(glyphs.join('\n')));
        QCOMPARE(found->kind, QString("characters no font draws"));
        // The characters, each once, then the texts that hold them.
        const QStringList named = found->what.section(": ", 1).section(" in \"", 0, 0).split(' ');
        for (const QString &c : characters)
            QVERIFY2(named.count(c) == 1, qPrintable(found->line()));
        QVERIFY2(found->what.contains(" in \"") && found->what.contains(characters.first()), qPrintable(found->line()));
        // No digit, comma, Latin letter or blank of the text among them.
        for (const QString &c : named)
            QVERIFY2(c.size() == 1 && c.at(0).script() != QChar::Script_Latin && c.at(0).script() != QChar::Script_Common,
                     qPrintable(found->line()));
    }

    // Each case: an accepted line, a finding of its kind at a figure, how the finding stands.
    void acceptedFiguresBoundTheirFindings_data()
    {
        // The figure column is the measure the finding carries: a ratio for contrast, pixels for
        // clipped text, an area for overlaps. The last column holds the words for the bound that
        // was passed.
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("figure");
        QTest::addColumn<QString>("passed");      // empty: accepted; "new": of no line
        // A higher contrast is better, so its figure is a floor written with >=. Clipped and
        // overlap figures further down are ceilings, written with <= and a unit.
        const QByteArray date = "contrast * lblDate * too little contrast >=1.83  # design feedback\n";
        // The bound itself is still accepted: 1.83 passes >=1.83.
        QTest::newRow("a ratio at the figure") << date << "contrast" << "too little contrast" << 1.83 << "";
        QTest::newRow("a ratio above it") << date << "contrast" << "too little contrast" << 2.5 << "";
        QTest::newRow("a ratio below it") << date << "contrast" << "too little contrast" << 1.01
                                          << "accepted down to 1.83 : 1";
        // A line that has no figure bounds nothing, so even a ratio of 1.01 is accepted.
        QTest::newRow("a line without a figure, as before figures")
            << QByteArray("contrast * lblDate * too little contrast  # design feedback\n") << "contrast"
            << "too little contrast" << 1.01 << "";
        // The "30 pixels" in the wording is only text; the bound is the <=30px that ends the line
        // before its reason.
        const QByteArray past = "clipped * lblDate * beyond pnBottomLine: 30 pixels past the right edge <=30px  # long\n";
        QTest::newRow("pixels at the figure, after the finding's words") << past << "clipped" << "beyond pnBottomLine"
                                                                         << 30.0 << "";
        QTest::newRow("a pixel more") << past << "clipped" << "beyond pnBottomLine" << 31.0
                                      << "accepted up to 30 pixels";
        // A figure within the bound does not help a finding of another kind. No line speaks of it,
        // so it is new and not worse.
        QTest::newRow("another kind") << past << "clipped" << "cut by its own size" << 1.0 << "new";
        // The line gives a figure but no kind, so the bound holds for whatever overlap finding
        // this pair has.
        QTest::newRow("an overlap's area") << QByteArray("overlap * lblTimeLeft/lblDate * <=900px\n") << "overlap"
                                           << "lblTimeLeft lies over lblDate" << 901.0 << "accepted up to 900 pixels";
        // Two lines of the kind: the looser one accepts; past both, the nearer figure is named.
        const QByteArray two = "contrast tsClock-tdClock lblDate en_US >=3.00\ncontrast * lblDate * >=1.83\n"
                               "contrast * lblDate fr_FR >=1.50\n";
        // For a finding in en_US, 2.0 is below the first line's 3.00 but above the second line's
        // 1.83, and one line that accepts is enough.
        QTest::newRow("accepted by the looser line") << two << "contrast" << "too little contrast" << 2.0 << "";
        // At 1.2 both matching lines are passed and 1.83 is the nearer. The 1.50 of the third line
        // would be nearer still, but it is for fr_FR and the finding is in en_US, so it must not
        // be named.
        QTest::newRow("past both lines") << two << "contrast" << "too little contrast" << 1.2
                                         << "accepted down to 1.83 : 1";
    }

    void acceptedFiguresBoundTheirFindings()
    {
        QFETCH(QByteArray, lines);
        QFETCH(QString, rule);
        QFETCH(QString, kind);
        QFETCH(double, figure);
        QFETCH(QString, passed);
        const std::vector<AcceptedFinding> accepted = parseAccepted(lines, "accepted.txt");
        // The finding is always on the clock in en_US. An overlap needs a pair as its element, so
        // the name depends on the rule.
        const Finding f{rule, "tsClock-tdClock", rule == "overlap" ? "lblTimeLeft/lblDate" : "lblDate", "en_US",
                        kind, {}, kind + ": ...", 0, figure};
        const Judgement j = judge(f, accepted);
        // The column decodes to three standings: accepted when it is empty, new when it says
        // "new", and for any other text worse than a line that matches.
        QCOMPARE(j.standing, passed.isEmpty() ? Standing::Accepted : passed == "new" ? Standing::New : Standing::Worse);
        // Being accepted is one standing out of three; a new finding and a worse one are both not
        // accepted.
        QCOMPARE(isAccepted(f, accepted), passed.isEmpty());
        // Only a worse finding has a bound to name, and its ending is that text after a comma,
        // ready to follow the finding's line. The other standings must add nothing.
        if (j.standing == Standing::Worse) {
            QCOMPARE(j.passed, passed);
            QCOMPARE(j.ending(), ", " + passed);
        } else {
            QCOMPARE(j.ending(), QString());
        }
    }

    // Only the figures change, each to the worst of its line's findings; every other byte stays.
    void anUpdateRewritesOnlyTheFigures()
    {
        // The input mixes the cases that could lose bytes: tabs, double blanks, a carriage return,
        // a # inside a reason and a comment that looks as if it had a figure.
        const QByteArray before =
            "# Accepted here.\n"
            "\n"
            "contrast * lblDate * too little contrast >=3.20  # the date: kept as written, # and all\n"
            "contrast\t*  lblHourMinute * too little contrast\t # old line, tabs kept\r\n"
            "clipped * lblDate * beyond pnBottomLine  # no reason changes\n"
            "clipped * rgAlarmDays * <=16px\n"
            "overlap * lblSD/lblAlarm2 * <=5px  # matches nothing now\n"
            "empty * Label1 *  # a rule without figures\n"
            "   # an indented comment >=1.00\n";
        // The worst figure is the lowest ratio or the most pixels: 2.26 and 1.01 give >=1.01, 40
        // and 72 give <=72px. A line without a figure gets one directly after its last word,
        // before the blanks and the reason. The alarm days stay at 16, the line without findings
        // keeps its 5, and the rule without figures gets none.
        const QByteArray after =
            "# Accepted here.\n"
            "\n"
            "contrast * lblDate * too little contrast >=1.01  # the date: kept as written, # and all\n"
            "contrast\t*  lblHourMinute * too little contrast >=1.83\t # old line, tabs kept\r\n"
            "clipped * lblDate * beyond pnBottomLine <=72px  # no reason changes\n"
            "clipped * rgAlarmDays * <=16px\n"
            "overlap * lblSD/lblAlarm2 * <=5px  # matches nothing now\n"
            "empty * Label1 *  # a rule without figures\n"
            "   # an indented comment >=1.00\n";
        // The screen and the count are fixed, since the lines here take any screen and only the
        // remaining fields decide which line a finding belongs to.
        const auto finding = [](const QString &rule, const QString &element, const QString &locale, const QString &kind,
                                double figure) {
            return Finding{rule, "tsClock-tdClock", element, locale, kind, {}, kind, 1, figure};
        };
        const std::vector<Finding> findings = {
            finding("contrast", "lblDate", "en_US", "too little contrast", 2.26),
            finding("contrast", "lblDate", "de_DE", "too little contrast", 1.01),
            finding("contrast", "lblHourMinute", "en_US", "too little contrast", 1.83),
            finding("clipped", "lblDate", "es_ES", "beyond pnBottomLine", 40),
            finding("clipped", "lblDate", "pt_BR", "beyond pnBottomLine", 72),
            finding("clipped", "rgAlarmDays", "en_US", "beyond pnAlarm", 16),
            finding("empty", "Label1", "en_US", "shows only blanks", 0),
        };
        const AcceptedUpdate update = updateAccepted(before, "accepted.txt", findings);
        QCOMPARE(update.text, after);
        // A change is named by file and line, counted from 1 with comments and blank lines
        // included. The alarm days line is absent because its figure stays the same.
        QCOMPARE(update.changes, QStringList({"accepted.txt:3: >=1.01, was >=3.20",
                                              "accepted.txt:4: >=1.83, was any figure",
                                              "accepted.txt:5: <=72px, was any figure"}));
        // The line that matches no finding is reported by its number but neither removed nor
        // changed, which leaves that choice to the reader.
        QCOMPARE(update.unmatched, QList<int>{7});
        // Today's figures accept today's findings, and the update is its own fixed point.
        for (const Finding &f : findings)
            QVERIFY2(isAccepted(f, parseAccepted(after, "accepted.txt")), qPrintable(f.element + " " + f.locale));
        QCOMPARE(updateAccepted(after, "accepted.txt", findings).text, after);
        QVERIFY(updateAccepted(after, "accepted.txt", findings).changes.isEmpty());
    }

    // With RETURN doing nothing in the radio, nothing leads from it back to the clock.
    void aRadioWithoutReturnIsADeadEnd()
    {
        // Null when the export fails or the row is not found, so the next line has to check it
        // before the linter would take null for the built-in design.
        const std::shared_ptr<const Design> design = exportedWith("tsClockRadio", "RETURN");
        QVERIFY(design);
        const std::set<Key> found = interactionKeys(design);
        // Interaction findings belong to a whole screen and to no locale, so they carry "-" for
        // the element and "*" for the locale.
        const Key deadEnd{"dead-end", "tsClockRadio-tdClockRadio", "-", "*", "no keys lead back to the clock"};
        QVERIFY(found.count(deadEnd));
        // The clock is where the ways back lead, so it must not count as a dead end itself.
        QVERIFY(!found.count({"dead-end", "tsClock-tdClock", "-", "*", "no keys lead back to the clock"}));
        QVERIFY(!interactionKeys(nullptr).count(deadEnd));
        // RETURN is still enabled there, now idle.
        QVERIFY(found.count({"idle-key", "tsClockRadio-tdClockRadio", "RETURN", "*", "enabled where it does nothing"}));
    }

    // With ENTER doing nothing on the clock, the sleep timer is no longer reached.
    void aClockWithoutEnterLosesTheSleepTimer()
    {
        const std::shared_ptr<const Design> design = exportedWith("tsClock", "ENTER");
        QVERIFY(design);
        // The finding is a comparison: a screen counts as lost only because the built-in design
        // reaches it and the changed one does not.
        const Key lost{"unreachable", "tsClockRadioSleeptimer-tdClockRadio", "-", "*",
                       "the built-in design reaches it, this one does not"};
        QVERIFY(interactionKeys(design).count(lost));
        QVERIFY(!interactionKeys(nullptr).count(lost));
    }

    // Only keys count: a screen an alarm alone leaves for the clock is a dead end.
    void alarmsLeadNoScreenBack()
    {
        const Pair clock{tsClock, tdClock}, radio{tsClockRadio, tdClockRadio}, sleep{tsClockRadioSleeptimer, tdClockRadio};
        StateMap map;
        map.pairs = {clock, radio, sleep};
        // Transitions are from, cause, to. The radio leaves for the clock only by the alarm timer,
        // while the sleep timer screen has RETURN to the clock, so just the radio should be
        // reported.
        map.transitions = {{radio, "Alarm1Timer", clock}, {sleep, "ENTER", radio}, {sleep, "RETURN", clock}};
        QStringList deadEnds;
        // The map stands on both sides of the comparison, so the two reach the same screens and
        // only the ways back are in question.
        for (const Finding &f : interactionFindings(builtInDesign(), map, map))
            if (f.rule == "dead-end")
                deadEnds << f.screen;
        // The whole list is compared, so the clock and the sleep timer screen must not appear in
        // it either.
        QCOMPARE(deadEnds, QStringList{pairName(radio)});
    }

    void idleAndHiddenKeys_data()
    {
        QTest::addColumn<QByteArray>("yaml");
        QTest::addColumn<QStringList>("found");   // rule key what, on the clock
        // Only the buttons in enabled are on in the clock; those left out are off. With the
        // built-in key map that makes DOWN, RIGHT and LEFT hidden, since their rows act, and
        // RETURN idle, since it has no row.
        const QByteArray upEnterReturn = "availability:\n  - {on: {states: [tsClock]}, enabled: [UP, ENTER, RETURN, POWER]}\n";
        QTest::newRow("the built-in keys, some buttons off, RETURN on") << upEnterReturn << QStringList{
            "idle-key RETURN enabled where it does nothing: no row of the key map",
            "hidden-key DOWN disabled where it acts: its row runs openDisplayPage",
            "hidden-key RIGHT disabled where it acts: its row runs enterRadio",
            "hidden-key LEFT disabled where it acts: its row runs enterRadio"};
        // A keys section replaces the built-in key map, so LEFT and RIGHT have no row here and
        // cause no finding though they are off. UP is judged by its first row and not by
        // openAlarm1Page below it. DOWN is off and its row does nothing, so it is in order.
        QTest::newRow("a first row doing nothing hides the later ones")
            << upEnterReturn + "keys:\n  - {on: {states: [tsClock]}, key: UP, do: nothing}\n"
                               "  - {on: {states: [tsClock]}, key: UP, do: openAlarm1Page}\n"
                               "  - {on: {states: [tsClock]}, key: ENTER, do: enterSleepTimer}\n"
                               "  - {on: {states: [tsClock]}, key: DOWN, do: nothing}\n"
            << QStringList{"idle-key UP enabled where it does nothing: its row runs nothing",
                           "idle-key RETURN enabled where it does nothing: no row of the key map"};
        QTest::newRow("a row of another display does not match")
            << QByteArray("availability:\n  - {on: {states: [tsClock]}, enabled: [ENTER, POWER]}\n"
                          "keys:\n  - {on: {states: [tsClock], displays: [tdDays]}, key: LEFT, do: enterRadio}\n"
                          "  - {on: {states: [tsClock]}, key: ENTER, do: enterSleepTimer}\n")
            << QStringList{};
        // POWER has no row in this key map, yet it is not reported when it is off here, nor when
        // it is on in the cases above.
        QTest::newRow("every acting key enabled, POWER off")
            << QByteArray("availability:\n  - {on: {states: [tsClock]}, enabled: [ENTER]}\n"
                          "keys:\n  - {on: {states: [tsClock]}, key: ENTER, do: enterSleepTimer}\n")
            << QStringList{};
    }

    void idleAndHiddenKeys()
    {
        QFETCH(QByteArray, yaml);
        QFETCH(QStringList, found);
        StateMap clockOnly;
        // The map is made by hand, so the findings depend on the rows of the fixture and not on
        // exploring the device.
        clockOnly.pairs = {{tsClock, tdClock}, {tsClockRadio, tdClockRadio}};   // the radio has no row here
        // Gives the radio its way back to the clock. Without it the radio would be a dead end and
        // add a finding that has nothing to do with the keys.
        clockOnly.transitions = {{{tsClockRadio, tdClockRadio}, "RETURN", {tsClock, tdClock}}};
        QStringList lines;
        for (const Finding &f : interactionFindings(*designOf(yaml), clockOnly, clockOnly)) {
            // The radio is in the map too but has no availability row in the fixtures, so it must
            // have no idle or hidden keys.
            QCOMPARE(f.screen, QString("tsClock-tdClock"));
            lines << QStringList{f.rule, f.element, f.what}.join(' ');
        }
        // Both lists are sorted, so the rows above may be written in any order. The fetched list
        // is a local copy and may be changed.
        lines.sort();
        found.sort();
        QCOMPARE(lines, found);
    }

    // The built-in device's ways back (costs.tsv): 4 presses from alarm 1's minute editor and alarm 2's
    // hour editor, 5 from alarm 2's minute editor, 3 or fewer from every other screen.
    void aWayBackPastTheLimitIsALongWay_data()
    {
        // Each expected line is the screen, the finding's words and its figure. The figure is the
        // number of presses the way back takes, not the limit.
        QTest::addColumn<QByteArray>("yaml");
        QTest::addColumn<QStringList>("found");   // screen what, figure
        const QString kind = "more presses than the design allows: ";
        QTest::newRow("back: 3") << QByteArray("limits: {back: 3}\n") << QStringList{
            "tsClockAlarm1-tdMinute " + kind + "back:tsClockAlarm1-tdMinute takes 4 presses, the design allows 3 <=4",
            "tsClockAlarm2-tdHour " + kind + "back:tsClockAlarm2-tdHour takes 4 presses, the design allows 3 <=4",
            "tsClockAlarm2-tdMinute " + kind + "back:tsClockAlarm2-tdMinute takes 5 presses, the design allows 3 <=5"};
        QTest::newRow("back: 4") << QByteArray("limits:\n  back: 4\n") << QStringList{
            "tsClockAlarm2-tdMinute " + kind + "back:tsClockAlarm2-tdMinute takes 5 presses, the design allows 4 <=5"};
        // The limit itself is allowed: the longest way takes 5 presses and passes at 5.
        QTest::newRow("back: 5") << QByteArray("limits: {back: 5}\n") << QStringList{};
        // A design that sets no limit has no long ways, however many presses they take.
        QTest::newRow("no limits") << QByteArray("name: free\n") << QStringList{};
    }

    void aWayBackPastTheLimitIsALongWay()
    {
        QFETCH(QByteArray, yaml);
        QFETCH(QStringList, found);
        QStringList lines;
        // The fixtures change only the limit, so the ways back are those of the built-in key map.
        // An empty list of locales leaves out the screen rules.
        for (const Finding &f : linted(designOf(yaml), {}).findings) {
            if (f.rule != "long-way")
                continue;
            QCOMPARE(f.element, QString("back"));
            QCOMPARE(f.locale, QString("*"));
            // The finding comes from exploring the screens and not from a visit at some date, so
            // it has to carry the condition that stands for the exploration.
            QCOMPARE(f.condition.label(), exploredCondition().label());
            // The figure is added as a number of its own, so that the test checks it apart from
            // the number in the words.
            lines << f.screen + " " + f.what + " <=" + QString::number(f.figure);
        }
        // Neither list is sorted, so the order in which the screens are reported is part of what
        // is expected.
        QCOMPARE(lines, found);
    }

    // The built-in design in the project's locales has no finding the project's accepted file does not accept.
    void theBuiltInDesignPassesItsAcceptedFile()
    {
        // The file is one line of locale names parted by commas. Its line end is trimmed below, as
        // it would otherwise stick to the last name.
        QFile locales(HP_LINT_DIR "/locales");
        QVERIFY(locales.open(QIODevice::ReadOnly));
        const std::vector<AcceptedFinding> accepted =
            parseAccepted(readAcceptedFile(HP_LINT_DIR "/accepted.txt"), "accepted.txt");
        const LintResult result = linted(nullptr, QString::fromUtf8(locales.readAll()).trimmed().split(','));
        // At least one interaction finding has to be there, or the loop below could pass without
        // having tested that part of the run.
        QVERIFY(std::any_of(result.findings.begin(), result.findings.end(),
                            [](const Finding &f) { return f.rule == "idle-key"; }));
        // A finding past its line's figure is not accepted either, so this also fails when a known
        // fault gets worse.
        for (const Finding &f : result.findings)
            QVERIFY2(isAccepted(f, accepted), qPrintable(f.line()));
        // Without the interaction lines, the interaction findings are new.
        std::vector<AcceptedFinding> screenLines;
        // Keeps only the lines of the screen rules, to show that these do not cover the
        // interaction findings by accident.
        for (const AcceptedFinding &a : accepted)
            if (!interactionRules().contains(a.rule))
                screenLines.push_back(a);
        QVERIFY(std::any_of(result.findings.begin(), result.findings.end(),
                            [&](const Finding &f) { return !isAccepted(f, screenLines); }));
    }

    void aBadAcceptedLineNamesItsPlace_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("error");
        QTest::newRow("unknown rule") << QByteArray("# x\nclipt * lblDate *\n")
                                      << "accepted.txt:2: there is no rule 'clipt'";
        // The reason after the # does not count, which leaves three words where the rule, screen,
        // element and locale need four.
        QTest::newRow("too few words") << QByteArray("clipped lblDate fr_FR # short\n")
                                       << "accepted.txt:1: an accepted finding begins with its rule, screen, element and locale";
        QTest::newRow("a figure on a rule without") << QByteArray("\nempty * Label1 * shows no text <=1px\n")
                                                    << "accepted.txt:2: empty findings have no figure; a figure bounds "
                                                       "those of contrast, clipped, overlap and long-way";
        // The sign has to suit the rule: a contrast ratio is bounded from below, so <= is refused
        // even though the number is fine.
        QTest::newRow("a ratio as a most") << QByteArray("contrast * lblDate * too little contrast <=1.83\n")
                                           << "accepted.txt:1: a contrast figure is the lowest ratio accepted, as >=1.83";
        QTest::newRow("pixels without their unit") << QByteArray("clipped * lblDate * beyond pnBottomLine <=30\n")
                                                   << "accepted.txt:1: a clipped figure is the most pixels accepted, as <=3px";
        // Each rule has its own unit. Pixels are right for clipped text but not for a way back,
        // which is counted in presses.
        QTest::newRow("presses in pixels") << QByteArray("long-way * back * more presses than the design allows <=5px\n")
                                           << "accepted.txt:1: a long-way figure is the most key presses accepted, "
                                              "as <=3presses, not <=5px";
    }

    void aBadAcceptedLineNamesItsPlace()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, error);
        try {
            parseAccepted(text, "accepted.txt");
            // Reached only when the parser accepts the line; without it, a missing error would
            // pass unnoticed.
            QFAIL("read without an error");
        } catch (const AcceptedError &e) {
            // Only the beginning is compared, so a message may go on after the expected words, but
            // its file and line must come first.
            QVERIFY2(QString::fromUtf8(e.what()).startsWith(error), e.what());
        }
    }
};

HP_TEST_MAIN(TestLint)

} // namespace test_lint

#include "test_lint.moc"
