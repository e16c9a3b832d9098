// harlonpell-studio as the command-line tests run it, a fresh process each time, and the files they write and read.
#pragma once

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <unistd.h>

struct StudioResult {
    int status = -1;                         // -1: it did not finish in two minutes
    QByteArray output;                       // standard output
    QString errors;                          // standard error
};

inline StudioResult runStudio(const QStringList &args,
                              const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(HP_STUDIO_BINARY, args);
    if (!p.waitForFinished(120000))
        return {};
    return {p.exitCode(), p.readAllStandardOutput(), QString::fromUtf8(p.readAllStandardError())};
}

// The same as a user who may not read or write what the modes do not let them: root may, so where
// the tests run as root the studio runs as nobody.
inline StudioResult runStudioAsUser(const QStringList &args,
                                    const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    if (::geteuid() != 0)
        return runStudio(args, env);
    QProcess p;
    p.setProcessEnvironment(env);
    p.start("setpriv", QStringList{"--reuid=nobody", "--regid=nogroup", "--clear-groups", HP_STUDIO_BINARY} + args);
    if (!p.waitForFinished(120000))
        return {};
    return {p.exitCode(), p.readAllStandardOutput(), QString::fromUtf8(p.readAllStandardError())};
}

inline QByteArray fileContents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeFile(const QString &path, const QByteArray &text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}
