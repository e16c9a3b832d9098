// Errors escaping an event handler: reported in a message box, the program goes on.
#pragma once

#include <QString>
#include <functional>

namespace platform {

// The application title, used as the caption of error messages.
void setApplicationTitle(const QString &title);
QString applicationTitle();

// Runs handler; an exception escaping it ends the handler and is reported.
void guarded(const std::function<void()> &handler);

// Where reports go: by default a modal error box captioned with the title.
// Tests install their own and restore the default with nullptr.
using ErrorReporter = std::function<void(const QString &message)>;
void setErrorReporter(ErrorReporter reporter);
void reportError(const QString &message);

} // namespace platform
