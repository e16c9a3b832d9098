// What a running program holds once: its clock, its file's name, where its errors and events go, its zone and locale.
#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>
#include <functional>
#include <optional>

class QObject;
class QTranslator;

namespace platform {

class Clock;

using ErrorReporter = std::function<void(const QString &message)>;
using EventObserver = std::function<void(QObject *source, int depth)>;

// A device is built in a context and its code runs in it: construction, each
// handled event, and whatever a host does to it. A program with one device
// needs nothing but the process's own context; a host running several
// devices in one process gives each a context of its own, a fresh start of
// the program each time.
//
// A field left empty is taken from the process's context, and there, where
// empty too, from the system: the system clock, the running program's file,
// a modal error box, the system's time zone and locale, the application's
// translators.
class Context {
public:
    Context() = default;
    Context(const Context &) = delete;
    Context &operator=(const Context &) = delete;
    virtual ~Context() = default;

    Clock *clock = nullptr;                  // not owned
    QString programFileName;
    QString title;                           // the caption of error messages
    ErrorReporter reporter;
    EventObserver observer;
    QByteArray timeZone;                     // an IANA id, as "Europe/Paris"
    std::optional<QLocale> locale;
    const QTranslator *translator = nullptr; // the wording of the device's texts; not owned
    int depth = 0;                           // its handlers running now

    static Context &process();
    // The innermost context entered, or the process's.
    static Context &current();
    // A field of the current context, or the process's where it is empty there.
    template <typename T>
    static const T &inherited(T Context::*field)
    {
        const T &own = current().*field;
        return isSet(own) ? own : process().*field;
    }
    // The context `object` belongs to: that of the device window it lies in,
    // or the current one.
    static Context &of(const QObject *object);

    // Device code runs in `context` while a Scope lives: its clock, file,
    // reports, and its zone and locale, which the C library and Qt know
    // only process-wide and are put back when the scope ends.
    class Scope {
    public:
        explicit Scope(Context &context);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        Context *m_previous;
        std::optional<QByteArray> m_previousZone;
        std::optional<QLocale> m_previousLocale;
    };

private:
    static bool isSet(const QString &text) { return !text.isEmpty(); }
    template <typename T>
    static bool isSet(const T &value) { return bool(value); }
};

} // namespace platform
