// The screen lint: each rule finds its fixture's fault and not the built-in design's, the intended
// overlaps stay quiet, a locale's conditions hold its widest date, shards make the whole run once.
#include "test_main.h"
#include "platform/fonts.h"
#include "studio/design/design_yaml.h"
#include "studio/lint/accepted.h"
#include "studio/lint/lint.h"

#include <QFontMetrics>
#include <QTest>
#include <set>

namespace test_lint {

using namespace studio;

namespace {

using Key = std::tuple<QString, QString, QString, QString, QString>;   // rule screen element locale kind

std::set<Key> keys(const std::vector<Finding> &findings)
{
    std::set<Key> out;
    for (const Finding &f : findings)
        out.insert({f.rule, f.screen, f.element, f.locale, f.kind});
    return out;
}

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

std::shared_ptr<const Design> designOf(const QByteArray &yaml)
{
    return std::make_shared<const Design>(parseDesign(yaml, "fixture.yaml"));
}

// The index (from 1) of the widest, or narrowest, of `names` in `font`.
int extreme(const QStringList &names, const QFont &font, bool widest)
{
    const QFontMetrics fm(font);
    int best = 0;
    for (int i = 1; i < names.size(); ++i) {
        const int w = fm.horizontalAdvance(names[i]), b = fm.horizontalAdvance(names[best]);
        if (widest ? w > b : w < b)
            best = i;
    }
    return best + 1;
}

const Condition *condition(const std::vector<Condition> &conditions, const QString &name)
{
    for (const Condition &c : conditions)
        if (c.name == name)
            return &c;
    return nullptr;
}

} // namespace

class TestLint : public QObject {
    Q_OBJECT
private slots:
    void eachRuleFindsItsFixture_data()
    {
        QTest::addColumn<QByteArray>("yaml");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QString>("kind");
        QTest::newRow("a text translated too long for its panel")
            << QByteArray("texts:\n  \"Preset: SL\": \"Préréglage : minuterie de sommeil\"\n") << "fr_FR"
            << "clipped" << "tsClockRadioSleeptimer-tdClockRadio" << "lblPreset" << "cut by its own size";
        QTest::newRow("a title translated past the page's edge")
            << QByteArray("texts:\n  Display: \"Luminosité de l'écran\"\n") << "fr_FR"
            << "clipped" << "tsDisplay-tdDisplay" << "lblDisplay" << "beyond pnAlarm";
        QTest::newRow("an element moved over another")
            << QByteArray("elements:\n  lblSD: {place: [120, 6]}\n") << "de_DE"
            << "overlap" << "tsClock-tdClock" << "lblSD/lblAlarm2" << "lblSD lies over lblAlarm2";
        QTest::newRow("a colour too close to its background")
            << QByteArray("elements:\n  Label1: {font: {colour: \"#9cc4e8\"}}\n") << "pt_BR"
            << "contrast" << "tsWeather-tdWeather" << "Label1" << "too little contrast";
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
        const Key fault{rule, screen, element, locale, kind};
        const LintResult faulty = linted(designOf(yaml), {locale});
        QVERIFY2(keys(faulty.findings).count(fault), qPrintable(QString("not found: %1 %2 %3 %4 %5")
                                                                     .arg(rule, screen, element, locale, kind)));
        QVERIFY(!keys(linted(nullptr, {locale}).findings).count(fault));
        for (const Finding &f : faulty.findings)
            if (f.rule == rule && f.element == element && f.screen == screen)
                QVERIFY2(f.line().startsWith(QStringList{rule, screen, element, locale, f.condition.label(), kind}
                                                 .join(' ')),
                         qPrintable(f.line()));
    }

    void theIntendedOverlapsAreNoFindings()
    {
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
        const std::set<Key> unlisted = keys(linted(designOf("overlaps: []\n"), {"fr_FR"}).findings);
        for (const Key &k : intended) {
            QVERIFY2(!builtIn.count(k), qPrintable(std::get<2>(k)));
            QVERIFY2(unlisted.count(k), qPrintable(std::get<2>(k)));
        }
        // What the radio area covers of an element inside the bottom line is no intended overlap.
        QVERIFY(builtIn.count({"overlap", "tsClockRadio-tdClockRadio", "pnRightInfos/lblDate", "fr_FR",
                               "pnRightInfos lies over lblDate"}));
    }

