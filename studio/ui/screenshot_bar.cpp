// Saving screenshots: named by the pair and the virtual time, never over an earlier one.
#include "studio/ui/screenshot_bar.h"
#include "studio/ui/elided_label.h"
#include "studio/session/live_device.h"
#include "studio/session/studio_settings.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QPushButton>
#include <QStandardPaths>

namespace studio {

ScreenshotBar::ScreenshotBar(LiveDevice &device, StudioSettings &settings, QWidget *parent)
    : QWidget(parent), m_device(device), m_settings(settings)
{
    // chooseFolder() calls whatever is set here, so a replacement can name a folder without a
    // dialog. A cancelled dialog gives an empty string, and a replacement should do the same to
    // mean "no choice".
    askFolder = [](QWidget *parent, const QString &start) {
        return QFileDialog::getExistingDirectory(parent, "Folder for screenshots", start);
    };
    auto *shoot = new QPushButton("Save screenshot");
    shoot->setToolTip("Ctrl+Shift+S");
    auto *folder = new QPushButton("Folder…");
    m_whole = new QCheckBox("Whole front panel");
    m_whole->setObjectName("wholePanel");
    // Set before toggled is connected below, so bringing back the stored choice does not write it
    // to the settings again.
    m_whole->setChecked(settings.screenshotWholePanel());
    m_result = new ElidedLabel;
    m_result->setObjectName("screenshotResult");
    auto *layout = new QGridLayout(this);
    layout->addWidget(shoot, 0, 0);
    layout->addWidget(m_whole, 0, 1);
    layout->addWidget(folder, 0, 2);
    layout->addWidget(m_result, 1, 0, 1, 3);
    layout->setRowStretch(2, 1);             // at the top of a tall dock
    connect(shoot, &QPushButton::clicked, this, &ScreenshotBar::save);
    connect(folder, &QPushButton::clicked, this, &ScreenshotBar::chooseFolder);
    connect(m_whole, &QCheckBox::toggled, this, [this](bool whole) { m_settings.setScreenshotWholePanel(whole); });
}

void ScreenshotBar::chooseFolder()
{
    const QString start = m_settings.screenshotFolder().isEmpty()
                              ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)
                              : m_settings.screenshotFolder();
    const QString chosen = askFolder(this, start);
    // A cancelled choice leaves the folder stored before in place.
    if (!chosen.isEmpty())
        m_settings.setScreenshotFolder(chosen);
}

QString ScreenshotBar::save()
{
    if (!m_device.on()) {
        m_result->setText("No screenshot: the device is off.");
        return {};
    }
    // chooseFolder() returns nothing, so the setting is read again after it: if it is still empty,
    // the choice was cancelled.
    if (m_settings.screenshotFolder().isEmpty())
        chooseFolder();
    const QString folder = m_settings.screenshotFolder();
    // mkpath() also succeeds for a folder that exists, and makes again one deleted since it was
    // picked.
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        m_result->setText(folder.isEmpty() ? "No folder chosen for screenshots." : "Cannot make " + folder);
        return {};
    }
    const bool whole = m_whole->isChecked();
    // For example "/shots/tsClock-tdClock panel 2024-05-01 12-30-00". The time is written with
    // hyphens because a colon is not allowed in file names on Windows.
    const QString stem = QString("%1/%2%3 %4").arg(folder, pairName(m_device.pair()), whole ? " panel" : "",
                                                   m_device.now().toString("yyyy-MM-dd HH-mm-ss"));
    QString path = stem + ".png";
    // Pictures of one pair in the same virtual second share a stem: the first is "stem.png", the
    // next "stem (2).png", then "stem (3).png".
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = QString("%1 (%2).png").arg(stem).arg(n);
    const QImage image = whole ? m_device.rig().window() : m_device.rig().screen();
    if (!image.save(path)) {
        m_result->setText("Cannot write " + path);
        return {};
    }
    m_result->setText("Saved " + QDir::toNativeSeparators(path));
    return path;
}

} // namespace studio
