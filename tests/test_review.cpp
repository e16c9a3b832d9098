// Reviewing a new storyboard against the accepted one: alike folders are clean, one element's new
// colour is one group over every screen that shows it, accepting narrows it, a missing reference
// fails, and a key that now leads elsewhere is named with both destinations.
#include "test_main.h"
#include "studio/design/design_yaml.h"
#include "studio/explore/accept.h"
#include "studio/explore/explorer.h"
#include "studio/explore/review.h"
#include "studio/explore/review_report.h"
#include "studio/explore/storyboard.h"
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
        QVERIFY2(r.groups[0].cause.contains("#800080 -> #008080"), qPrintable(r.groups[0].cause));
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
