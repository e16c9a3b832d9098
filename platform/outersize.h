// Gives a top-level window an outer size, frame included, once the window manager has framed it.
#pragma once

#include <QSize>

class QWidget;

namespace platform {

// The frame is known only after the window is shown; until then, and with no
// window manager, the client area takes the whole size.
void keepOuterSize(QWidget *window, QSize outer);

} // namespace platform
