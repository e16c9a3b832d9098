// The Language menu: the locale the device is shown in (the user's, C, each translation file's,
// the pseudo-locales, any other) and the folder of translations.
#pragma once

#include <QObject>

class QMenu;
class QWidget;

namespace studio {

class LanguageChoice;

class LanguageMenu : public QObject {
    Q_OBJECT
public:
    // Fills `menu` each time it opens, from what `choice` holds then; dialogs open over `parent`.
    LanguageMenu(QMenu *menu, LanguageChoice &choice, QWidget *parent);

    // Chooses the locale named `name`; returns why not (no such locale), or an empty string.
    QString choose(const QString &name);
    // Reads the translations of `dir`; returns why not, or an empty string.
    QString openFolder(const QString &dir);

private:
    void fill();
    void askLocale();
    void askFolder();

    QMenu *m_menu;
    LanguageChoice &m_choice;
    QWidget *m_parent;
};

} // namespace studio
