// The main window, offscreen, saving again and again so that a test can kill it mid-save.
// Usage: power_kill_driver FOLDER. The program lies in FOLDER, its
// preferences file beside it. The window is built once (its start-up reads
// the file) and "ready" is printed; then for each line read from the input
// a copy of the process is forked that presses POWER without end, each time
// with the other of two value sets, and its process id is printed; once the
// test has killed it, "ended" follows.
#include "power_values.h"

#include "platform/application.h"
#include "platform/errors.h"

#include <QApplication>
#include <QLocale>
#include <cstdio>
#include <iostream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

[[noreturn]] void pressPowerForever(TfrmMain &form)
{
    const QString iniPath = platform::changeFileExt(platform::programFileName(), ".Ini");
    for (unsigned n = 0;; ++n) {
        setSavedValues(form, kSavedValues[n % 2]);
        // POWER releases the preferences; a new one stands for the next start.
        if (!form.IniFile)
            form.IniFile = std::make_unique<platform::IniFile>(iniPath);
        form.btnPOWER->performClick();
    }
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    QLocale::setDefault(QLocale::c());
    platform::setApplicationTitle("Harlon Pell");
    platform::setProgramFileName(QString::fromLocal8Bit(argv[1]) + "/harlonpell");
    platform::setErrorReporter([](const QString &message) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        _exit(3);
    });
    DeviceContext context;
    TfrmMain form(context);

    std::printf("ready\n");
    std::fflush(stdout);
    for (std::string line; std::getline(std::cin, line);) {
        const pid_t child = fork();
        if (child == 0)
            pressPowerForever(form);
        std::printf("%d\n", int(child));
        std::fflush(stdout);
        int status = 0;
        waitpid(child, &status, 0);
        std::printf("ended %s\n", WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL ? "by SIGKILL" : "otherwise");
        std::fflush(stdout);
    }
    return 0;
}
