// The two pages of the device's place: the front panel, or the device switched off.
#include "studio/ui/device_area.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace studio {

namespace {
// Stacks two pages, the front panel's host and the page for a device that is off, and turns
// between them on showOn() and showOff(). The "Switch on" button turns no page itself: it only
// emits switchOnRequested(), and the off page stays until showOn() is called.
constexpr QSize kFrontPanel{857, 593};     // the front panel's client area
}

DeviceArea::DeviceArea(QWidget *parent) : QStackedWidget(parent)
{
    m_host = new QWidget;
    m_host->setObjectName("frontPanelHost");
    m_host->setFixedSize(kFrontPanel);
    auto *hostLayout = new QVBoxLayout(m_host);
    // Without margins, a widget put into this layout can fill the whole 857 by 593 pixels.
    hostLayout->setContentsMargins(0, 0, 0, 0);

    auto *off = new QWidget;
    m_offText = new QLabel;
    m_offText->setWordWrap(true);
    m_offText->setAlignment(Qt::AlignCenter);
    auto *on = new QPushButton("Switch on");
    on->setObjectName("switchOn");
    connect(on, &QPushButton::clicked, this, &DeviceArea::switchOnRequested);
    auto *offLayout = new QVBoxLayout(off);
    offLayout->addStretch();
    offLayout->addWidget(m_offText);
    offLayout->addWidget(on, 0, Qt::AlignCenter);
    offLayout->addStretch();

    // The order of adding fixes the indexes that showOn() and showOff() use: 0 for the host, 1 for
    // the off page.
    addWidget(m_host);
    addWidget(off);
    setFixedSize(kFrontPanel);
}

void DeviceArea::showOn() { setCurrentIndex(0); }

void DeviceArea::showOff(const QString &preferencesFile)
{
    m_offText->setText(QString("The device is off: POWER saved its preferences to\n%1\n\n"
                               "Switch it on to start it again from that file at the current virtual time.")
                           .arg(QDir::toNativeSeparators(preferencesFile)));
    setCurrentIndex(1);
}

} // namespace studio
