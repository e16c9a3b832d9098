// Fitting the window and its frame into the screen's available area.
#include "studio/ui/screen_fit.h"

#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace studio {

namespace {
// The window manager's frame is not known before the window is shown: room
// for a usual title bar and borders.
constexpr QMargins kFrameAllowance(4, 34, 4, 4);
}

void fitOnScreen(QWidget &window, QSize wanted)
{
    const QRect room = window.screen()->availableGeometry().marginsRemoved(kFrameAllowance);
    window.resize(wanted.boundedTo(room.size()));
    const QSize size = window.size();
    // move() places the frame's corner.
    window.move(room.left() + (room.width() - size.width()) / 2 - kFrameAllowance.left(),
                room.top() + (room.height() - size.height()) / 2 - kFrameAllowance.top());
}

} // namespace studio
