// Runs event handlers: reports errors that escape them, in a box captioned with
// the application title, and tells the event observer of each.
#include "platform/errors.h"

#include <QMessageBox>
#include <exception>

namespace platform {

namespace {
QString g_title;
ErrorReporter g_reporter;
EventObserver g_observer;
int g_depth = 0;          // handlers running now

void showErrorBox(const QString &message)
{
    QMessageBox box(QMessageBox::Critical, g_title, message, QMessageBox::Ok);
    box.exec();
}
} // namespace

void setApplicationTitle(const QString &title) { g_title = title; }
QString applicationTitle() { return g_title; }

void setErrorReporter(ErrorReporter reporter) { g_reporter = std::move(reporter); }

void reportError(const QString &message)
{
    if (g_reporter)
        g_reporter(message);
    else
        showErrorBox(message);
}

void setEventObserver(EventObserver observer) { g_observer = std::move(observer); }

void guarded(const std::function<void()> &handler, QObject *source)
{
    ++g_depth;
    try {
        handler();
    } catch (const std::exception &e) {
        reportError(QString::fromUtf8(e.what()));
    }
    --g_depth;
    if (source && g_observer)
        g_observer(source, g_depth);
}

} // namespace platform
