// Wiring the studio window: which part hears of which, the menu, the docks, the settings.
#include "studio/ui/studio_window.h"
#include "platform/application.h"
#include "platform/errors.h"
#include "studio/design/design_yaml.h"
#include "studio/scenario/scenario_yaml.h"
#include "studio/session/design_document.h"
#include "studio/ui/costs_panel.h"
#include "studio/ui/design_editing.h"
#include "studio/ui/keys_panel.h"
#include "studio/ui/language_menu.h"
#include "studio/session/language_choice.h"
#include "studio/ui/property_panel.h"
#include "studio/ui/review_panel.h"
#include "studio/ui/storyboard_panel.h"
#include "studio/ui/device_area.h"
#include "studio/ui/event_log_panel.h"
#include "studio/ui/key_shortcuts.h"
#include "studio/ui/keyboard_panel.h"
#include "studio/session/live_device.h"
#include "studio/ui/map_panel.h"
#include "studio/ui/screenshot_bar.h"
#include "studio/ui/studio_docks.h"
#include "studio/session/design_storyboard.h"
#include "studio/ui/pick_overlay.h"
#include "studio/session/studio_settings.h"
#include "studio/session/time_keeper.h"
#include "studio/ui/time_panel.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollArea>
#include <QStatusBar>
#include <QTextStream>
#include <QTimeZone>

