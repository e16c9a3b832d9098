// Reviewing a new storyboard against the accepted one: alike folders are clean, one element's new
// colour is one group over every screen that shows it, accepting narrows it, each kind of change
// is named with its figures (a text that no longer fits with its cut), an older table still reads,
// a missing reference fails, and a key that now leads elsewhere is named with both destinations.
#include "test_main.h"
#include "studio/design/design_yaml.h"
#include "studio/explore/accept.h"
#include "studio/explore/explorer.h"
#include "studio/explore/review.h"
#include "studio/explore/review_report.h"
#include "studio/explore/storyboard.h"
#include "studio/explore/storyboard_tables.h"
#include "studio/lint/rules.h"
#include "studio/scenario/runner.h"
#include "studio/scenario/scenario_yaml.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace test_review {

using namespace studio;

namespace {

const QByteArray kTealDate = "elements:\n  lblDate: {font: {colour: clTeal}}\n";

const QStringList ClockScreens = {
    "tsClock-tdClock", "tsClockRadio-tdClockRadio", "tsClockRadioAlarm-tdClock", "tsClockRadioAlarm-tdClockRadio",
    "tsClockRadioSleeptimer-tdClockRadio",
};

// The accepted storyboard and a new one, each explored and written, the new one in `design`.
struct Storyboards {
    QTemporaryDir dir;
    QString accepted() const { return dir.filePath("accepted"); }
    QString fresh() const { return dir.filePath("new"); }

    // The new one with a scenario for each screen when `scenarios`.
    explicit Storyboards(const QByteArray &design = QByteArray(), bool scenarios = false)
    {
        QLocale::setDefault(QLocale::c());
        write(accepted(), nullptr, false);
        write(fresh(), design.isNull() ? nullptr : std::make_shared<const Design>(parseDesign(design, "d.yaml")),
              scenarios);
    }
    static void write(const QString &folder, std::shared_ptr<const Design> design, bool scenarios)
    {
        QVERIFY(QDir().mkpath(folder));
        QCOMPARE(writeStoryboard(explore({defaultExploreStart(), std::nullopt, std::move(design), scenarios}), folder),
                 QString());
    }
};

QStringList sorted(QStringList list)
{
    list.sort();
    return list;
}

const ScreenChange *changeOf(const Review &r, const QString &screen)
{
    for (const ScreenChange &c : r.changed)
        if (c.screen == screen)
            return &c;
    return nullptr;
}

// The sleep timer's text in French, as the designer's trial had it: wider than its panel.
const QByteArray kFrenchTimeLeft = "texts:\n  \"Time left: %1'\": \"Temps restant : %1'\"\n";

} // namespace

class TestReview : public QObject {
    Q_OBJECT
private slots:
    void alikeStoryboardsAreClean()
    {
        Storyboards s;
        const Review r = reviewStoryboards(s.accepted(), s.fresh());
        QVERIFY2(r.clean(), qPrintable(r.error));
    }

    void oneElementsColourIsOneGroupOverEveryScreenShowingIt()
    {
        Storyboards s(kTealDate, true);
        Review r = reviewStoryboards(s.accepted(), s.fresh());
        QVERIFY(!r.clean());
        QCOMPARE(int(r.groups.size()), 1);
        QCOMPARE(r.groups[0].elements, QStringList{"lblDate"});
        QCOMPARE(sorted(r.groups[0].screens), ClockScreens);
        QCOMPARE(r.groups[0].cause, QString("lblDate: colour clPurple -> clTeal"));
        for (const ScreenChange &c : r.changed) {
            QCOMPARE(int(c.regions.size()), 1);
            QCOMPARE(c.regions[0].elements, QStringList{"lblDate"});
        }
        QVERIFY(r.missing.isEmpty() && r.removed.isEmpty() && r.transitions.empty());

        // Each changed screen's scenario, run in the same design, takes the new picture.
        QTemporaryDir out;
        QCOMPARE(writeReview(r, out.path(), "accept"), QString());
        QVERIFY(QFile::exists(out.filePath("review.html")));
        Runner runner(out.filePath("runs"), std::make_shared<const Design>(parseDesign(kTealDate, "d.yaml")));
        for (const QString &screen : ClockScreens) {
            const ScenarioResult result = runner.run(readScenarioFile(out.filePath(screen + ".yaml")));
            QVERIFY2(result.passed(), qPrintable(result.failure));
            const QImage shot(out.filePath("runs/" + result.folder + "/" + result.steps.back().screenshot));
            QCOMPARE(shot.convertToFormat(QImage::Format_RGB32),
                     QImage(s.fresh() + "/" + screen + ".png").convertToFormat(QImage::Format_RGB32));
        }

        // Accepting one screen leaves the others to review.
        QCOMPARE(acceptScreens(s.accepted(), s.fresh(), {"tsClock-tdClock"}), QString());
        r = reviewStoryboards(s.accepted(), s.fresh());
        QCOMPARE(int(r.groups.size()), 1);
        QCOMPARE(sorted(r.groups[0].screens), ClockScreens.mid(1));
        QCOMPARE(acceptScreens(s.accepted(), s.fresh(), {}), QString());
        QVERIFY(reviewStoryboards(s.accepted(), s.fresh()).clean());
    }

