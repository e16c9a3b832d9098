// The chosen locale and the watched folder of translations.
#include "studio/session/language_choice.h"
#include "studio/session/watched_paths.h"

#include <QDir>

namespace studio {

LanguageChoice::LanguageChoice()
{
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &LanguageChoice::reread);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &LanguageChoice::reread);
}

void LanguageChoice::setLocale(const QString &locale)
{
    if (locale == m_locale)
        return;
    m_locale = locale;
    emit changed();
}

QString LanguageChoice::setFolder(const QString &dir)
{
    std::shared_ptr<const TranslationFolder> read;
    if (!dir.isEmpty()) {
        QString problem;
        read = TranslationFolder::read(dir, &problem);
        if (!read)
            return problem;
    }
    m_folder = dir;
    m_translations = std::move(read);
    watch();
    emit changed();
    return {};
}

// The folder, for files added and removed, and each file in it: a file saved by renaming is a new one.
void LanguageChoice::watch()
{
    QStringList paths;
    if (!m_folder.isEmpty()) {
        const QDir dir(m_folder);
        paths << m_folder;
        for (const QString &file : dir.entryList(TranslationFolder::nameFilters(), QDir::Files))
            paths << dir.filePath(file);
    }
    watchOnly(m_watcher, paths);
}

void LanguageChoice::reread()
{
    QString why;
    std::shared_ptr<const TranslationFolder> read = TranslationFolder::read(m_folder, &why);
    watch();
    if (!read) {
        emit problem(why + "; the translations read before stay");
        return;
    }
    m_translations = std::move(read);
    emit changed();
}

} // namespace studio
