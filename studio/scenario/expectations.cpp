// Expectations: pair, captions, visibility, colours and saved values, each
// compared with the element or the file and reported in the designer's words.
#include "studio/scenario/expectations.h"
#include "model/device.h"
#include "platform/colors.h"
#include "platform/inifile.h"
#include "platform/label.h"
#include "platform/panel.h"
#include "platform/radiogroup.h"

#include <QAbstractButton>

namespace studio {

namespace {

// System colours are looked up when a name is read, so they match what the window draws.
struct NamedColour {
    const char *name;
    platform::Colour colour;
};

// The order matters to colourName, which gives the first row that matches: where a system colour
// equals one of the fixed colours, the fixed colour's name is reported.
const NamedColour kColours[] = {
    {"clBlack", platform::clBlack},       {"clWhite", platform::clWhite},
    {"clRed", platform::clRed},           {"clLime", platform::clLime},
    {"clGreen", platform::clGreen},       {"clBlue", platform::clBlue},
    {"clNavy", platform::clNavy},         {"clTeal", platform::clTeal},
    {"clPurple", platform::clPurple},     {"clSilver", platform::clSilver},
    {"clGray", platform::clGray},         {"clYellow", platform::clYellow},
    {"clMedGray", platform::clMedGray},   {"clSkyBlue", platform::clSkyBlue},
    {"clMoneyGreen", platform::clMoneyGreen},
    {"clBtnFace", platform::clBtnFace},   {"clWindowText", platform::clWindowText},
    {"clGrayText", platform::clGrayText}, {"clAppWorkSpace", platform::clAppWorkSpace},
    {"clActiveBorder", platform::clActiveBorder}, {"clBtnHighlight", platform::clBtnHighlight},
    {"clBtnShadow", platform::clBtnShadow},       {"clWindowFrame", platform::clWindowFrame},
};

QString quoted(const QString &s) { return '"' + s + '"'; }

// The element's caption, font colour or background; nothing where the
// element has no such property.
std::optional<QString> captionOf(const QWidget *w)
{
    // Each kind of element is tried in turn, as the cast gives nullptr for another type. Ending
    // with nullopt lets the checker tell an element without a caption from one whose caption is
    // empty.
    if (auto *label = qobject_cast<const platform::Label *>(w))
        return label->caption();
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return button->text();
    return std::nullopt;
}

std::optional<QColor> fontOf(const QWidget *w)
{
    if (auto *label = qobject_cast<const platform::Label *>(w))
        return label->fontColour();
    if (auto *group = qobject_cast<const platform::RadioGroup *>(w))
        return group->fontColour();
    return std::nullopt;
}

std::optional<QColor> backgroundOf(const QWidget *w)
{
    if (auto *label = qobject_cast<const platform::Label *>(w))
        return label->background();
    if (auto *panel = qobject_cast<const platform::Panel *>(w))
        return panel->colour();
    return std::nullopt;
}

// Collects a phrase for each expectation that does not hold, in the order they are checked. A
// failed check does not stop the later ones, so one run reports them all, and an empty result
// means that everything held.
class Checker {
public:
    Checker(const DeviceRig &rig) : m_rig(rig) {}

    bool deviceOn(const QString &what)
    {
        // Asked before anything touches the window, which is gone once POWER has closed it. The
        // phrase starts with what was expected, so each expectation that needs the window is
        // reported on its own.
        if (!m_rig.on())
            m_unmet << QString("%1, but the device is off: POWER ended it").arg(what);
        return m_rig.on();
    }

    const QWidget *element(const QString &name)
    {
        if (!deviceOn(name))
            return nullptr;
        // The search goes through all descendants, so an element is found however deeply it is
        // nested, but the window itself is not.
        auto *w = m_rig.widget()->findChild<const QWidget *>(name);
        if (!w)
            m_unmet << QString("an element named %1, found none").arg(name);
        return w;
    }

    void name(const char *what, const QString &expected, const QStringList &names, int actual)
    {
        // Serves both the state and the display: actual is the enum's value, used as an index into
        // names, so the list must follow the enum's order.
        if (!deviceOn(QString("%1 %2").arg(what, expected)))
            return;
        // A misspelt name could never match, so it is reported with the names that exist instead
        // of as a difference. Further down, value() gives an empty string for an index outside the
        // list.
        if (!names.contains(expected))
            m_unmet << QString("%1 %2, which is not one of %3").arg(what, expected, names.join(", "));
        else if (names.value(actual) != expected)
            m_unmet << QString("%1 %2, found %3").arg(what, expected, names.value(actual));
    }

