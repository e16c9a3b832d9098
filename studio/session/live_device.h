// The device the designer works on: the rig on a workspace's preferences file,
// its time zone, and every action that moves it, logged and recorded.
#pragma once

#include "studio/explore/state_map.h"
#include "studio/rig/device_rig.h"
#include "studio/rig/translations.h"
#include "studio/session/coverage.h"
#include "studio/session/event_log.h"
#include "studio/session/session_record.h"

#include <QObject>
#include <memory>

class QWidget;

namespace studio {

class LiveDevice : public QObject {
    Q_OBJECT
public:
    // The front panel is shown in `host`, which must have a layout.
    explicit LiveDevice(QWidget *host);
    ~LiveDevice() override;

    // Starts the device on FOLDER/harlonpell.Ini (the folder is made when
    // missing) at the local time `at` in `zone`. Returns why it cannot, or an empty string.
    QString open(const QString &folder, const QDateTime &at, const QByteArray &zone);
    bool isOpen() const { return m_rig != nullptr; }
    QString folder() const { return m_folder; }
    QString preferencesPath() const;
    QByteArray zone() const { return m_zone; }

    DeviceRig &rig() { return *m_rig; }
    bool on() const { return m_rig && m_rig->on(); }
    QDateTime now() const { return m_rig->now(); }
    Pair pair() const { return {m_rig->state(), m_rig->display()}; }

    // Presses a key through its zone, as a click would. Returns why it cannot, or an empty string.
    QString press(const QString &key, Target target = Target::Zone);
    // Moves the clock on; every timer event on the way runs, in order.
    void advance(qint64 ms);
    // While a press or a move of the clock runs (a volume flash lets waiting
    // events in), further presses and time wait for it to end.
    bool busy() const { return m_busy > 0; }

    enum class GoTo { Moved, Restarted, Refused };
    // Forward in the same zone, the clock moves on; back in time, or into
    // another zone, the device restarts from its preferences file at that time.
    GoTo goTo(const QDate &date, const QTime &time, const QByteArray &zone, QString *why = nullptr);
    // The next event of the timer of an alarm that is on or snoozing, in
    // milliseconds from now; -1 for none.
    qint64 msUntilNextAlarm(QString *timer = nullptr) const;
    // Moves the clock to `leadMs` before that event; false when there is none.
    bool skipToNextAlarm(qint64 leadMs);
    // After POWER: a fresh window now, on the file as POWER left it.
    void switchOn();
    // Takes the device from where it stands to `target` by the fewest inputs
    // `map` knows: keys pressed on their zones, alarms let fall due, each
    // logged as the designer's own. Returns why it did not get there, or an
    // empty string.
    QString walkTo(const StateMap &map, Pair target);
    // The device in `design` from now on (none: the built-in one): a fresh
    // window, with the session played again on it up to now, unlogged, so it
    // stands where it stood. Waits for a running press to end.
    void setDesign(std::shared_ptr<const Design> design);
    // The device in the locale named `locale` (empty: the user's own), its texts in a pseudo-locale's
    // transform or in that locale's translation in `translations` where it has one, played again
    // on a fresh window as for a design. Returns why not (a name that is no locale), or an empty string.
    QString setLanguage(const QString &locale, std::shared_ptr<const TranslationFolder> translations);
    // The locale the device is shown in: the one set, else the user's.
    QString languageName() const;

    const EventLog &log() const { return m_log; }
    const SessionRecord &session() const { return m_session; }
    const Coverage &coverage() const { return m_coverage; }
    // The session as a scenario that ends as the device is now.
    Scenario sessionScenario(const QString &name) const;

signals:
    void changed();                          // time, pair, log or coverage may have moved
    void restarted();                        // a fresh window and a new session
    void switchedOff();
    void designShown();                      // a fresh window in a new design, where the old one stood

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void start(const QDateTime &at, const QString &why);
    void onEvent(const DeviceEvent &event);
    void checkOff();
    void settle();
    void replaySession();
    void applyLanguage();
    void showAgain();

    QWidget *m_host;
    std::unique_ptr<DeviceRig> m_rig;
    QString m_folder;
    QByteArray m_zone;
    EventLog m_log;
    SessionRecord m_session;
    Coverage m_coverage;
    Pair m_before;                           // the pair before the event being handled
    QDateTime m_inputAt;                     // when the last click or key reached the front panel
    bool m_wasOn = false;
    int m_busy = 0;
    qint64 m_owedMs = 0;                     // time that passed while busy
    std::vector<QString> m_waitingKeys;      // keys pressed while busy, pressed on their zones after
    std::shared_ptr<const Design> m_design;
    bool m_designWaiting = false;            // a design or language given while busy: shown once the press has ended
    QString m_locale;                        // empty: the user's
    std::shared_ptr<const TranslationFolder> m_translations;
};

} // namespace studio
