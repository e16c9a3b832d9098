// The pseudo-locales' transforms: en_XA accents, brackets and lengthens each text by half, or by
// its whole length past three words; ar_XB forces each word right to left; both keep placeholders
// as they are, so that the device's numbers still go in, and leave an empty text empty.
#include "test_main.h"

#include "studio/lint/conditions.h"
#include "studio/rig/pseudo_locale.h"

#include <QRegularExpression>
#include <algorithm>
#include <QTest>

namespace test_pseudo_locale {

using namespace studio;

namespace {

QStringList placeholders(const QString &text)
{
    static const QRegularExpression p("%[1-9]");
    QStringList out;
    for (auto it = p.globalMatch(text); it.hasNext();)
        out << it.next().captured();
    return out;
}

const QString Rlm(QChar(0x200F)), Rlo(QChar(0x202E)), Pdf(QChar(0x202C));

} // namespace

class TestPseudoLocale : public QObject {
    Q_OBJECT
private slots:
    void eachTextIsTransformed_data()
    {
        QTest::addColumn<int>("pseudo");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const int accented = int(Pseudo::Accented), mirrored = int(Pseudo::Mirrored);
        // One word, six letters: three more of filler.
        QTest::newRow("en_XA word") << accented << "snooze" << QString::fromUtf8("[šñóóžé one]");
        // The filler never ends on a blank, which a label would not show.
        QTest::newRow("en_XA placeholder") << accented << "Vol: %1" << QString::fromUtf8("[Vóĺ: %1 one-]");
        QTest::newRow("en_XA placeholder and quote") << accented << "Time left: %1'"
                                                      << QString::fromUtf8("[Ťímé ĺéfť: %1' one two]");
        // Five words: as long again.
        QTest::newRow("en_XA five words") << accented << "Run on Saturday and Sunday"
                                          << QString::fromUtf8("[Ŕúñ óñ Šáťúŕďáý áñď Šúñďáý one two three four five si]");
        QTest::newRow("en_XA two placeholders") << accented << "Preset: %1 of %2"
                                                << QString::fromUtf8("[Pŕéšéť: %1 óf %2 one two three fo]");
        QTest::newRow("en_XA placeholder alone") << accented << "%1" << "[%1 o]";
        QTest::newRow("en_XA empty") << accented << "" << "";
        QTest::newRow("ar_XB words") << mirrored << "Run Once" << Rlm + Rlo + "Run" + Pdf + " " + Rlo + "Once" + Pdf;
        // The number the device fills in is not overridden: it reads as a number.
        QTest::newRow("ar_XB placeholder") << mirrored << "Time left: %1'"
                                           << Rlm + Rlo + "Time" + Pdf + " " + Rlo + "left:" + Pdf + " %1" + Rlo + "'" + Pdf;
        QTest::newRow("ar_XB empty") << mirrored << "" << "";
    }
    void eachTextIsTransformed()
    {
        QFETCH(int, pseudo);
        QFETCH(QString, text);
        QFETCH(QString, expected);
        const QString out = pseudoText(Pseudo(pseudo), text);
        QCOMPARE(out, expected);
        QCOMPARE(placeholders(out), placeholders(text));
        if (Pseudo(pseudo) == Pseudo::Accented && !text.isEmpty()) {
            // Brackets and a blank, and the filler: half the text's length, or all of it past three words.
            const bool manyWords = text.split(' ', Qt::SkipEmptyParts).size() > 3;
            QCOMPARE(out.size(), text.size() + 3 + (manyWords ? text.size() : (text.size() + 1) / 2));
        }
    }

    // By name and in the lint's "all", once each, with the dates of en_US.
    void thePseudoLocalesAreKnownByName()
    {
        for (const PseudoLocaleRow &row : PseudoLocaleRows)
            QCOMPARE(pseudoLocale(row.name), &row);
        QVERIFY(!pseudoLocale("en_US"));
        QVERIFY(!pseudoLocale("en_xa"));

        const QList<LintLocale> all = lintLocales(QString("all"));
        for (const char *name : {"en_XA", "ar_XB"}) {
            const LintLocale named = lintLocale(name);
            QCOMPARE(named.name, QString(name));
            QVERIFY(named.pseudo);
            QCOMPARE(named.locale, QLocale("en_US"));
            QCOMPARE(std::count_if(all.begin(), all.end(), [&](const LintLocale &l) { return l.name == name; }), 1);
        }
        QCOMPARE(lintLocales(QString("en_XA,de_DE")).size(), 2);
        QVERIFY(!lintLocale("ar_EG").pseudo);
    }
};

HP_TEST_GUILESS_MAIN(TestPseudoLocale)

} // namespace test_pseudo_locale

#include "test_pseudo_locale.moc"