    // One design change at a time, each on a screen that shows it: the screen's cause names the
    // element, the kind of change and its figures. An element whose pixels change only because
    // the panel it lies in changed is put down to the panel.
    void eachChangeIsNamedByItsKind_data()
    {
        QTest::addColumn<QByteArray>("design");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("cause");
        QTest::newRow("moved") << QByteArray("elements:\n  lblSecond: {place: [328, 152]}\n") << "tsClock-tdClock"
                               << "lblSecond: moved 40 px right";
        QTest::newRow("moved two ways") << QByteArray("elements:\n  Shape1: {place: [342, 18]}\n")
                                        << "tsWeather-tdWeather" << "Shape1: moved 10 px left, 10 px down";
        QTest::newRow("resized") << QByteArray("elements:\n  Shape2: {size: [257, 81]}\n") << "tsWeather-tdWeather"
                                 << "Shape2: resized 217 x 81 -> 257 x 81";
        QTest::newRow("text") << QByteArray("texts:\n  \"Weather\": \"Météo\"\n") << "tsWeather-tdWeather"
                              << "Label1: text \"Weather\" -> \"Météo\"";
        QTest::newRow("font") << QByteArray("elements:\n  lblDate: {font: {size: 24, bold: false}}\n")
                              << "tsClock-tdClock" << "lblDate: font 29 px bold -> 24 px";
        QTest::newRow("colour") << kTealDate << "tsClock-tdClock" << "lblDate: colour clPurple -> clTeal";
        QTest::newRow("background") << QByteArray("elements:\n  pnBottomLine: {background: clNavy}\n")
                                    << "tsClock-tdClock" << "pnBottomLine: background clGrayText -> clNavy";
        QTest::newRow("hidden") << QByteArray("elements:\n  lblSD: {visible: false}\n") << "tsClock-tdClock"
                                << "lblSD: hidden";
        QTest::newRow("shown") << QByteArray("elements:\n  lblSnoozeAlarm1: {visible: true}\n") << "tsClock-tdClock"
                               << "lblSnoozeAlarm1: shown";
        QTest::newRow("a panel shown with what lies in it")
            << QByteArray("elements:\n  pnRightInfos: {visible: true}\n") << "tsClock-tdClock" << "pnRightInfos: shown";
        QTest::newRow("a panel moved with what lies in it")
            << QByteArray("elements:\n  pnRightInfos: {place: [366, 48]}\n") << "tsClockRadio-tdClockRadio"
            << "pnRightInfos: moved 10 px left";
        QTest::newRow("two elements") << QByteArray("elements:\n  lblSecond: {place: [288, 142]}\n"
                                                    "  lblDate: {font: {colour: clTeal}}\n")
                                      << "tsClock-tdClock"
                                      << "lblSecond: moved 10 px up; lblDate: colour clPurple -> clTeal";
    }

    void eachChangeIsNamedByItsKind()
    {
        QFETCH(QByteArray, design);
        QFETCH(QString, screen);
        QFETCH(QString, cause);
        Storyboards s(design);
        const Review r = reviewStoryboards(s.accepted(), s.fresh());
        const ScreenChange *c = changeOf(r, screen);
        QVERIFY2(c, qPrintable(screen + " has not changed"));
        QCOMPARE(c->cause, cause);
        for (const ChangeGroup &g : r.groups)
            if (g.screens.contains(screen))
                QCOMPARE(g.cause, cause);
    }

