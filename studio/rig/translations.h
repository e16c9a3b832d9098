// A folder of translations of the device's texts, as a translator makes them: device_<locale>.ts or .qm.
#pragma once

#include <QMap>
#include <QString>
#include <QTranslator>
#include <memory>

namespace studio {

class TranslationFolder {
public:
    // Reads every device_*.ts and device_*.qm of `dir`; none with `error` set where the folder is
    // missing or cannot be read, or a file cannot be read (a .ts at its line and column).
    static std::shared_ptr<const TranslationFolder> read(const QString &dir, QString *error);
    // The names of the files read, as QDir's name filters.
    static QStringList nameFilters() { return {"device_*.ts", "device_*.qm"}; }

    // The translation of `locale` ("fr_FR", "sr_Latn_RS"): the locale's own file, else its
    // language's (device_fr); of the two forms of one name, the .ts, which the translator edits,
    // before the .qm made of it. None where the folder has neither.
    std::shared_ptr<const QTranslator> forLocale(const QString &locale) const;
    // The name of the file forLocale gives ("device_fr.ts"); empty where it gives none.
    QString fileFor(const QString &locale) const;
    // The files read, by name: device_fr_FR.ts, device_de.qm...
    QStringList files() const { return m_files.keys(); }
    // The locales the files are named for, each once, in order: "de", "fr_FR".
    QStringList locales() const;

private:
    QMap<QString, std::shared_ptr<const QTranslator>> m_files;   // by file name
};

// A .ts file's finished translations: the same answers as the .qm `lrelease -nounfinished` makes
// of it, but read where it lies, with nothing to build. Messages marked unfinished, vanished or
// obsolete, and empty translations, are left out: the device shows the design's wording for them.
class TsTranslator : public QTranslator {
public:
    // Empty with `error` set where the file is not a readable .ts.
    bool read(const QString &path, QString *error);
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return m_texts.isEmpty(); }

private:
    QMap<std::pair<QString, QString>, QString> m_texts;          // by context and source
};

} // namespace studio
