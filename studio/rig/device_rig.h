// The real front panel on a virtual clock: started from a preferences file in a
// folder of the rig's, clicked as a mouse would, and watched after each event.
#pragma once

#include "model/design.h"
#include "model/device.h"
#include "platform/element_content.h"
#include "studio/rig/keys.h"

#include <QDateTime>
#include <QImage>
#include <QLocale>
#include <QObject>
#include <QRect>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class TfrmMain;
struct DeviceContext;
class QTranslator;
class QWidget;
namespace platform {
class FakeClock;
class Timer;
}

namespace studio {

// One handled event: the element it came from, and the device's pair after it.
struct DeviceEvent {
    QDateTime at;
    QString source;                          // the element's name: imgUP, btnENTER, tmMain, Alarm1Timer...
    int depth = 0;                           // 0 for an event of its own, more for one run inside another
    TState state = tsClock;
    TDisplay display = tdClock;
};

// A screen element in view: its name in the design and where it lies on the simulated screen.
struct ScreenElement {
    QString name;
    QRect rect;
    friend bool operator==(const ScreenElement &a, const ScreenElement &b)
    {
        return a.name == b.name && a.rect == b.rect;
    }
};

// A shown element as a check of the screen reads it, in the simulated screen's coordinates.
struct ElementView {
    QString name;
    QString parent;                          // the element it lies in; empty for a page
    QRect box;                               // its place and size, uncut
    QRect parentBox;                         // its parent's, or the screen's for a page
    QRect visible;                           // what its parents and the screen leave of its box
    platform::ElementContent content;
};

class DeviceRig : public QObject {
    Q_OBJECT
public:
    // The preferences file is FOLDER/harlonpell.Ini; the window is built as a
    // child of `host` when given (shown there), else as a window never shown.
    explicit DeviceRig(const QString &folder, QWidget *host = nullptr);
    ~DeviceRig() override;

    // Writes the preferences file (or removes it when there is none), then
    // builds a fresh window at the local time `at`, in a context of its own:
    // a fresh start of the program in the time zone and locale set now.
    void start(const QDateTime &at, const std::optional<QByteArray> &preferences);
    // A fresh window at `at` on the preferences file as it is.
    void restart(const QDateTime &at);
    // The design the windows built from now on show; none: the built-in one.
    void setDesign(std::shared_ptr<const Design> design) { m_design = std::move(design); }
    const std::shared_ptr<const Design> &design() const { return m_design; }
    // The translation the windows built from now on show the device's texts in: its wording of a
    // text where it has one, else the design's; none: the design's wording alone.
    void setTranslation(std::shared_ptr<const QTranslator> translation) { m_translation = std::move(translation); }
    // The locale the windows built from now on read; none: the one set when each is built.
    void setLocale(std::optional<QLocale> locale) { m_locale = std::move(locale); }
    // False once POWER has closed the window.
    bool on() const { return m_form != nullptr; }
    TfrmMain *form() const { return m_form.get(); }
    QWidget *widget() const;                 // the window, for hosting and finding elements
    QWidget *screenArea() const;             // what the simulated screen and the key areas lie in
    TState state() const;
    TDisplay display() const;
    // Whether alarm 1 or 2 is on and is ringing or snoozing, and its timer.
    struct AlarmStatus {
        bool enabled = false;
        bool ringing = false;
    };
    AlarmStatus alarm(int n) const;
    platform::Timer *alarmTimer(int n) const;
    QDateTime now() const;
    QString preferencesPath() const;

    // Clicks a key's zone or button; twice makes it a double-click. Returns
    // why the click cannot be made, or an empty string.
    QString press(const QString &key, Target target, bool twice = false);
    // Moves the clock on, running every timer event that falls due, in order.
    void advance(qint64 ms);
    // The same moves for a replay that only needs to end where the device
    // stood: where a clock tick has left the controller's values as they were,
    // the next ticks before any other event would only show the time again,
    // so of those only the last runs. A day costs a few ticks, not 86,400.
    void advanceQuickly(qint64 ms);
    // The clock's next event of `timer`, in milliseconds from now; -1 for none.
    qint64 msUntil(const platform::Timer *timer) const;
    // Jumps the clock to the next event of `timer` and runs it; the other
    // timers then catch up with one event each, as after a busy spell.
    void jumpTo(platform::Timer *timer);

    // The device as it is now, and the same window put back there later: its
    // elements, the controller's values, its timers and the clock. Returning
    // costs a fraction of building the window and replaying the keys again.
    struct Snapshot;
    std::shared_ptr<const Snapshot> snapshot() const;
    void restore(const Snapshot &snapshot);
    // Only the clock put back where it stood in `snapshot`, the device left as it is: a search
    // that counts key presses holds the time of day, which a key's pause (the volume's flash) moves on.
    void holdClock(const Snapshot &snapshot);
    // Everything the controller keeps from one event to the next, as it stands now.
    const ControllerState &controllerState() const;

    QImage screen() const;                   // the simulated screen, 481 x 329
    // The design's elements shown on it now, in stacking order (the last on top), clipped to it.
    std::vector<ScreenElement> screenElements() const;
    // The same elements with what each paints, in painting order (the last on top), uncut.
    std::vector<ElementView> elementViews() const;
    QImage window() const;                   // the whole front panel
    // The remote's photograph as the window shows it, and where it lies in the front panel's
    // client area, where the keys' zones are placed (keys.h).
    QImage remote() const;
    QRect remoteRect() const;

    std::function<void(const DeviceEvent &)> onEvent;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void build(const QDateTime &at);
    void dropWindowIfClosed();
    // The earliest event of the window's timers other than `except`, as a boot-time count; -1 for none.
    qint64 nextEventAfter(const platform::Timer *except) const;

    QString m_folder;
    QWidget *m_host;
    // The window's context and clock outlive it.
    std::unique_ptr<DeviceContext> m_context;
    std::shared_ptr<const QTranslator> m_translation;
    std::optional<QLocale> m_locale;
    std::unique_ptr<QTranslator> m_translator;   // the translation over the design's wording
    std::unique_ptr<platform::FakeClock> m_clock;
    std::unique_ptr<TfrmMain> m_form;
    std::shared_ptr<const Design> m_design;
    bool m_closed = false;
};

} // namespace studio
