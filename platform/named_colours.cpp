// The named colours, and colours read from and written as text.
#include "platform/colors.h"

#include <QRegularExpression>

namespace platform {

// Translates colours to text and back, with one table serving both directions. Reading tries the
// names first, then a # with six hex digits; writing prefers a name and falls back to the hex
// form. An invalid colour becomes empty text, which reads back as nullopt.
const std::vector<NamedColour> &namedColours()
{
    static const std::vector<NamedColour> colours = {
        {"clBlack", clBlack},
        {"clMaroon", QColor(128, 0, 0)},
        {"clGreen", clGreen},
        {"clOlive", QColor(128, 128, 0)},
        {"clNavy", clNavy},
        {"clPurple", clPurple},
        {"clTeal", clTeal},
        {"clGray", clGray},
        {"clSilver", clSilver},
        {"clRed", clRed},
        {"clLime", clLime},
        {"clYellow", clYellow},
        {"clBlue", clBlue},
        {"clFuchsia", QColor(255, 0, 255)},
        {"clAqua", QColor(0, 255, 255)},
        {"clWhite", clWhite},
        {"clMoneyGreen", clMoneyGreen},
        {"clSkyBlue", clSkyBlue},
        {"clCream", QColor(255, 251, 240)},
        {"clMedGray", clMedGray},
        {"clBtnFace", clBtnFace},
        {"clWindowText", clWindowText},
        {"clGrayText", clGrayText},
        {"clAppWorkSpace", clAppWorkSpace},
        {"clActiveBorder", clActiveBorder},
        {"clBtnHighlight", clBtnHighlight},
        {"clBtnShadow", clBtnShadow},
        {"clWindowFrame", clWindowFrame},
    };
    return colours;
}

std::optional<Colour> colourFromName(const QString &text)
{
    // Names match exactly, case included: "clblack" finds nothing.
    for (const NamedColour &named : namedColours())
        if (text == QLatin1String(named.name))
            return named.colour;
    // QColor alone would also accept names such as "red" and short forms such as "#fff"; the
    // pattern keeps those out.
    static const QRegularExpression rgb(QStringLiteral("^#[0-9A-Fa-f]{6}$"));
    if (rgb.match(text).hasMatch())
        return Colour(QColor(text));
    return std::nullopt;
}

QString colourName(const Colour &colour)
{
    if (!colour.isValid())
        return QString();
    // The first equal entry wins, so the table's order decides between names of equal colours.
    for (const NamedColour &named : namedColours())
        if (named.colour == colour)
            return QString::fromLatin1(named.name);
    // Gives "#rrggbb" without alpha, a form colourFromName reads: 1, 2, 3 becomes "#010203".
    return colour.rgb().name();
}

} // namespace platform
