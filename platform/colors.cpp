// The system colours: which role of the application's palette each one takes, and its value without a scheme.
#include "platform/colors.h"

#include <QGuiApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <iterator>
#include <memory>

namespace platform {

namespace {

struct SystemColourRow {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
    QColor withoutScheme;   // a common desktop default, the window's look where there is no scheme
};

// Indexed by SystemColour.
const SystemColourRow kSystemColours[] = {
    {QPalette::Active, QPalette::Button, {240, 240, 240}},         // BtnFace
    {QPalette::Active, QPalette::WindowText, {0, 0, 0}},           // WindowText
    {QPalette::Disabled, QPalette::WindowText, {109, 109, 109}},   // GrayText
    {QPalette::Active, QPalette::Mid, {171, 171, 171}},            // AppWorkSpace
    {QPalette::Active, QPalette::Midlight, {180, 180, 180}},       // ActiveBorder
    {QPalette::Active, QPalette::Light, {255, 255, 255}},          // BtnHighlight
    {QPalette::Active, QPalette::Dark, {160, 160, 160}},           // BtnShadow
    {QPalette::Active, QPalette::Shadow, {100, 100, 100}},         // WindowFrame
};
static_assert(std::size(kSystemColours) == static_cast<std::size_t>(SystemColour::WindowFrame) + 1);

// Qt's built-in palette, which the application gets when neither the desktop's
// platform theme nor the user supplies one. It is Fusion's standard palette,
// whichever style is in use.
const QPalette &builtInPalette()
{
    static const QPalette palette = [] {
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
        return fusion->standardPalette();
    }();
    return palette;
}

// Comparing whole palettes costs about a microsecond, and a paint of the window
// looks up a hundred colours or more: the answer is kept for each palette.
bool isBuiltIn(const QPalette &palette)
{
    static qint64 comparedKey = -1;
    static bool builtIn = false;
    if (palette.cacheKey() != comparedKey) {
        comparedKey = palette.cacheKey();
        builtIn = palette == builtInPalette();
    }
    return builtIn;
}

} // namespace

QColor systemColour(SystemColour which)
{
    const SystemColourRow &row = kSystemColours[static_cast<int>(which)];
    const QPalette palette = QGuiApplication::palette();
    if (isBuiltIn(palette))
        return row.withoutScheme;
    return palette.color(row.group, row.role);
}

} // namespace platform
