// The keyboard table, the choice of which key events are the remote's, and the repeat of a held key.
#include "studio/ui/key_shortcuts.h"
#include "studio/rig/keys.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <utility>

namespace studio {

namespace {

// Fields where the keys type or choose: there they keep their own meaning.
bool isField(const QWidget *w)
{
    return qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QLineEdit *>(w) ||
           qobject_cast<const QComboBox *>(w) || qobject_cast<const QTextEdit *>(w) ||
           qobject_cast<const QPlainTextEdit *>(w);
}

} // namespace

KeyShortcuts::KeyShortcuts(QWidget *window, Ticker &repeat) : m_window(window), m_repeat(repeat)
{
    m_repeat.onTick = [this](qint64 elapsed) { tick(elapsed); };
    qApp->installEventFilter(this);
}

KeyShortcuts::~KeyShortcuts() { qApp->removeEventFilter(this); }

QString KeyShortcuts::remoteKey(int qtKey)
{
    const RemoteKeyInfo *k = keyOfComputerKey(qtKey);
    return k ? k->name : QString();
}

void KeyShortcuts::setRate(int perSecond)
{
    release();
    m_rate = std::max(0, perSecond);
}

// A key that reaches the studio window, or one of its docks floating on its
// own, has that window's keyboard focus: it is the active window, also in the
// moment before Qt has heard so.
void KeyShortcuts::setPaused(bool paused)
{
    m_paused = paused;
    release();
}

bool KeyShortcuts::listening(QObject *receiver) const
{
    const auto *widget = qobject_cast<QWidget *>(receiver);
    const QWidget *window = widget ? widget->window() : nullptr;
    if (receiver == static_cast<QObject *>(m_window->windowHandle()))
        window = m_window;
    const bool floatingDock = qobject_cast<const QDockWidget *>(window) && window->parentWidget() == m_window;
    return !m_paused && (window == m_window || floatingDock) && !QApplication::activePopupWidget() &&
           !QApplication::activeModalWidget() && !isField(window->focusWidget());
}

bool KeyShortcuts::eventFilter(QObject *receiver, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::ApplicationDeactivate || type == QEvent::WindowDeactivate) {
        release();
        return false;
    }
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const RemoteKeyInfo *row = keyOfComputerKey(key->key());
    // Ctrl, Alt or Meta make another shortcut (Ctrl+Shift+S saves a screenshot).
    const Qt::KeyboardModifiers plain = Qt::ShiftModifier | Qt::KeypadModifier;
    if (!row || (key->modifiers() & ~plain) || !listening(receiver))
        return false;
    if (type == QEvent::KeyRelease) {
        // X's auto-repeat sends a release before each repeated press, with
        // the press's time, and Qt does not always tell it from a real one:
        // the release counts once no such press has followed for a moment.
        if (!key->isAutoRepeat() && key->key() == m_heldKey) {
            m_releasedFor = 0;
            m_releasedAt = key->timestamp();
            m_releaseTicked = false;
        }
        return true;
    }
    const bool heldKey = key->key() == m_heldKey;
    const bool systemRepeat = heldKey && (m_releasedFor >= 0 || m_letGo) && key->timestamp() != 0 &&
                              key->timestamp() == m_releasedAt;
    if (key->isAutoRepeat() || systemRepeat) {
        // A busy studio may hear the repeated press after the grace: the key was held all along.
        if (heldKey && std::exchange(m_letGo, false))
            m_repeat.start(10);
        m_releasedFor = -1;
        return true;                         // the studio repeats at its own rate
    }
    release();
    if (onPress)
        onPress(row->name);
    if (row->repeats && m_rate > 0) {
        m_held = row->name;
        m_heldKey = key->key();
        m_heldMs = 0;
        m_repeats = 0;
        m_pressedAt = key->timestamp();
        m_repeat.start(10);
    }
    return true;
}

void KeyShortcuts::release()
{
    m_held.clear();
    m_heldKey = 0;
    m_releasedFor = -1;
    m_letGo = false;
    m_repeat.stop();
}

void KeyShortcuts::tick(qint64 elapsedMs)
{
    if (m_held.isEmpty() || m_rate <= 0)
        return;
    if (m_releasedFor >= 0) {
        // The first tick's time began before the release: the wait counts from the next.
        if (std::exchange(m_releaseTicked, true))
            m_releasedFor += elapsedMs;
        if (m_releasedFor >= kReleaseGraceMs) {
            m_repeat.stop();                 // let go, unless a late repeated press says otherwise
            m_releasedFor = -1;
            m_letGo = true;
            pressWhatTheHoldOwes();
        }
        return;
    }
    m_heldMs += elapsedMs;
    // At most one repeat a tick: a late tick does not fire a burst.
    if (m_repeats < repeatsFor(m_heldMs)) {
        ++m_repeats;
        if (onPress)
            onPress(m_held);
    }
}

// How many repeats a key held this long makes: one after the delay, then one each period.
qint64 KeyShortcuts::repeatsFor(qint64 heldMs) const
{
    return heldMs < kRepeatDelayMs ? 0 : (heldMs - kRepeatDelayMs) / (1000 / m_rate) + 1;
}

// A studio busy while the key was down ticked less than the key was held: the
// events' own times say how long it was, and the repeats it asked for come now.
void KeyShortcuts::pressWhatTheHoldOwes()
{
    if (m_pressedAt == 0 || m_releasedAt <= m_pressedAt)
        return;
    const qint64 held = qint64(m_releasedAt - m_pressedAt);
    for (const qint64 owed = repeatsFor(held); m_repeats < owed; ++m_repeats) {
        if (onPress)
            onPress(m_held);
    }
    m_heldMs = std::max(m_heldMs, held);
}

} // namespace studio
