// A main window standing at a chosen moment, with its preferences file in a
// fresh folder and error reports collected instead of shown.
#pragma once

#include "app/TfrmMain.h"
#include "platform/application.h"
#include "platform/clock.h"
#include "platform/errors.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

struct FormFixture {
    QTemporaryDir dir;
    platform::FakeClock clock;
    DeviceContext context;                   // everything but its counters from the process
    QStringList errors;
    std::unique_ptr<TfrmMain> form;

    QString folder;

    // The program lies in `where` if given, else in a fresh folder.
    explicit FormFixture(const QDateTime &start, const QByteArray &ini = QByteArray(),
                         const QString &where = QString())
        : clock(start), folder(where.isEmpty() ? dir.path() : where)
    {
        platform::setClock(&clock);
        platform::setProgramFileName(folder + "/harlonpell");
        platform::setErrorReporter([this](const QString &m) { errors << m; });
        if (!ini.isEmpty()) {
            QFile f(iniPath());
            f.open(QIODevice::WriteOnly);
            f.write(ini);
        }
        form = std::make_unique<TfrmMain>(context);
    }

    ~FormFixture()
    {
        form.reset();
        platform::setErrorReporter(nullptr);
        platform::setProgramFileName(QString());
        platform::setClock(nullptr);
    }

    QString iniPath() const { return folder + "/harlonpell.Ini"; }

    QByteArray iniText() const
    {
        QFile f(iniPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The enabled flags of RETURN, ENTER, UP, DOWN, RIGHT, LEFT, POWER as "1"/"0".
    QString buttonFlags() const
    {
        QString s;
        for (auto *b : {form->btnRETURN, form->btnENTER, form->btnUP, form->btnDOWN, form->btnRIGHT,
                        form->btnLEFT, form->btnPOWER})
            s += b->isEnabled() ? '1' : '0';
        return s;
    }
};

// Presses keys in turn, one letter each: U, D, L, R for the arrows, E ENTER,
// T RETURN, S STOP.
inline void press(TfrmMain &m, const QString &keys)
{
    for (QChar k : keys) {
        switch (k.toLatin1()) {
        case 'U': m.btnUPClick(); break;
        case 'D': m.btnDOWNClick(); break;
        case 'L': m.btnLEFTClick(); break;
        case 'R': m.btnRIGHTClick(); break;
        case 'E': m.btnENTERClick(); break;
        case 'T': m.btnRETURNClick(); break;
        case 'S': m.btnSTOPClick(); break;
        default: qFatal("no key %c", k.toLatin1());
        }
    }
}

inline QDateTime at(int y, int mo, int d, int h, int mi, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms));
}
