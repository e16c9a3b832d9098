// The studio window's first size and place: as large as it wants, within the
// part of its screen that windows may use.
#pragma once

#include <QSize>

class QWidget;

namespace studio {

// Sizes a window not yet shown to `wanted`, or less where its screen's
// available area is smaller, and centres it there, frame included.
void fitOnScreen(QWidget &window, QSize wanted);

} // namespace studio