    // The trial's sleep timer in French: the new text runs past its panel's edge, by as much as the
    // screen lint measures on the same screen.
    void aTextThatNoLongerFitsIsNamedWithItsCut()
    {
        Storyboards s(kFrenchTimeLeft);
        const Review r = reviewStoryboards(s.accepted(), s.fresh());
        const ScreenChange *c = changeOf(r, "tsClockRadioSleeptimer-tdClockRadio");
        QVERIFY(c);

        QTemporaryDir work;
        DeviceRig rig(work.path());
        const Design french = parseDesign(kFrenchTimeLeft, "d.yaml");
        rig.setDesign(std::make_shared<const Design>(french));
        rig.start(defaultExploreStart(), std::nullopt);
        QCOMPARE(rig.press("ENTER", Target::Zone), QString());
        double cut = 0;
        for (const ScreenFinding &f : checkScreen(rig.elementViews(), french))
            if (f.rule == "clipped" && f.element == "lblTimeLeft")
                cut = std::max(cut, f.severity);
        QVERIFY(cut > 0);
        QCOMPARE(c->cause, QString("lblTimeLeft: text \"Time left: 60'\" -> \"Temps restant : 60'\", now cut by %1 px")
                               .arg(cut));

        // Back to the English text: no longer cut.
        const Review back = reviewStoryboards(s.fresh(), s.accepted());
        c = changeOf(back, "tsClockRadioSleeptimer-tdClockRadio");
        QVERIFY(c);
        QCOMPARE(c->cause,
                 QString("lblTimeLeft: text \"Temps restant : 60'\" -> \"Time left: 60'\", no longer cut"));
    }

    // A storyboard accepted before its table described texts and colours still reviews: a move by
    // the places, a new colour by the pixels.
    void anOlderTableOfPlacesStillReviews()
    {
        Storyboards s("elements:\n  lblSecond: {place: [328, 152]}\n  lblDate: {font: {colour: clTeal}}\n");
        QFile table(s.accepted() + "/elements.tsv");
        QVERIFY(table.open(QIODevice::ReadOnly));
        QByteArray older;
        for (const QByteArray &line : table.readAll().split('\n'))
            if (!line.isEmpty())
                older += line.split('\t').mid(0, 6).join('\t') + '\n';
        table.close();
        QVERIFY(table.open(QIODevice::WriteOnly | QIODevice::Truncate));
        table.write(older);
        table.close();
        QVERIFY(!readScreenElements(s.accepted()).value(Pair{}).front().described);

        const Review r = reviewStoryboards(s.accepted(), s.fresh());
        const ScreenChange *c = changeOf(r, "tsClock-tdClock");
        QVERIFY(c);
        QCOMPARE(c->cause, QString("lblSecond: moved 40 px right; lblDate: pixels #800080 -> #008080"));
    }

    void aMissingReferenceNeverPasses()
    {
        Storyboards s;
        QVERIFY(QFile::remove(s.accepted() + "/tsWeather-tdWeatherSat.png"));
        const Review r = reviewStoryboards(s.accepted(), s.fresh());
        QCOMPARE(r.missing, QStringList{"tsWeather-tdWeatherSat"});
        QVERIFY(!r.clean());
        QVERIFY(!reviewStoryboards(s.dir.filePath("nothing"), s.fresh()).error.isEmpty());
    }

    void aKeyLeadingElsewhereShowsBothDestinations()
    {
        Storyboards s;
        QFile table(s.fresh() + "/transitions.md");
        QVERIFY(table.open(QIODevice::ReadOnly));
        QByteArray text = table.readAll();
        table.close();
        const QByteArray row = "| tsClock-tdClock | UP | tsClockAlarm1-tdAlarm |";
        QVERIFY(text.contains(row));
        text.replace(row, "| tsClock-tdClock | UP | tsDisplay-tdDisplay |");
        QVERIFY(table.open(QIODevice::WriteOnly | QIODevice::Truncate));
        table.write(text);
        table.close();

        const Review r = reviewStoryboards(s.accepted(), s.fresh());
        QCOMPARE(int(r.transitions.size()), 1);
        QCOMPARE(r.transitions[0].from, QString("tsClock-tdClock"));
        QCOMPARE(r.transitions[0].input, QString("UP"));
        QCOMPARE(r.transitions[0].before, QStringList{"tsClockAlarm1-tdAlarm"});
        QCOMPARE(r.transitions[0].after, QStringList{"tsDisplay-tdDisplay"});
        QVERIFY(r.changed.empty() && !r.clean());
    }
};

HP_TEST_MAIN(TestReview)

} // namespace test_review

#include "test_review.moc"
