// Event handlers: errors escaping them are reported in a message box and the
// program goes on; a watching tool hears of each handled event.
#pragma once

#include "platform/context.h"

#include <QString>
#include <functional>

namespace platform {

// The application title, used as the caption of error messages; set for the process.
void setApplicationTitle(const QString &title);
QString applicationTitle();

// Runs handler in the context of `source` (the element whose event it is);
// an exception escaping it ends the handler and is reported. With a source,
// the event observer hears of the event once the handler has ended.
void guarded(const std::function<void()> &handler, QObject *source = nullptr);

// The one point where a tool watching the device learns of each handled
// event: the element, and how many handlers were still running around it
// (0 for an event from the event loop, more for one handled inside another).
// Set for the process; a context may have its own.
void setEventObserver(EventObserver observer);

// Where reports go: by default a modal error box captioned with the title.
// Tests install their own and restore the default with nullptr. Set for the
// process; a context may have its own.
void setErrorReporter(ErrorReporter reporter);
void reportError(const QString &message);

} // namespace platform
