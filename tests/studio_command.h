// harlonpell-studio as the command-line tests run it, a fresh process each time, and the files they write and read.
#pragma once

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <unistd.h>
#include <utility>
#include <vector>

struct StudioResult {
    int status = -1;                         // -1: it did not finish in two minutes
    QByteArray output;                       // standard output
    QString errors;                          // standard error
};

// In `workingDirectory`, where one is given.
inline StudioResult runStudio(const QStringList &args,
                              const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment(),
                              const QString &workingDirectory = QString())
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(workingDirectory);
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

// The system's own environment in the C.UTF-8 locale: the system's reasons (permission denied) in its own words.
inline QProcessEnvironment plainEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("LC_ALL", "C.UTF-8");
    return env;
}

// The arguments with each place's name, where a word starts an argument, replaced by its path:
// OUT, LOCKED/proto.html. A name that starts another (LOCKED_STORYBOARD) goes before it.
inline QStringList filled(QStringList args, const std::vector<std::pair<QString, QString>> &places)
{
    const auto wordAt = [](const QString &arg, const QString &name) {
        return arg.startsWith(name) && (arg.size() == name.size() || !(arg[name.size()].isLetter() || arg[name.size()] == '_'));
    };
    for (QString &arg : args)
        for (const auto &[name, path] : places)
            if (wordAt(arg, name)) {
                arg.replace(0, name.size(), path);
                break;
            }
    return args;
}

// Where the tests run as root the studio runs as nobody (runStudioAsUser), who may then write into `dir`.
inline void letAnyoneWrite(const QString &dir)
{
    QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                   QFile::WriteOther | QFile::ExeOther);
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
