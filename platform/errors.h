// Event handlers: errors escaping them are reported in a message box and the
// program goes on; a watching tool hears of each handled event.
#pragma once

#include <QString>
#include <functional>

class QObject;

namespace platform {

// The application title, used as the caption of error messages.
void setApplicationTitle(const QString &title);
QString applicationTitle();

// Runs handler; an exception escaping it ends the handler and is reported.
// With a source, the element whose event it is, the event observer hears of
// the event once the handler has ended.
void guarded(const std::function<void()> &handler, QObject *source = nullptr);

// The one point where a tool watching the device learns of each handled
// event: the element, and how many handlers were still running around it
// (0 for an event from the event loop, more for one handled inside another).
using EventObserver = std::function<void(QObject *source, int depth)>;
void setEventObserver(EventObserver observer);

// Where reports go: by default a modal error box captioned with the title.
// Tests install their own and restore the default with nullptr.
using ErrorReporter = std::function<void(const QString &message)>;
void setErrorReporter(ErrorReporter reporter);
void reportError(const QString &message);

} // namespace platform
