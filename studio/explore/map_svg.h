// The state map as Graphviz laid it out, drawn as SVG to place inside a page.
#pragma once

#include "studio/explore/map_layout.h"

#include <QString>

namespace studio {

// An <svg> element: each edge with its arrow head and label, each screen a box of class "node" with
// its pair name in data-screen, and its state and display on two lines. Every text is escaped.
QString mapSvg(const MapLayout &layout);

} // namespace studio
