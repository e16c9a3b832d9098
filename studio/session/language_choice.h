// The language the studio shows the device in: a locale chosen, and a folder of translations, read
// again when a translator's file in it changes.
#pragma once

#include "studio/rig/translations.h"

#include <QFileSystemWatcher>
#include <QObject>
#include <memory>

namespace studio {

class LanguageChoice : public QObject {
    Q_OBJECT
public:
    LanguageChoice();

    // The locale chosen ("de_DE", "en_XA", "C"); empty: the user's own, while the storyboard
    // keeps to C as explore draws it.
    QString locale() const { return m_locale; }
    void setLocale(const QString &locale);
    // The locale the storyboard is drawn in: the one chosen, else C.
    QString storyboardLocale() const { return m_locale.isEmpty() ? QString("C") : m_locale; }

    // Reads the translations of `dir` and watches it; empty: none. Returns why the folder
    // cannot be read (the translations stay as they were), or an empty string.
    QString setFolder(const QString &dir);
    QString folder() const { return m_folder; }
    std::shared_ptr<const TranslationFolder> translations() const { return m_translations; }

signals:
    void changed();                          // the locale, or the translations
    // A file changed on disk that does not read (an editor half way through writing it, or a
    // mistake): the translations read before stay until it reads again.
    void problem(const QString &message);

private:
    void watch();
    void reread();

    QString m_locale;
    QString m_folder;
    std::shared_ptr<const TranslationFolder> m_translations;
    QFileSystemWatcher m_watcher;
};

} // namespace studio
