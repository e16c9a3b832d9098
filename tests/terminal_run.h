// harlonpell-studio with its standard error on a pseudo-terminal, as a person at a terminal sees it.
#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

class TerminalRun {
public:
    TerminalRun(const QStringList &args, unsigned short columns = 200,
                const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
    {
        process.setProcessEnvironment(env);
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
            return;
        const winsize size{24, columns, 0, 0};
        ::ioctl(m_master, TIOCSWINSZ, &size);
        const QByteArray terminal = ::ptsname(m_master);
        process.setChildProcessModifier([terminal] {
            const int fd = ::open(terminal.constData(), O_RDWR | O_NOCTTY);
            ::dup2(fd, STDERR_FILENO);
            ::close(fd);
        });
        process.start(HP_STUDIO_BINARY, args);
    }
    ~TerminalRun()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
        if (m_master >= 0)
            ::close(m_master);
    }

    // Reads the terminal until `text` shows on it; false if the program ends first or in two minutes.
    bool waitFor(const QByteArray &text)
    {
        for (int i = 0; i < 1200 && !screen.contains(text); ++i) {
            read(100);
            if (process.state() == QProcess::NotRunning || process.waitForFinished(0)) {
                read(0);
                break;
            }
        }
        return screen.contains(text);
    }

    // Reads the terminal until the program ends; its exit status, -1 if it runs on.
    int finish()
    {
        for (int i = 0; i < 1200 && process.state() != QProcess::NotRunning; ++i) {
            read(100);
            process.waitForFinished(0);
        }
        read(0);
        output += process.readAllStandardOutput();
        return process.state() == QProcess::NotRunning ? process.exitCode() : -1;
    }

    QProcess process;
    QByteArray screen;                       // all that was written to the terminal
    QByteArray output;                       // standard output, a pipe

private:
    void read(int waitMs)
    {
        output += process.readAllStandardOutput();
        pollfd fd{m_master, POLLIN, 0};
        char buffer[4096];
        while (::poll(&fd, 1, waitMs) > 0 && (fd.revents & POLLIN)) {
            const ssize_t n = ::read(m_master, buffer, sizeof buffer);
            if (n <= 0)
                break;
            screen.append(buffer, n);
            waitMs = 0;
        }
    }

    int m_master = -1;
};