namespace studio {

namespace {
// The device beside a column of panels, with room for the map: less where the screen has less.
constexpr QSize kWantedSize(1300, 860);
}

// Builds the parts in the order they need each other, puts the panels into docks, connects the
// signals, and only then reads the design and the translations and opens the workspace. The
// virtual clock starts last. A failure on the way does not throw here: it is kept for
// startProblem().
StudioWindow::StudioWindow(const StudioOptions &options)
    : m_settings(std::make_unique<StudioSettings>(options.settingsFile)), m_start(options.start), m_zone(options.zone)
{
    // Called three times, so the pace of time, the key repeat and the design editing each have a
    // ticker of their own.
    const auto ticker = [&]() -> std::unique_ptr<Ticker> {
        return options.makeTicker ? options.makeTicker() : std::make_unique<RealTicker>();
    };
    m_paceTicker = ticker();
    m_repeatTicker = ticker();
    if (m_zone.isEmpty())
        m_zone = QTimeZone::systemTimeZoneId();
    // An unknown zone name falls back to UTC instead of stopping the start: "Nowhere/Town" becomes
    // "UTC", while an empty name has already become the system's zone.
    if (!QTimeZone(m_zone).isValid())
        m_zone = "UTC";

    // Made before the device, which is built on the area's host widget. It has no parent until the
    // scroll area takes it over below.
    m_area = new DeviceArea;
    m_device = std::make_unique<LiveDevice>(m_area->host());
    m_time = std::make_unique<TimeKeeper>(*m_device, *m_paceTicker);
    m_keys = std::make_unique<KeyShortcuts>(this, *m_repeatTicker);
    m_timePanel = new TimePanel(*m_device, *m_time);
    m_logPanel = new EventLogPanel(*m_device);
    m_mapPanel = new MapPanel(*m_device);
    m_screenshots = new ScreenshotBar(*m_device, *m_settings);
    auto *keyboard = new KeyboardPanel(m_settings->repeatRate());
    m_design = std::make_unique<DesignEditing>(*this, *m_device, *m_area, *m_keys,
                                               [this](const QString &message) { say(message); }, ticker());
    m_language = std::make_unique<LanguageChoice>();

    // Where the window is smaller than the device, the device scrolls: it never shrinks.
    auto *deviceView = new QScrollArea;
    deviceView->setObjectName("deviceView");
    deviceView->setWidget(m_area);
    deviceView->setAlignment(Qt::AlignCenter);
    deviceView->setFrameShape(QFrame::NoFrame);
    // A scroll area with the focus would use the arrow keys for scrolling.
    deviceView->setFocusPolicy(Qt::NoFocus);
    setCentralWidget(deviceView);
    m_docks = std::make_unique<StudioDocks>(*this, *m_settings);
    // The first argument becomes the dock's object name, by which Qt finds it in a saved layout: a
    // renamed dock loses its saved place.
    QDockWidget *time = m_docks->add("timeDock", "Time", m_timePanel);
    QDockWidget *map = m_docks->add("mapDock", "State map", m_mapPanel);
    QDockWidget *log = m_docks->add("logDock", "Event log", m_logPanel);
    QDockWidget *keys = m_docks->add("keyboardDock", "Keyboard", keyboard);
    QDockWidget *shots = m_docks->add("screenshotsDock", "Screenshots", m_screenshots);
    QDockWidget *properties = m_docks->add("propertiesDock", "Properties", m_design->properties());
    QDockWidget *storyboard = m_docks->add("storyboardDock", "Storyboard", m_design->storyboardPanel());
    QDockWidget *review = m_docks->add("reviewDock", "Review", m_design->reviewPanel());
    QDockWidget *keyMap = m_docks->add("keysDock", "Keys", m_design->keysPanel());
    QDockWidget *costs = m_docks->add("costsDock", "Costs", m_design->costsPanel());
    statusBar();                             // there from the start: a message does not take the device's room
    // A new dock must be listed here as well as added above: placeFirst() takes every added dock
    // out of the window and puts back only the top one and these. The first in the list, the map,
    // is the tab in front.
    m_docks->restore(time, {map, storyboard, properties, keyMap, costs, review, log, keys, shots}, kWantedSize,
                     m_area->width());
    // Set before the signal is connected, so the stored folder is not written back at the start.
    m_design->reviewPanel()->setAcceptedFolder(m_settings->acceptedStoryboard());
    connect(m_design->reviewPanel(), &ReviewPanel::acceptedFolderChanged, this,
            [this](const QString &folder) { m_settings->setAcceptedStoryboard(folder); });
    // Needs the docks, the design editing, the language choice, the map and the screenshot bar to
    // exist, since the menus take actions from them or point at them.
    buildMenu();

    // A picked element's properties come to the front; a screen of the storyboard
    // chosen with a double-click is where the device goes, by its route.
    connect(m_design->overlay(), &PickOverlay::selected, properties, &QDockWidget::raise);
    connect(m_design->storyboardPanel(), &StoryboardPanel::screenChosen, this, [this](const QString &name) {
        const std::optional<Pair> target = pairFromName(name);
        const QString why = target ? m_device->walkTo(m_design->storyboard().map(), *target) : QString();
        say(why.isEmpty() ? "The device is at " + name : QString("Not at %1: %2").arg(name, why));
    });

    connect(m_device.get(), &LiveDevice::changed, this, &StudioWindow::refresh);
    connect(m_design.get(), &DesignEditing::titleChanged, this, &StudioWindow::updateTitle);
    // A restarted device is shown switched on again, and the time panel's go-to is reset with it.
    connect(m_device.get(), &LiveDevice::restarted, this, [this] {
        m_area->showOn();
        m_timePanel->resetGoTo();
    });
    connect(m_device.get(), &LiveDevice::switchedOff, this,
            [this] { m_area->showOff(m_device->preferencesPath()); });
    connect(m_area, &DeviceArea::switchOnRequested, m_device.get(), &LiveDevice::switchOn);
    connect(m_logPanel, &EventLogPanel::saveRequested, this, &StudioWindow::askScenario);
    // A new rate goes both to the running shortcuts and to the settings, so it holds now and at
    // the next start.
    connect(keyboard, &KeyboardPanel::rateChanged, this, [this](int rate) {
        m_keys->setRate(rate);
        m_settings->setRepeatRate(rate);
    });
    connect(m_time.get(), &TimeKeeper::changed, this, [this] { m_settings->setSpeed(m_time->speed()); });
    // Ended by a signal, the window is not closed: its layout is kept all the same.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        // A window closed in the usual way has saved its layout in closeEvent() and is hidden by
        // now, so it is not saved a second time.
        if (isVisible())
            m_docks->save();
    });
    m_keys->setRate(m_settings->repeatRate());
    // press() returns why a key was not taken, or an empty string; only a refusal is worth a
    // message.
    m_keys->onPress = [this](const QString &key) {
        const QString why = m_device->press(key);
        if (!why.isEmpty())
            say(QString("%1 not pressed: %2").arg(key, why));
    };
    // An error inside the device is shown without a modal box, which the running clock would pile up.
    platform::setErrorReporter([this](const QString &message) { say("Error in the device: " + message); });

    // The design is opened first because translationsFolder() is given the design that was read.
    if (!options.designFile.isEmpty())
        m_design->openAtStart(options.designFile);
    // Read before the device opens, which then starts in their language: there is nothing to say yet.
    const QString translationsProblem = m_language->setFolder(
        translationsFolder(options.translations, options.designFile, m_design->document().design().get()));
    applyLanguage();
    // Connected only after the first applyLanguage(), so the start shows no message about the
    // language. A problem with the folder at the start is kept in translationsProblem instead.
    connect(m_language.get(), &LanguageChoice::changed, this, [this] {
        const QString why = applyLanguage();
        say(why.isEmpty() ? "The device is shown in " + m_device->languageName() : why);
    });
    connect(m_language.get(), &LanguageChoice::problem, this, &StudioWindow::say);
    // The folder asked for comes first, then the last one opened, then the default one.
    QString workspace = options.workspace;
    if (workspace.isEmpty())
        workspace = m_settings->lastWorkspace();
    if (workspace.isEmpty())
        workspace = StudioSettings::defaultWorkspace();
    m_startProblem = openWorkspace(workspace);
    // Only a folder nobody asked for is replaced by the default one. If options.workspace was
    // given and cannot be opened, its problem stays in m_startProblem, and openStudioWindow() ends
    // with it.
    if (!m_startProblem.isEmpty() && options.workspace.isEmpty()) {
        say(m_startProblem);                 // the last one has gone: the default one does
        m_startProblem = openWorkspace(StudioSettings::defaultWorkspace());
    }
    // A workspace problem comes before one with the translations, but either makes startProblem()
    // non-empty.
    if (m_startProblem.isEmpty())
        m_startProblem = translationsProblem;

    // A storyboard folder wins over makeStoryboard. Without either, the map is given no storyboard
    // here.
    if (!options.storyboard.isEmpty())
        m_mapPanel->load(options.storyboard);
    else if (options.makeStoryboard) {
        m_mapPanel->follow(m_design->storyboard());
        m_design->exploreAlways();
    }
    // The clock runs only once the opening of the workspace has been tried and the stored speed is
    // set.
    m_time->setSpeed(m_settings->speed());
    m_time->run();
}

