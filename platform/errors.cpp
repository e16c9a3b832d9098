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
    // exec runs an event loop of its own, so other events can be handled while the box is open;
    // guarded reports before it lowers the depth, so those in the same context count as nested.
    box.exec();
}

} // namespace

void setApplicationTitle(const QString &title) { Context::process().title = title; }

QString applicationTitle() { return Context::inherited(&Context::title); }

void setErrorReporter(ErrorReporter reporter) { Context::process().reporter = std::move(reporter); }

void reportError(const QString &message)
{
    if (const ErrorReporter &reporter = Context::inherited(&Context::reporter))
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
    // Lowered before the observer is told, so the count leaves this handler out: an outermost one
    // raises 0 to 1 and reports 0, one run inside it in the same context reports 1. A handler
    // ended by a caught exception gets here too.
    --context.depth;
    if (const EventObserver &observer = Context::inherited(&Context::observer); source && observer)
        observer(source, context.depth);
}

} // namespace platform
