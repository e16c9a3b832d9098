// The settings' keys and defaults, in one place.
#include "studio/session/studio_settings.h"

#include <QStandardPaths>

namespace studio {

// Gives each setting of the studio window one QSettings key, with any default supplied where it is
// read. The constructor picks the store once, the per-user one or a named INI file, and the
// getters and setters go straight to it without keeping copies. A getter and its setter must use
// the same key, and renaming a key leaves behind what users have stored under the old one.
StudioSettings::StudioSettings(const QString &file)
    : m_settings(file.isEmpty() ? std::make_unique<QSettings>(QSettings::UserScope, "harlonpell", "harlonpell-studio")
                                : std::make_unique<QSettings>(file, QSettings::IniFormat))
{
}

// The default of 1 counts only while the key is absent; a stored text that is no number reads as
// 0, a speed that TimeKeeper::setSpeed() ignores.
int StudioSettings::speed() const { return m_settings->value("time/speed", 1).toInt(); }
void StudioSettings::setSpeed(int speed) { m_settings->setValue("time/speed", speed); }

QString StudioSettings::screenshotFolder() const { return m_settings->value("screenshots/folder").toString(); }
void StudioSettings::setScreenshotFolder(const QString &folder) { m_settings->setValue("screenshots/folder", folder); }

bool StudioSettings::screenshotWholePanel() const { return m_settings->value("screenshots/wholePanel", false).toBool(); }
void StudioSettings::setScreenshotWholePanel(bool whole) { m_settings->setValue("screenshots/wholePanel", whole); }

QString StudioSettings::lastWorkspace() const { return m_settings->value("workspace/last").toString(); }
void StudioSettings::setLastWorkspace(const QString &folder) { m_settings->setValue("workspace/last", folder); }

// Eight a second until another rate is stored, which is one repeat every 125 ms.
int StudioSettings::repeatRate() const { return m_settings->value("keys/repeatRate", 8).toInt(); }
void StudioSettings::setRepeatRate(int perSecond) { m_settings->setValue("keys/repeatRate", perSecond); }

QString StudioSettings::scenarioFolder() const { return m_settings->value("scenarios/folder").toString(); }
void StudioSettings::setScenarioFolder(const QString &folder) { m_settings->setValue("scenarios/folder", folder); }

QString StudioSettings::acceptedStoryboard() const { return m_settings->value("review/accepted").toString(); }
void StudioSettings::setAcceptedStoryboard(const QString &folder) { m_settings->setValue("review/accepted", folder); }

QByteArray StudioSettings::windowGeometry() const { return m_settings->value("window/geometry").toByteArray(); }
void StudioSettings::setWindowGeometry(const QByteArray &geometry) { m_settings->setValue("window/geometry", geometry); }

QByteArray StudioSettings::dockLayout() const { return m_settings->value("window/docks").toByteArray(); }
void StudioSettings::setDockLayout(const QByteArray &layout) { m_settings->setValue("window/docks", layout); }

QString StudioSettings::defaultWorkspace()
{
    // The generic location has no part for the application, so its folder is added here. The path
    // is only put together; nothing is created.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/harlonpell-studio/workspace";
}

} // namespace studio
