// The window in a desktop colour scheme: system colours from the palette, fixed colours kept, repainted on a change.
#include "test_main.h"
#include "form_fixture.h"
#include "platform/colors.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QVector3D>

namespace test_scheme {

using namespace platform;

namespace {

// A dark scheme whose roles differ from one another and from the values the
// window has without a scheme; its two text colours have hues of their own.
QPalette darkScheme()
{
    QPalette p(QColor(45, 48, 56));
    const std::pair<QPalette::ColorRole, QColor> roles[] = {
        {QPalette::Window, {30, 31, 36}},        {QPalette::Button, {45, 48, 56}},
        {QPalette::WindowText, {240, 200, 80}}, {QPalette::ButtonText, {225, 225, 225}},
        {QPalette::Light, {92, 96, 110}},        {QPalette::Midlight, {74, 78, 90}},
        {QPalette::Mid, {62, 58, 66}},           {QPalette::Dark, {24, 26, 30}},
        {QPalette::Shadow, {8, 9, 12}},
    };
    for (const auto &[role, colour] : roles)
        p.setColor(role, colour);
    p.setColor(QPalette::Disabled, QPalette::WindowText, {90, 150, 200});
    return p;
}

const QPalette kDark = darkScheme();
const QColor kFace = kDark.color(QPalette::Button);
const QColor kText = kDark.color(QPalette::WindowText);
const QColor kGreyText = kDark.color(QPalette::Disabled, QPalette::WindowText);

// When the desktop's scheme arrives: before the window is built, or once it is on the screen.
enum When { AtStart, WhileShown };

// A data row named for `when`, its first column filled in.
QTestData &newRow(const QString &name, When when)
{
    return QTest::newRow(qPrintable(name + (when == AtStart ? ", at start" : ", while shown"))) << int(when);
}

// The client area as the screen last received it, after the pending events.
QImage onScreen(TfrmMain &m)
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    const QPoint at = m.client->mapTo(&m, QPoint());
    return m.screen()->grabWindow(m.winId(), at.x(), at.y(), m.client->width(), m.client->height()).toImage();
}

// A window at a fixed moment, after `keys`, shown in the dark scheme that arrives at `when`.
struct SchemedWindow {
    std::unique_ptr<FormFixture> f;
    QImage shot;
    QColor beforeTheChange;   // the window's background as first shown

    SchemedWindow(When when, const QString &keys = QString())
    {
        if (when == AtStart)
            QApplication::setPalette(kDark);
        f = std::make_unique<FormFixture>(at(2026, 12, 16, 9, 41, 7));
        TfrmMain &m = *f->form;
        press(m, keys);
        m.show();
        if (!QTest::qWaitForWindowExposed(&m))
            return;
        if (when == WhileShown) {
            beforeTheChange = onScreen(m).pixelColor(492, 400);
            QApplication::setPalette(kDark);
        }
        shot = onScreen(m);
    }

    // Pixels of text in `colour` within element `name`: antialiased text blends
    // the ink into the background (the element's commonest colour), so a pixel
    // counts when it lies on that blend, at least 60% ink.
    int ink(const QString &name, const QColor &colour) const
    {
        const TfrmMain &m = *f->form;
        const QWidget *w = m.findChild<QWidget *>(name);
        const QImage area = shot.copy(QRect(w->mapTo(m.client, QPoint()), w->size()));
        QMap<QRgb, int> seen;
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x)
                ++seen[area.pixel(x, y)];
        QRgb back = 0;
        for (auto it = seen.cbegin(); it != seen.cend(); ++it)
            if (it.value() > seen.value(back))
                back = it.key();
        const QVector3D b(qRed(back), qGreen(back), qBlue(back));
        const QVector3D toInk = QVector3D(colour.red(), colour.green(), colour.blue()) - b;
        int n = 0;
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x) {
                const QRgb p = area.pixel(x, y);
                const QVector3D off = QVector3D(qRed(p), qGreen(p), qBlue(p)) - b;
                const float share = QVector3D::dotProduct(off, toInk) / toInk.lengthSquared();
                n += share >= 0.6f && (off - share * toInk).length() < 16;
            }
        return n;
    }
};

} // namespace

class SchemeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // A palette with no role set gives the application back Qt's own.
    void cleanup()
    {
        QApplication::setPalette(QPalette());
        QCoreApplication::processEvents();
    }

    void coloursFollowTheScheme_data()
    {
        QTest::addColumn<int>("when");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QColor>("colour");
        const struct {
            const char *name;
            const char *keys;
            QPoint point;
            QColor colour;
        } rows[] = {
            {"window", "", {492, 400}, kFace},
            {"mirror background", "", {16 + 3, 16 + 100}, kFace},
            {"mirror frame, shadow line", "", {16, 16 + 100}, kDark.color(QPalette::Dark)},
            {"mirror frame, highlight line", "", {16 + 1, 16 + 100}, kDark.color(QPalette::Light)},
            {"clock page bevel, top", "", {8 + 200, 264}, kDark.color(QPalette::Light)},
            {"clock page bevel, bottom", "", {8 + 200, 264 + 328}, kDark.color(QPalette::Dark)},
            {"top line", "", {8 + 230, 264 + 20}, kGreyText},
            {"bottom line", "", {8 + 420, 264 + 320}, kGreyText},
            {"radio info area", "R", {8 + 420, 264 + 200}, kDark.color(QPalette::Mid)},
            {"grey cloud", "RE", {8 + 16 + 100, 264 + 40 + 36}, kDark.color(QPalette::Midlight)},
            {"day list frame", "UR", {8 + 8, 264 + 96 + 60}, kDark.color(QPalette::Shadow)},
            {"clock page keeps its medium grey", "", {8 + 420, 264 + 150}, clMedGray},
            {"volume read-out keeps its green", "", {274, 192}, clMoneyGreen},
            {"weather page keeps its sky blue", "RE", {8 + 100, 264 + 160}, clSkyBlue},
        };
        for (const auto &row : rows)
            for (When when : {AtStart, WhileShown})
                newRow(row.name, when) << QString(row.keys) << row.point << row.colour;
    }

    void coloursFollowTheScheme()
    {
        QFETCH(int, when);
        QFETCH(QString, keys);
        QFETCH(QPoint, point);
        QFETCH(QColor, colour);
        const SchemedWindow w(When(when), keys);
        QVERIFY(!w.shot.isNull());
        if (when == WhileShown)
            QCOMPARE(w.beforeTheChange.name(), QColor(240, 240, 240).name());
        QCOMPARE(w.shot.pixelColor(point).name(), colour.name());
        QVERIFY(w.f->errors.isEmpty());
    }

    // Text in the scheme's colours, or in its own fixed colour.
    void textFollowsTheScheme_data()
    {
        QTest::addColumn<int>("when");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("element");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<int>("least");   // pixels of ink
        const struct {
            const char *name;
            const char *keys;
            const char *element;
            QColor colour;
            int least;
        } rows[] = {
            {"state mirror", "", "rgStates", kText, 200},
            {"display mirror", "", "rgDisplays", kText, 200},
            {"enabled key button", "", "btnDOWN", kText, 30},
            {"disabled key button", "", "btnRETURN", kGreyText, 30},
            {"weather title", "RE", "Label1", kText, 200},
            {"time keeps its teal", "", "lblHourMinute", clTeal, 200},
            {"temperature keeps its navy", "RE", "Label3", clNavy, 200},
        };
        for (const auto &row : rows)
            for (When when : {AtStart, WhileShown})
                newRow(row.name, when) << QString(row.keys) << QString(row.element) << row.colour << row.least;
    }

    void textFollowsTheScheme()
    {
        QFETCH(int, when);
        QFETCH(QString, keys);
        QFETCH(QString, element);
        QFETCH(QColor, colour);
        QFETCH(int, least);
        const SchemedWindow w(When(when), keys);
        QVERIFY(!w.shot.isNull());
        const int ink = w.ink(element, colour);
        QVERIFY2(ink >= least, qPrintable(QString("%1 pixels").arg(ink)));
    }

    // The window's own palette hides the scheme's greyed text from its elements,
    // so only the window can tell them that it changed.
    void aChangeOfGreyTextAloneRepaints()
    {
        const SchemedWindow w(AtStart);
        QVERIFY(!w.shot.isNull());
        QPalette changed = kDark;
        changed.setColor(QPalette::Disabled, QPalette::WindowText, QColor(200, 90, 150));
        QApplication::setPalette(changed);
        const QImage shot = onScreen(*w.f->form);
        QCOMPARE(shot.pixelColor(8 + 230, 264 + 20).name(), QColor(200, 90, 150).name());
    }

    // The style draws the key buttons' faces from the scheme's button colour.
    void buttonFacesFollowTheScheme_data()
    {
        QTest::addColumn<int>("when");
        for (When when : {AtStart, WhileShown})
            newRow("DOWN", when);
    }

    void buttonFacesFollowTheScheme()
    {
        QFETCH(int, when);
        const SchemedWindow w{When(when)};
        QVERIFY(!w.shot.isNull());
        const QPoint face = w.f->form->btnDOWN->geometry().topLeft() + QPoint(4, 20);
        QVERIFY2(qAbs(qGray(w.shot.pixel(face)) - qGray(kFace.rgb())) < 40, qPrintable(w.shot.pixelColor(face).name()));
    }
};

HP_TEST_MAIN(SchemeTest)

} // namespace test_scheme

#include "test_scheme.moc"
