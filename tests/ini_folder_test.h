// Tests of the preferences file: a fresh folder for each test, and the file's bytes put in and read back.
#pragma once

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

class IniFolderTest : public QObject {
protected:
    // From init() and cleanup(): the folder and the C locale for each test.
    void newFolder()
    {
        QLocale::setDefault(QLocale::c());
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }
    void dropFolder()
    {
        m_dir.reset();
        QLocale::setDefault(QLocale::c());
    }

    QString folder() const { return m_dir->path(); }
    QString path(const QString &name = QStringLiteral("harlonpell.Ini")) const { return m_dir->filePath(name); }

    void put(const QByteArray &bytes, const QString &name = QStringLiteral("harlonpell.Ini"))
    {
        QFile f(path(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bytes), bytes.size());
    }

    QByteArray contents(const QString &name = QStringLiteral("harlonpell.Ini")) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};
