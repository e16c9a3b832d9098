// Named colours, and the fixed values that stand for the system colour scheme.
#pragma once

#include <QColor>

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

// The system colours have no scheme to follow here; these are the values of
// a common desktop default scheme, fixed so the window looks the same everywhere.
inline const QColor clBtnFace{240, 240, 240};
inline const QColor clWindowText{0, 0, 0};
inline const QColor clGrayText{109, 109, 109};
inline const QColor clAppWorkSpace{171, 171, 171};
inline const QColor clActiveBorder{180, 180, 180};
inline const QColor clBtnHighlight{255, 255, 255};
inline const QColor clBtnShadow{160, 160, 160};
inline const QColor clWindowFrame{100, 100, 100};

} // namespace platform
