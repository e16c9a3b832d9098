// The Language menu's entries, made again each time it opens: the translation files may have changed.
#include "studio/ui/language_menu.h"
#include "model/design.h"
#include "studio/rig/device_language.h"
#include "studio/rig/pseudo_locale.h"
#include "studio/session/language_choice.h"

#include <QActionGroup>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>

namespace studio {

namespace {

// "Deutsch (de_DE)", "C: the design's own wording", a pseudo-locale by what it does.
QString entryName(const QString &locale)
{
    // "C" and the pseudo-locales are tested before the name reaches QLocale, as they are described
    // by what they do and not by a language's own name.
    if (locale == "C")
        return "C: the design's own wording";
    if (const PseudoLocaleRow *pseudo = pseudoLocale(locale))
        return QString("%1: %2").arg(locale, pseudo->pseudo == Pseudo::Accented ? "accented and longer"
                                                                                 : "right to left");
    return QString("%1 (%2)").arg(QLocale(locale).nativeLanguageName(), locale);
}

} // namespace

LanguageMenu::LanguageMenu(QMenu *menu, LanguageChoice &choice, QWidget *parent)
    : QObject(menu), m_menu(menu), m_choice(choice), m_parent(parent)
{
    connect(menu, &QMenu::aboutToShow, this, &LanguageMenu::fill);
    // Filled once now as well, so the menu has its entries before it is first opened.
    fill();
}

QString LanguageMenu::choose(const QString &name)
{
    // An empty name means the user's own locale and skips the check. For other names the looked-up
    // language serves only to show that the locale exists; a failed lookup leaves the present
    // choice alone.
    if (!name.isEmpty() && !deviceLanguage(name, builtInDesign(), nullptr))
        return QString("there is no locale \"%1\"; give a name such as fr_FR or de_CH").arg(name);
    m_choice.setLocale(name);
    return {};
}

QString LanguageMenu::openFolder(const QString &dir) { return m_choice.setFolder(dir); }

void LanguageMenu::fill()
{
    m_menu->clear();
    // An action group is exclusive by default, so the entries behave as radio buttons.
    auto *group = new QActionGroup(m_menu);
    const auto entry = [&](const QString &text, const QString &locale) {
        QAction *a = m_menu->addAction(text, this, [this, locale] { choose(locale); });
        a->setCheckable(true);
        // The user's own locale is the empty string on both sides, so its entry is checked when no
        // other locale was chosen.
        a->setChecked(m_choice.locale() == locale);
        a->setData(locale);
        group->addAction(a);
    };
    entry(QString("&Your locale (%1)").arg(QLocale::system().name()), QString());
    QStringList locales{"C"};
    if (m_choice.translations())
        locales += m_choice.translations()->locales();
    for (const PseudoLocaleRow &row : PseudoLocaleRows)
        locales << row.name;
    // A locale typed in by name may have no translation file. Without this line it would be
    // missing from the menu and no entry would be checked.
    if (!m_choice.locale().isEmpty() && !locales.contains(m_choice.locale()))
        locales << m_choice.locale();
    for (const QString &locale : locales)
        entry(entryName(locale), locale);
    m_menu->addSeparator();
    m_menu->addAction("&Other locale…", this, &LanguageMenu::askLocale);
    m_menu->addSeparator();
    m_menu->addAction("&Translations folder…", this, &LanguageMenu::askFolder);
    if (!m_choice.folder().isEmpty()) {
        // Disabled because it only tells which folder is being read.
        QAction *now = m_menu->addAction("Reading " + QDir::toNativeSeparators(m_choice.folder()));
        now->setEnabled(false);
        m_menu->addAction("&No translations", this, [this] { openFolder(QString()); });
    }
}

void LanguageMenu::askLocale()
{
    bool ok = false;
    const QString name = QInputDialog::getText(m_parent, "Other locale", "Locale, such as fr_FR or pt_BR:",
                                               QLineEdit::Normal, m_choice.locale(), &ok).trimmed();
    // A blank name counts as a cancel. Passed on, it would make choose() switch to the user's own
    // locale.
    if (!ok || name.isEmpty())
        return;
    if (const QString why = choose(name); !why.isEmpty())
        QMessageBox::warning(m_parent, "Harlon Pell Studio", why);
}

void LanguageMenu::askFolder()
{
    const QString dir = QFileDialog::getExistingDirectory(
        m_parent, "A folder of translations: device_de.ts, device_fr_FR.qm…", m_choice.folder());
    // Cancelling the dialog gives an empty string, which must stop here: openFolder() with an
    // empty string is what "No translations" does.
    if (dir.isEmpty())
        return;
    if (const QString why = openFolder(dir); !why.isEmpty())
        QMessageBox::warning(m_parent, "Harlon Pell Studio", why);
}

} // namespace studio
