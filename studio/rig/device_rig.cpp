// The rig: the window built on the rig's clock and file, mouse clicks sent to
// its zones and buttons, and each handled event reported with the pair after it.
#include "studio/rig/device_rig.h"
#include "app/TfrmMain.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/datetime.h"
#include "platform/errors.h"
#include "platform/form_state.h"
#include "studio/rig/keys.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLayout>
#include <QMouseEvent>
#include <QSet>
#include <QTranslator>

namespace studio {

namespace {

// The simulated screen's own area in the front panel: where the built-in
// design lays the clock page. A design may move its pages; the screen stays.
QRect screenRect()
{
    // Read once and kept, so it stays the same whatever design the rig is given later.
    static const QRect area = builtInDesign().element("pnDisplay")->rect;
    return area;
}

void sendMouse(QWidget *w, QEvent::Type type)
{
    const QPointF inside = QRectF(w->rect()).center();
    // Qt gives the buttons still down after the event: none on a release, the left one on a press
    // or double click.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, inside, w->mapToGlobal(inside), Qt::LeftButton, held, Qt::NoModifier);
    // Delivered before the call returns, so what the click sets off directly has run by then.
    QApplication::sendEvent(w, &event);
}

// A design's key map as the controller runs it: each action by its member.
std::vector<KeyRow> keyRows(const std::vector<KeyBinding> &map)
{
    std::vector<KeyRow> rows;
    for (const KeyBinding &b : map) {
        const auto action = std::find_if(TfrmMain::KeyActions.begin(), TfrmMain::KeyActions.end(),
                                         [&](const KeyAction &a) { return b.action == QLatin1String(a.name); });
        // A misspelt action stops the build of the window; dropping the row would leave a key that
        // silently does nothing.
        if (action == TfrmMain::KeyActions.end())
            throw std::invalid_argument(("the key map names no action of the device: " + b.action).toStdString());
        rows.push_back({b.states, b.displays, b.key, action->action});
    }
    return rows;
}

// A translation over the design's wording: the first that has a text's wording gives it.
class LayeredTranslator : public QTranslator {
public:
    LayeredTranslator(std::shared_ptr<const QTranslator> top, const QTranslator *below)
        : m_top(std::move(top)), m_below(below)
    {
    }
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override
    {
        // An empty string is how a QTranslator says it has no translation, so the question goes on
        // to the layer below.
        const QString own = m_top->translate(context, sourceText, disambiguation, n);
        if (!own.isEmpty())
            return own;
        return m_below ? m_below->translate(context, sourceText, disambiguation, n) : QString();
    }
    bool isEmpty() const override { return m_top->isEmpty() && (!m_below || m_below->isEmpty()); }

private:
    std::shared_ptr<const QTranslator> m_top;
    // Not owned: build passes the translator the context held before this one, which must live as
    // long as this layer is asked.
    const QTranslator *m_below;
};

} // namespace

DeviceRig::DeviceRig(const QString &folder, QWidget *host) : m_folder(folder), m_host(host)
{
    QDir().mkpath(folder);
}

DeviceRig::~DeviceRig()
{
    // The window goes first, while the context and the clock it was built on still exist, whatever
    // the order of the members.
    m_form.reset();
}

QString DeviceRig::preferencesPath() const { return m_folder + "/harlonpell.Ini"; }

void DeviceRig::start(const QDateTime &at, const std::optional<QByteArray> &preferences)
{
    // Ended before the file is replaced, so nothing the old window does on its way out can land in
    // the new preferences.
    m_form.reset();
    QFile::remove(preferencesPath());
    // Without preferences the file stays absent; with an empty array it exists and is empty.
    if (preferences) {
        QFile file(preferencesPath());
        if (!file.open(QIODevice::WriteOnly) || file.write(*preferences) != preferences->size())
            throw std::runtime_error(("cannot write " + preferencesPath()).toStdString());
    }
    build(at);
}

// Unlike start, leaves the preferences file as the last window left it.
void DeviceRig::restart(const QDateTime &at)
{
    m_form.reset();
    build(at);
}

// Expects the window to be gone already, as both callers see to: the context and clock replaced
// here would otherwise vanish under a living window. The context is filled in completely before
// TfrmMain is constructed on it.
void DeviceRig::build(const QDateTime &at)
{
    // Each window stands for a fresh start of the program, whatever ran before it in this process.
    m_context = std::make_unique<DeviceContext>();
    m_clock = std::make_unique<platform::FakeClock>(at);
    m_context->clock = m_clock.get();
    // The device finds its preferences file beside its program file.
    m_context->programFileName = m_folder + "/harlonpell";
    m_context->timeZone = platform::localTimeZone();
    m_context->locale = m_locale ? *m_locale : QLocale();
    if (m_design) {
        m_context->setDesign(*m_design);
        if (m_design->keys)
            m_context->keys = keyRows(*m_design->keys);
    }
    m_translator.reset();
    if (m_translation) {
        // Lies over the translator the context holds once the design is set, so a text this
        // translation lacks falls through to that one.
        m_translator = std::make_unique<LayeredTranslator>(m_translation, m_context->translator);
        m_context->translator = m_translator.get();
    }
    m_context->observer = [this](QObject *source, int depth) {
        // m_form is still null while the TfrmMain constructor runs, so events from then are not
        // reported.
        if (!m_form || !onEvent)
            return;
        onEvent({now(), source->objectName(), depth, m_form->State, m_form->Display});
    };
    m_closed = false;
    m_form = std::make_unique<TfrmMain>(*m_context, m_host);
    m_form->installEventFilter(this);
    if (m_host)
        m_form->show();
}

bool DeviceRig::eventFilter(QObject *watched, QEvent *event)
{
    // Only notes the close: deleting the window here would destroy it in the middle of its own
    // event. dropWindowIfClosed does that once the event has returned, and false lets the window
    // handle the close itself.
    if (watched == m_form.get() && event->type() == QEvent::Close)
        m_closed = true;
    return false;
}

// POWER ends the program: nothing of the window may run after it.
void DeviceRig::dropWindowIfClosed()
{
    if (m_closed)
        m_form.reset();
}

QWidget *DeviceRig::widget() const { return m_form.get(); }
QWidget *DeviceRig::screenArea() const { return m_form ? m_form->client : nullptr; }

// Any number but 1 means the second alarm. Needs a living window, as the other readers of m_form's
// values do.
DeviceRig::AlarmStatus DeviceRig::alarm(int n) const
{
    const TAlarm &a = n == 1 ? m_form->Alarm1 : m_form->Alarm2;
    return {a.Enabled, a.Ringing};
}

platform::Timer *DeviceRig::alarmTimer(int n) const { return n == 1 ? m_form->Alarm1Timer : m_form->Alarm2Timer; }

TState DeviceRig::state() const { return m_form->State; }
TDisplay DeviceRig::display() const { return m_form->Display; }
QDateTime DeviceRig::now() const
{
    const platform::Context::Scope scope(*m_context);   // a local time in the device's zone
    return m_clock->now();
}

// Returns an empty string once the clicks are sent, else the reason why none was.
QString DeviceRig::press(const QString &key, Target target, bool twice)
{
    if (!m_form)
        return "the device is off: POWER ended it";
    QWidget *w = target == Target::Zone ? zoneOf(*m_form, key) : buttonOf(*m_form, key);
    if (!w)
        return QString("no key %1").arg(key);
    // Asks isHidden because build shows the window only with a host, and in a window not shown
    // isVisible is false for every widget.
    if (w->isHidden())
        return QString("%1 is hidden: no click can reach it").arg(w->objectName());
    sendMouse(w, QEvent::MouseButtonPress);
    sendMouse(w, QEvent::MouseButtonRelease);
    // Qt's order for a double click: press, release, double click, release. The second press is
    // replaced by the double click event.
    if (twice && m_form) {
        sendMouse(w, QEvent::MouseButtonDblClick);
        sendMouse(w, QEvent::MouseButtonRelease);
    }
    // Only after the last event, since `w` belongs to the window.
    dropWindowIfClosed();
    return {};
}

void DeviceRig::advance(qint64 ms)
{
    if (m_form)
        m_clock->advance(ms);
    else
        m_clock->sleep(int(std::min<qint64>(ms, INT_MAX)));
    dropWindowIfClosed();
}

// Steps from one due timer to the next up to the target. Once a tick of tmMain has left the
// controller's values as they were, the ticks after it are taken to do the same and are skipped
// until just before another timer is due or the target is reached. A change in the values, or
// another timer firing, ends the skipping until the next quiet tick.
void DeviceRig::advanceQuickly(qint64 ms)
{
    const qint64 target = m_clock->bootTimeMs() + std::max<qint64>(0, ms);
    bool quiet = false;                      // the last event was a tick that changed no value
    while (m_form) {
        platform::Timer *tick = m_form->tmMain;
        const qint64 other = nextEventAfter(tick);
        if (quiet && tick->dueAt() >= 0 && tick->interval() > 0) {
            // One millisecond short of the other event, so the last tick still comes before it and
            // can bring the state up to date.
            const qint64 last = other >= 0 ? std::min(target, other - 1) : target;
            if (tick->dueAt() < last) {
                platform::Timer::Schedule s = tick->schedule();
                // Moves by whole intervals, so the tick keeps its rhythm and never passes `last`:
                // due at 1000 every 100, with another timer due at 1750, `last` is 1749 and the
                // tick moves by 749 / 100 * 100 = 700 to 1700.
                s.dueAt += (last - s.dueAt) / s.interval * s.interval;
                tick->setSchedule(s);
            }
        }
        const qint64 tickDue = tick->dueAt();
        const qint64 next = tickDue >= 0 && (other < 0 || tickDue < other) ? tickDue : other;
        // Nothing is scheduled, or nothing before the target; the rest of the time is passed below
        // the loop.
        if (next < 0 || next > target)
            break;
        // Copies just the ControllerState part of the window, to compare after the step.
        const ControllerState before = *m_form;
        m_clock->advance(next - m_clock->bootTimeMs());
        dropWindowIfClosed();
        // m_form is tested first, as the step may have ended the window. A tick due at the same
        // moment as another timer does not count as quiet, since the two cannot be told apart.
        quiet = m_form && next == tickDue && next != other && *m_form == before;
    }
    if (m_form)
        m_clock->advance(target - m_clock->bootTimeMs());
    else
        m_clock->sleep(int(std::min<qint64>(target - m_clock->bootTimeMs(), INT_MAX)));
}

qint64 DeviceRig::nextEventAfter(const platform::Timer *except) const
{
    qint64 next = -1;
    // Timer::all may hold timers on other clocks, so only those on this rig's clock count. A
    // negative due time means the timer is not running; -1 as the result means none is.
    for (const platform::Timer *t : platform::Timer::all())
        if (t != except && &t->clock() == m_clock.get() && t->dueAt() >= 0 && (next < 0 || t->dueAt() < next))
            next = t->dueAt();
    return next;
}

qint64 DeviceRig::msUntil(const platform::Timer *timer) const
{
    return timer->dueAt() < 0 ? -1 : timer->dueAt() - m_clock->bootTimeMs();
}

void DeviceRig::jumpTo(platform::Timer *timer)
{
    const qint64 wait = msUntil(timer);
    // A timer that is not running has no moment to jump to.
    if (wait < 0 || !m_form)
        return;
    m_clock->sleep(int(std::min<qint64>(wait, INT_MAX)));
    // This timer is asked to fire first, ahead of any others due by now, which get their turn in
    // the next call.
    timer->fireIfDue();
    m_clock->fireDueTimers();
    dropWindowIfClosed();
}

// What restore needs to bring the same window back to an earlier moment. It owns no window: the
// timers are plain pointers to the window's children and are of use only while it lives.
struct DeviceRig::Snapshot {
    const TfrmMain *form;
    platform::FormState elements;
    ControllerState values;
    std::vector<std::pair<platform::Timer *, platform::Timer::Schedule>> timers;
    platform::FakeClock::Reading clock;
};

std::shared_ptr<const DeviceRig::Snapshot> DeviceRig::snapshot() const
{
    auto s = std::make_shared<Snapshot>(Snapshot{m_form.get(), platform::FormState::capture(m_form.get()), *m_form,
                                                 {}, m_clock->reading()});
    for (platform::Timer *t : m_form->findChildren<platform::Timer *>())
        s->timers.emplace_back(t, t->schedule());
    return s;
}

void DeviceRig::restore(const Snapshot &s)
{
    // The saved timers and elements are those of one window; after start, restart or POWER they
    // would point to objects that are gone.
    if (m_form.get() != s.form)
        throw std::logic_error("a snapshot returns only the window it was taken of");
    // Assigns only the controller's values; the window object itself cannot be copied.
    static_cast<ControllerState &>(*m_form) = s.values;
    m_clock->setReading(s.clock);
    for (const auto &[timer, schedule] : s.timers)
        timer->setSchedule(schedule);
    s.elements.restore();
}

// Sets back the clock alone; the controller's values, the timers' schedules and the elements stay
// as they are.
void DeviceRig::holdClock(const Snapshot &s) { m_clock->setReading(s.clock); }

const ControllerState &DeviceRig::controllerState() const { return *m_form; }

QImage DeviceRig::screen() const
{
    return m_form->client->grab(screenRect()).toImage();
}

std::vector<ScreenElement> DeviceRig::screenElements() const
{
    std::vector<ScreenElement> shown;
    const QRect screen = screenRect();
    for (const ElementLook &e : m_context->design().elements) {
        const QWidget *w = m_form->client->findChild<QWidget *>(e.name);
        // Asks for visibility relative to the client area, which also works in a window that was
        // never shown.
        if (!w || !w->isVisibleTo(m_form->client))
            continue;
        // From client coordinates to those of the screen, cut to its edges; an element wholly
        // outside comes out empty and is left out.
        const QRect r = QRect(w->mapTo(m_form->client, QPoint()) - screen.topLeft(), w->size())
                            .intersected(QRect(QPoint(), screen.size()));
        if (!r.isEmpty())
            shown.push_back({e.name, r});
    }
    return shown;
}

// Lists the shown elements in painting order, parents before children, which checkScreen relies on
// to tell upper from lower. All positions are relative to the top left of the screen.
std::vector<ElementView> DeviceRig::elementViews() const
{
    std::vector<ElementView> views;
    const QRect screen(QPoint(), screenRect().size());
    const QPoint origin = screenRect().topLeft();
    QSet<QString> names;
    for (const ElementLook &e : m_context->design().elements)
        names.insert(e.name);
    // Qt paints a parent before its children, and later siblings over earlier ones.
    // A view is named by its index: the vector grows while the walk goes on.
    const std::function<void(QWidget *, int)> walk = [&](QWidget *w, int parent) {
        if (w->isHidden())
            return;
        // A widget the design does not name gets no view, but its children are still walked and
        // count as lying in the nearest named element above.
        int inner = parent;
        if (names.contains(w->objectName())) {
            ElementView v;
            v.name = w->objectName();
            v.box = QRect(w->mapTo(m_form->client, QPoint()) - origin, w->size());
            v.parent = parent < 0 ? QString() : views[std::size_t(parent)].name;
            v.parentBox = parent < 0 ? screen : views[std::size_t(parent)].box;
            // Cut by each named element above in turn, while `box` stays whole, so a rule can tell
            // where an element lies from how much of it shows.
            v.visible = v.box.intersected(parent < 0 ? screen : views[std::size_t(parent)].visible);
            v.content = platform::elementContent(*w);
            // The content comes in the element's own coordinates; painted region and texts all
            // move to the screen's, so they can be compared with the boxes of other elements.
            v.content.painted.translate(v.box.topLeft());
            for (platform::LaidOutText &t : v.content.texts) {
                t.laidOut.translate(v.box.topLeft());
                t.ink.translate(v.box.topLeft());
                t.box.translate(v.box.topLeft());
            }
            views.push_back(std::move(v));
            inner = int(views.size()) - 1;
        }
        for (QObject *child : w->children())
            if (auto *cw = qobject_cast<QWidget *>(child))
                walk(cw, inner);
    };
    // Starts below the client area, with -1 for no parent: such elements are measured against the
    // screen itself.
    for (QObject *child : m_form->client->children())
        if (auto *w = qobject_cast<QWidget *>(child))
            walk(w, -1);
    return views;
}

QImage DeviceRig::window() const
{
    // A window never shown has not laid out its scrolled client area yet.
    if (QLayout *layout = m_form->layout())
        layout->activate();
    return m_form->grab().toImage();
}

QRect DeviceRig::remoteRect() const { return m_form->imgRemote->geometry(); }

QImage DeviceRig::remote() const { return m_form->client->grab(remoteRect()).toImage(); }

} // namespace studio
