// The time panel's widgets and what each does to the live device and the time keeper.
#include "studio/ui/time_panel.h"
#include "studio/session/live_device.h"
#include "studio/session/time_keeper.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QCompleter>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTimeZone>
#include <QToolButton>
#include <QVBoxLayout>

namespace studio {

namespace {

// Skipping stops this long before the alarm's event, to see it come.
constexpr qint64 kSkipLeadMs = 5000;

// The sign comes from the seconds and the digits from their absolute value, so the division never
// rounds a negative offset the wrong way: -12600 gives 210 minutes and "UTC-03:30". Zero reads
// "UTC+00:00", and seconds beyond a whole minute are dropped.
QString utcOffset(int seconds)
{
    const int minutes = std::abs(seconds) / 60;
    return QString("UTC%1%2:%3")
        .arg(seconds < 0 ? '-' : '+')
        .arg(minutes / 60, 2, 10, QChar('0'))
        .arg(minutes % 60, 2, 10, QChar('0'));
}

// Rounds down, in coarser units the longer the span: 119 s stays "119 s", 120 s becomes "2 min",
// 7200 s "2 h 0 min" and 172800 s "2 days". The one caller, refresh(), passes no negative value.
QString span(qint64 ms)
{
    const qint64 s = ms / 1000;
    if (s < 120)
        return QString("%1 s").arg(s);
    if (s < 7200)
        return QString("%1 min").arg(s / 60);
    if (s < 2 * 86400)
        return QString("%1 h %2 min").arg(s / 3600).arg(s / 60 % 60);
    // The hours left over are dropped, so 71 hours still read "2 days".
    return QString("%1 days").arg(s / 86400);
}

} // namespace

// Builds the widgets and wires them up; the device and the keeper are held by reference and must
// outlive the panel. The device is not asked for anything here, so the time labels stay blank
// until refresh() and the "Go to" fields keep their defaults until resetGoTo().
TimePanel::TimePanel(LiveDevice &device, TimeKeeper &keeper, QWidget *parent)
    : QWidget(parent), m_device(device), m_keeper(keeper)
{
    m_time = new QLabel;
    m_time->setObjectName("virtualTime");
    QFont big = m_time->font();
    big.setPixelSize(40);
    big.setBold(true);
    m_time->setFont(big);
    m_date = new QLabel;
    m_zone = new QLabel;
    QFont medium = m_date->font();
    medium.setPixelSize(15);
    m_date->setFont(medium);

    m_runPause = new QPushButton;
    m_runPause->setObjectName("runPause");
    // The button's text is not set here: it follows the keeper's changed signal through
    // showKeeper().
    connect(m_runPause, &QPushButton::clicked, this, [this] {
        m_keeper.running() ? m_keeper.pause() : m_keeper.run();
    });
    // A button group is exclusive unless told otherwise, so checking one speed unchecks the one
    // before.
    m_speeds = new QButtonGroup(this);
    auto *speedRow = new QHBoxLayout;
    speedRow->addWidget(m_runPause);
    for (int speed : TimeKeeper::speeds()) {
        auto *button = new QToolButton;
        button->setText(QString("%1x").arg(speed));
        button->setObjectName(QString("speed%1").arg(speed));
        button->setCheckable(true);
        // The speed itself is the button's id: idClicked hands it straight to setSpeed, and
        // showKeeper() finds the button by the keeper's speed.
        m_speeds->addButton(button, speed);
        speedRow->addWidget(button);
    }
    // idClicked comes from clicks and not from setChecked, so showKeeper() can check a button
    // without setting the speed again.
    connect(m_speeds, &QButtonGroup::idClicked, &m_keeper, &TimeKeeper::setSpeed);
    connect(&m_keeper, &TimeKeeper::changed, this, &TimePanel::showKeeper);

    m_when = new QDateTimeEdit;
    m_when->setObjectName("goToWhen");
    m_when->setDisplayFormat("yyyy-MM-dd HH:mm:ss");
    m_when->setCalendarPopup(true);
    // UTC has no daylight saving gap either, so a time that the computer's own zone skips can
    // still be entered.
    m_when->setTimeSpec(Qt::UTC);            // plain fields: the zone is chosen beside them
    m_zoneChoice = new QComboBox;
    m_zoneChoice->setObjectName("goToZone");
    m_zoneChoice->setEditable(true);
    // Without this, pressing Enter on a typed name that is not in the list would add it to the
    // list.
    m_zoneChoice->setInsertPolicy(QComboBox::NoInsert);
    // As wide as the dock lets it be, not as the longest zone's name.
    m_zoneChoice->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_zoneChoice->setMinimumContentsLength(12);
    for (const QByteArray &id : QTimeZone::availableTimeZoneIds())
        m_zoneChoice->addItem(QString::fromUtf8(id));
    // The completer exists only because the box was made editable above. Matching anywhere in the
    // name lets "york" find "America/New_York".
    m_zoneChoice->completer()->setFilterMode(Qt::MatchContains);
    m_zoneChoice->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    auto *go = new QPushButton("Go to");
    go->setObjectName("goTo");
    connect(go, &QPushButton::clicked, this, &TimePanel::goToFields);
    auto *note = new QLabel("Forward, every timer event on the way runs in order. Back in time, or into "
                            "another zone, the device restarts from its preferences file at that time.");
    note->setWordWrap(true);
    QFont small = note->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    note->setFont(small);

    auto *skip = new QPushButton("Skip to the next alarm");
    skip->setObjectName("skipToAlarm");
    connect(skip, &QPushButton::clicked, this, &TimePanel::skipToNextAlarm);
    m_nextAlarm = new QLabel;
    m_nextAlarm->setWordWrap(true);
    m_message = new QLabel;
    m_message->setObjectName("timeMessage");
    m_message->setWordWrap(true);

    auto *goRow = new QGridLayout;
    goRow->addWidget(m_when, 0, 0);
    goRow->addWidget(m_zoneChoice, 0, 1);
    goRow->addWidget(go, 1, 0, 1, 2);
    goRow->setColumnStretch(1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_time);
    layout->addWidget(m_date);
    layout->addWidget(m_zone);
    layout->addLayout(speedRow);
    layout->addLayout(goRow);
    layout->addWidget(note);
    layout->addWidget(skip);
    layout->addWidget(m_nextAlarm);
    layout->addWidget(m_message);
    layout->addStretch();                    // at the top of a tall dock
    // The changed signal reports only later changes, so the keeper's present state is put in by
    // hand.
    showKeeper();
}

void TimePanel::showKeeper()
{
    m_runPause->setText(m_keeper.running() ? "Pause" : "Run");
    // A speed that has no button gives null here, and the button checked before stays checked.
    if (QAbstractButton *b = m_speeds->button(m_keeper.speed()))
        b->setChecked(true);
}

void TimePanel::resetGoTo()
{
    if (!m_device.isOpen())
        return;
    const QDateTime now = m_device.now();
    // The device's wall clock reading is copied field by field and labelled UTC, not converted:
    // 14:30 in a zone two hours ahead stays 14:30. Milliseconds are dropped, as the field doesn't
    // show them.
    m_when->setDateTime(QDateTime(now.date(), QTime(now.time().hour(), now.time().minute(), now.time().second()), Qt::UTC));
    m_zoneChoice->setCurrentText(QString::fromUtf8(m_device.zone()));
}

// Leaves the "Go to" fields alone, so that a running clock does not overwrite what is being typed;
// resetGoTo() is for those. With the device closed the old texts stay.
void TimePanel::refresh()
{
    if (!m_device.isOpen())
        return;
    const QDateTime now = m_device.now();
    m_time->setText(now.toString("HH:mm:ss"));
    m_date->setText(QLocale().toString(now.date(), "dddd d MMMM yyyy"));
    m_zone->setText(QString("%1, %2").arg(QString::fromUtf8(m_device.zone()), utcOffset(now.offsetFromUtc())));
    QString timer;
    const qint64 next = m_device.msUntilNextAlarm(&timer);
    // A negative wait means that there is no next alarm, so it must be caught before it reaches
    // span() or addMSecs().
    m_nextAlarm->setText(next < 0 ? QString("No alarm is on or snoozing.")
                                  : QString("Next alarm event: %1 at %2 (in %3).")
                                        .arg(timer, now.addMSecs(next).toString("ddd HH:mm:ss"), span(next)));
}

// Takes the same path as the button, so the fields show the moment asked for afterwards, even if
// the device refuses it.
void TimePanel::goTo(const QDate &date, const QTime &time, const QByteArray &zone)
{
    m_when->setDateTime(QDateTime(date, time, Qt::UTC));
    m_zoneChoice->setCurrentText(QString::fromUtf8(zone));
    goToFields();
}

void TimePanel::goToFields()
{
    const QDateTime when = m_when->dateTime();
    QString why;
    QApplication::setOverrideCursor(Qt::WaitCursor);   // days ahead take a moment: every tick runs
    // The zone is passed on as typed, less the spaces around it, so it may be a name that is not
    // in the list. The reason in why is shown only for Refused.
    const LiveDevice::GoTo done = m_device.goTo(when.date(), when.time(), m_zoneChoice->currentText().trimmed().toUtf8(), &why);
    // Override cursors stack, so each one set needs exactly one restore, here before the outcome
    // is handled.
    QApplication::restoreOverrideCursor();
    switch (done) {
    case LiveDevice::GoTo::Moved:
        m_message->setText("Moved on to " + when.toString("yyyy-MM-dd HH:mm:ss") +
                           "; every timer event on the way ran.");
        break;
    case LiveDevice::GoTo::Restarted:
        m_message->setText("Restarted the device from its preferences file at " +
                           when.toString("yyyy-MM-dd HH:mm:ss") + ".");
        break;
    case LiveDevice::GoTo::Refused:
        m_message->setText(why);
        break;
    }
    refresh();
}

void TimePanel::skipToNextAlarm()
{
    QString timer;
    // The wait and the timer's name are read before the skip, since skipping moves the time they
    // are measured from.
    const qint64 next = m_device.msUntilNextAlarm(&timer);
    // Three outcomes, with a lead of 5000 ms: false means that no alarm is due; a wait of 3200 ms
    // is within the lead and reads "3 s away already"; a wait of 60000 ms reads "Skipped to 5 s
    // before".
    if (!m_device.skipToNextAlarm(kSkipLeadMs))
        m_message->setText("No alarm is on or snoozing: nothing to skip to.");
    else if (next <= kSkipLeadMs)
        m_message->setText(QString("%1's event is %2 s away already.").arg(timer).arg(next / 1000));
    else
        m_message->setText(QString("Skipped to %1 s before %2's event.").arg(kSkipLeadMs / 1000).arg(timer));
    refresh();
}

// The label is the only store of the message, so this is empty until the first action.
QString TimePanel::message() const { return m_message->text(); }

} // namespace studio
