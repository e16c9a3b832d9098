// Screenshots: the simulated screen, or the whole front panel, saved as PNG
// into a folder the designer picks once.
#pragma once

#include <QWidget>
#include <functional>

class QCheckBox;

namespace studio {

class ElidedLabel;

class LiveDevice;
class StudioSettings;

class ScreenshotBar : public QWidget {
    Q_OBJECT
public:
    ScreenshotBar(LiveDevice &device, StudioSettings &settings, QWidget *parent = nullptr);

    // Saves a picture now, asking for the folder the first time. Returns the
    // file written, or an empty string (and says why in the bar).
    QString save();
    void chooseFolder();

    // How the folder is asked for; a file dialog unless replaced.
    std::function<QString(QWidget *parent, const QString &start)> askFolder;

private:
    LiveDevice &m_device;
    StudioSettings &m_settings;
    QCheckBox *m_whole;
    ElidedLabel *m_result;                   // "Saved PATH": a path never widens the dock
};

} // namespace studio