// The tickers stop first, so that no tick arrives while the parts are being taken down. The time
// keeper and the design editing were built on the device and therefore go before it.
StudioWindow::~StudioWindow()
{
    m_paceTicker->stop();
    m_repeatTicker->stop();
    m_keys.reset();
    m_time.reset();
    m_design.reset();
    m_device.reset();
    // The reporter's function holds this window, so it must not stay set after the window has
    // gone. It is removed after the device, whose errors it shows.
    platform::setErrorReporter(nullptr);
}

void StudioWindow::buildMenu()
{
    QMenu *file = menuBar()->addMenu("&File");
    file->addAction("&Open workspace…", QKeySequence::Open, this, &StudioWindow::askWorkspace);
    file->addAction("Save as &scenario…", QKeySequence::Save, this, &StudioWindow::askScenario);
    // The screenshot bar's button names this shortcut in its tooltip, so the two have to change
    // together.
    file->addAction("Save screen&shot", QKeySequence("Ctrl+Shift+S"), m_screenshots, &ScreenshotBar::save);
    file->addAction("Screenshot &folder…", m_screenshots, &ScreenshotBar::chooseFolder);
    file->addSeparator();
    file->addAction("&Quit", QKeySequence::Quit, this, &QWidget::close);
    m_design->addMenu(menuBar()->addMenu("&Design"));
    m_languageMenu = new LanguageMenu(menuBar()->addMenu("&Language"), *m_language, this);
    QMenu *view = menuBar()->addMenu("&View");
    // Qt's own checkable action for each dock, which stays in step when the dock is closed by its
    // title bar.
    for (QDockWidget *dock : m_docks->docks())
        view->addAction(dock->toggleViewAction());
    QAction *reset = view->addAction("&Reset layout", this, [this] { m_docks->reset(); });
    reset->setObjectName("resetLayoutAction");
    view->addSeparator();
    view->addActions(m_mapPanel->zoomActions());
}