    void caption(const QString &name, const QString &expected)
    {
        const QWidget *w = element(name);
        if (!w)
            return;
        const std::optional<QString> actual = captionOf(w);
        if (!actual)
            m_unmet << QString("a caption on %1, which has none").arg(name);
        else if (*actual != expected)
            m_unmet << QString("%1 to read %2, found %3").arg(name, quoted(expected), quoted(*actual));
    }

    void visible(const QString &name, bool shown)
    {
        const QWidget *w = element(name);
        // A null element has already been reported by element(). isVisibleTo asks whether the
        // element would show if the screen area did, so it also works in a window that is never
        // shown, where isVisible would be false throughout.
        if (w && w->isVisibleTo(m_rig.screenArea()) != shown)
            m_unmet << QString("%1 %2, found it %3").arg(name, shown ? "shown" : "hidden",
                                                         shown ? "hidden" : "shown");
    }

    // The reader passed in decides which colour is compared, and what is the word for it in the
    // report, so fonts and backgrounds share one check.
    void colour(const char *what, const QString &name, const QString &expected,
                std::optional<QColor> (*read)(const QWidget *))
    {
        const QWidget *w = element(name);
        if (!w)
            return;
        const std::optional<QColor> want = colourByName(expected);
        const std::optional<QColor> actual = read(w);
        // A wrong colour name is reported first, whatever the element has. The comparison uses
        // rgb(), which leaves out alpha and the colour model that QColor's own == would also
        // compare.
        if (!want)
            m_unmet << QString("%1 colour %2, which is neither a colour name nor #rrggbb").arg(what, expected);
        else if (!actual)
            m_unmet << QString("a %1 colour on %2, which has none").arg(what, name);
        else if (actual->rgb() != want->rgb())
            m_unmet << QString("%1 %2 colour %3, found %4").arg(name, what, expected, colourName(*actual));
    }

    // Reads the file and not the window, so it does not ask whether the device is on: saved values
    // can be checked after POWER.
    void saved(const QString &sectionKey, const QString &expected, const QString &file)
    {
        const qsizetype slash = sectionKey.indexOf('/');
        // Refuses both a missing slash (-1) and an empty section (0). The split is at the first
        // slash, so A/B/C means key B/C in section A.
        if (slash <= 0) {
            m_unmet << QString("a saved value named Section/Key, not %1").arg(sectionKey);
            return;
        }
        const QString actual = platform::IniFile(file).readString(sectionKey.left(slash), sectionKey.mid(slash + 1));
        // Null means that the key is missing; an empty string counts as a saved value and is
        // compared like any other.
        if (actual.isNull())
            m_unmet << QString("%1 saved as %2, found no such key in the file").arg(sectionKey, quoted(expected));
        else if (actual != expected)
            m_unmet << QString("%1 saved as %2, found %3").arg(sectionKey, quoted(expected), quoted(actual));
    }

    QStringList result() const { return m_unmet; }

private:
    // Held by reference, so the rig must outlive the checker; unmet keeps the checker within a
    // single call.
    const DeviceRig &m_rig;
    QStringList m_unmet;
};

} // namespace

std::optional<QColor> colourByName(const QString &name)
{
    for (const NamedColour &c : kColours)
        if (name == QLatin1String(c.name))
            return c.colour.rgb();
    const QColor hex = QColor::fromString(name);
    // QColor also reads names such as red and short forms such as #f00, so the sign and the length
    // are checked to let only #rrggbb through.
    if (name.startsWith('#') && name.size() == 7 && hex.isValid())
        return hex;
    return std::nullopt;
}

QString colourName(const QColor &colour)
{
    for (const NamedColour &c : kColours)
        if (c.colour.rgb().rgb() == colour.rgb())
            return c.name;
    // The fallback is written #rrggbb, so whatever colourName returns can be used as an expected
    // colour.
    return colour.name();
}

QStringList unmet(const Expect &expect, const DeviceRig &rig)
{
    Checker check(rig);
    // With the device off there is no state to read; the 0 only fills the argument, since name()
    // reports the device as off before it looks at the value.
    if (expect.state)
        check.name("state", *expect.state, StateNames, rig.on() ? int(rig.state()) : 0);
    if (expect.display)
        check.name("display", *expect.display, DisplayNames, rig.on() ? int(rig.display()) : 0);
    for (const auto &[name, text] : expect.captions)
        check.caption(name, text);
    for (const QString &name : expect.shown)
        check.visible(name, true);
    for (const QString &name : expect.hidden)
        check.visible(name, false);
    for (const auto &[name, colour] : expect.fonts)
        check.colour("font", name, colour, fontOf);
    for (const auto &[name, colour] : expect.backgrounds)
        check.colour("background", name, colour, backgroundOf);
    for (const auto &[key, value] : expect.saved)
        check.saved(key, value, rig.preferencesPath());
    return check.result();
}

} // namespace studio
