// The design's file and the studio window: changed on disk while the window has edits (the designer
// chooses, and both choices hold on disk and on the screen), saved over while it has an error (asked
// first), its warnings in the Properties dock, and read while an editor is half way through writing it
// (never the built-in look between).
#include "test_main.h"
#include "design_window_fixture.h"

#include "platform/label.h"
#include "studio/design/design_yaml.h"
#include "studio/session/design_document.h"
#include "studio/ui/design_editing.h"
#include "studio/ui/property_panel.h"

#include <QMessageBox>
#include <QSaveFile>
#include <QSpinBox>
#include <QTimer>
#include <QToolBar>

namespace test_design_file {

using namespace studio;

namespace {

// As some editors save: the file itself emptied, then written.
void writeInPlace(const QString &path, const QByteArray &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(text), text.size());
}

struct FileFixture : DesignWindowFixture {
    using DesignWindowFixture::DesignWindowFixture;
    QToolBar *bar() { return window->findChild<QToolBar *>("designFileBar"); }
    bool unsaved() { return window->windowTitle().contains("design.yaml*"); }

    int fontSize(const char *name)
    {
        return label(name)->font().pixelSize();
    }
    bool hidden(const char *name)
    {
        return label(name)->isHidden();
    }
    // An edit in the Properties dock, as the designer makes it.
    void setFontSize(const char *element, int size)
    {
        editing().properties()->select(element);
        editing().properties()->findChild<QSpinBox *>("font.size")->setValue(size);
    }
    QByteArray onDisk() const
    {
        QFile file(designFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// The next message box that opens, answered with `button`; its text kept.
void answerNextBox(QMessageBox::StandardButton button, QString *text)
{
    QTimer::singleShot(0, [=] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        *text = box->text();
        box->button(button)->click();
    });
}

// The clock's second ENTER row never runs: the first takes ENTER wherever the second holds.
const QByteArray HiddenRow = "elements:\n"
                             "  lblDate: {font: {size: 24}}\n"
                             "keys:\n"
                             "  - {on: {states: [tsClock]}, key: ENTER, do: enterSleepTimer}\n"
                             "  - {on: {states: [tsClock]}, key: ENTER, do: openAlarm1Page}\n";

const QByteArray Mine = "# My evening design\nelements:\n  lblDate: {font: {size: 24}}   # smaller\n";
const QByteArray Theirs = "# Saved by another editor\n"
                          "elements:\n"
                          "  lblDate: {font: {size: 40}}   # larger\n"
                          "  lblSD: {visible: false}\n";

} // namespace

class TestDesignFile : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // The designer's choices once another editor saved the file over the window's edits.
    void anOutsideSaveOverEditsAsks_data()
    {
        QTest::addColumn<QString>("choice");
        QTest::newRow("reload the file") << "reloadDesign";
        QTest::newRow("keep the edits") << "keepDesign";
        QTest::newRow("save the design") << "save";
    }

    void anOutsideSaveOverEditsAsks()
    {
        QFETCH(QString, choice);
        FileFixture f(Mine);
        QVERIFY(f.bar()->isHidden());
        f.setFontSize("lblHourMinute", 110);
        QVERIFY(f.unsaved());

        saveAsAnEditor(f.designFile, Theirs);
        QTRY_VERIFY(f.bar()->isVisible());
        // Nothing is dropped while the question waits: the window's edits, still unsaved; the file, theirs.
        QCOMPARE(f.fontSize("lblHourMinute"), 110);
        QCOMPARE(f.fontSize("lblDate"), 24);
        QVERIFY(!f.hidden("lblSD"));
        QVERIFY(f.unsaved());
        QCOMPARE(f.onDisk(), Theirs);

        if (choice == "save")
            QVERIFY(f.editing().save());
        else
            click(f.bar(), qPrintable(choice));
        QVERIFY(f.bar()->isHidden());
        QVERIFY(!f.unsaved());
        if (choice == "reloadDesign") {
            // The file as the other editor left it, and its design on the screen.
            QCOMPARE(f.onDisk(), Theirs);
            QCOMPARE(f.fontSize("lblHourMinute"), 96);
            QCOMPARE(f.fontSize("lblDate"), 40);
            QVERIFY(f.hidden("lblSD"));
            // Undo brings the edits back, unsaved.
            f.document().undoStack().undo();
            QCOMPARE(f.fontSize("lblHourMinute"), 110);
            QCOMPARE(f.fontSize("lblDate"), 24);
            QVERIFY(f.unsaved());
        } else {
            // The window's design on the screen and in the file, written into the other editor's text.
            QCOMPARE(f.fontSize("lblHourMinute"), 110);
            QCOMPARE(f.fontSize("lblDate"), 24);
            QVERIFY(!f.hidden("lblSD"));
            QCOMPARE(f.onDisk(), QByteArray("# Saved by another editor\n"
                                            "elements:\n"
                                            "  lblHourMinute: {font: {size: 110}}\n"
                                            "  lblDate: {font: {size: 24}}   # larger\n"
                                            "  lblSD: {visible: true}\n"));
            QVERIFY(readDesign(f.designFile) == *f.document().design());
        }
    }

