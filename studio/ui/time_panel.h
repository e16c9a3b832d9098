// The time panel: the virtual date, time and zone shown large; run and pause;
// the speeds; "Go to" a date, time and zone; "Skip to the next alarm".
#pragma once

#include <QWidget>

class QButtonGroup;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QPushButton;

namespace studio {

class LiveDevice;
class TimeKeeper;

class TimePanel : public QWidget {
    Q_OBJECT
public:
    TimePanel(LiveDevice &device, TimeKeeper &keeper, QWidget *parent = nullptr);

    // Fills the "Go to" fields and goes there, as the designer would.
    void goTo(const QDate &date, const QTime &time, const QByteArray &zone);
    void skipToNextAlarm();
    // Shows the device's time; call after it changed.
    void refresh();
    // Puts the "Go to" fields at the device's time and zone.
    void resetGoTo();

    QString message() const;                 // what the last action did

private:
    void goToFields();
    void showKeeper();

    LiveDevice &m_device;
    TimeKeeper &m_keeper;
    QLabel *m_time, *m_date, *m_zone, *m_nextAlarm, *m_message;
    QPushButton *m_runPause;
    QButtonGroup *m_speeds;
    QDateTimeEdit *m_when;
    QComboBox *m_zoneChoice;
};

} // namespace studio
