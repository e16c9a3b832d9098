// The system colours: which role of the application's palette each one takes, and its value without a scheme.
#include "platform/colors.h"

#include <QGuiApplication>
#include <QPalette>
#include <iterator>

namespace platform {

namespace {

struct SystemColourRow {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
    QColor withoutScheme;   // a common desktop default, the window's look where there is no scheme
    QColor qtOwn;           // the role in Qt's own light palette, which no desktop chose
};

// Indexed by SystemColour.
const SystemColourRow kSystemColours[] = {
    {QPalette::Active, QPalette::Button, {240, 240, 240}, {239, 239, 239}},          // BtnFace
    {QPalette::Active, QPalette::WindowText, {0, 0, 0}, {0, 0, 0}},                  // WindowText
    {QPalette::Disabled, QPalette::WindowText, {109, 109, 109}, {190, 190, 190}},    // GrayText
    {QPalette::Active, QPalette::Mid, {171, 171, 171}, {184, 184, 184}},             // AppWorkSpace
    {QPalette::Active, QPalette::Midlight, {180, 180, 180}, {202, 202, 202}},        // ActiveBorder
    {QPalette::Active, QPalette::Light, {255, 255, 255}, {255, 255, 255}},           // BtnHighlight
    {QPalette::Active, QPalette::Dark, {160, 160, 160}, {159, 159, 159}},            // BtnShadow
    {QPalette::Active, QPalette::Shadow, {100, 100, 100}, {118, 118, 118}},          // WindowFrame
};
static_assert(std::size(kSystemColours) == static_cast<std::size_t>(SystemColour::WindowFrame) + 1);

// Without a desktop scheme (offscreen, a bare X server, a desktop whose
// platform theme gives no palette) the application has Qt's own light
// palette. Any platform theme that gives one (GTK, Plasma, qt6ct) or a
// palette set by the user changes at least one of these roles. Qt's style
// and standard palettes cannot tell the two cases apart: they are the
// platform theme's palette whenever there is one.
bool isQtOwn(const QPalette &palette)
{
    // Compared to the level: Qt computes some roles in finer steps.
    for (const SystemColourRow &row : kSystemColours)
        if (palette.color(row.group, row.role).rgb() != row.qtOwn.rgb())
            return false;
    return true;
}

// A paint of the window looks up a hundred colours or more: the answer is
// kept for each palette.
bool hasNoScheme(const QPalette &palette)
{
    static qint64 comparedKey = -1;
    static bool qtOwn = false;
    if (palette.cacheKey() != comparedKey) {
        comparedKey = palette.cacheKey();
        qtOwn = isQtOwn(palette);
    }
    return qtOwn;
}

} // namespace

QColor systemColour(SystemColour which)
{
    const SystemColourRow &row = kSystemColours[static_cast<int>(which)];
    const QPalette palette = QGuiApplication::palette();
    if (hasNoScheme(palette))
        return row.withoutScheme;
    return palette.color(row.group, row.role);
}

} // namespace platform
