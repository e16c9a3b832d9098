// The program's main block: the application, its title, the main window, the loop.
#include "app/TfrmMain.h"
#include "platform/application.h"
#include "platform/errors.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    platform::setApplicationTitle("Harlon Pell");
    // No display name: Qt would append it to the window's caption.
    QGuiApplication::setDesktopFileName("io.github.harlonpell.harlonpell");
    platform::quitOnTerminationSignals();

    DeviceContext context;
    TfrmMain frmMain(context);
    frmMain.show();
    return application.exec();
}