    void savingOverAFileWithAnErrorAsksFirst()
    {
        FileFixture f(Mine);
        f.setFontSize("lblHourMinute", 110);
        const QByteArray broken = "elements:\n  lblDate: {font: {size: 40}\n";
        saveAsAnEditor(f.designFile, broken);
        QTRY_VERIFY(f.settle().running());   // the first read of a text that does not read waits for a second
        f.settle().pass(1000);
        QVERIFY(f.document().fileError().contains(":3:1:"));

        // The document alone never writes over it.
        QVERIFY(f.document().save().contains("has an error"));
        QCOMPARE(f.onDisk(), broken);

        // The window asks; Cancel keeps the file and the edits.
        QString question;
        answerNextBox(QMessageBox::Cancel, &question);
        QVERIFY(!f.editing().save());
        QVERIFY2(question.contains("design.yaml has an error") && question.contains(":3:1:"), qPrintable(question));
        QCOMPARE(f.onDisk(), broken);
        QVERIFY(f.unsaved());

        // Save: the edits go into the file's text as it last read well.
        question.clear();
        answerNextBox(QMessageBox::Save, &question);
        QVERIFY(f.editing().save());
        QVERIFY(!question.isEmpty());
        QCOMPARE(f.onDisk(), "# My evening design\nelements:\n  lblHourMinute: {font: {size: 110}}\n"
                             "  lblDate: {font: {size: 24}}   # smaller\n");
        QVERIFY(f.document().fileError().isEmpty());
        QVERIFY(!f.unsaved());
    }

    // The Properties dock lists the file's warnings, each at its line, under the form: as opened,
    // after a save that moves the key map down a line, and after another editor's save; none, none shown.
    void theDockListsTheFilesWarnings()
    {
        FileFixture f(HiddenRow);
        auto *warnings = f.editing().properties()->findChild<QLabel *>("designFileWarnings");
        QVERIFY(warnings);
        const QString hidden = "warning: this row never runs: the rows on line 4 take ENTER wherever it holds";
        QTRY_VERIFY(warnings->isVisible());
        QCOMPARE(warnings->text(), "design.yaml:5:5: " + hidden);

        f.setFontSize("lblHourMinute", 110);     // a new element above lblDate
        QVERIFY(f.editing().save());
        QVERIFY(f.onDisk().contains("  lblHourMinute: {font: {size: 110}}\n  lblDate:"));
        QCOMPARE(warnings->text(), "design.yaml:6:5: " + QString(hidden).replace("line 4", "line 5"));
        QVERIFY(warnings->isVisible());

        saveAsAnEditor(f.designFile, Mine);
        QTRY_VERIFY(warnings->isHidden());
        QVERIFY(f.document().fileWarnings().empty());
        saveAsAnEditor(f.designFile, HiddenRow);
        QTRY_VERIFY(warnings->isVisible());
        QCOMPARE(warnings->text(), "design.yaml:5:5: " + hidden);

        // A file without warnings from the start shows none.
        FileFixture plain(Mine);
        QVERIFY(plain.editing().properties()->findChild<QLabel *>("designFileWarnings")->isHidden());
    }

    // An editor that empties the file before writing it, or is caught half way: the window keeps its
    // look until the file reads whole; an empty file counts once a second read finds it still empty.
    void aFileWrittenInTwoStepsNeverShowsTheBuiltInLook()
    {
        FileFixture f("elements:\n  lblDate: {font: {size: 24}}\n");
        bool builtInShown = false;
        QStringList errors;
        QObject::connect(&f.document(), &DesignDocument::designChanged, [&] {
            builtInShown = builtInShown || *f.document().design() == builtInDesign();
        });
        QObject::connect(&f.document(), &DesignDocument::stateChanged, [&] {
            if (!f.document().fileError().isEmpty())
                errors << f.document().fileError();
        });

        writeInPlace(f.designFile, "");
        QTRY_VERIFY(f.settle().running());
        QCOMPARE(f.fontSize("lblDate"), 24);
        writeInPlace(f.designFile, "elements:\n  lblDate: {font: {size: 30}}\n");
        QTRY_COMPARE(f.fontSize("lblDate"), 30);
        QVERIFY(!f.settle().running());

        // Cut short: it does not read yet, and no error is shown for it.
        writeInPlace(f.designFile, "elements:\n  lblDate: {font: {si");
        QTRY_VERIFY(f.settle().running());
        writeInPlace(f.designFile, "elements:\n  lblDate: {font: {size: 34}}\n");
        QTRY_COMPARE(f.fontSize("lblDate"), 34);
        QVERIFY(!builtInShown);
        QCOMPARE(errors, QStringList());
        QVERIFY(f.document().fileError().isEmpty());

        // Emptied and left so: the second read finds it the same, and the built-in look is what the file says.
        writeInPlace(f.designFile, "# nothing here yet\n");
        QTRY_VERIFY(f.settle().running());
        QCOMPARE(f.fontSize("lblDate"), 34);
        f.settle().pass(1000);
        QVERIFY(builtInShown);
        QCOMPARE(f.fontSize("lblDate"), builtInDesign().element("lblDate")->fontSize);
        QVERIFY(!f.unsaved());
    }
};

HP_TEST_MAIN(TestDesignFile)

} // namespace test_design_file

#include "test_design_file.moc"
