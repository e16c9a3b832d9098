// Named colours: fixed ones by value, system ones looked up in the desktop's colour scheme when drawn.
#pragma once

#include <QColor>
#include <QString>
#include <optional>
#include <vector>

namespace platform {

inline const QColor clBlack{0, 0, 0};
inline const QColor clWhite{255, 255, 255};
inline const QColor clRed{255, 0, 0};
inline const QColor clLime{0, 255, 0};
inline const QColor clGreen{0, 128, 0};
inline const QColor clBlue{0, 0, 255};
inline const QColor clNavy{0, 0, 128};
inline const QColor clTeal{0, 128, 128};
inline const QColor clPurple{128, 0, 128};
inline const QColor clSilver{192, 192, 192};
inline const QColor clGray{128, 128, 128};
inline const QColor clYellow{255, 255, 0};
inline const QColor clMedGray{160, 160, 164};
inline const QColor clSkyBlue{166, 202, 240};
inline const QColor clMoneyGreen{192, 220, 192};

enum class SystemColour {
    BtnFace,
    WindowText,
    GrayText,
    AppWorkSpace,
    ActiveBorder,
    BtnHighlight,
    BtnShadow,
    WindowFrame,
};

// The value of a system colour now: from the application's palette, or,
// where the desktop supplies no scheme of its own, a fixed value.
QColor systemColour(SystemColour which);

// A colour as the elements keep it: a fixed value, a system colour, or none
// (an element then takes its parent's colour). A system colour is looked up
// each time it is drawn, so the window follows a change of scheme.
class Colour {
public:
    Colour() = default;
    Colour(const QColor &fixed) : m_fixed(fixed) {}
    Colour(SystemColour system) : m_system(system), m_isSystem(true) {}

    bool isValid() const { return m_isSystem || m_fixed.isValid(); }
    // The same fixed value, or the same system colour whatever its value now.
    bool operator==(const Colour &o) const
    {
        return m_isSystem == o.m_isSystem && (m_isSystem ? m_system == o.m_system : m_fixed == o.m_fixed);
    }
    bool operator!=(const Colour &o) const { return !(*this == o); }
    // The value to draw with now. Kept as a Colour, never as this value, so
    // that a system colour stays live.
    QColor rgb() const { return m_isSystem ? systemColour(m_system) : m_fixed; }

private:
    QColor m_fixed;
    SystemColour m_system = SystemColour::BtnFace;
    bool m_isSystem = false;
};

inline const Colour clBtnFace{SystemColour::BtnFace};
inline const Colour clWindowText{SystemColour::WindowText};
inline const Colour clGrayText{SystemColour::GrayText};
inline const Colour clAppWorkSpace{SystemColour::AppWorkSpace};
inline const Colour clActiveBorder{SystemColour::ActiveBorder};
inline const Colour clBtnHighlight{SystemColour::BtnHighlight};
inline const Colour clBtnShadow{SystemColour::BtnShadow};
inline const Colour clWindowFrame{SystemColour::WindowFrame};

// The colours known by name, fixed and system ones, for files and choosers.
struct NamedColour {
    const char *name;
    Colour colour;
};
const std::vector<NamedColour> &namedColours();
// "clTeal" or "#rrggbb"; nothing for any other text.
std::optional<Colour> colourFromName(const QString &text);
// A colour's name where it has one, else "#rrggbb"; empty for none.
QString colourName(const Colour &colour);

} // namespace platform
