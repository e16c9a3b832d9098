// Reports errors that escape event handlers, in a box captioned with the application title.
#include "platform/errors.h"

#include <QMessageBox>
#include <exception>

namespace platform {

namespace {
QString g_title;
ErrorReporter g_reporter;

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

void guarded(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const std::exception &e) {
        reportError(QString::fromUtf8(e.what()));
    }
}

} // namespace platform