    void theConditionsHoldTheWidestDate_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QString>("springChange");   // the first local reading after it
        QTest::newRow("German") << "de_DE" << QByteArray("Europe/Berlin") << "2027-03-28T03:00:00";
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
        QVERIFY(noon && narrowest);
        const QDate date = noon->at.date();
        // Measured name by name: the widest long date has the widest day and month names, the narrowest the narrowest.
        const QFont font = platform::arialFont(builtInDesign().element("lblDate")->fontSize, true);
        QStringList days, months;
        for (int i = 1; i <= 7; ++i)
            days << l.dayName(i, QLocale::LongFormat);
        for (int i = 1; i <= 12; ++i)
            months << l.monthName(i, QLocale::LongFormat);
        QCOMPARE(date.dayOfWeek(), extreme(days, font, true));
        QCOMPARE(date.month(), extreme(months, font, true));
        QVERIFY(date.day() >= 10);
        QCOMPARE(narrowest->at.date().dayOfWeek(), extreme(days, font, false));
        QCOMPARE(narrowest->at.date().month(), extreme(months, font, false));

        const QStringList labels = [&] {
            QStringList out;
            for (const Condition &c : conditions)
                out << c.label();
            return out;
        }();
        const QString day = date.toString(Qt::ISODate);
        for (const QString &expected : {"widest-date-midnight@" + day + "T00:00:00", "widest-date-noon@" + day + "T12:00:00",
                                        "widest-date-last-second@" + day + "T23:59:59", QString("leap-day@2028-02-29T12:00:00"),
                                        "dst-start@" + springChange + "[" + zone + "]"})
            QVERIFY2(labels.contains(expected), qPrintable(expected + " not in " + labels.join(", ")));
        QVERIFY(condition(conditions, "dst-end"));
    }

    void theShardsMakeTheWholeRunOnce()
    {
        const QStringList locales = {"fr_FR", "de_DE", "ja_JP"};
        QList<QLocale> ls;
        for (const QString &l : locales)
            ls << QLocale(l);
        const std::vector<Visit> whole = lintVisits(ls, builtInDesign());
        const auto label = [](const Visit &v) { return localeName(v.locale) + " " + v.condition.label(); };
        QStringList wholeLabels;
        for (const Visit &v : whole)
            wholeLabels << label(v);
        for (int shards : {1, 2, 3, 5, int(whole.size()) + 2}) {
            QStringList joined;
            for (int k = 1; k <= shards; ++k)
                for (const Visit &v : shardOf(whole, k, shards))
                    joined << label(v);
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
        QVERIFY(fromShards == keys(all.findings));
        QCOMPARE(screens, all.screensChecked);
    }

    void acceptedFindingsMatchByKind()
    {
        const std::vector<AcceptedFinding> accepted = parseAccepted(
            "# reasons follow each line\n"
            "\n"
            "clipped * lblDate * beyond pnBottomLine: 30 pixels past the right edge  # long dates\n"
            "overlap tsClock-tdClock lblSD/lblAlarm2 de_DE  # the card mark moved on purpose\n",
            "accepted.txt");
        QCOMPARE(accepted.size(), std::size_t(2));
        QCOMPARE(accepted[0].reason, QString("long dates"));
        Finding f{"clipped", "tsClockRadio-tdClockRadio", "lblDate", "pt_BR", "beyond pnBottomLine", {}, {}, 0};
        QVERIFY(isAccepted(f, accepted));
        f.kind = "cut by its own size";
        QVERIFY(!isAccepted(f, accepted));
        Finding moved{"overlap", "tsClock-tdClock", "lblSD/lblAlarm2", "de_DE", "lblSD lies over lblAlarm2", {}, {}, 0};
        QVERIFY(isAccepted(moved, accepted));
        moved.locale = "fr_FR";
        QVERIFY(!isAccepted(moved, accepted));
    }

    void aBadAcceptedLineNamesItsPlace_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("error");
        QTest::newRow("unknown rule") << QByteArray("# x\nclipt * lblDate *\n")
                                      << "accepted.txt:2: there is no rule 'clipt'";
        QTest::newRow("too few words") << QByteArray("clipped lblDate fr_FR # short\n")
                                       << "accepted.txt:1: an accepted finding begins with its rule, screen, element and locale";
    }

    void aBadAcceptedLineNamesItsPlace()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, error);
        try {
            parseAccepted(text, "accepted.txt");
            QFAIL("read without an error");
        } catch (const AcceptedError &e) {
            QVERIFY2(QString::fromUtf8(e.what()).startsWith(error), e.what());
        }
    }
};

HP_TEST_MAIN(TestLint)

} // namespace test_lint

#include "test_lint.moc"
