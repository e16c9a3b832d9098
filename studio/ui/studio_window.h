// The studio window: the real front panel beside the designer's tools in docks.
// It only wires the parts: the live device, time, keyboard, log, map, screenshots, workspace.
#pragma once

#include "studio/session/ticker.h"

#include <QDateTime>
#include <QMainWindow>
#include <functional>
#include <memory>

namespace studio {

class DesignEditing;
class DeviceArea;
class EventLogPanel;
class KeyShortcuts;
class LanguageChoice;
class LanguageMenu;
class LiveDevice;
class MapPanel;
class ScreenshotBar;
class StudioDocks;
class StudioSettings;
class TimeKeeper;
class TimePanel;

struct StudioOptions {
    QString workspace;                       // empty: the last one opened, else the default one
    QString settingsFile;                    // empty: the usual per-user settings
    QString storyboard;                      // a storyboard folder for the map
    bool makeStoryboard = false;             // without one: every screen explored in this process
    QDateTime start;                         // the virtual clock's first local time; invalid: now
    QByteArray zone;                         // empty: the system's time zone
    QString designFile;                      // empty: the built-in design
    QString translations;                    // a folder of the device's texts translated; empty: none
    std::function<std::unique_ptr<Ticker>()> makeTicker;   // empty: real tickers
};

class StudioWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit StudioWindow(const StudioOptions &options);
    ~StudioWindow() override;

    // Starts the device on FOLDER/harlonpell.Ini; returns why it cannot, or an empty string.
    QString openWorkspace(const QString &folder);
    // Why the workspace asked for at the start could not be opened, or an empty string.
    QString startProblem() const { return m_startProblem; }
    // Writes the session as a scenario file; returns why it cannot, or an empty string.
    QString saveScenario(const QString &path);

    LiveDevice &device() { return *m_device; }
    TimeKeeper &time() { return *m_time; }
    TimePanel *timePanel() const { return m_timePanel; }
    EventLogPanel *logPanel() const { return m_logPanel; }
    MapPanel *mapPanel() const { return m_mapPanel; }
    ScreenshotBar *screenshots() const { return m_screenshots; }
    DeviceArea *deviceArea() const { return m_area; }
    DesignEditing &design() { return *m_design; }
    LanguageMenu &languages() { return *m_languageMenu; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenu();
    void askWorkspace();
    void askScenario();
    void refresh();
    void updateTitle();
    void say(const QString &message);
    // Returns why the language chosen cannot be shown, or an empty string.
    QString applyLanguage();

    std::unique_ptr<StudioSettings> m_settings;
    std::unique_ptr<Ticker> m_paceTicker, m_repeatTicker;
    DeviceArea *m_area;
    std::unique_ptr<LiveDevice> m_device;
    std::unique_ptr<TimeKeeper> m_time;
    std::unique_ptr<KeyShortcuts> m_keys;
    std::unique_ptr<DesignEditing> m_design;
    std::unique_ptr<LanguageChoice> m_language;
    LanguageMenu *m_languageMenu = nullptr;
    std::unique_ptr<StudioDocks> m_docks;
    TimePanel *m_timePanel;
    EventLogPanel *m_logPanel;
    MapPanel *m_mapPanel;
    ScreenshotBar *m_screenshots;
    QDateTime m_start;
    QByteArray m_zone;
    QString m_startProblem;
};

// The studio window for the command line: on --workspace DIR, or the last
// workspace, with --design FILE or the built-in design, and --translations DIR; returns the
// program's exit status.
int openStudioWindow(const QString &workspace, const QString &designFile, const QString &translations);

} // namespace studio