void StudioWindow::closeEvent(QCloseEvent *event)
{
    if (m_design->document().modified()) {
        const auto answer = QMessageBox::question(this, "Harlon Pell Studio", "Save the changes to the design?",
                                                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        // A save that fails counts as a cancel: the window stays open and the changes are not
        // lost. Only Discard, or a save that worked, goes on to close.
        if (answer == QMessageBox::Cancel || (answer == QMessageBox::Save && !m_design->save())) {
            event->ignore();
            return;
        }
    }
    m_docks->save();
    QMainWindow::closeEvent(event);
}

QString StudioWindow::openWorkspace(const QString &folder)
{
    // A device already open keeps its virtual time and zone when it moves to another folder: at
    // 08:00 in one workspace, it goes on from 08:00 in the next. The start time from the options,
    // or the present time without one, serves only until a device is open.
    const QDateTime at = m_device->isOpen() ? m_device->now()
                         : m_start.isValid() ? m_start
                                             : QDateTime::currentDateTime();
    const QByteArray zone = m_device->isOpen() ? m_device->zone() : m_zone;
    const QString problem = m_device->open(folder, at, zone);
    // A folder that fails is not remembered, so the last workspace in the settings stays the one
    // that opened.
    if (!problem.isEmpty())
        return problem;
    m_settings->setLastWorkspace(m_device->folder());
    updateTitle();
    return {};
}

void StudioWindow::updateTitle()
{
    QString title = "Harlon Pell Studio - " + m_design->titlePart();
    // The design can change the title before any workspace is open; the folder is then left out.
    if (m_device->isOpen())
        title += " - " + QDir::toNativeSeparators(m_device->folder());
    setWindowTitle(title);
}

void StudioWindow::askWorkspace()
{
    const QString folder = QFileDialog::getExistingDirectory(
        this, "Open a workspace: a folder for the device's preferences file", m_device->folder());
    if (folder.isEmpty())
        return;
    // The user is waiting for this answer, so a problem is shown in a box and not in the status
    // bar.
    const QString problem = openWorkspace(folder);
    if (!problem.isEmpty())
        QMessageBox::warning(this, "Harlon Pell Studio", problem);
}

QString StudioWindow::saveScenario(const QString &path)
{
    QByteArray yaml;
    try {
        // The scenario is named after the file without its last suffix: "night.run.yaml" gives
        // "night.run". It is written out in full before the file is opened, so a ScenarioError
        // leaves an existing file as it was.
        yaml = writeScenario(m_device->sessionScenario(QFileInfo(path).completeBaseName()));
    } catch (const ScenarioError &e) {
        return QString::fromUtf8(e.what());
    }
    QFile file(path);
    // write() may only fill a buffer, so a full disk can show itself as late as flush(); all three
    // steps have to succeed.
    if (!file.open(QIODevice::WriteOnly) || file.write(yaml) != yaml.size() || !file.flush())
        return QString("cannot write %1: %2").arg(path, file.errorString());
    return {};
}

void StudioWindow::askScenario()
{
    const QString folder = m_settings->scenarioFolder().isEmpty() ? QDir::homePath() : m_settings->scenarioFolder();
    const QString path = QFileDialog::getSaveFileName(this, "Save the session as a scenario",
                                                      folder + "/session.yaml", "Scenarios (*.yaml *.yml)");
    if (path.isEmpty())
        return;
    const QString problem = saveScenario(path);
    if (!problem.isEmpty()) {
        QMessageBox::warning(this, "Harlon Pell Studio", problem);
        return;
    }
    // Remembered only after the file was written, so a cancelled or failed save does not change
    // where the next dialog starts.
    m_settings->setScenarioFolder(QFileInfo(path).absolutePath());
    say("Saved " + QDir::toNativeSeparators(path) + "; replay it with harlonpell-studio run");
}

void StudioWindow::refresh()
{
    m_timePanel->refresh();
    m_logPanel->refresh();
    m_mapPanel->refresh();
}

// The message leaves the status bar after 10000 ms, ten seconds, or earlier when another replaces
// it.
void StudioWindow::say(const QString &message) { statusBar()->showMessage(message, 10000); }

// The live device played again in the language chosen, the storyboard explored in it when next wanted.
QString StudioWindow::applyLanguage()
{
    // The device goes first: if it cannot take the language, the storyboard keeps the one it had,
    // and the caller gets the reason.
    if (const QString why = m_device->setLanguage(m_language->locale(), m_language->translations()); !why.isEmpty())
        return why;
    m_design->storyboard().setLanguage(m_language->storyboardLocale(), m_language->translations());
    m_design->requestStoryboard();
    return {};
}

// Runs the window and returns its exit status. Problems with the design file go to stderr and the
// window still opens; a start problem ends the program with status 2.
int openStudioWindow(const QString &workspace, const QString &designFile, const QString &translations)
{
    // A termination signal then ends the event loop in the normal way, which lets the window's
    // aboutToQuit handler save the layout.
    platform::quitOnTerminationSignals();
    StudioOptions options;
    options.workspace = workspace;
    options.designFile = designFile;
    options.translations = translations;
    options.makeStoryboard = true;
    StudioWindow window(options);
    if (const QString designErrors = window.design().document().fileError(); !designErrors.isEmpty())
        QTextStream(stderr) << designErrors << Qt::endl;   // the window shows them too
    else if (!designFile.isEmpty())
        if (const DesignReading read = checkDesignFile(designFile); !read.warnings.empty())
            QTextStream(stderr) << describeProblems(designFile, read.warnings, 50, "warning: ") << Qt::endl;
    // Returns before show() and exec(), so no window appears and the saved layout stays as it was.
    if (!window.startProblem().isEmpty()) {
        QTextStream(stderr) << window.startProblem() << Qt::endl;
        return 2;
    }
    window.show();
    return QApplication::exec();
}

} // namespace studio
