// The one typeface of the window: embedded Liberation Sans, metric-compatible with Arial.
#pragma once

#include <QFont>

namespace platform {

// A font of the given character height in pixels (em size).
QFont arialFont(int pixels, bool bold);
// The window's default font: 11 pixels, regular.
QFont defaultFont();

} // namespace platform
