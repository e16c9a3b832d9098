// The studio window's own settings, kept with QSettings in the usual per-user
// place: never in the device's preferences file.
#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <memory>

namespace studio {

class StudioSettings {
public:
    // An INI file of its own when `file` is given (tests), else the per-user settings.
    explicit StudioSettings(const QString &file = QString());

    int speed() const;
    void setSpeed(int speed);
    QString screenshotFolder() const;
    void setScreenshotFolder(const QString &folder);
    bool screenshotWholePanel() const;
    void setScreenshotWholePanel(bool whole);
    QString lastWorkspace() const;
    void setLastWorkspace(const QString &folder);
    int repeatRate() const;                  // key repeats per second
    void setRepeatRate(int perSecond);
    QString scenarioFolder() const;          // where "Save as scenario" last saved
    void setScenarioFolder(const QString &folder);
    QString acceptedStoryboard() const;      // what the review dock reviews against
    void setAcceptedStoryboard(const QString &folder);
    // The window's place and size, and where its docks lie: empty until first saved.
    QByteArray windowGeometry() const;
    void setWindowGeometry(const QByteArray &geometry);
    QByteArray dockLayout() const;
    void setDockLayout(const QByteArray &layout);

    // The workspace used when none was ever opened.
    static QString defaultWorkspace();

private:
    std::unique_ptr<QSettings> m_settings;
};

} // namespace studio
