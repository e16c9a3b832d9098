// Runs event handlers: reports errors that escape them, in a box captioned with
// the application title, and tells the event observer of each.
#include "platform/errors.h"
#include "platform/context.h"

#include <QMessageBox>
#include <exception>

namespace platform {

namespace {

void showErrorBox(const QString &message)
{
    QMessageBox box(QMessageBox::Critical, applicationTitle(), message, QMessageBox::Ok);
    box.exec();
}

// The context's own, else the process's.
template <typename T>
const T &ownOrProcess(T Context::*field)
{
    const T &own = Context::current().*field;
    return own ? own : Context::process().*field;
}

} // namespace

void setApplicationTitle(const QString &title) { Context::process().title = title; }

QString applicationTitle()
{
    const QString &own = Context::current().title;
    return own.isEmpty() ? Context::process().title : own;
}

void setErrorReporter(ErrorReporter reporter) { Context::process().reporter = std::move(reporter); }

void reportError(const QString &message)
{
    if (const ErrorReporter &reporter = ownOrProcess(&Context::reporter))
        reporter(message);
    else
        showErrorBox(message);
}

void setEventObserver(EventObserver observer) { Context::process().observer = std::move(observer); }

void guarded(const std::function<void()> &handler, QObject *source)
{
    Context &context = Context::of(source);
    const Context::Scope scope(context);
    ++context.depth;
    try {
        handler();
    } catch (const std::exception &e) {
        reportError(QString::fromUtf8(e.what()));
    }
    --context.depth;
    if (const EventObserver &observer = ownOrProcess(&Context::observer); source && observer)
        observer(source, context.depth);
}

} // namespace platform
