// A tool bar that cannot move, float or be hidden by hand, so that the question stays in view until answered.
#include "studio/ui/design_file_bar.h"
#include "studio/session/design_document.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>

namespace studio {

// Holds the bar shown while the file and the unsaved edits disagree, and the box asked before a
// save over a file with an error. Each stateChanged of the document runs refresh(), which rewrites
// the message and asks for the bar to be shown; setVisible() grants that only while
// changedOnDisk() holds. Neither button hides the bar: both act on the document, and the bar
// follows its state.
DesignFileBar::DesignFileBar(QMainWindow &window, DesignDocument &document)
    : QToolBar("Design file"), m_window(window), m_document(document)
{
    setObjectName("designFileBar");
    setMovable(false);
    setFloatable(false);
    // A main window lists its tool bars' toggle actions in its context menu; hiding this one takes
    // the bar out of that list.
    toggleViewAction()->setVisible(false);
    m_message = new QLabel;
    m_message->setObjectName("designFileMessage");
    m_message->setContentsMargins(6, 0, 12, 0);
    addWidget(m_message);
    auto *reload = new QPushButton("&Reload the file");
    reload->setObjectName("reloadDesign");
    reload->setToolTip("The file's design in place of the edits; Undo brings them back");
    auto *keep = new QPushButton("&Keep the edits and save them");
    keep->setObjectName("keepDesign");
    keep->setToolTip("The edits written over the file, into its new text");
    addWidget(reload);
    addWidget(keep);
    connect(reload, &QPushButton::clicked, &m_document, &DesignDocument::reloadFromDisk);
    connect(keep, &QPushButton::clicked, this, &DesignFileBar::keep);
    connect(&m_document, &DesignDocument::stateChanged, this, &DesignFileBar::refresh);
    window.addToolBar(Qt::TopToolBarArea, this);
    // Sets the text and visibility from the document's present state, without waiting for the
    // first stateChanged.
    refresh();
}

void DesignFileBar::setVisible(bool visible) { QToolBar::setVisible(visible && m_document.changedOnDisk()); }

void DesignFileBar::refresh()
{
    m_message->setText(QString("%1 was changed on disk, and the window has edits not saved.")
                           .arg(QFileInfo(m_document.path()).fileName()));
    // True is only a request: setVisible() joins it with changedOnDisk(), so this same line hides
    // the bar once the document no longer reports a change on disk.
    setVisible(true);
}

void DesignFileBar::keep()
{
    // An empty string means no problem, and no box appears.
    const QString problem = m_document.keepEdits();
    if (!problem.isEmpty())
        QMessageBox::warning(&m_window, "Harlon Pell Studio", problem);
}

bool askSaveOverError(QWidget *parent, const QString &file, const QString &error)
{
    QMessageBox box(QMessageBox::Warning, "Harlon Pell Studio",
                    QString("%1 has an error:\n%2\n\nSave the design over it? What the file holds "
                            "since it last read well is lost.")
                        .arg(QFileInfo(file).fileName(), error),
                    QMessageBox::Save | QMessageBox::Cancel, parent);
    box.setObjectName("saveOverErrorBox");
    // Enter pressed in haste cancels, so the file is written over only by a deliberate choice of
    // Save.
    box.setDefaultButton(QMessageBox::Cancel);
    // Escape or closing the box counts as Cancel, and so gives false.
    return box.exec() == QMessageBox::Save;
}

} // namespace studio
