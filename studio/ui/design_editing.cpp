// An edit reaches the live device (played again in the new design) and the storyboard (explored
// again); pick mode finds the screen's elements in the live window by their names.
#include "studio/ui/design_editing.h"
#include "studio/session/design_document.h"
#include "studio/session/design_storyboard.h"
#include "studio/session/live_device.h"
#include "studio/session/storyboard_review.h"
#include "studio/ui/costs_panel.h"
#include "studio/ui/design_file_bar.h"
#include "studio/ui/device_area.h"
#include "studio/ui/pick_overlay.h"
#include "studio/ui/property_panel.h"
#include "studio/ui/key_shortcuts.h"
#include "studio/ui/keys_panel.h"
#include "studio/ui/review_panel.h"
#include "studio/ui/storyboard_panel.h"

#include <QAction>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QStatusBar>
#include <QTimer>

namespace studio {

namespace {

// A design file's errors in the status bar's one line: the first, and where the others are.
QString statusLine(const QString &errors)
{
    // A text without a line break equals its own first line and gets no hint; "a\nb" shows "a" and
    // the hint.
    const QString first = errors.section('\n', 0, 0);
    return first == errors ? first : first + "  (more in the Properties dock)";
}

} // namespace

// Makes the document, storyboard and review before the panels, which hold references to them, and
// connects the signals last. From then on an edit travels from the document through
// designChanged() to the device and the storyboard, and the storyboard's own signals carry the new
// map on to the review.
DesignEditing::DesignEditing(QMainWindow &window, LiveDevice &device, DeviceArea &area, KeyShortcuts &keys,
                             std::function<void(const QString &)> say, std::unique_ptr<Ticker> settle)
    : m_window(window), m_device(device), m_area(area), m_keys(keys), m_say(std::move(say)),
      m_document(std::make_unique<DesignDocument>(std::move(settle))),
      m_storyboard(std::make_unique<DesignStoryboard>()),
      m_review(std::make_unique<StoryboardReview>())
{
    // The panel takes its map as a return value and not from a signal, so the current design is
    // handed over and its map and costs are asked for within this call. The reference is to the
    // storyboard's own map, not to a copy.
    m_reviewPanel = new ReviewPanel(*m_review, [this]() -> const StateMap & {
        m_storyboard->setCostsWanted(true);   // a review names the tasks whose cost changed
        m_storyboard->request(m_document->design(), m_document->saved());
        m_storyboard->makeNow();
        m_storyboard->findCosts();
        return m_storyboard->map();
    });
    m_properties = new PropertyPanel(*m_document);
    m_storyboardPanel = new StoryboardPanel(*m_storyboard);
    m_keysPanel = new KeysPanel(*m_document, device, *m_storyboard);
    m_costsPanel = new CostsPanel(*m_storyboard);
    m_overlay = new PickOverlay(
        area.host(), [this](QPoint p) { return elementAt(p); }, [this](const QString &e) { return elementRect(e); });
    m_fileBar = new DesignFileBar(window, *m_document);

    m_pick = new QAction("&Pick elements on the screen", this);
    m_pick->setObjectName("pickAction");
    m_pick->setCheckable(true);
    m_pick->setShortcut(QKeySequence("Ctrl+I"));
    connect(m_pick, &QAction::toggled, this, [this](bool on) {
        m_overlay->setActive(on);
        m_keys.setPaused(on);                // the arrow keys nudge, not press the remote
    });
    // Selection runs both ways: a pick in the overlay selects in the property panel, and the
    // panel's selection is marked in the overlay. The panel is the one that holds it, and nudge()
    // reads it from there.
    connect(m_overlay, &PickOverlay::selected, m_properties, &PropertyPanel::select);
    connect(m_properties, &PropertyPanel::selectionChanged, m_overlay, &PickOverlay::setSelected);
    connect(m_overlay, &PickOverlay::nudged, this, &DesignEditing::nudge);
    connect(m_document.get(), &DesignDocument::designChanged, this, &DesignEditing::designChanged);
    connect(m_storyboardPanel, &StoryboardPanel::shown, this, &DesignEditing::requestStoryboard);
    connect(&m_device, &LiveDevice::changed, m_keysPanel, &KeysPanel::refresh);
    // Costs are marked as wanted before the request, so that the request is already made with them
    // in mind.
    connect(m_costsPanel, &CostsPanel::shown, this, [this] {
        m_storyboard->setCostsWanted(true);
        requestStoryboard();
    });
    // Hiding the dock does not end the need for costs while a review is on, since the review names
    // tasks by their changed cost.
    connect(m_costsPanel, &CostsPanel::hidden, this, [this] { m_storyboard->setCostsWanted(m_review->reviewing()); });
    // While costs are wanted the review waits for costsUpdated, connected below; following both
    // signals would review the same design twice.
    connect(m_storyboard.get(), &DesignStoryboard::updated, this, [this] {
        if (!m_storyboard->costsWanted())
            m_review->follow(m_storyboard->map());
    });
    connect(m_storyboard.get(), &DesignStoryboard::costsUpdated, this, [this] { m_review->follow(m_storyboard->map()); });
    // The saved design is part of each request, so a change in the document's state asks again
    // even when the edited design is the same.
    connect(m_document.get(), &DesignDocument::stateChanged, this, [this] {
        requestStoryboard();
        if (!m_document->fileError().isEmpty())
            m_say(statusLine(m_document->fileError()));
        emit titleChanged();
    });
    // A new window in the host lies above the overlay until it is raised again.
    connect(&m_device, &LiveDevice::designShown, m_overlay, &PickOverlay::cover);
    connect(&m_device, &LiveDevice::restarted, m_overlay, &PickOverlay::cover);
}

// Defined here because the unique_ptr members need the full types to delete them, and this file
// includes those.
DesignEditing::~DesignEditing() = default;

QString DesignEditing::open(const QString &file)
{
    const QString problem = m_document->open(file);
    // A failed open leaves the title alone; the caller gets the problem to show.
    if (problem.isEmpty())
        emit titleChanged();
    return problem;
}

void DesignEditing::openAtStart(const QString &file)
{
    const QString problems = m_document->adopt(file);
    // Sent whether or not the file had problems, unlike in open(), because adopt() may leave the
    // document changed in both cases.
    emit titleChanged();
    if (problems.isEmpty())
        return;
    // Without a timeout: a window opened from the desktop's menu has no other place to say it.
    m_window.statusBar()->showMessage("The built-in design shows. " + statusLine(problems));
    // After the docks are put back as the designer left them, which the window does
    // once it is shown: the errors' dock comes into view even if it was closed then.
    if (auto *dock = qobject_cast<QDockWidget *>(m_properties->parentWidget()))
        QTimer::singleShot(0, dock, [dock] {
            // The dock is also the timer's context object, so this does not run if the dock is
            // destroyed first. raise() brings it in front of docks tabbed with it.
            dock->show();
            dock->raise();
        });
}

void DesignEditing::addMenu(QMenu *menu)
{
    menu->addAction("&Open design…", QKeySequence("Ctrl+Shift+O"), this, &DesignEditing::askOpen);
    menu->addAction("&Save design", QKeySequence("Ctrl+Alt+S"), this, &DesignEditing::save);
    menu->addAction("Save design &as…", this, &DesignEditing::saveAs);
    menu->addSeparator();
    // The undo stack keeps the text and enabled state of both actions in step with what can be
    // undone or redone.
    QAction *undo = m_document->undoStack().createUndoAction(this, "&Undo");
    undo->setShortcut(QKeySequence::Undo);
    QAction *redo = m_document->undoStack().createRedoAction(this, "&Redo");
    redo->setShortcut(QKeySequence::Redo);
    menu->addAction(undo);
    menu->addAction(redo);
    menu->addSeparator();
    menu->addAction(m_pick);
}

QString DesignEditing::titlePart() const
{
    // An empty path means the built-in design. A file night.yaml with unsaved edits gives
    // "night.yaml*".
    const QString name = m_document->path().isEmpty() ? QString("built-in design")
                                                       : QFileInfo(m_document->path()).fileName();
    return name + (m_document->modified() ? "*" : "");
}

void DesignEditing::askOpen()
{
    const QString file = QFileDialog::getOpenFileName(&m_window, "Open a design", QFileInfo(m_document->path()).path(),
                                                      "Designs (*.yaml *.yml)");
    if (file.isEmpty())
        return;
    const QString problem = open(file);
    if (!problem.isEmpty())
        QMessageBox::warning(&m_window, "Harlon Pell Studio", problem);
}

// True only when the design was written: a cancelled dialog, a declined question or a failed write
// gives false. The built-in design has no path, so it goes to the dialog.
bool DesignEditing::save()
{
    return m_document->path().isEmpty() ? saveAs() : saveInto(m_document->path());
}

bool DesignEditing::saveAs()
{
    const QString file = QFileDialog::getSaveFileName(&m_window, "Save the design", m_document->path(),
                                                      "Designs (*.yaml *.yml)");
    return !file.isEmpty() && saveInto(file);
}

// Saving is the designer's answer where the file changed on disk; over a file with an error, they are asked.
bool DesignEditing::saveInto(const QString &file)
{
    // Disk changes and file errors concern only the document's own file, not another one chosen in
    // the dialog. The match is made on absolute paths, so the document's path has to be absolute
    // too.
    const bool own = QFileInfo(file).absoluteFilePath() == m_document->path();
    // A file that changed on disk is left out here, as keepEdits() deals with it below. After a
    // yes, the same flag tells saveAs() that the error may be written over.
    const bool overError = own && !m_document->changedOnDisk() && !m_document->fileError().isEmpty();
    if (overError && !askSaveOverError(&m_window, file, m_document->fileError()))
        return false;
    const QString problem =
        own && m_document->changedOnDisk() ? m_document->keepEdits() : m_document->saveAs(file, overError);
    if (!problem.isEmpty())
        QMessageBox::warning(&m_window, "Harlon Pell Studio", problem);
    return problem.isEmpty();
}

// The innermost element of the design under the point, on the screen's pages.
QString DesignEditing::elementAt(QPoint hostPoint) const
{
    if (!m_device.on())
        return {};
    // mapFrom() needs the host to be an ancestor of the screen. childAt() gives the deepest widget
    // under the point, and the loop climbs from it to the first one whose name the design knows:
    // an unnamed label inside a named box gives the box. Reaching the screen itself, or finding no
    // child, gives an empty name.
    QWidget *screen = m_device.rig().screenArea();
    for (QWidget *w = screen->childAt(screen->mapFrom(m_area.host(), hostPoint)); w && w != screen;
         w = w->parentWidget())
        if (m_document->design()->element(w->objectName()))
            return w->objectName();
    return {};
}

QRect DesignEditing::elementRect(const QString &element) const
{
    if (!m_device.on())
        return {};
    const QWidget *w = m_device.rig().screenArea()->findChild<QWidget *>(element);
    // The way back from elementAt(): the widget's corner in the host's coordinates, with its size.
    // An element that has no widget on the screen gives an empty rectangle.
    return w ? QRect(w->mapTo(m_area.host(), QPoint()), w->size()) : QRect();
}

void DesignEditing::nudge(int dx, int dy)
{
    const QString element = m_properties->selected();
    const ElementLook *e = m_document->design()->element(element);
    // Null when nothing is selected or the design lacks the element. Only the corner moves: a
    // place of (10, 20) nudged by (1, 0) becomes (11, 20). The edit goes through the document, as
    // other edits do, and not straight to the widget.
    if (e)
        m_document->setProperty(element, *elementProperty("place"), e->rect.topLeft() + QPoint(dx, dy));
}

void DesignEditing::designChanged()
{
    m_device.setDesign(m_document->design());
    requestStoryboard();
    // The selected element may have moved or changed size, so its mark is drawn again.
    m_overlay->update();
}

void DesignEditing::exploreAlways()
{
    // Nothing here turns this off again; from now on requestStoryboard() asks even with the panels
    // hidden and no review on.
    m_exploreAlways = true;
    requestStoryboard();
}

void DesignEditing::requestStoryboard()
{
    // Exploring is asked for only while something uses the result. An edit made with the panels
    // hidden is skipped here, and the storyboard and costs panels catch up by calling this from
    // their shown() signals.
    if (m_exploreAlways || m_review->reviewing() || m_storyboardPanel->isVisible() || m_keysPanel->isVisible() ||
        m_costsPanel->isVisible())
        m_storyboard->request(m_document->design(), m_document->saved());
}

} // namespace studio
