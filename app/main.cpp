// The program's main block: the application, its title, the main window, the loop.
#include "app/TfrmMain.h"
#include "platform/errors.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    platform::setApplicationTitle("Harlon Pell");
    QGuiApplication::setApplicationDisplayName("Harlon Pell");
    QGuiApplication::setDesktopFileName("harlonpell");

    TfrmMain frmMain;
    frmMain.show();
    return application.exec();
}
