// The keyboard as the remote while the studio window has the keyboard: arrow keys,
// Enter, Backspace (RETURN), S (STOP) and P (POWER). A held key repeats at the
// designer's rate on a ticker of its own; the system's auto-repeat is ignored.
// Other keys, and every key typed into a field of a panel, pass on unchanged.
#pragma once

#include "studio/session/ticker.h"

#include <QObject>
#include <functional>

class QWidget;

namespace studio {

class KeyShortcuts : public QObject {
    Q_OBJECT
public:
    // Installs itself on the application; `window` is the studio window, whose floating docks it also hears.
    KeyShortcuts(QWidget *window, Ticker &repeat);
    ~KeyShortcuts() override;

    // The remote's key for a keyboard key, or an empty string.
    static QString remoteKey(int qtKey);

    // While paused, every key passes on (pick mode's arrow keys nudge).
    void setPaused(bool paused);
    void setRate(int perSecond);             // repeats per second while held; 0 for none
    int rate() const { return m_rate; }
    static constexpr qint64 kRepeatDelayMs = 400;   // held this long before it repeats
    static constexpr qint64 kReleaseGraceMs = 40;   // how long a release may wait for the system's repeated press

    std::function<void(const QString &key)> onPress;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool listening(QObject *receiver) const;
    void release();
    void tick(qint64 elapsedMs);
    qint64 repeatsFor(qint64 heldMs) const;
    void pressWhatTheHoldOwes();

    QWidget *m_window;
    Ticker &m_repeat;
    int m_rate = 10;
    bool m_paused = false;
    QString m_held;                          // the remote's key being held, if any
    int m_heldKey = 0;                       // and the keyboard's
    qint64 m_heldMs = 0;
    int m_repeats = 0;
    quint64 m_pressedAt = 0;                 // the held key's press's event time
    qint64 m_releasedFor = -1;               // since the held key's release, while that may be the system's repeat
    quint64 m_releasedAt = 0;                // the release's event time
    bool m_releaseTicked = false;            // a tick has come since the release
    bool m_letGo = false;                    // released past the grace; the key and its release kept for a late repeat
};

} // namespace studio
