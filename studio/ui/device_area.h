// The front panel's place in the studio: the real window at its real size,
// and, once POWER has switched the device off, the offer to switch it on.
#pragma once

#include <QStackedWidget>

class QLabel;

namespace studio {

class DeviceArea : public QStackedWidget {
    Q_OBJECT
public:
    explicit DeviceArea(QWidget *parent = nullptr);

    QWidget *host() const { return m_host; }   // the front panel goes in here
    void showOn();
    void showOff(const QString &preferencesFile);

signals:
    void switchOnRequested();

private:
    QWidget *m_host;
    QLabel *m_offText;
};

} // namespace studio
